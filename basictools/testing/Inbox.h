#pragma once

// Test support: values that other threads hand to a test, which waits for them.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace Velmara::Testing {

// How long a test waits for something that should happen at once, before it fails.
inline constexpr std::chrono::seconds kPatience{10};

template <typename T>
class Inbox {
public:
    // Notifies under the lock: a test that saw the value may destroy the inbox at once.
    void Push(T value)
    {
        std::lock_guard lock(mLock);
        mValues.push_back(std::move(value));
        mChanged.notify_all();
    }
    // Waits until count values have arrived (up to kPatience); returns what arrived.
    std::vector<T> WaitFor(std::size_t count)
    {
        std::unique_lock lock(mLock);
        mChanged.wait_for(lock, kPatience, [&] { return mValues.size() >= count; });
        return mValues;
    }
    std::vector<T> Values()
    {
        std::lock_guard lock(mLock);
        return mValues;
    }
    void Clear()
    {
        std::lock_guard lock(mLock);
        mValues.clear();
    }

private:
    std::mutex mLock;
    std::condition_variable mChanged;
    std::vector<T> mValues;
};

}  // namespace Velmara::Testing
