/*
 * Drives a real server through raw local-socket clients and checks framing, session limits,
 * notification timing and clean-up on disk. The server calls the handler on its own listener
 * thread, so handlers put what they see into inboxes, and the test thread waits on these or on a
 * client's reply before it checks anything. Reading a reply, or seeing a connection closed, is
 * what orders the two threads; there are no fixed sleeps. Server names resolve to socket files in
 * the fixture's runtime folder.
 */
#include "ipc/NamedPipeServer.h"

#include "ipc/IPCServer.h"
#include "ipc/testing/IpcTestSupport.h"

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace Velmara::IPC {
namespace {

using Testing::Inbox;
using Testing::RawClient;

// Keeps the handler's arguments past the call. The shared pointer keeps the session object alive
// after its client has gone, so a test can still ask whether it is closed.
struct Received {
    std::shared_ptr<IMessageServer::Session> session;
    std::string payload;
    bool replyWanted;
};

class ServerTest : public Testing::RuntimeFolderTest {
protected:
    // A server named "TsccServer" that records every message and answers "re:<payload>".
    bool StartRecording(IMessageServer& server)
    {
        return server.Start([this](const auto& session, const std::string& payload, bool reply) {
            // The reply result is pushed before the message, so once mReceived holds n entries
            // mReplied holds at least n. Tests that wait on mReceived may then read mReplied
            // without waiting.
            mReplied.Push(session->Reply("re:" + payload));
            mReceived.Push({session, payload, reply});
        });
    }

    // One answered request: every listener turn that began before it has ended.
    static void RoundTrip(RawClient& client)
    {
        // A fatal assertion in a helper leaves just the helper. Callers that must not go on after
        // a failed exchange wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", true, "sync")));
        ASSERT_TRUE(client.Receive());
    }

    // Written on the listener thread and read on the test thread. Each server is a local of its
    // test body, so it is destroyed before these fixture members that its handler uses.
    Inbox<Received> mReceived;
    Inbox<bool> mReplied;
};

TEST_F(ServerTest, RepliesOnlyWhenAskedWithTheServerFrame)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    RawClient client("TsccServer");
    ASSERT_TRUE(client.Connected()) << client.Error();

    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", false, "quiet")));
    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", true, "T")));
    // The first frame asked for no reply, so the first thing the client receives must already be
    // the answer to the second one. A stray answer to "quiet" would show up here.
    EXPECT_EQ(client.Receive(), "source:TsccServer\nmessage:re:T");

    const auto received = mReceived.WaitFor(2);
    ASSERT_EQ(received.size(), 2u);
    // Reply returns false for the frame that wanted none, and true for the other.
    EXPECT_EQ(mReplied.Values(), (std::vector<bool>{false, true}));
    EXPECT_EQ(received[0].payload, "quiet");
    EXPECT_FALSE(received[0].replyWanted);
    EXPECT_TRUE(received[1].replyWanted);
    EXPECT_EQ(received[1].session->GetClientName(), "TsccAgentClient");
    // Session numbers start at 1, which RestartServesAgainWithFreshSessionNumbers also relies on.
    EXPECT_EQ(received[1].session->GetId(), 1);
    EXPECT_EQ(server.GetClientCount(), 1);
}

TEST_F(ServerTest, LargeMessageReachesTheHandlerOnceAndWhole)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    RawClient client("TsccServer");
    const std::string payload(3000, 'x');
    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", true, payload)));
    EXPECT_EQ(client.Receive(), "source:TsccServer\nmessage:re:" + payload);
    const auto received = mReceived.Values();
    // One entry, not several, shows that the 3000 bytes were not handed over in pieces.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].payload, payload);
}

TEST_F(ServerTest, FrameOverTheCapClosesTheSession)
{
    constexpr std::size_t kCap = 4096;
    NamedPipeServer server("TsccServer", kCap);
    ASSERT_TRUE(StartRecording(server));
    // The header is built with an empty payload to learn its length; padding it with kCap minus
    // that length gives a frame of exactly 4096 bytes, and one more byte gives 4097. The limit is
    // thus inclusive.
    const std::string header = BuildClientFrame("TsccAgentClient", true, "");

    RawClient atCap("TsccServer");
    ASSERT_TRUE(atCap.Send(header + std::string(kCap - header.size(), 'a')));
    // The answer has to fit the cap as well. It puts 29 fixed characters before the payload, so
    // this holds as long as the client header is at least 29 characters long.
    EXPECT_TRUE(atCap.Receive().has_value());

    RawClient overCap("TsccServer");
    ASSERT_TRUE(overCap.Send(header + std::string(kCap + 1 - header.size(), 'a')));
    EXPECT_TRUE(overCap.WasClosed());
    // The one message is from atCap; the oversized frame never reached the handler.
    EXPECT_EQ(mReceived.Values().size(), 1u);
}

