#pragma once

#include "velmarausblib/src/IUsbGenericIface.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

namespace Velmara::USB {

// The generic interface of a unit over the audio driver's API. The driver handle lives in the
// shared device context, so every interface of the unit sees a reopened handle; each object closes
// the handle it opened itself.
class TUsbInterface : public IUsbGenericIface {
public:
    TUsbInterface(DeviceContext* context, const OpenParameters& parameters);
    ~TUsbInterface() override;

    DeviceStatus Open() override;
    DeviceStatus Close() override;
    DeviceStatus GetDeviceDescriptor(libusb_device_descriptor& descriptor) override;
    DeviceStatus GetDeviceStrings(std::array<std::string, 3>& strings) override;
    DeviceStatus GetConfigDescriptor(ConfigDescriptor& descriptor) override;
    DeviceStatus GetStringDescriptor(std::string& text, std::uint8_t index, std::uint16_t language) override;
    DeviceStatus ControlTransfer(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                 std::uint16_t index, std::uint16_t length, std::uint8_t* data,
                                 std::uint32_t& transferred, unsigned int timeoutMs) override;
    DeviceStatus RawControlTransfer(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                    std::uint16_t index, std::uint8_t* data, std::uint16_t length,
                                    std::uint32_t& transferred, unsigned int timeoutMs) override;
    DeviceStatus ReadConfigDescriptorBytes(std::uint8_t* buffer, std::uint16_t length,
                                           std::uint32_t& transferred) override;
    DeviceStatus ReadStringDescriptorText(std::uint8_t index, std::uint16_t language, char16_t* buffer,
                                          std::size_t sizeInCharacters) override;
    DeviceStatus GetOpenParameters(OpenParameters& parameters) override;
    bool IsHighSpeed() override;
    // Converts a driver status; failures other than the quiet ones are logged with the driver's text.
    DeviceStatus TranslateStatus(std::uint32_t driverStatus) override;

    // Reads the driver's device properties into the record; InvalidDevice without a handle.
    DeviceStatus ReadDeviceProperties();
    // Reads the properties again (they carry the preferred-ASIO-device flag).
    DeviceStatus GetDeviceProperties() { return ReadDeviceProperties(); }
    // Makes the unit the driver's preferred ASIO device.
    DeviceStatus SetPreferredAsioDevice();

    const DriverDeviceProperties& Properties() const { return mProperties; }
    IDriverApi* Api() const { return mParameters.driverApi; }
    DriverHandle Handle() const;

private:
    void SetHandle(DriverHandle handle);

    DeviceContext* mContext;
    DriverHandle mOpened = 0;  // the handle this object opened and must close
    DriverDeviceProperties mProperties;
    OpenParameters mParameters;
};

}  // namespace Velmara::USB
