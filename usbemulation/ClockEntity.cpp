#include "usbemulation/ClockEntity.h"

#include "velmarausblib/src/protocol/AudioControl.h"

#include <cerrno>

namespace Velmara::UsbEmulation {

namespace {

namespace Protocol = USB::Protocol;

void AppendLong(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

ControlReply Cut(std::vector<std::uint8_t> bytes, std::uint16_t length)
{
    if (bytes.size() > length)
        bytes.resize(length);
    return {static_cast<int>(bytes.size()), std::move(bytes)};
}

ControlReply Stall()
{
    return {-EPIPE, {}};
}

ControlReply Rates(Simulator::Simulator& sim, USB::DriverHandle handle, std::uint16_t length)
{
    std::vector<std::uint32_t> rates;
    if (sim.GetSupportedSampleRates(handle, 64, rates) != USB::DriverCode::Success)
        return Stall();
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(rates.size()),
                                    static_cast<std::uint8_t>(rates.size() >> 8)};
    for (const std::uint32_t rate : rates) {
        AppendLong(bytes, rate);  // minimum
        AppendLong(bytes, rate);  // maximum
        AppendLong(bytes, 0);     // resolution
    }
    return Cut(std::move(bytes), length);
}

ControlReply Current(Simulator::Simulator& sim, USB::DriverHandle handle, std::uint8_t selector,
                     std::uint16_t length)
{
    USB::DriverClockSource source;
    if (sim.GetCurrentClockSource(handle, source) != USB::DriverCode::Success)
        return Stall();
    std::vector<std::uint8_t> bytes;
    if (selector == Protocol::ClockControl::SamplingFrequency)
        AppendLong(bytes, source.sampleRate);
    else if (selector == Protocol::ClockControl::ClockValid)
        bytes.push_back(source.valid != 0 ? 1 : 0);
    else
        return Stall();
    return Cut(std::move(bytes), length);
}

ControlReply SetRate(Simulator::Simulator& sim, USB::DriverHandle handle, std::uint8_t selector,
                     const std::vector<std::uint8_t>& out)
{
    if (selector != Protocol::ClockControl::SamplingFrequency || out.size() != 4)
        return Stall();
    const std::uint32_t rate = out[0] | (out[1] << 8) | (out[2] << 16) |
                               (static_cast<std::uint32_t>(out[3]) << 24);
    return sim.SetSampleRate(handle, rate) == USB::DriverCode::Success ? ControlReply{4, {}} : Stall();
}

}  // namespace

std::optional<ControlReply> AnswerClockRequest(Simulator::Simulator& sim, USB::DriverHandle handle,
                                               const ControlSetup& setup,
                                               const std::vector<std::uint8_t>& out)
{
    const bool classToInterface = (setup.requestType & 0x7F) == 0x21;
    if (!classToInterface || (setup.index >> 8) != Protocol::ClockEntity)
        return std::nullopt;
    const auto selector = static_cast<std::uint8_t>(setup.value >> 8);
    if (setup.request == Protocol::AudioRequest::Range && setup.In() &&
        selector == Protocol::ClockControl::SamplingFrequency)
        return Rates(sim, handle, setup.length);
    if (setup.request == Protocol::AudioRequest::Cur)
        return setup.In() ? Current(sim, handle, selector, setup.length)
                          : SetRate(sim, handle, selector, out);
    return Stall();
}

}  // namespace Velmara::UsbEmulation
