#include "velmarausblib/src/TextEncoding.h"

namespace Velmara::USB {

namespace {

void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        text += '?';
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char32_t Unit(const std::uint8_t* bytes, std::size_t index)
{
    return static_cast<char32_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

}  // namespace

std::string Utf16LeToUtf8(const std::uint8_t* bytes, std::size_t unitCount)
{
    std::string text;
    for (std::size_t i = 0; i < unitCount; ++i) {
        char32_t code = Unit(bytes, i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < unitCount) {
            const char32_t low = Unit(bytes, i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        AppendUtf8(text, code);
    }
    return text;
}

std::string WideToUtf8(const std::wstring& text)
{
    std::string result;
    for (wchar_t c : text)
        AppendUtf8(result, static_cast<char32_t>(c));
    return result;
}

}  // namespace Velmara::USB
