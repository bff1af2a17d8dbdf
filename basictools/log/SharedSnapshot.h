#pragma once

#include <memory>
#include <mutex>

namespace Velmara {

// Holder of an immutable snapshot that is replaced as a whole. A reader copies the pointer and
// then uses its snapshot without any lock; the mutex is held only while the pointer itself is
// copied or swapped.
template <typename T>
class SharedSnapshot {
public:
    explicit SharedSnapshot(std::shared_ptr<const T> initial) : mCurrent(std::move(initial)) {}

    std::shared_ptr<const T> Load() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCurrent;
    }

    void Store(std::shared_ptr<const T> next)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCurrent.swap(next);
    }

    // Publishes next only when the current snapshot is still expected.
    bool CompareExchange(const std::shared_ptr<const T>& expected, std::shared_ptr<const T> next)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mCurrent != expected)
            return false;
        mCurrent.swap(next);
        return true;
    }

private:
    mutable std::mutex mMutex;
    std::shared_ptr<const T> mCurrent;
};

}  // namespace Velmara
