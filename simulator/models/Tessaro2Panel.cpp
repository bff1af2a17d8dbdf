#include "simulator/models/Tessaro2Panel.h"

#include "simulator/models/SimWords.h"
#include "simulator/models/Tessaro2Behaviour.h"
#include "simulator/src/Simulator.h"

namespace Velmara::Simulator::Tessaro2 {

bool SetPanelField(Simulator& simulator, const std::string& serial, int field, int element, std::int32_t value)
{
    bool changed = false;
    simulator.EditUnit(serial, [&](SimUnit& unit) {
        StateBlock block = LoadState(unit);
        changed = SetField(block, field, element, value);
        if (changed)
            StoreState(unit, block);
    });
    return changed;
}

std::optional<std::int32_t> GetStateField(Simulator& simulator, const std::string& serial, int field, int element)
{
    std::optional<std::int32_t> value;
    simulator.EditUnit(serial, [&](SimUnit& unit) { value = GetField(LoadState(unit), field, element); });
    return value;
}

std::optional<UnitSettings> GetSettings(Simulator& simulator, const std::string& serial)
{
    std::optional<UnitSettings> settings;
    simulator.EditUnit(serial, [&](SimUnit& unit) { settings = LoadSettings(unit); });
    return settings;
}

bool SetMeters(Simulator& simulator, const std::string& serial, const MeterWords& words)
{
    return simulator.SetMemory(serial, BlockKey(MeterEntity, 0), WordsToBytes(words));
}

bool SetStatus(Simulator& simulator, const std::string& serial, std::uint32_t rate, std::uint8_t flags)
{
    std::vector<std::uint8_t> status(7, 0);
    for (std::size_t i = 0; i < 4; ++i)
        status[i] = static_cast<std::uint8_t>(rate >> (8 * i));
    status[5] = flags;
    return simulator.SetMemory(serial, BlockKey(StatusEntity, StatusAddress), status);
}

bool PressControlCenterButton(Simulator& simulator, const std::string& serial)
{
    return simulator.EditUnit(serial, [](SimUnit& unit) {
        std::vector<std::uint8_t>& button = unit.memory[BlockKey(StatusEntity, ButtonAddress)];
        button.resize(1, 0);
        ++button[0];
    });
}

bool SetTestStatus(Simulator& simulator, const std::string& serial, std::uint32_t word)
{
    return simulator.SetMemory(serial, BlockKey(TestUnit, TestStatusAddress),
                               {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                static_cast<std::uint8_t>(word >> 16), 0});
}

}  // namespace Velmara::Simulator::Tessaro2
