#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 and the wider forms that device and driver texts come in (utfcpp).
namespace stlutils {

// UTF-8 of UTF-16 code units; an unpaired surrogate becomes '?'.
std::string Utf16ToUtf8(std::u16string_view text);

// UTF-16 of UTF-8 text; throws utf8::exception when the text is not valid UTF-8.
std::u16string Utf8ToUtf16(std::string_view text);

// UTF-8 of a wide string (UTF-32 on this platform); a surrogate or a value above U+10FFFF
// becomes '?'.
std::string WideToUtf8(std::wstring_view text);

// The wide string (UTF-32 on this platform) of UTF-8 text; each invalid sequence becomes '?'.
std::wstring Utf8ToWide(std::string_view text);

bool IsValidUtf8(std::string_view text);
// The text with each invalid UTF-8 sequence replaced by '?'.
std::string ToValidUtf8(std::string_view text);

}  // namespace stlutils
