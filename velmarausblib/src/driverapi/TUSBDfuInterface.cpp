/*
 * Passes firmware images between files and the audio driver: SetImageFile() has the driver load
 * one, SaveImage() fetches the uploaded one and writes it out. Both reach the driver through the
 * TUsbInterface that Open() creates, and report InvalidDevice without it. The single DFU steps at
 * the end are declined, since the device manager runs the driver's own procedure.
 */
#include "velmarausblib/src/driverapi/TUSBDfuInterface.h"

#include "velmarausblib/src/SaveImageFile.h"
#include "velmarausblib/src/driverapi/TUsbInterface.h"

#include <utf8.h>

#include <iterator>
#include <vector>

namespace Velmara::USB {

namespace {

constexpr std::uint32_t UploadedImage = 1;

}  // namespace

// The cast holds because Open() installs a TUsbInterface and nothing else; null before that.
TUsbInterface* TUSBDfuInterface::Driver() const
{
    return static_cast<TUsbInterface*>(GetGenericInterface());
}

// Contacts no device. A second call keeps the existing interface and ignores the new parameters.
DeviceStatus TUSBDfuInterface::Open(const OpenParameters& parameters)
{
    if (!Driver())
        SetGenericInterface(std::make_unique<TUsbInterface>(GetContext(), parameters));
    return DeviceStatus::Success;
}

DeviceStatus TUSBDfuInterface::EnterDfuMode(bool&)
{
    return DeviceStatus::GenericFailure;
}

DeviceStatus TUSBDfuInterface::SetImageFile(const std::wstring& path)
{
    if (!Driver() || !Driver()->Api())
        return DeviceStatus::InvalidDevice;
    return DriverStatusToDeviceStatus(Driver()->Api()->LoadFirmwareImageFromFile(path, 0));
}

// Decodes UTF-8 to one wchar_t per code point, which needs a 32-bit wchar_t. Malformed text, such
// as a lone 0xFF byte, gives InvalidParameter.
DeviceStatus TUSBDfuInterface::SetImageFile(const std::string& path)
{
    std::wstring wide;
    try {
        utf8::utf8to32(path.begin(), path.end(), std::back_inserter(wide));
    } catch (const utf8::exception&) {
        return DeviceStatus::InvalidParameter;
    }
    return SetImageFile(wide);
}

DeviceStatus TUSBDfuInterface::SaveImage(const std::string& path)
{
    if (!Driver() || !Driver()->Api())
        return DeviceStatus::InvalidDevice;
    IDriverApi& api = *Driver()->Api();
    std::uint32_t size = 0;
    DeviceStatus status = DriverStatusToDeviceStatus(api.GetFirmwareImageSize(size, UploadedImage));
    if (status != DeviceStatus::Success)
        return status;
    std::vector<std::uint8_t> image(size);
    std::uint32_t count = 0;
    status = DriverStatusToDeviceStatus(api.GetFirmwareImage(image.data(), size, count, 0));
    if (status != DeviceStatus::Success)
        return status;
    // A short read, say 65000 of 65536 bytes, must not reach the file, so an existing backup stays
    // as it was.
    if (count != size)
        return DeviceStatus::GenericFailure;
    return SaveImageFile(path, image) ? DeviceStatus::Success : DeviceStatus::GenericFailure;
}

DeviceStatus TUSBDfuInterface::Finish(int)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus TUSBDfuInterface::GetStatus(int, DfuProgress&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus TUSBDfuInterface::Upload(const std::string&)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus TUSBDfuInterface::Download(const std::string&, std::uint16_t)
{
    return DeviceStatus::NotSupported;
}
DeviceStatus TUSBDfuInterface::FindDfuInterface(int&, bool&)
{
    return DeviceStatus::NotSupported;
}

}  // namespace Velmara::USB
