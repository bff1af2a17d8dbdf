#pragma once

#include "server/src/PendingConnection.h"

#include <httplib.h>

#include <chrono>
#include <string>

namespace Velmara::Companion {

// The HTTP library's stream over one request of a connection, once the request has arrived
// (RequestScan): it starts with the bytes received so far and never waits for more, so that a
// request cut short fails at once instead of holding its worker; it writes with a time-out. A
// "100 Continue" the connection has sent already is not sent again. A response head that declares
// a body is held and sent with the body's first write, in one segment; Flush sends what is held.
// The stream also carries the reason phrase of the response being written: the library writes the
// standard phrase, and the stream replaces it in the status line when a handler gave its own.
class ConnectionStream final : public httplib::Stream {
public:
    // Takes the bytes the connection has received; TakeReceived gives back what is left of them.
    ConnectionStream(PendingConnection& connection, std::chrono::microseconds writeTimeout);
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return mSocket; }

    // The reason phrase of the status line of the response about to be written.
    void SetReason(std::string reason);
    // The request is the first of its connection.
    void MarkFirstOfConnection() { mFirstOfConnection = true; }
    bool IsFirstOfConnection() const { return mFirstOfConnection; }
    // The request was not read to its end: the connection closes after the response.
    void CloseAfterResponse() { mCloseAfterResponse = true; }
    bool ClosesAfterResponse() const { return mCloseAfterResponse; }
    // Sends a response head still held; false when that fails.
    bool Flush();
    // Ends a chunked response whose last chunk was not written: the library skips its content
    // when the server stops right after the head.
    void FinishChunks();
    // The bytes received beyond the request, the start of the next one, go back to the connection.
    void TakeReceived();

    // The stream of the connection served on the calling thread, or null.
    static ConnectionStream* Current();

    // Makes a stream the current one of the calling thread for the scope's life.
    class Scope {
    public:
        explicit Scope(ConnectionStream& stream);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    bool Poll(short events, std::chrono::microseconds timeout) const;
    const ConnectionAddresses& Addresses() const;
    ssize_t SendSome(const char* data, size_t size);
    bool SendAll(const char* data, size_t size);
    std::string WithReason(const char* data, size_t size) const;

    PendingConnection& mConnection;
    int mSocket;
    std::chrono::microseconds mWriteTimeout;
    std::string mBuffer;
    size_t mBufferBegin = 0;
    std::string mHeldHead;
    std::string mReason;
    bool mStatusLinePending = true;
    bool mChunksOpen = false;
    bool mCloseAfterResponse = false;
    bool mFirstOfConnection = false;
};

}  // namespace Velmara::Companion
