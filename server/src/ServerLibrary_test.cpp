/*
 * Drives a server through the IServer interface that the library hands out, covering start, stop
 * and ports, routing, status lines, plugging and the checks on Host, Origin and content type. Most
 * tests plug a service built from the handlers below, start the fixture's server on a free port
 * and then send requests. The handlers write what they received into their answer, so the client
 * side can compare what the server bound. The httplib client serves where a parsed response is
 * enough; the raw client serves where the exact status line, the order of answers or the bytes
 * after a head matter.
 */
#include "server/api/CompanionTypes.h"
#include "server/api/IRequest.h"
#include "server/api/IResponse.h"
#include "server/src/testing/ListeningSocket.h"
#include "server/src/testing/RawHttpClient.h"
#include "server/src/testing/ServerFixture.h"
#include "server/src/testing/TestService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using namespace Velmara::Companion::Testing;
using Velmara::Companion::HttpMethod;

// Route kinds are plain ints in a TestService, which also lets a test below plug kinds that are no
// HttpMethod.
constexpr int kGet = static_cast<int>(HttpMethod::Get);
constexpr int kPost = static_cast<int>(HttpMethod::Post);

// Building a std::string from a null pointer is undefined, so null becomes a visible mark. It also
// keeps an absent value apart from an empty one: the routing test expects "body=(null)" for a GET.
std::string Text(const char* value)
{
    return value != nullptr ? value : "(null)";
}

void EchoHandler(IService*, IRequest* request, IResponse* response)
{
    // The header is asked for as "X-TEST" while the routing test sends "x-test", so the lookup has
    // to ignore case.
    const std::string text =
        "path=" + Text(request->GetPath()) + " index=" + Text(request->GetPathParam("index")) +
        " param=" + Text(request->GetPathParam("param")) + " x=" + Text(request->GetParam("x")) +
        " header=" + Text(request->GetHeader("X-TEST")) + " body=" + Text(request->GetBody());
    // Set only to be replaced: the routing test expects the second text and a single Content-Type,
    // text/plain. Length 0 goes with null-terminated text, which arrives whole.
    response->SetContent("first", "text/html", 0);
    response->SetContent(text.c_str(), "text/plain", 0);
    // Headers of one name add up, unlike the content; the routing test counts two.
    response->AddHeader("X-Extra", "1");
    response->AddHeader("X-Extra", "2");
}

// Sets a reason phrase other than "OK" and no content, so tests can tell its answer from
// EchoHandler's by the status line, and on a kept connection the next head follows directly.
void IgnoredHandler(IService*, IRequest*, IResponse* response)
{
    response->SetStatus(200, "Request ignored");
}

void BytesHandler(IService*, IRequest*, IResponse* response)
{
    // The explicit length 3 carries the zero byte and the "b" behind it; measured as a C string
    // the content would end after "a".
    response->SetContent("a\0b", "application/octet-stream", 3);
}

void ThrowingHandler(IService*, IRequest*, IResponse*)
{
    throw std::runtime_error("handler failed");
}

// Each ":name" binds one path segment: /api/v1/output/analog/3/gain gives index=3 and param=gain,
// while /api/v1/output/analog/3 matches no route. Two services made with the default name collide
// when both are plugged.
TestService MakeApiService(const std::string& name = "api")
{
    return TestService(name, {{kGet, "/api/v1/output/analog/:index/:param", EchoHandler},
                              {kGet, "/api/v1/ignored", IgnoredHandler},
                              {kPost, "/api/v1/echo", EchoHandler},
                              {kGet, "/api/v1/bytes", BytesHandler},
                              {kGet, "/api/v1/throw", ThrowingHandler}});
}

class ServerLibraryTest : public ServerFixture {};

TEST_F(ServerLibraryTest, CreateRefusesAnUnknownSchemeAndStoresNull)
{
    // Starts non-null, so the null check below proves that the refusing Create wrote to the
    // pointer.
    IServer* server = mServer;
    EXPECT_EQ(sLibrary->Create(&server, "ftp://127.0.0.1:0", nullptr, &mLogger), 101);
    EXPECT_EQ(server, nullptr);
    EXPECT_TRUE(mLogger.Contains(
        "error Server: Invalid origin. Invalid scheme. Supported schemes are: http and https."));
}

