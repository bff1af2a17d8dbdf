#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Velmara::FwUpdate {

// The path that a name from a package (an archive entry, an image's "file_name") stands for inside
// the folder. Nothing when the name is empty, absolute, names a drive, holds a ".." or resolves
// (links followed) outside the folder. '\' counts as a separator.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace Velmara::FwUpdate
