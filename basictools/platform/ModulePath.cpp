/*
 * Finds the file behind a code address through the loader's link map, and falls back to the
 * running program's own path when the address belongs to the program or to no known module.
 */
#include "basictools/platform/ModulePath.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <filesystem>

namespace Velmara::Platform {

std::string ProgramPath()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "readlink /proc/self/exe returned %d\n", error.value());
        return {};
    }
    return path.string();
}

std::string ModulePathOf(const void* address)
{
    Dl_info info{};
    link_map* module = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 ||
        module == nullptr) {
        std::fprintf(stderr, "dladdr found no module for the address\n");
        return ProgramPath();
    }
    // The program itself is the link map entry without a name.
    if (module->l_name == nullptr || module->l_name[0] == '\0')
        return ProgramPath();
    std::error_code error;
    // A relative module name is resolved against the current folder; normalizing then works on the
    // text alone, turning /opt/a/../x.so into /opt/x.so without following symbolic links.
    const auto absolute = std::filesystem::absolute(module->l_name, error);
    return error ? std::string(module->l_name) : absolute.lexically_normal().string();
}

}  // namespace Velmara::Platform
