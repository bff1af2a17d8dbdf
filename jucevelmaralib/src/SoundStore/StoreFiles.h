#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The store's file work on downloaded packs. Links are never followed: a link inside a copied
// folder is skipped, a link in a target's place is replaced (overwrite) or left alone.
namespace Velmara::JuceVelmaraLib::StoreFiles {

// Whether a catalogue pack name can be one folder or file name: not empty, not "." or "..", no
// separator, no control character.
bool IsSafePackName(const std::string& name);
// base / name for a safe name that stays under the base; nothing otherwise (logged on
// "soundstore").
std::optional<std::filesystem::path> PackPathUnder(const std::filesystem::path& base, const std::string& name,
                                                   const std::string& extension = "");

// The path between double quotes, '&' escaping quotes, for the log.
std::string QuotedPath(const std::filesystem::path& path);

// Copies every entry of the source folder, in name order, into the destination, which is made
// when missing; false when the source is not a folder or one entry failed (logged; the others are
// still copied).
bool CopyFolderContents(const std::filesystem::path& source, const std::filesystem::path& destination,
                        bool overwrite);
// Copies the file or folder into the destination folder under its own name. Without overwrite an
// existing file is left as it is (and counts as copied).
bool CopyPathInto(const std::filesystem::path& source, const std::filesystem::path& destination,
                  bool overwrite);
// Removes the path with everything under it; true when it is gone (or was never there).
bool RemoveFolder(const std::filesystem::path& path);

}  // namespace Velmara::JuceVelmaraLib::StoreFiles
