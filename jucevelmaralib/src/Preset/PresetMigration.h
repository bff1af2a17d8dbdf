#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include "basictools/version/VersionNumber.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Brings presets saved by older instrument versions up to date. Rules read parameters that may be
// absent without adding them: a missing parameter reads as 0 and stays missing.
namespace Velmara::JuceVelmaraLib::PresetMigration {

// Normalises the identities, migrates the parameters of the preset and of every part and drops the
// part lists of presets that cannot hold them. Always true.
bool UpdateToCurrentVersion(PresetData& data);

// The renames, conversions, factory patches and assignment renumbering of one part (0: the preset
// itself). Always true.
bool MigrateParameters(PresetData& data, unsigned part);

// Controller mapping references in lo..hi become relative to lo, flagged with the top bit.
void RebaseMappedReferences(PresetData& data, std::int32_t lo, std::int32_t hi);
// Macro assignments equal to a flagged number of the list take base + (number - first number).
void RenumberMacroAssignments(PresetData& data, const std::string& prefix, const std::string& macro,
                              const std::vector<std::uint32_t>& numbers, std::uint32_t base);
// Each macro assignment at or above a threshold is raised by that threshold's increment.
void ShiftMacroAssignments(PresetData& data, const std::string& prefix, const std::string& macro,
                           const std::vector<std::uint32_t>& thresholds,
                           const std::vector<std::uint32_t>& increments);

// The variation of the preset (kind 0) or of part 1 or 2 from its selecting parameter; false when
// that parameter is missing.
bool UpdateSlotVariationIndex(PresetData& data, int kind);

// For the host product: a factory preset's first host version and, with the flag, its last one.
void StampHostVersion(std::int32_t product, PresetDataId& id, bool stampLast);

// The first three dot-separated fields, read as atoi does; "1.4.0.7" equals "1.4.0".
VersionNumber ParseVersionTriple(std::string_view text);
bool IsVersionLowerOrEqual(std::string_view a, std::string_view b);

// A 4-byte assignment reference as the machine stores it (little-endian).
std::string EncodeReference(std::uint32_t value);
// Nothing for a value shorter than 4 bytes.
std::optional<std::uint32_t> DecodeReference(const std::string& bytes);

}  // namespace Velmara::JuceVelmaraLib::PresetMigration
