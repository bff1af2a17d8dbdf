#include "server/api/CompanionTypes.h"
#include "server/api/IRequest.h"
#include "server/api/IResponse.h"
#include "server/src/Server.h"
#include "server/src/testing/ProbeService.h"
#include "server/src/testing/RawHttpClient.h"
#include "server/src/testing/RecordingLogger.h"
#include "server/src/testing/ServerFixture.h"
#include "server/src/testing/TestService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Velmara::Companion::Testing;
using namespace std::chrono_literals;
using Velmara::Companion::HttpMethod;
using Velmara::Companion::Server;
using Velmara::Companion::ServerSettings;

// A reply that must come at once comes within this bound; the server's own limits in these
// tests are either much longer (so that they cannot explain the reply) or much shorter.
constexpr auto kPromptly = 2s;

std::string Head(const std::string& requestLine, int port, const std::string& headers = "")
{
    return requestLine + "\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + headers + "\r\n";
}

// Answers with the length of the request body.
void BodyLengthHandler(IService*, IRequest* request, IResponse* response)
{
    const char* body = request->GetBody();
    const std::string length = std::to_string(body != nullptr ? std::strlen(body) : 0);
    response->SetContent(length.c_str(), "text/plain", 0);
}

// The library's servers, with the default limits: slow, idle and oversized requests.
class DefaultLimitsTest : public ServerFixture {};

TEST_F(DefaultLimitsTest, SlowHeadersHoldNoWorker)
{
    const int port = StartOnFreePort();
    std::vector<std::unique_ptr<RawHttpClient>> slow;
    for (std::size_t i = 0; i < 2 * ServerSettings().workerThreads; ++i) {
        slow.push_back(std::make_unique<RawHttpClient>(port));
        ASSERT_TRUE(slow.back()->Send("GET /api/v1/slow HTTP/1.1\r\nHo"));
    }

    RawHttpClient client(port, kPromptly);
    ASSERT_TRUE(client.Send(Head("GET /api/v1/other HTTP/1.1", port)));
    const std::string head = client.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << head;
}

TEST_F(DefaultLimitsTest, IdleConnectionsDoNotBlockARequest)
{
    const int port = StartOnFreePort();
    std::vector<std::unique_ptr<RawHttpClient>> idle;
    for (int i = 0; i < 100; ++i)
        idle.push_back(std::make_unique<RawHttpClient>(port));

    RawHttpClient client(port, kPromptly);
    ASSERT_TRUE(client.Send(Head("GET /api/v1/other HTTP/1.1", port)));
    const std::string head = client.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << head;
}

// Many clients, each with a request of its own on a kept-alive connection round after round: every
// request is answered, and no connection is closed to make room for another.
TEST_F(DefaultLimitsTest, ManyKeptAliveClientsAreAllAnswered)
{
    constexpr std::size_t kClients = 128;
    // Below the requests a connection may carry before the server closes it.
    constexpr int kRounds = 4;
    ProbeService service("probe", "/probe");
    service.onRequest = [] {};
    ASSERT_EQ(mServer->Plug(&service), 0);
    const int port = StartOnFreePort();

    std::vector<std::unique_ptr<RawHttpClient>> clients;
    for (std::size_t index = 0; index < kClients; ++index)
        clients.push_back(std::make_unique<RawHttpClient>(port));
    // HEAD: the answers have no body, so each answer starts right after the one before.
    const auto pathOf = [](std::size_t index) { return index % 2 == 0 ? "/probe" : "/missing"; };
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t index = 0; index < kClients; ++index)
            ASSERT_TRUE(clients[index]->Send(Head(std::string("HEAD ") + pathOf(index) + " HTTP/1.1", port)))
                << round << "/" << index;
        for (std::size_t index = 0; index < kClients; ++index) {
            const std::string head = clients[index]->ReadHead().value_or("(no answer)");
            const char* status = index % 2 == 0 ? "HTTP/1.1 200" : "HTTP/1.1 404";
            ASSERT_TRUE(head.starts_with(status)) << round << "/" << index << ": " << head;
            ASSERT_EQ(head.find("Connection: close"), std::string::npos)
                << round << "/" << index << ": " << head;
        }
    }
}

