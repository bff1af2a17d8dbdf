#include "tscc/src/StateControllers/PollingScheduler.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <new>

namespace Velmara::Tessaro {

PollingScheduler::PollingScheduler(std::shared_ptr<USB::PollClock> clock)
    : mClock(std::move(clock)), mThread([this] { Run(); })
{}

PollingScheduler::~PollingScheduler()
{
    Stop();
    {
        std::lock_guard<std::mutex> lock(mWaitMutex);
        mExit = true;
    }
    mWake.notify_all();
    mThread.join();
}

int PollingScheduler::AddTask(PollingTask task)
{
    if (mRunning || !task.callable)
        return -1;
    std::lock_guard<std::mutex> lock(mMutex);
    const std::size_t before = mTasks.size();
    try {
        mTasks.push_back(std::move(task));
        const auto number = static_cast<std::uint32_t>(mTasks.size());
        mQueue.push_back({number, mTasks.back().firstDue});
        std::push_heap(mQueue.begin(), mQueue.end(), LaterFirst{});
        return static_cast<int>(number);
    } catch (const std::bad_alloc&) {
        mTasks.resize(before);
        return -1;
    }
}

bool PollingScheduler::Start()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mQueue.empty())
            return false;
        if (!mRunning) {
            mClock->Rearm();
            mStartTime = mClock->Now();
        }
    }
    {
        std::lock_guard<std::mutex> lock(mWaitMutex);
        mRunning = true;
    }
    mWake.notify_all();
    // Not mRunning: a task that throws at once may already have ended polling.
    return true;
}

void PollingScheduler::Stop()
{
    mRunning = false;
    // Cuts a pause towards the next due time short, then waits for the running task.
    mClock->Wake();
    std::lock_guard<std::mutex> lock(mMutex);
}

std::uint64_t PollingScheduler::ElapsedMs() const
{
    const auto elapsed = mClock->Now() - mStartTime;
    return static_cast<std::uint64_t>(
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

void PollingScheduler::Run()
{
    try {
        while (!mExit) {
            {
                std::unique_lock<std::mutex> wait(mWaitMutex);
                mWake.wait(wait, [this] { return mRunning || mExit; });
            }
            if (mRunning)
                RunDueTaskOrSleep();
        }
    } catch (...) {
        mRunning = false;
        LOG_ERROR("internal", "Unexpected error.");
    }
}

void PollingScheduler::RunDueTaskOrSleep()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Stop may have cleared the flag while this thread waited for the mutex.
    if (!mRunning || mQueue.empty())
        return;
    const std::uint64_t elapsed = ElapsedMs();
    QueueEntry entry = mQueue.front();
    if (entry.due >= elapsed) {
        // A task runs once the elapsed time exceeds its due time: sleep just past it.
        mClock->SleepFor(std::chrono::milliseconds(entry.due - elapsed + 1));
        return;
    }
    std::pop_heap(mQueue.begin(), mQueue.end(), LaterFirst{});
    mQueue.pop_back();
    const PollingTask& task = mTasks[entry.task - 1];
    entry.due += task.period;
    mQueue.push_back(entry);
    std::push_heap(mQueue.begin(), mQueue.end(), LaterFirst{});
    if (task.callable)
        task.callable();
}

}  // namespace Velmara::Tessaro
