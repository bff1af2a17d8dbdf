/*
 * Decides whether the variation indices stored in a preset agree with the float selector
 * parameters that pick a variation. For a slot, the stored index and the parameter prefix are
 * looked up first, then the registry gives the instrument's variation names, and the selector
 * value is scaled to an index and compared. The parts of a complete multi must also agree with
 * their part records.
 */
#include "jucevelmaralib/src/Preset/Guideline/VariationChecks.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

struct SlotView {
    std::int32_t instrument;
    int storedIndex;
    const char* prefix;
};

SlotView GetSlotView(const PresetDataId& id, int slot)
{
    if (slot == 1)
        return {id.instrumentPart1, id.instrumentPart1VariationIdx, "_Slot1_"};
    if (slot == 2)
        return {id.instrumentPart2, id.instrumentPart2VariationIdx, "_Slot2_"};
    // Slot 0, like any number other than 1 and 2, means the preset itself, whose selector has no
    // prefix.
    return {id.instrument, id.variationIndex, ""};
}

int GetSelectedIndex(float value, int count)
{
    // Needs a count of at least 1, since std::clamp requires its upper bound not to be below 0.
    // With 4 names, 0.5 gives 2, while 1.0 gives 4 and is clamped to 3.
    return std::clamp(static_cast<int>(static_cast<float>(count) * value), 0, count - 1);
}

bool DoesPartAgree(const PresetData& preset, int slot, int selected)
{
    if (!PresetSlots::IsCompleteMultiPreset(preset.id))
        return true;
    // Slots count from 1 and parts from 0. Slot 0 would wrap to a huge index here, so the caller
    // leaves it out. A complete multi without a record for the part disagrees.
    const auto part = static_cast<std::size_t>(slot - 1);
    return part < preset.parts.size() && preset.parts[part].variationIndex == selected;
}

}  // namespace

bool IsVariationIndexValid(std::int32_t product, int variationIndex)
{
    const auto variations = InstrumentRegistry::GetVariations(product);
    if (!variations)
        return true;
    if (variations->names.empty())
        return variationIndex == -1;
    return variationIndex != -1 && variationIndex < static_cast<int>(variations->names.size());
}

bool IsVariationSlotConsistent(const PresetData& preset, int slot)
{
    const SlotView view = GetSlotView(preset.id, slot);
    const auto variations = InstrumentRegistry::GetVariations(view.instrument);
    if (!variations || variations->names.empty())
        return true;
    const auto selector = preset.parameters.find(view.prefix + variations->parameter);
    if (selector == preset.parameters.end())
        return view.instrument == 26 && !PresetSlots::IsCompleteMultiPreset(preset.id);
    const int selected = GetSelectedIndex(selector->second, static_cast<int>(variations->names.size()));
    return selected == view.storedIndex && IsVariationIndexValid(view.instrument, view.storedIndex) &&
           (slot == 0 || DoesPartAgree(preset, slot, selected));
}

bool AreVariationsConsistent(const PresetData& preset)
{
    return IsVariationSlotConsistent(preset, 0) && IsVariationSlotConsistent(preset, 1) &&
           IsVariationSlotConsistent(preset, 2);
}

}  // namespace Velmara::JuceVelmaraLib