TEST_F(DefaultLimitsTest, OversizedBodyIsRefusedBeforeItIsSent)
{
    TestService service("api", {{static_cast<int>(HttpMethod::Post), "/api/v1/echo", BodyLengthHandler}});
    ASSERT_EQ(mServer->Plug(&service), 0);
    const int port = StartOnFreePort();

    for (const char* length : {"10485760", "104857600"}) {
        RawHttpClient client(port, kPromptly);
        ASSERT_TRUE(client.Send(
            Head("POST /api/v1/echo HTTP/1.1", port,
                 "Content-Type: application/json\r\nContent-Length: " + std::string(length) + "\r\n")));
        const std::string head = client.ReadHead().value_or("(no answer)");
        EXPECT_TRUE(head.starts_with("HTTP/1.1 413")) << length << ": " << head;
        EXPECT_NE(head.find("Connection: close"), std::string::npos) << head;
        EXPECT_TRUE(client.WaitUntilClosed()) << length;
    }
}

// Holds every request of a handler inside it until released. Gone, it releases them and waits until
// they have left, so that a failed assertion leaves no worker waiting on it.
class HeldRequests {
public:
    ~HeldRequests()
    {
        Release();
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return mActive == 0; });
    }

    std::function<void()> Handler()
    {
        return [this] {
            std::unique_lock lock(mMutex);
            ++mEntered;
            ++mActive;
            mChanged.notify_all();
            mChanged.wait(lock, [this] { return mReleased; });
            --mActive;
            mChanged.notify_all();
        };
    }

    // True once that many requests have entered the handler.
    bool WaitUntilEntered(std::size_t count)
    {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, 5s, [&] { return mEntered == count; });
    }

    void Release()
    {
        {
            std::lock_guard lock(mMutex);
            mReleased = true;
        }
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::size_t mEntered = 0;
    std::size_t mActive = 0;
    bool mReleased = false;
};

// The service of "/probe" whose requests are held; the hold goes first, once they have left.
struct HeldProbe {
    HeldProbe() { service.onRequest = held.Handler(); }

    ProbeService service{"probe", "/probe"};
    HeldRequests held;
};

// A server built with short limits (the library's servers have the defaults).
class ShortLimitsTest : public testing::Test {
protected:
    int Start(const ServerSettings& settings)
    {
        mServer = std::make_unique<Server>(&mLogger, settings);
        EXPECT_EQ(mServer->Configure("http://127.0.0.1:0", nullptr), Velmara::Companion::Result::Ok);
        const int port = mServer->Start(-1, true);
        EXPECT_GT(port, 0);
        return port;
    }

    void TearDown() override
    {
        if (mServer != nullptr)
            mServer->Stop();
    }

    RecordingLogger mLogger;
    std::unique_ptr<Server> mServer;
};

struct DeadlineCase {
    const char* name;
    const char* head;
    const char* trickle;
    // What the server answers before the client starts to trickle.
    const char* interim = "";
};

