/*
 * Checks that a PeriodicTask repeats its work and that destroying it ends even a long wait.
 */
#include "basictools/log/PeriodicTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace Velmara {
namespace {

TEST(PeriodicTaskTest, RunsRepeatedlyUntilDestroyed)
{
    std::promise<void> ranTwice;
    std::atomic<int> runs{0};
    {
        PeriodicTask task(std::chrono::milliseconds(1), [&] {
            // A promise accepts one value only, so the third and later runs must not set it again.
            if (++runs == 2)
                ranTwice.set_value();
        });
        ranTwice.get_future().wait();
    }
    const int runsAtStop = runs.load();
    EXPECT_GE(runsAtStop, 2);
    EXPECT_EQ(runs.load(), runsAtStop);
}

TEST(PeriodicTaskTest, StopsAtOnceDuringALongPeriod)
{
    std::atomic<int> runs{0};
    {
        // Destroyed at once: the destructor has to interrupt the one-hour wait, or the test would
        // hang.
        PeriodicTask task(std::chrono::hours(1), [&] { ++runs; });
    }
    EXPECT_EQ(runs.load(), 0);
}

}  // namespace
}  // namespace Velmara
