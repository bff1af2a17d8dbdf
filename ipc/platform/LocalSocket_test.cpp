/*
 * Sends frames through a connected pair of sockets and reads them back, checking sizes up to the
 * cap, a frame over it and the end of the stream.
 */
#include "ipc/platform/LocalSocket.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <cstddef>
#include <string>

namespace Velmara::IPC::Platform {
namespace {

constexpr std::size_t kCap = 64 * 1024;

class FramePair : public testing::Test {
protected:
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0, fds), 0);
        mSender.Reset(fds[0]);
        mReceiver.Reset(fds[1]);
        // Four times the cap leaves room for the frame of kCap + 1 bytes; with too small a buffer
        // SendFrame would answer TooLarge and the receiver's own limit would go untested.
        const int size = static_cast<int>(4 * kCap);
        ::setsockopt(mSender.Get(), SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
    }

    UniqueFd mSender;
    UniqueFd mReceiver;
};

TEST_F(FramePair, EachFrameIsReadWholeUpToTheCap)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{4095}, std::size_t{4097}, kCap}) {
        // The fill letter follows the size, b for 1 byte and n for 4095, so bytes left in the
        // receive buffer by an earlier frame would show.
        const std::string sent(size, static_cast<char>('a' + size % 26));
        ASSERT_EQ(SendFrame(mSender.Get(), sent), SendStatus::Sent) << size;
        std::string received = "left from before";
        EXPECT_EQ(ReceiveFrame(mReceiver.Get(), received, kCap), ReceiveStatus::Frame) << size;
        EXPECT_EQ(received, sent) << size;
    }
    std::string none;
    EXPECT_EQ(ReceiveFrame(mReceiver.Get(), none, kCap), ReceiveStatus::Nothing);
}

TEST_F(FramePair, AFrameOverTheCapIsDroppedAndTheNextOneRead)
{
    ASSERT_EQ(SendFrame(mSender.Get(), std::string(kCap + 1, 'x')), SendStatus::Sent);
    ASSERT_EQ(SendFrame(mSender.Get(), "next"), SendStatus::Sent);
    std::string frame;
    // The oversized frame goes away whole: its tail must not turn up as the next frame.
    EXPECT_EQ(ReceiveFrame(mReceiver.Get(), frame, kCap), ReceiveStatus::TooLarge);
    EXPECT_EQ(ReceiveFrame(mReceiver.Get(), frame, kCap), ReceiveStatus::Frame);
    EXPECT_EQ(frame, "next");
}

TEST_F(FramePair, AClosedPeerEndsTheStream)
{
    mSender.Reset();
    std::string frame;
    EXPECT_EQ(ReceiveFrame(mReceiver.Get(), frame, kCap), ReceiveStatus::Closed);
}

}  // namespace
}  // namespace Velmara::IPC::Platform
