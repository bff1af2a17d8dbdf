#pragma once

#include "velmarausblib/src/DeviceIdentifier.h"

namespace Velmara::USB {

// The process-wide hot-plug notifier. Sources (the platform's device notifications) post events;
// one notifier thread hands each event of the family's vendor to every registered listener, in
// arrival order. The thread starts with the first listener and stops when the last one leaves,
// so removing one device manager never silences the others.
class HotplugHandler {
public:
    class HotplugListener {
    public:
        virtual ~HotplugListener() = default;
        virtual void OnHotplugEvent(const UniqueDeviceIdentifier& identifier, bool arrived) = 0;
    };

    // Listeners are called on the notifier thread with the listener lock held: they must not add
    // or remove listeners from OnHotplugEvent.
    static void AddListener(HotplugListener* listener);
    // Removes every entry of the listener; returns once no call to it is running.
    static void RemoveListener(HotplugListener* listener);

    // When set (the default), sources drop events of other vendors before queueing them.
    static void SetVendorFilter(bool enabled);
    static bool VendorFilter();

    // Queues an event for delivery; dropped while no listener is registered.
    static void Post(const UniqueDeviceIdentifier& identifier, bool arrived);
    static bool IsRunning();
};

}  // namespace Velmara::USB
