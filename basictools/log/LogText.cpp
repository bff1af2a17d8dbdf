/*
 * Escapes '&' along with the quote, so that the original path can be told from the result: a&"b
 * becomes "a&&&"b".
 */
#include "basictools/log/LogText.h"

namespace Velmara {

std::string QuotedPath(const std::string& path)
{
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '&')
            quoted += '&';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace Velmara
