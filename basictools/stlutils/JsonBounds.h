#pragma once

// Bounds a JSON text before it is parsed: the parsers descend recursively (one stack frame per
// nesting level) and copy every token, so hostile input is refused by a flat scan first.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara {

struct JsonBounds {
    std::size_t maxDepth = 0;        // objects and arrays nested at most this deep
    std::size_t maxFieldLength = 0;  // no string, key, number or literal longer (in bytes, as written)
};

// The first bound the text exceeds, described; nothing when it keeps within them. Whether the
// text is JSON at all is left to the parser.
std::optional<std::string> FindJsonBoundExceeded(std::string_view text, const JsonBounds& bounds);

}  // namespace Velmara