TEST_F(ServerLibraryTest, CreateRefusesAMalformedOriginList)
{
    IServer* server = mServer;
    // The same URL is accepted elsewhere in these tests, so the refusal comes from the origin
    // list. The null logger shows that refusing needs none.
    EXPECT_EQ(sLibrary->Create(&server, "http://127.0.0.1:0", "http://a, http://b", nullptr), 101);
    EXPECT_EQ(server, nullptr);
}

TEST_F(ServerLibraryTest, StartsStopsAndStartsAgain)
{
    EXPECT_FALSE(mServer->IsRunning());
    // Stopping a server that does not run gives 2, not 0, and its port reads 0.
    EXPECT_EQ(mServer->Stop(), 2);
    EXPECT_EQ(mServer->GetPort(), 0);

    const int port = StartOnFreePort();
    EXPECT_TRUE(mServer->IsRunning());
    EXPECT_EQ(mServer->GetPort(), port);
    EXPECT_TRUE(mLogger.Contains("info Server: Server bound to port " + std::to_string(port) + "."));

    // A second Start changes nothing: it returns the port in use, not the requested 1, and only
    // the log tells of the error.
    EXPECT_EQ(mServer->Start(1, false), port);
    EXPECT_TRUE(mLogger.Contains("error Server: Cannot start server: it is already running."));

    EXPECT_EQ(mServer->Stop(), 0);
    EXPECT_FALSE(mServer->IsRunning());
    EXPECT_EQ(mServer->GetPort(), 0);
    // No response at all is expected here, not an error status, since nothing listens after the
    // stop.
    EXPECT_FALSE(Client().Get("/"));

    const int again = StartOnFreePort();
    EXPECT_TRUE(mServer->IsRunning());
    EXPECT_TRUE(Client().Get("/"));
    EXPECT_GT(again, 0);
}

// Whoever listens on the port, the server does not bind it beside them: the kernel would spread
// the connections among the listeners.
TEST_F(ServerLibraryTest, APortSomeoneListensOnFallsBackOnlyWhenAsked)
{
    // The three sockets stay open for the whole test, so each port is still held when its case
    // runs.
    const ListeningSocket plain;
    const ListeningSocket reusingAddress(PortSharing::ReuseAddress);
    const ListeningSocket sharing(PortSharing::ReusePort);
    IServer* created = nullptr;
    ASSERT_EQ(sLibrary->Create(&created, "http://127.0.0.1:0", nullptr, nullptr), 0);
    // Returns the second server to the library's Destroy even when an assertion ends the test
    // early.
    const std::unique_ptr<IServer, std::function<void(IServer*)>> other(
        created, [](IServer* server) { sLibrary->Destroy(server); });
    const struct {
        const char* holder;
        int port;
    } cases[] = {{"a plain socket", plain.Port()},
                 {"a socket with SO_REUSEADDR", reusingAddress.Port()},
                 {"a socket with SO_REUSEPORT", sharing.Port()},
                 {"another server", other->Start(0, false)}};
    for (const auto& holder : cases) {
        SCOPED_TRACE(holder.holder);
        // Without a real port from the holder, the Start below would not be asking for an occupied
        // one.
        ASSERT_GT(holder.port, 0);
        // Drops the lines of the previous case, so that the "port 0" line found below belongs to
        // this one.
        mLogger.Clear();
        // A failed Start returns 0 and still logs the "bound" line, with port 0.
        EXPECT_EQ(mServer->Start(holder.port, false), 0);
        EXPECT_TRUE(mLogger.Contains("info Server: Server bound to port 0."));
        EXPECT_FALSE(mServer->IsRunning());

        const int fallback = mServer->Start(holder.port, true);
        EXPECT_GT(fallback, 0);
        EXPECT_NE(fallback, holder.port);
        EXPECT_TRUE(mServer->IsRunning());
        // The next case needs a stopped server, because Start on a running one just returns its
        // current port.
        EXPECT_EQ(mServer->Stop(), 0);
    }
}

