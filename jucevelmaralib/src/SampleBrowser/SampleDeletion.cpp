/*
 * Removes a path below a given root and counts the regular files below a folder, with filesystem
 * errors taken as error codes.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleDeletion.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"

#include "basictools/log/CLog.h"

#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

bool DeleteBelowRoot(const fs::path& root, const fs::path& path)
{
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and can be deleted.
    if (!fs::exists(fs::symlink_status(path, error)))
        return false;
    if (!SampleBrowserModel::IsInsideFolder(path, root)) {
        Velmara::LogError("sample",
                          "Cannot delete " + path.string() + ": it is not inside the sample folder.");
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
    // A folder that cannot be read ends the walk, and the count then covers the files reached so
    // far.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (it->is_regular_file(statusError) && !it->is_symlink(statusError))
            ++count;
    }
    return count;
}

}  // namespace Velmara::JuceVelmaraLib
