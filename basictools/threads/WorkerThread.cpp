/*
 * Passes tasks from the posting threads to one thread through a queue. One mutex guards the queue,
 * the stop flag and the thread handle, and it is free while a task runs, so a task may post
 * another. The stop flag is never reset, so a stopped worker stays stopped.
 */
#include "basictools/threads/WorkerThread.h"

#include "basictools/log/CLog.h"

#include <exception>

namespace Velmara {

WorkerThread::WorkerThread(std::string logCategory, std::string failureText)
    : mLogCategory(std::move(logCategory)), mFailureText(std::move(failureText))
{}

WorkerThread::~WorkerThread()
{
    Stop();
}

void WorkerThread::Start()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // After Join the handle is empty again, so the stop flag is what keeps a later Start from
    // making a second thread.
    if (!mThread.joinable() && !mStop)
        mThread = std::thread([this] { Loop(); });
}

void WorkerThread::Post(Task task)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mTasks.push_back(std::move(task));
    }
    mWake.notify_one();
}

void WorkerThread::Clear()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mTasks.clear();
}

void WorkerThread::Stop()
{
    RequestStop();
    Join();
}

void WorkerThread::RequestStop()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStop = true;
        mTasks.clear();
    }
    mWake.notify_all();
}

void WorkerThread::Join()
{
    // The handle is taken under the lock but joined without it, since Loop needs the mutex to see
    // the stop. A later call finds an empty handle and returns.
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        thread = std::move(mThread);
    }
    if (thread.joinable())
        thread.join();
}

void WorkerThread::Loop()
{
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [this] { return mStop || !mTasks.empty(); });
            // Tested before the queue, so a task posted after the stop is not run.
            if (mStop)
                return;
            task = std::move(mTasks.front());
            mTasks.pop_front();
        }
        Run(task);
    }
}

void WorkerThread::Run(const Task& task) const
{
    try {
        task();
    } catch (const std::exception& error) {
        LOG_ERROR(mLogCategory, mFailureText, ": ", error.what());
    } catch (...) {
        LOG_ERROR(mLogCategory, mFailureText);
    }
}

}  // namespace Velmara
