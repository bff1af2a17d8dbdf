#pragma once

#include <string>

namespace Velmara::USB {

// The path of the run-time library named as on Windows ("libusb"): beside the running module, in
// its "Shared" folder, else where the resources' library search finds it. Empty when none has it.
std::string FindSharedLibrary(const std::string& name);

}  // namespace Velmara::USB
