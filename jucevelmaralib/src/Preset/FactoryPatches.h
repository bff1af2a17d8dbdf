#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <cstdint>

namespace Velmara::JuceVelmaraLib::PresetMigration {

// The fixes some products' factory presets get on every load; each row writes only when its test
// holds, so a patched preset is left alone.
void ApplyFactoryPatch(PresetData& data, std::int32_t product);

}  // namespace Velmara::JuceVelmaraLib::PresetMigration
