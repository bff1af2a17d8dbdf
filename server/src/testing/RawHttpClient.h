#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace Velmara::Companion::Testing {

// A plain TCP connection to the loopback server, for exchanges that an HTTP client library
// hides: exact status lines, unknown methods, event streams, slow and idle clients. Reads give
// up after the time-out (a few seconds by default) so that a fault fails the test instead of
// hanging it.
class RawHttpClient {
public:
    explicit RawHttpClient(int port, std::chrono::milliseconds readTimeout = std::chrono::seconds(10))
    {
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(readTimeout).count();
        timeval timeout{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
        ::setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mConnected = ::connect(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawHttpClient() { ::close(mSocket); }
    RawHttpClient(const RawHttpClient&) = delete;
    RawHttpClient& operator=(const RawHttpClient&) = delete;

    int Socket() const { return mSocket; }

    bool Send(const std::string& text)
    {
        return mConnected &&
               ::send(mSocket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    // The status line and headers of the response, up to the empty line.
    std::optional<std::string> ReadHead() { return ReadUntil("\r\n\r\n"); }

    // The data of the next chunk of a chunked body; nullopt when the connection ended.
    std::optional<std::string> ReadChunk()
    {
        const auto sizeLine = ReadUntil("\r\n");
        if (!sizeLine)
            return std::nullopt;
        const std::size_t size = std::strtoul(sizeLine->c_str(), nullptr, 16);
        std::optional<std::string> data = ReadCount(size + 2);
        if (data)
            data->resize(size);
        return data;
    }

    // The next count bytes; nullopt when the connection ended before them.
    std::optional<std::string> ReadCount(std::size_t count)
    {
        std::string data;
        while (data.size() < count) {
            const auto byte = ReadByte();
            if (!byte)
                return std::nullopt;
            data += *byte;
        }
        return data;
    }

    // True when the server closed the connection (reads end without data).
    bool Ended() { return !ReadByte().has_value(); }

    // Reads and drops data until the server closes the connection: true, or the read time-out
    // passes: false.
    bool WaitUntilClosed()
    {
        char data[256];
        while (true) {
            const ssize_t received = ::recv(mSocket, data, sizeof(data), 0);
            if (received > 0)
                continue;
            return received == 0 || errno == ECONNRESET;
        }
    }

    // True when the server sent something or closed within the time-out.
    bool Answers(std::chrono::milliseconds timeout)
    {
        pollfd entry{mSocket, POLLIN, 0};
        return ::poll(&entry, 1, static_cast<int>(timeout.count())) > 0;
    }

    // Everything until the server closes the connection.
    std::string ReadAll()
    {
        std::string text;
        while (const auto byte = ReadByte())
            text += *byte;
        return text;
    }

private:
    std::optional<char> ReadByte()
    {
        char byte = 0;
        if (::recv(mSocket, &byte, 1, 0) != 1)
            return std::nullopt;
        return byte;
    }

    std::optional<std::string> ReadUntil(const std::string& end)
    {
        std::string text;
        while (!text.ends_with(end)) {
            const auto byte = ReadByte();
            if (!byte)
                return std::nullopt;
            text += *byte;
        }
        return text;
    }

    int mSocket = -1;
    bool mConnected = false;
};

}  // namespace Velmara::Companion::Testing
