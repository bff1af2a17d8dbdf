#include "simulator/models/Tessaro4Behaviour.h"

#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmara::Simulator::Tessaro4 {

namespace {

namespace Code = USB::DriverCode;

using USB::Protocol::ReadBit;
namespace AudioRequest = USB::Protocol::AudioRequest;

bool IsMem(const SimRequest& request)
{
    return request.kind == USB::DriverRequestKind::Class &&
           static_cast<std::uint8_t>(request.request & ~ReadBit) == AudioRequest::Mem;
}

// The clock state of the unit into registers 324-326 and 337-340: the selected source (1-based),
// the source it runs on (the internal one, 1, while the selected one has no valid signal), the
// rate index, and the rate index each other source detects.
void ShowClockState(Image& image, const SimUnit& unit)
{
    const std::size_t count = unit.clockSources.size();
    const bool selectedValid = unit.clockSource < count && unit.clockSources[unit.clockSource].valid;
    const std::uint16_t rate = RateIndex(unit.sampleRate);
    image[ClockSelectedRegister] = static_cast<std::uint16_t>(unit.clockSource + 1);
    image[ClockRunningRegister] = selectedValid ? image[ClockSelectedRegister] : 1;
    image[SampleRateRegister] = rate;
    for (std::size_t source = 1; source <= 4; ++source) {
        const bool valid = source < count && unit.clockSources[source].valid;
        image[DetectedRateRegister + source - 1] = valid ? rate : NoRate;
    }
}

}  // namespace

MemoryKey BlockKey(std::uint8_t entity, std::uint16_t address)
{
    return {USB::DriverRequestKind::Class, AudioRequest::Mem, static_cast<std::uint16_t>(entity << 8), address};
}

Image LoadImage(SimUnit& unit)
{
    static const Image Factory = DefaultImage();
    const auto found = unit.memory.find(BlockKey(ImageEntity, ImageAddress));
    Image image = found == unit.memory.end() ? Factory : FromBytes(found->second, Factory);
    ShowClockState(image, unit);
    return image;
}

void StoreImage(SimUnit& unit, const Image& image)
{
    unit.memory[BlockKey(ImageEntity, ImageAddress)] = ToBytes(image);
}

MeterWords Meters(const SimUnit& unit, std::chrono::milliseconds now)
{
    if (const auto found = unit.memory.find(BlockKey(MeterEntity, MeterAddress)); found != unit.memory.end())
        return MetersFromBytes(found->second);
    MeterWords words{};
    // Each meter swings between silence and half scale with a period of its own.
    constexpr double FullScale = 8388608.0;  // 2^23: a level of 1.0
    const double seconds = static_cast<double>(now.count()) / 1000.0;
    for (std::size_t i = 0; i < MeterCount; ++i) {
        const double period = 1.5 + 0.1 * static_cast<double>(i);
        const double level = 0.25 * (1.0 + std::sin(2.0 * std::numbers::pi * seconds / period + 0.37 * i));
        words[i] = static_cast<std::int32_t>(level * FullScale) * 256;
    }
    return words;
}

std::optional<USB::DriverStatus> Behaviour::Write(SimUnit& unit, const SimRequest& request) const
{
    if (!IsMem(request))
        return std::nullopt;
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity || entity == MeterEntity)
        return Code::NotAllowed;
    if (entity != RegisterEntity && entity != GainEntity)
        return std::nullopt;
    Image image = LoadImage(unit);
    const USB::DriverStatus status = ApplyWrite(image, entity, request.wValue, request.data);
    if (status == Code::Success)
        StoreImage(unit, image);
    return status;
}

std::optional<USB::DriverStatus> Behaviour::Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                                 std::chrono::milliseconds now) const
{
    if (!IsMem(request))
        return std::nullopt;
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity && request.wValue == ImageAddress) {
        request.data = ToBytes(LoadImage(unit));
    } else if (entity == MeterEntity && request.wValue == MeterAddress) {
        request.data = ToBytes(Meters(unit, now));
    } else if (entity == RegisterEntity) {
        const std::optional<std::vector<std::uint8_t>> value = RegisterBytes(LoadImage(unit), request.wValue);
        if (!value)
            return Code::InvalidParameter;
        request.data = *value;
    } else {
        return std::nullopt;
    }
    request.data.resize(std::min<std::size_t>(length, request.data.size()));
    return Code::Success;
}

}  // namespace Velmara::Simulator::Tessaro4
