#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Velmara {

// The size of the file; 0 when it does not exist or cannot be read.
std::uint64_t FileSizeOrZero(const std::filesystem::path& path);

// The MD5 digest of the file's bytes as 32 lower-case hexadecimal digits; empty when the file does
// not exist or a file-system error occurs (a file that cannot be opened gives the digest of no bytes).
std::string FileMd5Hex(const std::filesystem::path& path);

// Whether the text is an MD5 digest: exactly 32 hexadecimal digits.
bool IsMd5Hex(std::string_view text);

}  // namespace Velmara
