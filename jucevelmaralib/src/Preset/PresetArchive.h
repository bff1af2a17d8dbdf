#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <istream>
#include <ostream>

namespace Velmara::JuceVelmaraLib::PresetArchive {

constexpr unsigned kPresetDataVersion = 7;
constexpr unsigned kPresetDataIdVersion = 7;
constexpr unsigned kHighestReadableVersion = 9;

// Writes one preset archive. Parameters that are NaN or infinite become 0 in the record itself.
void Write(std::ostream& out, PresetData& preset);

// Reads one preset archive of versions 0 to 9; throws std::runtime_error (or the standard
// conversion exceptions of keyValues) on anything it cannot read.
PresetData Read(std::istream& in);

// Reads only the identity at the start of a preset archive.
PresetDataId ReadId(std::istream& in);

// The favourite mark of a factory preset's side file.
bool ReadFactoryModified(std::istream& in);

}  // namespace Velmara::JuceVelmaraLib::PresetArchive
