/*
 * Waits on its own thread for the period, a request or a stop, whichever comes first, then runs
 * the task with the mutex released. The request flag passes from callers to that thread under the
 * mutex, while a stop arrives through the stop token, which also ends a wait under way.
 */
#include "basictools/threads/PeriodicTask.h"

#include <cstdio>
#include <exception>

namespace Velmara {

// The thread is the last member, so everything Run uses exists before it starts.
PeriodicTask::PeriodicTask(std::chrono::milliseconds period, std::function<void()> task)
    : mPeriod(period), mTask(std::move(task)), mThread([this](std::stop_token stop) { Run(stop); })
{}

PeriodicTask::~PeriodicTask()
{
    mThread.request_stop();
    mThread.join();
}

void PeriodicTask::RunSoon()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mSoon = true;
    }
    mWake.notify_one();
}

void PeriodicTask::Run(std::stop_token stop)
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mWake.wait_for(lock, stop, mPeriod, [this] { return mSoon; });
        if (stop.stop_requested())
            return;
        // Cleared before the task runs, so a request made during the run stays set and ends the
        // next wait at once.
        mSoon = false;
        lock.unlock();
        RunTask();
        lock.lock();
    }
}

// A failing run is reported on stderr, not through the log: the task may be the log's own flush.
void PeriodicTask::RunTask() const
{
    try {
        mTask();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Periodic task failed: %s\n", error.what());
    } catch (...) {
        std::fputs("Periodic task failed.\n", stderr);
    }
}

}  // namespace Velmara
