/*
 * Talks to one unit through the audio driver: opens it by its index in the driver's listing,
 * caches its properties, and turns descriptor reads and class or vendor requests into driver
 * calls. The driver handle sits in the DeviceContext, guarded by HandleMutex(), while mOpened
 * records the handle this object opened and therefore has to close. Methods ending in Locked
 * expect the caller to hold that mutex. The properties have a mutex of their own; where both are
 * needed, the handle mutex is taken first.
 */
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
// Room for any USB string: a descriptor has at most 255 bytes, two of them header, which leaves
// 126 UTF-16 units plus the terminator.
constexpr std::size_t StringCharacters = 128;

}  // namespace

// Opens nothing yet. The context is a plain pointer and must outlive this object, because the
// destructor still locks and reads the handle through it.
TUsbInterface::TUsbInterface(DeviceContext* context, const OpenParameters& parameters)
    : mContext(context), mParameters(parameters)
{}

TUsbInterface::~TUsbInterface()
{
    Close();
}

// The lock ends with the call, so the value is a snapshot: another thread may close or replace the
// handle right after.
DriverHandle TUsbInterface::Handle() const
{
    std::shared_lock<std::shared_mutex> lock(HandleMutex());
    return HandleLocked();
}

// The context keeps the integer handle in a pointer-sized slot; null there and 0 here both mean
// that no device is open.
DriverHandle TUsbInterface::HandleLocked() const
{
    return static_cast<DriverHandle>(reinterpret_cast<std::uintptr_t>(mContext->handle.load()));
}

void TUsbInterface::SetHandleLocked(DriverHandle handle)
{
    mContext->handle = reinterpret_cast<void*>(static_cast<std::uintptr_t>(handle));
}

DeviceStatus TUsbInterface::Open()
{
    std::unique_lock<std::shared_mutex> lock(HandleMutex());
    return OpenLocked();
}

// Takes the handle the caller's request failed on, so that threads failing together reopen just
// once. If two fail on handle 5 and the first gets 6, the second finds 6 instead of 5 and leaves
// it alone. The result is not reported; when the device cannot be opened, the handle stays 0.
void TUsbInterface::Reopen(DriverHandle failed)
{
    std::unique_lock<std::shared_mutex> lock(HandleMutex());
    if (HandleLocked() == failed)
        OpenLocked();
}

// Closes the old handle before opening a new one. An error does not always mean a closed device:
// if only the properties cannot be read, their status is returned but the handle stays open.
DeviceStatus TUsbInterface::OpenLocked()
{
    CloseLocked();
    // CloseLocked() clears the context's handle only if this object opened it. Clearing it here in
    // any case makes each early return below leave 0 behind.
    SetHandleLocked(0);
    IDriverApi* api = Api();
    if (!api)
        return DeviceStatus::GenericFailure;
    const std::string name = mContext->identifier.ToString();
    DriverHandle handle = 0;
    DeviceStatus status = TranslateStatus(api->OpenDeviceByIndex(mParameters.deviceIndex, handle));
    if (status != DeviceStatus::Success) {
        LOG_INFO("usb", "Failed to open device: ", name);
        return status;
    }
    // A reopen after the unit left may find another unit at its index: never talk to that one.
    std::u16string instanceId;
    // An identifier without a uid skips the comparison. If the driver cannot tell the instance ID,
    // that counts as a mismatch.
    if (!mContext->identifier.uid.empty() &&
        (api->GetDeviceInstanceIdString(handle, instanceId) != DriverCode::Success ||
         stlutils::Utf16ToUtf8(instanceId) != mContext->identifier.uid)) {
        // Closed directly, since mOpened does not hold this handle yet and CloseLocked() would
        // miss it.
        api->CloseDevice(handle);
        LOG_INFO("usb", "Failed to open device: ", name, " (another device is at its index)");
        return DeviceStatus::InvalidDevice;
    }
    // Published only after the identity check, so other users of the context never see the handle
    // of a foreign unit.
    mOpened = handle;
    SetHandleLocked(handle);
    LOG_INFO("usb", "Successfuly opened device: ", name);
    status = ReadPropertiesLocked();
    if (status != DeviceStatus::Success) {
        std::lock_guard<std::mutex> properties(mPropertiesMutex);
        // Drops what an earlier open may have cached. With both IDs back at zero,
        // GetDeviceDescriptor() asks the driver again.
        mProperties = {};
        LOG_INFO("usb", "Failed to get device properties: ", name);
    }
    return status;
}

DeviceStatus TUsbInterface::Close()
{
    std::unique_lock<std::shared_mutex> lock(HandleMutex());
    CloseLocked();
    return DeviceStatus::Success;
}

// Closes only what this object opened. With mOpened at 5 and the context at 7, handle 5 is closed
// and 7 stays in place for whoever set it. Calling it again does no harm, as mOpened is then 0.
void TUsbInterface::CloseLocked()
{
    if (mOpened != 0 && Api())
        Api()->CloseDevice(mOpened);
    if (HandleLocked() == mOpened)
        SetHandleLocked(0);
    mOpened = 0;
}

// A shared lock is enough: the handle is only read, and the cache is protected by its own mutex.
DeviceStatus TUsbInterface::ReadDeviceProperties()
{
    std::shared_lock<std::shared_mutex> lock(HandleMutex());
    return ReadPropertiesLocked();
}

DeviceStatus TUsbInterface::ReadPropertiesLocked()
{
    const DriverHandle handle = HandleLocked();
    if (handle == 0 || !Api())
        return DeviceStatus::InvalidDevice;
    // Filled outside mPropertiesMutex, so Properties() does not wait for the driver, and a failed
    // read leaves the cached values untouched.
    DriverDeviceProperties properties;
    const DeviceStatus status = TranslateStatus(Api()->GetDeviceProperties(handle, properties));
    if (status == DeviceStatus::Success) {
        std::lock_guard<std::mutex> lock(mPropertiesMutex);
        mProperties = std::move(properties);
    }
    return status;
}

