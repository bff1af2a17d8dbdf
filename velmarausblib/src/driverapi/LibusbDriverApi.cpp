/*
 * Carries out the driver operations over libusb. EnumerateDevices keeps a referenced listing of
 * the devices with the family's vendor id, OpenDeviceByIndex turns an index of that listing into a
 * handle, and later calls look the handle up in mOpened. Class, vendor and clock requests all end
 * in Control, which claims the interface first where a request needs it. mMutex guards the listing
 * and the opened units, and Control releases it before the transfer so that a slow unit does not
 * hold up other calls. The registration at the end offers this class together with its hot-plug
 * source under one name.
 */
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/Descriptors.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/libusb_wrapper/FiniteTimeout.h"
#include "velmarausblib/src/libusb_wrapper/Libusb.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/platform/LibusbHotplugSource.h"
#include "velmarausblib/src/platform/LibusbUnitUid.h"
#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/InterfaceClasses.h"
#include "velmarausblib/src/protocol/UsbRequests.h"

#include <stdexcept>

namespace Velmara::USB {

namespace {

using Protocol::ClockEntity;
using Protocol::DirectionIn;
using Protocol::RequestType::RecipientInterface;
using Protocol::RequestType::RecipientMask;
using Protocol::RequestType::TypeClass;
using Protocol::RequestType::TypeMask;
using Protocol::RequestType::TypeVendor;
namespace AudioRequest = Protocol::AudioRequest;
namespace ClockControl = Protocol::ClockControl;
namespace InterfaceClass = Protocol::InterfaceClass;
constexpr unsigned int DescriptorTimeoutMs = 1000;
constexpr unsigned int ClockTimeoutMs = 1000;
// The one clock source this back end reports, and the only id SetCurrentClockSource accepts.
constexpr std::uint32_t ClockSourceId = 1;

// Any result from 0 up is a success, because libusb transfers return their byte count.
// LIBUSB_ERROR_PIPE, the stall by which a unit refuses a control request, becomes BadResponse, and
// codes without a case of their own become GenericError.
DriverStatus FromLibusb(int result)
{
    if (result >= 0)
        return DriverCode::Success;
    switch (result) {
        case LIBUSB_ERROR_TIMEOUT:
            return DriverCode::Timeout;
        case LIBUSB_ERROR_NO_DEVICE:
            return DriverCode::DeviceGone;
        case LIBUSB_ERROR_BUSY:
            return DriverCode::Busy;
        case LIBUSB_ERROR_NO_MEM:
            return DriverCode::OutOfMemory;
        case LIBUSB_ERROR_INVALID_PARAM:
            return DriverCode::InvalidParameter;
        case LIBUSB_ERROR_NOT_SUPPORTED:
            return DriverCode::NotSupported;
        case LIBUSB_ERROR_ACCESS:
            return DriverCode::NotAllowed;
        case LIBUSB_ERROR_PIPE:
            return DriverCode::BadResponse;
        default:
            return DriverCode::GenericError;
    }
}

// Widens char by char without decoding, which is right for ASCII text only.
std::u16string Wide(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Uses the library object already installed in the wrapper and binds the real one only when there
// is none, so an object installed beforehand wins. The wrapper takes ownership, and the returned
// reference is good only until a later Reset replaces the object. Throws when the shared library
// cannot be loaded.
ILibusb& InstalledLibusb()
{
    LibusbWrapper* wrapper = LibusbWrapper::GetInstance();
    if (!wrapper->Get()) {
        auto bound = std::make_unique<Libusb>();
        if (!bound->IsBound())
            throw std::runtime_error(
                "libusb-1.0.so.0 cannot be loaded; install it with: sudo apt install libusb-1.0-0");
        wrapper->Reset(std::move(bound));
    }
    return *wrapper->Get();
}

}  // namespace

// No words leave the default options. One unknown word rejects the whole list with
// DriverBackendError, so a misspelt option is reported and not silently ignored.
LibusbOptions ParseLibusbOptions(const std::vector<std::string>& words)
{
    LibusbOptions options;
    for (const std::string& word : words) {
        if (word == DetachKernelDriverOption)
            options.detachKernelDriver = true;
        else
            throw DriverBackendError("unknown option \"" + word +
                                     "\" of the libusb back end (known: " + DetachKernelDriverOption + ")");
    }
    return options;
}

// If the library cannot be bound, the initializer throws before libusb_init runs, and the
// destructor with its libusb_exit does not run either.
LibusbDriverApi::LibusbDriverApi(LibusbOptions options) : mLib(InstalledLibusb()), mOptions(options)
{
    // The null context is libusb's default one, which is reference counted in the process; the
    // destructor's libusb_exit pairs with this call.
    mLib.libusb_init(nullptr);
}

// The order matters: handles are closed first, then the listing's references are dropped, and
// libusb_exit comes last because no handle or device may be used after it.
LibusbDriverApi::~LibusbDriverApi()
{
    std::lock_guard<std::mutex> lock(mMutex);
    for (const auto& [id, opened] : mOpened)
        CloseOpened(opened);
    mOpened.clear();
    ReleaseListing();
    mLib.libusb_exit(nullptr);
}

// Accepts 5.0 to 5.8, so 5.9 and 6.0 fail. The upper end matches GetApiVersion, and the two must
// change together.
bool LibusbDriverApi::CheckApiVersion(std::uint32_t major, std::uint32_t minor)
{
    return major == 5 && minor <= 8;
}

std::uint32_t LibusbDriverApi::GetApiVersion()
{
    // Major 5 in bits 16 to 23 and minor 8 in the low byte give 0x00050008.
    return (5u << 16) | 8u;
}

// Takes no lock itself; both callers, the destructor and EnumerateDevices, already hold mMutex,
// and locking again here would deadlock.
void LibusbDriverApi::ReleaseListing()
{
    for (libusb_device* device : mListing)
        mLib.libusb_unref_device(device);
    mListing.clear();
}

DriverStatus LibusbDriverApi::EnumerateDevices()
{
    libusb_device** list = nullptr;
    const ssize_t count = mLib.libusb_get_device_list(nullptr, &list);
    // A negative count is a libusb error code. The previous listing stays in place then, so
    // earlier indices keep their meaning.
    if (count < 0)
        return FromLibusb(static_cast<int>(count));
    // The bus is scanned before the lock is taken. From here on the listing is replaced, so an
    // index from an earlier enumeration may name another unit, while opened units keep their own
    // references.
    std::lock_guard<std::mutex> lock(mMutex);
    ReleaseListing();
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        // A device whose descriptor cannot be read is left out without failing the enumeration.
        // Each kept device gets a reference of its own, because freeing the list below with 1
        // drops the one the list held.
        if (mLib.libusb_get_device_descriptor(list[i], &descriptor) == 0 &&
            descriptor.idVendor == FamilyVendorId)
            mListing.push_back(mLib.libusb_ref_device(list[i]));
    }
    mLib.libusb_free_device_list(list, 1);
    return DriverCode::Success;
}

std::uint32_t LibusbDriverApi::GetDeviceCount()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<std::uint32_t>(mListing.size());
}

