#include "agent/src/AgentHttpHost.h"

#include "agent/src/HttpConfig.h"
#include "agent/src/HttpPlugins.h"
#include "agent/src/testing/AgentFakes.h"
#include "basictools/testing/TestEnvironment.h"
#include "server/api/IServer.h"
#include "server/src/testing/LoadedServer.h"
#include "server/src/testing/RawHttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::Agent {
namespace {

using namespace std::chrono_literals;
using Testing::FakeServer;
using Testing::FakeUpdateService;

// How long a call that must not wait is given before the test counts it as waiting.
constexpr auto kNoWaitLimit = 10s;

// A service whose read of the pending changes ("[1]") waits until the test releases it, as a
// read of the devices does for up to a second.
class BlockingUpdateService final : public Testing::UpdatesOnlyService {
public:
    void GetUpdates(char* buffer, std::int32_t* length) override
    {
        if (reads++ == 0)
            mReading.set_value();
        mReleased.wait();
        std::memcpy(buffer, "[1]", 3);
        *length = 3;
    }

    // False when no read started within the limit.
    bool AwaitRead() { return mReading.get_future().wait_for(kNoWaitLimit) == std::future_status::ready; }
    void Release() { mRelease.set_value(); }

    std::atomic<int> reads{0};

private:
    std::promise<void> mReading;
    std::promise<void> mRelease;
    std::shared_future<void> mReleased = mRelease.get_future().share();
};

class AgentHttpHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mConfig.CreateWithDefaults());
        mHost.Attach(&mServer, &mService);
    }

    Velmara::Testing::TempFolder mFolder;
    HttpConfig mConfig{mFolder.Path() / "config.json"};
    Testing::ManualClock mClock;
    FakeServer mServer;
    FakeUpdateService mService;
    AgentHttpHost mHost{mConfig, mClock.Function()};
};

TEST_F(AgentHttpHostTest, BindUsesTheConfiguredPortAndWritesTheOutcome)
{
    ASSERT_TRUE(mConfig.WritePort(8080));
    EXPECT_EQ(mHost.Bind(-1, true), 8080);
    EXPECT_EQ(mServer.starts, std::vector<std::int32_t>{8080});
    EXPECT_EQ(mConfig.ReadInt("port"), 8080);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    // A running server is not bound again.
    EXPECT_EQ(mHost.Bind(-1, true), 0);
    EXPECT_EQ(mServer.starts.size(), 1u);
}

TEST_F(AgentHttpHostTest, ATakenPortFallsBackOrFailsAsAsked)
{
    ASSERT_TRUE(mConfig.WritePort(8080));
    mServer.takenPort = 8080;
    EXPECT_EQ(mHost.Bind(-1, true), FakeServer::kAnyPort);
    // Served elsewhere for this run; the user's port stays in the file.
    EXPECT_EQ(mConfig.ReadInt("port"), 8080);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);

    ASSERT_TRUE(mHost.Stop());
    EXPECT_EQ(mHost.Bind(8080, false), 0);
    EXPECT_EQ(mConfig.ReadInt("port"), 8080);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);
}

TEST_F(AgentHttpHostTest, WithoutAServerNothingIsBoundOrWritten)
{
    mHost.Attach(nullptr, nullptr);
    EXPECT_EQ(mHost.Bind(-1, true), 0);
    EXPECT_EQ(mHost.SwitchPort(9000).port, 0);
    EXPECT_EQ(mConfig.ReadInt("port"), kDefaultHttpPort);
}

TEST_F(AgentHttpHostTest, SwitchPortKeepsTheSamePortAndRebindsAnother)
{
    ASSERT_EQ(mHost.Bind(8080, false), 8080);
    const AgentHttpHost::SwitchResult same = mHost.SwitchPort(8080);
    EXPECT_EQ(same.port, 8080);
    EXPECT_FALSE(same.rebound);
    EXPECT_EQ(mServer.stops, 0);

    const AgentHttpHost::SwitchResult other = mHost.SwitchPort(9090);
    EXPECT_EQ(other.port, 9090);
    EXPECT_TRUE(other.rebound);
    EXPECT_EQ(mConfig.ReadInt("port"), 9090);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
}

