/*
 * Drives the poller with timers on a hand-moved clock, checking how callbacks are grouped and
 * ordered, that destruction stops the timers, and that null timers are refused.
 */
#include "tscc/src/StateControllers/WeldPoller.h"

#include "tscc/src/StateControllers/testing/ManualGuiTimers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

TEST(WeldPoller, CallbacksOfOnePeriodShareATimerAndRunInOrder)
{
    const auto timers = std::make_shared<Testing::ManualGuiTimers>();
    std::vector<std::string> calls;
    {
        // The inner scope destroys the poller while timers and calls live on, so both can be
        // inspected afterwards.
        WeldPoller poller(timers);
        poller.AddCallback(100, [&] { calls.push_back("first"); });
        poller.AddCallback(100, [&] { calls.push_back("second"); });
        EXPECT_EQ(timers->IntervalOf(100), 100);
        EXPECT_FALSE(timers->IsRunning(200));
        poller.AddCallback(200, [&] { calls.push_back("other"); });
        EXPECT_EQ(timers->IntervalOf(200), 200);

        timers->Advance(100);
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
        calls.clear();
        // The clock reaches 200, where both timers are due; the lower id fires first, so "other"
        // comes last.
        timers->Advance(100);
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "other"}));
        calls.clear();
        // Runs the group directly, without moving the clock or touching the 100 ms callbacks.
        poller.RunCallbacks(200);
        EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
        calls.clear();
    }
    // Destroyed: its timers are stopped, so no callback can reach the gone captures.
    EXPECT_FALSE(timers->IsRunning(100));
    EXPECT_FALSE(timers->IsRunning(200));
    EXPECT_FALSE(timers->Fire(100));
    timers->Advance(1000);
    EXPECT_TRUE(calls.empty());
}

TEST(WeldPoller, NeedsTimers)
{
    EXPECT_THROW(WeldPoller{nullptr}, std::invalid_argument);
}

}  // namespace
}  // namespace Velmara::Tessaro
