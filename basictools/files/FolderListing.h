#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

namespace Velmara {

// The folder's entries sorted by file name (byte order), so that whoever walks them does the same
// on every file system: a directory lists its entries in an order of its own (creation order,
// hash order...). Throws std::filesystem::filesystem_error as std::filesystem::directory_iterator
// does.
std::vector<std::filesystem::directory_entry> EntriesByName(const std::filesystem::path& folder);
// The same without throwing: on an error, the error is set and the entries read before it are
// returned, sorted.
std::vector<std::filesystem::directory_entry> EntriesByName(const std::filesystem::path& folder,
                                                            std::error_code& error);

}  // namespace Velmara
