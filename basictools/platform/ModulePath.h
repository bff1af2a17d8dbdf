#pragma once

#include <string>

// Linux stand-in for the module file name: dladdr for shared libraries, /proc/self/exe for the
// program itself.
namespace Velmara::Platform {

// The absolute path of the program or shared library that holds the address; empty, with a
// message on the standard error stream, when the system cannot tell.
std::string ModulePathOf(const void* address);
// The absolute path of the running program (/proc/self/exe); empty, with a message, when unknown.
std::string ProgramPath();

}  // namespace Velmara::Platform
