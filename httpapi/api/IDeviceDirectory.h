#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::TessaroLib {
class TSDevice;
}

namespace Velmara::httpweld {

// One present unit as the host lists it.
struct DeviceEntry {
    std::string serial;
    std::weak_ptr<TessaroLib::TSDevice> device;
};

// The host's present devices, handed to the API library in place of the device manager. Both calls
// look under the host's own lock and may be called from any thread; entries keep the host's order.
class IDeviceDirectory {
public:
    virtual std::vector<DeviceEntry> Snapshot() const = 0;
    // The device of the first present entry with the serial, or null; copies no other entry.
    virtual std::shared_ptr<TessaroLib::TSDevice> Find(const std::string& serial) const = 0;

protected:
    ~IDeviceDirectory() = default;
};

}  // namespace Velmara::httpweld
