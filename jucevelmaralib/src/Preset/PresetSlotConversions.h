#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The other conversions between single and multi presets (PresetSlots.h holds the extraction of a
// slot and its removal). Each returns false (logged on "preset") and leaves the data as it was
// when it refuses.
namespace Velmara::JuceVelmaraLib::PresetSlots {

// Text parameters "__HW_Mapped__<n>" hold a 4-byte little-endian integer; slot 2's are numbered 20
// above slot 1's, -1 meaning not mapped.
inline constexpr const char* kHardwareMappedPrefix = "__HW_Mapped__";
inline constexpr int kSlot2HardwareOffset = 20;

// Turns a single preset into slot `slot` of a multi preset of `host`.
bool ConvertPresetToMultiSlot(PresetData& data, int slot, int mode, int host);
// Puts a single preset into a slot of a preset-host preset.
bool ReplaceSoundBaySlotWithPluginSingle(PresetData& host, const PresetData& source, int slot);
// Renames the parameters of child `from` to child `to`; every other parameter is dropped.
bool ConvertPresetChildXToChildY(PresetData& data, int from, int to);
// Removes the names present; true when at least one was.
bool RemoveParametersByKeys(PresetData& data, const std::vector<std::string>& parameterNames,
                            const std::vector<std::string>& textNames);

// The instrument that stands for the preset and the slot it sits in.
std::pair<int, int> GetMainInstrument(const PresetData& data);
// folder / "Factory" or "User" / bank / name.
std::filesystem::path GetPresetFilePath(const PresetDataId& id, const std::filesystem::path& folder,
                                        bool isFactory);

}  // namespace Velmara::JuceVelmaraLib::PresetSlots
