// The real server and client talking to each other.

#include "ipc/IPCClient.h"
#include "ipc/IPCServer.h"
#include "ipc/testing/IpcTestSupport.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace Velmara::IPC {
namespace {

using Testing::Inbox;

// One handled message as the server's handler saw it, copied so the test can compare it later.
struct Message {
    std::string client;
    std::string payload;
    bool replyWanted;
};

// Runs a real server for each test. The handler works on the server's thread and the test reads
// what it recorded through the inboxes and LastSession.
class LoopbackTest : public Testing::RuntimeFolderTest {
protected:
    void SetUp() override
    {
        RuntimeFolderTest::SetUp();
        // A fatal failure here keeps the test body from running without a server.
        ASSERT_TRUE(StartServer());
    }

    // Answers "ok:<payload>" unless the payload is "silent"; keeps the last session.
    bool StartServer()
    {
        return mServer.Start([this](const auto& session, const std::string& payload, bool reply) {
            // Reply is called without looking at the reply flag, since it sends nothing and
            // returns false for a frame that asked for none.
            if (payload != "silent")
                session->Reply("ok:" + payload);
            {
                std::lock_guard lock(mSessionLock);
                mLastSession = session;
            }
            mMessages.Push({session->GetClientName(), payload, reply});
        });
    }

    // Hands out a weak reference, as SendToSession takes one; mLastSession keeps the session
    // object alive until another message replaces it.
    std::weak_ptr<IMessageServer::Session> LastSession()
    {
        std::lock_guard lock(mSessionLock);
        return mLastSession;
    }

    Inbox<Message> mMessages;
    Inbox<std::string> mNotifications;
    // Guards mLastSession, which the server's thread writes and the test thread reads.
    std::mutex mSessionLock;
    std::shared_ptr<IMessageServer::Session> mLastSession;
    // Declared last, so it stops its thread before the members its handler uses go away.
    IPCServer mServer{"TsccServer"};
};

TEST_F(LoopbackTest, RequestsWithAndWithoutReply)
{
    IPCClient client("TsccAgentClient", "TsccServer", 1500);
    ASSERT_EQ(client.Send("{\"cmd\":\"a\"}", true).code, kIpcSuccess);
    ASSERT_EQ(client.SendRequest("{\"cmd\":\"b\"}", true).code, kIpcSuccess);
    std::string reply;
    ASSERT_EQ(client.WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "ok:{\"cmd\":\"b\"}");

    // The handler records a message after answering it, so the reply can arrive before the second
    // entry is there.
    const auto messages = mMessages.WaitFor(2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].client, "TsccAgentClient");
    EXPECT_FALSE(messages[0].replyWanted);
    EXPECT_TRUE(messages[1].replyWanted);
    // Both requests used the one connection made by the constructor, so their checks opened no
    // other.
    EXPECT_EQ(mServer.GetClientCount(), 1);
}

TEST_F(LoopbackTest, NotificationReachesAnAnsweredIdleClient)
{
    // The client is local to the test, so it is gone before the inbox its handler pushes to.
    IPCClient client("TsccAgentClient", "TsccServer", 1500, true,
                     [this](const std::string& payload) { mNotifications.Push(payload); });
    std::string reply;
    ASSERT_EQ(client.SendRequest("hello", true).code, kIpcSuccess);
    // The reply is collected first because a notification goes out only once the session is idle.
    ASSERT_EQ(client.WaitReply(reply).code, kIpcSuccess);

    mServer.SendToSession(LastSession(), "device changed");
    EXPECT_EQ(mNotifications.WaitFor(1), std::vector<std::string>{"device changed"});
}

TEST_F(LoopbackTest, UnansweredRequestTimesOutAndTheClientReconnects)
{
    // A limit of 100 ms keeps the wait for the reply that never comes short.
    IPCClient client("TsccAgentClient", "TsccServer", 100);
    std::string reply;
    ASSERT_EQ(client.SendRequest("silent", true).code, kIpcSuccess);
    EXPECT_EQ(client.WaitReply(reply).code, kIpcTimedOut);

    // The timeout closed the connection, so the check asked for here has to connect again before
    // the write.
    ASSERT_EQ(client.SendRequest("again", true).code, kIpcSuccess);
    ASSERT_EQ(client.WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "ok:again");
}

