#pragma once

#include <cstddef>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

// Deletes the file, or the folder with everything in it (links are removed, never followed), when
// it exists and lies below the root (SampleBrowserModel::IsInsideFolder). False, with an error logged on
// "sample", when the path is outside the root or the deletion fails; false quietly when nothing is there.
bool DeleteBelowRoot(const std::filesystem::path& root, const std::filesystem::path& path);

// The regular files in the folder and its subfolders, links not followed; 0 for a missing folder.
std::size_t CountFilesBelow(const std::filesystem::path& folder);

}  // namespace Velmara::JuceVelmaraLib
