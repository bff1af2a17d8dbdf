/*
 * Fills the derived fields of a preset's identity from its parts, its parameters and the
 * instrument registry. The part getters share one lookup that maps part 0 to the preset itself and
 * part N to entry N - 1 of its parts. The slot update is built on those getters, so a part that
 * does not exist leaves 0, -1 and an empty version in its slot.
 */
#include "jucevelmaralib/src/Preset/PresetInstruments.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"

#include "basictools/log/CLog.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::PresetInstruments {

namespace {

// The part identity, or nothing (logged) for a part beyond the parts.
const PresetDataId* PartIdentity(const PresetData& data, unsigned part)
{
    if (part == 0)
        return &data.id;
    // With two parts, part 2 is parts[1] and part 3 falls through to the log.
    if (part <= data.parts.size())
        return &data.parts[part - 1];
    LOG_INFO("preset", "Cannot get instrument on slot ", part, " - only ", data.parts.size(),
             " slots availables");
    return nullptr;
}

}  // namespace

std::int32_t GetInstrumentIdOfPart(const PresetData& data, unsigned part)
{
    const PresetDataId* id = PartIdentity(data, part);
    return id ? id->instrument : 0;
}

int GetVariationIndexOfPart(const PresetData& data, unsigned part)
{
    const PresetDataId* id = PartIdentity(data, part);
    if (!id)
        return -1;
    // An existing part never answers -1, so -1 for part 1 or above means that the part does not
    // exist.
    return part == 0 ? id->variationIndex : std::max(id->variationIndex, 0);
}

std::string GetInstrumentVersionOfPart(const PresetData& data, unsigned part)
{
    const PresetDataId* id = PartIdentity(data, part);
    return id ? id->instrumentVersion : std::string();
}

std::vector<std::int32_t> GetAllInstrumentIds(const PresetData& data)
{
    std::vector<std::int32_t> ids{data.id.instrument};
    for (const PresetDataId& part : data.parts)
        ids.push_back(part.instrument);
    return ids;
}

bool UpdateVariationFromParameter(PresetData& data)
{
    const auto variations = InstrumentRegistry::GetVariations(data.id.instrument);
    if (!variations)
        return false;
    // Reset before the parameter is looked up: a missing parameter returns false with the index
    // already 0, while an instrument without variations leaves the index as it was.
    data.id.variationIndex = 0;
    if (variations->parameter.empty())
        return true;
    const auto value = data.parameters.find(variations->parameter);
    if (value == data.parameters.end())
        return false;
    const int count = static_cast<int>(variations->names.size());
    // The value picks one of count equal ranges: with 4 names, 0.6 gives 2.4 and so index 2, and
    // 1.0 gives 4, which is clamped to 3. Without names the index stays 0, as the upper bound
    // would be below the lower one.
    if (count > 0)
        data.id.variationIndex =
            std::clamp(static_cast<int>(static_cast<float>(count) * value->second), 0, count - 1);
    return true;
}

bool UpdateSlotInstruments(PresetData& data)
{
    if (!InstrumentRegistry::IsMultiPartInstrument(data.id.instrument))
        return false;
    PresetDataId& id = data.id;
    id.instrumentPart1 = GetInstrumentIdOfPart(data, 1);
    id.instrumentPart2 = GetInstrumentIdOfPart(data, 2);
    id.instrumentPart1VariationIdx = GetVariationIndexOfPart(data, 1);
    id.instrumentPart2VariationIdx = GetVariationIndexOfPart(data, 2);
    id.instVersionPart1 = GetInstrumentVersionOfPart(data, 1);
    id.instVersionPart2 = GetInstrumentVersionOfPart(data, 2);
    return true;
}

std::filesystem::path GetRelativePresetPath(const PresetDataId& id)
{
    return std::filesystem::path(InstrumentRegistry::GetPresetFolderNameOrEmpty(id.instrument)) /
           BankFolderName(id.isFactory) / id.bank / id.name;
}

}  // namespace Velmara::JuceVelmaraLib::PresetInstruments
