#include "velmarausblib/src/driverapi/DriverDiscovery.h"

#include "basictools/stlutils/UnicodeText.h"
#include "velmarausblib/src/driverapi/TUSBDfuInterface.h"
#include "velmarausblib/src/driverapi/TUsbInterface.h"

namespace Velmara::USB {

std::vector<InterfaceKind> DiscoverDriverInterfaces(DeviceContext& context, const OpenParameters& parameters,
                                                    InterfaceKind forcedKind,
                                                    std::unique_ptr<IUsbGenericIface>& mainInterface)
{
    auto driver = std::make_unique<TUsbInterface>(&context, parameters);
    TUsbInterface& opened = *driver;
    mainInterface = std::move(driver);
    std::vector<InterfaceKind> kinds;
    if (opened.Open() != DeviceStatus::Success)
        return kinds;
    const DriverDeviceProperties& properties = opened.Properties();
    context.identifier.serial = stlutils::Utf16ToUtf8(properties.serialNumber);
    context.manufacturer = stlutils::Utf16ToUtf8(properties.manufacturer);
    context.product = stlutils::Utf16ToUtf8(properties.product);
    if (properties.flags & DriverDeviceFlag::Dfu)
        kinds.push_back(InterfaceKind::Dfu);
    if (forcedKind != InterfaceKind::None)
        kinds.push_back(forcedKind);
    if (properties.flags & (DriverDeviceFlag::AudioClass1 | DriverDeviceFlag::AudioClass2))
        kinds.push_back(InterfaceKind::Audio);
    return kinds;
}

std::shared_ptr<DfuInterface> CreateDriverDfuInterface(const InterfaceDescriptor& descriptor,
                                                       std::shared_ptr<DeviceContext> context)
{
    return std::make_shared<TUSBDfuInterface>(descriptor, std::move(context));
}

}  // namespace Velmara::USB
