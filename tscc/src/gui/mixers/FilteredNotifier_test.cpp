/*
 * Runs the notifier's real worker thread with a one-millisecond period, but keeps the posted calls
 * back until the test runs them on its own thread. A test thus decides whether a delivery happens
 * before or after the notifier is stopped or destroyed.
 */
#include "tscc/src/gui/mixers/FilteredNotifier.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Keeps the posted calls for the test to run, as the GUI thread would later.
class PostedCalls {
public:
    FilteredNotifier::Poster Poster()
    {
        // Called on the worker while Take waits on the test's thread, hence the lock and the
        // notification.
        return [this](std::function<void()> call) {
            std::lock_guard lock(mMutex);
            mCalls.push_back(std::move(call));
            mPosted.notify_all();
        };
    }
    // Waits until that many calls were posted, then takes them.
    std::vector<std::function<void()>> Take(std::size_t count)
    {
        std::unique_lock lock(mMutex);
        mPosted.wait(lock, [&] { return mCalls.size() >= count; });
        // Leaves the list empty, so the next Take counts from zero.
        return std::exchange(mCalls, {});
    }

private:
    std::mutex mMutex;
    std::condition_variable mPosted;
    std::vector<std::function<void()>> mCalls;
};

class FilteredNotifierTest : public ::testing::Test {
protected:
    std::unique_ptr<FilteredNotifier> MakeNotifier()
    {
        return std::make_unique<FilteredNotifier>(
            std::chrono::milliseconds(1), [this](int id, float value) { delivered.emplace_back(id, value); },
            posted.Poster());
    }
    static void RunAll(const std::vector<std::function<void()>>& calls)
    {
        for (const auto& call : calls)
            call();
    }

    PostedCalls posted;
    // Filled when RunAll runs the calls on the test's thread, so it needs no lock.
    std::vector<std::pair<int, float>> delivered;
};

TEST_F(FilteredNotifierTest, AParameterPushedWhileQueuedIsDeliveredOnceWithItsLastValue)
{
    auto notifier = MakeNotifier();
    notifier->Push(4, 0.1f);
    notifier->Push(9, 0.5f);
    notifier->Push(4, 0.2f);
    notifier->Push(4, 0.3f);
    // Started after the pushes, so the worker cannot take 4 with its first value of 0.1.
    notifier->Start();
    RunAll(posted.Take(2));
    notifier->Stop();

    EXPECT_THAT(delivered, ElementsAre(Pair(4, 0.3f), Pair(9, 0.5f)));
}

TEST_F(FilteredNotifierTest, DeliveriesPostedBeforeTheNotifierWentDoNothing)
{
    auto notifier = MakeNotifier();
    notifier->Push(4, 0.1f);
    notifier->Start();
    const auto calls = posted.Take(1);
    notifier.reset();
    RunAll(calls);

    EXPECT_TRUE(delivered.empty());
}

TEST_F(FilteredNotifierTest, StartsOnceAndStopsPromptly)
{
    auto notifier = MakeNotifier();
    notifier->Start();
    notifier->Start();
    EXPECT_TRUE(notifier->IsRunning());
    notifier->Stop();
    EXPECT_FALSE(notifier->IsRunning());
    // Pushed while stopped: the queue keeps it, and the restart delivers it.
    notifier->Push(2, 1.0f);
    notifier->Start();
    RunAll(posted.Take(1));
    EXPECT_THAT(delivered, ElementsAre(Pair(2, 1.0f)));
}

}  // namespace
}  // namespace Velmara::Tessaro
