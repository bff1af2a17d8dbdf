#pragma once

#include "simulator/models/Tessaro4Registers.h"

#include <array>
#include <optional>
#include <string>

namespace Velmara::Simulator {
class Simulator;
}

// What happens on a simulated 0xE504 unit itself, for tests and the demo: a control moved on its
// front panel, the levels its meters show, and the register values it holds.
namespace Velmara::Simulator::Tessaro4 {

// A front-panel change: the value at the register and sub-address (a bit for bit fields);
// false when the unit is unknown or the address does not exist.
bool SetPanelRegister(Simulator& simulator, const std::string& serial, std::uint16_t reg, std::uint16_t sub,
                      std::uint16_t value);
// The value at the register and sub-address as the next image read will show it.
std::optional<std::uint16_t> GetRegister(Simulator& simulator, const std::string& serial, std::uint16_t reg,
                                         std::uint16_t sub);
std::optional<Image> GetImage(Simulator& simulator, const std::string& serial);
// Fixes the 48 meter words (signed, the level times 2^31) over the unit's meter signals; unset, the
// meters move with the time (SimMeters.h).
bool SetMeters(Simulator& simulator, const std::string& serial, const MeterWords& words);

}  // namespace Velmara::Simulator::Tessaro4
