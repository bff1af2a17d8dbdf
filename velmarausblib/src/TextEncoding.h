#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Velmara::USB {

// UTF-8 text of little-endian UTF-16 code units (as USB string descriptors carry them); unpaired
// surrogates become '?'.
std::string Utf16LeToUtf8(const std::uint8_t* bytes, std::size_t unitCount);

// UTF-8 text of a wide string (UTF-32 on this platform).
std::string WideToUtf8(const std::wstring& text);

}  // namespace Velmara::USB
