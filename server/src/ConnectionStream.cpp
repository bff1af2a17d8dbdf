/*
 * Carries one HTTP exchange between the library and a non-blocking socket. Reads drain the bytes
 * taken over from the PendingConnection before they turn to the socket. Writes depend on state:
 * the first final status line may get the handler's reason and be parked in mHeldHead, and what
 * follows is joined to it or sent directly. A parked head leaves only with the next write, Flush
 * or FinishChunks. TakeReceived comes after the last read, since it empties the buffer.
 */
#include "server/src/ConnectionStream.h"

#include "server/src/RequestHead.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace Velmara::Companion {
namespace {

constexpr size_t kReadBufferSize = 4096;
constexpr std::string_view kStatusLineStart = "HTTP/1.1 ";
// The library writes the header in this spelling, and the last chunk at the start of a write.
constexpr std::string_view kChunked = "\r\nTransfer-Encoding: chunked\r\n";
constexpr std::string_view kLastChunk = "0\r\n";
constexpr std::string_view kLastChunkAndEnd = "0\r\n\r\n";

// Initial-exec: in the static TLS block, not a block allocated per thread (the library is dlopen'ed).
[[gnu::tls_model("initial-exec")]] thread_local ConnectionStream* tCurrent = nullptr;

using SocketAddressGetter = int (*)(int, sockaddr*, socklen_t*);

// The getter picks the end of the connection: getpeername gives the client's address, getsockname
// the local one. When it fails, or for a family other than IPv4 and IPv6, ip is empty and port is
// 0.
void AddressOf(int socket, SocketAddressGetter getter, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    ip.clear();
    port = 0;
    if (getter(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text));
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text));
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// A response head joined with its body is sent in one piece up to this many bytes of the body.
constexpr size_t kJoinedBodyBytes = 64 * 1024;

// True when a response head announces a body, which the library writes next: a Content-Length
// above 0. The library writes the header in this spelling.
bool DeclaresBody(std::string_view head)
{
    // The leading line break ties the match to the start of a header line. "Content-Length: 512"
    // passes on its '5', while "Content-Length: 0" fails, because a head held for a body that
    // never comes would stay unsent until Flush.
    constexpr std::string_view kLength = "\r\nContent-Length: ";
    const size_t at = head.find(kLength);
    return at != std::string_view::npos && at + kLength.size() < head.size() &&
           head[at + kLength.size()] >= '1' && head[at + kLength.size()] <= '9';
}

// True when the peer has closed its side: readable with nothing to read.
bool PeerClosed(int socket)
{
    char byte = 0;
    // MSG_PEEK leaves the byte in the socket for a later read. A result of 0 is the peer's end of
    // stream; EAGAIN only means that nothing has arrived.
    const ssize_t peeked = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

}  // namespace

// Keeps a reference to the connection, which must outlive the stream, and moves its received bytes
// out, so connection.received is not to be relied on until TakeReceived.
ConnectionStream::ConnectionStream(PendingConnection& connection, std::chrono::microseconds writeTimeout)
    : mConnection(connection),
      mSocket(connection.socket),
      mWriteTimeout(writeTimeout),
      mBuffer(std::move(connection.received))
{}

bool ConnectionStream::Poll(short events, std::chrono::microseconds timeout) const
{
    pollfd entry{mSocket, events, 0};
    // Rounds up, so that a wait of 1500 microseconds becomes 2 ms and one of 200 becomes 1 ms
    // rather than a poll that does not wait.
    const auto milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(timeout).count());
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool ConnectionStream::is_readable() const
{
    return mBufferBegin < mBuffer.size() || Poll(POLLIN, std::chrono::microseconds(0));
}

bool ConnectionStream::is_writable() const
{
    if (!Poll(POLLOUT, mWriteTimeout))
        return false;
    // A readable socket may hold the start of a next request or the end of the peer's stream, and
    // only the second makes the connection unwritable.
    return !Poll(POLLIN, std::chrono::microseconds(0)) || !PeerClosed(mSocket);
}

