#pragma once

// Test helpers: a private runtime folder per test, a raw socket peer that speaks frames by hand,
// and an inbox that collects what a handler receives.

#include "ipc/Frame.h"
#include "ipc/platform/LocalSocket.h"
#include "ipc/platform/RuntimeDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <string>
#include <vector>

namespace Velmara::IPC::Testing {

// How long a test waits for something that should happen at once, before it fails.
inline constexpr std::chrono::seconds kPatience {5};

// Points $XDG_RUNTIME_DIR at a fresh private folder for the duration of a test.
class RuntimeFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velmara-ipc-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mFolder = pattern;
        const char* previous = std::getenv("XDG_RUNTIME_DIR");
        mPrevious = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", pattern, 1);
    }
    void TearDown() override
    {
        if (mPrevious)
            ::setenv("XDG_RUNTIME_DIR", mPrevious->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    std::filesystem::path SocketPath(const std::string& server) const
    {
        return mFolder / (std::string(kSocketPrefix) + server);
    }

    std::filesystem::path mFolder;

private:
    std::optional<std::string> mPrevious;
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

// Collects values handed over from another thread.
template <typename T>
class Inbox {
public:
    void Push(T value)
    {
        {
            std::lock_guard lock(mLock);
            mValues.push_back(std::move(value));
        }
        mChanged.notify_all();
    }
    // Waits until count values have arrived (up to kPatience); returns what arrived.
    std::vector<T> WaitFor(std::size_t count)
    {
        std::unique_lock lock(mLock);
        mChanged.wait_for(lock, kPatience, [&] { return mValues.size() >= count; });
        return mValues;
    }
    std::vector<T> Values()
    {
        std::lock_guard lock(mLock);
        return mValues;
    }

private:
    std::mutex mLock;
    std::condition_variable mChanged;
    std::vector<T> mValues;
};

}  // namespace Velmara::IPC::Testing
