/*
 * Provides the frames exchanged around the driver calls, the waiting send and receive, and the
 * buffer calls as functions that take a byte list. Each encoder writes its fields in the order its
 * decoder reads them, and a decoder judges the frame once, after the last field. The buffer
 * functions turn a list into the pointer and length the driver API expects, after checking that
 * the length fits. The send and receive functions wrap the platform's non-waiting socket calls in
 * a loop with a deadline.
 */
#include "simulator/bus/SimBusProtocol.h"

#include <poll.h>

namespace Velmara::Simulator::Bus {

namespace Code = USB::DriverCode;

namespace {

// The call with the buffer's length, when it fits a control transfer.
template <typename Call>
USB::DriverStatus WithControlLength(const Buffer& buffer, Call&& call)
{
    // 65535 bytes still go through; 65536 would become length 0 in the cast below, so it is
    // refused before the driver is called. An empty buffer is passed on with length 0.
    if (buffer.size() > 0xFFFF)
        return Code::InvalidLength;
    return call(static_cast<std::uint16_t>(buffer.size()));
}

}  // namespace

// Tries to send before it looks at the deadline, so a deadline of now still gives one attempt
// without waiting. False covers a passed deadline as well as a failed or closed socket.
bool SendWithin(int fd, std::string_view frame, std::chrono::steady_clock::time_point deadline)
{
    using IPC::Platform::SendStatus;
    for (;;) {
        const SendStatus status = IPC::Platform::SendFrame(fd, frame);
        if (status != SendStatus::WouldBlock)
            return status == SendStatus::Sent;
        if (IPC::Platform::WaitUntil(fd, POLLOUT, deadline, -1) != IPC::Platform::WaitStatus::Ready)
            return false;
    }
}

// A passed deadline, a wake signal and a failed wait are all reported as Nothing, so the caller
// cannot tell them apart from the result.
IPC::Platform::ReceiveStatus ReceiveWithin(int fd, std::string& frame,
                                           std::chrono::steady_clock::time_point deadline, int wakeFd)
{
    using IPC::Platform::ReceiveStatus;
    // A frame is awaited before the read: the peer has rarely answered yet when this is called.
    for (;;) {
        if (IPC::Platform::WaitUntil(fd, POLLIN, deadline, wakeFd) != IPC::Platform::WaitStatus::Ready)
            return ReceiveStatus::Nothing;
        const ReceiveStatus status = IPC::Platform::ReceiveFrame(fd, frame, kMaxFrameSize);
        // The socket can be ready without giving a frame; the loop then waits again under the same
        // deadline.
        if (status != ReceiveStatus::Nothing)
            return status;
    }
}

std::string EncodeHello(const Hello& hello)
{
    Writer out;
    Put(out, kHello);
    Put(out, hello.version);
    Put(out, static_cast<std::uint8_t>(hello.role));
    Put(out, hello.unitsFile);
    return out.Bytes();
}

// The hello may be partly filled when this returns false, so its fields count only after true.
bool DecodeHello(std::string_view frame, Hello& hello)
{
    Reader in(frame);
    std::uint8_t kind = 0;
    std::uint8_t role = 0;
    Get(in, kind);
    Get(in, hello.version);
    Get(in, role);
    Get(in, hello.unitsFile);
    hello.role = static_cast<Role>(role);
    // Role has a fixed underlying type, so the cast above can hold any byte; a role of 3 is turned
    // down here.
    return in.Done() && kind == kHello && (hello.role == Role::Calls || hello.role == Role::Events);
}

// Carries no kind byte: it begins with accepted, which is 0 or 1. A bus-full frame begins with
// 0xF2, which the bool reader refuses, so a client can try both decoders on the first answer.
std::string EncodeWelcome(const Welcome& welcome)
{
    Writer out;
    Put(out, welcome.accepted);
    Put(out, welcome.error);
    Put(out, welcome.units);
    Put(out, welcome.unitsFile);
    return out.Bytes();
}

bool DecodeWelcome(std::string_view frame, Welcome& welcome)
{
    Reader in(frame);
    Get(in, welcome.accepted);
    Get(in, welcome.error);
    Get(in, welcome.units);
    Get(in, welcome.unitsFile);
    return in.Done();
}

// Five bytes in all: the kind and a four-byte number.
std::string EncodeBusFull(std::uint32_t connections)
{
    Writer out;
    Put(out, kBusFull);
    Put(out, connections);
    return out.Bytes();
}

bool DecodeBusFull(std::string_view frame, std::uint32_t& connections)
{
    Reader in(frame);
    std::uint8_t kind = 0;
    Get(in, kind);
    Get(in, connections);
    return in.Done() && kind == kBusFull;
}

std::string EncodePanelChange(const PanelChange& change)
{
    Writer out;
    Put(out, kPanel);
    Put(out, change.serial);
    Put(out, static_cast<std::uint8_t>(change.event.kind));
    Put(out, change.event.state);
    Put(out, change.event.index);
    Put(out, change.event.sub);
    Put(out, change.event.value);
    Put(out, change.event.text);
    return out.Bytes();
}

// The order of the reads must match EncodePanelChange. As with the hello, change is written even
// when the result is false.
bool DecodePanelChange(std::string_view frame, PanelChange& change)
{
    Reader in(frame);
    std::uint8_t kind = 0;
    std::uint8_t eventKind = 0;
    Get(in, kind);
    Get(in, change.serial);
    Get(in, eventKind);
    Get(in, change.event.state);
    Get(in, change.event.index);
    Get(in, change.event.sub);
    Get(in, change.event.value);
    Get(in, change.event.text);
    change.event.kind = static_cast<SimPanelEvent::Kind>(eventKind);
    // The range check uses the raw byte and relies on Overflow being the last kind. A kind added
    // after it would be refused until this line changes.
    return in.Done() && kind == kPanel &&
           eventKind <= static_cast<std::uint8_t>(SimPanelEvent::Kind::Overflow) &&
           change.event.text.size() <= kMaxPanelText;
}

USB::DriverStatus GetUsbConfigDescriptor(USB::IDriverApi& api, USB::DriverHandle handle, Buffer& buffer,
                                         std::uint32_t& transferred)
{
    // The buffer's size is the length asked for. The list is not shortened to transferred, so the
    // caller has to use that number to know how much is valid.
    return WithControlLength(buffer, [&](std::uint16_t length) {
        return api.GetUsbConfigDescriptor(handle, buffer.data(), length, transferred);
    });
}

// Data is const here, so kIsOutput is false for it and the reply carries transferred without the
// bytes sent.
USB::DriverStatus ClassVendorRequestOut(USB::IDriverApi& api, USB::DriverHandle handle,
                                        std::uint32_t recipient, std::uint32_t kind, std::uint8_t request,
                                        std::uint16_t wIndex, std::uint16_t wValue, const Buffer& data,
                                        std::uint32_t& transferred, unsigned int timeoutMs)
{
    return WithControlLength(data, [&](std::uint16_t length) {
        return api.ClassVendorRequestOut(handle, recipient, kind, request, wIndex, wValue, length,
                                         data.data(), transferred, timeoutMs);
    });
}

// Data is an output as well as an input: the client sends a list of the wanted size, and the
// filled list goes back in the reply.
USB::DriverStatus ClassVendorRequestIn(USB::IDriverApi& api, USB::DriverHandle handle,
                                       std::uint32_t recipient, std::uint32_t kind, std::uint8_t request,
                                       std::uint16_t wIndex, std::uint16_t wValue, Buffer& data,
                                       std::uint32_t& transferred, unsigned int timeoutMs)
{
    return WithControlLength(data, [&](std::uint16_t length) {
        return api.ClassVendorRequestIn(handle, recipient, kind, request, wIndex, wValue, length, data.data(),
                                        transferred, timeoutMs);
    });
}

USB::DriverStatus AudioControlRequestSet(USB::IDriverApi& api, USB::DriverHandle handle, std::uint8_t entity,
                                         std::uint8_t request, std::uint8_t selector, std::uint8_t channel,
                                         const Buffer& data, std::uint32_t& transferred,
                                         unsigned int timeoutMs)
{
    // The audio calls take the pointer before the length, the reverse of the class and vendor
    // calls above.
    return WithControlLength(data, [&](std::uint16_t length) {
        return api.AudioControlRequestSet(handle, entity, request, selector, channel, data.data(), length,
                                          transferred, timeoutMs);
    });
}

USB::DriverStatus AudioControlRequestGet(USB::IDriverApi& api, USB::DriverHandle handle, std::uint8_t entity,
                                         std::uint8_t request, std::uint8_t selector, std::uint8_t channel,
                                         Buffer& data, std::uint32_t& transferred, unsigned int timeoutMs)
{
    return WithControlLength(data, [&](std::uint16_t length) {
        return api.AudioControlRequestGet(handle, entity, request, selector, channel, data.data(), length,
                                          transferred, timeoutMs);
    });
}

USB::DriverStatus GetFirmwareImage(USB::IDriverApi& api, Buffer& buffer, std::uint32_t& count,
                                   std::uint32_t flags)
{
    // This length is 32 bits wide, so the limit is what a frame can carry and not the 65535 bytes
    // of a control transfer.
    if (buffer.size() > kMaxBuffer)
        return Code::InvalidLength;
    return api.GetFirmwareImage(buffer.data(), static_cast<std::uint32_t>(buffer.size()), count, flags);
}

}  // namespace Velmara::Simulator::Bus
