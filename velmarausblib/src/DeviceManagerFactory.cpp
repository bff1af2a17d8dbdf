#include "velmarausblib/src/DeviceManagerFactory.h"

#include "velmarausblib/src/LibusbDeviceManager.h"
#include "velmarausblib/src/driverapi/TUSBDeviceManager.h"

namespace Velmara::USB {

std::unique_ptr<IDeviceManager> CreateDeviceManager(const DeviceManagerSettings& settings)
{
    static const std::vector<ProductEntry> noProducts;
    const std::vector<ProductEntry>& products = settings.products ? *settings.products : noProducts;
    switch (settings.type) {
        case DeviceManagerType::Libusb:
        case DeviceManagerType::LibusbNull:
        case DeviceManagerType::LibusbShared:
            return std::make_unique<LibusbDeviceManager>(settings.type, products,
                                                         static_cast<int>(settings.type),
                                                         settings.registerHotplug, settings.vendorFilter);
        case DeviceManagerType::Null:
            return std::make_unique<NullDeviceManager>(settings.type, noProducts);
        case DeviceManagerType::DriverApi:
            return std::make_unique<TUSBDeviceManager>(settings.type, products, settings.driverClassId);
    }
    return nullptr;
}

}  // namespace Velmara::USB
