#pragma once

#include "simulator/models/Tessaro2State.h"

#include <optional>
#include <string>

namespace Velmara::Simulator {
class Simulator;
}

// What happens on a simulated 0xE502 unit itself, for tests and the demo.
namespace Velmara::Simulator::Tessaro2 {

// A front-panel change: the field (and element) of the state block; false when the unit is
// unknown or the field does not exist.
bool SetPanelField(Simulator& simulator, const std::string& serial, int field, int element,
                   std::int32_t value);
std::optional<std::int32_t> GetStateField(Simulator& simulator, const std::string& serial, int field,
                                          int element = 0);
std::optional<UnitSettings> GetSettings(Simulator& simulator, const std::string& serial);
// Fixes the meter words (the level times 32768) over the unit's meter signals; unset, the meters
// move with the time (SimMeters.h).
bool SetMeters(Simulator& simulator, const std::string& serial, const MeterWords& words);
// The status the unit reports: the external rate in Hz and the flags (bit 0 PLL locked, bit 1
// external rate valid).
bool SetStatus(Simulator& simulator, const std::string& serial, std::uint32_t rate, std::uint8_t flags);
// The control-center button: each press changes the button byte.
bool PressControlCenterButton(Simulator& simulator, const std::string& serial);
// The 24-bit word of the front-panel controls pressed during the button test.
bool SetTestStatus(Simulator& simulator, const std::string& serial, std::uint32_t word);

}  // namespace Velmara::Simulator::Tessaro2
