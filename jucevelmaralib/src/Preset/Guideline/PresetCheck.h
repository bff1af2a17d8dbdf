#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Velmara {
class SpellChecker;
}

namespace Velmara::JuceVelmaraLib {

// What the check of one preset file needs besides the record.
struct PresetCheckInput {
    std::filesystem::path file;                  // the file the record was read from
    std::string packName;                        // the pack being validated: the one accepted bank name
    const SpellChecker* spellChecker = nullptr;  // no spelling check without one
    // Called with the error set for instruments that use samples; may be empty.
    std::function<void(ValidationResults& errors, const PresetData& preset)> checkSamples;
};

// Checks one preset read from input.file, in this order: the archive header (34, 38, and 37 for a
// class version above 7), the generic guidelines, the name and the file name, the samples hook,
// the comment's spelling (44, not for instruments 16 and 18) and the instrument rules. Every step
// runs; the record is corrected in place where a rule fixes it, and fixFlag is then set (never
// cleared). Never throws: a check that fails unexpectedly adds error 43 and the others go on.
void CheckPresetFile(const PresetCheckInput& input, PresetData& preset, ValidationResults& errors,
                     ValidationResults& warnings, bool& fixFlag);

// The preset's path relative to its instrument's presets folder: "Factory" or "User", bank, name.
std::string GetRelativePresetPath(const PresetDataId& id);
// The preset's location in messages: its instrument's factory bank name, "/", then its path
// relative to the presets folder ("Factory" or "User", bank, name).
std::string GetPresetLocationText(const PresetDataId& id);

}  // namespace Velmara::JuceVelmaraLib
