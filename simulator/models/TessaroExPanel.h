#pragma once

#include "simulator/models/TessaroExImage.h"

#include <optional>
#include <string>

namespace Velmara::Simulator {
class Simulator;
}

// What happens on a simulated 0xE50E unit itself, for tests and the demo.
namespace Velmara::Simulator::TessaroEx {

// A front-panel change (a jack plugged, a switch pressed): the value at the word address and
// sub-index; false when the unit is unknown or the address does not exist.
bool SetPanelValue(Simulator& simulator, const std::string& serial, std::uint16_t address, std::uint16_t sub,
                   std::uint16_t value);
std::optional<std::uint16_t> GetValue(Simulator& simulator, const std::string& serial, std::uint16_t address,
                                      std::uint16_t sub);
std::optional<Image> GetImage(Simulator& simulator, const std::string& serial);
// Fixes the meter words (the level times 2^31) over the unit's meter signals; unset, the meters
// move with the time (SimMeters.h).
bool SetMeters(Simulator& simulator, const std::string& serial, const MeterWords& words);

}  // namespace Velmara::Simulator::TessaroEx
