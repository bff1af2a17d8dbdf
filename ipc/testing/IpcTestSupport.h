#pragma once

// Test helpers: a private runtime folder per test, and a raw socket peer that speaks frames by hand.

#include "basictools/testing/Inbox.h"
#include "basictools/testing/TestEnvironment.h"
#include "ipc/Frame.h"
#include "ipc/platform/LocalSocket.h"
#include "ipc/platform/RuntimeDirectory.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace Velmara::IPC::Testing {

using ::Velmara::Testing::Inbox;
using ::Velmara::Testing::kPatience;

// Points $XDG_RUNTIME_DIR at a fresh private folder for the duration of a test.
class RuntimeFolderTest : public testing::Test {
protected:
    void SetUp() override { mEnvironment.Set("XDG_RUNTIME_DIR", mFolder.string()); }
    std::filesystem::path SocketPath(const std::string& server) const
    {
        return mFolder / (std::string(kSocketPrefix) + server);
    }

    ::Velmara::Testing::TempFolder mTemporary;
    const std::filesystem::path mFolder = mTemporary.Path();

private:
    ::Velmara::Testing::ScopedEnvironment mEnvironment;
};

inline std::chrono::steady_clock::time_point PatienceDeadline()
{
    return std::chrono::steady_clock::now() + kPatience;
}

// Reads one frame from fd, waiting up to kPatience.
inline Platform::ReceiveStatus ReceiveWithin(int fd, std::string& frame,
                                             std::size_t maxFrameSize = kMaxFrameSize)
{
    const auto deadline = PatienceDeadline();
    for (;;) {
        const auto status = Platform::ReceiveFrame(fd, frame, maxFrameSize);
        if (status != Platform::ReceiveStatus::Nothing)
            return status;
        if (Platform::WaitUntil(fd, POLLIN, deadline, -1) != Platform::WaitStatus::Ready)
            return Platform::ReceiveStatus::Nothing;
    }
}

// Leaves a socket file at path whose server is gone.
inline void MakeStaleSocket(const std::filesystem::path& path)
{
    Platform::UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.native().size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
}

// Connects to the server socket at path under another effective user id (keeping root's file
// access, so that only the peer credentials tell the two apart), in a child process, and sends the
// frame. True when the server closed the connection unanswered. Needs root.
inline bool OtherUserIsRefused(const std::filesystem::path& path, const std::string& frame)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::seteuid(kNobody) != 0)
            ::_exit(10);
        ::setfsuid(0);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            ::_exit(11);
        ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        char buffer[256];
        const auto received = ::recv(fd, buffer, sizeof(buffer), 0);
        ::_exit(received == 0 || (received < 0 && errno == ECONNRESET) ? 0 : 12);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A client socket that writes and reads frames by hand.
class RawClient {
public:
    explicit RawClient(const std::string& server)
    {
        std::string error;
        const auto path = Platform::EndpointPath(server, &error);
        if (path)
            mFd = Platform::ConnectTo(*path, 4 * kMaxFrameSize, error);
        mError = error;
    }
    bool Connected() const { return static_cast<bool>(mFd); }
    const std::string& Error() const { return mError; }
    int Fd() const { return mFd.Get(); }
    bool Send(const std::string& frame)
    {
        return Platform::SendFrame(mFd.Get(), frame) == Platform::SendStatus::Sent;
    }
    // The next frame, or nothing when the server closed the connection or sent nothing.
    std::optional<std::string> Receive()
    {
        std::string frame;
        if (ReceiveWithin(mFd.Get(), frame) != Platform::ReceiveStatus::Frame)
            return std::nullopt;
        return frame;
    }
    // Whether the server closed this connection.
    bool WasClosed()
    {
        std::string frame;
        return ReceiveWithin(mFd.Get(), frame) == Platform::ReceiveStatus::Closed;
    }
    void Close() { mFd.Reset(); }

private:
    Platform::UniqueFd mFd;
    std::string mError;
};

// A listening socket that accepts clients and speaks frames by hand.
class RawServer {
public:
    explicit RawServer(const std::string& server)
    {
        std::string error;
        const auto path = Platform::EndpointPath(server, &error);
        EXPECT_TRUE(path) << error;
        if (path) {
            EXPECT_EQ(Platform::ListenOn(*path, 4 * kMaxFrameSize, mListener, mFile, error),
                      Platform::ListenStatus::Listening)
                << error;
        }
    }
    ~RawServer() { Platform::RemoveSocketFile(mFile); }

    // Accepts the next client, waiting up to kPatience.
    Platform::UniqueFd Accept()
    {
        if (Platform::WaitUntil(mListener.Get(), POLLIN, PatienceDeadline(), -1) !=
            Platform::WaitStatus::Ready)
            return {};
        return Platform::AcceptConnection(mListener.Get(), 4 * kMaxFrameSize);
    }

private:
    Platform::UniqueFd mListener;
    Platform::SocketFile mFile;
};

}  // namespace Velmara::IPC::Testing
