#pragma once

#include "velmarausblib/src/PollClock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmara::Tessaro {

// One periodic read of a state controller.
struct PollingTask {
    std::function<void()> callable;
    std::uint32_t period = 0;    // ms added to the due time after each run
    std::uint32_t firstDue = 0;  // ms after Start
};

// Runs a state controller's periodic tasks on a private thread, one at a time, earliest due time
// first. A late task keeps its grid: its next due time is the missed one plus its period.
// Tasks are added before Start; a stopped scheduler is not started again. A task that throws
// ends polling for good ("Unexpected error." on "internal").
class PollingScheduler {
public:
    explicit PollingScheduler(
        std::shared_ptr<USB::PollClock> clock = std::make_shared<USB::SteadyPollClock>());
    ~PollingScheduler();
    PollingScheduler(const PollingScheduler&) = delete;
    PollingScheduler& operator=(const PollingScheduler&) = delete;

    // The task's number (1-based), or -1 when running or the callable is empty.
    int AddTask(PollingTask task);
    // False when there is no task; true once running.
    bool Start();
    // Returns once no task runs; no task starts afterwards.
    void Stop();
    bool IsRunning() const { return mRunning.load(); }

private:
    struct QueueEntry {
        std::uint32_t task;  // 1-based
        std::uint64_t due;   // ms since the start time
    };
    struct LaterFirst {
        bool operator()(const QueueEntry& a, const QueueEntry& b) const { return a.due > b.due; }
    };

    void Run();
    // One pass with the scheduler mutex held: run the front task when due, else sleep towards it.
    void RunDueTaskOrSleep();
    std::uint64_t ElapsedMs() const;

    std::shared_ptr<USB::PollClock> mClock;
    std::vector<PollingTask> mTasks;
    std::mutex mMutex;  // mTasks, mQueue and mStartTime; held while a task runs, so Stop waits for it
    std::chrono::steady_clock::time_point mStartTime{};
    std::vector<QueueEntry> mQueue;  // min-heap on due
    std::atomic<bool> mRunning{false};
    std::atomic<bool> mExit{false};
    std::mutex mWaitMutex;  // Start and the destructor set their flag under it, so the idle wait sees it
    std::condition_variable mWake;
    std::thread mThread;
};

}  // namespace Velmara::Tessaro
