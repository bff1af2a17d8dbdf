/*
 * Answers the MEM requests of the 0xE504 unit from a register image kept as bytes in the unit's
 * memory map. Each register request loads the image, taking factory values when nothing is stored
 * and working out the clock registers afresh; a write changes that copy and stores it back on
 * success. Meter reads bypass the image. An empty optional means the request is not handled here,
 * which is different from a refusal status.
 */
#include "simulator/models/Tessaro4Behaviour.h"

#include "simulator/models/SimMeters.h"

namespace Velmara::Simulator::Tessaro4 {

namespace {

namespace Code = USB::DriverCode;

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
        // Source 0 is the internal clock and has no register here, so source 1 lands in
        // DetectedRateRegister itself. A valid source shows the unit's own rate.
        const bool valid = source < count && unit.clockSources[source].valid;
        image[DetectedRateRegister + source - 1] = valid ? rate : NoRate;
    }
}

}  // namespace

Image LoadImage(const SimUnit& unit)
{
    static const Image Factory = DefaultImage();
    const auto found = unit.memory.find(BlockKey(ImageEntity, ImageAddress));
    Image image = found == unit.memory.end() ? Factory : FromBytes(found->second, Factory);
    // Must follow the decoding of the stored bytes: values written to the clock registers are
    // replaced on each load, so they cannot contradict the unit's clock state.
    ShowClockState(image, unit);
    return image;
}

void StoreImage(SimUnit& unit, const Image& image)
{
    unit.memory[BlockKey(ImageEntity, ImageAddress)] = ToBytes(image);
}

std::optional<USB::DriverStatus> WriteMem(SimUnit& unit, const SimRequest& request)
{
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity || entity == MeterEntity)
        return Code::NotAllowed;
    if (entity != RegisterEntity && entity != GainEntity)
        return std::nullopt;
    Image image = LoadImage(unit);
    const USB::DriverStatus status = ApplyWrite(image, entity, request.wValue, request.data);
    // ApplyWrite changed a local copy, so a refused write leaves the stored image alone.
    if (status == Code::Success)
        StoreImage(unit, image);
    return status;
}

std::optional<USB::DriverStatus> ReadMem(SimUnit& unit, SimRequest& request, std::uint16_t,
                                         std::chrono::milliseconds now)
{
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity && request.wValue == ImageAddress) {
        request.data = ToBytes(LoadImage(unit));
    } else if (entity == MeterEntity && request.wValue == MeterAddress) {
        // SetMeters stores under this same key, which is how fixed words take the place of the
        // moving signals.
        request.data = Int32MeterBytes(unit, BlockKey(MeterEntity, MeterAddress), MeterCount, now);
    } else if (entity == RegisterEntity) {
        const std::optional<std::vector<std::uint8_t>> value = RegisterBytes(LoadImage(unit), request.wValue);
        if (!value)
            return Code::InvalidParameter;
        request.data = *value;
    } else {
        return std::nullopt;
    }
    return Code::Success;
}

}  // namespace Velmara::Simulator::Tessaro4
