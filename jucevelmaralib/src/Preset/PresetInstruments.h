#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The derived identity fields of a preset that come from the instrument registry.
namespace Velmara::JuceVelmaraLib::PresetInstruments {

// Part 0 reads the identity, part N >= 1 the N-th part identity (its variation raised to 0 when
// negative); a part beyond the parts is logged and answers 0, -1 or "".
std::int32_t GetInstrumentIdOfPart(const PresetData& data, unsigned part);
int GetVariationIndexOfPart(const PresetData& data, unsigned part);
std::string GetInstrumentVersionOfPart(const PresetData& data, unsigned part);

// The identity's instrument followed by every part's.
std::vector<std::int32_t> GetAllInstrumentIds(const PresetData& data);

// The variation index from the parameter the registry names for the instrument; false when the
// registry lists no variations or the parameter is missing.
bool UpdateVariationFromParameter(PresetData& data);

// For a multi-part instrument: the slot instruments, variations and versions from parts 1 and 2.
bool UpdateSlotInstruments(PresetData& data);

// The instrument's preset folder name / "Factory" or "User" / bank / name.
std::filesystem::path GetRelativePresetPath(const PresetDataId& id);

}  // namespace Velmara::JuceVelmaraLib::PresetInstruments