// Looks at alternate setting 0 of each interface and takes the first with the audio class and the
// control subclass. The answer is 0 both for interface number 0 and when the configuration cannot
// be read or has no such interface. The audio control requests put this number in the low byte of
// wIndex.
std::uint8_t LibusbDriverApi::FindAudioControlInterface(libusb_device* device)
{
    libusb_config_descriptor* config = nullptr;
    std::uint8_t found = 0;
    if (mLib.libusb_get_active_config_descriptor(device, &config) != 0 || !config)
        return found;
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        const libusb_interface& interface = config->interface[i];
        if (interface.num_altsetting > 0 &&
            interface.altsetting[0].bInterfaceClass == InterfaceClass::Audio &&
            interface.altsetting[0].bInterfaceSubClass == InterfaceClass::AudioControlSubClass) {
            found = interface.altsetting[0].bInterfaceNumber;
            break;
        }
    }
    mLib.libusb_free_config_descriptor(config);
    return found;
}

// The index refers to the latest enumeration. On failure nothing is stored and the caller's handle
// is left as it was. Opening claims no interface; that waits for the first request that needs it.
DriverStatus LibusbDriverApi::OpenDeviceByIndex(std::uint32_t index, DriverHandle& handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (index >= mListing.size())
        return DriverCode::InvalidParameter;
    Opened opened;
    opened.device = mListing[index];
    const int result = mLib.libusb_open(opened.device, &opened.handle);
    if (result == LIBUSB_ERROR_ACCESS)
        LOG_ERROR("usb", "Cannot open the unit ", Platform::LibusbUnitUid(mLib, opened.device),
                  ": no permission to its USB device; add the udev rule 60-tessaro.rules (see README)");
    if (result != 0)
        return FromLibusb(result);
    // This reference belongs to the opened unit, so a new enumeration can drop the listing's
    // reference while the unit stays open. CloseOpened gives it back.
    mLib.libusb_ref_device(opened.device);
    opened.audioControlInterface = FindAudioControlInterface(opened.device);
    // Handles count up and are not handed out again after a close, so a stale handle meets
    // InvalidHandle and not another unit.
    handle = mNextHandle++;
    mOpened[handle] = opened;
    return DriverCode::Success;
}

