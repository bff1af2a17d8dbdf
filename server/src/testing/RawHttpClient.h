#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Velmara::Companion::Testing {

// A plain TCP connection to the loopback server, for exchanges that an HTTP client library
// hides: exact status lines, unknown methods and event streams. Reads give up after a few
// seconds so that a fault fails the test instead of hanging it.
class RawHttpClient {
public:
    explicit RawHttpClient(int port)
    {
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{10, 0};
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
        std::string data;
        while (data.size() < size + 2) {
            const auto byte = ReadByte();
            if (!byte)
                return std::nullopt;
            data += *byte;
        }
        data.resize(size);
        return data;
    }

    // True when the server closed the connection (reads end without data).
    bool Ended() { return !ReadByte().has_value(); }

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
