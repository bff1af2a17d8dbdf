/*
 * Recognises MEM requests by kind and code, passes them to a model's own pair of functions, and
 * builds the key of a stored MEM block.
 */
#include "simulator/models/SimBehaviour.h"

#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <algorithm>

namespace Velmara::Simulator {

namespace {

using USB::Protocol::ReadBit;
constexpr std::uint8_t MemRequest = USB::Protocol::AudioRequest::Mem;

bool IsMem(const SimRequest& request)
{
    // ReadBit is masked out, so the read and the write form of MEM both match.
    return request.kind == USB::DriverRequestKind::Class &&
           static_cast<std::uint8_t>(request.request & ~ReadBit) == MemRequest;
}

}  // namespace

std::optional<USB::DriverStatus> MemBehaviour::Write(SimUnit& unit, const SimRequest& request) const
{
    return IsMem(request) ? mWrite(unit, request) : std::nullopt;
}

std::optional<USB::DriverStatus> MemBehaviour::Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                                    std::chrono::milliseconds now) const
{
    if (!IsMem(request))
        return std::nullopt;
    const std::optional<USB::DriverStatus> status = mRead(unit, request, length, now);
    // The smaller size wins: a long answer is cut, but a short one is not padded up to length.
    if (status == USB::DriverCode::Success)
        request.data.resize(std::min<std::size_t>(length, request.data.size()));
    return status;
}

MemoryKey BlockKey(std::uint8_t entity, std::uint16_t address)
{
    // The entity goes into the high byte: entity 75 gives 0x4B00.
    return {USB::DriverRequestKind::Class, MemRequest, static_cast<std::uint16_t>(entity << 8), address};
}

}  // namespace Velmara::Simulator
