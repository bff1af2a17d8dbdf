#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// Adds issue 17 "[<instrument name>] <preset name> - <detail>." and logs it as a warning on
// "common".
void ReportInstrumentNote(ValidationResults& results, const PresetData& preset, const std::string& detail);
// The same with " (failed). " in place of " - ".
void ReportInstrumentFailure(ValidationResults& results, const PresetData& preset, const std::string& detail);

// A data parameter's text: its bytes up to the first zero byte; empty when absent.
std::string GetDataParameterText(const PresetData& preset, const std::string& name);
// Whether a macro mapping value maps a parameter: its first four bytes, a little-endian signed
// integer, are not -1. A value shorter than four bytes holds no mapping.
bool IsMacroMapping(const std::string& bytes);
// A value as printf's "%f" writes it (six decimals).
std::string FormatFixed(float value);

}  // namespace Velmara::JuceVelmaraLib
