#include "tscc/src/Controller/core/JuceGuiTimers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace Velmara::Tessaro {
namespace {

class JuceGuiTimersTest : public ::testing::Test {
protected:
    // Runs the message loop until done holds; false when it still does not after a few seconds.
    static bool RunLoopUntil(const std::function<bool()>& done)
    {
        for (int turn = 0; turn < 500 && !done(); ++turn)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        return done();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    JuceGuiTimers timers;
};

TEST_F(JuceGuiTimersTest, ATimerFiresOnTheMessageThreadUntilStopped)
{
    std::vector<int> fired;
    int sentinel = 0;
    bool onMessageThread = true;
    timers.SetCallback([&](int id) {
        onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
        if (id == 2) {
            ++sentinel;
            return;
        }
        fired.push_back(id);
        if (fired.size() == 3) {
            timers.Stop(id);
            timers.Start(2, 1);
        }
    });
    timers.Start(7, 0);  // as soon as the loop runs, then every millisecond
    // The sentinel fires five times after the stop: a timer still running would have fired too.
    ASSERT_TRUE(RunLoopUntil([&] { return sentinel >= 5; }));
    timers.Stop(2);
    EXPECT_EQ(fired, (std::vector<int>{7, 7, 7}));
    EXPECT_TRUE(onMessageThread);
}

TEST_F(JuceGuiTimersTest, AnExceptionFromTheCallbackStopsThere)
{
    int calls = 0;
    timers.SetCallback([&](int) {
        if (++calls == 1)
            throw std::runtime_error("refused");
    });
    timers.Start(1, 1);
    EXPECT_TRUE(RunLoopUntil([&] { return calls >= 2; }));
    timers.Stop(1);
}

}  // namespace
}  // namespace Velmara::Tessaro