TEST_F(ServerTest, ReplyOverTheCapIsNotSentAndTheSessionServesOn)
{
    constexpr std::size_t kCap = 4096;
    NamedPipeServer server("TsccServer", kCap);
    ASSERT_TRUE(server.Start([this](const auto& session, const std::string& payload, bool) {
        // The text alone is 4096 bytes, so with the server header in front the frame must pass the
        // cap and Reply returns false. The payload "small" is echoed as it came.
        mReplied.Push(session->Reply(payload == "big" ? std::string(kCap, 'r') : payload));
    }));
    RawClient client("TsccServer");
    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", true, "big")));
    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", true, "small")));
    // Both requests go over one connection. Getting "small" first shows that nothing was sent for
    // "big", not even a shortened frame, and that the session stayed open.
    EXPECT_EQ(client.Receive(), "source:TsccServer\nmessage:small");
    EXPECT_EQ(mReplied.WaitFor(2), (std::vector<bool>{false, true}));
}

TEST_F(ServerTest, BadHeaderClosesOnlyItsSession)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    RawClient bad("TsccServer");
    RawClient good("TsccServer");
    // The first key is misspelt, while the rest has the shape of a client frame. Both clients are
    // connected by now, so the next lines show that closing one leaves the other served.
    ASSERT_TRUE(bad.Send("sauce:x\nreply:1\nmessage:p"));
    EXPECT_TRUE(bad.WasClosed());
    ASSERT_TRUE(good.Send(BuildClientFrame("TsccAgentClient", true, "p")));
    EXPECT_EQ(good.Receive(), "source:TsccServer\nmessage:re:p");
    EXPECT_EQ(mReceived.Values().size(), 1u);
}

TEST_F(ServerTest, NotificationWaitsUntilTheSessionHasBeenAnswered)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    RawClient client("TsccServer");
    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", false, "hello")));
    // The at(0) call throws if the wait ends with nothing received, which fails the test instead
    // of reading past the end of the vector.
    auto session = mReceived.WaitFor(1).at(0).session;

    server.SendToSession(session, "news");
    // No race with the listener here: the single message so far wanted no reply, so the session
    // has written nothing, is still Reading, and the notification has to stay queued.
    EXPECT_TRUE(server.HasPendingMessages());

    ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", true, "ask")));
    // Order matters: the reply is the session's first write and makes it Idle, and only then may
    // the queued notification follow.
    EXPECT_EQ(client.Receive(), "source:TsccServer\nmessage:re:ask");
    EXPECT_EQ(client.Receive(), "source:TsccServer\nnotif:news");
    // The client can read the notification before the listener has finished the turn that sent it.
    // A further exchange makes sure that turn is over before the queue is checked.
    RoundTrip(client);
    EXPECT_FALSE(server.HasPendingMessages());
}

TEST_F(ServerTest, NotificationToAClosedSessionIsDropped)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    std::shared_ptr<IMessageServer::Session> session;
    {
        // The inner scope ends the client's connection, while the session pointer declared outside
        // it survives for the checks below.
        RawClient client("TsccServer");
        ASSERT_TRUE(client.Send(BuildClientFrame("TsccAgentClient", false, "hello")));
        session = mReceived.WaitFor(1).at(0).session;
    }
    // The next message from another client shows that the listener has seen the first go.
    RawClient other("TsccServer");
    RoundTrip(other);
    ASSERT_TRUE(session->IsClosed());

    server.SendToSession(session, "lost");
    RoundTrip(other);
    // The second exchange shows that the turn which answered the first one has ended too, so the
    // queue is not looked at in the middle of a turn.
    RoundTrip(other);
    EXPECT_FALSE(server.HasPendingMessages());
}

TEST_F(ServerTest, InjectedMessageComesFromADummySession)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    // No client connects in this test; the message enters through the server object and still
    // arrives at the handler given to Start.
    server.InjectMessage("TsccAgentClient", "local");
    const auto received = mReceived.WaitFor(1);
    ASSERT_EQ(received.size(), 1u);
    const auto& session = *received[0].session;
    EXPECT_EQ(received[0].payload, "local");
    EXPECT_FALSE(received[0].replyWanted);
    EXPECT_EQ(session.GetClientName(), "TsccAgentClient");
    // The values that mark a dummy session: the number -1, which no socket session in these tests
    // has, closed from the start and not connected. A NamedPipeSession, by contrast, reports
    // IsConnected as true at all times.
    EXPECT_EQ(session.GetId(), -1);
    EXPECT_TRUE(session.IsClosed());
    EXPECT_FALSE(session.IsConnected());
    // There is no peer to write to, so the handler's attempt to reply returns false.
    EXPECT_EQ(mReplied.Values(), std::vector<bool>{false});
}

