#pragma once

#include "velmarausblib/src/IDeviceManager.h"

#include <memory>

namespace Velmara::USB {

// The manager of the settings' back end; empty for an unknown type. Constructors' exceptions pass
// through.
std::unique_ptr<IDeviceManager> CreateDeviceManager(const DeviceManagerSettings& settings);

}  // namespace Velmara::USB
