#pragma once

#include "tscc/src/Controller/core/GuiDispatcher.h"

#include <deque>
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
        return true;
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
    std::deque<std::function<bool()>> mQueue;
    bool mAccepting = true;
};

}  // namespace Velmara::Tessaro::TestDoubles