TEST_F(ServerTest, HandlerExceptionDoesNotStopTheServer)
{
    NamedPipeServer server("TsccServer");
    // The throwing message asks for no reply, so the one frame the client gets belongs to "again".
    // It comes over the same connection, which shows that the session outlives the exception as
    // well as the server.
    ASSERT_TRUE(server.Start([](const auto& session, const std::string& payload, bool) {
        if (payload == "throw")
            throw std::runtime_error("handler fault");
        session->Reply("fine");
    }));
    RawClient client("TsccServer");
    ASSERT_TRUE(client.Send(BuildClientFrame("c", false, "throw")));
    ASSERT_TRUE(client.Send(BuildClientFrame("c", true, "again")));
    EXPECT_EQ(client.Receive(), "source:TsccServer\nmessage:fine");
}

TEST_F(ServerTest, CapsSessionsAtSixtyFourAndReusesAFreedPlace)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    std::vector<std::unique_ptr<RawClient>> clients;
    for (std::size_t i = 0; i < NamedPipeServer::kMaxSessions; ++i) {
        clients.push_back(std::make_unique<RawClient>("TsccServer"));
        // Each client is answered before the next connects. That keeps the listen backlog short
        // and marks every session as having spoken, so none of them counts as silent when the
        // places run out.
        ASSERT_TRUE(clients.back()->Send(BuildClientFrame("c", true, "hi")));
        ASSERT_TRUE(clients.back()->Receive()) << "client " << i;
    }
    EXPECT_EQ(server.GetClientCount(), 64);
    EXPECT_FALSE(server.IsAcceptingClients());

    RawClient extra("TsccServer");
    // All 64 sessions sent a frame within the default limit of 5000 ms, so none may be pushed out
    // and the newcomer is the one closed. This relies on the loop above taking less time than
    // that.
    EXPECT_TRUE(extra.WasClosed());

    clients.front()->Close();
    RawClient late("TsccServer");
    ASSERT_TRUE(late.Send(BuildClientFrame("c", true, "in")));
    EXPECT_EQ(late.Receive(), "source:TsccServer\nmessage:re:in");
    // 63 of the first clients plus the late one.
    EXPECT_EQ(server.GetClientCount(), 64);
}

// Clients that never send a frame cannot keep a real one out: with every place taken by them, a
// new client takes the oldest one's place and is answered.
TEST_F(ServerTest, ANewClientTakesThePlaceOfTheOldestSilentOneWhenAllAreTaken)
{
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    std::vector<std::unique_ptr<RawClient>> silent;
    while (silent.size() < NamedPipeServer::kMaxSessions) {
        // A batch within the listen backlog; then, but for the last, a client that is answered
        // once the server has taken the batch.
        for (int i = 0; i < 15 && silent.size() < NamedPipeServer::kMaxSessions; ++i) {
            silent.push_back(std::make_unique<RawClient>("TsccServer"));
            ASSERT_TRUE(silent.back()->Connected()) << silent.back()->Error();
        }
        // Batches bring the count to 15, 30, 45, 60 and then 64. No sync client follows the last
        // batch, because with all places taken it would itself push out the oldest silent client,
        // which the test wants to see happen to "client" below.
        if (silent.size() < NamedPipeServer::kMaxSessions) {
            RawClient sync("TsccServer");
            ASSERT_NO_FATAL_FAILURE(RoundTrip(sync));
        }
    }
    RawClient client("TsccServer");
    ASSERT_TRUE(client.Send(BuildClientFrame("c", true, "in")));
    EXPECT_EQ(client.Receive(), "source:TsccServer\nmessage:re:in");
    EXPECT_TRUE(silent.front()->WasClosed());
    EXPECT_EQ(server.GetClientCount(), 64);
}

