/*
 * Drives the task with real threads and no sleeps: promises report that a run took place, and
 * atomics count runs across threads. A period of 1 ms lets runs repeat quickly, while one hour
 * leaves a request as the only likely cause of a run.
 */
#include "basictools/threads/PeriodicTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
            // Only the second run sets the promise, because set_value throws on a second call and
            // more runs may follow before the destructor.
            if (++runs == 2)
                ranTwice.set_value();
        });
        ranTwice.get_future().wait();
    }
    // The destructor has joined the thread, so the count can no longer change.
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
            // Thrown after the count, so reaching two proves that the loop survived the first
            // exception.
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
        // Destroyed straight away: the stop has to cut the hour's wait short, and the task must
        // not run on the way out.
        PeriodicTask task(std::chrono::hours(1), [&] { ++runs; });
    }
    EXPECT_EQ(runs.load(), 0);
}

TEST(PeriodicTaskTest, RunSoonRunsAtOnceDuringALongPeriod)
{
    std::promise<void> ran;
    PeriodicTask task(std::chrono::hours(1), [&] { ran.set_value(); });
    task.RunSoon();
    // Far below the period: a run that waits for it fails here instead of hanging the suite.
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
}

// Requests made while a run is under way give one more run after it, however many they are.
TEST(PeriodicTaskTest, RequestsDuringARunGiveOneRunAfterIt)
{
    std::promise<void> firstStarted, release, secondDone;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> runs{0};
    {
        PeriodicTask task(std::chrono::hours(1), [&] {
            if (++runs == 1) {
                firstStarted.set_value();
                released.wait();
            } else {
                secondDone.set_value();
            }
        });
        task.RunSoon();
        firstStarted.get_future().wait();
        // The first run is held at released.wait() and its request is already cleared, so these
        // three calls set the same flag again and add one run, two in total.
        task.RunSoon();
        task.RunSoon();
        task.RunSoon();
        release.set_value();
        secondDone.get_future().wait();
    }
    EXPECT_EQ(runs.load(), 2);
}

}  // namespace
}  // namespace Velmara
