#include "tscc/src/StateControllers/Tessaro4/KeyedJobQueue.h"

#include "tscc/src/StateControllers/testing/SteppedJobClock.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Velmara::Tessaro {
namespace {

TEST(KeyedJobQueue, RunsSmallestKeyFirstAndKeepsTheLastJobOfAKey)
{
    KeyedJobQueue queue;
    std::vector<std::string> ran;
    queue.Put(120, [&] { return ran.emplace_back("write 120, first"), true; });
    queue.Put(1, [&] { return ran.emplace_back("meters"), true; });
    queue.Put(120, [&] { return ran.emplace_back("write 120, last"), true; });
    queue.Put(0, [&] { return ran.emplace_back("image"), true; });
    queue.Put(2, []() -> bool { throw std::runtime_error("bad job"); });
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"image", "meters", "write 120, last"}));
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(KeyedJobQueue, PuttingDoesNotWaitForTheRunningJob)
{
    // A job that holds a lock another thread needs while that thread puts a job must not block
    // the put: the worker thread of the controller puts writes while an image read runs.
    KeyedJobQueue queue;
    std::promise<void> started;
    std::promise<void> release;
    bool released = false;
    queue.Put(0, [&] {
        started.set_value();
        // Released only once the put below returned; a put that waits would let this time out.
        released = release.get_future().wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        return true;
    });
    std::thread runner([&] { queue.RunNext(); });
    started.get_future().wait();
    queue.Put(100, [] { return true; });
    release.set_value();
    runner.join();
    EXPECT_TRUE(released);
    EXPECT_FALSE(queue.IsEmpty());
}

// Writes (keys from 2) count while they wait and while one runs; the periodic reads do not.
TEST(KeyedJobQueue, HoldsJobFromCountsWaitingAndRunningJobsOfThoseKeys)
{
    KeyedJobQueue queue;
    queue.Put(0, [] { return true; });
    EXPECT_FALSE(queue.HoldsJobFrom(2));
    bool heldWhileRunning = false;
    queue.Put(120, [&] { return heldWhileRunning = queue.HoldsJobFrom(2), true; });
    EXPECT_TRUE(queue.HoldsJobFrom(2));
    EXPECT_FALSE(queue.HoldsJobFrom(121));
    queue.RunAll();
    EXPECT_TRUE(heldWhileRunning);
    EXPECT_FALSE(queue.HoldsJobFrom(2));
}

TEST(KeyedJobQueue, WorkerRunsJobsUntilStopped)
{
    KeyedJobQueue queue;
    std::promise<void> done;
    queue.Put(5, [&] {
        done.set_value();
        return true;
    });
    queue.Start(std::chrono::milliseconds(1));
    done.get_future().wait();
    queue.Stop();
    queue.Put(6, [] { return true; });
    EXPECT_FALSE(queue.IsEmpty());  // nothing runs after Stop
}

// The worker on a clock the test moves.
class KeyedJobQueueWorker : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds kSpacing{10};

    void SetUp() override { queue.Start(kSpacing); }

    // A job that reports that it ran.
    KeyedJobQueue::Job Reporting(std::promise<void>& ran)
    {
        return [&ran] {
            ran.set_value();
            return true;
        };
    }

    static bool Ran(std::future<void>& ran,
                    std::chrono::seconds limit = Testing::SteppedJobClock::kAwaitLimit)
    {
        return ran.wait_for(limit) == std::future_status::ready;
    }

    std::shared_ptr<Testing::SteppedJobClock> clock = std::make_shared<Testing::SteppedJobClock>();
    KeyedJobQueue queue{clock};
};

TEST_F(KeyedJobQueueWorker, IdleWorkerSleepsUntilAJobIsPut)
{
    EXPECT_TRUE(clock->AwaitIdle());  // no deadline: nothing wakes it before a job comes
}

TEST_F(KeyedJobQueueWorker, JobPutOnAnIdleQueueRunsWithoutWaiting)
{
    ASSERT_TRUE(clock->AwaitIdle());
    std::promise<void> ran;
    std::future<void> done = ran.get_future();
    queue.Put(120, Reporting(ran));
    EXPECT_TRUE(Ran(done));  // the clock never moved
}

TEST_F(KeyedJobQueueWorker, NextJobWaitsForTheSpacingAfterTheLastOne)
{
    std::promise<void> firstRan;
    std::future<void> first = firstRan.get_future();
    queue.Put(0, Reporting(firstRan));
    ASSERT_TRUE(Ran(first));
    const JobClock::TimePoint firstEnd = clock->Now();

    std::promise<void> secondRan;
    std::future<void> second = secondRan.get_future();
    queue.Put(120, Reporting(secondRan));
    EXPECT_EQ(clock->AwaitDeadline(), firstEnd + kSpacing);
    clock->Advance(kSpacing - std::chrono::milliseconds(1));
    EXPECT_EQ(clock->AwaitDeadline(), firstEnd + kSpacing);
    EXPECT_FALSE(Ran(second, std::chrono::seconds(0)));
    clock->Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(Ran(second));
}

TEST_F(KeyedJobQueueWorker, JobsPutWhileTheWorkerWaitsRunSmallestKeyFirstWithTheLastOfEachKey)
{
    std::promise<void> readRan;
    std::future<void> read = readRan.get_future();
    queue.Put(0, Reporting(readRan));
    ASSERT_TRUE(Ran(read));

    std::vector<int> ran;
    for (int value = 0; value < 1000; ++value)
        queue.Put(120, [&ran, value] { return ran.push_back(value), true; });
    queue.Put(1, [&ran] { return ran.push_back(-1), true; });
    ASSERT_TRUE(clock->AwaitDeadline().has_value());
    EXPECT_TRUE(ran.empty());
    clock->Advance(kSpacing);
    ASSERT_TRUE(clock->AwaitDeadline().has_value());  // one job, then the spacing again
    EXPECT_EQ(ran, (std::vector<int>{-1}));
    clock->Advance(kSpacing);
    ASSERT_TRUE(clock->AwaitIdle());
    EXPECT_EQ(ran, (std::vector<int>{-1, 999}));
}

}  // namespace
}  // namespace Velmara::Tessaro
