#pragma once

#include "tscc/src/Controller/core/GuiDispatcher.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Velmara::Tessaro::TestDoubles {

// The GUI thread of a test: the thread that built it. Posted calls wait until the test drains
// them on that thread.
class ManualGuiDispatcher : public IGuiDispatcher {
public:
    bool IsGuiThread() const override { return std::this_thread::get_id() == mGuiThread; }

    bool Post(std::function<bool()> call) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mAccepting)
            return false;
        mQueue.push_back(std::move(call));
        mChanged.notify_all();
        return true;
    }

    // Runs posted calls as they come until done() holds; false when it still does not after
    // patience without a post or a Wake. Another thread that makes done() hold calls Wake.
    bool DrainUntil(const std::function<bool()>& done,
                    std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        for (;;) {
            Drain();
            std::unique_lock<std::mutex> lock(mMutex);
            if (done())
                return true;
            if (!mChanged.wait_for(lock, patience, [&] { return !mQueue.empty() || mWoken; }))
                return done();
            mWoken = false;
        }
    }

    // Waits, without running anything, until count calls are queued.
    bool WaitUntilPending(std::size_t count, std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mMutex);
        return mChanged.wait_for(lock, patience, [&] { return mQueue.size() >= count; });
    }

    void Wake()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWoken = true;
        mChanged.notify_all();
    }

    // Runs every posted call, including those the calls post themselves; the number run.
    std::size_t Drain()
    {
        std::size_t count = 0;
        for (;;) {
            std::function<bool()> call;
            {
                std::lock_guard<std::mutex> lock(mMutex);
                if (mQueue.empty())
                    return count;
                call = std::move(mQueue.front());
                mQueue.pop_front();
            }
            call();
            ++count;
        }
    }

    std::size_t Pending() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mQueue.size();
    }

    // A message loop that has ended: posts fail.
    void StopAccepting()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mAccepting = false;
    }

private:
    std::thread::id mGuiThread = std::this_thread::get_id();
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    bool mWoken = false;
    std::deque<std::function<bool()>> mQueue;
    bool mAccepting = true;
};

}  // namespace Velmara::Tessaro::TestDoubles
