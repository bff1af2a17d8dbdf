/*
 * Checks the message client against a server that the test plays by hand. The client can connect
 * and send before the server side accepts, since the connection and its first frame wait in the
 * kernel; so the test thread can act as caller and server in turn, while the client's worker does
 * its part in the background. The tests compare raw frames, replies and error codes, and whether
 * the connection survived. A second fixture leaves the server out.
 */
#include "ipc/NamedPipeClient.h"

#include "ipc/IPCClient.h"
#include "ipc/testing/IpcTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Velmara::IPC {
namespace {

using Testing::Inbox;

constexpr int kWaitLimitMs = 1500;

// A client of a hand-driven server "TsccAgentServer": each test plays the server's part.
class ClientTest : public Testing::RuntimeFolderTest {
protected:
    // The server has to listen before MakeClient runs, because the client connects in its
    // constructor.
    void SetUp() override
    {
        RuntimeFolderTest::SetUp();
        mServer = std::make_unique<Testing::RawServer>("TsccAgentServer");
    }

    // The handler runs on the client's worker and writes to mNotifications. The client is local to
    // a test body, so it is gone before that fixture member is.
    std::unique_ptr<NamedPipeClient> MakeClient(int waitLimitMs = kWaitLimitMs)
    {
        return std::make_unique<NamedPipeClient>(
            "TsccClient", "TsccAgentServer", waitLimitMs, true,
            [this](const std::string& payload) { mNotifications.Push(payload); });
    }

    // Accepts the client and reads its first frame.
    std::string AcceptAndRead(Platform::UniqueFd& peer)
    {
        peer = mServer->Accept();
        EXPECT_TRUE(peer);
        std::string frame;
        EXPECT_EQ(Testing::ReceiveWithin(peer.Get(), frame), Platform::ReceiveStatus::Frame);
        return frame;
    }

    // ASSERT_EQ needs a function returning void; a failure ends Answer only, not the test that
    // called it.
    static void Answer(const Platform::UniqueFd& peer, const std::string& frame)
    {
        ASSERT_EQ(Platform::SendFrame(peer.Get(), frame), Platform::SendStatus::Sent);
    }

