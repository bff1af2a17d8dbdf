#pragma once

#include <string>

// Linux stand-in for finding a run-time library by its Windows name.
namespace Velmara::USB::Platform {

// The path of the library named as on Windows ("libusb"): the module's folder, its "Shared"
// folder, the installation's library folder, then the system loader. Empty when none has it.
std::string FindSharedLibrary(const std::string& name);

}  // namespace Velmara::USB::Platform
