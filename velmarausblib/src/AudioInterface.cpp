/*
 * Turns audio-control operations into USB control transfers on the unit's generic interface. The
 * current-value and range calls decode a control word, serialise values as little-endian bytes and
 * go through ControlIn or ControlOut, which build wValue and wIndex. The wrappers that take a
 * whole wValue split it and end in the same two methods, whereas VendorRequestIn and
 * VendorRequestOut call the generic interface directly. ControlIn and ControlOut are virtual, so
 * an override of them also affects the calls built on top. The generic interface is fetched for
 * each transfer, and InvalidDevice is returned when there is none. The watch hooks at the end are
 * neutral defaults.
 */
#include "velmarausblib/src/AudioInterface.h"

#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/UsbRequests.h"

#include <array>

namespace Velmara::USB {

namespace {

using Protocol::DirectionIn;
using Protocol::RequestType::RecipientInterface;
using Protocol::RequestType::RecipientMask;
using Protocol::RequestType::VendorIn;
using Protocol::RequestType::VendorOut;
namespace AudioRequest = Protocol::AudioRequest;
// The length field of a control transfer has 16 bits; range lengths are checked against this
// before they are narrowed to uint16_t.
constexpr std::size_t MaxRequestLength = 0xFFFF;

// The value size of a control word; false when the size byte is not supported (0xFF or above 4).
bool ValueSize(std::uint16_t controlWord, std::size_t& size)
{
    // For example 0x0201 gives size 2 here and selector 1 in Selector. The limit of 4 matches the
    // uint32_t values and the four-byte buffers used by GetCurrent and SetCurrent.
    size = controlWord >> 8;
    return size <= 4;
}

std::uint8_t Selector(std::uint16_t controlWord)
{
    return static_cast<std::uint8_t>(controlWord & 0xFF);
}

// Zero-extends the result: the two bytes 80 FF become 0x0000FF80, not a negative number, so a
// caller with a signed control must sign-extend it from the value size. The size must not exceed
// 4, or the shift would reach the width of the type.
std::uint32_t ReadLittleEndian(const std::uint8_t* bytes, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

// Keeps only the low bytes of the value: 0x12345 written with size 2 gives 45 23, and the upper
// part is dropped without an error. As in the read, size may be at most 4.
void WriteLittleEndian(std::uint8_t* bytes, std::size_t size, std::uint32_t value)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Inverse of High and Low: Pack(0x01, 0x02) is 0x0102, which splits back into 0x01 and 0x02.
std::uint16_t Pack(std::uint8_t high, std::uint8_t low)
{
    return static_cast<std::uint16_t>((high << 8) | low);
}

std::uint8_t High(std::uint16_t word)
{
    return static_cast<std::uint8_t>(word >> 8);
}

std::uint8_t Low(std::uint16_t word)
{
    return static_cast<std::uint8_t>(word & 0xFF);
}

}  // namespace

AudioInterface::AudioInterface(const InterfaceDescriptor& descriptor, std::shared_ptr<DeviceContext> context,
                               std::shared_ptr<PollClock> clock)
    : ICommunicationInterface(descriptor, std::move(context)), mClock(std::move(clock))
{}

AudioInterface::~AudioInterface()
{
    // The derived part of the object is already destroyed here, so the poll thread must have been
    // stopped earlier by the implementation. This call covers the base's own state, since
    // destroying a std::thread that is still joinable terminates the program.
    StopPolling();
}

DeviceStatus AudioInterface::ControlOut(std::uint8_t iface, std::uint8_t entity, std::uint8_t request,
                                        std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                                        std::uint8_t* data, std::uint32_t& transferred,
                                        unsigned int timeoutMs, std::uint8_t requestType)
{
    IUsbGenericIface* generic = GetGenericInterface();
    // On this path the data buffer and the transferred count are left untouched, so callers should
    // look at the status first.
    if (!generic)
        return DeviceStatus::InvalidDevice;
    // The request type lands in bits 5 and 6: class (1) becomes 0x20. The mask keeps a larger
    // argument out of the direction bit; an unmasked 5 would shift to 0xA0 and turn the write into
    // a read.
    const auto bmRequestType = static_cast<std::uint8_t>(((requestType & 3) << 5) | RecipientInterface);
    // The selector is the high byte of wValue and the channel the low one; wIndex has the entity
    // high and the interface low. Entity 0x0A on interface 1 gives 0x0A01.
    return generic->ControlTransfer(bmRequestType, request, Pack(selector, channel), Pack(entity, iface),
                                    length, data, transferred, timeoutMs);
}

DeviceStatus AudioInterface::ControlIn(std::uint8_t iface, std::uint8_t entity, std::uint8_t request,
                                       std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                                       std::uint8_t* data, std::uint32_t& transferred, unsigned int timeoutMs,
                                       std::uint8_t requestType)
{
    IUsbGenericIface* generic = GetGenericInterface();
    if (!generic)
        return DeviceStatus::InvalidDevice;
    // Same layout as in ControlOut plus the direction bit, which makes the device the sender of
    // the data stage.
    const auto bmRequestType =
        static_cast<std::uint8_t>(((requestType & 3) << 5) | DirectionIn | RecipientInterface);
    return generic->ControlTransfer(bmRequestType, request, Pack(selector, channel), Pack(entity, iface),
                                    length, data, transferred, timeoutMs);
}

DeviceStatus AudioInterface::ClassRequestIn(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                            std::uint16_t length, std::uint8_t* data,
                                            std::uint32_t& transferred, unsigned int timeoutMs,
                                            std::uint8_t request)
{
    // Splitting wValue is lossless, because ControlIn packs the two halves again in the same
    // order. It is done so that the request passes through the virtual ControlIn.
    return ControlIn(iface, entity, request, High(wValue), Low(wValue), length, data, transferred, timeoutMs,
                     RequestTypeClass);
}

DeviceStatus AudioInterface::RequestIn(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                       std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                                       unsigned int timeoutMs, std::uint8_t request, std::uint8_t requestType)
{
    return ControlIn(iface, entity, request, High(wValue), Low(wValue), length, data, transferred, timeoutMs,
                     requestType);
}

DeviceStatus AudioInterface::VendorRequestIn(std::uint8_t recipient, std::uint8_t request,
                                             std::uint16_t wValue, std::uint16_t wIndex, std::uint16_t length,
                                             std::uint8_t* data, std::uint32_t& transferred,
                                             unsigned int timeoutMs)
{
    IUsbGenericIface* generic = GetGenericInterface();
    if (!generic)
        return DeviceStatus::InvalidDevice;
    // Masking the recipient means that the argument cannot change the direction or type bits.
    // Unlike the audio requests, wValue and wIndex are passed on as given, with no selector,
    // channel or entity layout imposed.
    return generic->ControlTransfer(static_cast<std::uint8_t>(VendorIn | (recipient & RecipientMask)),
                                    request, wValue, wIndex, length, data, transferred, timeoutMs);
}

DeviceStatus AudioInterface::VendorRequestOut(std::uint8_t recipient, std::uint8_t request,
                                              std::uint16_t wValue, std::uint16_t wIndex,
                                              std::uint16_t length, std::uint8_t* data,
                                              std::uint32_t& transferred, unsigned int timeoutMs)
{
    IUsbGenericIface* generic = GetGenericInterface();
    if (!generic)
        return DeviceStatus::InvalidDevice;
    return generic->ControlTransfer(static_cast<std::uint8_t>(VendorOut | (recipient & RecipientMask)),
                                    request, wValue, wIndex, length, data, transferred, timeoutMs);
}

DeviceStatus AudioInterface::ControlRequestOut(std::uint8_t iface, std::uint8_t entity, std::uint8_t selector,
                                               std::uint8_t channel, std::uint16_t length, std::uint8_t* data,
                                               std::uint32_t& transferred, unsigned int timeoutMs,
                                               std::uint8_t request)
{
    return ControlOut(iface, entity, request, selector, channel, length, data, transferred, timeoutMs,
                      RequestTypeClass);
}

DeviceStatus AudioInterface::ClassRequestOut(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                             std::uint16_t length, std::uint8_t* data,
                                             std::uint32_t& transferred, unsigned int timeoutMs,
                                             std::uint8_t request)
{
    // Goes through ControlRequestOut rather than straight to ControlOut, so an override of either
    // one takes effect here too.
    return ControlRequestOut(iface, entity, High(wValue), Low(wValue), length, data, transferred, timeoutMs,
                             request);
}

DeviceStatus AudioInterface::TypedControlRequestOut(std::uint8_t iface, std::uint8_t entity,
                                                    std::uint8_t selector, std::uint8_t channel,
                                                    std::uint16_t length, std::uint8_t* data,
                                                    std::uint32_t& transferred, unsigned int timeoutMs,
                                                    std::uint8_t request, std::uint8_t requestType)
{
    return ControlOut(iface, entity, request, selector, channel, length, data, transferred, timeoutMs,
                      requestType);
}

DeviceStatus AudioInterface::RequestOut(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                        std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                                        unsigned int timeoutMs, std::uint8_t request,
                                        std::uint8_t requestType)
{
    // The type is chosen by the caller here, so this uses TypedControlRequestOut instead of
    // ControlRequestOut, which fixes it to class.
    return TypedControlRequestOut(iface, entity, High(wValue), Low(wValue), length, data, transferred,
                                  timeoutMs, request, requestType);
}

// Reads one value with a CUR request of exactly the size named by the control word. The caller's
// value is written only on success and keeps its old content on every error return.
DeviceStatus AudioInterface::GetCurrent(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                        std::uint8_t channel, std::uint32_t& value, unsigned int timeoutMs)
{
    std::size_t size = 0;
    if (!ValueSize(controlWord, size))
        return DeviceStatus::NotSupported;
    std::array<std::uint8_t, 4> bytes{};
    std::uint32_t transferred = 0;
    const DeviceStatus status = ControlIn(iface, entity, AudioRequest::Cur, Selector(controlWord), channel,
                                          static_cast<std::uint16_t>(size), bytes.data(), transferred,
                                          timeoutMs, RequestTypeClass);
    if (status != DeviceStatus::Success)
        return status;
    // A short reply is rejected: the bytes not received would still be zero from the
    // initialisation and would decode as a plausible but wrong value.
    if (transferred != size)
        return DeviceStatus::BadDeviceResponse;
    value = ReadLittleEndian(bytes.data(), size);
    return DeviceStatus::Success;
}

DeviceStatus AudioInterface::SetCurrent(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                        std::uint8_t channel, std::uint32_t value, unsigned int timeoutMs)
{
    std::size_t size = 0;
    if (!ValueSize(controlWord, size))
        return DeviceStatus::NotSupported;
    std::array<std::uint8_t, 4> bytes{};
    // Only the first size bytes are filled and sent. A value too wide for the control is truncated
    // rather than refused.
    WriteLittleEndian(bytes.data(), size, value);
    std::uint32_t transferred = 0;
    return ControlOut(iface, entity, AudioRequest::Cur, Selector(controlWord), channel,
                      static_cast<std::uint16_t>(size), bytes.data(), transferred, timeoutMs,
                      RequestTypeClass);
}

// Reads the ranges in two requests: first the two-byte count, then the whole block, whose length
// follows from that count. The list is cleared up front, so it is empty after any failure.
DeviceStatus AudioInterface::GetRange(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                      std::uint8_t channel, std::vector<RangeTriplet>& ranges,
                                      unsigned int timeoutMs)
{
    ranges.clear();
    std::size_t size = 0;
    if (!ValueSize(controlWord, size))
        return DeviceStatus::NotSupported;

    std::array<std::uint8_t, 2> countBytes{};
    std::uint32_t transferred = 0;
    DeviceStatus status = ControlIn(iface, entity, AudioRequest::Range, Selector(controlWord), channel, 2,
                                    countBytes.data(), transferred, timeoutMs, RequestTypeClass);
    if (status != DeviceStatus::Success)
        return status;
    if (transferred != 2)
        return DeviceStatus::BadDeviceResponse;

    // The count comes from the device: the full reply length is computed wide and must fit a request.
    const std::size_t count = ReadLittleEndian(countBytes.data(), 2);
    // The two count bytes are followed by three values per range: size 2 and count 3 give 2 + 3 *
    // 2 * 3 = 20 bytes. With size 4, at most 5461 ranges fit below the limit.
    const std::size_t length = 2 + 3 * size * count;
    if (length > MaxRequestLength)
        return DeviceStatus::BadDeviceResponse;

    std::vector<std::uint8_t> reply(length);
    // Reset so that the count from the first request cannot be mistaken for a result of the
    // second. A count of 0 still sends the second request, for 2 bytes, and ends in Success with
    // no ranges.
    transferred = 0;
    status = ControlIn(iface, entity, AudioRequest::Range, Selector(controlWord), channel,
                       static_cast<std::uint16_t>(length), reply.data(), transferred, timeoutMs,
                       RequestTypeClass);
    if (status != DeviceStatus::Success)
        return status;
    if (transferred != length)
        return DeviceStatus::BadDeviceResponse;

    const std::size_t tripletSize = 3 * size;
    // Starts behind the count field, which is not decoded a second time; the count from the first
    // request stays in force. The offset test keeps each triplet inside the bytes received. With
    // size 2 the triplets begin at offsets 2, 8, 14 and so on.
    for (std::size_t offset = 2; ranges.size() < count && offset + tripletSize <= transferred;
         offset += tripletSize) {
        RangeTriplet triplet;
        triplet.minimum = ReadLittleEndian(&reply[offset], size);
        triplet.maximum = ReadLittleEndian(&reply[offset + size], size);
        triplet.resolution = ReadLittleEndian(&reply[offset + 2 * size], size);
        ranges.push_back(triplet);
    }
    return DeviceStatus::Success;
}

// Sends the layout that GetRange reads, count first and then the triplets, but in a single
// request. An empty list is valid and sends just a zero count.
DeviceStatus AudioInterface::SetRange(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                      std::uint8_t channel, const std::vector<RangeTriplet>& ranges,
                                      unsigned int timeoutMs)
{
    std::size_t size = 0;
    if (!ValueSize(controlWord, size))
        return DeviceStatus::NotSupported;
    const std::size_t length = 2 + 3 * size * ranges.size();
    // Refused before anything is allocated or sent, because both the count and the length are
    // narrowed to 16 bits below. With size 2, 10922 ranges make 65534 bytes and still fit; one
    // more does not.
    if (ranges.size() > 0xFFFF || length > MaxRequestLength)
        return DeviceStatus::InvalidParameter;

    std::vector<std::uint8_t> request(length);
    WriteLittleEndian(request.data(), 2, static_cast<std::uint32_t>(ranges.size()));
    std::size_t offset = 2;
    for (const RangeTriplet& triplet : ranges) {
        WriteLittleEndian(&request[offset], size, triplet.minimum);
        WriteLittleEndian(&request[offset + size], size, triplet.maximum);
        WriteLittleEndian(&request[offset + 2 * size], size, triplet.resolution);
        offset += 3 * size;
    }
    std::uint32_t transferred = 0;
    const DeviceStatus status = ControlOut(iface, entity, AudioRequest::Range, Selector(controlWord), channel,
                                           static_cast<std::uint16_t>(length), request.data(), transferred,
                                           timeoutMs, RequestTypeClass);
    if (status != DeviceStatus::Success)
        return status;
    // A transfer that succeeds but moves fewer bytes than the block holds is reported as an error,
    // since the device did not take the whole list.
    return transferred == length ? DeviceStatus::Success : DeviceStatus::BadDeviceResponse;
}

// Returning false declines the watch, which leaves it to be polled; an override returns true once
// it delivers the changes itself. The same holds for the four hooks below.
bool AudioInterface::HandlesControlWatch(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
                                         std::uint32_t)
{
    return false;
}

bool AudioInterface::HandlesSampleRateWatch(std::uint8_t, std::uint8_t, std::uint32_t)
{
    return false;
}
bool AudioInterface::HandlesAsioWatch(std::uint8_t, std::uint8_t, std::uint32_t)
{
    return false;
}
bool AudioInterface::HandlesClockSourceWatch(std::uint8_t, std::uint8_t, std::uint32_t)
{
    return false;
}

bool AudioInterface::HandlesMemoryWatch(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
                                        std::uint32_t)
{
    return false;
}

void AudioInterface::OnWatchesCleared() {}
// An override runs on the poll thread under the watch mutex, so it must not call anything that
// locks that non-recursive mutex again.
void AudioInterface::OnPollCycle() {}

}  // namespace Velmara::USB
