#include "tscc/src/StateControllers/Tessaro4/KeyedJobQueue.h"

#include "basictools/log/CLog.h"

#include <exception>

namespace Velmara::Tessaro {

KeyedJobQueue::~KeyedJobQueue()
{
    Stop();
}

void KeyedJobQueue::Put(int key, Job job)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mJobs[key] = std::move(job);
}

bool KeyedJobQueue::RunNext()
{
    std::lock_guard<std::mutex> running(mRunMutex);
    Job job;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mJobs.empty())
            return false;
        job = std::move(mJobs.begin()->second);
        mJobs.erase(mJobs.begin());
    }
    try {
        if (job)
            job();
    } catch (const std::exception& error) {
        LOG_ERROR("TSDevice", "Device job failed: ", error.what());
    }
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

void KeyedJobQueue::Start(std::chrono::milliseconds pause)
{
    if (mRunning.exchange(true))
        return;
    mThread = std::thread([this, pause] { Loop(pause); });
}

void KeyedJobQueue::Stop()
{
    {
        std::lock_guard<std::mutex> lock(mWakeMutex);
        mRunning = false;
    }
    mWake.notify_all();
    if (mThread.joinable())
        mThread.join();
}

void KeyedJobQueue::Loop(std::chrono::milliseconds pause)
{
    while (mRunning) {
        RunNext();
        std::unique_lock<std::mutex> lock(mWakeMutex);
        mWake.wait_for(lock, pause, [this] { return !mRunning; });
    }
}

}  // namespace Velmara::Tessaro
