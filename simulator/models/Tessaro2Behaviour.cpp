/*
 * Answers the unit's memory requests from SimUnit::memory, where a block sits under a key of
 * entity and address. A write loads the state block and the settings as copies, lets ApplyWrite
 * change them and stores both only on success, so a refused write leaves nothing half done. A read
 * takes a stored block or builds the bytes from the defaults, the clock, the meters or the unit's
 * texts. An empty optional means that the request is not answered here.
 */
#include "simulator/models/Tessaro2Behaviour.h"

#include "simulator/models/SimMeters.h"
#include "simulator/models/SimWords.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <algorithm>

namespace Velmara::Simulator::Tessaro2 {

namespace {

namespace Code = USB::DriverCode;

constexpr std::uint16_t MeterFullScale = 32768;

using USB::Protocol::Tessaro2::ExternalRateValid;
using USB::Protocol::Tessaro2::MeterAddress;
using USB::Protocol::Tessaro2::PllLocked;
using USB::Protocol::Tessaro2::StateAddress;
using USB::Protocol::Tessaro2::StatusBytes;
using USB::Protocol::Tessaro2::StatusFlagsByte;

bool IsText(std::uint8_t entity, std::uint16_t wValue)
{
    return entity == SettingsUnit && (wValue == DeviceNameAddress || wValue == SerialAddress);
}

// Points into unit.memory, so use the result before that entry changes. Null means no block, which
// differs from a stored empty one.
const std::vector<std::uint8_t>* Stored(const SimUnit& unit, std::uint8_t entity, std::uint16_t address)
{
    const auto found = unit.memory.find(BlockKey(entity, address));
    return found == unit.memory.end() ? nullptr : &found->second;
}

std::vector<std::uint8_t> Meters(const SimUnit& unit, std::chrono::milliseconds now)
{
    if (const auto* stored = Stored(unit, MeterEntity, MeterAddress))
        return *stored;
    return Word16MeterBytes(unit, MeterCount, MeterFullScale, now);
}

}  // namespace

StateBlock LoadState(const SimUnit& unit)
{
    // Starting from the defaults, a stored block shorter than StateBlock overrides only its first
    // bytes.
    StateBlock block = DefaultState();
    if (const auto* stored = Stored(unit, StateEntity, StateAddress))
        std::copy_n(stored->begin(), std::min(stored->size(), block.size()), block.begin());
    return block;
}

void StoreState(SimUnit& unit, const StateBlock& block)
{
    unit.memory[BlockKey(StateEntity, StateAddress)].assign(block.begin(), block.end());
}

UnitSettings LoadSettings(const SimUnit& unit)
{
    UnitSettings settings;
    const StateBlock block = LoadState(unit);
    // Fields 50 and 51 decide the mode only until a mode byte is stored, and WriteMem stores one
    // with each successful write.
    const bool adatInOrOut = GetField(block, 50) == 1 || GetField(block, 51) == 1;
    settings.adatMode = adatInOrOut ? AdatModeOn : AdatModeOff;
    if (const auto* adat = Stored(unit, AdatUnit, 0); adat && !adat->empty())
        settings.adatMode = adat->front();
    if (const auto* test = Stored(unit, TestUnit, 0); test && !test->empty())
        settings.testCode = test->front();
    return settings;
}

std::vector<std::uint8_t> Status(const SimUnit& unit)
{
    if (const auto* stored = Stored(unit, StatusEntity, StatusAddress))
        return *stored;
    // The index check covers a unit with no clock sources, which then reports neither flag.
    const bool valid = unit.clockSource < unit.clockSources.size() &&
                       unit.clockSources[unit.clockSource].valid;
    std::vector<std::uint8_t> status(StatusBytes, 0);
    for (std::size_t i = 0; i < 4; ++i)
        status[i] = static_cast<std::uint8_t>(unit.sampleRate >> (8 * i));
    // A valid source 1 gives both flags, a valid source 0 only PllLocked.
    status[StatusFlagsByte] = static_cast<std::uint8_t>(
        (valid ? PllLocked : 0) | (valid && unit.clockSource > 0 ? ExternalRateValid : 0));
    return status;
}

std::optional<USB::DriverStatus> WriteMem(SimUnit& unit, const SimRequest& request)
{
    const std::uint8_t entity = request.Entity();
    if (entity == StateEntity || entity == MeterEntity || entity == StatusEntity)
        return Code::NotAllowed;
    // The texts share SettingsUnit with the settings, so they must be sorted out before
    // ApplyWrite, which would look their address up in its own table.
    if (IsText(entity, request.wValue) ||
        (entity != SettingsUnit && entity != TestUnit && entity != MixerUnit && entity != AdatUnit))
        return std::nullopt;
    StateBlock block = LoadState(unit);
    UnitSettings settings = LoadSettings(unit);
    const WriteResult result = ApplyWrite(block, settings, entity,
                                          static_cast<std::uint8_t>(request.wValue >> 8),
                                          static_cast<std::uint8_t>(request.wValue & 0xFF), request.data);
    if (result.status == Code::Success) {
        StoreState(unit, block);
        unit.memory[BlockKey(AdatUnit, 0)] = {settings.adatMode};
        unit.memory[BlockKey(TestUnit, 0)] = {settings.testCode};
        // True for a power-mode write or a real change of the ADAT mode, false for the other
        // accepted writes.
        unit.reenumerate = result.restart;
    }
    return result.status;
}

std::optional<USB::DriverStatus> ReadMem(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                         std::chrono::milliseconds now)
{
    const std::uint8_t entity = request.Entity();
    if (entity == StateEntity && request.wValue == StateAddress) {
        const StateBlock block = LoadState(unit);
        request.data.assign(block.begin(), block.end());
    } else if (entity == MeterEntity && request.wValue == MeterAddress) {
        request.data = Meters(unit, now);
    } else if (entity == StatusEntity && request.wValue == StatusAddress) {
        request.data = Status(unit);
    } else if (IsText(entity, request.wValue) && !Stored(unit, entity, request.wValue)) {
        // Only an unwritten text is built here, cut or zero-filled to length: "TS2" read with
        // length 4 gives T, S, 2, 0.
        const std::string& text = request.wValue == DeviceNameAddress ? unit.product : unit.serial;
        request.data.assign(text.begin(), text.end());
        request.data.resize(length, 0);
    } else {
        return std::nullopt;
    }
    return Code::Success;
}

}  // namespace Velmara::Simulator::Tessaro2
