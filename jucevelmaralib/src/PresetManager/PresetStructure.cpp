/*
 * Changes the structure of presets: converts between single and multi, and copies, resets, loads
 * or reads single children of the edited part. Parameter values go through the parameter wrapper,
 * while identities are kept in mCurrent and in the list of edited children, so a change often has
 * to touch both. Writes to a child's parameters are bracketed by notices that the part is
 * changing. The conversions end by notifying the listeners.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"
#include "jucevelmaralib/src/PresetManager/PresetUndoStep.h"

#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

using namespace PresetSlots;
namespace {

constexpr const char* kStructureCategory = "preset";

// OnPartParametersChanging(true) now, (false) on every way out.
class PartChange {
public:
    PartChange(IPresetManager& manager, int part) : mManager(manager), mPart(part)
    {
        mManager.OnPartParametersChanging(true, mPart);
    }
    ~PartChange() { mManager.OnPartParametersChanging(false, mPart); }
    // A copy would send the closing notice a second time.
    PartChange(const PartChange&) = delete;
    PartChange& operator=(const PartChange&) = delete;

private:
    IPresetManager& mManager;
    int mPart;
};

}  // namespace

bool IPresetManager::ConvertToMulti()
{
    LOG_NOTICE(kStructureCategory, "Convert Single On Slot 1 To Multi ", mCurrent.id.ToString());
    OnPresetAction("Multi", "Convert To Multi", 1);
    mCurrent.id.mode = 1;
    mCurrent.id.runtime.hostWriteProtected = true;
    // Asked after the mode is set, so the check sees the identity as a multi. The flag is only
    // ever set here, not cleared.
    if (IsCompleteMultiPreset(mCurrent.id))
        mCurrent.id.runtime.completeMulti = true;
    mModified = true;
    NotifyListeners(kCurrentPresetChanged);
    return true;
}

bool IPresetManager::TurnMultiToSingle(int slot)
{
    LOG_NOTICE(kStructureCategory, "Turn Multi to Single By removing slot ", slot);
    mCurrent.id.mode = 0;
    // Slots count from 1. With two parts, removing slot 1 leaves the name of parts[1], and
    // removing slot 2 that of parts[0]. With any other number of parts the name stays.
    if (mCurrent.parts.size() == 2 && (slot == 1 || slot == 2))
        mCurrent.id.name = mCurrent.parts[slot == 1 ? 1 : 0].name;
    NotifyListeners(kCurrentPresetChanged);
    return true;
}

void IPresetManager::ConvertCurrentEditedPresetFromSingleToMulti(bool copyFirstChild)
{
    // A copy, because the edited identity changes below while the children still need the single's
    // identity.
    const PresetDataId item = EditedIdentity();
    LOG_LOCATED(::ELogLevel::error, kStructureCategory, "Convert Single To Multi ", item.ToString());
    if (item.mode == 1)
        return;
    std::optional<PresetUndoStep> transaction;
    // While the recorder is busy no step of its own is opened, and the hooks before and after the
    // conversion are left out as well.
    if (IPresetUndoRecorder* recorder = GetUndoRecorder(); recorder != nullptr && !recorder->IsBusy()) {
        OnBeforeCurrentPresetReplaced(0);
        transaction.emplace(recorder, "Convert to Multi");
    }
    std::vector<PresetDataId>& list = GetEditedChildren();
    // Every child starts as the former single. The part count is held at 0 or above, since a
    // negative one would turn into a huge size.
    list.assign(static_cast<std::size_t>(std::max(0, InstrumentRegistry::GetPartCount(item.instrument))),
                item);
    // If the two lists disagree in length, all child lists are dropped and each part gets an empty
    // one.
    if (mCurrent.partParts.size() != mCurrent.parts.size()) {
        mCurrent.partParts.clear();
        mCurrent.partParts.resize(mCurrent.parts.size());
    }
    EditedIdentity().mode = 1;
    if (copyFirstChild) {
        RequireWrapper().BeforeApply();
        const int count = static_cast<int>(GetEditedChildren().size());
        // Child 0 is the source, so copying starts at 1; with four children it fills 1, 2 and 3.
        for (int child = 1; child < count; ++child)
            CopyChildParameters(0, child);
    }
    OnEditedStructureChanged(mEditedPart);
    NotifyListeners(kCurrentPresetChanged);
    // The undo step is still open here; it ends when the function returns.
    if (transaction)
        OnAfterRecordedConversion();
}

void IPresetManager::ConvertCurrentEditedPresetFromMultiToSingle()
{
    // A reference, unlike in the opposite conversion: the mode is changed in place, and the child
    // list is not touched here.
    PresetDataId& item = EditedIdentity();
    LOG_LOCATED(::ELogLevel::error, kStructureCategory, "Convert Multi To Single ", item.ToString());
    item.mode = 0;
    OnEditedStructureChanged(mEditedPart);
    NotifyListeners(kCurrentPresetChanged);
}

bool IPresetManager::CopyChildParameters(int from, int to)
{
    // Lives until after the copy in the return statement, so the closing notice follows the last
    // write.
    const PartChange change(*this, mEditedPart);
    IPresetParamWrapper& wrapper = RequireWrapper();
    wrapper.BeforeApply();
    return wrapper.CopyChild(from, to, mEditedPart);
}

bool IPresetManager::ResetChild(int child)
{
    const PartChange change(*this, mEditedPart);
    IPresetParamWrapper& wrapper = RequireWrapper();
    // Holds no parameters, so each id of the child is written from a preset without a value for
    // it.
    const PresetData empty;
    for (int id : wrapper.GetParameterIdsOfChild(child, mEditedPart))
        wrapper.WriteParameter(empty, id, 0);
    return true;
}

bool IPresetManager::LoadPresetOnChild(const PresetDataId& id, int from, int to)
{
    const int part = mEditedPart;
    // Declared before the change notice and therefore destroyed after it, so the closing notice
    // still falls within the undo step. The title counts from 1: child 0 reads "Single 1 Load".
    const PresetUndoStep transaction(GetUndoRecorder(),
                                     "Single " + std::to_string(to + 1) + " Load : " + id.name);
    const PartChange change(*this, part);
    IPresetParamWrapper& wrapper = RequireWrapper();
    wrapper.BeforeApply();
    std::optional<PresetData> data = LoadPresetDataForId(id);
    // Nothing has been written to the child yet, and its identity stays; the two guards still
    // close on this way out.
    if (!data)
        return false;
    // A source of -1 means child 0. The names are moved to the target child first and then to the
    // part's slot, so that they match the parameter ids requested below.
    ConvertPresetChildXToChildY(*data, from == -1 ? 0 : from, to);
    ConvertPresetToMultiSlot(*data, part, 2, kPresetHostProduct);
    const bool applied = wrapper.ApplyParameters(wrapper.GetParameterIdsOfChild(to, part), *data, part, 0);
    std::vector<PresetDataId>& children = GetEditedChildren();
    // The identity changes only if the values were applied, and a child outside the list is not
    // recorded.
    if (applied && to >= 0 && static_cast<std::size_t>(to) < children.size())
        children[static_cast<std::size_t>(to)] = id;
    return applied;
}

bool IPresetManager::LoadPresetIdIntoPart(const PresetDataId& id, int variation, int part,
                                          PresetMultiLoaderComponent* /*loader*/)
{
    // The part given here is used as the child within the edited part, and the variation as the
    // source child.
    return LoadPresetOnChild(id, variation, part);
}

