#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// Whether a variation index fits the product: any index for product 0 or a product without
// variation information; only -1 when its variation list is empty; else 0 to count - 1.
bool IsVariationIndexValid(std::int32_t product, int variationIndex);

// Whether the stored variation index of a slot (0 the preset, 1 and 2 the parts of a multi)
// agrees with its variation selector parameter. A slot whose instrument has no variations agrees;
// a missing selector agrees only for a product-26 slot of a preset that is not a complete multi.
bool IsVariationSlotConsistent(const PresetData& preset, int slot);

// Slots 0, 1 and 2 all consistent.
bool AreVariationsConsistent(const PresetData& preset);

}  // namespace Velmara::JuceVelmaraLib