ssize_t ConnectionStream::read(char* ptr, size_t size)
{
    // The socket is asked only once the buffer is used up, so a call may return less than size:
    // with 300 bytes left, a read of 4096 gives 300.
    if (mBufferBegin == mBuffer.size()) {
        mBuffer.resize(kReadBufferSize);
        mBufferBegin = 0;
        ssize_t received = 0;
        do {
            received = ::recv(mSocket, mBuffer.data(), mBuffer.size(), MSG_DONTWAIT);
        } while (received < 0 && errno == EINTR);
        // Shrinks the buffer to what arrived, since its size marks the end of the valid bytes.
        // After an error or end of stream it is empty and the next read asks the socket again.
        mBuffer.resize(received > 0 ? static_cast<size_t>(received) : 0);
        if (received <= 0)
            return received;
    }
    const size_t count = std::min(size, mBuffer.size() - mBufferBegin);
    std::memcpy(ptr, mBuffer.data() + mBufferBegin, count);
    mBufferBegin += count;
    return static_cast<ssize_t>(count);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size)
{
    const std::string_view data(ptr, size);
    // Reports the bytes as written, so the library carries on, and leaves mStatusLinePending set
    // for the final status line.
    if (mConnection.scan.ContinueSent() && data == kContinueAnswer)
        return static_cast<ssize_t>(size);
    // The first digit of the code tells an interim head from a final one: "HTTP/1.1 100" goes
    // straight out and keeps the flag, "HTTP/1.1 200" clears it. Later writes are then never
    // mistaken for a head.
    if (mStatusLinePending && data.starts_with(kStatusLineStart) && data.size() > kStatusLineStart.size() &&
        data[kStatusLineStart.size()] != '1') {
        mStatusLinePending = false;
        mChunksOpen = data.find(kChunked) != std::string_view::npos;
        std::string head = mReason.empty() ? std::string(data) : WithReason(ptr, size);
        if (DeclaresBody(head)) {
            mHeldHead = std::move(head);
            // Returns the library's own count, not the length of the rewritten head, which differs
            // when the reason does.
            return static_cast<ssize_t>(size);
        }
        return SendAll(head.data(), head.size()) ? static_cast<ssize_t>(size) : -1;
    }
    if (!mHeldHead.empty()) {
        std::string joined = std::move(mHeldHead);
        mHeldHead.clear();
        // Limits the copying for large bodies. Of a first write of 100000 bytes, 65536 go out with
        // the head and are reported as taken; the caller writes the other 34464 in a further call.
        const size_t taken = std::min(size, kJoinedBodyBytes);
        joined.append(ptr, taken);
        return SendAll(joined.data(), joined.size()) ? static_cast<ssize_t>(taken) : -1;
    }
    if (data.starts_with(kLastChunk))
        mChunksOpen = false;
    return SendSome(ptr, size);
}

void ConnectionStream::FinishChunks()
{
    // The held head must go out before the last chunk. Clearing the flag afterwards makes a second
    // call do nothing.
    if (mChunksOpen && Flush())
        SendAll(kLastChunkAndEnd.data(), kLastChunkAndEnd.size());
    mChunksOpen = false;
}

bool ConnectionStream::Flush()
{
    // The head is given up even when sending fails, so it is not sent twice. With nothing held,
    // SendAll gets size 0 and succeeds without touching the socket.
    const std::string head = std::move(mHeldHead);
    mHeldHead.clear();
    return SendAll(head.data(), head.size());
}

// Sends what the socket takes now; waits for room (up to the write time-out) only when it takes
// nothing.
ssize_t ConnectionStream::SendSome(const char* data, size_t size)
{
    while (true) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE, which would by default end the process.
        const ssize_t sent = ::send(mSocket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0)
            return sent;
        if (errno == EINTR)
            continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Poll(POLLOUT, mWriteTimeout))
            return -1;
    }
}

bool ConnectionStream::SendAll(const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t sent = SendSome(data, size);
        // Zero bytes sent counts as failure too, so the loop cannot spin without progress.
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

std::string ConnectionStream::WithReason(const char* data, size_t size) const
{
    const std::string_view text(data, size);
    const size_t codeEnd = text.find(' ', kStatusLineStart.size());
    const size_t lineEnd = text.find("\r\n");
    // Without a space between the code and the line end there is no phrase to replace, and the
    // head stays as it is.
    if (codeEnd == std::string_view::npos || lineEnd == std::string_view::npos || codeEnd > lineEnd)
        return std::string(text);
    // In "HTTP/1.1 404 Not Found" the space after the code is at index 12, so 13 characters are
    // kept, mReason follows, and the rest resumes at the line break.
    std::string rewritten(text.substr(0, codeEnd + 1));
    rewritten += mReason;
    rewritten += text.substr(lineEnd);
    return rewritten;
}

const ConnectionAddresses& ConnectionStream::Addresses() const
{
    ConnectionAddresses& addresses = mConnection.addresses;
    // Looked up on first use and kept in the connection, not in the stream. A failed lookup is
    // also marked known and is not repeated.
    if (!addresses.known) {
        AddressOf(mSocket, ::getpeername, addresses.remoteIp, addresses.remotePort);
        AddressOf(mSocket, ::getsockname, addresses.localIp, addresses.localPort);
        addresses.known = true;
    }
    return addresses;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    ip = Addresses().remoteIp;
    port = Addresses().remotePort;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    ip = Addresses().localIp;
    port = Addresses().localPort;
}

void ConnectionStream::TakeReceived()
{
    // Drops what was read: of 500 bytes with 420 read, the remaining 80 go back to the connection.
    mBuffer.erase(0, mBufferBegin);
    mConnection.received = std::move(mBuffer);
    mBuffer.clear();
    mBufferBegin = 0;
}

void ConnectionStream::SetReason(std::string reason)
{
    mReason = std::move(reason);
}

ConnectionStream* ConnectionStream::Current()
{
    return tCurrent;
}

ConnectionStream::Scope::Scope(ConnectionStream& stream)
{
    tCurrent = &stream;
}

ConnectionStream::Scope::~Scope()
{
    // Resets to null, not to an earlier stream, so scopes on one thread must not be nested.
    tCurrent = nullptr;
}

}  // namespace Velmara::Companion
