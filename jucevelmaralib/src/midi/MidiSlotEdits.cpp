/*
 * Turns controller text and range values into the form a CC slot holds, and moves slots or sets
 * their bounds through the manager, reading the present state with ReadMidiSlot before writing.
 */
#include "jucevelmaralib/src/midi/MidiSlotEdits.h"

#include <algorithm>
#include <cctype>

namespace Velmara::JuceVelmaraLib {

int ParseControllerText(std::string_view text)
{
    int value = 0;
    for (char digit : text) {
        if (!std::isdigit(static_cast<unsigned char>(digit)))
            break;
        // The cap stops the product from overflowing on long input and still ends at 127: 9999
        // becomes 1000 at the fourth digit and stays there.
        value = std::min(value * 10 + (digit - '0'), 1000);
    }
    return std::clamp(value, 0, 127);
}

float QuantiseCcBound(float value)
{
    return static_cast<float>(MidiAssignmentConfig::ToCcSteps(value)) / 127.0f;
}

MidiCcEffect ReadMidiSlot(const MidiConfigManager& manager, MidiSlot slot, bool kind)
{
    if (!kind)
        return manager.GetEffectiveCcAssignment(slot.controller, slot.channel, false);
    const MidiCcEntry entry = manager.GetCurrentMidiConfig(true)->GetCcEntry(slot.controller, slot.channel);
    return {entry.found ? entry.paramId : -1, entry.min, entry.max, entry.relative, entry.takeover};
}

void MoveMidiSlot(MidiConfigManager& manager, MidiSlot from, MidiSlot to, bool kind)
{
    if (from == to)
        return;
    // Both slots are read before the calls below clear them, or the moved parameter and its range
    // would be lost.
    const MidiCcEffect moved = ReadMidiSlot(manager, from, kind);
    const int taken = ReadMidiSlot(manager, to, kind).paramId;
    if (taken != -1)
        manager.SetMIDICCAssigned(taken, -1, -1, kind);
    manager.SetMIDICCAssigned(moved.paramId, -1, -1, kind);
    manager.SetMIDICCAssigned(moved.paramId, to.controller, to.channel, kind);
    manager.SetCcRange(moved.min, moved.max, to.controller, to.channel, kind);
}

float SetMidiSlotBound(MidiConfigManager& manager, MidiSlot slot, int bound, float value, bool kind)
{
    const float stored = QuantiseCcBound(value);
    const MidiCcEffect current = ReadMidiSlot(manager, slot, kind);
    // SetCcRange takes both bounds, so the one not being edited is passed back as read.
    if (bound == 0)
        manager.SetCcRange(stored, current.max, slot.controller, slot.channel, kind);
    else
        manager.SetCcRange(current.min, stored, slot.controller, slot.channel, kind);
    return stored;
}

}  // namespace Velmara::JuceVelmaraLib
