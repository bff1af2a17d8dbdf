#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <string>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The text with every "," taken out.
std::string RemoveCommas(std::string text);

// The validation results as the CSV file of the validator's export: the title "Validation of bank
// <pack> on <date>", an empty line, the header, one line per error (codes ascending, each code's
// issues in reporting order), an empty line, the warnings, an empty line. A line holds the
// preset's name, designer, bank, instrument name (empty when unknown), type, comment, the issue's
// type name and message (those three without commas), then one cell per characteristic value
// (" value"; a category without values leaves " "). Fields are quoted as CSV quotes them, so a
// comma, quote or line break stays inside its cell.
std::string FormatValidationResults(const std::string& pack, const std::string& date,
                                    const ValidationResults& errors, const ValidationResults& warnings);

// The local time as the C locale's "%c" writes it.
std::string LocalDateText();

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