PresetData IPresetManager::GetChildPresetData(int child)
{
    IPresetParamWrapper& wrapper = RequireWrapper();
    wrapper.BeforeRead();
    PresetData data = wrapper.ReadChild(child, mEditedPart);
    // The edited preset's instrument names its children's parameters.
    data.id.instrument = EditedIdentity().instrument;
    // The values are renamed to child 0 so that the result reads as a single preset. Instruments
    // without slot naming need no renaming.
    if (child != 0 && !InstrumentRegistry::GetSlotNaming(1, data.id.instrument).first.empty())
        ConvertPresetChildXToChildY(data, child, 0);
    const std::vector<PresetDataId>& children = GetEditedChildren();
    if (child >= 0 && static_cast<std::size_t>(child) < children.size())
        data.id = children[static_cast<std::size_t>(child)];
    // Follows the identity copied above, which may bring a mode of its own.
    data.id.mode = 0;
    return data;
}

void IPresetManager::SetPartIdentities(const std::vector<PresetDataId>& identities)
{
    std::vector<PresetDataId>& children = GetEditedChildren();
    // Stops at the shorter list: extra identities are ignored, and children without a new one keep
    // theirs.
    for (std::size_t i = 0; i < children.size() && i < identities.size(); ++i)
        children[i] = identities[i];
    ReportPartModified(mEditedPart);
}

void IPresetManager::ReportPartModified(int part)
{
    // Set before the early return, so the preset counts as modified even when nobody listens.
    mModified = true;
    if (mListeners.empty())
        return;
    mSelected = EditedIdentity();
    mSelectedPart = part;
    mSelectedVariation = -1;
    NotifyListeners(kPresetSelected);
}

}  // namespace Velmara::JuceVelmaraLib
