#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Velmara {

// Replaces the file's content with bytes so that a crash or a failed write leaves the old file
// as it was: the bytes go to a temporary file beside it ("<name>.tmp" and six random letters or
// digits), which is flushed and renamed over it; the folder is then flushed too, so the rename
// survives a power loss. The file keeps its mode; a new one gets 0666 less the process's umask.
// False when the temporary file cannot be written or renamed (the old file is then untouched).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files a crash during WriteFileAtomically of this path left behind: the
// regular files of the user beside it named as above. Anything else is left alone (links,
// folders, other names, other users' files). Only the one writer of the path may call it, at a
// time it is not saving. Returns the number of files removed.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& path);

// RemoveStaleTemporaries, then WriteFileAtomically: for a writer that is the only one of its path
// and has no start of its own to clear them at (a file saved or exported on request).
bool WriteFileAtomicallyClearingStale(const std::filesystem::path& path, std::string_view bytes);

// Renames a damaged file to "<name>.corrupt-<local date and time>" beside it, with "-2", "-3"...
// when that name is taken, so that an earlier copy is never replaced. The copy's path, or nothing
// when the file could not be renamed.
std::optional<std::filesystem::path> MoveAsideAsCorrupt(const std::filesystem::path& path);

}  // namespace Velmara
