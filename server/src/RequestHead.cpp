#include "server/src/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace Velmara::Companion {
namespace {

// The length of the request line and headers up to their empty line, or npos.
std::size_t HeadLength(std::string_view received)
{
    const std::size_t crlf = received.find("\n\r\n");
    const std::size_t lf = received.find("\n\n");
    if (crlf == std::string_view::npos && lf == std::string_view::npos)
        return std::string_view::npos;
    return crlf < lf ? crlf + 3 : lf + 2;
}

std::string_view TrimBlanksAndCr(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool NameIs(std::string_view name, std::string_view expected)
{
    return std::equal(name.begin(), name.end(), expected.begin(), expected.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The body length to wait for before the head goes to a worker; 0 when the worker handles it.
std::size_t AwaitedBodyLength(std::string_view head, std::size_t maxBodyBytes)
{
    std::size_t lengths = 0;
    std::size_t length = 0;
    for (std::size_t lineStart = head.find('\n'); lineStart != std::string_view::npos;) {
        const std::size_t lineEnd = head.find('\n', lineStart + 1);
        const std::string_view line = head.substr(lineStart + 1, lineEnd - lineStart - 1);
        lineStart = lineEnd;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = TrimBlanksAndCr(line.substr(0, colon));
        if (NameIs(name, "transfer-encoding") || NameIs(name, "expect"))
            return 0;
        if (!NameIs(name, "content-length"))
            continue;
        const std::string_view value = TrimBlanksAndCr(line.substr(colon + 1));
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (value.empty() || error != std::errc() || end != value.data() + value.size())
            return 0;
        ++lengths;
    }
    return lengths == 1 && length <= maxBodyBytes ? length : 0;
}

}  // namespace

RequestArrival ArrivalOf(const std::string& received, const ServerSettings& settings)
{
    const std::size_t head = HeadLength(received);
    if (head == std::string::npos)
        return received.size() > settings.maxHeadBytes ? RequestArrival::HeadTooLarge
                                                       : RequestArrival::Partial;
    if (head > settings.maxHeadBytes)
        return RequestArrival::HeadTooLarge;
    const std::size_t body =
        AwaitedBodyLength(std::string_view(received).substr(0, head), settings.maxBodyBytes);
    return received.size() - head >= body ? RequestArrival::Complete : RequestArrival::Partial;
}

}  // namespace Velmara::Companion
