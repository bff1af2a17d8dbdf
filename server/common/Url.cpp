#include "server/common/Url.h"

#include "server/common/Exception.h"

namespace Velmara::Companion {
namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";
// The port's colon is searched from here: past the longest scheme prefix.
constexpr std::size_t kPortSearchStart = 8;
constexpr std::size_t kMaxPortDigits = 5;
constexpr std::int32_t kMaxPort = 65535;

// Index of the colon that introduces the port, or npos.
std::size_t PortColon(std::string_view text)
{
    if (text.size() <= kPortSearchStart)
        return std::string_view::npos;
    const std::size_t colon = text.find(':', kPortSearchStart);
    if (colon == std::string_view::npos || text[colon - 1] == '/')
        return std::string_view::npos;
    return colon;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

Url::Url(std::string text) : mText(std::move(text))
{
    if (mText.empty())
        return;
    const std::string_view view = mText;
    if (!view.starts_with(kHttp) && !view.starts_with(kHttps))
        throw InvalidArgument("Invalid scheme. Supported schemes are: http and https.");
    mHttps = view.starts_with(kHttps);
    const std::size_t colon = PortColon(view);
    if (colon != std::string_view::npos) {
        mHostEnd = colon;
        mPort = ParsePort(view);
    } else {
        mHostEnd = mText.size();
        mPort = -1;
    }
}

std::int32_t Url::ParsePort(std::string_view text)
{
    const std::size_t colon = PortColon(text);
    if (colon == std::string_view::npos)
        return 0;
    std::size_t end = colon + 1;
    while (end < text.size() && IsDigit(text[end]) && end - colon <= kMaxPortDigits)
        ++end;
    const std::size_t digits = end - colon - 1;
    if (digits == 0 || (end < text.size() && IsDigit(text[end])))
        return 0;
    std::int32_t value = 0;
    for (std::size_t i = colon + 1; i < end; ++i)
        value = value * 10 + (text[i] - '0');
    return value <= kMaxPort ? value : 0;
}

std::string Url::Host() const
{
    if (mText.empty())
        return {};
    const std::size_t start = mHttps ? kHttps.size() : kHttp.size();
    return mHostEnd > start ? mText.substr(start, mHostEnd - start) : std::string();
}

}  // namespace Velmara::Companion