DriverStatus LibusbDriverApi::CloseDevice(DriverHandle handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mOpened.find(handle);
    if (found == mOpened.end())
        return DriverCode::InvalidHandle;
    CloseOpened(found->second);
    mOpened.erase(found);
    return DriverCode::Success;
}

// Interfaces are released before they go back to the kernel driver, which cannot bind to a claimed
// one, and both steps need the handle still open. A failed hand-back is only logged, so the handle
// and the device reference are given up in any case. Callers hold mMutex and remove the entry from
// mOpened themselves.
void LibusbDriverApi::CloseOpened(const Opened& opened)
{
    for (int number : opened.claimed)
        mLib.libusb_release_interface(opened.handle, number);
    for (int number : opened.detached)
        if (const int result = mLib.libusb_attach_kernel_driver(opened.handle, number); result != 0)
            LOG_ERROR("usb", "Cannot give interface ", number, " back to the kernel driver (libusb error ",
                      result, "); re-plug the unit to get its audio back");
    mLib.libusb_close(opened.handle);
    mLib.libusb_unref_device(opened.device);
}

// Claims an interface at most once per opened unit and remembers it until the unit closes. The
// caller must hold mMutex, since the sets in opened are changed here. The libusb code in result
// matters only for Claim::Failed; an interface claimed earlier leaves it unwritten.
LibusbDriverApi::Claim LibusbDriverApi::ClaimInterface(Opened& opened, int interfaceNumber, int& result)
{
    if (opened.claimed.contains(interfaceNumber))
        return Claim::Claimed;
    result = mLib.libusb_claim_interface(opened.handle, interfaceNumber);
    // The kernel driver is detached only if the option allows it and the interface is really busy.
    // The number is noted before the second claim, so closing the unit re-attaches the driver even
    // if that claim fails.
    if (result == LIBUSB_ERROR_BUSY && mOptions.detachKernelDriver &&
        mLib.libusb_detach_kernel_driver(opened.handle, interfaceNumber) == 0) {
        opened.detached.insert(interfaceNumber);
        LOG_INFO("usb", "Detached the kernel driver from interface ", interfaceNumber,
                 " for control-only use; the unit's audio stops until it is closed");
        result = mLib.libusb_claim_interface(opened.handle, interfaceNumber);
    }
    // insert tells whether the number is new: the first busy answer for an interface gives
    // HeldByKernel, which Control logs, and later ones give HeldByKernelReported, which it does
    // not. This keeps repeated requests from flooding the log.
    if (result == LIBUSB_ERROR_BUSY)
        return opened.reportedBusy.insert(interfaceNumber).second ? Claim::HeldByKernel
                                                                  : Claim::HeldByKernelReported;
    if (result != 0)
        return Claim::Failed;
    opened.claimed.insert(interfaceNumber);
    return Claim::Claimed;
}

