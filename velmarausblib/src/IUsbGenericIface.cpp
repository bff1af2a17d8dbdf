#include "velmarausblib/src/IUsbGenericIface.h"

namespace Velmara::USB {

DeviceStatus IUsbGenericIface::ClaimInterface(int, int, std::uint8_t&, std::uint8_t&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::ReleaseInterface(int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::GetDeviceDescriptor(libusb_device_descriptor&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::GetDeviceStrings(std::array<std::string, 3>&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::GetConfigDescriptor(ConfigDescriptor&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::GetStringDescriptor(std::string&, std::uint8_t, std::uint16_t)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::BulkTransfer(std::uint8_t, std::uint8_t*, int, int&, unsigned int)
{
    return DeviceStatus::NotSupported;
}

DeviceStatus IUsbGenericIface::ControlTransferBuffer(std::uint8_t requestType, std::uint8_t request,
                                                     std::uint16_t value, std::uint16_t index,
                                                     std::vector<std::uint8_t>& data,
                                                     std::uint32_t& transferred, unsigned int timeoutMs)
{
    if (data.size() > 0xFFFF)
        return DeviceStatus::InvalidParameter;
    return ControlTransfer(requestType, request, value, index, static_cast<std::uint16_t>(data.size()),
                           data.data(), transferred, timeoutMs);
}

DeviceStatus IUsbGenericIface::ControlTransfer(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
                                               std::uint16_t, std::uint8_t*, std::uint32_t&, unsigned int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::SetConfiguration(int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::RawControlTransfer(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
                                                  std::uint8_t*, std::uint16_t, std::uint32_t&, unsigned int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::RawBulkTransfer(std::uint8_t, std::uint8_t*, int, int&, unsigned int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::ReadDeviceDescriptor(libusb_device_descriptor&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::ReadConfigDescriptorBytes(std::uint8_t*, std::uint16_t, std::uint32_t&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::GetActiveConfigDescriptor(libusb_config_descriptor*&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::GetConfigDescriptorByIndex(std::uint8_t, libusb_config_descriptor*&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::ReadStringDescriptor(std::uint8_t, std::uint16_t, std::uint8_t*, int, int&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::ReadStringDescriptorText(std::uint8_t, std::uint16_t, char16_t*, std::size_t)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::GetAlternateSetting(std::uint8_t, std::uint8_t&, unsigned int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::FindDfuInterface(int&, bool&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::RequestDfuMode(int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus IUsbGenericIface::TranslateStatus(std::uint32_t)
{
    return DeviceStatus::NotSupported;
}

}  // namespace Velmara::USB
