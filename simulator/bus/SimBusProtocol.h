#pragma once

// The simulated bus's messages. A connection opens with a hello naming its role: a call
// connection then carries driver calls, one request frame answered by one reply frame; an event
// connection carries the bus's hot-plug events to the client and nothing the other way. A request
// is the call's number and every argument; the reply is the call's result and the final value of
// every argument the call may change (its references and buffers), so that both ends run the
// same call. Every frame fits the IPC cap.

#include "ipc/Frame.h"
#include "ipc/platform/LocalSocket.h"
#include "simulator/bus/SimBusCodec.h"
#include "simulator/src/SimUnit.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmara::Simulator::Bus {

inline constexpr std::string_view kServerName = "TessaroSimBus";  // <runtime>/Velmara.TessaroSimBus
inline constexpr std::uint32_t kProtocolVersion = 1;
inline constexpr std::size_t kMaxFrameSize = IPC::kMaxFrameSize;
// The largest buffer one call carries, both ways in one frame with room for the other arguments.
inline constexpr std::size_t kMaxBuffer = kMaxFrameSize / 2 - 1024;

// The bus program's exit status: it listens (and goes on in the background), a bus of the login
// listens already, or it cannot listen.
inline constexpr int kBusListens = 0;
inline constexpr int kBusCannotListen = 2;
inline constexpr int kBusRunsAlready = 3;

enum class Role : std::uint8_t { Calls = 1, Events = 2 };
inline constexpr std::uint8_t kHello = 0xF0;

// The client's first frame: kHello, the version, the role and the units file it would load.
struct Hello {
    std::uint32_t version = kProtocolVersion;
    Role role = Role::Calls;
    std::string unitsFile;
};
// The bus's answer: whether it serves the client; what it refused, or the units file's refusal
// (the bus then hosts no unit); its units and the file they came from.
struct Welcome {
    bool accepted = false;
    std::string error;
    std::uint32_t units = 0;
    std::string unitsFile;
};

// The bus's answer, in place of a welcome, to a connection beyond its cap, which it then closes:
// kBusFull and the number of connections it holds.
inline constexpr std::uint8_t kBusFull = 0xF2;

// A front-panel change a client of the call role asks a unit to make now, for tests that choose
// its moment (kPanel first): the unit's serial and a panel event as the units file gives one,
// without its time. The bus answers one byte: whether the unit made it.
inline constexpr std::uint8_t kPanel = 0xF1;
inline constexpr std::size_t kMaxPanelText = 256;
struct PanelChange {
    std::string serial;
    SimPanelEvent event;
};

// Sends one frame, waiting for room in the socket until the deadline.
bool SendWithin(int fd, std::string_view frame, std::chrono::steady_clock::time_point deadline);
// Receives one frame, waiting until the deadline or a signal on wakeFd (when not negative);
// Nothing when none came.
IPC::Platform::ReceiveStatus ReceiveWithin(int fd, std::string& frame,
                                           std::chrono::steady_clock::time_point deadline, int wakeFd = -1);

std::string EncodeHello(const Hello& hello);
bool DecodeHello(std::string_view frame, Hello& hello);
std::string EncodeWelcome(const Welcome& welcome);
bool DecodeWelcome(std::string_view frame, Welcome& welcome);
std::string EncodeBusFull(std::uint32_t connections);
// False for a frame that is not that answer.
bool DecodeBusFull(std::string_view frame, std::uint32_t& connections);
std::string EncodePanelChange(const PanelChange& change);
// False for a frame that is not one change, an unknown kind or a text over kMaxPanelText bytes.
bool DecodePanelChange(std::string_view frame, PanelChange& change);

// The calls whose arguments hold a buffer, with the buffer as a list of bytes; a buffer of more
// than kMaxBuffer bytes answers InvalidLength without a call.
using Buffer = std::vector<std::uint8_t>;
USB::DriverStatus GetUsbConfigDescriptor(USB::IDriverApi& api, USB::DriverHandle handle, Buffer& buffer,
                                         std::uint32_t& transferred);
USB::DriverStatus ClassVendorRequestOut(USB::IDriverApi& api, USB::DriverHandle handle,
                                        std::uint32_t recipient, std::uint32_t kind, std::uint8_t request,
                                        std::uint16_t wIndex, std::uint16_t wValue, const Buffer& data,
                                        std::uint32_t& transferred, unsigned int timeoutMs);
