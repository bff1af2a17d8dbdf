#include "tscc/src/StateControllers/Tessaro4/KeyedJobQueue.h"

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

}  // namespace
}  // namespace Velmara::Tessaro