void PrintTo(const DeadlineCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class RequestDeadlineTest : public ShortLimitsTest, public testing::WithParamInterface<DeadlineCase> {};

// The client keeps sending, one byte each time the server has not answered for a while: only
// the request's deadline ends it.
TEST_P(RequestDeadlineTest, ASlowRequestEndsAtItsDeadline)
{
    ServerSettings settings;
    settings.requestTimeout = 300ms;
    settings.idleTimeout = 30s;
    TestService service("api", {{static_cast<int>(HttpMethod::Post), "/api/v1/echo", BodyLengthHandler}});
    const int port = Start(settings);
    ASSERT_EQ(mServer->Plug(&service), 0);

    std::string head = GetParam().head;
    if (const auto marker = head.find("PORT"); marker != std::string::npos)
        head.replace(marker, 4, std::to_string(port));
    RawHttpClient client(port, kPromptly);
    ASSERT_TRUE(client.Send(head));
    if (*GetParam().interim != '\0') {
        ASSERT_EQ(client.ReadHead().value_or("(no answer)"), GetParam().interim);
    }
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    bool answered = false;
    for (int sent = 0; !answered && std::chrono::steady_clock::now() < giveUp; ++sent) {
        answered = client.Answers(50ms);
        if (!answered &&
            !client.Send(std::string(1, GetParam().trickle[sent % std::strlen(GetParam().trickle)])))
            break;
    }
    ASSERT_TRUE(answered) << "the server waited for the slow request past its deadline";
    const std::string answer = client.ReadHead().value_or("(closed)");
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 408")) << answer;
    EXPECT_TRUE(client.WaitUntilClosed());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestDeadlineTest,
    testing::Values(DeadlineCase{"Headers", "GET /api/v1/echo HTTP/1.1\r\n", "X-Slow: aaaa\r\n"},
                    DeadlineCase{"Body",
                                 "POST /api/v1/echo HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                                 "Content-Type: application/json\r\nContent-Length: 100000\r\n\r\n",
                                 "[1,2,3]"},
                    DeadlineCase{"Chunks",
                                 "POST /api/v1/echo HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                                 "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n",
                                 "1\r\n1\r\n"},
                    DeadlineCase{"BodyAfterContinue",
                                 "POST /api/v1/echo HTTP/1.1\r\nHost: 127.0.0.1:PORT\r\n"
                                 "Content-Type: application/json\r\nContent-Length: 100000\r\n"
                                 "Expect: 100-continue\r\n\r\n",
                                 "[1,2,3]", "HTTP/1.1 100 Continue\r\n\r\n"}),
    [](const testing::TestParamInfo<DeadlineCase>& info) { return info.param.name; });

struct UnfinishedBodyCase {
    const char* name;
    std::string headers;
    // The start of the body, sent before the ordinary request, and the rest, sent after it.
    std::string start;
    std::string rest;
    // The client waits for "100 Continue" before it sends the body.
    bool awaitsContinue = false;
};

void PrintTo(const UnfinishedBodyCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class UnfinishedBodyTest : public ShortLimitsTest, public testing::WithParamInterface<UnfinishedBodyCase> {};

// Requests whose body has not arrived, twice as many as there are workers, leave an ordinary
// request answered; each is answered once the rest of its body comes, after one "100 Continue"
// where it asked for it.
TEST_P(UnfinishedBodyTest, HoldsNoWorkerAndIsServedOnceItArrives)
{
    ServerSettings settings;
    settings.workerThreads = 3;
    settings.requestTimeout = 30s;
    TestService service("api", {{static_cast<int>(HttpMethod::Post), "/api/v1/echo", BodyLengthHandler}});
    const int port = Start(settings);
    ASSERT_EQ(mServer->Plug(&service), 0);
    const UnfinishedBodyCase& entry = GetParam();

    std::vector<std::unique_ptr<RawHttpClient>> unfinished;
    for (std::size_t i = 0; i < 2 * settings.workerThreads; ++i) {
        unfinished.push_back(std::make_unique<RawHttpClient>(port, kPromptly));
        ASSERT_TRUE(unfinished.back()->Send(
            Head("POST /api/v1/echo HTTP/1.1", port, "Content-Type: application/json\r\n" + entry.headers) +
            entry.start));
        if (entry.awaitsContinue) {
            ASSERT_EQ(unfinished.back()->ReadHead().value_or("(no answer)"), "HTTP/1.1 100 Continue\r\n\r\n")
                << i;
        }
    }

    RawHttpClient client(port, kPromptly);
    ASSERT_TRUE(client.Send(
        Head("POST /api/v1/echo HTTP/1.1", port, "Content-Type: application/json\r\nContent-Length: 2\r\n") +
        "[]"));
    const std::string head = client.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << head;

    for (const auto& pending : unfinished) {
        ASSERT_TRUE(pending->Send(entry.rest));
        const std::string answer = pending->ReadHead().value_or("(no answer)");
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
        EXPECT_EQ(pending->ReadCount(2).value_or("(no body)"), "10");
    }
}

const std::string kTenBytesInChunks = "3\r\n[1,\r\n7\r\n2,3,45]\r\n0\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Bodies, UnfinishedBodyTest,
    testing::Values(UnfinishedBodyCase{"OfALength", "Content-Length: 10\r\n", "[1,", "2,3,45]"},
                    UnfinishedBodyCase{"InChunks", "Transfer-Encoding: chunked\r\n",
                                       kTenBytesInChunks.substr(0, 5), kTenBytesInChunks.substr(5)},
                    UnfinishedBodyCase{"InChunksWithoutTheirSizeLine", "Transfer-Encoding: chunked\r\n", "3",
                                       kTenBytesInChunks.substr(1)},
                    UnfinishedBodyCase{"InChunksWithoutTheirLastLine", "Transfer-Encoding: chunked\r\n",
                                       kTenBytesInChunks.substr(0, kTenBytesInChunks.size() - 2), "\r\n"},
                    UnfinishedBodyCase{"OfALengthAfterContinue",
                                       "Expect: 100-continue\r\nContent-Length: 10\r\n", "", "[1,2,3,45]",
                                       true},
                    UnfinishedBodyCase{"InChunksAfterContinue",
                                       "Expect: 100-continue\r\nTransfer-Encoding: chunked\r\n", "",
                                       kTenBytesInChunks, true}),
    [](const testing::TestParamInfo<UnfinishedBodyCase>& info) { return info.param.name; });

TEST_F(ShortLimitsTest, KeptAliveConnectionsHoldNoWorkerBetweenRequests)
{
    ServerSettings settings;
    settings.workerThreads = 1;
    const int port = Start(settings);

    std::vector<std::unique_ptr<RawHttpClient>> clients;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < 3; ++index) {
            if (round == 0)
                clients.push_back(std::make_unique<RawHttpClient>(port, kPromptly));
            RawHttpClient& client = *clients[static_cast<std::size_t>(index)];
            // HEAD: the answer has no body, so the next answer starts right after this head.
            ASSERT_TRUE(client.Send(Head("HEAD /missing HTTP/1.1", port)));
            const std::string head = client.ReadHead().value_or("(no answer)");
            EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << round << "/" << index << ": " << head;
            ASSERT_EQ(head.find("Connection: close"), std::string::npos) << head;
        }
    }
}