// The connections the server closed linger on its port for a while after the stop; a restart binds
// the port all the same.
TEST_F(ServerLibraryTest, AStoppedServerBindsItsPortAgainOverTheConnectionsItClosed)
{
    const int port = StartOnFreePort();
    {
        RawHttpClient client(port);
        // "Connection: close" makes the server the side that closes first, and in TCP that side
        // keeps the connection in TIME_WAIT on its port. The wait below makes sure this happened
        // before the stop.
        ASSERT_TRUE(client.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nConnection: close\r\n\r\n"));
        ASSERT_TRUE(client.WaitUntilClosed());
    }
    ASSERT_EQ(mServer->Stop(), 0);
    // Without the fallback a failed bind shows as 0 instead of hiding behind another port.
    EXPECT_EQ(mServer->Start(port, false), port);
}

TEST_F(ServerLibraryTest, RoutesBindPathParametersQueryAndHeaders)
{
    TestService service = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    StartOnFreePort();

    // The query names x twice and the handler sees the first value, 1.
    const auto response = Client().Get("/api/v1/output/analog/3/gain?x=1&x=2", {{"x-test", "small letters"}});
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "path=/api/v1/output/analog/3/gain index=3 param=gain x=1 "
                              "header=small letters body=(null)");
    EXPECT_EQ(response->get_header_value_count("Content-Type"), 1u);
    EXPECT_EQ(response->get_header_value("Content-Type"), "text/plain");
    EXPECT_EQ(response->get_header_value_count("X-Extra"), 2u);
    // One header for each allowed origin, in the order of the list, although this request sends no
    // Origin.
    EXPECT_EQ(response->get_header_value_count("Access-Control-Allow-Origin"), 2u);
    EXPECT_EQ(response->get_header_value("Access-Control-Allow-Origin", 0), kAllowedOrigin);
    EXPECT_EQ(response->get_header_value("Access-Control-Allow-Origin", 1), kOtherOrigin);

    const auto bytes = Client().Get("/api/v1/bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->body, std::string("a\0b", 3));
}

// One request and the start of its answer. corsHeaders tells whether the answer carries
// Access-Control-Allow-Origin: in the table answers of handlers that return do, while the 404, 500
// and 400 answers do not.
struct StatusCase {
    const char* name;
    const char* method;
    const char* path;
    const char* expectedStatusLine;
    bool corsHeaders;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const StatusCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class ServerStatusTest : public ServerFixture, public testing::WithParamInterface<StatusCase> {};

TEST_P(ServerStatusTest, AnswersWithStatusLine)
{
    TestService service = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    const int port = StartOnFreePort();

    RawHttpClient client(port);
    client.Send(std::string(GetParam().method) + " " + GetParam().path + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                std::to_string(port) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // A missing head becomes an empty string, which fails the comparison instead of throwing.
    const std::string head = client.ReadHead().value_or("");
    EXPECT_TRUE(head.starts_with(std::string(GetParam().expectedStatusLine) + "\r\n")) << head;
    EXPECT_EQ(head.find("Access-Control-Allow-Origin") != std::string::npos, GetParam().corsHeaders) << head;
}

// A known path with another method gives 404, not 405, while a method the server does not know
// gives 400. HEAD is answered by the GET route.
INSTANTIATE_TEST_SUITE_P(
    Answers, ServerStatusTest,
    testing::Values(
        StatusCase{"Reason", "GET", "/api/v1/ignored", "HTTP/1.1 200 Request ignored", true},
        StatusCase{"UnknownRoute", "GET", "/api/v1/nothing", "HTTP/1.1 404 Not Found", false},
        StatusCase{"MissingSegment", "GET", "/api/v1/output/analog/3", "HTTP/1.1 404 Not Found", false},
        StatusCase{"OtherMethod", "PUT", "/api/v1/echo", "HTTP/1.1 404 Not Found", false},
        StatusCase{"HandlerThrows", "GET", "/api/v1/throw", "HTTP/1.1 500 Internal Server Error", false},
        StatusCase{"UnknownMethod", "BREW", "/api/v1/echo", "HTTP/1.1 400 Bad Request", false},
        StatusCase{"Head", "HEAD", "/api/v1/output/analog/1/mute", "HTTP/1.1 200 OK", true}),
    [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST_F(ServerLibraryTest, ReasonPhraseBelongsToItsOwnResponseOnAKeptConnection)
{
    TestService service = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    const int port = StartOnFreePort();

    RawHttpClient client(port);
    // The empty line ends the head, and without "Connection: close" the connection stays open for
    // the second request.
    const std::string host = "\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    ASSERT_TRUE(client.Send("GET /api/v1/ignored HTTP/1.1" + host));
    EXPECT_TRUE(client.ReadHead().value_or("").starts_with("HTTP/1.1 200 Request ignored\r\n"));
    ASSERT_TRUE(client.Send("GET /api/v1/output/analog/1/mute HTTP/1.1" + host));
    const std::string second = client.ReadHead().value_or("");
    EXPECT_TRUE(second.starts_with("HTTP/1.1 200 OK\r\n")) << second;
}

struct PipelineCase {
    const char* name;
    // Where the three requests, sent back to back, are cut into the two sends (after the first
    // answer came), counted from the end of the first request.
    std::size_t cutAfterFirst;
};

void PrintTo(const PipelineCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class PipelineTest : public ServerFixture, public testing::WithParamInterface<PipelineCase> {};

// Requests that arrive before the answer to the one before them are each answered, in order, on
// the one connection.
TEST_P(PipelineTest, RequestsSentAheadAreAnsweredInOrder)
{
    TestService service = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    const int port = StartOnFreePort();
    const std::string host = "\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    const std::string first = "GET /api/v1/ignored HTTP/1.1" + host;
    // HEAD in the middle keeps the answers free of bodies, so ReadHead can take them one after
    // another. Its "200 OK" between two "200 Request ignored" would reveal a wrong order.
    const std::string requests = first + "HEAD /api/v1/output/analog/1/mute HTTP/1.1" + host + first;
    // npos means no cut and is handled apart, since adding it to a size would wrap around. A cut
    // of 20 ends the first send after "HEAD /api/v1/output/", and 0 ends it exactly after the
    // first request.
    const std::size_t cut = GetParam().cutAfterFirst == std::string::npos
                                ? requests.size()
                                : first.size() + GetParam().cutAfterFirst;

    RawHttpClient client(port);
    ASSERT_TRUE(client.Send(requests.substr(0, cut)));
    const std::string answer = client.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 Request ignored\r\n")) << answer;
    if (cut < requests.size()) {
        ASSERT_TRUE(client.Send(requests.substr(cut)));
    }
    for (const char* statusLine : {"HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 Request ignored\r\n"}) {
        const std::string next = client.ReadHead().value_or("(no answer)");
        EXPECT_TRUE(next.starts_with(statusLine)) << next;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, PipelineTest,
                         testing::Values(PipelineCase{"AllInOneSend", std::string::npos},
                                         PipelineCase{"NextHeadCutInTheMiddle", 20},
                                         PipelineCase{"NextRequestsSentAfterTheFirstAnswer", 0}),
                         [](const testing::TestParamInfo<PipelineCase>& info) { return info.param.name; });

TEST_F(ServerLibraryTest, HeadSendsTheGetHeadersWithoutBody)
{
    TestService service = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    const int port = StartOnFreePort();

    RawHttpClient client(port);
    client.Send("HEAD /api/v1/output/analog/1/mute HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                "\r\nConnection: close\r\n\r\n");
    const std::string head = client.ReadHead().value_or("");
    EXPECT_NE(head.find("Content-Type: text/plain"), std::string::npos) << head;
    EXPECT_NE(head.find("X-Extra: 1"), std::string::npos) << head;
    // Reads up to the close that the request asked for, so any body sent after the head would show
    // here.
    EXPECT_EQ(client.ReadAll(), "");
}

TEST_F(ServerLibraryTest, PlugUnplugAndPlugAgain)
{
    TestService service = MakeApiService();
    TestService sameName = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    // Refused because the first service is still plugged; the refusal must leave that one working,
    // as the request below checks.
    EXPECT_EQ(mServer->Plug(&sameName), 2);
    StartOnFreePort();
    EXPECT_EQ(Client().Get("/api/v1/output/analog/1/mute")->status, 200);

    ASSERT_EQ(mServer->Unplug(&service), 0);
    EXPECT_EQ(mServer->Unplug(&service), 2);
    const auto unplugged = Client().Get("/api/v1/output/analog/1/mute");
    ASSERT_TRUE(unplugged);
    EXPECT_EQ(unplugged->status, 404);
    // The 404 for an unplugged service's route keeps the CORS headers, unlike the 404 for a path
    // that never had a route.
    EXPECT_EQ(unplugged->get_header_value_count("Access-Control-Allow-Origin"), 2u);

    ASSERT_EQ(mServer->Plug(&service), 0);
    EXPECT_EQ(Client().Get("/api/v1/output/analog/1/mute")->status, 200);
    EXPECT_EQ(mServer->UnplugAll(), 0);
    EXPECT_EQ(Client().Get("/api/v1/ignored")->status, 404);
    // With nothing plugged UnplugAll still succeeds, whereas Unplug of a service that is not
    // plugged gives 2.
    EXPECT_EQ(mServer->UnplugAll(), 0);
}

TEST_F(ServerLibraryTest, PlugRefusesRouteKindsThatAreNoMethod)
{
    for (const int kind : {5, 7, -1}) {
        // Each service gets its own name, so a refusal cannot stem from a duplicate name.
        TestService service("kind" + std::to_string(kind), {{kind, "/x", IgnoredHandler}});
        EXPECT_EQ(mServer->Plug(&service), 100) << kind;
    }
}

// One request to the guard. A null body sends a GET to /api/v1/ignored, any other a POST to
// /api/v1/echo with the given content type. A null error leaves the answer's body unchecked, also
// for some refusals.
struct GuardCase {
    const char* name;
    httplib::Headers headers;
    const char* body;
    const char* contentType;
    int status;
    // The "error" of the JSON body a refusal carries.
    const char* error = nullptr;
};

void PrintTo(const GuardCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class ServerGuardTest : public ServerFixture, public testing::WithParamInterface<GuardCase> {};

TEST_P(ServerGuardTest, ChecksHostOriginAndBody)
{
    TestService service = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    const int port = StartOnFreePort();

    httplib::Headers headers = GetParam().headers;
    for (auto& [name, value] : headers) {
        const auto marker = value.find("PORT");
        if (marker != std::string::npos)
            value.replace(marker, 4, std::to_string(port));
    }
    auto client = Client();
    const auto response = GetParam().body == nullptr
                              ? client.Get("/api/v1/ignored", headers)
                              : client.Post("/api/v1/echo", headers, GetParam().body, GetParam().contentType);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, GetParam().status);
    if (GetParam().error != nullptr) {
        EXPECT_EQ(response->get_header_value("Content-Type"), "application/json");
        // Checks the body only up to the start of the message, so rewording a message does not
        // break these cases.
        EXPECT_TRUE(
            response->body.starts_with(std::string(R"({"error":")") + GetParam().error + R"(","message":")"))
            << response->body;
    }
}

TEST_F(ServerLibraryTest, UnknownRouteAnswersAJsonError)
{
    TestService service = MakeApiService();
    ASSERT_EQ(mServer->Plug(&service), 0);
    StartOnFreePort();
    const auto response = Client().Get("/api/v1/nothing");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 404);
    EXPECT_EQ(response->body, R"({"error":"Not Found","message":"No resource has this path and method; GET )"
                              R"(/api/v1/devices lists the units."})");
}

// Host must name this machine in any letter case together with the server's own port; a missing or
// different port gives 403. A repeated Host or Origin gives 400 even when both values are
// acceptable. The JSON content type is matched without regard to case or parameters.
INSTANTIATE_TEST_SUITE_P(
    Requests, ServerGuardTest,
    testing::Values(
        GuardCase{"LoopbackHost", {}, nullptr, nullptr, 200},
        GuardCase{"LocalhostHost", {{"Host", "LOCALHOST:PORT"}}, nullptr, nullptr, 200},
        GuardCase{"ForeignHost", {{"Host", "evil.example:PORT"}}, nullptr, nullptr, 403, "Forbidden Host"},
        GuardCase{"WrongPort", {{"Host", "127.0.0.1:1"}}, nullptr, nullptr, 403},
        GuardCase{"NoPort", {{"Host", "127.0.0.1"}}, nullptr, nullptr, 403},
        GuardCase{"TwoHosts",
                  {{"Host", "127.0.0.1:PORT"}, {"Host", "127.0.0.1:PORT"}},
                  nullptr,
                  nullptr,
                  400,
                  "Bad Request"},
        GuardCase{
            "TwoOrigins", {{"Origin", kAllowedOrigin}, {"Origin", kAllowedOrigin}}, nullptr, nullptr, 400},
        GuardCase{"AllowedOrigin", {{"Origin", kAllowedOrigin}}, nullptr, nullptr, 200},
        GuardCase{
            "ForeignOrigin", {{"Origin", "http://evil.example"}}, nullptr, nullptr, 403, "Forbidden Origin"},
        GuardCase{"NullOrigin", {{"Origin", "null"}}, nullptr, nullptr, 403},
        GuardCase{"JsonBody", {}, "{}", "application/json", 200},
        GuardCase{"JsonBodyWithCharset", {}, "{}", "Application/JSON; charset=utf-8", 200},
        GuardCase{"TextBody", {}, "{}", "text/plain", 400, "Invalid Content Type"}),
    [](const testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

}  // namespace
