#pragma once

#include "firmware_update/FwUpdateErrorCode.h"
#include "velmarausblib/src/IDeviceManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::FwUpdate {

// Makes a device manager from its settings (USB::CreateDeviceManager in the program).
using DeviceManagerFactory =
    std::function<std::unique_ptr<USB::IDeviceManager>(const USB::DeviceManagerSettings& settings)>;

DeviceManagerFactory DefaultDeviceManagerFactory();

// A manager for the product's devices, with the back end the method needs: libusb for the bulk
// and rkupdate methods, else the driver API when a driver interface identifier is given, else
// libusb. Errors of the factory are logged and passed on.
std::unique_ptr<USB::IDeviceManager> CreateDeviceManagerForUpdate(std::int32_t productId, std::int32_t method,
                                                                  const std::wstring& driverInterfaceId,
                                                                  const DeviceManagerFactory& factory);

// Finds the connected unit the identifier names: same product id and the same serial, or the
// same uid. An identifier with neither names no unit (two units of one model cannot be told
// apart): DeviceNotFound, as when the unit is not connected.
FwUpdateErrorCode FindDevice(const USB::UniqueDeviceIdentifier& wanted, USB::UniqueDeviceIdentifier& found,
                             USB::IDeviceManager& manager);

// Finds the unit in the manager and completes the identifier from it; false when it is not there.
bool LocateDevice(USB::UniqueDeviceIdentifier& device, USB::IDeviceManager& manager);

// Makes a manager and finds the unit in it, completing the identifier from it; none when either
// fails.
std::unique_ptr<USB::IDeviceManager> AcquireDevice(USB::UniqueDeviceIdentifier& device, std::int32_t method,
                                                   const std::wstring& driverInterfaceId,
                                                   const DeviceManagerFactory& factory);

}  // namespace Velmara::FwUpdate
