#include "server/api/CompanionTypes.h"
#include "server/api/IResponse.h"
#include "server/api/IService.h"
#include "server/src/testing/ProbeService.h"
#include "server/src/testing/ServerFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace Velmara::Companion::Testing;
using Velmara::Companion::HttpMethod;

class ServerPluggingTest : public ServerFixture {};

TEST_F(ServerPluggingTest, UnplugReturnsOnceTheRequestInsideTheServiceEnded)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::promise<void> listedForUnplug;
    std::atomic<int> calls{0};
    ProbeService service("probe", "/probe");
    service.onRequest = [&] {
        if (calls++ > 0)
            return;
        entered.set_value();
        release.get_future().wait();
    };
    ASSERT_EQ(mServer->Plug(&service), 0);
    service.onListing = [&] { listedForUnplug.set_value(); };
    StartOnFreePort();

    auto request = std::async(std::launch::async, [this] { return Client().Get("/probe"); });
    entered.get_future().wait();
    auto unplug = std::async(std::launch::async, [&] { return mServer->Unplug(&service); });
    listedForUnplug.get_future().wait();
    // Unplugged already for a new request, while the first one is still inside.
    EXPECT_EQ(Client().Get("/probe")->status, 404);
    EXPECT_EQ(unplug.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    release.set_value();
    EXPECT_EQ(unplug.get(), 0);
    const auto answered = request.get();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    EXPECT_EQ(calls, 1);
}

TEST_F(ServerPluggingTest, AHandlerMayUnplugItsOwnService)
{
    ProbeService service("probe", "/probe");
    std::int32_t unplugged = -1;
    service.onRequest = [&] { unplugged = mServer->Unplug(&service); };
    ASSERT_EQ(mServer->Plug(&service), 0);
    StartOnFreePort();

    const auto answered = Client().Get("/probe");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    EXPECT_EQ(unplugged, 0);
    EXPECT_EQ(Client().Get("/probe")->status, 404);
}

// A handler runs on one of the server's threads, which the server's end joins: destroying the
// server there is refused, stopping it leaves the join to the owner.
TEST_F(ServerPluggingTest, AHandlerCannotDestroyItsServerButMayStopIt)
{
    ProbeService service("probe", "/probe");
    std::int32_t destroyed = -1;
    service.onRequest = [&] { destroyed = sLibrary->Destroy(mServer); };
    ASSERT_EQ(mServer->Plug(&service), 0);
    StartOnFreePort();

    ASSERT_EQ(Client().Get("/probe")->status, 200);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(mLogger.Contains("critical Server: Cannot destroy the server on one of its own threads: "
                                 "destroy it on another thread."));
    EXPECT_TRUE(mServer->IsRunning());

    std::int32_t stopped = -1;
    service.onRequest = [&] { stopped = mServer->Stop(); };
    ASSERT_TRUE(Client().Get("/probe"));
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(mServer->GetPort(), 0);

    // The owner starts it again, which joins the listener that the handler could not.
    StartOnFreePort();
    EXPECT_EQ(Client().Get("/missing")->status, 404);
}

// Clients keep asking while the service is plugged and unplugged again and again: every answer is
// the service's or the unplugged route's, and no handler runs while its service is unplugged.
TEST_F(ServerPluggingTest, PluggingAndUnpluggingWhileRequestsAreServed)
{
    constexpr int kRounds = 50;
    constexpr int kClients = 4;
    ProbeService service("probe", "/probe");
    ProbeService other("other", "/other");
    std::mutex mutex;
    std::condition_variable handledChanged;
    int handled = 0;
    bool plugged = false;
    int callsWhileUnplugged = 0;
    service.onRequest = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        if (!plugged)
            ++callsWhileUnplugged;
        ++handled;
        handledChanged.notify_all();
    };
    other.onRequest = [] {};
    StartOnFreePort();

    std::atomic<bool> done{false};
    std::vector<std::future<std::map<int, int>>> clients;
    struct StopClients {
        std::atomic<bool>& done;
        ~StopClients() { done = true; }
    } stopClients{done};  // also when an assertion ends the test early
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::async(std::launch::async, [&, i] {
            std::map<int, int> statuses;
            httplib::Client client = Client();
            const char* path = i % 2 == 0 ? "/probe" : "/other";
            while (!done) {
                const auto answered = client.Get(path);
                ++statuses[answered ? answered->status : -1];
            }
            return statuses;
        }));
    }

    for (int round = 0; round < kRounds; ++round) {
        int before = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            plugged = true;
            before = handled;
        }
        ASSERT_EQ(mServer->Plug(&service), 0);
        ASSERT_EQ(mServer->Plug(&other), 0);
        {
            std::unique_lock<std::mutex> lock(mutex);
            handledChanged.wait(lock, [&] { return handled > before; });
        }
        if (round % 2 == 0) {
            ASSERT_EQ(mServer->Unplug(&service), 0);
            ASSERT_EQ(mServer->Unplug(&other), 0);
        } else {
            ASSERT_EQ(mServer->UnplugAll(), 0);
        }
        std::lock_guard<std::mutex> lock(mutex);
        plugged = false;
    }
    done = true;

    for (auto& client : clients) {
        for (const auto& [status, count] : client.get())
            EXPECT_TRUE(status == 200 || status == 404) << status << " answered " << count << " times";
    }
    EXPECT_EQ(callsWhileUnplugged, 0);
}

}  // namespace
