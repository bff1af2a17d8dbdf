#include "tscc/src/StateControllers/WeldPoller.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

TEST(WeldPoller, CallbacksOfOnePeriodShareATimerAndRunInOrder)
{
    juce::ScopedJuceInitialiser_GUI juce;
    std::vector<std::string> calls;
    {
        WeldPoller poller;
        poller.AddCallback(100, [&] { calls.push_back("first"); });
        poller.AddCallback(100, [&] { calls.push_back("second"); });
        EXPECT_TRUE(poller.IsTimerRunning(100));
        EXPECT_FALSE(poller.IsTimerRunning(200));
        poller.AddCallback(200, [&] { calls.push_back("other"); });
        EXPECT_TRUE(poller.IsTimerRunning(200));

        poller.RunCallbacks(100);
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
        poller.RunCallbacks(200);
        EXPECT_EQ(calls.back(), "other");
    }
    // Destroyed: its timers are stopped, so no callback can reach the gone captures.
}

}  // namespace
}  // namespace Velmara::Tessaro
