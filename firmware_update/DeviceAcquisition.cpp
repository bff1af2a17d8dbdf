#include "firmware_update/DeviceAcquisition.h"

#include "basictools/log/CLog.h"
#include "firmware_update/PackageInfo.h"
#include "velmarausblib/src/DeviceManagerFactory.h"

#include <algorithm>
#include <cctype>

namespace Velmara::FwUpdate {

namespace {

constexpr const char* kAcquisitionCategory = "usb";

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool Names(const USB::UniqueDeviceIdentifier& wanted, const USB::UniqueDeviceIdentifier& device)
{
    if (device.pid != wanted.pid)
        return false;
    return (!wanted.serial.empty() && SameText(wanted.serial, device.serial)) ||
           (!wanted.uid.empty() && SameText(wanted.uid, device.uid));
}

}  // namespace

DeviceManagerFactory DefaultDeviceManagerFactory()
{
    return [](const USB::DeviceManagerSettings& settings) { return USB::CreateDeviceManager(settings); };
}

std::unique_ptr<USB::IDeviceManager> CreateDeviceManagerForUpdate(std::int32_t productId, std::int32_t method,
                                                                  const std::wstring& driverInterfaceId,
                                                                  const DeviceManagerFactory& factory)
{
    LOG_INFO(kAcquisitionCategory, "DFUUpdater Init with PID ", productId, " in mode ",
             method == MethodDfu ? " DFU." : " Bulk.");
    const std::vector<USB::ProductEntry> products{
        {static_cast<std::uint16_t>(productId), "", USB::InterfaceKind::None}};
    USB::DeviceManagerSettings settings;
    settings.products = &products;
    settings.registerHotplug = true;
    try {
        if (method == MethodBulk || method == MethodRkUpdate) {
            settings.type = USB::DeviceManagerType::Libusb;
            settings.vendorFilter = method == MethodBulk;
        } else if (!driverInterfaceId.empty()) {
            settings.type = USB::DeviceManagerType::DriverApi;
            settings.driverClassId = driverInterfaceId;
        } else {
            settings.type = USB::DeviceManagerType::Libusb;
        }
        return factory(settings);
    } catch (const std::exception& error) {
        LOG_ERROR(kAcquisitionCategory, "DeviceManager failed to be init: ", error.what());
        throw;
    }
}

FwUpdateErrorCode FindDevice(const USB::UniqueDeviceIdentifier& wanted, USB::UniqueDeviceIdentifier& found,
                             USB::IDeviceManager& manager)
{
    LOG_NOTICE(kAcquisitionCategory, "Searching for device with PID=", wanted.pid);
    const std::set<USB::UniqueDeviceIdentifier> devices = manager.GetDevices();
    if (devices.empty()) {
        LOG_ERROR(kAcquisitionCategory,
                  "Device not found. Please verify that you have specified the correct PID, or try "
                  "unplugging/re-plugging the device.");
        return DeviceNotFound;
    }
    if (wanted.serial.empty() && wanted.uid.empty()) {
        LOG_ERROR(kAcquisitionCategory,
                  "VelmaraUpdater::FindDevice: the device to update has neither serial nor uid");
        return DeviceNotFound;
    }
    const auto match =
        std::find_if(devices.begin(), devices.end(),
                     [&](const USB::UniqueDeviceIdentifier& device) { return Names(wanted, device); });
    if (match == devices.end()) {
        LOG_ERROR(kAcquisitionCategory, "VelmaraUpdater::FindDevice: device not found");
        return DeviceNotFound;
    }
    LOG_NOTICE(kAcquisitionCategory, "VelmaraUpdater::FindDevice: device found.");
    found = *match;
    return Success;
}

bool LocateDevice(USB::UniqueDeviceIdentifier& device, USB::IDeviceManager& manager)
{
    USB::UniqueDeviceIdentifier found;
    if (FindDevice(device, found, manager) != Success)
        return false;
    device.vid = found.vid;
    device.pid = found.pid;
    device.serial = found.serial;
    device.uid = found.uid;
    device.locationId = found.locationId;
    return true;
}

std::unique_ptr<USB::IDeviceManager> AcquireDevice(USB::UniqueDeviceIdentifier& device, std::int32_t method,
                                                   const std::wstring& driverInterfaceId,
                                                   const DeviceManagerFactory& factory)
{
    auto manager = CreateDeviceManagerForUpdate(device.pid, method, driverInterfaceId, factory);
    if (!manager || !LocateDevice(device, *manager))
        return nullptr;
    return manager;
}

}  // namespace Velmara::FwUpdate
