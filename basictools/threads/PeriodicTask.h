#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Velmara {

// Runs a task every period on a thread of its own; the destructor stops and joins the thread. A
// task that throws is reported and runs again at the next period.
class PeriodicTask {
public:
    PeriodicTask(std::chrono::milliseconds period, std::function<void()> task);
    ~PeriodicTask();

    PeriodicTask(const PeriodicTask&) = delete;
    PeriodicTask& operator=(const PeriodicTask&) = delete;

private:
    void Run(std::stop_token stop);
    void RunTask() const;

    const std::chrono::milliseconds mPeriod;
    const std::function<void()> mTask;
    std::mutex mMutex;
    std::condition_variable_any mWake;
    std::jthread mThread;
};

}  // namespace Velmara
