/*
 * Tells, as bytes of a request arrive, whether enough of it is there to be handled. Arrival is
 * called again with the growing buffer, which must keep starting at the same request, since the
 * scan remembers how far it searched, where the head ends and what kind of body follows. The head
 * is located and parsed once; later calls judge only the bytes behind it.
 */
#include "server/src/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Velmara::Companion {
namespace {

std::string_view TrimBlanksAndCr(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Lowers only the first argument, so expected must be given in lower case.
bool NameIs(std::string_view name, std::string_view expected)
{
    return std::equal(name.begin(), name.end(), expected.begin(), expected.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The headers of a head as the library keeps them: names without regard to letter case, the first
// of several with one name is the one it reads.
struct BodyHeaders {
    std::size_t lengths = 0;            // Content-Length headers
    std::optional<std::size_t> length;  // the first one's value, when it is a number
    // This view and the next point into the head passed to the constructor and are valid only as
    // long as its bytes are.
    std::optional<std::string_view> transferCoding;
    std::optional<std::string_view> expect;

    explicit BodyHeaders(std::string_view head)
    {
        // Starting at the first line feed skips the request line. On the last line lineEnd is
        // npos, so substr runs to the end and the loop stops.
        for (std::size_t lineStart = head.find('\n'); lineStart != std::string_view::npos;) {
            const std::size_t lineEnd = head.find('\n', lineStart + 1);
            const std::string_view line = head.substr(lineStart + 1, lineEnd - lineStart - 1);
            lineStart = lineEnd;
            const std::size_t colon = line.find(':');
            // Lines without a colon, such as the empty one that ends the head, are passed over.
            if (colon != std::string_view::npos)
                Take(TrimBlanksAndCr(line.substr(0, colon)), TrimBlanksAndCr(line.substr(colon + 1)));
        }
    }

    void Take(std::string_view name, std::string_view value)
    {
        if (NameIs(name, "transfer-encoding") && !transferCoding)
            transferCoding = value;
        else if (NameIs(name, "expect") && !expect)
            expect = value;
        else if (NameIs(name, "content-length") && ++lengths == 1)
            length = NumberOf(value);
    }

    static std::optional<std::size_t> NumberOf(std::string_view value)
    {
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || error != std::errc() || end != value.data() + value.size())
            return std::nullopt;
        return number;
    }

    bool IsChunked() const { return transferCoding && NameIs(*transferCoding, "chunked"); }
};

}  // namespace

std::size_t RequestScan::HeadLength(std::string_view received)
{
    // The search goes on where the last one stopped, two bytes back for an end split between reads.
    const std::size_t from = mHeadSearched > 2 ? mHeadSearched - 2 : 0;
    // Example: of "GET / HTTP/1.1\r\n\r\n" 17 bytes have come, without the last line feed. The
    // next search starts at 15, just where the end mark "\n\r\n" begins, and the length is 15 + 3
    // = 18.
    mHeadSearched = received.size();
    const std::size_t crlf = received.find("\n\r\n", from);
    const std::size_t lf = received.find("\n\n", from);
    if (crlf == std::string_view::npos && lf == std::string_view::npos)
        return 0;
    // npos is the largest value, so the smaller position is the end that was found, or the earlier
    // of two.
    return crlf < lf ? crlf + 3 : lf + 2;
}

void RequestScan::ReadHead(std::string_view head, std::size_t maxBodyBytes)
{
    const BodyHeaders headers(head);
    // False without the header; the value is compared with regard to letter case, unlike the
    // chunked coding.
    mExpectsContinue = headers.expect == "100-continue";
    // Refused before the body is read.
    if (headers.lengths > 1 || (headers.lengths == 1 && (!headers.length || *headers.length > maxBodyBytes)))
        mBody = Body::Refused;
    else if (headers.IsChunked())
        mBody = Body::Chunked;
    else if (headers.length.value_or(0) > 0)
        mBody = Body::Length;
    // Zero when the length is missing or no number; Arrival uses it only for Body::Length, where
    // it is positive.
    mLength = headers.length.value_or(0);
}

RequestArrival RequestScan::Arrival(std::string_view received, const ServerSettings& settings)
{
    if (mHead == 0) {
        // Zero means that no end was found yet, as a found head has at least two bytes. Until then
        // the limit applies to all bytes received, so a head that never ends is refused too.
        mHead = HeadLength(received);
        if (mHead == 0)
            return received.size() > settings.maxHeadBytes ? RequestArrival::HeadTooLarge
                                                           : RequestArrival::Partial;
        // A head over the limit is not parsed: with a limit of 100, a head of 120 bytes that
        // arrives whole skips ReadHead and is refused below.
        if (mHead <= settings.maxHeadBytes)
            ReadHead(received.substr(0, mHead), settings.maxBodyBytes);
    }
    if (mHead > settings.maxHeadBytes)
        return RequestArrival::HeadTooLarge;
    const std::string_view body = received.substr(mHead);
    switch (mBody) {
        case Body::Length:
            // There may be more bytes than the body needs: the rest belongs to what follows this
            // request.
            return body.size() >= mLength ? RequestArrival::Complete : RequestArrival::Partial;
        case Body::Chunked:
            return mChunks.IsReadable(body, settings.maxBodyBytes) ? RequestArrival::Complete
                                                                   : RequestArrival::Partial;
        // No body, or a refused one: a request announcing 5000 bytes under a limit of 1000 is
        // complete with its head, so nobody waits for bytes that will not be used.
        default:
            return RequestArrival::Complete;
    }
}

}  // namespace Velmara::Companion
