/*
 * Gives each operation of the driver interface a default body for back ends that lack it. The
 * defaults ignore their arguments, touch no device and leave output references and buffers exactly
 * as the caller passed them. Operations with a status answer NotSupported, while the others answer
 * a neutral value: false, 0 or an empty string. A back end overrides what it can carry out, and
 * callers need no null checks or capability queries. Since outputs stay unwritten, a caller must
 * look at the status before it reads them.
 */
#include "velmarausblib/src/driverapi/IDriverApi.h"

namespace Velmara::USB {

// False for every version pair, so a back end passes a version check only once it overrides this.
bool IDriverApi::CheckApiVersion(std::uint32_t, std::uint32_t)
{
    return false;
}

std::uint32_t IDriverApi::GetApiVersion()
{
    // In the version layout, 0 reads as major 0, minor 0.
    return 0;
}

DriverStatus IDriverApi::EnumerateDevices()
{
    return DriverCode::NotSupported;
}

std::uint32_t IDriverApi::GetDeviceCount()
{
    // With a count of 0, a loop over device indices runs no turn, even if the caller ignored the
    // failed enumeration.
    return 0;
}

// The handle reference is not reset to 0 here; it keeps whatever the caller had in it.
DriverStatus IDriverApi::OpenDeviceByIndex(std::uint32_t, DriverHandle&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::CloseDevice(DriverHandle)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetDeviceProperties(DriverHandle, DriverDeviceProperties&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetDeviceInstanceIdString(DriverHandle, std::u16string&)
{
    return DriverCode::NotSupported;
}

// The libusb back end overrides this with Success, so NotSupported comes only from a back end
// without its own version.
DriverStatus IDriverApi::UnregisterPnpNotification()
{
    return DriverCode::NotSupported;
}

// The transferred count is not zeroed, unlike in the libusb override, which clears it before
// anything can fail.
DriverStatus IDriverApi::GetUsbConfigDescriptor(DriverHandle, std::uint8_t*, std::uint16_t, std::uint32_t&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetUsbStringDescriptorString(DriverHandle, std::uint8_t, std::uint16_t,
                                                      std::u16string&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::ClassVendorRequestOut(DriverHandle, std::uint32_t, std::uint32_t, std::uint8_t,
                                               std::uint16_t, std::uint16_t, std::uint16_t,
                                               const std::uint8_t*, std::uint32_t&, unsigned int)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::ClassVendorRequestIn(DriverHandle, std::uint32_t, std::uint32_t, std::uint8_t,
                                              std::uint16_t, std::uint16_t, std::uint16_t, std::uint8_t*,
                                              std::uint32_t&, unsigned int)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::AudioControlRequestSet(DriverHandle, std::uint8_t, std::uint8_t, std::uint8_t,
                                                std::uint8_t, const std::uint8_t*, std::uint16_t,
                                                std::uint32_t&, unsigned int)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::AudioControlRequestGet(DriverHandle, std::uint8_t, std::uint8_t, std::uint8_t,
                                                std::uint8_t, std::uint8_t*, std::uint16_t, std::uint32_t&,
                                                unsigned int)
{
    return DriverCode::NotSupported;
}

// NotSupported says the operation is absent; a back end that has the operation but nothing to
// deliver can answer NoNotification, as the libusb one does.
DriverStatus IDriverApi::ReadDeviceNotification(DriverHandle, DriverNotification&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetSupportedSampleRates(DriverHandle, std::uint32_t, std::vector<std::uint32_t>&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::SetSampleRate(DriverHandle, std::uint32_t)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetSupportedClockSources(DriverHandle, std::uint32_t,
                                                  std::vector<DriverClockSource>&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetCurrentClockSource(DriverHandle, DriverClockSource&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::SetCurrentClockSource(DriverHandle, std::uint32_t)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetCurrentStreamFormat(DriverHandle, std::uint32_t, DriverStreamFormat&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::SetCurrentStreamFormat(DriverHandle, std::uint32_t, std::uint32_t)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetStreamFormatSelectionMode(DriverHandle, std::uint32_t&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetAsioInstanceInfo(std::uint32_t, DriverAsioInstanceInfo&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::SetAsioBufferPreferredSize(std::uint32_t, std::uint32_t, std::uint32_t,
                                                    std::uint32_t)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::SetPreferredAsioDevice(DriverHandle)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetDspProperty(DriverHandle, std::vector<std::uint8_t>&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::SetDspProperty(DriverHandle, const std::vector<std::uint8_t>&)
{
    return DriverCode::NotSupported;
}

std::string IDriverApi::StatusCodeString(DriverStatus)
{
    return {};
}

DriverStatus IDriverApi::LoadFirmwareImageFromFile(const std::wstring&, std::uint32_t)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::GetFirmwareImageSize(std::uint32_t&, std::uint32_t)
{
    return DriverCode::NotSupported;
}

// Neither the buffer nor the count is written, so the count must not be used as a length after
// this answer.
DriverStatus IDriverApi::GetFirmwareImage(std::uint8_t*, std::uint32_t, std::uint32_t&, std::uint32_t)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::StartDfuDownload(std::uint32_t, std::uint32_t, std::uint32_t)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::StartDfuUpload(std::uint32_t, std::uint32_t, std::uint32_t)
{
    return DriverCode::NotSupported;
}

// A default-built DriverDfuStatus still reads Idle with a completion status of Success after this
// call, so only the returned status shows that no DFU procedure exists.
DriverStatus IDriverApi::GetDfuStatus(DriverDfuStatus&)
{
    return DriverCode::NotSupported;
}

DriverStatus IDriverApi::EndDfuProc()
{
    return DriverCode::NotSupported;
}

}  // namespace Velmara::USB
