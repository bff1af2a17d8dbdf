#pragma once

#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include <string_view>

namespace Velmara::JuceVelmaraLib {

// A CC slot: controller 0..129 and channel 0..15.
struct MidiSlot {
    int controller = -1;
    int channel = -1;

    bool operator==(const MidiSlot&) const = default;
};

// The controller a CC box's text names: its leading digits (none: 0), clamped to 0..127.
int ParseControllerText(std::string_view text);

// A range bound as a CC slot stores it: the nearest 1/127 step of the value clamped to 0..1.
float QuantiseCcBound(float value);

// The slot as the row widgets show it: the current controller configuration's slot (kind true),
// else what the current user configuration makes of the controller.
MidiCcEffect ReadMidiSlot(const MidiConfigManager& manager, MidiSlot slot, bool kind);

// Moves the slot's parameter, with its range, to another slot; a parameter on the target is freed
// first. Nothing when the target is the slot itself.
void MoveMidiSlot(MidiConfigManager& manager, MidiSlot from, MidiSlot to, bool kind);

// Sets one bound of the slot's range (bound 0: the minimum, 1: the maximum) and answers the value
// stored.
float SetMidiSlotBound(MidiConfigManager& manager, MidiSlot slot, int bound, float value, bool kind);

}  // namespace Velmara::JuceVelmaraLib
