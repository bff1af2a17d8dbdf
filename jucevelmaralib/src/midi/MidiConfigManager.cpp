/*
 * Looks up, selects and edits MIDI configurations, and works out which parameter an incoming CC
 * drives. Edits touch a working copy, not the list, so the list entry keeps its old content until
 * CommitCurrentMidiConfig. Selecting another configuration overwrites the working copy, so a
 * commit must come first if its edits are to stay; the fallback side instead writes its outgoing
 * copy back itself when the name changes. Takeover states belong to CC slots and serve both kinds,
 * so a changed current name or a reassigned slot resets them. Listeners are called last, once the
 * state they may read is complete.
 */
#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/midi/MidiConfigNames.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

bool Matches(const MidiAssignmentConfig& record, const MidiConfigId& id)
{
    return record.factory == id.factory && record.GetName() == id.name;
}

// Calls the listeners in no fixed order, since the set is unordered. One that is added during the
// round is not in the copy and is first told in the next round.
template <typename Call>
void ForEachListener(const std::unordered_set<MidiConfigManager::IListener*>& listeners, Call call)
{
    // A copy: a listener may remove itself while it is told.
    const std::vector<MidiConfigManager::IListener*> told(listeners.begin(), listeners.end());
    for (MidiConfigManager::IListener* listener : told)
        call(*listener);
}

}  // namespace

MidiConfigManager::MidiConfigManager()
{
    ResetAllTakeoverStates();
}

