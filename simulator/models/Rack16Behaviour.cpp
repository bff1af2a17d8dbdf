/*
 * Turns vendor control requests into calls on the rack held by a simulated unit, and turns the
 * results into a status and reply bytes. Write and Read pick the operation from the request code,
 * in which a record's state id is added to a base code, while the helpers check payload lengths
 * and build replies. An empty optional means the request is not handled here, whereas a status,
 * even an error, settles it. Read first brings the rack up to date with the clock, so its replies
 * include panel events that have come due.
 */
#include "simulator/models/Rack16Behaviour.h"

#include "simulator/models/Rack16Unit.h"
#include "simulator/models/SimMeters.h"
#include "simulator/models/SimWords.h"

#include <algorithm>

namespace Velmara::Simulator::Rack16 {

namespace {

namespace Code = USB::DriverCode;
using USB::DriverStatus;
namespace VendorRequest = USB::Protocol::VendorRequest;

// The state id a request code carries above its base, or nothing outside base .. base + count.
std::optional<std::uint8_t> StateOf(std::uint8_t request, std::uint8_t base, std::uint8_t count)
{
    // The sum is computed as int, so a base near 255 does not wrap. With base 0x10 and count 4,
    // code 0x12 gives state 2 and 0x14 gives nothing.
    if (request < base || request >= base + count)
        return std::nullopt;
    return static_cast<std::uint8_t>(request - base);
}

// A state request for a state id the unit does not have: 8 codes above each base are reserved.
constexpr std::uint8_t CodesPerRequest = 8;

constexpr std::uint16_t MeterFullScale = 32767;

std::vector<std::uint8_t> MeterBytes(const SimUnit& unit, const RackUnit& rack, std::chrono::milliseconds now)
{
    if (!rack.meters)
        return Word16MeterBytes(unit, StateRequest::MeterWords, MeterFullScale, now);
    // Fixed meters may be shorter or longer than the reply: missing words stay 0 and surplus words
    // are not copied.
    std::vector<std::uint16_t> words(StateRequest::MeterWords, 0);
    std::copy_n(rack.meters->begin(), std::min(rack.meters->size(), words.size()), words.begin());
    return WordsToBytes(words);
}

std::vector<std::uint8_t> ScreenInfo(const SimScreen& screen)
{
    // A screen of 320 x 240 with format 0 becomes 40 01 F0 00 00: two little-endian words and one
    // byte.
    std::vector<std::uint8_t> bytes = WordsToBytes(std::vector<std::uint16_t>{screen.width, screen.height});
    bytes.push_back(screen.format);
    return bytes;
}

DriverStatus Answer(SimRequest& request, std::optional<std::vector<std::uint8_t>> bytes, std::uint16_t length)
{
    if (!bytes)
        return Code::InvalidParameter;
    // This can only shorten: a host asking for more than there is gets the bytes there are,
    // without padding.
    bytes->resize(std::min<std::size_t>(length, bytes->size()));
    request.data = std::move(*bytes);
    return Code::Success;
}

std::optional<DriverStatus> WriteParam(RackUnit& rack, std::uint8_t stateId, const SimRequest& request)
{
    // wValue holds the field index and wIndex the sub index; the new value is the two payload
    // bytes.
    if (request.data.size() != 2)
        return Code::InvalidLength;
    const auto value = static_cast<std::uint16_t>(ReadLittleEndian(request.data, 0, 2));
    return rack.SetValue(stateId, request.wValue, request.wIndex, value) ? Code::Success
                                                                         : Code::InvalidParameter;
}

DriverStatus WritePreset(RackUnit& rack, const SimRequest& request)
{
    // The single payload byte is required but its value is not read; wValue picks the action and
    // wIndex the slot.
    if (request.data.size() != 1)
        return Code::InvalidLength;
    if (request.wValue == StateRequest::PresetStore)
        return rack.StorePreset(request.wIndex) ? Code::Success : Code::InvalidParameter;
    if (request.wValue == StateRequest::PresetRecall)
        return rack.RecallPreset(request.wIndex) ? Code::Success : Code::InvalidParameter;
    return Code::InvalidParameter;
}

}  // namespace

std::optional<DriverStatus> RackBehaviour::Write(SimUnit& unit, const SimRequest& request) const
{
    if (request.kind != USB::DriverRequestKind::Vendor)
        return std::nullopt;
    RackUnit& rack = RackOf(unit);
    if (const auto state = StateOf(request.request, StateRequest::SetParam, StateRequest::StateCount))
        return WriteParam(rack, *state, request);
    if (const auto state = StateOf(request.request, StateRequest::SetText, StateRequest::StateCount)) {
        if (request.data.empty())
            return Code::InvalidLength;
        return rack.SetText(*state, request.wValue, request.data) ? Code::Success : Code::InvalidParameter;
    }
    if (request.request == StateRequest::Preset)
        return WritePreset(rack, request);
    return std::nullopt;
}

std::optional<DriverStatus> RackBehaviour::Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                                std::chrono::milliseconds now) const
{
    if (request.kind != USB::DriverRequestKind::Vendor)
        return std::nullopt;
    RackUnit& rack = RackOf(unit);
    rack.RunDueEvents(unit.panelEvents, now);
    rack.ShowClockRates(unit);
    const std::uint8_t code = request.request;
    // Eight codes are claimed though four states exist, so GetState + 4 is refused here rather
    // than passed on as unhandled.
    if (const auto state = StateOf(code, StateRequest::GetState, CodesPerRequest)) {
        if (*state >= StateRequest::StateCount)
            return Code::InvalidParameter;
        return Answer(request, rack.ReadState(*state), length);
    }
    // Reserved ids go to ReadUpdate as they are, since an unknown state is answered with a flag in
    // the reply, not with an error status.
    if (const auto state = StateOf(code, StateRequest::GetUpdate, CodesPerRequest))
        return Answer(request, rack.ReadUpdate(*state, request.wIndex), length);
    if (const auto state = StateOf(code, StateRequest::GetParam, StateRequest::StateCount)) {
        const std::optional<std::uint16_t> value = rack.Value(*state, request.wValue, request.wIndex);
        if (!value)
            return Code::InvalidParameter;
        return Answer(request, WordsToBytes(std::vector<std::uint16_t>{*value}), length);
    }
    if (const auto state = StateOf(code, StateRequest::GetText, StateRequest::StateCount))
        return Answer(request, rack.TextBytes(*state, request.wValue, length), length);
    if (code == StateRequest::Meters)
        return Answer(request, MeterBytes(unit, rack, now), length);
    if (code == VendorRequest::Screenshot && request.wValue == StateRequest::ScreenshotInfo)
        return Answer(request, ScreenInfo(unit.screen), length);
    return std::nullopt;
}

}  // namespace Velmara::Simulator::Rack16
