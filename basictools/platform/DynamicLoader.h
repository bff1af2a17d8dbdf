#pragma once

#include <optional>
#include <string>

// Linux stand-in for loading libraries at run time: dlopen, dlsym, dlclose, dlerror.
namespace Velmara::Platform {

// Loads the library with its symbols resolved now and kept local. A name without '/' is searched
// by the system loader only. Returns null and fills error when loading fails.
void* OpenLibrary(const std::string& path, std::string& error);
void CloseLibrary(void* handle);
void* FindSymbol(void* handle, const char* name);

// The Linux file name of a library named as on Windows ("libusb" -> "libusb-1.0.so.0").
std::string LibraryFileName(const std::string& name);

// The absolute path at which the system loader finds a library file name, or nothing.
std::optional<std::string> LocateWithSystemLoader(const std::string& fileName);

}  // namespace Velmara::Platform
