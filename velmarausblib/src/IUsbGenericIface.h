#pragma once

#include "velmarausblib/src/Descriptors.h"
#include "velmarausblib/src/UsbTypes.h"

#include <libusb-1.0/libusb.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::USB {

// The low-level access to one unit, over the audio driver's API or over libusb. Every operation
// a back end does not support answers NotSupported.
class IUsbGenericIface {
public:
    virtual ~IUsbGenericIface() = default;

    virtual DeviceStatus Open() = 0;
    virtual DeviceStatus Close() = 0;
    virtual DeviceStatus ClaimInterface(int configIndex, int interfaceNumber, std::uint8_t& firstEndpoint,
                                        std::uint8_t& secondEndpoint);
    virtual DeviceStatus ReleaseInterface(int interfaceNumber);
    virtual DeviceStatus GetDeviceDescriptor(libusb_device_descriptor& descriptor);
    // Manufacturer, product and serial number, in this order.
    virtual DeviceStatus GetDeviceStrings(std::array<std::string, 3>& strings);
    virtual DeviceStatus GetConfigDescriptor(ConfigDescriptor& descriptor);
    virtual DeviceStatus GetStringDescriptor(std::string& text, std::uint8_t index, std::uint16_t language);
    virtual DeviceStatus BulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length, int& transferred,
                                      unsigned int timeoutMs);
    virtual DeviceStatus ControlTransferBuffer(std::uint8_t requestType, std::uint8_t request,
                                               std::uint16_t value, std::uint16_t index,
                                               std::vector<std::uint8_t>& data, std::uint32_t& transferred,
                                               unsigned int timeoutMs);
    virtual DeviceStatus ControlTransfer(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                         std::uint16_t index, std::uint16_t length, std::uint8_t* data,
                                         std::uint32_t& transferred, unsigned int timeoutMs);
    virtual DeviceStatus SetConfiguration(int configuration);
    virtual DeviceStatus RawControlTransfer(std::uint8_t requestType, std::uint8_t request,
                                            std::uint16_t value, std::uint16_t index, std::uint8_t* data,
                                            std::uint16_t length, std::uint32_t& transferred,
                                            unsigned int timeoutMs);
    virtual DeviceStatus RawBulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length,
                                         int& transferred, unsigned int timeoutMs);
    virtual DeviceStatus ReadDeviceDescriptor(libusb_device_descriptor& descriptor);
    virtual DeviceStatus ReadConfigDescriptorBytes(std::uint8_t* buffer, std::uint16_t length,
                                                   std::uint32_t& transferred);
    // The caller frees the returned descriptor with libusb_free_config_descriptor.
    virtual DeviceStatus GetActiveConfigDescriptor(libusb_config_descriptor*& descriptor);
    virtual DeviceStatus GetConfigDescriptorByIndex(std::uint8_t index,
                                                    libusb_config_descriptor*& descriptor);
    virtual DeviceStatus ReadStringDescriptor(std::uint8_t index, std::uint16_t language,
                                              std::uint8_t* buffer, int length, int& count);
    virtual DeviceStatus ReadStringDescriptorText(std::uint8_t index, std::uint16_t language,
                                                  char16_t* buffer, std::size_t sizeInCharacters);
    virtual DeviceStatus GetAlternateSetting(std::uint8_t interfaceNumber, std::uint8_t& setting,
                                             unsigned int timeoutMs);
    virtual DeviceStatus GetOpenParameters(OpenParameters& parameters) = 0;
    virtual DeviceStatus FindDfuInterface(int& interfaceIndex, bool& alreadyInDfuMode);
    virtual DeviceStatus RequestDfuMode(int interfaceNumber);
    virtual bool IsHighSpeed() = 0;
    virtual DeviceStatus TranslateStatus(std::uint32_t driverStatus);
};

}  // namespace Velmara::USB
