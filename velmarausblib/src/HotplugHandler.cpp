#include "velmarausblib/src/HotplugHandler.h"

#include "basictools/log/CLog.h"
#include "basictools/threads/WorkerThread.h"
#include "velmarausblib/src/UsbTypes.h"

#include <atomic>
#include <exception>
#include <list>
#include <memory>
#include <mutex>

namespace Velmara::USB {

namespace {

// The delivery thread and its queue; exists while at least one listener is registered.
class Notifier {
public:
    explicit Notifier(std::list<HotplugHandler::HotplugListener*>& listeners, std::mutex& listenerMutex)
        : mListeners(listeners), mListenerMutex(listenerMutex)
    {
        mThread.Start();
    }

    void Post(const UniqueDeviceIdentifier& identifier, bool arrived)
    {
        mThread.Post([this, identifier, arrived] { Deliver(identifier, arrived); });
    }

private:
    void Deliver(const UniqueDeviceIdentifier& identifier, bool arrived)
    {
        if (identifier.vid != FamilyVendorId)
            return;
        std::lock_guard<std::mutex> lock(mListenerMutex);
        for (HotplugHandler::HotplugListener* listener : mListeners) {
            try {
                listener->OnHotplugEvent(identifier, arrived);
            } catch (const std::exception& error) {
                LOG_ERROR("usb", "Hot-plug listener failed: ", error.what());
            }
        }
    }

    std::list<HotplugHandler::HotplugListener*>& mListeners;
    std::mutex& mListenerMutex;
    WorkerThread mThread{"usb", "Hot-plug delivery failed"};
};

struct State {
    std::mutex lifecycleMutex;  // registration and the notifier's creation and end
    std::mutex listenerMutex;   // the list, and every listener call
    std::list<HotplugHandler::HotplugListener*> listeners;
    std::mutex notifierMutex;  // the notifier pointer as Post reads it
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
