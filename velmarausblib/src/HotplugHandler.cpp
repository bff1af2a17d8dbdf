#include "velmarausblib/src/HotplugHandler.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/UsbTypes.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Velmara::USB {

namespace {

struct HotplugEvent {
    UniqueDeviceIdentifier identifier;
    bool arrived = false;
};

// The delivery thread and its queue; exists while at least one listener is registered.
class Notifier {
public:
    explicit Notifier(std::list<HotplugHandler::HotplugListener*>& listeners, std::mutex& listenerMutex)
        : mListeners(listeners), mListenerMutex(listenerMutex), mThread(&Notifier::Run, this)
    {
    }

    ~Notifier()
    {
        {
            std::lock_guard<std::mutex> lock(mQueueMutex);
            mStop = true;
            mQueue.clear();
        }
        mQueueChanged.notify_all();
        mThread.join();
    }

    void Post(const UniqueDeviceIdentifier& identifier, bool arrived)
    {
        {
            std::lock_guard<std::mutex> lock(mQueueMutex);
            mQueue.push_back({identifier, arrived});
        }
        mQueueChanged.notify_all();
    }

private:
    void Run()
    {
        for (;;) {
            HotplugEvent event;
            {
                std::unique_lock<std::mutex> lock(mQueueMutex);
                mQueueChanged.wait(lock, [this] { return mStop || !mQueue.empty(); });
                if (mStop)
                    return;
                event = std::move(mQueue.front());
                mQueue.pop_front();
            }
            if (event.identifier.vid != FamilyVendorId)
                continue;
            std::lock_guard<std::mutex> lock(mListenerMutex);
            for (HotplugHandler::HotplugListener* listener : mListeners) {
                try {
                    listener->OnHotplugEvent(event.identifier, event.arrived);
                } catch (const std::exception& error) {
                    LOG_ERROR("usb", "Hot-plug listener failed: ", error.what());
                }
            }
        }
    }

    std::list<HotplugHandler::HotplugListener*>& mListeners;
    std::mutex& mListenerMutex;
    std::mutex mQueueMutex;
    std::condition_variable mQueueChanged;
    std::deque<HotplugEvent> mQueue;
    bool mStop = false;
    std::thread mThread;
};

struct State {
    std::mutex lifecycleMutex;  // registration and the notifier's creation and end
    std::mutex listenerMutex;   // the list, and every listener call
    std::list<HotplugHandler::HotplugListener*> listeners;
    std::mutex notifierMutex;   // the notifier pointer as Post reads it
    std::unique_ptr<Notifier> notifier;
    std::atomic<bool> vendorFilter{true};
};

State& GetState()
{
    static State state;
    return state;
}

}  // namespace

void HotplugHandler::AddListener(HotplugListener* listener)
{
    State& state = GetState();
    std::lock_guard<std::mutex> lifecycle(state.lifecycleMutex);
    {
        std::lock_guard<std::mutex> lock(state.listenerMutex);
        state.listeners.push_back(listener);
    }
    std::lock_guard<std::mutex> lock(state.notifierMutex);
    if (!state.notifier)
        state.notifier = std::make_unique<Notifier>(state.listeners, state.listenerMutex);
}

void HotplugHandler::RemoveListener(HotplugListener* listener)
{
    State& state = GetState();
    std::lock_guard<std::mutex> lifecycle(state.lifecycleMutex);
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(state.listenerMutex);
        state.listeners.remove(listener);
        last = state.listeners.empty();
    }
    if (!last)
        return;
    std::unique_ptr<Notifier> stopping;
    {
        std::lock_guard<std::mutex> lock(state.notifierMutex);
        stopping = std::move(state.notifier);
    }
    stopping.reset();  // joins the thread, outside the listener lock it may be waiting for
}

void HotplugHandler::SetVendorFilter(bool enabled)
{
    GetState().vendorFilter = enabled;
}

bool HotplugHandler::VendorFilter()
{
    return GetState().vendorFilter;
}

void HotplugHandler::Post(const UniqueDeviceIdentifier& identifier, bool arrived)
{
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.notifierMutex);
    if (state.notifier)
        state.notifier->Post(identifier, arrived);
}

bool HotplugHandler::IsRunning()
{
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.notifierMutex);
    return state.notifier != nullptr;
}

}  // namespace Velmara::USB
