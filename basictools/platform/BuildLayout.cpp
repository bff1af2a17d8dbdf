/*
 * Finds the folders that belong to the running program: its installation, derived from the
 * program's own path with the configured prefix as fallback, and the source and build trees set by
 * the build. The prefix and tree folders are kept in function-local statics, worked out on first
 * use and then fixed for the process. The library and data folders are joined to whichever prefix
 * the caller passes.
 */
#include "basictools/platform/BuildLayout.h"

#include "basictools/platform/FileVersion.h"
#include "basictools/platform/ModulePath.h"

#include <filesystem>

#ifndef TESSARO_INSTALL_PREFIX
#error "TESSARO_INSTALL_PREFIX comes from the build"
#endif

namespace Velmara::Platform {

std::optional<std::string> PrefixOfProgram(const std::string& programPath)
{
    std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
    const std::filesystem::path programs = TESSARO_INSTALL_BINDIR;
    // Path parts are compared from the last one backwards, on text alone. With "bin",
    // /opt/x/bin/prog leaves /opt/x.
    for (auto part = programs.end(); part != programs.begin();) {
        --part;
        // A trailing slash in the configured folder yields an empty last part, which matches no
        // folder name.
        if (part->empty())
            continue;
        if (folder.filename() != *part)
            return std::nullopt;
        folder = folder.parent_path();
    }
    // A relative path such as bin/prog has nothing left above its program folder.
    if (folder.empty())
        return std::nullopt;
    return folder.string();
}

const std::string& InstallPrefix()
{
    static const std::string prefix = PrefixOfProgram(ProgramPath()).value_or(TESSARO_INSTALL_PREFIX);
    return prefix;
}

std::string InstallLibraryFolder(const std::string& prefix)
{
    return (std::filesystem::path(prefix) / TESSARO_INSTALL_PLUGIN_DIR).string();
}

std::string InstallDataFolder(const std::string& prefix)
{
    return (std::filesystem::path(prefix) / TESSARO_INSTALL_DATA_DIR).string();
}

const std::string& SourceTreeFolder()
{
    static const std::string folder = TESSARO_SOURCE_TREE_DIR;
    return folder;
}

const std::string& BuildTreeFolder()
{
    static const std::string folder = TESSARO_BUILD_TREE_DIR;
    return folder;
}

bool IsInBuildTree(const std::string& modulePath)
{
    const std::string& build = BuildTreeFolder();
    // Requiring the slash keeps /src/build2/prog from counting as inside /src/build, and the size
    // test makes that character exist.
    return !build.empty() && modulePath.size() > build.size() &&
           modulePath.compare(0, build.size(), build) == 0 && modulePath[build.size()] == '/';
}

namespace {

// The version record that ReadFileVersion finds in every module linked with this library.
[[gnu::used, gnu::section(".velmara_version")]] const FileVersionRecord kVersionRecord = {
    {kFileVersionMagic[0], kFileVersionMagic[1], kFileVersionMagic[2], kFileVersionMagic[3]},
    (TESSARO_VERSION_MAJOR << 16) | TESSARO_VERSION_MINOR,
    (TESSARO_VERSION_PATCH << 16) | TESSARO_VERSION_TWEAK,
};

}  // namespace

}  // namespace Velmara::Platform
