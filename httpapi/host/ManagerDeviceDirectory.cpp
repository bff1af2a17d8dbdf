#include "httpapi/host/ManagerDeviceDirectory.h"

#include "velmarausblib/src/devices/TSManager.h"

namespace Velmara::httpweld {

std::vector<DeviceEntry> ManagerDeviceDirectory::Snapshot() const
{
    std::vector<DeviceEntry> entries;
    for (const auto& [identifier, device] : mManager.GetConnectedDevices())
        if (device)
            entries.push_back({identifier.serial, device});
    return entries;
}

std::shared_ptr<TessaroLib::TSDevice> ManagerDeviceDirectory::Find(const std::string& serial) const
{
    return mManager.GetDeviceBySerial(serial);
}

}  // namespace Velmara::httpweld
