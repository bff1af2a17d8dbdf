#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Velmara::Gallery {

// The gallery's fixture folders in the system's temporary folder, named
// "toolkit-gallery-<kind>-<process id>-<six letters>" so that the folders of a gallery that was
// killed can be told from those of one that runs.

// Creates a fresh folder of the kind ("presets", "files") for this process; throws
// std::runtime_error when it cannot.
std::filesystem::path MakeGalleryTemporaryFolder(const std::string& kind);

// Removes the fixture folders of the user's galleries that no longer run; folders of running
// processes, of other users, links and other names are left alone. Returns how many it removed.
std::size_t RemoveStaleGalleryFolders();

// Writes a fixture file of such a folder, making its parent folders; throws std::runtime_error
// when it cannot.
void WriteGalleryFixtureFile(const std::filesystem::path& path, const std::string& text);

}  // namespace Velmara::Gallery
