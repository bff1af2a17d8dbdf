#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Velmara {

// Runs a task every period on a thread of its own, and sooner when asked; the destructor stops and
// joins the thread. A task that throws is reported and runs again at the next period.
class PeriodicTask {
public:
    PeriodicTask(std::chrono::milliseconds period, std::function<void()> task);
    ~PeriodicTask();

    // Runs the task at once, or right after the run under way; the requests made before a run
    // starts give that one run. The period starts again after every run. From any thread.
    void RunSoon();

    PeriodicTask(const PeriodicTask&) = delete;
    PeriodicTask& operator=(const PeriodicTask&) = delete;

private:
    void Run(std::stop_token stop);
    void RunTask() const;

    const std::chrono::milliseconds mPeriod;
    const std::function<void()> mTask;
    std::mutex mMutex;
    std::condition_variable_any mWake;
    bool mSoon = false;
    std::jthread mThread;
};

}  // namespace Velmara
