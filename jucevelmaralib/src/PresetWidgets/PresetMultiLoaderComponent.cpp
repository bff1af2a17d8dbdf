/*
 * Keeps one record per voice (its child components, the preset identity it shows and its group
 * number) and treats the voices of a group as one when a preset is loaded. A choice arrives from a
 * loader's signal, a step button or a slot, passes through ChooseFromVoice, and is loaded at once
 * or held until the load is allowed. After a change the identities are written back to the manager
 * and Refresh emits the state of the panel. The voices must be built by UpdateAfterChildrenLoading
 * before InitAfterAllGUILoaded fills them from the manager. Voices and groups count from 0 inside
 * and from 1 in names and texts.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetMultiLoaderComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/PresetUndoStep.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kMultiLoaderCategory = "gui";
constexpr const char* kLoaderChild = "PresetMultiLoader_Preset_Single";
constexpr const char* kChangedSignal = "ComponentChanged";
constexpr const char* kChosenSlot = "presetchanged";

// Voice 0 with the loader's base name gives "PresetMultiLoader_Preset_Single1".
std::string VoiceChildName(const char* name, int voice)
{
    return name + std::to_string(voice + 1);
}

}  // namespace

PresetMultiLoaderComponent::PresetMultiLoaderComponent(const std::string& title, IPresetManager& manager,
                                                       Settings settings, int editedPart)
    : SmartComponent(title),
      ISmartComponentListener(title + "_Listener"),
      mManager(manager),
      mSettings(std::move(settings)),
      mEditedPart(editedPart)
{
    // From here on the manager may notify the panel while it has no voices; the loops over mVoices
    // then do nothing.
    mManager.AddListener(this);
    RegisterSignalsAndSlots();
}

PresetMultiLoaderComponent::~PresetMultiLoaderComponent()
{
    // The manager is held by reference and used here, so it must outlive the panel.
    mManager.RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PresetMultiLoaderComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    IPresetManager& manager = RequirePresetBrowser(creation.builder);
    return std::make_unique<PresetMultiLoaderComponent>(creation.title, manager, ReadSettings(creation),
                                                        manager.GetEditedPart());
}

PresetMultiLoaderComponent::Settings PresetMultiLoaderComponent::ReadSettings(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = creation.shared.numericConstants;
    Settings settings;
    // A missing attribute gives 0 and a negative one is raised to 0, so the panel is then built
    // without voices.
    settings.voiceCount = std::max(
        0, static_cast<int>(GetStyledNumberAttribute(&node, "nb-child", style, constants).value_or(0)));
    settings.singleType =
        XMLUtils::GetAttributeString(creation.shared, "single-type", &node, style, "single");
    settings.resetPresetName =
        XMLUtils::GetAttributeString(creation.shared, "reset-preset-name", &node, style, "");
    settings.loadOnValidation =
        GetStyledBoolAttribute(&node, style, "load-preset-on-validation", false, constants);
    return settings;
}

void PresetMultiLoaderComponent::RegisterSignalsAndSlots()
{
    RegisterSignal("Children_State_Changed", &mChildrenStateChanged);
    RegisterSignal("CurrentGroupChanged_PresetName", &mGroupPresetName);
    RegisterSignal("CurrentGroupChanged_Id", &mGroupId);
    RegisterSignal("SingleWasReset", &mSingleWasReset);
    RegisterSignal("RequestPresetLoad", &mRequestPresetLoad);
    // The slot receives the loader's title, which is what OnPresetChosen uses to find the voice.
    RegisterSlot<void(const std::string&)>(kChosenSlot,
                                           [this](const std::string& title) { OnPresetChosen(title); });
    RegisterSlot<void(int)>("presetmodified", [this](int part) {
        // The change is reported before the voice is selected, because selecting refreshes the
        // panel and the name it emits includes the manager's modified marker.
        mManager.ReportPartModified(part);
        SelectVoice(part);
    });
    RegisterSlot<void(const std::string&)>("EditPreviousGroup",
                                           [this](const std::string&) { EditOtherGroup(false); });
    RegisterSlot<void(const std::string&)>("EditNextGroup",
                                           [this](const std::string&) { EditOtherGroup(true); });
    RegisterSlot<void(const std::string&, int)>(
        "SetSingleName", [this](const std::string& name, int voice) { RenameGroupOf(voice, name); });
    RegisterSlot<void()>("PresetCanBeLoaded", [this] { OnPresetCanBeLoaded(); });
    RegisterSlot<void(const std::string&, int)>(
        "LoadPresetFromName",
        [this](const std::string& path, int voice) { LoadPresetFromName(path, voice); });
}

// ---- Building.

void PresetMultiLoaderComponent::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // Voices are added in index order, so a voice's index equals its position in mVoices. VoiceAt
    // and Regroup rely on this.
    mVoices.clear();
    for (int voice = 0; voice < mSettings.voiceCount; ++voice)
        mVoices.push_back(FindVoiceChildren(voice));
}

PresetMultiLoaderComponent::Voice PresetMultiLoaderComponent::FindVoiceChildren(int voice)
{
    Voice found;
    found.index = voice;
    // Looks up an optional child and listens to it, so its clicks reach ComponentClicked. A
    // missing child stays null in the record, and code using it has to check for that.
    const auto child = [&](const char* name) {
        SmartComponent* component = GetOwnedChildAs<SmartComponent>(VoiceChildName(name, voice), true);
        if (component != nullptr)
            component->AddListener(this);
        return component;
    };
    found.single = child("PresetMultiLoader_Button_Single");
    found.previous = child("PresetMultiLoader_Button_previous");
    found.next = child("PresetMultiLoader_Button_next");
    found.save = child("PresetMultiLoader_Button_save");
    found.reset = child("PresetMultiLoader_Button_reset");
    found.groupLabel = child("PresetMultiLoader_SC_Group");
    // The loader reports through its signal, connected below, and not through clicks. It is the
    // one child a voice cannot do without, so the rest of the code uses it without a null check.
    found.loader = GetOwnedChildAs<PresetLoaderComponent>(VoiceChildName(kLoaderChild, voice), true);
    if (found.loader == nullptr)
        VELMARA_THROW(std::string("The PresetLoaderComponent has not been defined - ") +
                      VoiceChildName(kLoaderChild, voice));
    ConnectLoader(*found.loader);
    return found;
}

void PresetMultiLoaderComponent::ConnectLoader(PresetLoaderComponent& loader)
{
    loader.GetMenu().SetShowFilterMenu(false);
    // A failed connection throws at build time; otherwise presets chosen in this loader would
    // silently have no effect.
    if (!DeclarativeUI::SignalConnector(&loader, this).Connect(kChangedSignal, kChosenSlot))
        VELMARA_THROW(std::string("Cannot connect signal ") + kChangedSignal +
                      " from PresetLoaderComponent to slot " + kChosenSlot +
                      " from PresetMultiLoaderComponent");
}

void PresetMultiLoaderComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    mSavePopup = shared.GetRequiredComponentAs<PresetSavePopup>("PresetSavePopup");
    // The message popup is needed just to confirm a reset, so it is required from the shared
    // components when at least one voice has a reset button.
    const bool anyReset = std::any_of(mVoices.begin(), mVoices.end(), [](const Voice& v) { return v.reset; });
    if (anyReset)
        mMessagePopup = shared.GetRequiredComponentAs<MessagePopup>(
            "MessagePopup", "PresetMultiLoaderComponent", "Required if you have Reset buttons.");
    // First filling of the panel; the voices and the save popup are in place by now.
    OnCurrentPresetChanged();
}

// ---- Groups.

bool PresetMultiLoaderComponent::EditedIsMulti()
{
    return mManager.GetEditedIdentity().mode == 1;
}

std::vector<int> PresetMultiLoaderComponent::GetGroups() const
{
    std::vector<int> groups;
    for (const Voice& voice : mVoices)
        groups.push_back(voice.group);
    return groups;
}

// Works out the groups again from the voices' names, which labels exist and whether the edited
// preset is a multi. The identities must therefore be up to date before the call. The group of
// voice 0 becomes the current one, or -1 when there are no voices.
void PresetMultiLoaderComponent::Regroup()
{
    mCurrentGroup = -1;
    std::vector<std::string> names;
    std::vector<bool> labelled;
    for (const Voice& voice : mVoices) {
        names.push_back(voice.identity.name);
        labelled.push_back(voice.groupLabel != nullptr);
    }
    const std::vector<int> groups = PresetLoaderRules::GroupVoices(names, labelled, EditedIsMulti());
    for (Voice& voice : mVoices) {
        voice.group = groups[static_cast<std::size_t>(voice.index)];
        // Labels count from 1: a voice in group 0 shows "1".
        if (voice.groupLabel != nullptr)
            voice.groupLabel->SetText(std::to_string(voice.group + 1));
    }
    if (!mVoices.empty())
        mCurrentGroup = mVoices.front().group;
}

// Tells listeners which voices are active, then the name and number of the current group. It reads
// the groups as they stand and does not recompute them.
void PresetMultiLoaderComponent::Refresh()
{
    LOG_NOTICE(kMultiLoaderCategory, "PresetMultiLoaderComponent : send single state changed ");
    const bool multi = EditedIsMulti();
    // In a multi, the voices of the current group are active: groups 0, 0, 1, 0 with current group
    // 0 give true, true, false, true. For another kind of preset, voice 0 alone is active.
    for (const Voice& voice : mVoices)
        mChildrenStateChanged(voice.index, multi ? voice.group == mCurrentGroup : voice.index == 0);
    // Without voices the current group is -1 and no voice is found, so neither the name nor the
    // number is emitted.
    if (const Voice* first = FirstVoiceOf(mCurrentGroup)) {
        mGroupPresetName(first->identity.name + mManager.GetModifiedMarker());
        mGroupId(std::to_string(mCurrentGroup + 1));
    }
}

// Returns the lowest-numbered voice of the group, passing over voice `except`. The default of -1
// matches no index, so nobody is left out.
const PresetMultiLoaderComponent::Voice* PresetMultiLoaderComponent::FirstVoiceOf(int group, int except) const
{
    for (const Voice& voice : mVoices)
        if (voice.group == group && voice.index != except)
            return &voice;
    return nullptr;
}

bool PresetMultiLoaderComponent::IsFree(const Voice& voice) const
{
    // A voice without a single button cannot be disabled through it and counts as free.
    return voice.single == nullptr || voice.single->isEnabled();
}

bool PresetMultiLoaderComponent::CurrentGroupHasFreeVoice() const
{
    return std::any_of(mVoices.begin(), mVoices.end(),
                       [this](const Voice& voice) { return voice.group == mCurrentGroup && IsFree(voice); });
}

void PresetMultiLoaderComponent::EditOtherGroup(bool forward)
{
    std::vector<int> groupsInOrder;
    std::vector<bool> free;
    // Each leader is an index into mVoices standing for its group. The two lists run in parallel:
    // the same position in both describes the same group.
    for (std::size_t leader : PresetLoaderRules::GroupLeaders(GetGroups())) {
        groupsInOrder.push_back(mVoices[leader].group);
        free.push_back(IsFree(mVoices[leader]));
    }
    const std::optional<int> other =
        PresetLoaderRules::OtherFreeGroup(groupsInOrder, free, mCurrentGroup, forward);
    // With no other free group the current one stays, and no signals are sent.
    if (!other) {
        LOG_NOTICE(kMultiLoaderCategory,
                   "PresetMultiLoaderComponent : No free group - dont change the active one's");
        return;
    }
    mCurrentGroup = *other;
    Refresh();
}

void PresetMultiLoaderComponent::SelectVoice(int voice)
{
    if (const Voice* selected = VoiceAt(voice)) {
        mCurrentGroup = selected->group;
        Refresh();
    }
}

// Keeps the current group as long as one of its voices is free, and otherwise moves forward to
// another group.
void PresetMultiLoaderComponent::OnSingleClicked()
{
    if (CurrentGroupHasFreeVoice())
        return;
    LOG_NOTICE(kMultiLoaderCategory,
               "PresetMultiLoaderComponent : No enabled voice with current group id - we "
               "have to change the active one's");
    EditOtherGroup(true);
}

// ---- Choosing and loading.

void PresetMultiLoaderComponent::OnPresetChosen(const std::string& loaderTitle)
{
    // Takes the first loader with this title, so loader titles have to differ from voice to voice.
    // An unknown title is ignored.
    const auto found = std::find_if(mVoices.begin(), mVoices.end(), [&](const Voice& voice) {
        return voice.loader->GetName() == loaderTitle;
    });
    if (found != mVoices.end())
        ChooseFromVoice(*found);
}

void PresetMultiLoaderComponent::ChooseFromVoice(Voice& voice)
{
    const PresetPopupMenu::Entry entry = voice.loader->GetMenu().GetSelection();
    // Mode 1 is a multi and part -1 the whole of it, which does not fit into a single voice. One
    // part of a multi, such as part 2, passes this check.
    if (entry.preset.mode == 1 && entry.part == -1) {
        LOG_ERROR(kMultiLoaderCategory, "Cannot copy a complete multi into a part of a multi");
        return;
    }
    if (!mSettings.loadOnValidation) {
        LoadIntoGroup(voice.group, entry);
        return;
    }
    // The choice is stored, and the flag set, before the signal goes out, because a slot may
    // answer with PresetCanBeLoaded during the emission. Later choices replace the stored one
    // without a new request: choosing A then B before the answer sends one request and loads B.
    mPending = Pending{entry, voice.group};
    if (!std::exchange(mLoadInProgress, true))
        mRequestPresetLoad();
}

void PresetMultiLoaderComponent::OnPresetCanBeLoaded()
{
    // Cleared even when nothing is pending, so that the next choice can send a request again.
    mLoadInProgress = false;
    // The choice is moved into a local before loading. A preset change that resets mPending
    // meanwhile then cannot destroy the entry being loaded.
    if (const std::optional<Pending> pending = std::exchange(mPending, std::nullopt))
        LoadIntoGroup(pending->group, pending->entry);
}

// Loads the entry on every voice of the group, then writes back and refreshes once for them all.
// Voices are handled one by one, so a failure on one does not stop the others.
void PresetMultiLoaderComponent::LoadIntoGroup(int group, const PresetPopupMenu::Entry& entry)
{
    {
        // The inner scope ends the undo step once the voices are loaded, before the identities are
        // written back.
        const PresetUndoStep step(mManager.GetUndoManager(),
                                  "Group " + std::to_string(group + 1) + " Load : " + entry.preset.name);
        for (Voice& voice : mVoices)
            if (voice.group == group)
                LoadIntoVoice(voice, entry);
    }
    WriteBackIdentities();
    Refresh();
}

void PresetMultiLoaderComponent::LoadIntoVoice(Voice& voice, const PresetPopupMenu::Entry& entry)
{
    // Part -1, the whole preset, is loaded as part 0.
    if (!mManager.LoadPresetIdIntoPart(entry.preset, std::max(0, entry.part), voice.index, this)) {
        // The voice keeps what it held (a preset whose file has gone loads nothing).
        LOG_ERROR(kMultiLoaderCategory, "Could not load ", entry.preset.name, " on voice ", voice.index + 1);
        // The loader may already show the new choice, as after StepVoice, so it is set back to the
        // identity the voice still has.
        ShowIdentity(voice, voice.identity);
        return;
    }
    voice.loader->SetPreset({entry.preset, entry.part}, false);
    voice.identity = entry.preset;
}

// Updates the voice's record and its loader together but not the manager; callers that change an
// identity follow up with WriteBackIdentities.
void PresetMultiLoaderComponent::ShowIdentity(Voice& voice, const PresetDataId& identity)
{
    voice.identity = identity;
    voice.loader->SetPreset({identity, 0}, false);
}

// Sends the identities of all voices in index order, since a position in the list is the part
// number. OnCurrentPresetChanged reads them back by the same position.
void PresetMultiLoaderComponent::WriteBackIdentities()
{
    std::vector<PresetDataId> identities;
    for (const Voice& voice : mVoices)
        identities.push_back(voice.identity);
    mManager.SetPartIdentities(identities);
}

void PresetMultiLoaderComponent::StepVoice(int voice, bool forward)
{
    Voice* stepped = VoiceAt(voice);
    if (stepped == nullptr)
        return;
    PresetPopupMenu& menu = stepped->loader->GetMenu();
    // An empty list offers nothing to step through, so the pack menu is requested first.
    if (menu.GetEntries().empty())
        menu.ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
    // When the menu cannot move in that direction, the voice keeps its preset and nothing is
    // loaded.
    if (!(forward ? menu.SelectNext() : menu.SelectPrevious()))
        return;
    stepped->loader->SetPreset(menu.GetSelection(), false);
    // Goes the same way as a choice made in the loader, so the step applies to the voice's whole
    // group and respects load-preset-on-validation.
    ChooseFromVoice(*stepped);
}

// Splits the path into pack and name and looks for an entry of the voice's menu that matches both.
// If there is none, nothing changes and nothing is logged.
void PresetMultiLoaderComponent::LoadPresetFromName(const std::string& path, int voice)
{
    Voice* target = VoiceAt(voice);
    if (target == nullptr)
        return;
    const std::pair<std::string, std::string> packAndName = PresetLoaderRules::SplitPackAndName(path);
    const std::string& pack = packAndName.first;
    const std::string& name = packAndName.second;
    PresetPopupMenu& menu = target->loader->GetMenu();
    if (menu.GetEntries().empty())
        menu.ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
    const auto& entries = menu.GetEntries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const PresetPopupMenu::Entry& entry) {
        return entry.preset.name == name && entry.preset.bank == pack;
    });
    if (found == entries.end())
        return;
    target->loader->SetPreset(*found, false);
    ChooseFromVoice(*target);
}

// ---- Voice buttons.

void PresetMultiLoaderComponent::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                                  const juce::MouseEvent&)
{
    // Finds which kind of button was clicked by trying each child pointer in turn across the
    // voices.
    if (Voice* voice = VoiceOfChild(component, &Voice::previous))
        StepVoice(voice->index, false);
    else if ((voice = VoiceOfChild(component, &Voice::next)) != nullptr)
        StepVoice(voice->index, true);
    else if ((voice = VoiceOfChild(component, &Voice::save)) != nullptr)
        SaveVoice(voice->index);
    else if ((voice = VoiceOfChild(component, &Voice::reset)) != nullptr)
        AskReset(voice->index);
    else if ((voice = VoiceOfChild(component, &Voice::groupLabel)) != nullptr)
        ShowAssignMenu(*voice);
    else if (VoiceOfChild(component, &Voice::single) != nullptr)
        OnSingleClicked();
}

// `child` selects which member of Voice to compare, so one search serves all the buttons. The
// component must not be null: a voice lacking that child holds null there and would match.
PresetMultiLoaderComponent::Voice* PresetMultiLoaderComponent::VoiceOfChild(const SmartComponent* component,
                                                                            SmartComponent* Voice::*child)
{
    const auto found = std::find_if(mVoices.begin(), mVoices.end(),
                                    [&](const Voice& voice) { return voice.*child == component; });
    return found == mVoices.end() ? nullptr : &*found;
}

// Returns null for an index outside the voices, which the callers use to ignore bad voice numbers
// coming from slots. The pointer is valid until mVoices is rebuilt.
PresetMultiLoaderComponent::Voice* PresetMultiLoaderComponent::VoiceAt(int voice)
{
    return voice >= 0 && voice < static_cast<int>(mVoices.size()) ? &mVoices[static_cast<std::size_t>(voice)]
                                                                  : nullptr;
}

PresetLoaderComponent& PresetMultiLoaderComponent::GetVoiceLoader(int voice) const
{
    // Unlike VoiceAt, a bad index throws std::out_of_range here; a negative one turns into a huge
    // unsigned value and throws as well.
    return *mVoices.at(static_cast<std::size_t>(voice)).loader;
}

void PresetMultiLoaderComponent::SaveVoice(int voice)
{
    if (mSavePopup == nullptr || VoiceAt(voice) == nullptr)
        return;
    // Remembers the voice until the popup answers through PopupSaveOk, whose arguments do not name
    // it. It is set before opening so that the answer finds it.
    mSavingVoice = voice;
    mSavePopup->OpenForPreset(mVoices[static_cast<std::size_t>(voice)].identity, this, voice + 1);
    mSavePopup->Open();
}

void PresetMultiLoaderComponent::PopupSaveOk(const PresetDataId& id, bool /*confirmed*/)
{
    // Taking the voice also clears it, so a further answer without a new SaveVoice is ignored.
    Voice* voice = VoiceAt(std::exchange(mSavingVoice, -1));
    if (voice == nullptr)
        return;
    // Works on the data of this voice's part, gives it the chosen identity and empties both part
    // lists before writing it as a preset of its own.
    PresetData data = mManager.GetChildPresetData(voice->index);
    data.id = id;
    data.parts.clear();
    data.partParts.clear();
    // Only a written preset can be shown and loaded.
    if (id.name.empty() || id.bank.empty() ||
        !mManager.SavePresetFileAndUpdatePresetList(data, 0, false, false)) {
        Refresh();
        return;
    }
    voice->loader->SetPreset({id, 0}, false);
    // The saved preset is loaded on the voice's whole group, so its other voices change to it too.
    LoadIntoGroup(voice->group, {id, 0});
}