TEST_F(ShortLimitsTest, IdleConnectionsAreClosed)
{
    ServerSettings settings;
    settings.idleTimeout = 200ms;
    const int port = Start(settings);

    RawHttpClient neverUsed(port, kPromptly);
    RawHttpClient keptAlive(port, kPromptly);
    ASSERT_TRUE(keptAlive.Send(Head("GET /missing HTTP/1.1", port)));
    const std::string head = keptAlive.ReadHead().value_or("(no answer)");
    ASSERT_TRUE(head.starts_with("HTTP/1.1 404")) << head;
    EXPECT_EQ(head.find("Connection: close"), std::string::npos) << head;

    EXPECT_TRUE(neverUsed.WaitUntilClosed());
    EXPECT_TRUE(keptAlive.WaitUntilClosed());
}

// A connection whose request is being answered is never closed for a newcomer: beyond the cap
// the newcomer waits, and is served once a connection goes.
TEST_F(ShortLimitsTest, AConnectionBeyondTheCapWaitsWhileAllAreBusyAndIsServedOnceOneGoes)
{
    ServerSettings settings;
    settings.maxConnections = 3;
    settings.workerThreads = 4;
    const int port = Start(settings);

    HeldProbe probe;
    HeldRequests& held = probe.held;
    ASSERT_EQ(mServer->Plug(&probe.service), 0);

    std::vector<std::unique_ptr<RawHttpClient>> busy;
    for (std::size_t i = 0; i < settings.maxConnections; ++i) {
        busy.push_back(std::make_unique<RawHttpClient>(port));
        ASSERT_TRUE(busy.back()->Send(Head("GET /probe HTTP/1.1", port, "Connection: close\r\n")));
    }
    ASSERT_TRUE(held.WaitUntilEntered(3));

    RawHttpClient newcomer(port);
    ASSERT_TRUE(newcomer.Send(Head("GET /missing HTTP/1.1", port)));
    held.Release();
    for (auto& client : busy) {
        EXPECT_TRUE(client->ReadHead().value_or("(no answer)").starts_with("HTTP/1.1 200"));
        EXPECT_TRUE(client->WaitUntilClosed());
    }
    const std::string head = newcomer.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << head;
}

