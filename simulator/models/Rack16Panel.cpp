/*
 * Changes and inspects a simulated rack from outside the request path. Each function reaches the
 * unit by serial through the simulator's EditUnit and works on its rack inside the callback. All
 * but MakePanelEvent go through OnRack, which checks the state id first and reports whether the
 * change applied. Values and texts set here use the same RackUnit calls as host writes, so the
 * host learns of them in its updates.
 */
#include "simulator/models/Rack16Panel.h"

#include "simulator/models/Rack16Unit.h"

namespace Velmara::Simulator::Rack16 {

namespace {

// Runs change (bool(RackUnit&)) on the rack of the unit; false when the unit is unknown or the change
// did not apply.
template <typename Change>
bool OnRack(Simulator& simulator, const std::string& serial, std::uint8_t stateId, Change change)
{
    if (stateId >= StateRequest::StateCount)
        return false;
    // Stays false when EditUnit finds no unit, because the callback then does not run. It is read
    // right after, so the callback has to finish before EditUnit returns.
    bool applied = false;
    simulator.EditUnit(serial, [&](SimUnit& unit) { applied = change(RackOf(unit)); });
    return applied;
}

}  // namespace

bool SetPanelValue(Simulator& simulator, const std::string& serial, std::uint8_t stateId, std::uint16_t index,
                   std::uint16_t sub, std::uint16_t value)
{
    return OnRack(simulator, serial, stateId,
                  [&](RackUnit& rack) { return rack.SetValue(stateId, index, sub, value); });
}

bool SetPanelText(Simulator& simulator, const std::string& serial, std::uint8_t stateId, std::uint16_t index,
                  const std::string& text)
{
    return OnRack(simulator, serial, stateId, [&](RackUnit& rack) {
        return rack.SetText(stateId, index, std::vector<std::uint8_t>(text.begin(), text.end()));
    });
}

bool MakePanelEvent(Simulator& simulator, const std::string& serial, const SimPanelEvent& event)
{
    bool made = false;
    simulator.EditUnit(serial, [&](SimUnit& unit) {
        // The model is tested first, so && keeps RackOf from being called for a unit of another
        // model.
        made = unit.model == "TSRack16" && RackOf(unit).MakePanelEvent(event);
    });
    return made;
}

std::optional<std::uint16_t> GetValue(Simulator& simulator, const std::string& serial, std::uint8_t stateId,
                                      std::uint16_t index, std::uint16_t sub)
{
    std::optional<std::uint16_t> value;
    OnRack(simulator, serial, stateId, [&](RackUnit& rack) {
        // The result leaves through the captured optional; an unknown unit, a bad state id and an
        // absent field all read as nothing.
        value = rack.Value(stateId, index, sub);
        return true;
    });
    return value;
}

std::optional<std::string> GetText(Simulator& simulator, const std::string& serial, std::uint8_t stateId,
                                   std::uint16_t index)
{
    std::optional<std::string> text;
    OnRack(simulator, serial, stateId, [&](RackUnit& rack) {
        text = rack.Text(stateId, index);
        return true;
    });
    return text;
}

bool LoseUpdates(Simulator& simulator, const std::string& serial, std::uint8_t stateId)
{
    return OnRack(simulator, serial, stateId, [&](RackUnit& rack) {
        rack.LoseUpdates(stateId);
        return true;
    });
}

bool AnswerNextUpdateWith(Simulator& simulator, const std::string& serial, std::uint8_t stateId,
                          std::uint8_t flag)
{
    return OnRack(simulator, serial, stateId, [&](RackUnit& rack) {
        rack.AnswerNextUpdateWith(stateId, flag);
        return true;
    });
}

bool AnswerMoreAlways(Simulator& simulator, const std::string& serial, bool always)
{
    // alwaysMore belongs to the whole rack; state id 0 is passed just to satisfy OnRack's range
    // check.
    return OnRack(simulator, serial, 0, [&](RackUnit& rack) {
        rack.alwaysMore = always;
        return true;
    });
}

bool SetMeters(Simulator& simulator, const std::string& serial, const std::vector<std::uint16_t>& words)
{
    return OnRack(simulator, serial, 0, [&](RackUnit& rack) {
        // Without a value, MeterBytes uses the unit's own signals again; a list is kept at full
        // length and cut when read.
        rack.meters = words.empty() ? std::nullopt : std::optional<std::vector<std::uint16_t>>(words);
        return true;
    });
}

}  // namespace Velmara::Simulator::Rack16