void PresetMultiLoaderComponent::AskReset(int voice)
{
    if (mMessagePopup == nullptr)
        throw std::runtime_error(
            "PresetMultiLoaderComponent: MessagePopup not found. (Required if you have Reset buttons)");
    mMessagePopup->SetPopupType(IMessagePopup::Warning);
    mMessagePopup->SetTitle("Reset");
    mMessagePopup->SetMessage("Are you sure you want to reset this " + mSettings.singleType + "?");
    // The button keeps the voice's number and not a pointer, and ResetVoice looks it up again when
    // the user confirms.
    mMessagePopup->SetButton(
        0, "Reset",
        [this, voice] {
            ResetVoice(voice);
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->Show();
}

// Resets this voice alone, even when others share its group. It loads the configured factory
// preset if one is found, and otherwise has the manager reset the part.
void PresetMultiLoaderComponent::ResetVoice(int voice)
{
    Voice* reset = VoiceAt(voice);
    if (reset == nullptr)
        return;
    // Read before the identity is cleared below, which would lose it. A voice without an
    // instrument uses that of the current preset.
    const std::int32_t instrument = reset->identity.instrument != 0
                                        ? reset->identity.instrument
                                        : mManager.GetCurrentPreset().id.instrument;
    reset->loader->Forget();
    reset->identity = PresetDataId();
    if (const std::optional<PresetDataId> factory = FindResetPreset(instrument)) {
        mManager.LoadPresetIdIntoPart(*factory, 0, voice, this);
        ShowIdentity(*reset, *factory);
    } else {
        mManager.ResetPart(voice);
    }
    mSingleWasReset(voice);
    WriteBackIdentities();
    Refresh();
}

std::optional<PresetDataId> PresetMultiLoaderComponent::FindResetPreset(std::int32_t instrument) const
{
    const std::string& name = mSettings.resetPresetName;
    if (name.empty())
        return std::nullopt;
    // A user preset of the same name is passed over; the first factory match is taken.
    for (const PresetDataId& id : RequireDatabaseBrowser(mManager).GetPresets(2, instrument, true))
        if (id.isFactory && id.name == name)
            return id;
    LOG_ERROR(kMultiLoaderCategory, "The factory preset to reset to was not found: ", name);
    return std::nullopt;
}

// ---- Groups assigned and renamed.

void PresetMultiLoaderComponent::ShowAssignMenu(Voice& voice)
{
    juce::PopupMenu menu;
    menu.addSectionHeader("Assign To");
    for (std::size_t leader : PresetLoaderRules::GroupLeaders(GetGroups())) {
        const Voice& first = mVoices[leader];
        // JUCE returns 0 when a menu is dismissed, so item ids are the group number plus 1: group
        // 0 is item 1, and choosing it gives group 0 again.
        menu.addItem(first.group + 1, "G" + std::to_string(first.group + 1) + ": " + first.identity.name);
    }
    menu.addSeparator();
    menu.addItem(PresetLoaderRules::FirstFreeGroup(GetGroups()) + 1, "Create New group");
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(voice.groupLabel));
    if (chosen >= 1)
        AssignVoiceToGroup(voice.index, chosen - 1);
}

// Expects the voice's new group to be set already, so that the members of the group it left count
// as others.
bool PresetMultiLoaderComponent::OtherGroupHoldsName(const Voice& voice) const
{
    return std::any_of(mVoices.begin(), mVoices.end(), [&](const Voice& other) {
        return other.index != voice.index && other.group != voice.group &&
               other.identity.name == voice.identity.name;
    });
}

// Moves a voice to a group. If the group already has another voice, the moved one takes over that
// voice's identity and part. If not, it keeps its own preset, renamed when another group holds the
// same name.
void PresetMultiLoaderComponent::AssignVoiceToGroup(int voice, int group)
{
    Voice* assigned = VoiceAt(voice);
    if (assigned == nullptr)
        return;
    // Built while the voice still has its old group. Moving voice 1 from group 0 to group 2 gives
    // "Assign Voice 2 to Group : 1 --> 3".
    const PresetUndoStep step(mManager.GetUndoManager(),
                              "Assign Voice " + std::to_string(voice + 1) + " to Group : " +
                                  std::to_string(assigned->group + 1) + " --> " + std::to_string(group + 1));
    LOG_NOTICE(kMultiLoaderCategory, "Assign Voice to group ", group, " not yet assigned");
    // The voice itself is excluded, or one already in this group could be found as its own source.
    const Voice* source = FirstVoiceOf(group, voice);
    assigned->group = group;
    if (assigned->groupLabel != nullptr)
        assigned->groupLabel->SetText(std::to_string(group + 1));
    if (source != nullptr) {
        LOG_NOTICE(kMultiLoaderCategory, "Copy voice ", source->index, " to ", voice, " onto group ", group);
        ShowIdentity(*assigned, source->identity);
        WriteBackIdentities();
        Refresh();
        mManager.CopyPart(source->index, voice);
        return;
    }
    // Example: voices 0 and 1 share group 0 and the name "Bass". Voice 1 moves to the empty group
    // 1, voice 0 still holds "Bass" in group 0, and so voice 1 is renamed.
    if (OtherGroupHoldsName(*assigned)) {
        PresetDataId renamed = assigned->identity;
        // The name is built while `suffix` still holds the one it carries now; recording the new
        // suffix first would lose the old.
        renamed.name = PresetLoaderRules::WithGroupSuffix(renamed.name, assigned->suffix, group);
        assigned->suffix = PresetLoaderRules::GroupSuffix(group);
        LOG_NOTICE(kMultiLoaderCategory, "Update Preset Name on voice ", voice, " to ", renamed.name);
        ShowIdentity(*assigned, renamed);
        WriteBackIdentities();
    }
    Refresh();
}

void PresetMultiLoaderComponent::RenameGroupOf(int voice, const std::string& name)
{
    const Voice* renamed = VoiceAt(voice);
    if (renamed == nullptr)
        return;
    const int group = renamed->group;
    const PresetUndoStep step(
        mManager.GetUndoManager(),
        "Single " + std::to_string(voice + 1) + " rename : " + renamed->identity.name + " --> " + name);
    // The whole group gets the name, because Regroup works from names the next time the preset is
    // read. Bank, instrument and the other identity fields are kept.
    for (Voice& member : mVoices) {
        if (member.group != group)
            continue;
        PresetDataId identity = member.identity;
        identity.name = name;
        ShowIdentity(member, identity);
    }
    WriteBackIdentities();
    Refresh();
}

// ---- Manager notifications.

void PresetMultiLoaderComponent::OnPresetManagerChanged()
{
    LOG_NOTICE(kMultiLoaderCategory, "PresetMultiLoaderComponent : the preset manager has changed ");
    OnCurrentPresetChanged();
}

// Rereads everything from the manager. The order matters: Regroup needs the new names, and Refresh
// needs the new groups. A current group the user had selected gives way to that of voice 0.
void PresetMultiLoaderComponent::OnCurrentPresetChanged()
{
    const std::vector<PresetDataId> children = mManager.GetPartIdentities();
    for (Voice& voice : mVoices) {
        const auto index = static_cast<std::size_t>(voice.index);
        // A preset with fewer parts than the panel has voices leaves the remaining voices with an
        // empty identity; surplus parts are not shown.
        ShowIdentity(voice, index < children.size() ? children[index] : PresetDataId());
    }
    EnableButtons();
    // A waiting choice was made for the preset as it was before, so it is dropped. mLoadInProgress
    // is left alone: a PresetCanBeLoaded still to come clears it and finds nothing to load.
    mPending.reset();
    Regroup();
    Refresh();
}

void PresetMultiLoaderComponent::EnableButtons()
{
    // Without parts the voice buttons are disabled. For the single button this also decides
    // whether IsFree counts the voice as free.
    const bool hasParts = !mManager.GetPartIdentities().empty();
    for (Voice& voice : mVoices) {
        for (SmartComponent* button : {voice.next, voice.previous, voice.reset, voice.single})
            if (button != nullptr)
                button->setEnabled(hasParts);
        // Saving additionally needs the preset browser, so this button can be disabled while the
        // others work.
        if (voice.save != nullptr)
            voice.save->setEnabled(hasParts && mManager.IsPresetBrowserEnabled());
    }
}

void PresetMultiLoaderComponent::OnPresetSelected(const PresetDataId& /*id*/, int part, int variation)
{
    // The variation is used as the voice number, with -1 meaning none. While a choice is waiting
    // to be loaded, the current group is left as it is.
    if (part == mEditedPart && variation != -1 && !mPending)
        SelectVoice(variation);
}

}  // namespace Velmara::JuceVelmaraLib
