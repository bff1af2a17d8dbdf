/*
 * Checks the refusal of foreign connections at three levels: through a running server with raw
 * requests sent as two users, through PeerAccess alone with a hand-made request, and through
 * SocketOwners with real loopback sockets. The fixture plugs a service and starts the server
 * before each of its tests, and the request texts are built from the port this yields. The two
 * plain tests need no server and no root.
 */
#include "server/src/PeerAccess.h"
#include "server/api/CompanionTypes.h"
#include "server/api/IRequest.h"
#include "server/api/IResponse.h"
#include "server/src/LogSink.h"
#include "server/src/SocketOwner.h"
#include "server/src/testing/ListeningSocket.h"
#include "server/src/testing/RawHttpClient.h"
#include "server/src/testing/RecordingLogger.h"
#include "server/src/testing/ServerFixture.h"
#include "server/src/testing/TestService.h"
#include "server/src/testing/UserRequests.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace Velmara::Companion::Testing;
using Velmara::Companion::HttpMethod;
using Velmara::Companion::LogSink;
using Velmara::Companion::PeerAccess;
using Velmara::Companion::SocketOwners;
using Velmara::Companion::TcpEndpoint;

constexpr const char* kStreamPath = "/api/v1/events";

void AnswerEmptyObject(IService*, IRequest*, IResponse* response)
{
    response->SetContent("{}", "application/json", 0);
}

class PeerAccessTest : public ServerFixture {
protected:
    // The order matters: the base class's set-up runs first, and mPort must be set before Request
    // builds a text from it. A failed ASSERT here is fatal, so the test body does not run.
    void SetUp() override
    {
        ServerFixture::SetUp();
        ASSERT_EQ(mServer->Plug(&mService), 0);
        mPort = StartOnFreePort();
        ASSERT_EQ(mServer->PublishComment(kStreamPath, "update", "ready"), 0);
    }

    // Builds a raw HTTP/1.1 request. The Host header carries the bound port because RequestGuard
    // answers any other port with 403 too, which the status alone would not tell from a refused
    // user.
    std::string Request(const std::string& line, const std::string& body = "") const
    {
        std::string text = line + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(mPort) + "\r\n";
        // A request without a body gets neither header. The body {"mute":true} gives
        // Content-Length: 13.
        if (!body.empty())
            text += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n";
        return text + "\r\n" + body;
    }

    TestService mService{"api",
                         {{static_cast<int>(HttpMethod::Get), "/api/v1/monitoring", AnswerEmptyObject},
                          {static_cast<int>(HttpMethod::Put), "/api/v1/monitoring", AnswerEmptyObject},
                          {static_cast<int>(HttpMethod::Post), "/api/v1/monitoring", AnswerEmptyObject}}};
    int mPort = 0;
};

// Another user of the machine can neither read nor change the unit, nor follow its events; the
// user running the server is served as before, sending nothing more.
TEST_F(PeerAccessTest, OnlyTheServersOwnUserIsServed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "connecting as another user needs root";
    const std::string requests[] = {
        Request("GET /api/v1/monitoring"), Request("PUT /api/v1/monitoring", R"({"mute":true})"),
        Request("POST /api/v1/monitoring", R"({"mute":true})"), Request("GET " + std::string(kStreamPath))};
    // The owner's request goes first each time, so a 403 for the other user cannot be put down to
    // a path or method that the server does not serve at all.
    for (const std::string& request : requests) {
        // Just the request line, up to the first carriage return, to name the failing case in the
        // output.
        const std::string line = request.substr(0, request.find('\r'));
        const std::string owners = AnswerAsUser(::geteuid(), mPort, request);
        EXPECT_TRUE(owners.starts_with("HTTP/1.1 200")) << line << ": " << owners;
        const std::string others = AnswerAsUser(kOtherUid, mPort, request);
        EXPECT_TRUE(others.starts_with("HTTP/1.1 403")) << line << ": " << others;
        EXPECT_NE(
            others.find(R"({"error":"Forbidden","message":"Only the user running the agent may use its API: )"
                        R"(this connection comes from another user.")"),
            std::string::npos)
            << line << ": " << others;
    }
    const auto messages = mLogger.Messages();
    // Four requests were refused for the same user, yet one message is expected: LogOnce finds the
    // uid in its set from the second refusal on.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& message) {
                                return message.find("refused a connection of user 65534") !=
                                       std::string::npos;
                            }),
              1);
}

