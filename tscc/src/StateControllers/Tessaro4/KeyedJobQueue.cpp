/*
 * Orders and paces keyed jobs for two kinds of runner, the worker's Loop and callers of RunNext,
 * which both end up in RunNextAfter. Put touches only the map, under mMutex, while a run holds
 * mRunMutex throughout and takes mMutex just to fetch the job and to record its end. Whoever runs
 * a job updates mLastEnd, from which Loop works out how long to wait.
 */
#include "tscc/src/StateControllers/Tessaro4/KeyedJobQueue.h"

#include "basictools/log/CLog.h"

#include <exception>

namespace Velmara::Tessaro {

KeyedJobQueue::KeyedJobQueue(std::shared_ptr<JobClock> clock)
    : mClock(clock ? std::move(clock) : std::make_shared<SteadyJobClock>())
{}

KeyedJobQueue::~KeyedJobQueue()
{
    Stop();
}

void KeyedJobQueue::Put(int key, Job job)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const bool wasEmpty = mJobs.empty();
    mJobs[key] = std::move(job);
    // A worker with pending jobs is running one or waiting out the spacing: no need to wake it.
    if (wasEmpty)
        mWake.notify_one();
}

bool KeyedJobQueue::RunNext()
{
    return RunNextAfter(std::chrono::milliseconds(0));
}

bool KeyedJobQueue::RunNextAfter(std::chrono::milliseconds spacing)
{
    std::lock_guard<std::mutex> running(mRunMutex);
    Job job;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mJobs.empty() || mClock->Now() < mLastEnd + spacing)
            return false;
        // The key is noted in the same locked step that removes the job, so HoldsJobFrom sees it
        // either waiting or running, with no gap between.
        mRunningKey = mJobs.begin()->first;
        job = std::move(mJobs.begin()->second);
        mJobs.erase(mJobs.begin());
    }
    try {
        if (job)
            job();
    } catch (const std::exception& error) {
        LOG_ERROR("TSDevice", "Device job failed: ", error.what());
    }
    std::lock_guard<std::mutex> lock(mMutex);
    mLastEnd = mClock->Now();
    mRunningKey.reset();
    return true;
}

void KeyedJobQueue::RunAll()
{
    while (RunNext()) {
    }
}

bool KeyedJobQueue::IsEmpty() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mJobs.empty();
}

bool KeyedJobQueue::HoldsJobFrom(int firstKey) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return (mRunningKey && *mRunningKey >= firstKey) || mJobs.lower_bound(firstKey) != mJobs.end();
}

void KeyedJobQueue::Start(std::chrono::milliseconds spacing)
{
    // A second call while the worker runs changes nothing, not even the spacing.
    if (mRunning.exchange(true))
        return;
    mThread = std::thread([this, spacing] { Loop(spacing); });
}

void KeyedJobQueue::Stop()
{
    {
        // The flag changes under mMutex so that the worker cannot test it, miss the notification
        // and then sleep on.
        std::lock_guard<std::mutex> lock(mMutex);
        mRunning = false;
    }
    mWake.notify_all();
    if (mThread.joinable())
        mThread.join();
}

void KeyedJobQueue::Loop(std::chrono::milliseconds spacing)
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (mRunning) {
        if (mJobs.empty()) {
            mClock->Wait(lock, mWake, std::nullopt);
            continue;
        }
        const JobClock::TimePoint due = mLastEnd + spacing;
        if (mClock->Now() < due) {
            mClock->Wait(lock, mWake, due);
            continue;
        }
        // RunNextAfter takes mMutex itself, so it must be free here; the loop then looks at the
        // queue afresh, whatever the result.
        lock.unlock();
        RunNextAfter(spacing);
        lock.lock();
    }
}

}  // namespace Velmara::Tessaro
