/*
 * Moves values between a PresetData and the product by listing parameter ids and calling the
 * virtual read or write for each. Whole presets and copied children both end in ApplyParameters,
 * which prepares, stamps versions and then writes. The manager may be null: reading then starts
 * from an empty preset, and a copied child gets no identity from it.
 */
#include "jucevelmaralib/src/PresetManager/IPresetParamWrapper.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

namespace Velmara::JuceVelmaraLib {

using namespace PresetSlots;

bool IPresetParamWrapper::ApplyPresetData(const PresetData& data, int part, int flag)
{
    // Only the listing switches to part 0. The original part is still passed on, so the child
    // check and BeginApply see, for example, part 2.
    const bool singleOfMultiSlot = InstrumentRegistry::IsMultiPartInstrument(data.id.instrument) &&
                                   data.id.mode == 0;
    return ApplyParameters(ListParameters(singleOfMultiSlot ? 0 : part, flag), data, part, flag);
}

std::string IPresetParamWrapper::GetInstrumentVersion(int instrument) const
{
    return InstrumentRegistry::GetInstrumentVersion(instrument).value_or("");
}

PresetData IPresetParamWrapper::GetPresetData(int part)
{
    PresetData data = mManager ? mManager->GetCurrentPreset() : PresetData();
    PrepareRead(data, part, 0);
    for (int id : ListParameters(part, 0))
        ReadParameter(data, id);
    return data;
}

bool IPresetParamWrapper::ApplyParameters(const std::vector<int>& ids, const PresetData& data, int part,
                                          int flag)
{
    // Part N whose child has no name or bank is written without the preparation.
    const auto child = static_cast<std::size_t>(part - 1);
    // For part 0 the index wraps to a huge value, which is why part >= 1 is tested first. A part
    // beyond the children, such as 3 of 2, counts as complete and is prepared.
    const bool incompleteChild = part >= 1 && child < data.parts.size() &&
                                 (data.parts[child].name.empty() || data.parts[child].bank.empty());
    // The caller's data stays untouched: PrepareWrite and BeginApply receive it unstamped,
    // WriteParameter receives the stamped copy.
    PresetData stamped = data;
    if (!incompleteChild) {
        for (int id : ids)
            PrepareWrite(data, id);
        BeginApply(data, part, flag);
        UpdateInstrumentVersions(stamped);
    }
    for (int id : ids)
        WriteParameter(stamped, id, flag);
    return true;
}

std::vector<int> IPresetParamWrapper::GetParameterIdsOfChild(int child, int part)
{
    std::vector<int> ids;
    for (int id : ListParameters(part, 0))
        if (GetParameterChild(id) == child)
            ids.push_back(id);
    return ids;
}

// Starts from an empty preset, so the result holds the child's values but no identity from the
// manager.
PresetData IPresetParamWrapper::ReadChild(int child, int part)
{
    PresetData data;
    for (int id : GetParameterIdsOfChild(child, part))
        ReadParameter(data, id);
    return data;
}

bool IPresetParamWrapper::CopyChild(int from, int to, int part)
{
    const int product = CurrentProductId();
    PresetData data = ReadChild(from, part);
    if (part != 0) {
        data.id.instrument = product;
        // A negative part count is raised to 0, since the cast would otherwise turn it into an
        // enormous size.
        const auto slots = static_cast<std::size_t>(std::max(0, InstrumentRegistry::GetPartCount(product)));
        data.parts.resize(slots);
        data.partParts.resize(slots);
        ConvertSoundBaySlotToPluginSingle(data, part, false);
    }
    // Done after the slot conversion, because this overwrites the instrument set for it above.
    // Edited part 2 of two takes parts[1]; part 0 or one past the end takes the preset's own
    // identity.
    if (mManager) {
        const PresetData& current = mManager->GetCurrentPreset();
        const int edited = mManager->GetEditedPart();
        const bool multiSlot = InstrumentRegistry::IsMultiPartInstrument(current.id.instrument);
        data.id = multiSlot && edited >= 1 && static_cast<std::size_t>(edited) <= current.parts.size()
                      ? current.parts[static_cast<std::size_t>(edited - 1)]
                      : current.id;
    }
    // The values are moved to the target child first and then to the slot's form, so that they
    // match the ids of child `to` written last.
    ConvertPresetChildXToChildY(data, from, to);
    ConvertPresetToMultiSlot(data, part, 2, product);
    return ApplyParameters(GetParameterIdsOfChild(to, part), data, part, 0);
}

void IPresetParamWrapper::UpdateInstrumentVersions(PresetData& data) const
{
    data.id.instrumentVersion = GetInstrumentVersion(data.id.instrument);
    for (std::size_t i = 0; i < data.parts.size(); ++i) {
        PresetDataId& part = data.parts[i];
        part.instrumentVersion = GetInstrumentVersion(part.instrument);
        // The first two children's versions are mirrored in the preset's own identity; later ones
        // are kept only in their part.
        if (i == 0)
            data.id.instVersionPart1 = part.instrumentVersion;
        else if (i == 1)
            data.id.instVersionPart2 = part.instrumentVersion;
    }
    for (std::vector<PresetDataId>& parts : data.partParts)
        for (PresetDataId& part : parts)
            part.instrumentVersion = GetInstrumentVersion(part.instrument);
}

}  // namespace Velmara::JuceVelmaraLib