// A connection its client reset before the server read its peer has no peer address (the socket
// no longer has one): it is refused, and the log says so, once, instead of comparing an empty
// address with the server's.
TEST(PeerAccessOfAResetConnection, IsRefusedAndLoggedAsReset)
{
    RecordingLogger logger;
    const PeerAccess access(LogSink(&logger), ::geteuid());
    // remote_addr stays empty, which is what Check takes for a reset connection; it returns before
    // any look-up of the socket's owner.
    httplib::Request reset;
    reset.local_addr = "127.0.0.1";
    reset.local_port = 8765;
    // The second pass must still be refused though it logs nothing: the refusal does not depend on
    // whether the message is written.
    for (int connection = 0; connection < 2; ++connection) {
        const auto refusal = access.Check(reset);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->status, 403);
    }
    // The whole list is compared, so a second message or one of another kind fails the test as
    // well.
    EXPECT_EQ(logger.Messages(), std::vector<std::string>{
                                     "warning Server: The HTTP API refused a connection whose user could not "
                                     "be looked up (the connection was reset before its peer could be read): "
                                     "only user " +
                                     std::to_string(::geteuid()) + ", who runs it, may use it."});
}

// The owner of the client's end of a loopback connection, a connection that does not exist (a
// socket listens on its address and port: the kernel's answer is that listener, not a connection)
// and addresses that are not ones, through one kept socket: each look-up gets its own answer.
TEST(SocketOwner, IsTheUserOfTheClientsSocket)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is still zero here, so the kernel picks a free one; getsockname then reads it back
    // into address for the client to connect to.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    // Succeeds without an accept: the kernel completes the handshake for a listening socket and
    // keeps the connection in its backlog.
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    sockaddr_in own{};
    // getsockname overwrites the length it is given, so it is set again before each use.
    length = sizeof(own);
    ASSERT_EQ(::getsockname(client, reinterpret_cast<sockaddr*>(&own), &length), 0);
    const TcpEndpoint server{"127.0.0.1", ntohs(address.sin_port)};
    // The client's port was chosen by the kernel at connect, so it can be read only after that.
    // Ports are in network byte order in sockaddr_in and in host order in TcpEndpoint.
    const TcpEndpoint peer{"127.0.0.1", ntohs(own.sin_port)};

    const ListeningSocket other;
    ASSERT_GT(other.Port(), 0);
    const TcpEndpoint nobody{"127.0.0.1", other.Port()};

    SocketOwners owners;
    // The second round asks the same questions after two failed look-ups, so an answer left over
    // from an earlier one would show as a wrong result.
    for (int round = 0; round < 2; ++round) {
        const auto owner = owners.Find(peer, server);
        // Must be an ASSERT: the std::get below throws when the variant holds the error text. The
        // streamed std::get<std::string> runs only on failure, when the text is there.
        ASSERT_TRUE(std::holds_alternative<uid_t>(owner)) << std::get<std::string>(owner);
        EXPECT_EQ(std::get<uid_t>(owner), ::geteuid());
        const auto none = owners.Find(nobody, server);
        // The streamed std::get<uid_t> is likewise evaluated only when the variant does hold a
        // user.
        EXPECT_TRUE(std::holds_alternative<std::string>(none)) << "user " << std::get<uid_t>(none);
        EXPECT_TRUE(std::holds_alternative<std::string>(owners.Find({"not an address", 1}, server)));
    }
    ::close(client);
    ::close(listener);
}

}  // namespace
