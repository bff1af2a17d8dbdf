#include "server/common/UrlPath.h"

#include "server/common/Exception.h"

#include <string_view>

namespace Velmara::Companion {
namespace {

bool IsSegmentChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

bool IsValidSegment(std::string_view segment)
{
    if (!segment.empty() && segment.front() == ':')
        segment.remove_prefix(1);
    for (const char c : segment)
        if (!IsSegmentChar(c))
            return false;
    return true;
}

bool IsValidPath(std::string_view path)
{
    if (path.empty())
        return true;
    if (path.front() != '/')
        return false;
    std::size_t start = 1;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash - start);
        if (!IsValidSegment(segment))
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

}  // namespace

UrlPath::UrlPath(std::string text) : mPath(std::move(text))
{
    if (!mPath.empty() && mPath.back() == '/')
        mPath.pop_back();
    if (!IsValidPath(mPath))
        throw InvalidArgument("Invalid url path.");
    for (std::size_t i = 0; i < mPath.size(); ++i) {
        if (mPath[i] == '/')
            mSegmentStarts.push_back(i + 1);
        else if (mPath[i] == ':')
            mHasParameters = true;
    }
}

}  // namespace Velmara::Companion
