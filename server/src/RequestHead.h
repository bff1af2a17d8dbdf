#pragma once

#include "server/src/ChunkedBodyScan.h"
#include "server/src/ServerSettings.h"

#include <cstddef>
#include <string_view>

namespace Velmara::Companion {

// The interim answer to a client that waits for it before it sends its body.
inline constexpr std::string_view kContinueAnswer = "HTTP/1.1 100 Continue\r\n\r\n";

// How far the bytes received on a connection make up its next request, read from the raw text
// before the HTTP library parses it.
enum class RequestArrival {
    Partial,       // more is to come
    Complete,      // the library can read the request, or its refusal, without waiting
    HeadTooLarge,  // the request line and headers exceed the cap
};

// The request being received on a connection, followed as its bytes arrive so that a worker is
// only given a request that has arrived. The head is waited for; then the body, when its head
// declares one Content-Length within the cap or a chunked transfer coding (ChunkedBodyScan). A
// head the worker refuses without reading the body (a length above the cap, malformed or given
// twice) is complete at once.
class RequestScan {
public:
    // received holds the request from its first byte, the same bytes each time with more at their
    // end.
    RequestArrival Arrival(std::string_view received, const ServerSettings& settings);

    // The head is in and asks for "100 Continue" (as the library reads "Expect"), its body is
    // awaited, and the interim answer has not been sent yet.
    bool ContinueDue() const
    {
        return mExpectsContinue && !mContinueSent && (mBody == Body::Length || mBody == Body::Chunked);
    }
    void MarkContinueSent() { mContinueSent = true; }
    // The client was told "100 Continue" while its body was awaited.
    bool ContinueSent() const { return mContinueSent; }

private:
    enum class Body { None, Length, Chunked, Refused };

    // The length of the request line and headers up to their empty line; 0 while it has not arrived.
    std::size_t HeadLength(std::string_view received);
    void ReadHead(std::string_view head, std::size_t maxBodyBytes);

    std::size_t mHeadSearched = 0;
    std::size_t mHead = 0;  // the head's length, once it is in
    Body mBody = Body::None;
    std::size_t mLength = 0;  // of Body::Length
    ChunkedBodyScan mChunks;
    bool mExpectsContinue = false;
    bool mContinueSent = false;
};

}  // namespace Velmara::Companion
