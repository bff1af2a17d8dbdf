#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The entries of a folder (not recursive) as the folder explorer shows them: its subfolders, then
// its regular files with an accepted extension (lower case, with the dot), each group as generic
// paths in ascending byte order; none for a missing or unreadable folder.
struct FolderEntries {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};
FolderEntries ListFolderEntries(const std::filesystem::path& folder,
                                const std::vector<std::string>& accepted);

// The text with every "\" turned into "/".
std::string WithForwardSlashes(std::string text);

}  // namespace Velmara::JuceVelmaraLib