// A linear search that returns the first match. The index is good only until the list next
// changes, because an erase shifts the entries behind it.
int MidiConfigManager::FindMidiConfig(const MidiConfigId& id, bool kind) const
{
    const ConfigList& list = List(kind);
    const auto found = std::find_if(
        list.begin(), list.end(), [&id](const MidiAssignmentConfig& record) { return Matches(record, id); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool MidiConfigManager::ContainsMidiConfig(const MidiConfigId& id, bool kind) const
{
    return FindMidiConfig(id, kind) >= 0;
}

// Never null: a miss gives the address of the member mEmptyConfig. A hit points into the list's
// vector, so storing or deleting a configuration can leave the pointer dangling; copy the record
// to keep it longer.
const MidiAssignmentConfig* MidiConfigManager::GetMidiConfig(const MidiConfigId& id, bool kind) const
{
    const int index = FindMidiConfig(id, kind);
    return index < 0 ? &mEmptyConfig : &List(kind)[static_cast<std::size_t>(index)];
}

std::vector<std::string> MidiConfigManager::GetMidiConfigNames(bool factory) const
{
    std::vector<std::string> names;
    for (const MidiAssignmentConfig& record : mConfigs)
        if (record.factory == factory)
            names.push_back(record.GetName());
    return names;
}

// Only the list changes. When the replaced entry is the current one, the working copy keeps its
// former content until the configuration is selected again, and a later commit of a modified
// working copy would overwrite the record stored here.
void MidiConfigManager::StoreMidiConfig(const MidiConfigId& id, MidiAssignmentConfig record, bool kind)
{
    record.modified = false;
    const int index = FindMidiConfig(id, kind);
    if (index >= 0)
        List(kind)[static_cast<std::size_t>(index)] = std::move(record);
    else
        List(kind).push_back(std::move(record));
}

// Unlike StoreMidiConfig, never appends: with no entry of that id the record is dropped and -1 is
// returned. The working copy is not refreshed here either.
int MidiConfigManager::ApplyEditableAssignments(const MidiConfigId& id, MidiAssignmentConfig record,
                                                bool kind)
{
    const int index = FindMidiConfig(id, kind);
    if (index >= 0) {
        record.modified = false;
        List(kind)[static_cast<std::size_t>(index)].ApplyEditableAssignmentsFrom(record);
    }
    return index;
}

void MidiConfigManager::DeleteMidiConfig(const MidiConfigId& id)
{
    const int index = FindMidiConfig(id, false);
    if (index >= 0) {
        mConfigs.erase(mConfigs.begin() + index);
        // Runs after the erase, so the lookup inside sees the shortened list and cannot pick the
        // deleted entry again. If "Empty" is not in the list, the first remaining entry is copied.
        if (id.name == mCurrentConfigName)
            SetCurrentMidiConfigName(kEmptyMidiConfigId);
    }
    // The names in controllerDefaultConfigNames stand for user configurations, as
    // SelectMidiConfigForController looks them up with the factory flag off. Deleting a factory
    // configuration of the same name must therefore leave them alone.
    if (id.factory)
        return;
    const auto defaultOf =
        std::find(controllerDefaultConfigNames.begin(), controllerDefaultConfigNames.end(), id.name);
    if (defaultOf != controllerDefaultConfigNames.end())
        defaultOf->clear();
}

void MidiConfigManager::SetCurrentMidiConfigName(const MidiConfigId& id)
{
    // Compared before the name is overwritten. Selecting the same name again reloads the working
    // copy from the list but keeps the takeover states.
    if (id.name != mCurrentConfigName)
        ResetAllTakeoverStates();
    mCurrentConfigName = id.name;
    LOG_NOTICE("midi", "SetCurrentMidiConfigName ", id.name);
    const int index = FindMidiConfig(id, false);
    // The working copy is a full copy of the entry, so later edits do not reach the list by
    // themselves. With an empty list it stays as it was.
    if (index >= 0)
        mCurrentConfig = mConfigs[static_cast<std::size_t>(index)];
    else if (!mConfigs.empty())
        mCurrentConfig = mConfigs.front();
}

void MidiConfigManager::SetCurrentFallbackMidiConfigName(const std::string& name)
{
    const bool changed = name != mCurrentFallbackConfigName;
    if (changed) {
        ResetAllTakeoverStates();
        // The write-back needs the outgoing name, so it comes before mCurrentFallbackConfigName is
        // replaced below. An empty or vanished old name finds no entry and nothing is written.
        const int old = FindMidiConfig({mCurrentFallbackConfigName, true}, true);
        if (old >= 0)
            mFallbackConfigs[static_cast<std::size_t>(old)] = mCurrentFallbackConfig;
    }
    LOG_NOTICE("midi", "SetCurrentFallbackMidiConfigName ", name);
    const int index = FindMidiConfig({name, true}, true);
    // An unknown name is stored as "", not as given. Asking for the same unknown name twice
    // therefore counts as a change both times, and listeners are told both times.
    mCurrentFallbackConfigName = index >= 0 ? name : std::string();
    mCurrentFallbackConfig = index >= 0 ? mFallbackConfigs[static_cast<std::size_t>(index)] : mEmptyConfig;
    if (changed)
        ForEachListener(mListeners, [](IListener& listener) { listener.OnFallbackConfigLoaded(); });
}

bool MidiConfigManager::ContainsFallbackMidiConfig(const std::string& name) const
{
    return ContainsMidiConfig({name, true}, true);
}

void MidiConfigManager::MarkCurrentMidiConfigModified(bool kind)
{
    // The test reads the modified flag, so it has to come before the flag is set below. Once the
    // copy is a modified user one, further edits skip this block and the name is not numbered
    // again. Fallback copies are never renamed.
    if (!kind && !mCurrentConfig.modified && mCurrentConfig.factory) {
        mCurrentConfigName = NumberedFreeName(mCurrentConfigName, [this](const std::string& name) {
            return ContainsMidiConfig({name, false});
        });
        mCurrentConfig.SetName(false, mCurrentConfigName);
        // Read back from the record so that the manager's name and the record's name agree;
        // CommitCurrentMidiConfig searches the list by the manager's name.
        mCurrentConfigName = mCurrentConfig.GetName();
    }
    GetCurrentMidiConfig(kind)->modified = true;
}

void MidiConfigManager::CommitCurrentMidiConfig(bool kind)
{
    MidiAssignmentConfig& working = *GetCurrentMidiConfig(kind);
    if (!working.modified)
        return;
    // Cleared before the copy is taken, so that the list entry is stored as unmodified too.
    working.modified = false;
    const MidiConfigId id = kind ? MidiConfigId{mCurrentFallbackConfigName, true}
                                 : MidiConfigId{mCurrentConfigName, false};
    const int index = FindMidiConfig(id, kind);
    if (index >= 0) {
        List(kind)[static_cast<std::size_t>(index)] = working;
        return;
    }
    // Reached, for example, on the first commit after an edit turned a factory copy into a user
    // one: the numbered name is not in the list yet. The next commit finds the entry and replaces
    // it.
    List(kind).push_back(working);
    LOG_WARNING("midi", "Cannot find current midi config in list. A new one will be created.");
}

void MidiConfigManager::SetCcRelative(bool value, int controller, int channel, bool kind)
{
    GetCurrentMidiConfig(kind)->SetCcRelative(controller, channel, value);
    GetCurrentMidiConfig(kind)->modified = true;
    ForEachListener(mListeners, [&](IListener& listener) { listener.OnCcRelativeChanged(controller, kind); });
}

// The values come first here but last in the record's own method, and controller and channel are
// both int, so a swapped pair would compile unnoticed.
void MidiConfigManager::SetCcRange(float min, float max, int controller, int channel, bool kind)
{
    GetCurrentMidiConfig(kind)->SetCcRange(controller, channel, min, max);
    GetCurrentMidiConfig(kind)->modified = true;
    ForEachListener(mListeners, [&](IListener& listener) {
        listener.OnCcRangeChanged(controller, channel, min, max, kind);
    });
}

bool MidiConfigManager::SetCcEditable(bool value, int controller, int channel, bool kind)
{
    return GetCurrentMidiConfig(kind)->SetCcEditable(controller, channel, value);
}

void MidiConfigManager::SetRpnEditable(bool value, int number, int channel, bool nrpn, bool kind)
{
    GetCurrentMidiConfig(kind)->SetRpnEditable(number, channel, value, nrpn);
}

void MidiConfigManager::SetCcNonExclusive(bool value, int controller, int channel, bool kind)
{
    GetCurrentMidiConfig(kind)->SetCcNonExclusive(controller, channel, value);
}

void MidiConfigManager::SetRpnNonExclusive(bool value, int number, int channel, bool nrpn, bool kind)
{
    GetCurrentMidiConfig(kind)->SetRpnNonExclusive(number, channel, value, nrpn);
}

// The slot is checked before anything is changed, so a refused controller or channel leaves the
// record, its flag and the listeners untouched. CC 7 on channel 2 gives index 2 * 130 + 7 = 267.
bool MidiConfigManager::SetMIDICCAssigned(int paramId, int controller, int channel, bool kind)
{
    LOG_INFO("midi", "MidiConfigManager::SetMIDICCAssigned [CC ", controller, ",Ch", channel, "]");
    if (controller == -1)
        return FreeParamControllers(paramId, channel, kind);
    const int index = GetAssignableControllerIndex(controller, channel);
    if (index < 0)
        return false;
    MidiAssignmentConfig& record = *GetCurrentMidiConfig(kind);
    record.AssignCc(controller, channel, paramId, false, false);
    // The slot starts with the full range, the same 0 to 1 that listeners are told below.
    record.SetCcRange(controller, channel, 0.0f, 1.0f);
    MarkCurrentMidiConfigModified(kind);
    ResetTakeoverState(index);
    NotifyCcAssignmentChanged(paramId, controller, channel, 0.0f, 1.0f, kind);
    return true;
}

// Frees the parameter's exclusive controllers and keeps the non-exclusive ones: with CC 7
// exclusive and CC 10 non-exclusive, only CC 7 is unassigned. The loop covers the parameter's CCs
// on every channel; the channel argument serves only the check before it. True means the parameter
// had controllers, not that one was freed.
bool MidiConfigManager::FreeParamControllers(int paramId, int channel, bool kind)
{
    const auto all = GetParamCcAssignments(paramId, kind, false);
    if (all.empty())
        return false;
    const auto nonExclusive = GetParamCcAssignments(paramId, kind, true);
    if (!nonExclusive.empty() && GetCurrentMidiConfig(kind)->IsCcNonExclusive(-1, channel))
        return true;
    // Both vectors are copies, which matters because each unassignment edits the record they were
    // read from.
    for (const auto& [controller, ccChannel] : all)
        if (std::find(nonExclusive.begin(), nonExclusive.end(), std::pair(controller, ccChannel)) ==
            nonExclusive.end())
            UnassignCcAndNotify(controller, ccChannel, kind);
    return true;
}

void MidiConfigManager::UnassignCcAndNotify(int controller, int channel, bool kind)
{
    GetCurrentMidiConfig(kind)->UnassignCc(controller, channel);
    MarkCurrentMidiConfigModified(kind);
    ResetTakeoverState(GetAssignableControllerIndex(controller, channel));
    // Parameter -1 tells listeners that the slot is now free; 0 and 1 are the default range.
    NotifyCcAssignmentChanged(-1, controller, channel, 0.0f, 1.0f, kind);
}

std::vector<std::pair<int, int>> MidiConfigManager::GetParamCcAssignments(int paramId, bool kind,
                                                                          bool nonExclusiveOnly) const
{
    const MidiAssignmentConfig& record = *GetCurrentMidiConfig(kind);
    std::vector<std::pair<int, int>> found;
    // One parameter can have several controls, so the index is read as a range. RPN and NRPN
    // entries share it and are skipped by the kind test.
    auto [entry, end] = record.paramIndex.equal_range(paramId);
    for (; entry != end; ++entry) {
        const MidiControlRef& control = entry->second;
        if (control.kind == MidiControlKind::Cc &&
            (!nonExclusiveOnly || record.IsCcNonExclusive(control.number, control.channel)))
            found.emplace_back(control.number, control.channel);
    }
    return found;
}

// Tries the fallback configuration first when it may apply, then the current one. Example: CC 20
// is free in a current configuration named "Mine", and the fallback "Generic 9 Knobs + 9 Faders"
// assigns it. That fallback is generic and the current name is not empty, so its entry is passed
// over; unless the fallback is read-only, the current configuration answers.
MidiCcEffect MidiConfigManager::GetEffectiveCcAssignment(int controller, int channel, bool useFallback) const
{
    const MidiAssignmentConfig& fallback = mCurrentFallbackConfig;
    const MidiAssignmentConfig& current = mCurrentConfig;
    const int param = current.GetCcParam(controller, channel);
    // With mFallbackOnlyForUnassigned at its default of true, only a CC that the current
    // configuration leaves at -1 gets in here. When it is false, a fallback that is not editable
    // also comes before assigned CCs.
    if (useFallback && (param == -1 || (!mFallbackOnlyForUnassigned && !fallback.editable))) {
        const std::string fallbackName = fallback.GetName();
        const MidiCcEntry entry = fallback.GetCcEntry(controller, channel);
        const bool generic = fallbackName == "Default" || fallbackName == "Generic 9 Knobs + 9 Faders";
        if (entry.found && !fallbackName.empty() && (!generic || current.GetName().empty()))
            return {entry.ignore ? -1 : entry.paramId, entry.min, entry.max, entry.relative, entry.takeover};
        // A read-only fallback ends the search: a CC it does not list gives an empty effect with
        // parameter -1 rather than the current configuration's answer.
        if (!fallbackName.empty() && fallback.readOnly)
            return entry.found
                       ? MidiCcEffect{entry.paramId, entry.min, entry.max, entry.relative, entry.takeover}
                       : MidiCcEffect{};
    }
    const MidiCcEntry entry = current.GetCcEntry(controller, channel);
    // The manager's default mode fills in only for the current configuration; a fallback entry's
    // takeover is returned as it stands.
    const int takeover = entry.takeover == kTakeoverNone ? mDefaultTakeoverMode : entry.takeover;
    return {entry.paramId, entry.min, entry.max, entry.relative, takeover};
}

// The whole name must match: "Velmara Dial 8" gives row 8. An empty name gives 0 without a log
// entry, so 0 alone does not show that the first row was meant.
int MidiConfigManager::GetMidiControllerIndex(const std::string& controllerName)
{
    const auto found = std::find(kMidiControllerNames.begin(), kMidiControllerNames.end(), controllerName);
    if (found != kMidiControllerNames.end())
        return static_cast<int>(found - kMidiControllerNames.begin());
    if (!controllerName.empty())
        LOG_ERROR("midi", "Unknown midi controller name required ", controllerName);
    return 0;
}

void MidiConfigManager::SelectMidiConfigForController(const std::string& controllerName)
{
    const std::string& defaultName =
        controllerDefaultConfigNames[static_cast<std::size_t>(GetMidiControllerIndex(controllerName))];
    if (!defaultName.empty()) {
        SetCurrentMidiConfigName({defaultName, false});
    } else {
        // The first row contained in the controller's name wins, so row order matters if one name
        // holds several. "Velmara Strata 49" gives "Velmara Strata"; "Velmara Pad 16" holds none
        // and takes row 0, "Generic".
        const auto layout = std::find_if(kFactoryMidiConfigLayouts.begin(), kFactoryMidiConfigLayouts.end(),
                                         [&controllerName](std::string_view row) {
                                             return controllerName.find(row) != std::string::npos;
                                         });
        const std::string_view chosen =
            layout == kFactoryMidiConfigLayouts.end() ? kFactoryMidiConfigLayouts[0] : *layout;
        SetCurrentMidiConfigName({std::string(chosen), true});
    }
    // SetCurrentMidiConfigName tells no listener, so the change is announced here.
    NotifyMidiConfigChanged();
}

void MidiConfigManager::NotifyMidiConfigChanged()
{
    ForEachListener(mListeners, [](IListener& listener) { listener.OnMidiConfigChanged(); });
}

void MidiConfigManager::NotifyCcAssignmentChanged(int paramId, int controller, int channel, float min,
                                                  float max, bool kind)
{
    ForEachListener(mListeners, [&](IListener& listener) {
        listener.OnCcAssignmentChanged(paramId, controller, channel, min, max, kind);
    });
}

// Both bounds are needed because the index is flat: controller 130 on channel 0 would otherwise
// land on index 130, which is controller 0 of channel 1.
int MidiConfigManager::GetAssignableControllerIndex(int controller, int channel)
{
    if (controller < 0 || controller >= MidiAssignmentConfig::kNbControllersPerChannel) {
        LOG_ERROR("internal", "out of range CC ", controller);
        return -1;
    }
    if (channel < 0 || channel >= MidiAssignmentConfig::kNbChannels) {
        LOG_ERROR("internal", "out of range channel ", channel);
        return -1;
    }
    return MidiAssignmentConfig::CcKey(controller, channel);
}

// Takes the -1 of GetAssignableControllerIndex and does nothing, so callers can pass its result
// straight on. Both tables are cleared at that slot, whatever kind was edited.
void MidiConfigManager::ResetTakeoverState(int index)
{
    if (index < 0 || index >= MidiAssignmentConfig::kNbAssignableControllers)
        return;
    for (auto& table : mTakeoverStates)
        table[static_cast<std::size_t>(index)] = MidiTakeoverState();
}

void MidiConfigManager::ResetAllTakeoverStates()
{
    for (auto& table : mTakeoverStates)
        table.fill(MidiTakeoverState());
}

void MidiConfigManager::AddConfiguration(const MidiAssignmentConfig& record)
{
    if (record.GetName().empty())
        throw CException("A MIDI configuration needs a name", "MidiConfigManager::AddConfiguration",
                         __LINE__);
    StoreMidiConfig({record.GetName(), record.factory}, record, false);
}

// Searches by name alone, so when a factory and a user configuration share a name, the earlier one
// in the list is taken. The found entry's own flag completes the id, which makes the lookup that
// follows reach the same entry. Listeners are not told.
bool MidiConfigManager::SelectConfiguration(const std::string& name)
{
    const auto found =
        std::find_if(mConfigs.begin(), mConfigs.end(),
                     [&name](const MidiAssignmentConfig& record) { return record.GetName() == name; });
    if (found == mConfigs.end())
        return false;
    SetCurrentMidiConfigName({name, found->factory});
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
