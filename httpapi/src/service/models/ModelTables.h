#pragma once

#include "httpapi/src/service/DevicePoller.h"
#include "httpapi/src/service/StateObserverRegistry.h"

#include <memory>

namespace Velmara::httpweld {

// The resource table of the 0xE504 model.
std::unique_ptr<ResourceTable> MakeTsLoftTable(
    DevicePoller::Clocking clocking = DevicePoller::Clocking::OwnThread);
// The resource table of the rack (0xE520).
std::unique_ptr<ResourceTable> MakeTsRack16Table(
    DevicePoller::Clocking clocking = DevicePoller::Clocking::OwnThread);
// Both, by product identifier: what the service serves.
StateObserverRegistry::ModelTables MakeModelTables(
    DevicePoller::Clocking clocking = DevicePoller::Clocking::OwnThread);

}  // namespace Velmara::httpweld
