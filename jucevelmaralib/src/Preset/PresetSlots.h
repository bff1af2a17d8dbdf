#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

// The slots of multi presets of the preset host: each slot holds one single preset whose
// parameters carry the slot's prefix. Each operation logs its refusal on "preset" and returns false
// with the data untouched.
namespace Velmara::JuceVelmaraLib::PresetSlots {

// Mode 1, a multi-part instrument (or product 1) and both slot instruments set.
bool IsCompleteMultiPreset(const PresetDataId& id);

// Makes slot `slot` of a multi preset the whole, single preset; keepIdentity keeps the name and bank
// of an incomplete multi preset.
bool ConvertSoundBaySlotToPluginSingle(PresetData& data, unsigned slot, bool keepIdentity);

// Empties slot `slot`: its identity, part list and prefixed values.
bool RemoveSlot(PresetData& data, unsigned slot);

}  // namespace Velmara::JuceVelmaraLib::PresetSlots