USB::DriverStatus ClassVendorRequestIn(USB::IDriverApi& api, USB::DriverHandle handle,
                                       std::uint32_t recipient, std::uint32_t kind, std::uint8_t request,
                                       std::uint16_t wIndex, std::uint16_t wValue, Buffer& data,
                                       std::uint32_t& transferred, unsigned int timeoutMs);
USB::DriverStatus AudioControlRequestSet(USB::IDriverApi& api, USB::DriverHandle handle, std::uint8_t entity,
                                         std::uint8_t request, std::uint8_t selector, std::uint8_t channel,
                                         const Buffer& data, std::uint32_t& transferred,
                                         unsigned int timeoutMs);
USB::DriverStatus AudioControlRequestGet(USB::IDriverApi& api, USB::DriverHandle handle, std::uint8_t entity,
                                         std::uint8_t request, std::uint8_t selector, std::uint8_t channel,
                                         Buffer& data, std::uint32_t& transferred, unsigned int timeoutMs);
USB::DriverStatus GetFirmwareImage(USB::IDriverApi& api, Buffer& buffer, std::uint32_t& count,
                                   std::uint32_t flags);

// The calls in the order of their numbers: members of the driver API, or the buffer calls above.
using Api = USB::IDriverApi;
inline constexpr auto kCalls = std::make_tuple(
    &Api::CheckApiVersion, &Api::GetApiVersion, &Api::EnumerateDevices, &Api::GetDeviceCount,
    &Api::OpenDeviceByIndex, &Api::CloseDevice, &Api::GetDeviceProperties, &Api::GetDeviceInstanceIdString,
    &Api::UnregisterPnpNotification, &GetUsbConfigDescriptor, &Api::GetUsbStringDescriptorString,
    &ClassVendorRequestOut, &ClassVendorRequestIn, &AudioControlRequestSet, &AudioControlRequestGet,
    &Api::ReadDeviceNotification, &Api::GetSupportedSampleRates, &Api::SetSampleRate,
    &Api::GetSupportedClockSources, &Api::GetCurrentClockSource, &Api::SetCurrentClockSource,
    &Api::GetCurrentStreamFormat, &Api::SetCurrentStreamFormat, &Api::GetStreamFormatSelectionMode,
    &Api::GetAsioInstanceInfo, &Api::SetAsioBufferPreferredSize, &Api::SetPreferredAsioDevice,
    &Api::GetDspProperty, &Api::SetDspProperty, &Api::StatusCodeString, &Api::LoadFirmwareImageFromFile,
    &Api::GetFirmwareImageSize, &GetFirmwareImage, &Api::StartDfuDownload, &Api::StartDfuUpload,
    &Api::GetDfuStatus, &Api::EndDfuProc);
inline constexpr std::size_t kCallCount = std::tuple_size_v<decltype(kCalls)>;

// Whether the table holds a call of the type F.
template <typename F, std::size_t... I>
constexpr bool HoldsCallOfType(std::index_sequence<I...>)
{
    return (std::is_same_v<F, std::tuple_element_t<I, std::remove_const_t<decltype(kCalls)>>> || ...);
}

// The number of a call, 0xFF for none. Found at run time: pointers to virtual members do not
// compare in a constant expression; the call's type is checked at compile time.
template <auto F, std::size_t I = 0>
std::uint8_t NumberOf()
{
    static_assert(HoldsCallOfType<decltype(F)>(std::make_index_sequence<kCallCount>{}),
                  "not a call of the bus");
    using Entry = std::tuple_element_t<I, std::remove_const_t<decltype(kCalls)>>;
    if constexpr (std::is_same_v<Entry, decltype(F)>) {
        if (std::get<I>(kCalls) == F)
            return static_cast<std::uint8_t>(I);
    }
    if constexpr (I + 1 < kCallCount)
        return NumberOf<F, I + 1>();
    else
        return 0xFF;
}

// The result and parameter types of a call, members and free functions alike.
template <typename F>
struct CallTraits;
template <typename R, typename... P>
struct CallTraits<R (Api::*)(P...)> {
    using Result = R;
    using Parameters = std::tuple<P...>;
};
template <typename R, typename... P>
struct CallTraits<R (*)(Api&, P...)> {
    using Result = R;
    using Parameters = std::tuple<P...>;
};

// A parameter the call may change: its final value travels back in the reply.
template <typename P>
inline constexpr bool kIsOutput = std::is_lvalue_reference_v<P> &&
                                  !std::is_const_v<std::remove_reference_t<P>>;

}  // namespace Velmara::Simulator::Bus
