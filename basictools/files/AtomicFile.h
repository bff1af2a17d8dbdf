#pragma once

#include <filesystem>
#include <string_view>

namespace Velmara {

// Replaces the file's content with bytes so that a crash or a failed write leaves the old file
// as it was: the bytes go to a temporary file beside it, which is flushed and renamed over it.
// False when the temporary file cannot be written or renamed (the old file is then untouched).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Velmara
