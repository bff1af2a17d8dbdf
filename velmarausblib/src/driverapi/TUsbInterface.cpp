#include "velmarausblib/src/driverapi/TUsbInterface.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/UnicodeText.h"
#include "velmarausblib/src/protocol/UsbRequests.h"

#include <algorithm>
#include <cstring>

namespace Velmara::USB {

namespace {

using Protocol::DirectionIn;
using Protocol::RequestType::TypeClass;
using Protocol::RequestType::TypeMask;
using Protocol::RequestType::TypeVendor;
constexpr std::size_t StringCharacters = 128;

}  // namespace

TUsbInterface::TUsbInterface(DeviceContext* context, const OpenParameters& parameters)
    : mContext(context), mParameters(parameters)
{}

TUsbInterface::~TUsbInterface()
{
    Close();
}

DriverHandle TUsbInterface::Handle() const
{
    return mContext ? static_cast<DriverHandle>(reinterpret_cast<std::uintptr_t>(mContext->handle)) : 0;
}

void TUsbInterface::SetHandle(DriverHandle handle)
{
    if (mContext)
        mContext->handle = reinterpret_cast<void*>(static_cast<std::uintptr_t>(handle));
}

DeviceStatus TUsbInterface::Open()
{
    Close();
    SetHandle(0);
    IDriverApi* api = Api();
    if (!api)
        return DeviceStatus::GenericFailure;
    const std::string name = mContext ? mContext->identifier.ToString() : std::string();
    DriverHandle handle = 0;
    DeviceStatus status = TranslateStatus(api->OpenDeviceByIndex(mParameters.deviceIndex, handle));
    if (status != DeviceStatus::Success) {
        LOG_INFO("usb", "Failed to open device: ", name);
        return status;
    }
    // A reopen after the unit left may find another unit at its index: never talk to that one.
    std::u16string instanceId;
    if (mContext && !mContext->identifier.uid.empty() &&
        (api->GetDeviceInstanceIdString(handle, instanceId) != DriverCode::Success ||
         stlutils::Utf16ToUtf8(instanceId) != mContext->identifier.uid)) {
        api->CloseDevice(handle);
        LOG_INFO("usb", "Failed to open device: ", name, " (another device is at its index)");
        return DeviceStatus::InvalidDevice;
    }
    mOpened = handle;
    SetHandle(handle);
    LOG_INFO("usb", "Successfuly opened device: ", name);
    status = ReadDeviceProperties();
    if (status != DeviceStatus::Success) {
        mProperties = {};
        LOG_INFO("usb", "Failed to get device properties: ", name);
    }
    return status;
}

DeviceStatus TUsbInterface::Close()
{
    if (mOpened != 0 && Api())
        Api()->CloseDevice(mOpened);
    if (Handle() == mOpened)
        SetHandle(0);
    mOpened = 0;
    return DeviceStatus::Success;
}

DeviceStatus TUsbInterface::ReadDeviceProperties()
{
    if (Handle() == 0 || !Api())
        return DeviceStatus::InvalidDevice;
    DriverDeviceProperties properties;
    const DeviceStatus status = TranslateStatus(Api()->GetDeviceProperties(Handle(), properties));
    if (status == DeviceStatus::Success)
        mProperties = std::move(properties);
    return status;
}

DeviceStatus TUsbInterface::SetPreferredAsioDevice()
{
    if (!Api())
        return DeviceStatus::GenericFailure;
    return TranslateStatus(Api()->SetPreferredAsioDevice(Handle()));
}

DeviceStatus TUsbInterface::GetDeviceDescriptor(libusb_device_descriptor& descriptor)
{
    if (mProperties.vendorId == 0 && mProperties.productId == 0) {
        if (const DeviceStatus status = ReadDeviceProperties(); status != DeviceStatus::Success)
            return status;
    }
    std::memset(&descriptor, 0, sizeof(descriptor));
    descriptor.idVendor = static_cast<std::uint16_t>(mProperties.vendorId);
    descriptor.idProduct = static_cast<std::uint16_t>(mProperties.productId);
    descriptor.bcdDevice = static_cast<std::uint16_t>(mProperties.revisionNumber);
    return DeviceStatus::Success;
}

DeviceStatus TUsbInterface::GetDeviceStrings(std::array<std::string, 3>& strings)
{
    strings = {stlutils::Utf16ToUtf8(mProperties.manufacturer), stlutils::Utf16ToUtf8(mProperties.product),
               stlutils::Utf16ToUtf8(mProperties.serialNumber)};
    return DeviceStatus::Success;
}

DeviceStatus TUsbInterface::GetConfigDescriptor(ConfigDescriptor& descriptor)
{
    std::uint8_t header[4] = {};
    std::uint32_t transferred = 0;
    DeviceStatus status = ReadConfigDescriptorBytes(header, sizeof(header), transferred);
    if (status != DeviceStatus::Success)
        return status;
    if (transferred != sizeof(header))
        return DeviceStatus::BadDeviceResponse;
    const auto total = static_cast<std::uint16_t>(header[2] | (header[3] << 8));
    std::vector<std::uint8_t> bytes(total);
    status = ReadConfigDescriptorBytes(bytes.data(), total, transferred);
    if (status != DeviceStatus::Success)
        return status;
    if (transferred != total)
        return DeviceStatus::BadDeviceResponse;
    std::optional<ConfigDescriptor> parsed = ParseConfigDescriptor(bytes.data(), bytes.size());
    if (!parsed)
        return DeviceStatus::BadDeviceResponse;
    descriptor = std::move(*parsed);
    return DeviceStatus::Success;
}

DeviceStatus TUsbInterface::GetStringDescriptor(std::string& text, std::uint8_t index, std::uint16_t language)
{
    char16_t buffer[StringCharacters] = {};
    const DeviceStatus status = ReadStringDescriptorText(index, language, buffer, StringCharacters);
    if (status == DeviceStatus::Success)
        text = stlutils::Utf16ToUtf8(buffer);
    return status;
}

DeviceStatus TUsbInterface::ControlTransfer(std::uint8_t requestType, std::uint8_t request,
                                            std::uint16_t value, std::uint16_t index, std::uint16_t length,
                                            std::uint8_t* data, std::uint32_t& transferred,
                                            unsigned int timeoutMs)
{
    return RawControlTransfer(requestType, request, value, index, data, length, transferred, timeoutMs);
}

DeviceStatus TUsbInterface::RawControlTransfer(std::uint8_t requestType, std::uint8_t request,
                                               std::uint16_t value, std::uint16_t index, std::uint8_t* data,
                                               std::uint16_t length, std::uint32_t& transferred,
                                               unsigned int timeoutMs)
{
    const std::uint8_t type = requestType & TypeMask;
    if (type != TypeClass && type != TypeVendor)
        return DeviceStatus::NotSupported;
    if (!Api())
        return DeviceStatus::GenericFailure;
    const std::uint32_t kind = type == TypeClass ? DriverRequestKind::Class : DriverRequestKind::Vendor;
    const std::uint32_t recipient = requestType & 0x03;
    const DriverStatus result = (requestType & DirectionIn)
                                    ? Api()->ClassVendorRequestIn(Handle(), recipient, kind, request, index,
                                                                  value, length, data, transferred, timeoutMs)
                                    : Api()->ClassVendorRequestOut(Handle(), recipient, kind, request, index,
                                                                   value, length, data, transferred,
                                                                   timeoutMs);
    const DeviceStatus status = TranslateStatus(result);
    if (status == DeviceStatus::InvalidDevice)
        Open();
    return status;
}

DeviceStatus TUsbInterface::ReadConfigDescriptorBytes(std::uint8_t* buffer, std::uint16_t length,
                                                      std::uint32_t& transferred)
{
    if (!Api())
        return DeviceStatus::GenericFailure;
    return TranslateStatus(Api()->GetUsbConfigDescriptor(Handle(), buffer, length, transferred));
}

DeviceStatus TUsbInterface::ReadStringDescriptorText(std::uint8_t index, std::uint16_t language,
                                                     char16_t* buffer, std::size_t sizeInCharacters)
{
    if (!Api() || sizeInCharacters == 0)
        return DeviceStatus::GenericFailure;
    std::u16string text;
    const DeviceStatus status =
        TranslateStatus(Api()->GetUsbStringDescriptorString(Handle(), index, language, text));
    if (status != DeviceStatus::Success)
        return status;
    const std::size_t count = std::min(text.size(), sizeInCharacters - 1);
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = u'\0';
    return status;
}

DeviceStatus TUsbInterface::GetOpenParameters(OpenParameters& parameters)
{
    parameters = mParameters;
    return DeviceStatus::Success;
}

bool TUsbInterface::IsHighSpeed()
{
    return (mProperties.flags & DriverDeviceFlag::HighSpeed) != 0;
}

DeviceStatus TUsbInterface::TranslateStatus(std::uint32_t driverStatus)
{
    if (driverStatus != DriverCode::Success && !IsQuietDriverStatus(driverStatus))
        LOG_ERROR("usb",
                  "TUSB Command failed: ", Api() ? Api()->StatusCodeString(driverStatus) : std::string());
    return DriverStatusToDeviceStatus(driverStatus);
}

}  // namespace Velmara::USB
