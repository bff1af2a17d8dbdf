#pragma once

#include "UpdateManager/src/ProductKey.h"

#include <mutex>
#include <set>

namespace Velmara::UpdateManager {

template <typename T>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEvent(const T& event) = 0;
};

// An ordered set of listeners (by pointer, no duplicates), called synchronously on the raising
// thread. Listeners remove themselves before they are destroyed.
template <typename T>
class EventSource {
public:
    void AddListener(IEventListener<T>* listener)
    {
        std::lock_guard lock(mMutex);
        mListeners.insert(listener);
    }
    void RemoveListener(IEventListener<T>* listener)
    {
        std::lock_guard lock(mMutex);
        mListeners.erase(listener);
    }

protected:
    void Raise(const T& event)
    {
        // A listener may remove itself while it is called.
        std::set<IEventListener<T>*> listeners;
        {
            std::lock_guard lock(mMutex);
            listeners = mListeners;
        }
        for (IEventListener<T>* listener : listeners)
            if (listener != nullptr)
                listener->OnEvent(event);
    }

private:
    std::mutex mMutex;
    std::set<IEventListener<T>*> mListeners;
};

struct ProductListChangedEvent {};

struct ProductChangedEvent {
    ProductKey key;
};

struct DownloadProgressEvent {
    ProductKey key;
    // A fraction 0..1 while the download runs, never lower than the download's last one; 100.0 in
    // the completion event.
    double progress = 0;
    bool finished = false;
    bool interrupted = false;
};

struct InstallFinishedEvent {
    ProductKey key;
    bool succeeded = false;
    bool uninstall = false;
};

}  // namespace Velmara::UpdateManager
