#include "jucevelmaralib/src/SampleBrowser/SampleDeletion.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

namespace {

bool IsPrefixFolder(const fs::path& folder, const fs::path& path)
{
    const auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

bool IsEntryName(const fs::path& name)
{
    return !name.empty() && name != "." && name != "..";
}

}  // namespace

bool LiesBelowRoot(const fs::path& root, const fs::path& path)
{
    const fs::path lexical = path.lexically_normal();
    if (!IsEntryName(lexical.filename()))
        return false;
    std::error_code error;
    const fs::path realRoot = fs::canonical(root, error);
    const fs::path realFolder = error ? fs::path() : fs::canonical(lexical.parent_path(), error);
    return !error && IsPrefixFolder(realRoot, realFolder);
}

bool DeleteBelowRoot(const fs::path& root, const fs::path& path)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)))
        return false;
    if (!LiesBelowRoot(root, path)) {
        Velmara::LogError("sample", "Cannot delete " + path.string() + ": it is not inside the sample folder.");
        return false;
    }
    fs::remove_all(path, error);
    if (error)
        Velmara::LogError("sample", "Cannot delete " + path.string() + ": " + error.message());
    return !error;
}

std::size_t CountFilesBelow(const fs::path& folder)
{
    std::size_t count = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (it->is_regular_file(statusError) && !it->is_symlink(statusError))
            ++count;
    }
    return count;
}

}  // namespace Velmara::JuceVelmaraLib
