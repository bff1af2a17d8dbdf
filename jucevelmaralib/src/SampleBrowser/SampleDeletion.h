#pragma once

#include <cstddef>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

// Whether the path lies strictly below the root: its folder, with links resolved, is the root or
// lies inside it (on a component boundary), and its own name is a real entry name. The last
// component itself is not resolved, so a link inside the root is judged by where it sits.
bool LiesBelowRoot(const std::filesystem::path& root, const std::filesystem::path& path);

// Deletes the file, or the folder with everything in it (links are removed, never followed), when
// it exists and lies below the root. False, with an error logged on "sample", when the path is
// outside the root or the deletion fails; false quietly when nothing is there.
bool DeleteBelowRoot(const std::filesystem::path& root, const std::filesystem::path& path);

// The regular files in the folder and its subfolders, links not followed; 0 for a missing folder.
std::size_t CountFilesBelow(const std::filesystem::path& folder);

}  // namespace Velmara::JuceVelmaraLib