TEST_F(ShortLimitsTest, EventStreamsOutliveTheRequestDeadlineAndTheIdleTime)
{
    ServerSettings settings;
    settings.requestTimeout = 100ms;
    settings.idleTimeout = 100ms;
    const int port = Start(settings);
    ASSERT_EQ(mServer->PublishComment("/events", "update", "open"), 0);

    RawHttpClient stream(port);
    ASSERT_TRUE(stream.Send(Head("GET /events HTTP/1.1", port)));
    const std::string head = stream.ReadHead().value_or("(no answer)");
    ASSERT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
    // Once a connection opened after the stream has been closed for idling, the stream is older
    // than both limits.
    RawHttpClient idle(port, kPromptly);
    ASSERT_TRUE(idle.WaitUntilClosed());

    ASSERT_EQ(mServer->PublishComment("/events", "update", "still here"), 0);
    EXPECT_EQ(stream.ReadChunk().value_or("(ended)"), "event: update\n: still here\n\n");
}

struct BodyCase {
    const char* name;
    std::string headers;
    std::string body;
    const char* statusLine;
};

void PrintTo(const BodyCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class BodyLimitTest : public ShortLimitsTest, public testing::WithParamInterface<BodyCase> {};

TEST_P(BodyLimitTest, BodiesAreCapped)
{
    ServerSettings settings;
    settings.maxBodyBytes = 16;
    TestService service("api", {{static_cast<int>(HttpMethod::Post), "/api/v1/echo", BodyLengthHandler}});
    const int port = Start(settings);
    ASSERT_EQ(mServer->Plug(&service), 0);

    RawHttpClient client(port, kPromptly);
    ASSERT_TRUE(client.Send(
        Head("POST /api/v1/echo HTTP/1.1", port, "Content-Type: application/json\r\n" + GetParam().headers) +
        GetParam().body));
    const std::string head = client.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with(GetParam().statusLine)) << head;
    if (std::string_view(GetParam().statusLine).ends_with("413")) {
        EXPECT_TRUE(client.ReadAll().starts_with(R"({"error":"Payload Too Large","message":")")) << head;
    }
}

const std::string kSixteen = "[1,2,3,4,5,6,78]";

INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyLimitTest,
    testing::Values(BodyCase{"LengthAtTheCap", "Content-Length: 16\r\n", kSixteen, "HTTP/1.1 200"},
                    BodyCase{"LengthAboveTheCap", "Content-Length: 17\r\n", "", "HTTP/1.1 413"},
                    BodyCase{"MalformedLength", "Content-Length: 1x\r\n", "", "HTTP/1.1 400"},
                    BodyCase{"TwoLengths", "Content-Length: 2\r\nContent-Length: 3\r\n", "[]",
                             "HTTP/1.1 400"},
                    BodyCase{"ChunksAtTheCap", "Transfer-Encoding: chunked\r\n",
                             "8\r\n[1,2,3,4\r\n8\r\n,5,6,78]\r\n0\r\n\r\n", "HTTP/1.1 200"},
                    BodyCase{"ChunksAboveTheCap", "Transfer-Encoding: chunked\r\n",
                             "8\r\n[1,2,3,4\r\n8\r\n,5,6,78]\r\n1\r\n \r\n0\r\n\r\n", "HTTP/1.1 413"},
                    BodyCase{"ExpectContinueAboveTheCap", "Expect: 100-continue\r\nContent-Length: 17\r\n",
                             "", "HTTP/1.1 413"}),
    [](const testing::TestParamInfo<BodyCase>& info) { return info.param.name; });

