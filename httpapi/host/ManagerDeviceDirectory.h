#pragma once

#include "httpapi/api/IDeviceDirectory.h"

namespace Velmara::TessaroLib {
class TSManager;
}

namespace Velmara::httpweld {

// The host's side of the device directory: the units of its device manager, copied under the
// manager's lock. Entries without a device object (a rack's communication interface) are left out.
class ManagerDeviceDirectory final : public IDeviceDirectory {
public:
    explicit ManagerDeviceDirectory(const TessaroLib::TSManager& manager) : mManager(manager) {}

    std::vector<DeviceEntry> Snapshot() const override;
    std::shared_ptr<TessaroLib::TSDevice> Find(const std::string& serial) const override;

private:
    const TessaroLib::TSManager& mManager;
};

}  // namespace Velmara::httpweld
