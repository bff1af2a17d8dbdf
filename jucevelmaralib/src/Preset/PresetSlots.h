#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Single and multi presets: a multi preset of a multi-slot instrument holds one single preset per
// slot; part N's identity is that single preset's, partParts[N-1] its own parts, and every
// parameter of slot N carries the slot's name prefix. Each conversion returns false (logged on
// "preset") and leaves the data as it was when it refuses.
namespace Velmara::JuceVelmaraLib {

// Text parameters "__HW_Mapped__<n>" hold a 4-byte little-endian integer; slot 2's are numbered 20
// above slot 1's, -1 meaning not mapped.
inline constexpr const char* kHardwareMappedPrefix = "__HW_Mapped__";
inline constexpr int kSlot2HardwareOffset = 20;

// Turns a single preset into slot `slot` of a multi preset of `host`.
bool ConvertPresetToMultiSlot(PresetData& data, int slot, int mode, int host);
// Makes slot `slot` of a multi preset a single preset of the slot's instrument.
bool ConvertSoundBaySlotToPluginSingle(PresetData& data, int slot, bool keepIdentity);
// Puts a single preset into a slot of a preset-host preset.
bool ReplaceSoundBaySlotWithPluginSingle(PresetData& host, const PresetData& source, int slot);
bool RemoveSlot(PresetData& data, int slot);
// Renames the parameters of child `from` to child `to`; every other parameter is dropped.
bool ConvertPresetChildXToChildY(PresetData& data, int from, int to);
// Removes the names present; true when at least one was.
bool RemoveParametersByKeys(PresetData& data, const std::vector<std::string>& parameterNames,
                            const std::vector<std::string>& textNames);

// mode 1, the host (or product 1) and both slot instruments set.
bool IsCompleteMultiPreset(const PresetDataId& id);
// The instrument that stands for the preset and the slot it sits in.
std::pair<int, int> GetMainInstrument(const PresetData& data);
// Copies the instrument, variation and version of parts 1 and 2 into the identity; only for a
// multi-slot instrument.
bool UpdateSlotInstruments(PresetData& data);
// The variation index from the value of the product's variation parameter; false when the
// product has no variations or the preset lacks the parameter (the index is then 0).
bool UpdateVariationFromParameter(PresetData& data);
// folder / "Factory" or "User" / bank / name.
std::filesystem::path GetPresetFilePath(const PresetDataId& id, const std::filesystem::path& folder,
                                        bool isFactory);
// "Pad_12" → "Pad"; "Pad_", "_12" and "Pad" stay.
std::string StripNumberSuffix(const std::string& text);

}  // namespace Velmara::JuceVelmaraLib
