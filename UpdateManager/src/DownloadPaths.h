#pragma once

#include "UpdateManager/src/ProductKey.h"

#include <filesystem>
#include <string>

namespace Velmara::UpdateManager {

// The folder the update manager downloads into: "downloads" in the user's data folder, private
// to the user (mode 0700), so that deleting a download never reaches the user's own files.
std::filesystem::path PrivateDownloadFolder();

// The file name a download address gives: the last path segment, without query and fragment.
// A name that is empty, "." or "..", or holds a separator, is refused: fallback is used instead.
std::string DownloadFileName(const std::string& address, const std::string& fallback);

// A file name built from a product key (and a suffix), made only of letters, digits, '.', '-' and '_'.
std::string KeyFileName(const ProductKey& key, const std::string& suffix = "");

}  // namespace Velmara::UpdateManager