TEST_F(ShortLimitsTest, OversizedHeadIsRefused)
{
    ServerSettings settings;
    settings.maxHeadBytes = 1024;
    const int port = Start(settings);

    RawHttpClient client(port, kPromptly);
    ASSERT_TRUE(
        client.Send(Head("GET /missing HTTP/1.1", port, "X-Large: " + std::string(2000, 'a') + "\r\n")));
    const std::string head = client.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 431")) << head;
}

// Long enough that no test reaches it; the server caps a wait at half the shortest limit.
constexpr auto kNeverReached = 60s;

ServerSettings OneWorkerWaiting(std::chrono::microseconds wait)
{
    ServerSettings settings;
    settings.workerThreads = 1;
    settings.idleTimeout = kNeverReached;
    settings.requestTimeout = kNeverReached;
    settings.nextRequestWait = wait;
    return settings;
}

TEST_F(ShortLimitsTest, TheWaitForANextRequestGivesWayToAReadyConnection)
{
    const int port = Start(OneWorkerWaiting(kNeverReached));
    RawHttpClient waitedOn(port, kPromptly);
    RawHttpClient other(port, kPromptly);
    ASSERT_TRUE(waitedOn.Send(Head("GET /missing HTTP/1.1", port)));
    ASSERT_TRUE(waitedOn.ReadHead().value_or("(no answer)").starts_with("HTTP/1.1 404"));

    // The only worker waits on the first connection, whose next request does not come.
    ASSERT_TRUE(other.Send(Head("GET /missing HTTP/1.1", port)));
    const std::string head = other.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << head;
}

struct SilenceCase {
    const char* name;
    std::chrono::microseconds wait;
};

