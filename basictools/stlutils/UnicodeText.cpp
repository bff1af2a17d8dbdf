#include "basictools/stlutils/UnicodeText.h"

#include <utf8.h>

#include <iterator>

namespace stlutils {

namespace {

constexpr char Replacement = '?';

bool IsHighSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDBFF;
}

bool IsLowSurrogate(char32_t code)
{
    return code >= 0xDC00 && code <= 0xDFFF;
}

bool IsCodePoint(char32_t code)
{
    return code <= 0x10FFFF && !IsHighSurrogate(code) && !IsLowSurrogate(code);
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::u16string paired(text);
    for (std::size_t i = 0; i < paired.size(); ++i) {
        if (IsHighSurrogate(paired[i]) && i + 1 < paired.size() && IsLowSurrogate(paired[i + 1]))
            ++i;
        else if (!IsCodePoint(paired[i]))
            paired[i] = Replacement;
    }
    std::string result;
    utf8::utf16to8(paired.begin(), paired.end(), std::back_inserter(result));
    return result;
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string result;
    utf8::utf8to16(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string result;
    for (const wchar_t character : text) {
        const auto code = static_cast<char32_t>(character);
        if (IsCodePoint(code))
            utf8::append(code, std::back_inserter(result));
        else
            result += Replacement;
    }
    return result;
}

std::wstring Utf8ToWide(std::string_view text)
{
    const std::string valid = ToValidUtf8(text);
    std::wstring result;
    for (auto at = valid.begin(); at != valid.end();)
        result += static_cast<wchar_t>(utf8::next(at, valid.end()));
    return result;
}

bool IsValidUtf8(std::string_view text)
{
    return utf8::is_valid(text.begin(), text.end());
}

std::string ToValidUtf8(std::string_view text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), Replacement);
    return valid;
}

}  // namespace stlutils