    std::unique_ptr<Testing::RawServer> mServer;
    Inbox<std::string> mNotifications;
};

TEST_F(ClientTest, RequestWritesTheClientFrameAndReturnsTheReplyPayload)
{
    auto client = MakeClient();
    ASSERT_TRUE(client->SendRequest("{\"q\":1}", true).IsSuccess());
    Platform::UniqueFd peer;
    EXPECT_EQ(AcceptAndRead(peer), "source:TsccClient\nreply:1\nmessage:{\"q\":1}");
    // The blank line belongs to the payload, the last newline does not.
    Answer(peer, "source:TsccAgentServer\nmessage:line one\n\nline two\n");

    std::string reply;
    EXPECT_EQ(client->WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "line one\n\nline two");
}

TEST_F(ClientTest, SendWritesAFrameThatAsksForNoReply)
{
    auto client = MakeClient();
    // Send succeeds before the server has accepted: no reply is awaited, only the write.
    EXPECT_EQ(client->Send("fire", true).code, kIpcSuccess);
    Platform::UniqueFd peer;
    EXPECT_EQ(AcceptAndRead(peer), "source:TsccClient\nreply:0\nmessage:fire");
}

TEST_F(ClientTest, NotificationDuringTheWaitGoesToTheHandlerFirst)
{
    auto client = MakeClient();
    ASSERT_TRUE(client->SendRequest("ask", true).IsSuccess());
    Platform::UniqueFd peer;
    AcceptAndRead(peer);
    // The notification does not end the wait: the client hands it on and keeps reading until the
    // second frame.
    Answer(peer, "source:TsccAgentServer\nnotif:first");
    Answer(peer, "source:TsccAgentServer\nmessage:second");

    std::string reply;
    ASSERT_EQ(client->WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "second");
    // Delivered on the worker before the result was handed over.
    EXPECT_EQ(mNotifications.Values(), std::vector<std::string>{"first"});
}

TEST_F(ClientTest, UnsolicitedFrameReachesTheHandler)
{
    auto client = MakeClient();
    ASSERT_EQ(client->Send("hello", true).code, kIpcSuccess);
    Platform::UniqueFd peer;
    AcceptAndRead(peer);
    // While no request runs, a frame without a valid header is dropped and the connection stays,
    // so the next frame still arrives.
    Answer(peer, "garbage without header");
    Answer(peer, "source:TsccAgentServer\nnotif:pushed");
    EXPECT_EQ(mNotifications.WaitFor(1), std::vector<std::string>{"pushed"});
}

TEST_F(ClientTest, LargeReplyReturnsWhole)
{
    auto client = MakeClient();
    ASSERT_TRUE(client->SendRequest("big", true).IsSuccess());
    Platform::UniqueFd peer;
    AcceptAndRead(peer);
    const std::string payload(5000, 'r');
    Answer(peer, BuildReplyFrame("TsccAgentServer", payload));
    std::string reply;
    ASSERT_EQ(client->WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, payload);
}

TEST_F(ClientTest, BadReplyHeaderGivesCodeSixAndKeepsTheConnection)
{
    auto client = MakeClient();
    ASSERT_TRUE(client->SendRequest("ask", true).IsSuccess());
    Platform::UniqueFd peer;
    AcceptAndRead(peer);
    // The client does not accept this header. The request fails, yet the pipe is not closed, hence
    // no reconnect below.
    Answer(peer, "source:TsccAgentServer\nanswer:x");
    std::string reply;
    EXPECT_EQ(client->WaitReply(reply).code, kIpcBadReplyHeader);
    const ConnectionCheck check = client->CheckConnection();
    EXPECT_EQ(check.result.code, kIpcSuccess);
    EXPECT_FALSE(check.reconnected);
}

TEST_F(ClientTest, ServerThatNeverRepliesTimesOutAndTheNextCheckReconnects)
{
    auto client = MakeClient(100);
    ASSERT_TRUE(client->SendRequest("ask", true).IsSuccess());
    Platform::UniqueFd peer;
    AcceptAndRead(peer);
    std::string reply = "untouched";
    EXPECT_EQ(client->WaitReply(reply).code, kIpcTimedOut);
    // The worker empties its reply text at the start of a request, and WaitReply copies it out
    // even after a failure.
    EXPECT_EQ(reply, "");
    const ConnectionCheck check = client->CheckConnection();
    EXPECT_EQ(check.result.code, kIpcSuccess);
    // True because the timeout closed the pipe. The new connection needs no Accept to succeed,
    // only the listening socket.
    EXPECT_TRUE(check.reconnected);
}

TEST_F(ClientTest, OneRequestInFlightAndNothingToWaitForWithoutOne)
{
    auto client = MakeClient();
    std::string reply = "untouched";
    EXPECT_EQ(client->WaitReply(reply).code, kIpcNothingToWaitFor);
    EXPECT_EQ(reply, "untouched");

    ASSERT_TRUE(client->SendRequest("one", true).IsSuccess());
    // Both messages are refused before anything is written, which is why the next frame the server
    // reads after "one" is "four".
    EXPECT_EQ(client->SendRequest("two", true).code, kIpcBusy);
    EXPECT_EQ(client->Send("three", true).code, kIpcBusy);
    Platform::UniqueFd peer;
    AcceptAndRead(peer);
    Answer(peer, BuildReplyFrame("TsccAgentServer", "r1"));
    ASSERT_EQ(client->WaitReply(reply).code, kIpcSuccess);

    ASSERT_TRUE(client->SendRequest("four", true).IsSuccess());
    std::string frame;
    ASSERT_EQ(Testing::ReceiveWithin(peer.Get(), frame), Platform::ReceiveStatus::Frame);
    EXPECT_EQ(frame, "source:TsccClient\nreply:1\nmessage:four");
    Answer(peer, BuildReplyFrame("TsccAgentServer", "r4"));
    ASSERT_EQ(client->WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "r4");
}

TEST_F(ClientTest, ServerClosingWhileIdleIsNoticedAndReconnected)
{
    auto client = MakeClient();
    ASSERT_EQ(client->Send("hello", true).code, kIpcSuccess);
    {
        // Leaving this block closes the server's end.
        Platform::UniqueFd peer;
        AcceptAndRead(peer);
    }
    // The closed connection fails the request without a check and is replaced with one.
    std::string reply;
    // Either the worker has already noticed the hang-up and there is no pipe, or the write or read
    // of this request meets it; the code is the same both ways.
    ASSERT_TRUE(client->SendRequest("lost", false).IsSuccess());
    EXPECT_EQ(client->WaitReply(reply).code, kIpcConnectionFailed);
    const ConnectionCheck check = client->CheckConnection();
    EXPECT_EQ(check.result.code, kIpcSuccess);
    EXPECT_TRUE(check.reconnected);
}

TEST_F(ClientTest, OversizedReplyClosesTheConnection)
{
    auto client = MakeClient();
    ASSERT_TRUE(client->SendRequest("ask", true).IsSuccess());
    Platform::UniqueFd peer;
    AcceptAndRead(peer);
    // The payload alone fills the cap, so the header takes the frame past it.
    const std::string huge = BuildReplyFrame("TsccAgentServer", std::string(kMaxFrameSize, 'h'));
    ASSERT_EQ(Platform::SendFrame(peer.Get(), huge), Platform::SendStatus::Sent);
    std::string reply;
    EXPECT_EQ(client->WaitReply(reply).code, kIpcConnectionFailed);
    EXPECT_TRUE(client->CheckConnection().reconnected);
}

class NoServerTest : public Testing::RuntimeFolderTest {};

TEST_F(NoServerTest, EveryCallFailsWithCodeTwoAndNothingStaysQueued)
{
    IPCClient client("TsccClient", "TsccAgentServer", kWaitLimitMs, true);
    EXPECT_EQ(client.Send("x", true).code, kIpcConnectionFailed);
    // With the check, a request fails before it is queued, so WaitReply has nothing to collect.
    EXPECT_EQ(client.SendRequest("x", true).code, kIpcConnectionFailed);
    std::string reply;
    EXPECT_EQ(client.WaitReply(reply).code, kIpcNothingToWaitFor);

    // Without a connection check the request fails at once instead of waiting for a connection.
    ASSERT_TRUE(client.SendRequest("x", false).IsSuccess());
    EXPECT_EQ(client.WaitReply(reply).code, kIpcConnectionFailed);
    // Send collects its own result, so the failure comes straight back.
    EXPECT_EQ(client.Send("x", false).code, kIpcConnectionFailed);
}

}  // namespace
}  // namespace Velmara::IPC