void PrintTo(const SilenceCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class SilentClientTest : public ShortLimitsTest, public testing::WithParamInterface<SilenceCase> {};

// A client that sends nothing after its response keeps no other client waiting and is still
// closed at the idle time-out, however long the wait for its next request.
TEST_P(SilentClientTest, ASilentConnectionLeavesItsWorkerAndTimesOut)
{
    ServerSettings settings = OneWorkerWaiting(GetParam().wait);
    settings.idleTimeout = 300ms;
    const int port = Start(settings);

    RawHttpClient silent(port, kPromptly);
    RawHttpClient next(port, kPromptly);
    ASSERT_TRUE(silent.Send(Head("GET /missing HTTP/1.1", port)));
    ASSERT_TRUE(silent.ReadHead().value_or("(no answer)").starts_with("HTTP/1.1 404"));
    ASSERT_TRUE(next.Send(Head("GET /missing HTTP/1.1", port)));
    const std::string head = next.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << head;

    EXPECT_TRUE(silent.WaitUntilClosed());
}

INSTANTIATE_TEST_SUITE_P(Waits, SilentClientTest,
                         testing::Values(SilenceCase{"Short", 50ms},
                                         SilenceCase{"BeyondTheIdleTime", kNeverReached}),
                         [](const testing::TestParamInfo<SilenceCase>& info) { return info.param.name; });

TEST_F(ShortLimitsTest, StopEndsTheWaitForANextRequest)
{
    const int port = Start(OneWorkerWaiting(kNeverReached));
    RawHttpClient client(port, kPromptly);
    ASSERT_TRUE(client.Send(Head("GET /missing HTTP/1.1", port)));
    ASSERT_TRUE(client.ReadHead().value_or("(no answer)").starts_with("HTTP/1.1 404"));

    auto stopped = std::async(std::launch::async, [this] { mServer->Stop(); });
    EXPECT_EQ(stopped.wait_for(kPromptly), std::future_status::ready);
    EXPECT_TRUE(client.WaitUntilClosed());
}

TEST_F(ShortLimitsTest, AConnectionWaitedOnMakesRoomForANewOne)
{
    ServerSettings settings = OneWorkerWaiting(kNeverReached);
    settings.workerThreads = 2;
    settings.maxConnections = 1;
    const int port = Start(settings);

    RawHttpClient waitedOn(port, kPromptly);
    ASSERT_TRUE(waitedOn.Send(Head("GET /missing HTTP/1.1", port)));
    ASSERT_TRUE(waitedOn.ReadHead().value_or("(no answer)").starts_with("HTTP/1.1 404"));

    // The first connection makes room once it has waited for its next request longer than the
    // settings' evictableAfter; the newer one waits for that.
    RawHttpClient newer(port, kPromptly);
    ASSERT_TRUE(newer.Send(Head("GET /missing HTTP/1.1", port)));
    const std::string head = newer.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << head;
    EXPECT_TRUE(waitedOn.WaitUntilClosed());
}

struct EvictionCase {
    const char* name;
    std::size_t workers;
    // Sent on the kept connection once the blocking request is in its handler.
    const char* keptRequestLine;
    const char* keptStatus;
    // Requests in their handlers once the kept one is sent.
    std::size_t inHandlers;
};

void PrintTo(const EvictionCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class EvictionTest : public ShortLimitsTest, public testing::WithParamInterface<EvictionCase> {};

// At the cap, a newcomer makes room by evicting the connection idle past the bound, not the older
// one that is busy with a request.
TEST_P(EvictionTest, TheIdleConnectionIsEvictedAndTheBusyOneKept)
{
    ServerSettings settings = OneWorkerWaiting(kNeverReached);
    settings.workerThreads = GetParam().workers;
    settings.maxConnections = 3;
    const int port = Start(settings);

    HeldProbe probe;
    HeldRequests& held = probe.held;
    ASSERT_EQ(mServer->Plug(&probe.service), 0);

    // Accepted in this order: the kept connection has waited longest, the idle one never sends.
    RawHttpClient kept(port, kPromptly);
    RawHttpClient idle(port, kPromptly);
    RawHttpClient blocking(port, kPromptly);
    ASSERT_TRUE(blocking.Send(Head("GET /probe HTTP/1.1", port, "Connection: close\r\n")));
    ASSERT_TRUE(held.WaitUntilEntered(1));
    ASSERT_TRUE(kept.Send(Head(GetParam().keptRequestLine, port, "Connection: close\r\n")));
    ASSERT_TRUE(held.WaitUntilEntered(GetParam().inHandlers));

    RawHttpClient newcomer(port, kPromptly);
    ASSERT_TRUE(newcomer.Send(Head("GET /missing HTTP/1.1", port, "Connection: close\r\n")));
    EXPECT_TRUE(idle.WaitUntilClosed());
    held.Release();
    EXPECT_TRUE(blocking.ReadHead().value_or("(no answer)").starts_with("HTTP/1.1 200"));
    const std::string keptHead = kept.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(keptHead.starts_with(GetParam().keptStatus)) << keptHead;
    const std::string head = newcomer.ReadHead().value_or("(no answer)");
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404")) << head;
}

INSTANTIATE_TEST_SUITE_P(KeptConnections, EvictionTest,
                         testing::Values(EvictionCase{"InItsHandler", 2, "GET /probe HTTP/1.1",
                                                      "HTTP/1.1 200", 2},
                                         EvictionCase{"ItsRequestWaitingForAWorker", 1,
                                                      "GET /missing HTTP/1.1", "HTTP/1.1 404", 1}),
                         [](const testing::TestParamInfo<EvictionCase>& info) { return info.param.name; });

}  // namespace
