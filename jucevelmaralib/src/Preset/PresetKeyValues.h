#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

namespace Velmara::JuceVelmaraLib::PresetKeyValues {

// Brings keyValues up to date from the typed members before a write ("Tags" is dropped).
void Store(PresetDataId& id);

// Sets the typed members from keyValues; integer values convert like std::stoi and throw as it does.
void Load(PresetDataId& id);

}  // namespace Velmara::JuceVelmaraLib::PresetKeyValues