TEST_F(LoopbackTest, ServerRestartIsSeenAsAReconnection)
{
    IPCClient client("TsccAgentClient", "TsccServer", 1500);
    EXPECT_FALSE(client.CheckConnection().reconnected);

    mServer.Stop();
    const ConnectionCheck down = client.CheckConnection();
    EXPECT_EQ(down.result.code, kIpcConnectionFailed);
    // The flag tells that a new connection was tried, even though it failed with no server there.
    EXPECT_TRUE(down.reconnected);

    ASSERT_TRUE(StartServer());
    const ConnectionCheck up = client.CheckConnection();
    EXPECT_EQ(up.result.code, kIpcSuccess);
    EXPECT_TRUE(up.reconnected);
    std::string reply;
    // No check is needed, as the one above has just connected.
    ASSERT_EQ(client.SendRequest("back", false).code, kIpcSuccess);
    ASSERT_EQ(client.WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "ok:back");
}

TEST_F(LoopbackTest, ClientDestroyedWithARequestInFlightStopsCleanly)
{
    // With a limit of 60000 ms, a destructor that waited for the reply would hold the test for a
    // minute.
    auto client = std::make_unique<IPCClient>("TsccAgentClient", "TsccServer", 60000);
    ASSERT_EQ(client->SendRequest("silent", true).code, kIpcSuccess);
    // Makes sure the server has the request before the client goes away, so it really is in
    // flight.
    mMessages.WaitFor(1);
    client.reset();  // must not wait for the wait limit
    EXPECT_EQ(mMessages.Values().size(), 1u);
}

// A payload whose client frame is exactly the frame cap.
std::string PayloadOfAFrameAtTheCap()
{
    // The header "source:TsccAgentClient\nreply:1\nmessage:" takes 39 characters, so the payload
    // is 262144 - 39 = 262105. The answer fits too: 26 characters of reply header, 3 for "ok:" and
    // the payload make 262134.
    return std::string(kMaxFrameSize - BuildClientFrame("TsccAgentClient", true, "").size(), 'p');
}

TEST_F(LoopbackTest, FrameAtTheCapFitsTheSendBufferOfADefaultKernel)
{
    Testing::RawClient client("TsccServer");
    ASSERT_TRUE(client.Connected()) << client.Error();
    // The most an unprivileged process gets from a kernel with default settings: net.core.wmem_max
    // is 212992 there (the kernel doubles it for its own overhead).
    const int defaultKernelLimit = 212992;
    // Set explicitly so a machine with a larger default buffer does not hide a cap that is too
    // high. Doubled, the value gives 425984 bytes for a frame of 262144.
    ASSERT_EQ(
        ::setsockopt(client.Fd(), SOL_SOCKET, SO_SNDBUF, &defaultKernelLimit, sizeof(defaultKernelLimit)), 0);
    const std::string payload = PayloadOfAFrameAtTheCap();
    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", true, payload)));
    // The raw client does no parsing, so the whole reply frame is compared, header included.
    EXPECT_EQ(client.Receive(), BuildReplyFrame("TsccServer", "ok:" + payload));
}

TEST_F(LoopbackTest, FrameAtTheCapTravelsAndALargerOneIsRefusedBeforeItIsSent)
{
    IPCClient client("TsccAgentClient", "TsccServer", 1500);
    const std::string atCap = PayloadOfAFrameAtTheCap();
    ASSERT_EQ(client.SendRequest(atCap, true).code, kIpcSuccess);
    std::string reply;
    ASSERT_EQ(client.WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "ok:" + atCap);

    // One more character makes a frame of 262145, just over the cap.
    EXPECT_EQ(client.SendRequest(atCap + "p", true).code, kIpcConnectionFailed);
    // The refused request was never put in flight, so there is no reply to wait for.
    EXPECT_EQ(client.WaitReply(reply).code, kIpcNothingToWaitFor);
    EXPECT_EQ(client.Send(atCap + "p", true).code, kIpcConnectionFailed);

    // The connection is kept and serves the next request.
    EXPECT_FALSE(client.CheckConnection().reconnected);
    ASSERT_EQ(client.SendRequest("after", false).code, kIpcSuccess);
    ASSERT_EQ(client.WaitReply(reply).code, kIpcSuccess);
    EXPECT_EQ(reply, "ok:after");
    // Neither oversized text reached the handler, or the second entry would not be "after".
    const auto messages = mMessages.WaitFor(2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].payload.size(), atCap.size());
    EXPECT_EQ(messages[1].payload, "after");
}

}  // namespace
}  // namespace Velmara::IPC
