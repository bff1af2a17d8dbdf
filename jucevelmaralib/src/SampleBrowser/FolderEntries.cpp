/*
 * Reads one level of a folder into two sorted lists of paths, subfolders and accepted sample
 * files, with ListFolderEntries passing each path through WithForwardSlashes before storing it.
 */
#include "jucevelmaralib/src/SampleBrowser/FolderEntries.h"

#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

FolderEntries ListFolderEntries(const fs::path& folder, const std::vector<std::string>& accepted)
{
    FolderEntries entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // An entry whose status can't be read answers false to both tests and is left out. Its
        // error is kept apart from the loop's, so one bad entry doesn't end the listing.
        std::error_code statusError;
        if (it->is_directory(statusError))
            entries.folders.push_back(WithForwardSlashes(it->path().generic_string()));
        else if (it->is_regular_file(statusError) && SampleImport::HasAcceptedExtension(it->path(), accepted))
            entries.files.push_back(WithForwardSlashes(it->path().generic_string()));
    }
    std::sort(entries.folders.begin(), entries.folders.end());
    std::sort(entries.files.begin(), entries.files.end());
    return entries;
}

std::string WithForwardSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace Velmara::JuceVelmaraLib