DriverStatus LibusbDriverApi::GetDeviceProperties(DriverHandle handle, DriverDeviceProperties& properties)
{
    // Copying the entry lets the descriptor reads below run without the mutex.
    Opened opened;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto found = mOpened.find(handle);
        if (found == mOpened.end())
            return DriverCode::InvalidHandle;
        opened = found->second;
    }
    libusb_device_descriptor descriptor{};
    if (const int result = mLib.libusb_get_device_descriptor(opened.device, &descriptor); result != 0)
        return FromLibusb(result);
    properties.vendorId = descriptor.idVendor;
    properties.productId = descriptor.idProduct;
    properties.revisionNumber = descriptor.bcdDevice;
    properties.manufacturer =
        Wide(Platform::AsciiStringDescriptor(mLib, opened.handle, descriptor.iManufacturer));
    properties.product = Wide(Platform::AsciiStringDescriptor(mLib, opened.handle, descriptor.iProduct));
    properties.serialNumber =
        Wide(Platform::AsciiStringDescriptor(mLib, opened.handle, descriptor.iSerialNumber));
    properties.flags = 0;
    // libusb orders its speeds upward, so SuperSpeed units get the HighSpeed flag too.
    if (mLib.libusb_get_device_speed(opened.device) >= LIBUSB_SPEED_HIGH)
        properties.flags |= DriverDeviceFlag::HighSpeed;
    libusb_config_descriptor* config = nullptr;
    // An unreadable configuration is no error: the call still succeeds, with only the speed flag
    // possibly set.
    if (mLib.libusb_get_active_config_descriptor(opened.device, &config) == 0 && config) {
        for (int i = 0; i < config->bNumInterfaces; ++i) {
            if (config->interface[i].num_altsetting == 0)
                continue;
            const libusb_interface_descriptor& setting = config->interface[i].altsetting[0];
            // The class code alone decides for audio. DFU also needs its subclass, because its
            // class code is shared with other application-specific interfaces.
            if (setting.bInterfaceClass == InterfaceClass::Audio)
                properties.flags |= DriverDeviceFlag::AudioClass2;
            else if (setting.bInterfaceClass == InterfaceClass::Dfu &&
                     setting.bInterfaceSubClass == InterfaceClass::DfuSubClass)
                properties.flags |= DriverDeviceFlag::Dfu;
        }
        mLib.libusb_free_config_descriptor(config);
    }
    return DriverCode::Success;
}

DriverStatus LibusbDriverApi::GetDeviceInstanceIdString(DriverHandle handle, std::u16string& instanceId)
{
    Opened opened;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto found = mOpened.find(handle);
        if (found == mOpened.end())
            return DriverCode::InvalidHandle;
        opened = found->second;
    }
    instanceId = Wide(Platform::LibusbUnitUid(mLib, opened.device, opened.handle));
    return DriverCode::Success;
}

// There is nothing to undo here, so this succeeds; plug events come from the LibusbHotplugSource
// registered next to this class.
DriverStatus LibusbDriverApi::UnregisterPnpNotification()
{
    return DriverCode::Success;
}

// The common path of the control requests: look up the handle, claim the interface if needed, then
// transfer. wValue comes before wIndex here, the reverse of the class and vendor calls, so take
// care when passing them on.
DriverStatus LibusbDriverApi::Control(DriverHandle handle, std::uint8_t requestType, std::uint8_t request,
                                      std::uint16_t wValue, std::uint16_t wIndex, std::uint8_t* data,
                                      std::uint16_t length, std::uint32_t& transferred,
                                      unsigned int timeoutMs)
{
    // Cleared first, so every failure below leaves a count of 0.
    transferred = 0;
    libusb_device_handle* usbHandle = nullptr;
    libusb_device* device = nullptr;
    Claim claim = Claim::Claimed;
    int claimResult = 0;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto found = mOpened.find(handle);
        if (found == mOpened.end())
            return DriverCode::InvalidHandle;
        usbHandle = found->second.handle;
        device = found->second.device;
        // Only class requests to an interface need the claim; vendor and standard requests go out
        // even while the kernel driver holds it. The low byte of wIndex is the interface and the
        // high byte the entity: 0x0501 claims interface 1 for entity 5.
        if ((requestType & TypeMask) == TypeClass && (requestType & RecipientMask) == RecipientInterface)
            claim = ClaimInterface(found->second, wIndex & 0xFF, claimResult);
    }
    if (claim == Claim::HeldByKernel)
        LOG_ERROR("usb", "Interface ", wIndex & 0xFF, " of the unit ",
                  Platform::LibusbUnitUid(mLib, device, usbHandle),
                  " is held by the kernel's audio driver: its audio-class requests (sample rate, clock, "
                  "audio-class controls) fail while the driver has it; vendor requests still work. To "
                  "detach the driver for control-only use (the unit's audio stops), choose the back end "
                  "\"libusb ",
                  DetachKernelDriverOption, "\" (see docs/real-units.md).");
    // Nothing has been sent at this point. Both kernel-held cases answer Busy, and other claim
    // errors keep their own meaning through FromLibusb.
    if (claim != Claim::Claimed)
        return claim == Claim::Failed ? FromLibusb(claimResult) : DriverCode::Busy;
    const int result = mLib.libusb_control_transfer(usbHandle, requestType, request, wValue, wIndex, data,
                                                    length, FiniteTimeout(timeoutMs));
    if (result < 0)
        return FromLibusb(result);
    // A transfer shorter than asked for still counts as success, so callers that need every byte
    // must compare this count, as ClockRequest does.
    transferred = static_cast<std::uint32_t>(result);
    return DriverCode::Success;
}

