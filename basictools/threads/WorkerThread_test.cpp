/*
 * Checks order, failure handling, clearing and stopping of the worker. Promises set inside tasks
 * fix the moment at which the test goes on, and the plain vector is read only after the thread is
 * joined.
 */
#include "basictools/threads/WorkerThread.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <vector>

namespace Velmara {
namespace {

TEST(WorkerThreadTest, RunsTasksInOrderAndGoesOnAfterAFailure)
{
    Testing::LogCapture log{"worker-test"};
    std::vector<int> ran;
    std::promise<void> done;
    WorkerThread worker("worker-test", "Task failed");
    worker.Post([&] { ran.push_back(1); });
    worker.Post([] { throw std::runtime_error("broken"); });
    worker.Post([&] { ran.push_back(2); });
    // Not a std::exception, so it reaches the catch-all branch, which logs the failure text alone.
    worker.Post([] { throw 42; });
    worker.Post([&] {
        ran.push_back(3);
        done.set_value();
    });
    worker.Start();
    done.get_future().wait();
    worker.Stop();

    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.LinesWith("Task failed: broken").size(), 1u);
    // Both failures contain the bare text: the one with "broken" and the one from the thrown int.
    EXPECT_EQ(log.LinesWith("Task failed").size(), 2u);
}

TEST(WorkerThreadTest, ClearDropsTheTasksNotYetTaken)
{
    std::vector<int> ran;
    std::promise<void> done;
    WorkerThread worker("worker-test", "Task failed");
    worker.Post([&] { ran.push_back(1); });
    // The thread has not started, so the first task is surely still waiting when the queue is
    // cleared.
    worker.Clear();
    worker.Post([&] {
        ran.push_back(2);
        done.set_value();
    });
    worker.Start();
    done.get_future().wait();
    worker.Stop();
    EXPECT_EQ(ran, (std::vector<int>{2}));
}

TEST(WorkerThreadTest, StopEndsAfterTheRunningTaskAndTheThreadDoesNotStartAgain)
{
    std::vector<int> ran;
    std::promise<void> entered;
    std::promise<void> release;
    WorkerThread worker("worker-test", "Task failed");
    worker.Start();
    worker.Post([&] {
        ran.push_back(1);
        entered.set_value();
        release.get_future().wait();
    });
    entered.get_future().wait();
    worker.Post([&] { ran.push_back(2); });
    // Stop would also join here and wait forever, because the running task is held until release
    // is set.
    worker.RequestStop();
    release.set_value();
    worker.Join();

    // Start has no effect after a stop, so the task posted next stays in the queue until Stop
    // drops it.
    worker.Start();
    worker.Post([&] { ran.push_back(3); });
    worker.Stop();
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

}  // namespace
}  // namespace Velmara
