#include "velmarausblib/src/LibusbInterface.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/UnicodeText.h"
#include "velmarausblib/src/Descriptors.h"
#include "velmarausblib/src/libusb_wrapper/FiniteTimeout.h"
#include "velmarausblib/src/libusb_wrapper/LibusbStatus.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/protocol/UsbRequests.h"

namespace Velmara::USB {

namespace {

constexpr int StringBufferSize = 255;

}  // namespace

LibusbInterface::LibusbInterface(DeviceContext* context, libusb_device* device,
                                 std::shared_ptr<PollClock> clock)
    : mContext(context), mDevice(device), mClock(std::move(clock))
{}

LibusbInterface::~LibusbInterface()
{
    Close();
}

libusb_device_handle* LibusbInterface::Handle() const
{
    return mContext ? static_cast<libusb_device_handle*>(mContext->handle.load()) : nullptr;
}

DeviceStatus LibusbInterface::EnsureOpen()
{
    return Handle() ? DeviceStatus::Success : Open();
}

DeviceStatus LibusbInterface::Open()
{
    if (!mDevice || !mContext)
        return DeviceStatus::InvalidDevice;
    if (Handle())
        return DeviceStatus::Success;
    ILibusb* lib = CurrentLibusb();
    if (!lib)
        return DeviceStatus::GenericFailure;

    libusb_device_handle* handle = nullptr;
    const DeviceStatus status = FromLibusbError(lib->libusb_open(mDevice, &handle));
    if (status != DeviceStatus::Success) {
        LOG_ERROR("usb", "Failed to open device with uid=", mContext->identifier, "(", StatusName(status),
                  ")");
        return status;
    }
    mContext->handle = handle;
    LOG_INFO("usb", "Successfuly opened device with uid=", mContext->identifier);

    libusb_device_descriptor descriptor{};
    if (ReadDeviceDescriptor(descriptor) != DeviceStatus::Success)
        return DeviceStatus::Success;
    LOG_INFO("usb", "Get device descriptor: VID=", descriptor.idVendor, ", PID=", descriptor.idProduct);
    const std::pair<std::uint8_t, std::string*> strings[] = {
        {descriptor.iManufacturer, &mContext->manufacturer},
        {descriptor.iProduct, &mContext->product},
        {descriptor.iSerialNumber, &mContext->identifier.serial},
    };
    for (const auto& [index, target] : strings)
        if (index != 0)
            GetStringDescriptor(*target, index, Protocol::EnglishLanguage);
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::Close()
{
    libusb_device_handle* handle = Handle();
    if (!handle)
        return DeviceStatus::Success;
    LOG_INFO("usb", "Close device: ", mContext->identifier.uid);
    if (ILibusb* lib = CurrentLibusb())
        lib->libusb_close(handle);
    mContext->handle = nullptr;
    mDevice = nullptr;
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::ClaimInterface(int configIndex, int interfaceNumber,
                                             std::uint8_t& firstEndpoint, std::uint8_t& secondEndpoint)
{
    libusb_device_handle* handle = Handle();
    ILibusb* lib = CurrentLibusb();
    if (!handle || !lib)
        return DeviceStatus::InvalidDevice;

    DeviceStatus status = FromLibusbError(lib->libusb_claim_interface(handle, interfaceNumber));
    if (status != DeviceStatus::Success) {
        status = FromLibusbError(lib->libusb_detach_kernel_driver(handle, interfaceNumber));
        if (status != DeviceStatus::Success) {
            LOG_INFO("usb", "Unable to detach kernel driver");
            Close();
            return status;
        }
        status = FromLibusbError(lib->libusb_claim_interface(handle, interfaceNumber));
        if (status != DeviceStatus::Success) {
            LOG_INFO("usb", "Cannot claim interface:");
            Close();
            return status;
        }
    }

    libusb_config_descriptor* config = nullptr;
    if (lib->libusb_get_config_descriptor(mDevice, static_cast<std::uint8_t>(configIndex), &config) == 0 &&
        config) {
        if (interfaceNumber >= 0 && interfaceNumber < config->bNumInterfaces) {
            const libusb_interface& iface = config->interface[interfaceNumber];
            if (iface.num_altsetting > 0 && iface.altsetting[0].bNumEndpoints >= 2) {
                firstEndpoint = iface.altsetting[0].endpoint[0].bEndpointAddress;
                secondEndpoint = iface.altsetting[0].endpoint[1].bEndpointAddress;
            }
        }
        lib->libusb_free_config_descriptor(config);
    }
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::ReleaseInterface(int interfaceNumber)
{
    libusb_device_handle* handle = Handle();
    ILibusb* lib = CurrentLibusb();
    if (!handle || !lib)
        return DeviceStatus::InvalidDevice;
    return FromLibusbError(lib->libusb_release_interface(handle, interfaceNumber));
}

DeviceStatus LibusbInterface::GetDeviceDescriptor(libusb_device_descriptor& descriptor)
{
    return ReadDeviceDescriptor(descriptor);
}

DeviceStatus LibusbInterface::ReadDeviceDescriptor(libusb_device_descriptor& descriptor)
{
    ILibusb* lib = CurrentLibusb();
    if (!mDevice || !lib)
        return DeviceStatus::InvalidDevice;
    return FromLibusbError(lib->libusb_get_device_descriptor(mDevice, &descriptor));
}

DeviceStatus LibusbInterface::GetDeviceStrings(std::array<std::string, 3>& strings)
{
    if (mContext)
        strings = {mContext->manufacturer, mContext->product, mContext->identifier.serial};
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::GetConfigDescriptor(ConfigDescriptor& descriptor)
{
    libusb_config_descriptor* config = nullptr;
    const DeviceStatus status = GetActiveConfigDescriptor(config);
    if (status != DeviceStatus::Success || !config)
        return status;
    descriptor = ToConfigDescriptor(*config);
    CurrentLibusb()->libusb_free_config_descriptor(config);
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::GetActiveConfigDescriptor(libusb_config_descriptor*& descriptor)
{
    ILibusb* lib = CurrentLibusb();
    if (!mDevice || !lib)
        return DeviceStatus::InvalidDevice;
    int result = lib->libusb_get_active_config_descriptor(mDevice, &descriptor);
    if (result == LIBUSB_ERROR_NOT_FOUND) {
        // Not configured yet: select the first configuration and read that one.
        libusb_device_handle* handle = Handle();
        if (!handle)
            return DeviceStatus::GenericFailure;
        result = lib->libusb_set_configuration(handle, 1);
        int value = 0;
        if (result == 0)
            result = lib->libusb_get_configuration(handle, &value);
        if (result == 0)
            result = lib->libusb_get_config_descriptor(
                mDevice, static_cast<std::uint8_t>(value > 0 ? value - 1 : 0), &descriptor);
    }
    return FromLibusbError(result);
}

DeviceStatus LibusbInterface::GetConfigDescriptorByIndex(std::uint8_t index,
                                                         libusb_config_descriptor*& descriptor)
{
    ILibusb* lib = CurrentLibusb();
    if (!mDevice || !lib)
        return DeviceStatus::InvalidDevice;
    return FromLibusbError(lib->libusb_get_config_descriptor(mDevice, index, &descriptor));
}

DeviceStatus LibusbInterface::SetConfiguration(int configuration)
{
    libusb_device_handle* handle = Handle();
    ILibusb* lib = CurrentLibusb();
    if (!handle || !lib)
        return DeviceStatus::GenericFailure;
    return FromLibusbError(lib->libusb_set_configuration(handle, configuration));
}

DeviceStatus LibusbInterface::GetStringDescriptor(std::string& text, std::uint8_t index,
                                                  std::uint16_t language)
{
    text.clear();
    const DeviceStatus opened = EnsureOpen();
    if (opened != DeviceStatus::Success)
        return opened;
    std::uint8_t buffer[StringBufferSize] = {};
    int count = 0;
    const DeviceStatus status = ReadStringDescriptor(index, language, buffer, StringBufferSize, count);
    if (status != DeviceStatus::Success)
        return status;
    if (count <= 1 || count != buffer[0])
        return DeviceStatus::BadDeviceResponse;
    text = stlutils::Utf16ToUtf8(StringDescriptorUnits(buffer, static_cast<std::size_t>(count)));
    LOG_INFO("usb", "Get string descriptor ", static_cast<int>(index), ": ", text);
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::ReadStringDescriptor(std::uint8_t index, std::uint16_t language,
                                                   std::uint8_t* buffer, int length, int& count)
{
    libusb_device_handle* handle = Handle();
    ILibusb* lib = CurrentLibusb();
    if (!handle || !lib)
        return DeviceStatus::InvalidDevice;
    const int result = lib->RequestStringDescriptor(handle, index, language, buffer, length);
    if (result < 0)
        return FromLibusbError(result);
    count = result;
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::ControlTransfer(std::uint8_t requestType, std::uint8_t request,
                                              std::uint16_t value, std::uint16_t index, std::uint16_t length,
                                              std::uint8_t* data, std::uint32_t& transferred,
                                              unsigned int timeoutMs)
{
    const DeviceStatus opened = EnsureOpen();
    if (opened != DeviceStatus::Success)
        return opened;
    return RawControlTransfer(requestType, request, value, index, data, length, transferred, timeoutMs);
}

DeviceStatus LibusbInterface::RawControlTransfer(std::uint8_t requestType, std::uint8_t request,
                                                 std::uint16_t value, std::uint16_t index, std::uint8_t* data,
                                                 std::uint16_t length, std::uint32_t& transferred,
                                                 unsigned int timeoutMs)
{
    libusb_device_handle* handle = Handle();
    ILibusb* lib = CurrentLibusb();
    if (!handle || !lib)
        return DeviceStatus::GenericFailure;
    const int result = lib->libusb_control_transfer(handle, requestType, request, value, index, data, length,
                                                    FiniteTimeout(timeoutMs));
    if (result < 0)
        return FromLibusbError(result);
    transferred = static_cast<std::uint32_t>(result);
    return DeviceStatus::Success;
}

DeviceStatus LibusbInterface::BulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length,
                                           int& transferred, unsigned int timeoutMs)
{
    return RawBulkTransfer(endpoint, data, length, transferred, timeoutMs);
}

DeviceStatus LibusbInterface::RawBulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length,
                                              int& transferred, unsigned int timeoutMs)
{
    libusb_device_handle* handle = Handle();
    ILibusb* lib = CurrentLibusb();
    if (!handle || !lib)
        return DeviceStatus::GenericFailure;
    const int result =
        lib->libusb_bulk_transfer(handle, endpoint, data, length, &transferred, FiniteTimeout(timeoutMs));
    return result < 0 ? FromLibusbError(result) : DeviceStatus::Success;
}

DeviceStatus LibusbInterface::GetAlternateSetting(std::uint8_t interfaceNumber, std::uint8_t& setting,
                                                  unsigned int timeoutMs)
{
    std::uint32_t transferred = 0;
    const DeviceStatus status = ControlTransfer(Protocol::RequestType::StandardInInterface,
                                                Protocol::StandardRequest::GetInterface, 0, interfaceNumber,
                                                1, &setting, transferred, timeoutMs);
    if (status != DeviceStatus::Success)
        return status;
    return transferred == 1 ? DeviceStatus::Success : DeviceStatus::BadDeviceResponse;
}

DeviceStatus LibusbInterface::GetOpenParameters(OpenParameters& parameters)
{
    parameters = OpenParameters{};
    parameters.libusbDevice = mDevice;
    return DeviceStatus::Success;
}

bool LibusbInterface::IsHighSpeed()
{
    ILibusb* lib = CurrentLibusb();
    return mDevice && lib && lib->libusb_get_device_speed(mDevice) == LIBUSB_SPEED_HIGH;
}

}  // namespace Velmara::USB
