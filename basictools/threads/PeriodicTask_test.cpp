#include "basictools/threads/PeriodicTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>

namespace Velmara {
namespace {

TEST(PeriodicTaskTest, RunsRepeatedlyUntilDestroyed)
{
    std::promise<void> ranTwice;
    std::atomic<int> runs{0};
    {
        PeriodicTask task(std::chrono::milliseconds(1), [&] {
            if (++runs == 2)
                ranTwice.set_value();
        });
        ranTwice.get_future().wait();
    }
    const int runsAtStop = runs.load();
    EXPECT_GE(runsAtStop, 2);
    EXPECT_EQ(runs.load(), runsAtStop);
}

TEST(PeriodicTaskTest, AThrowingTaskRunsAgainAtTheNextPeriod)
{
    std::promise<void> ranTwice;
    std::atomic<int> runs{0};
    {
        PeriodicTask task(std::chrono::milliseconds(1), [&] {
            if (++runs == 2)
                ranTwice.set_value();
            throw std::runtime_error("flush failed");
        });
        ranTwice.get_future().wait();
    }
    EXPECT_GE(runs.load(), 2);
}

TEST(PeriodicTaskTest, StopsAtOnceDuringALongPeriod)
{
    std::atomic<int> runs{0};
    {
        PeriodicTask task(std::chrono::hours(1), [&] { ++runs; });
    }
    EXPECT_EQ(runs.load(), 0);
}

}  // namespace
}  // namespace Velmara
