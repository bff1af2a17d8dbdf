/*
 * Runs a task on its own thread after each period until the destructor stops and joins that
 * thread, waiting for a run in progress.
 */
#include "basictools/log/PeriodicTask.h"

namespace Velmara {

PeriodicTask::PeriodicTask(std::chrono::milliseconds period, std::function<void()> task)
    : mPeriod(period), mTask(std::move(task)), mThread([this](std::stop_token stop) { Run(stop); })
{}

PeriodicTask::~PeriodicTask()
{
    mThread.request_stop();
    mThread.join();
}

void PeriodicTask::Run(std::stop_token stop)
{
    std::unique_lock<std::mutex> lock(mMutex);
    // The predicate is constantly false, so the wait answers false on timeout and on stop alike;
    // the token tells them apart.
    while (!mWake.wait_for(lock, stop, mPeriod, [] { return false; })) {
        if (stop.stop_requested())
            return;
        lock.unlock();
        mTask();
        lock.lock();
    }
}

}  // namespace Velmara