DriverStatus LibusbDriverApi::GetUsbConfigDescriptor(DriverHandle handle, std::uint8_t* buffer,
                                                     std::uint16_t length, std::uint32_t& transferred)
{
    // A standard request to the device, so no interface is claimed. It asks for configuration
    // index 0; a length below the descriptor's total size yields just its beginning.
    return Control(handle, DirectionIn, Protocol::StandardRequest::GetDescriptor,
                   Protocol::DescriptorValue(Protocol::DescriptorType::Configuration, 0), 0, buffer, length,
                   transferred, DescriptorTimeoutMs);
}

DriverStatus LibusbDriverApi::GetUsbStringDescriptorString(DriverHandle handle, std::uint8_t index,
                                                           std::uint16_t languageId, std::u16string& text)
{
    libusb_device_handle* usbHandle = nullptr;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto found = mOpened.find(handle);
        if (found == mOpened.end())
            return DriverCode::InvalidHandle;
        usbHandle = found->second.handle;
    }
    // 255 is the most that a descriptor's one-byte length field can state.
    unsigned char buffer[255] = {};
    const int result = mLib.RequestStringDescriptor(usbHandle, index, languageId, buffer, sizeof(buffer));
    if (result < 0)
        return FromLibusb(result);
    // Two bytes are the least a valid reply has: its length and its type.
    if (result < 2 || buffer[1] != LIBUSB_DT_STRING)
        return DriverCode::BadResponse;
    // Takes the smaller of the received and the declared length. With 10 bytes received and a
    // declared 6, only 6 count: the two header bytes and two UTF-16 units.
    const int length = std::min<int>(result, buffer[0]);
    text = StringDescriptorUnits(buffer, static_cast<std::size_t>(length));
    return DriverCode::Success;
}

DriverStatus LibusbDriverApi::ClassVendorRequestOut(DriverHandle handle, std::uint32_t recipient,
                                                    std::uint32_t kind, std::uint8_t request,
                                                    std::uint16_t wIndex, std::uint16_t wValue,
                                                    std::uint16_t length, const std::uint8_t* data,
                                                    std::uint32_t& transferred, unsigned int timeoutMs)
{
    // Any kind other than Class is sent as a vendor request, and the recipient is cut to its five
    // bits. Class with recipient 1, an interface, gives 0x21.
    const auto type = static_cast<std::uint8_t>((kind == DriverRequestKind::Class ? TypeClass : TypeVendor) |
                                                (recipient & 0x1F));
    // Control takes one writable buffer for both directions, so the caller's const data is copied.
    // Null data gives an empty copy.
    std::vector<std::uint8_t> copy(data, data + (data ? length : 0));
    return Control(handle, type, request, wValue, wIndex, copy.data(), length, transferred, timeoutMs);
}

DriverStatus LibusbDriverApi::ClassVendorRequestIn(DriverHandle handle, std::uint32_t recipient,
                                                   std::uint32_t kind, std::uint8_t request,
                                                   std::uint16_t wIndex, std::uint16_t wValue,
                                                   std::uint16_t length, std::uint8_t* data,
                                                   std::uint32_t& transferred, unsigned int timeoutMs)
{
    // The same type byte as for the outgoing request plus the direction bit, so Class with
    // recipient 1 gives 0xA1.
    const auto type = static_cast<std::uint8_t>(
        DirectionIn | (kind == DriverRequestKind::Class ? TypeClass : TypeVendor) | (recipient & 0x1F));
    return Control(handle, type, request, wValue, wIndex, data, length, transferred, timeoutMs);
}