// The silence limit: a client silent past it after connecting is closed; one that spoke stays,
// until every place is taken and it has been the longest without a frame, past the limit.
TEST_F(ServerTest, IdleClientsPastTheSilenceLimitGiveWay)
{
    // A limit of 50 ms instead of 5000 lets the test pass it by just waiting for a close.
    NamedPipeServer server("TsccServer", kMaxFrameSize, std::chrono::milliseconds(50));
    ASSERT_TRUE(StartRecording(server));
    std::vector<std::unique_ptr<RawClient>> spoke;
    // Stops at 63 clients, which leaves one place for the silent one.
    for (std::size_t i = 0; i + 1 < NamedPipeServer::kMaxSessions; ++i) {
        spoke.push_back(std::make_unique<RawClient>("TsccServer"));
        ASSERT_NO_FATAL_FAILURE(RoundTrip(*spoke.back()));
    }
    RawClient silent("TsccServer");
    // Closed once the limit has passed since it connected, so since every other client spoke.
    EXPECT_TRUE(silent.WasClosed());
    // Speaking again makes the first client the most recently heard, so the second, spoke[1], is
    // now the longest without a frame.
    ASSERT_NO_FATAL_FAILURE(RoundTrip(*spoke.front()));
    // Fills the place that the silent client lost, so the count is 64 again and the next
    // connection needs somebody to give way.
    spoke.push_back(std::make_unique<RawClient>("TsccServer"));
    ASSERT_NO_FATAL_FAILURE(RoundTrip(*spoke.back()));
    EXPECT_EQ(server.GetClientCount(), 64);

    // Full: the newcomer takes the place of the second client, the longest without a frame.
    RawClient late("TsccServer");
    ASSERT_TRUE(late.Send(BuildClientFrame("c", true, "late")));
    EXPECT_EQ(late.Receive(), "source:TsccServer\nmessage:re:late");
    EXPECT_TRUE(spoke[1]->WasClosed());
    // The first client connected earliest of all but is still served: the choice goes by the last
    // frame, not by the time of connecting.
    ASSERT_NO_FATAL_FAILURE(RoundTrip(*spoke.front()));
    EXPECT_EQ(server.GetClientCount(), 64);
}

TEST_F(ServerTest, SecondServerOnALiveNameFails)
{
    IPCServer first("TsccServer");
    IPCServer second("TsccServer");
    // The handler takes any arguments and does nothing, as this test is about starting alone.
    ASSERT_TRUE(first.Start([](auto&&...) {}));
    EXPECT_FALSE(second.Start([](auto&&...) {}));
    EXPECT_FALSE(second.IsRunning());
    // The failed start must leave the live server's socket file in place, or new clients could no
    // longer reach it.
    EXPECT_TRUE(RawClient("TsccServer").Connected());
}

TEST_F(ServerTest, StaleSocketFileIsReplacedAndOtherFilesAreLeftAlone)
{
    Testing::MakeStaleSocket(SocketPath("TsccServer"));
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    struct stat info {};
    ASSERT_EQ(::stat(SocketPath("TsccServer").c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    server.Stop();
    EXPECT_FALSE(std::filesystem::exists(SocketPath("TsccServer")));

    // A regular file sits where the socket would go. Start must fail instead of deleting it, since
    // it may be somebody's data.
    std::ofstream(SocketPath("TsccAgentServer")) << "user data";
    NamedPipeServer blocked("TsccAgentServer");
    EXPECT_FALSE(blocked.Start([](auto&&...) {}));
    EXPECT_TRUE(std::filesystem::is_regular_file(SocketPath("TsccAgentServer")));
}

TEST_F(ServerTest, RestartServesAgainWithFreshSessionNumbers)
{
    NamedPipeServer server("TsccServer");
    // The same server object is started twice, so Stop has to leave it fit for another Start.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(StartRecording(server));
        EXPECT_TRUE(server.IsAcceptingClients());
        EXPECT_EQ(server.GetClientCount(), 0);
        RawClient client("TsccServer");
        ASSERT_TRUE(client.Send(BuildClientFrame("c", true, "n")));
        ASSERT_TRUE(client.Receive());
        // The inbox keeps the entries of both rounds, so the newest is taken. Its number is 1 each
        // time, as counting begins anew with each start.
        EXPECT_EQ(mReceived.Values().back().session->GetId(), 1);
        server.Stop();
        EXPECT_FALSE(server.IsRunning());
        EXPECT_TRUE(client.WasClosed());
    }
}

TEST_F(ServerTest, PeerOfAnotherUserIsRefused)
{
    // Only root may take on another user id for the connection, so for other users the test is
    // skipped, not failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "connecting under another user id needs root";
    NamedPipeServer server("TsccServer");
    ASSERT_TRUE(StartRecording(server));
    EXPECT_TRUE(Testing::OtherUserIsRefused(SocketPath("TsccServer"),
                                            BuildClientFrame("TsccAgentClient", true, "intruder")));

    RawClient own("TsccServer");
    ASSERT_TRUE(own.Send(BuildClientFrame("TsccAgentClient", true, "me")));
    ASSERT_TRUE(own.Receive());
    const auto received = mReceived.Values();
    // The single entry is the frame from the test's own user; "intruder" never came to the
    // handler.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].payload, "me");
}

}  // namespace
}  // namespace Velmara::IPC
