#include "basictools/stlutils/JsonBounds.h"

#include <algorithm>

namespace Velmara {

namespace {

bool EndsBareToken(char c)
{
    switch (c) {
        case '{':
        case '}':
        case '[':
        case ']':
        case ',':
        case ':':
        case '"':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            return true;
        default:
            return false;
    }
}

std::string FieldTooLong(const JsonBounds& bounds)
{
    return "a field is longer than " + std::to_string(bounds.maxFieldLength) + " bytes";
}

}  // namespace

std::optional<std::string> FindJsonBoundExceeded(std::string_view text, const JsonBounds& bounds)
{
    std::size_t depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            // A string: up to the next quote that is not escaped.
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            if (std::min(end, text.size()) - i - 1 > bounds.maxFieldLength)
                return FieldTooLong(bounds);
            i = end + 1;
        } else if (c == '{' || c == '[') {
            if (++depth > bounds.maxDepth)
                return "objects and arrays nest deeper than " + std::to_string(bounds.maxDepth);
            ++i;
        } else if (c == '}' || c == ']') {
            depth -= depth > 0 ? 1 : 0;
            ++i;
        } else if (EndsBareToken(c)) {
            ++i;
        } else {
            // A number or literal.
            std::size_t end = i;
            while (end < text.size() && !EndsBareToken(text[end]))
                ++end;
            if (end - i > bounds.maxFieldLength)
                return FieldTooLong(bounds);
            i = end;
        }
    }
    return std::nullopt;
}

}  // namespace Velmara
