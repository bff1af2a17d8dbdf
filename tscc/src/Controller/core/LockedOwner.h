#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace Velmara::Tessaro {

// Owns one object that several threads use: every use runs under the owner's lock, and replacing
// or deleting the object waits until no use is in progress. The lock is recursive, so a use may
// call back into code that uses the object again on the same thread; replacing the object from
// inside a use is not allowed (post it instead).
template <typename T>
class LockedOwner {
public:
    LockedOwner() = default;
    ~LockedOwner() { Reset(); }
    LockedOwner(const LockedOwner&) = delete;
    LockedOwner& operator=(const LockedOwner&) = delete;

    // fn(T*) under the lock; the pointer is null when there is no object.
    template <typename Fn>
    decltype(auto) With(Fn&& fn)
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        return std::forward<Fn>(fn)(mObject.get());
    }

    // Puts next in place once no use is in progress; the old object is deleted after the lock is
    // released, so its destructor may wait for threads that use this owner.
    void Reset(std::unique_ptr<T> next = nullptr)
    {
        std::unique_ptr<T> old;
        {
            std::lock_guard<std::recursive_mutex> lock(mMutex);
            old = std::exchange(mObject, std::move(next));
            mHasObject = mObject != nullptr;
        }
    }

    // Takes the object out once no use is in progress.
    std::unique_ptr<T> Release()
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        mHasObject = false;
        return std::move(mObject);
    }

    // Without the lock: a use in progress does not hold it up.
    bool IsEmpty() const { return !mHasObject; }
    // The object, for the thread that alone replaces it (it cannot go away meanwhile).
    T* Peek() const { return mObject.get(); }

private:
    std::recursive_mutex mMutex;
    std::unique_ptr<T> mObject;
    std::atomic<bool> mHasObject{false};
};

}  // namespace Velmara::Tessaro
