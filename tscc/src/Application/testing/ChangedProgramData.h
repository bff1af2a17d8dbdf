#pragma once

// Test support: program data of a test's own, the source tree's with one file changed, for
// ApplicationHarness::UseProgramData.

#include "basictools/testing/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Velmara::Tessaro::Testing {

// The source tree's program data.
inline const std::filesystem::path kSourceProgramData = TESSARO_TEST_RESOURCES_DIR;

// Fills the folder with links to every entry of the source tree's program data but the file at the
// relative path, which holds the content instead (the folders above it are made, their other
// entries linked).
inline void MakeProgramData(const std::filesystem::path& folder, const std::filesystem::path& changed,
                            const std::string& content)
{
    namespace fs = std::filesystem;
    fs::path source = kSourceProgramData;
    fs::path target = folder;
    for (const fs::path& part : changed) {
        fs::create_directories(target);
        for (const fs::directory_entry& entry : fs::directory_iterator(source))
            if (entry.path().filename() != part)
                fs::create_symlink(entry.path(), target / entry.path().filename());
        source /= part;
        target /= part;
    }
    std::ofstream(target, std::ios::binary) << content;
}

// The source tree's file at the relative path with its first occurrence of `from` replaced by `to`;
// empty when it holds no `from`.
inline std::string ShippedFileWith(const std::filesystem::path& relative, const std::string& from,
                                   const std::string& to)
{
    std::string text = Velmara::Testing::ReadFile(kSourceProgramData / relative);
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

// The first half of the source tree's file at the relative path: a file cut short.
inline std::string ShippedFileCutInHalf(const std::filesystem::path& relative)
{
    const std::string whole = Velmara::Testing::ReadFile(kSourceProgramData / relative);
    return whole.substr(0, whole.size() / 2);
}

}  // namespace Velmara::Tessaro::Testing