DriverStatus LibusbDriverApi::AudioControlRequestSet(DriverHandle handle, std::uint8_t entity,
                                                     std::uint8_t request, std::uint8_t selector,
                                                     std::uint8_t channel, const std::uint8_t* data,
                                                     std::uint16_t length, std::uint32_t& transferred,
                                                     unsigned int timeoutMs)
{
    // An unknown handle leaves 0 here and is not reported yet; Control looks it up again and
    // answers InvalidHandle before sending anything.
    std::uint8_t interface = 0;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (const auto found = mOpened.find(handle); found != mOpened.end())
            interface = found->second.audioControlInterface;
    }
    std::vector<std::uint8_t> copy(data, data + (data ? length : 0));
    // The selector goes in the high byte of wValue above the channel, and the entity in the high
    // byte of wIndex above the interface. Selector 1 on channel 0 of entity 5, interface 2, gives
    // wValue 0x0100 and wIndex 0x0502.
    return Control(handle, TypeClass | RecipientInterface, request,
                   static_cast<std::uint16_t>((selector << 8) | channel),
                   static_cast<std::uint16_t>((entity << 8) | interface), copy.data(), length, transferred,
                   timeoutMs);
}

DriverStatus LibusbDriverApi::AudioControlRequestGet(DriverHandle handle, std::uint8_t entity,
                                                     std::uint8_t request, std::uint8_t selector,
                                                     std::uint8_t channel, std::uint8_t* data,
                                                     std::uint16_t length, std::uint32_t& transferred,
                                                     unsigned int timeoutMs)
{
    std::uint8_t interface = 0;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (const auto found = mOpened.find(handle); found != mOpened.end())
            interface = found->second.audioControlInterface;
    }
    // Packs wValue and wIndex as the Set request does. The type is class and interface, so Control
    // claims the audio control interface for reads as well.
    return Control(handle, DirectionIn | TypeClass | RecipientInterface, request,
                   static_cast<std::uint16_t>((selector << 8) | channel),
                   static_cast<std::uint16_t>((entity << 8) | interface), data, length, transferred,
                   timeoutMs);
}

DriverStatus LibusbDriverApi::ReadDeviceNotification(DriverHandle, DriverNotification&)
{
    // A caller that polls sees an empty queue and not an unsupported operation; the notification
    // is left unwritten.
    return DriverCode::NoNotification;
}

// Sends a request to the clock entity on channel 0 and insists on the exact length. A shorter
// transfer becomes BadResponse, so callers can decode their whole buffer after Success.
DriverStatus LibusbDriverApi::ClockRequest(DriverHandle handle, bool in, std::uint8_t request,
                                           std::uint8_t selector, std::uint8_t* data, std::uint16_t length)
{
    std::uint32_t transferred = 0;
    const DriverStatus status = in ? AudioControlRequestGet(handle, ClockEntity, request, selector, 0, data,
                                                            length, transferred, ClockTimeoutMs)
                                   : AudioControlRequestSet(handle, ClockEntity, request, selector, 0, data,
                                                            length, transferred, ClockTimeoutMs);
    if (status == DriverCode::Success && transferred != length)
        return DriverCode::BadResponse;
    return status;
}

// Asks twice: first for the two-byte range count alone, then for the reply sized from it. The
// rates are replaced only after both requests succeed, so a failure leaves the caller's list
// alone. A count of 0 ranges gives Success with an empty list.
DriverStatus LibusbDriverApi::GetSupportedSampleRates(DriverHandle handle, std::uint32_t maxCount,
                                                      std::vector<std::uint32_t>& rates)
{
    std::uint8_t count[2] = {};
    DriverStatus status = ClockRequest(handle, true, AudioRequest::Range, ClockControl::SamplingFrequency,
                                       count, sizeof(count));
    if (status != DriverCode::Success)
        return status;
    const std::size_t ranges = count[0] | (count[1] << 8);
    // Two count bytes, then 12 per range for minimum, maximum and step: 3 ranges take 38 bytes.
    // The transfer length has 16 bits, so 5461 ranges (65534 bytes) still fit and 5462 are
    // refused.
    const std::size_t length = 2 + 12 * ranges;
    if (length > 0xFFFF)
        return DriverCode::BadResponse;
    std::vector<std::uint8_t> reply(length);
    status = ClockRequest(handle, true, AudioRequest::Range, ClockControl::SamplingFrequency, reply.data(),
                          static_cast<std::uint16_t>(length));
    if (status != DriverCode::Success)
        return status;
    // Reads four bytes, lowest first. The top byte is widened to unsigned before its shift, so a
    // set high bit does not land in the sign of an int.
    const auto word = [&](std::size_t offset) {
        return static_cast<std::uint32_t>(reply[offset] | (reply[offset + 1] << 8) |
                                          (reply[offset + 2] << 16) |
                                          (static_cast<std::uint32_t>(reply[offset + 3]) << 24));
    };
    rates.clear();
    for (std::size_t i = 0; i < ranges && rates.size() < maxCount; ++i) {
        const std::uint32_t minimum = word(2 + 12 * i);
        const std::uint32_t maximum = word(6 + 12 * i);
        const std::uint32_t step = word(10 + 12 * i);
        // Expands a range into single rates: 48000 to 192000 in steps of 48000 gives 48000, 96000,
        // 144000 and 192000. A step of 0 adds just the minimum, and without the break it would
        // repeat that rate up to maxCount. The 64-bit counter keeps a sum near the 32-bit limit
        // from wrapping and restarting the loop.
        for (std::uint64_t rate = minimum; rate <= maximum && rates.size() < maxCount; rate += step) {
            rates.push_back(static_cast<std::uint32_t>(rate));
            if (step == 0)
                break;
        }
    }
    return DriverCode::Success;
}

