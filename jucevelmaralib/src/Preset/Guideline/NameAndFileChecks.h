#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The characters preset names and file names may hold: ASCII letters, digits and "._- (){}[]&'".
bool IsPresetNameCharacter(char c);

// The class version of the preset archive at `file`: the digit after its header
// "22 serialization::archive 10 0 ". A file that cannot be opened gives error 34, another header
// error 38; -1 when no digit follows the header.
int ReadArchiveClassVersion(ValidationResults& errors, const std::filesystem::path& file);

// The name and file checks, as errors about the name: too long for the instrument (32; 13
// characters for product 66, 32 for the others), not usable as a file name (31), a character
// outside the allowed set in the name (30 "<name> - [PDATA]") or in the file name
// (30 "<file name> - [DISK]").
void CheckPresetNameAndFile(const PresetData& preset, ValidationResults& errors, const std::string& fileName);

}  // namespace Velmara::JuceVelmaraLib
