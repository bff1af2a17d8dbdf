/*
 * Wraps the dl functions for loading libraries by path, translates library names into Linux file
 * names, and asks the system loader where a file name resolves by opening it briefly.
 */
#include "basictools/platform/DynamicLoader.h"

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>
#include <utility>

namespace Velmara::Platform {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kLibraryFileNames = {{
    {"libusb", "libusb-1.0.so.0"},
    {"libsndfile-2", "libsndfile.so.1"},
    {"server", "libserver.so"},
    {"httpweld", "libhttpweld.so"},
}};

std::string LastLoaderError()
{
    // dlerror hands out an error once and then returns null, hence the fallback text.
    const char* text = dlerror();
    return text != nullptr ? std::string(text) : std::string("unknown dynamic loader error");
}

}  // namespace

void* OpenLibrary(const std::string& path, std::string& error)
{
    // Clears an error left by an earlier call.
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        error = LastLoaderError();
    return handle;
}

void CloseLibrary(void* handle)
{
    if (handle != nullptr)
        dlclose(handle);
}

void* FindSymbol(void* handle, const char* name)
{
    return handle != nullptr ? dlsym(handle, name) : nullptr;
}

std::string LibraryFileName(const std::string& name)
{
    for (const auto& [windowsName, fileName] : kLibraryFileNames) {
        if (name == windowsName)
            return std::string(fileName);
    }
    // A name already holding ".so", such as "libx.so.2", stays as it is; otherwise "foo" and
    // "libfoo" both become "libfoo.so".
    if (name.find(".so") != std::string::npos)
        return name;
    return (name.compare(0, 3, "lib") == 0 ? name : "lib" + name) + ".so";
}

std::optional<std::string> LocateWithSystemLoader(const std::string& fileName)
{
    // A slash would make dlopen take the name as a path and skip the search.
    if (fileName.empty() || fileName.find('/') != std::string::npos)
        return std::nullopt;
    void* handle = dlopen(fileName.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr)
        return std::nullopt;
    std::optional<std::string> path;
    link_map* module = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &module) == 0 && module != nullptr && module->l_name != nullptr &&
        module->l_name[0] == '/')
        path = module->l_name;
    // The link map may go with the handle, so its name was copied first.
    dlclose(handle);
    return path;
}

}  // namespace Velmara::Platform
