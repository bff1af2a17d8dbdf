#include "jucevelmaralib/src/graphics/opengl/RenderThreadLock.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace Velmara::JuceVelmaraLib {
namespace {

// Scopes opened on a thread of their own ("the render thread"); the test thread is the message
// thread.
class RenderThreadLockTest : public ::testing::Test {
protected:
    struct Result {
        bool locked = false;
        bool heldTheMessageManager = false;
    };

    // Opens `scopes` scopes in turn on the render thread; the result of the last.
    std::future<Result> OpenScopes(int scopes)
    {
        return std::async(std::launch::async, [this, scopes] {
            Result result;
            for (int i = 0; i < scopes; ++i) {
                const RenderThreadLock::Scoped scoped(lock);
                result = {scoped.IsLocked(), juce::MessageManager::existsAndIsLockedByCurrentThread()};
            }
            return result;
        });
    }

    // Runs the message loop until the scopes are done; the last one held the lock.
    static void ExpectLockedUnderTheMessageManager(std::future<Result>& result)
    {
        ASSERT_TRUE(Testing::PumpMessagesUntil(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        const Result last = result.get();
        EXPECT_TRUE(last.locked);
        EXPECT_TRUE(last.heldTheMessageManager);
    }

    static bool Ready(std::future<Result>& result)
    {
        return result.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    RenderThreadLock lock;
};

TEST_F(RenderThreadLockTest, AScopeTakesTheMessageManagerLockWhileTheLoopRuns)
{
    auto result = OpenScopes(1);
    ExpectLockedUnderTheMessageManager(result);
}

// The message thread waits for the render thread without running its loop: every scope opened
// meanwhile passes, the second of a frame too (the first one used up the abort of the lending).
TEST_F(RenderThreadLockTest, WhileTheMessageThreadWaitsEveryScopePassesWithoutTheLock)
{
    const RenderThreadLock::Lent lent(lock);
    auto result = OpenScopes(2);
    ASSERT_TRUE(Ready(result));
    const Result last = result.get();
    EXPECT_TRUE(last.locked);
    EXPECT_FALSE(last.heldTheMessageManager);
}

TEST_F(RenderThreadLockTest, AScopeWaitingWhenTheLockIsLentPasses)
{
    std::promise<void> waiting;
    auto result = std::async(std::launch::async, [&] {
        // The scope posts its request, which this thread never handles until the lending.
        waiting.set_value();
        const RenderThreadLock::Scoped scoped(lock);
        return Result{scoped.IsLocked(), juce::MessageManager::existsAndIsLockedByCurrentThread()};
    });
    waiting.get_future().wait();
    const RenderThreadLock::Lent lent(lock);
    ASSERT_TRUE(Ready(result));
    EXPECT_TRUE(result.get().locked);
}

// A lending nobody waited through leaves JUCE's abort flag set; the next scope still gets the lock.
TEST_F(RenderThreadLockTest, AnAbortLeftByAnEarlierLendingSkipsNoFrame)
{
    {
        const RenderThreadLock::Lent lent(lock);
    }
    auto result = OpenScopes(1);
    ExpectLockedUnderTheMessageManager(result);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
