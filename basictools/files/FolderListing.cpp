/*
 * Collects a folder's direct entries and sorts them by name, with one variant that throws and one
 * that reports through an error code.
 */
#include "basictools/files/FolderListing.h"

#include <algorithm>

namespace Velmara {

namespace fs = std::filesystem;

namespace {

std::vector<fs::directory_entry> SortedByName(std::vector<fs::directory_entry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        // Comparing the native strings goes by character values, independent of the locale, so "B"
        // comes before "a".
        return a.path().filename().native() < b.path().filename().native();
    });
    return entries;
}

}  // namespace

std::vector<fs::directory_entry> EntriesByName(const fs::path& folder)
{
    return SortedByName({fs::directory_iterator(folder), fs::directory_iterator()});
}

std::vector<fs::directory_entry> EntriesByName(const fs::path& folder, std::error_code& error)
{
    std::vector<fs::directory_entry> entries;
    // The error is tested before the iterator is used; entries collected until then are kept.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    return SortedByName(std::move(entries));
}

}  // namespace Velmara