// A server that does not stop still serves its old port: the answer and the file say so.
TEST_F(AgentHttpHostTest, ASwitchWhoseStopFailsAnswersTheServedPortAndKeepsTheFileEnabled)
{
    ASSERT_EQ(mHost.Bind(8080, false), 8080);
    mServer.refuseStop = true;
    const AgentHttpHost::SwitchResult result = mHost.SwitchPort(9090);
    EXPECT_EQ(result.port, 8080);
    EXPECT_FALSE(result.rebound);
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
    EXPECT_EQ(mConfig.ReadInt("port"), 8080);

    EXPECT_FALSE(mHost.Stop());
    EXPECT_EQ(mConfig.ReadInt("enabled"), 1);
}

TEST_F(AgentHttpHostTest, UpdatesAreEventsAndSilenceGetsAHeartbeatEvery31Seconds)
{
    const std::string path = AgentHttpHost::EventPath();
    ASSERT_EQ(path, "/api/v1/events");
    // Not serving: nothing is taken or published.
    mService.pending = {"[1]"};
    mHost.SendEvents();
    EXPECT_TRUE(mServer.published.empty());
    // Binding opens the event channel at once.
    ASSERT_NE(mHost.Bind(0, false), 0);
    ASSERT_EQ(mServer.published, std::vector<std::string>{path + " update :ready"});
    mServer.published.clear();

    mHost.SendEvents();
    mClock.Advance(30s);
    mHost.SendEvents();
    mClock.Advance(1s);
    mHost.SendEvents();
    mHost.SendEvents();
    mClock.Advance(31s);
    mHost.SendEvents();
    EXPECT_EQ(mServer.published, (std::vector<std::string>{path + " update [1]", path + " update :heartbeat",
                                                           path + " update :heartbeat"}));
}

TEST_F(AgentHttpHostTest, AChangeLargerThanTheBufferIsStillPublished)
{
    ASSERT_NE(mHost.Bind(0, false), 0);
    mServer.published.clear();
    const std::string large = "[\"" + std::string(5000, 'x') + "\"]";
    mService.pending = {large};
    mHost.SendEvents();
    ASSERT_EQ(mServer.published.size(), 1u);
    EXPECT_EQ(mServer.published[0], AgentHttpHost::EventPath() + " update " + large);
    EXPECT_TRUE(mService.pending.empty());
}

// The service's signal reaches the host's callback while that service is attached, and no longer
// once another one is.
TEST_F(AgentHttpHostTest, TheAttachedServicesSignalAsksForATick)
{
    int pending = 0;
    mHost.OnChangesPending([&] { ++pending; });
    mHost.Attach(&mServer, &mService);
    mService.Signal();
    EXPECT_EQ(pending, 1);

    FakeUpdateService other;
    mHost.Attach(&mServer, &other);
    mService.Signal();
    EXPECT_EQ(pending, 1);
    other.Signal();
    EXPECT_EQ(pending, 2);
    mHost.Attach(nullptr, nullptr);
    other.Signal();
    EXPECT_EQ(pending, 2);
}

// The server of the library, through which a client opens the event stream the instant the server
// starts, before the host's bind goes on: what a client meets that subscribes as the port opens.
class SubscribingAtStart final : public IServer {
public:
    explicit SubscribingAtStart(IServer& server) : mServer(server) {}