DriverStatus LibusbDriverApi::SetSampleRate(DriverHandle handle, std::uint32_t rate)
{
    // Lowest byte first: 48000 is 0xBB80 and goes out as 80 BB 00 00.
    std::uint8_t bytes[4] = {static_cast<std::uint8_t>(rate), static_cast<std::uint8_t>(rate >> 8),
                             static_cast<std::uint8_t>(rate >> 16), static_cast<std::uint8_t>(rate >> 24)};
    return ClockRequest(handle, false, AudioRequest::Cur, ClockControl::SamplingFrequency, bytes,
                        sizeof(bytes));
}

DriverStatus LibusbDriverApi::GetCurrentClockSource(DriverHandle handle, DriverClockSource& source)
{
    std::uint8_t rate[4] = {};
    DriverStatus status =
        ClockRequest(handle, true, AudioRequest::Cur, ClockControl::SamplingFrequency, rate, sizeof(rate));
    // Only the frequency read can fail the call, and the source is still untouched then.
    if (status != DriverCode::Success)
        return status;
    std::uint8_t valid = 1;
    if (ClockRequest(handle, true, AudioRequest::Cur, ClockControl::ClockValid, &valid, 1) !=
        DriverCode::Success)
        valid = 1;  // a clock without a validity control counts as valid
    source.id = ClockSourceId;
    source.position = 1;
    // Any nonzero validity byte is brought to 1.
    source.valid = valid ? 1 : 0;
    source.sampleRate = rate[0] | (rate[1] << 8) | (rate[2] << 16) |
                        (static_cast<std::uint32_t>(rate[3]) << 24);
    source.name = u"Internal";
    return DriverCode::Success;
}

DriverStatus LibusbDriverApi::GetSupportedClockSources(DriverHandle handle, std::uint32_t maxCount,
                                                       std::vector<DriverClockSource>& sources)
{
    // Cleared before the request, so a failure leaves an empty list. A success gives at most one
    // source, and none if maxCount is 0, though the unit is asked even then.
    sources.clear();
    DriverClockSource source;
    const DriverStatus status = GetCurrentClockSource(handle, source);
    if (status == DriverCode::Success && maxCount > 0)
        sources.push_back(source);
    return status;
}

// Sends nothing, as there is no other source to switch to. The handle is not looked at, so the id
// alone decides the answer.
DriverStatus LibusbDriverApi::SetCurrentClockSource(DriverHandle, std::uint32_t sourceId)
{
    return sourceId == ClockSourceId ? DriverCode::Success : DriverCode::InvalidParameter;
}

std::string LibusbDriverApi::StatusCodeString(DriverStatus status)
{
    // The fixed text and eight hex digits take 33 characters and fit with room to spare.
    char text[48];
    std::snprintf(text, sizeof(text), "libusb back end status 0x%08X", status);
    return text;
}

// The options are read and parsed when the factory runs, not at registration, so an unknown option
// or a missing libusb throws from the factory. Each run makes a new driver API and a new hot-plug
// source.
void RegisterLibusbDriverBackend()
{
    DriverBackends::Register("libusb", [] {
        return DriverBackend{
            std::make_shared<LibusbDriverApi>(ParseLibusbOptions(DriverBackends::SelectedOptions())),
            std::make_shared<Platform::LibusbHotplugSource>()};
    });
}

}  // namespace Velmara::USB