// Returns a copy, which stays valid when another thread replaces the cache.
DriverDeviceProperties TUsbInterface::Properties() const
{
    std::lock_guard<std::mutex> lock(mPropertiesMutex);
    return mProperties;
}

DeviceStatus TUsbInterface::SetPreferredAsioDevice()
{
    return CallDriver(
        [](IDriverApi& api, DriverHandle handle) { return api.SetPreferredAsioDevice(handle); });
}

DeviceStatus TUsbInterface::GetDeviceDescriptor(libusb_device_descriptor& descriptor)
{
    DriverDeviceProperties properties = Properties();
    // Both IDs at zero mean that nothing has been cached so far, so the driver is asked once
    // before answering.
    if (properties.vendorId == 0 && properties.productId == 0) {
        if (const DeviceStatus status = ReadDeviceProperties(); status != DeviceStatus::Success)
            return status;
        properties = Properties();
    }
    // The driver's properties supply just three fields; the rest of the descriptor, its length and
    // type included, reads as zero.
    std::memset(&descriptor, 0, sizeof(descriptor));
    descriptor.idVendor = static_cast<std::uint16_t>(properties.vendorId);
    descriptor.idProduct = static_cast<std::uint16_t>(properties.productId);
    descriptor.bcdDevice = static_cast<std::uint16_t>(properties.revisionNumber);
    return DeviceStatus::Success;
}

// Answers from the cache without asking the driver; the strings are those of the last successful
// properties read.
DeviceStatus TUsbInterface::GetDeviceStrings(std::array<std::string, 3>& strings)
{
    const DriverDeviceProperties properties = Properties();
    strings = {stlutils::Utf16ToUtf8(properties.manufacturer), stlutils::Utf16ToUtf8(properties.product),
               stlutils::Utf16ToUtf8(properties.serialNumber)};
    return DeviceStatus::Success;
}

// Reads twice, first the four bytes that hold the total length, then the whole block including
// those four again. The caller's descriptor is replaced only after everything has been parsed.
DeviceStatus TUsbInterface::GetConfigDescriptor(ConfigDescriptor& descriptor)
{
    std::uint8_t header[4] = {};
    std::uint32_t transferred = 0;
    DeviceStatus status = ReadConfigDescriptorBytes(header, sizeof(header), transferred);
    if (status != DeviceStatus::Success)
        return status;
    if (transferred != sizeof(header))
        return DeviceStatus::BadDeviceResponse;
    // wTotalLength is little-endian: bytes 0x2A 0x01 give 0x012A, or 298 bytes to fetch.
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

// On failure the caller's text keeps its old value.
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
    // Only class and vendor requests have a driver call behind them, so standard ones are turned
    // away before the driver is reached.
    const std::uint8_t type = requestType & TypeMask;
    if (type != TypeClass && type != TypeVendor)
        return DeviceStatus::NotSupported;
    const std::uint32_t kind = type == TypeClass ? DriverRequestKind::Class : DriverRequestKind::Vendor;
    // The low two bits name the recipient. For request type 0xA1 this gives 1, an interface, with
    // the class type and the inbound direction in the higher bits.
    const std::uint32_t recipient = requestType & 0x03;
    return CallDriver(
        [&](IDriverApi& api, DriverHandle handle) {
            // The driver takes index before value, the reverse of this method's own parameters.
            return (requestType & DirectionIn)
                       ? api.ClassVendorRequestIn(handle, recipient, kind, request, index, value, length,
                                                  data, transferred, timeoutMs)
                       : api.ClassVendorRequestOut(handle, recipient, kind, request, index, value, length,
                                                   data, transferred, timeoutMs);
        },
        OnInvalidDevice::Reopen);
}

DeviceStatus TUsbInterface::ReadConfigDescriptorBytes(std::uint8_t* buffer, std::uint16_t length,
                                                      std::uint32_t& transferred)
{
    return CallDriver([&](IDriverApi& api, DriverHandle handle) {
        return api.GetUsbConfigDescriptor(handle, buffer, length, transferred);
    });
}

DeviceStatus TUsbInterface::ReadStringDescriptorText(std::uint8_t index, std::uint16_t language,
                                                     char16_t* buffer, std::size_t sizeInCharacters)
{
    // An empty buffer has no room for the terminator, and the subtraction below would wrap around.
    if (sizeInCharacters == 0)
        return DeviceStatus::GenericFailure;
    std::u16string text;
    const DeviceStatus status = CallDriver([&](IDriverApi& api, DriverHandle handle) {
        return api.GetUsbStringDescriptorString(handle, index, language, text);
    });
    if (status != DeviceStatus::Success)
        return status;
    // Longer text is cut without an error: a buffer of 128 takes up to 127 characters and the
    // terminator.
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
    return (Properties().flags & DriverDeviceFlag::HighSpeed) != 0;
}

// Quiet codes skip the log but are translated like the others. Without a driver API the log line
// carries an empty text in place of the driver's wording.
DeviceStatus TUsbInterface::TranslateStatus(std::uint32_t driverStatus)
{
    if (driverStatus != DriverCode::Success && !IsQuietDriverStatus(driverStatus))
        LOG_ERROR("usb",
                  "TUSB Command failed: ", Api() ? Api()->StatusCodeString(driverStatus) : std::string());
    return DriverStatusToDeviceStatus(driverStatus);
}

}  // namespace Velmara::USB
