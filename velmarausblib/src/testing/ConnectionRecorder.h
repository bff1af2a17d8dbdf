#pragma once

// Test support: a device-manager listener that records the connection changes it hears of.

#include "basictools/testing/Inbox.h"
#include "velmarausblib/src/IDeviceManager.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::USB::Testing {

// A unit and whether it came (true) or went (false).
using ConnectionChange = std::pair<UniqueDeviceIdentifier, bool>;

// Records the changes from any thread; a test reads them or waits for them.
class ConnectionRecorder : public IDeviceManager::ManagerListener {
public:
    void OnDeviceConnectionChanged(const UniqueDeviceIdentifier& unit, bool connected) override
    {
        mChanges.Push({unit, connected});
    }

    std::vector<ConnectionChange> Changes() { return mChanges.Values(); }
    // The changes once count of them came, or those that came in time.
    std::vector<ConnectionChange> WaitFor(std::size_t count) { return mChanges.WaitFor(count); }
    void Clear() { mChanges.Clear(); }

private:
    ::Velmara::Testing::Inbox<ConnectionChange> mChanges;
};

// The changes with the units named by one field of their identifier (uid, serial, locationId).
inline std::vector<std::pair<std::string, bool>> NamedBy(std::string UniqueDeviceIdentifier::*field,
                                                         const std::vector<ConnectionChange>& changes)
{
    std::vector<std::pair<std::string, bool>> named;
    for (const auto& [unit, connected] : changes)
        named.emplace_back(unit.*field, connected);
    return named;
}

}  // namespace Velmara::USB::Testing