    std::int32_t Start(std::int32_t port, bool fallbackToAnyPort) override
    {
        const std::int32_t bound = mServer.Start(port, fallbackToAnyPort);
        if (bound != 0) {
            stream = std::make_unique<Companion::Testing::RawHttpClient>(bound);
            stream->Send("GET " + AgentHttpHost::EventPath() +
                         " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(bound) + "\r\n\r\n");
            head = stream->ReadHead().value_or("");
        }
        return bound;
    }
    std::int32_t Stop() override { return mServer.Stop(); }
    bool IsRunning() override { return mServer.IsRunning(); }
    std::int32_t Plug(IService* service) override { return mServer.Plug(service); }
    std::int32_t Unplug(IService* service) override { return mServer.Unplug(service); }
    std::int32_t UnplugAll() override { return mServer.UnplugAll(); }
    std::int32_t GetPort() override { return mServer.GetPort(); }
    std::int32_t PublishEvent(const char* path, const char* event, const char* payload) override
    {
        return mServer.PublishEvent(path, event, payload);
    }
    std::int32_t PublishComment(const char* path, const char* event, const char* comment) override
    {
        return mServer.PublishComment(path, event, comment);
    }

    std::unique_ptr<Companion::Testing::RawHttpClient> stream;
    std::string head;  // the stream's response head

private:
    IServer& mServer;
};

// A stream opened as the port opens is served, follows the updates, ends with the stop, and so
// again after a new bind.
TEST(AgentHttpHostOnTheServer, TheEventStreamAnswersFromTheFirstConnectionOfEveryBind)
{
    Companion::Testing::LoadedServerLibrary library(TESSARO_SERVER_LIBRARY);
    IServer* created = nullptr;
    ASSERT_EQ(library.Create(&created, kServerUrl, "", nullptr), 0);
    const std::unique_ptr<IServer, std::function<void(IServer*)>> server(
        created, [&library](IServer* server) { library.Destroy(server); });
    SubscribingAtStart subscribing(*server);
    Velmara::Testing::TempFolder folder;
    HttpConfig config(folder.Path() / "config.json");
    ASSERT_TRUE(config.CreateWithDefaults());
    FakeUpdateService service;
    AgentHttpHost host(config);
    host.Attach(&subscribing, &service);
    for (const char* bind : {"first bind", "bind after a stop"}) {
        SCOPED_TRACE(bind);
        ASSERT_NE(host.Bind(0, false), 0);
        ASSERT_TRUE(subscribing.head.starts_with("HTTP/1.1 200")) << subscribing.head;
        service.pending = {"[1]"};
        host.SendEvents();
        const std::optional<std::string> update = subscribing.stream->ReadChunk();
        ASSERT_TRUE(update);
        EXPECT_NE(update->find("\"payload\": [1]"), std::string::npos) << *update;
        ASSERT_TRUE(host.Stop());
        EXPECT_EQ(subscribing.stream->ReadChunk(), "");  // the last chunk
    }
    host.Attach(nullptr, nullptr);
}

class AgentHttpHostWhileReading : public AgentHttpHostTest {
protected:
    void SetUp() override
    {
        AgentHttpHostTest::SetUp();
        ASSERT_NE(mHost.Bind(0, false), 0);
        mServer.published.clear();  // the channel's opening
        mHost.Attach(&mServer, &mReads);
        mTick = std::async(std::launch::async, [this] { mHost.SendEvents(); });
        ASSERT_TRUE(mReads.AwaitRead());
    }
    void TearDown() override
    {
        if (mTick.valid()) {
            mReads.Release();
            mTick.get();
        }
    }

    // Releases the read and waits for its tick to end.
    void EndTheRead()
    {
        mReads.Release();
        mTick.get();
    }

    BlockingUpdateService mReads;
    std::future<void> mTick;
};

TEST_F(AgentHttpHostWhileReading, ACommandAndASecondTickDoNotWaitForTheRead)
{
    auto stop = std::async(std::launch::async, [this] { return mHost.Stop(); });
    auto secondTick = std::async(std::launch::async, [this] { mHost.SendEvents(); });
    const bool stopEnded = stop.wait_for(kNoWaitLimit) == std::future_status::ready;
    const bool secondTickEnded = secondTick.wait_for(kNoWaitLimit) == std::future_status::ready;
    EndTheRead();

    EXPECT_TRUE(stopEnded);
    EXPECT_TRUE(stop.get());
    EXPECT_EQ(mConfig.ReadInt("enabled"), 0);
    // The second tick took nothing, so the read's changes still went out first.
    EXPECT_TRUE(secondTickEnded);
    EXPECT_EQ(mReads.reads, 1);
    EXPECT_EQ(mServer.published, std::vector<std::string>{AgentHttpHost::EventPath() + " update [1]"});
}

TEST_F(AgentHttpHostWhileReading, DetachingWaitsForTheTickUnderWayAndLaterTicksPublishNothing)
{
    auto detach = std::async(std::launch::async, [this] { mHost.Attach(nullptr, nullptr); });
    EndTheRead();
    detach.get();
    const std::vector<std::string> published{AgentHttpHost::EventPath() + " update [1]"};
    EXPECT_EQ(mServer.published, published);  // the tick ended before the server was let go
    mClock.Advance(AgentHttpHost::kHeartbeatPeriod);
    mHost.SendEvents();
    EXPECT_EQ(mServer.published, published);
}

}  // namespace
}  // namespace Velmara::Agent
