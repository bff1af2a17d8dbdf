#include "tscc/src/Controller/core/ParameterWorker.h"

#include "basictools/log/CLog.h"

#include <exception>

namespace Velmara::Tessaro {

ParameterWorker::ParameterWorker(Handler handler) : mHandler(std::move(handler)) {}

ParameterWorker::~ParameterWorker()
{
    Stop();
}

void ParameterWorker::Start()
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mThread.joinable() && !mStop)
        mThread = std::thread([this] { Loop(); });
}

void ParameterWorker::Queue(ParameterChangeRecord record)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mQueue.push_back(std::move(record));
    }
    mWake.notify_one();
}

void ParameterWorker::Clear()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mQueue.clear();
}

void ParameterWorker::Stop()
{
    RequestStop();
    Join();
}

void ParameterWorker::RequestStop()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
}

void ParameterWorker::Join()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        thread = std::move(mThread);
    }
    if (thread.joinable())
        thread.join();
}

std::size_t ParameterWorker::Pending() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mQueue.size();
}

void ParameterWorker::Loop()
{
    for (;;) {
        ParameterChangeRecord record;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [this] { return mStop || !mQueue.empty(); });
            if (mStop)
                return;
            record = std::move(mQueue.front());
            mQueue.pop_front();
        }
        try {
            mHandler(record);
        } catch (const std::exception& error) {
            LOG_ERROR("param", "Unexpected failure in InternalParamChanged: ", error.what());
        } catch (...) {
            LOG_ERROR("param", "Unexpected failure in InternalParamChanged");
        }
    }
}

}  // namespace Velmara::Tessaro
