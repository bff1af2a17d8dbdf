#pragma once

#include "velmarausblib/src/DeviceIdentifier.h"

#include <mutex>

namespace Velmara::USB {

// Where the hot-plug notifier's events come from: the platform's device notifications, or the
// simulated units. While at least one user is attached, the source posts every arrival and removal
// to the notifier (HotplugHandler), dropping other vendors' devices while the vendor filter is set.
// The uid of a posted identifier is byte-identical to the one the matching driver back end reports.
class IHotplugSource {
public:
    virtual ~IHotplugSource() = default;

    // Counted: the first Attach starts the source, the last Detach stops it; once that Detach
    // returns, nothing is posted any more.
    void Attach();
    void Detach();

protected:
    // Posts one event when attached; safe from any thread.
    void Emit(const UniqueDeviceIdentifier& identifier, bool arrived);

    // Start and stop the source's own machinery (a thread, a callback registration).
    virtual void Start() {}
    virtual void Stop() {}

private:
    std::mutex mAttachMutex;  // the user count, Start and Stop
    std::mutex mEmitMutex;    // the active flag as Emit reads it
    int mUsers = 0;
    bool mActive = false;
};

}  // namespace Velmara::USB
