#pragma once

#include "simulator/src/Simulator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Test and demo hooks of the simulated rack: front-panel changes and the ways its updates go wrong,
// applied under the simulator's lock. Each is false when no unit has the serial or the change does
// not apply.
namespace Velmara::Simulator::Rack16 {

// A value changed on the front panel, by the field's addressing; queued for the host like a write.
bool SetPanelValue(Simulator& simulator, const std::string& serial, std::uint8_t stateId, std::uint16_t index,
                   std::uint16_t sub, std::uint16_t value);
bool SetPanelText(Simulator& simulator, const std::string& serial, std::uint8_t stateId, std::uint16_t index,
                  const std::string& text);
// A panel event of the units file's kind, made now; false also for a unit that is not a rack.
bool MakePanelEvent(Simulator& simulator, const std::string& serial, const SimPanelEvent& event);
// The value the unit holds at (index, sub).
std::optional<std::uint16_t> GetValue(Simulator& simulator, const std::string& serial, std::uint8_t stateId,
                                      std::uint16_t index, std::uint16_t sub);
std::optional<std::string> GetText(Simulator& simulator, const std::string& serial, std::uint8_t stateId,
                                   std::uint16_t index);
// The unit loses the record's queued changes and asks the host to read it again (flag 17).
bool LoseUpdates(Simulator& simulator, const std::string& serial, std::uint8_t stateId);
// The next GET_UPDATE of the record answers the flag (16-19).
bool AnswerNextUpdateWith(Simulator& simulator, const std::string& serial, std::uint8_t stateId,
                          std::uint8_t flag);
// From now on every GET_UPDATE reply says more (a faulty unit), or no longer.
bool AnswerMoreAlways(Simulator& simulator, const std::string& serial, bool always);
// Fixes the meter words (118 at most; the rest read 0) over the unit's meter signals; an empty list
// lets them move with the time again (SimMeters.h).
bool SetMeters(Simulator& simulator, const std::string& serial, const std::vector<std::uint16_t>& words);

}  // namespace Velmara::Simulator::Rack16
