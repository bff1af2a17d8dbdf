#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Velmara::Companion {

// The HTTP library's stream over one accepted socket, with read and write time-outs. It also
// carries the reason phrase of the response being written: the library writes the standard
// phrase, and the stream replaces it in the status line when a handler gave its own.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int socket, std::chrono::microseconds readTimeout,
                     std::chrono::microseconds writeTimeout);
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return mSocket; }

    // Waits for the first byte of the next request, up to the time-out; gives up early when
    // stopping() turns true or the peer closed the connection.
    bool WaitForRequest(std::chrono::milliseconds timeout, const std::function<bool()>& stopping);
    // A new exchange begins: no reason phrase is pending.
    void BeginResponse();
    // The reason phrase of the status line of the response about to be written.
    void SetReason(std::string reason);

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
    bool SendAll(const char* data, size_t size);
    std::string WithReason(const char* data, size_t size) const;

    int mSocket;
    std::chrono::microseconds mReadTimeout;
    std::chrono::microseconds mWriteTimeout;
    std::vector<char> mBuffer;
    size_t mBufferBegin = 0;
    size_t mBufferEnd = 0;
    std::string mReason;
    bool mStatusLinePending = true;
};

}  // namespace Velmara::Companion
