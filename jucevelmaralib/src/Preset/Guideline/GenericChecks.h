#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The authoring rules that hold for every library preset: a known instrument, Factory and not
// Favorite, consistent variations, a valid type, subtype, designer, tribute artist and
// characteristics, a bank of the validated pack (packNames), a well-formed comment (trimmed in
// place), capitalised names, sane macro ranges and, for product 60, parts on and macros unmapped.
// Every rule runs; issues go to errors and warnings; fixFlag is set by the fixable ones.
void CheckPresetGuidelines(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                           const PresetTaxonomy::NameLists& typeTable,
                           const PresetTaxonomy::NameLists& characteristicTable,
                           const std::vector<std::string>& packNames, bool& fixFlag);

// Whether the preset passes the subtype rule (error 11) with that type table: its type's list holds
// its subtype (an empty one only with "Template"; any subtype for an instrument 26 single preset)
// and a "Default" preset has none. An empty table passes; so does an unknown type (error 22).
bool PassesSubtypeRule(const PresetDataId& id, const PresetTaxonomy::NameLists& typeTable);

}  // namespace Velmara::JuceVelmaraLib
