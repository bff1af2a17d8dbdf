/*
 * Changes and reads a simulated unit from its own side, without the address and length checks that
 * a host's write meets in ApplyWrite. A state field is loaded, changed and stored within one
 * EditUnit call. Meters and status replace whole memory blocks, which the reads in
 * Tessaro2Behaviour then return instead of computed ones.
 */
#include "simulator/models/Tessaro2Panel.h"

#include "simulator/models/SimPanel.h"
#include "simulator/models/SimWords.h"
#include "simulator/models/Tessaro2Behaviour.h"

namespace Velmara::Simulator::Tessaro2 {

bool SetPanelField(Simulator& simulator, const std::string& serial, int field, int element,
                   std::int32_t value)
{
    return ChangePanelBlock(simulator, serial, LoadState, StoreState,
                            [&](StateBlock& block) { return SetField(block, field, element, value); });
}

std::optional<std::int32_t> GetStateField(Simulator& simulator, const std::string& serial, int field,
                                          int element)
{
    const std::optional<StateBlock> block = PanelBlock(simulator, serial, LoadState);
    // Empty for an unknown unit as well as for an unknown field or element.
    return block ? GetField(*block, field, element) : std::nullopt;
}

std::optional<UnitSettings> GetSettings(Simulator& simulator, const std::string& serial)
{
    return PanelBlock(simulator, serial, LoadSettings);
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
    // Byte 5 is where the computed status has its flags too; bytes 4 and 6 stay 0.
    status[5] = flags;
    return simulator.SetMemory(serial, BlockKey(StatusEntity, StatusAddress), status);
}

bool PressControlCenterButton(Simulator& simulator, const std::string& serial)
{
    return simulator.EditUnit(serial, [](SimUnit& unit) {
        std::vector<std::uint8_t>& button = unit.memory[BlockKey(StatusEntity, ButtonAddress)];
        // A first press starts from 0 and gives 1; after 255 the byte wraps to 0, which is still a
        // change.
        button.resize(1, 0);
        ++button[0];
    });
}

bool SetTestStatus(Simulator& simulator, const std::string& serial, std::uint32_t word)
{
    // 0x080001 is stored as 01 00 08 00; bits 24 to 31 of word are dropped.
    return simulator.SetMemory(serial, BlockKey(TestUnit, TestStatusAddress),
                               {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                static_cast<std::uint8_t>(word >> 16), 0});
}

}  // namespace Velmara::Simulator::Tessaro2
