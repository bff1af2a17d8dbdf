#pragma once

#include "velmarausblib/src/IUsbGenericIface.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <mutex>
#include <shared_mutex>
#include <utility>

namespace Velmara::USB {

// The generic interface of a unit over the audio driver's API. The driver handle lives in the
// shared device context, so every interface of the unit sees a reopened handle; each object closes
// the handle it opened itself. Any thread may call it: a call that uses the handle holds the
// context's handle lock shared, opening and closing hold it exclusively.
class TUsbInterface : public IUsbGenericIface {
public:
    // The context is the unit's (not null) and outlives the interface.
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

    // What a call does when the driver no longer knows the handle it used.
    enum class OnInvalidDevice { Keep, Reopen };
    // Runs call(api, handle) -> DriverStatus with the unit's handle held open, and translates the
    // status; GenericFailure without an API. With Reopen, an InvalidDevice answer opens the unit
    // again, unless another thread already replaced the handle that failed.
    template <typename Call>
    DeviceStatus CallDriver(Call&& call, OnInvalidDevice onInvalid = OnInvalidDevice::Keep);

    // Reads the driver's device properties into the record; InvalidDevice without a handle.
    DeviceStatus ReadDeviceProperties();
    // Reads the properties again (they carry the preferred-ASIO-device flag).
    DeviceStatus GetDeviceProperties() { return ReadDeviceProperties(); }
    // Makes the unit the driver's preferred ASIO device.
    DeviceStatus SetPreferredAsioDevice();

    // A copy of the properties last read.
    DriverDeviceProperties Properties() const;
    IDriverApi* Api() const { return mParameters.driverApi; }
    DriverHandle Handle() const;

private:
    std::shared_mutex& HandleMutex() const { return mContext->handleMutex; }
    // These run with the handle lock held (shared for reading the handle, exclusive for the rest).
    DriverHandle HandleLocked() const;
    void SetHandleLocked(DriverHandle handle);
    DeviceStatus OpenLocked();
    void CloseLocked();
    DeviceStatus ReadPropertiesLocked();
    // Opens the unit again unless the handle is no longer the one that failed.
    void Reopen(DriverHandle failed);

    DeviceContext* mContext;
    DriverHandle mOpened = 0;  // the handle this object opened and must close (handle lock)
    mutable std::mutex mPropertiesMutex;
    DriverDeviceProperties mProperties;
    OpenParameters mParameters;
};

template <typename Call>
DeviceStatus TUsbInterface::CallDriver(Call&& call, OnInvalidDevice onInvalid)
{
    IDriverApi* api = Api();
    if (!api)
        return DeviceStatus::GenericFailure;
    DriverHandle used = 0;
    DriverStatus result = 0;
    {
        std::shared_lock<std::shared_mutex> lock(HandleMutex());
        used = HandleLocked();
        result = std::forward<Call>(call)(*api, used);
    }
    const DeviceStatus status = TranslateStatus(result);
    if (status == DeviceStatus::InvalidDevice && onInvalid == OnInvalidDevice::Reopen)
        Reopen(used);
    return status;
}

}  // namespace Velmara::USB
