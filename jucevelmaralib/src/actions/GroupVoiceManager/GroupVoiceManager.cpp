/*
 * Lets the user put voices into groups and pick the group being edited. The displayed item of a
 * voice's combobox is the sole record of its group, so the code reads it again each time through
 * GetVoiceGroupIdx instead of caching it. Create resolves the child components and fills mVoices
 * through AddVoice. After that, clicks, the slot, the end of loading and the bound parameter set
 * mCurrentEditedGroup and then call GroupChanged, which refreshes the edit buttons and emits the
 * signal.
 */
#include "jucevelmaralib/src/actions/GroupVoiceManager/GroupVoiceManager.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/actions/GroupVoiceManager/GroupMenu.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;

// Resolves the component named by an attribute of the voice node and checks its type by
// dynamic_cast, so a button named where a combobox belongs fails while the action is being
// created. The result is a reference to a component that stays owned elsewhere; kind serves only
// the error text.
template <typename T>
T& RequireVoiceComponent(XmlNode& child, const char* attribute, const char* kind, const std::string& title,
                         DeclarativeUI::SShared& shared)
{
    const std::string name = XMLUtils::GetRequiredStringAttribute(shared, attribute, &child, nullptr, title);
    SmartComponent* found = shared.FindComponent(name);
    if (!found)
        VELMARA_THROW("Child component " + name + " not found for GroupVoiceManager " + title);
    auto* typed = dynamic_cast<T*>(found);
    if (!typed)
        VELMARA_THROW("Child component " + name + " should be a " + kind + " for GroupVoiceManager " + title);
    return *typed;
}

// A negative id means that no parameter is bound. The empty list then leaves the manager without
// one, the case UpdateViewFromModel screens out with HasController.
std::vector<int> BoundParamIds(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    if (parameters.paramId < 0)
        return {};
    return {parameters.paramId};
}

}  // namespace

GroupVoiceManager::GroupVoiceManager(const std::string& title,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const std::vector<int>& paramIds, int nbVoices,
                                     IPresetManager* presetManager, std::string groupPrefix)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title + "_Listener"),
      mNbVoices(nbVoices),
      mPresetManager(presetManager),
      mGroupPrefix(std::move(groupPrefix))
{
    RegisterSignal("CurrentEditedGroupChanged", &mCurrentEditedGroupChanged);
    RegisterSlot<void()>("EditGroup1", [this] { EditFirstVoiceGroup(); });
}

std::unique_ptr<GroupVoiceManager> GroupVoiceManager::Create(const DeclarativeUI::ActionCreation& creation,
                                                             IPresetManager* presetManager)
{
    const int nbVoices = XMLUtils::GetRequiredBoundedAttribute(
        &creation.node, nullptr, "nb-voices", std::numeric_limits<int>::max(),
        creation.shared.numericConstants, creation.title);
    auto manager = std::make_unique<GroupVoiceManager>(
        creation.title, creation.shared.controllerGenerator, BoundParamIds(creation), nbVoices, presetManager,
        XMLUtils::GetAttributeString(creation.shared, "group-prefix", &creation.node, nullptr, "G"));
    // The order of the children gives the voice indices. An exception from a lookup or from
    // AddVoice leaves through here and destroys the half-filled manager with its unique_ptr.
    DeclarativeUI::ForEachChildNode(
        creation.node, creation.shared, DeclarativeUI::kNoControlNodeFlags, [&](XmlNode* child) {
            auto& combobox = RequireVoiceComponent<Combobox>(*child, "group_component", "combobox",
                                                             creation.title, creation.shared);
            auto& button = RequireVoiceComponent<Button>(*child, "edit_component", "button", creation.title,
                                                         creation.shared);
            manager->AddVoice(button, combobox);
        });
    return manager;
}

void GroupVoiceManager::AddVoice(Button& editButton, Combobox& groupCombobox)
{
    editButton.AddListener(this);
    groupCombobox.AddListener(this);
    groupCombobox.SetOpensOnMouseDown(false);
    // The size is read before the insertion, so the first voice gets index 0 and the index stays
    // equal to the position in mVoices, which GetVoiceGroupIdx relies on.
    mVoices.push_back({static_cast<int>(mVoices.size()), &editButton, &groupCombobox});
    // Checked after the insertion, so the message carries the excess count: a third voice with
    // nb-voices 2 reports [3] and [Max=2].
    if (static_cast<int>(mVoices.size()) > mNbVoices)
        VELMARA_THROW("Too many children [" + std::to_string(mVoices.size()) + "] for component " +
                      GetListenerName() + "[Max=" + std::to_string(mNbVoices) + "]");
}

int GroupVoiceManager::GetVoiceGroupIdx(int voice)
{
    // Both upper bounds are needed, since fewer children than nb-voices is accepted: with
    // nb-voices 3 and two children, voice 2 passes the first bound and would read past the end of
    // mVoices.
    if (voice < 0 || voice >= mNbVoices || voice >= static_cast<int>(mVoices.size())) {
        LOG_LOCATED(::ELogLevel::error, "parameters", "GroupVoiceManager : Invalid Voice Idx : ", voice);
        return 0;
    }
    Combobox& combobox = *mVoices[static_cast<std::size_t>(voice)].groupCombobox;
    const int group = combobox.GetParamIdxDisplayed();
    // The combobox may have more items than there are groups. With nb-voices 2, a displayed item 2
    // is logged and counts as group 0.
    if (group >= 0 && group < mNbVoices)
        return group;
    LOG_LOCATED(::ELogLevel::error, "parameters",
                "GroupVoiceManager : Invalid Value for GroupID recorded for combobox ",
                combobox.GetComponentName(), " : ", group);
    return 0;
}

// Callers set mCurrentEditedGroup first, because both the toggles and the signal use it. Several
// buttons can be on at once, one for each voice in the edited group. The signal goes out even if
// the group is the same as before.
void GroupVoiceManager::GroupChanged()
{
    LOG_NOTICE("gui", "GroupVoiceManager : GroupChanged ");
    for (const VoiceEntry& voice : mVoices)
        voice.editButton->SetToggleState(GetVoiceGroupIdx(voice.index) == mCurrentEditedGroup);
    mCurrentEditedGroupChanged(mCurrentEditedGroup);
}

void GroupVoiceManager::EditFirstVoiceGroup()
{
    // Without voices the edited group stays as it was, -1 at the start, and GroupChanged still
    // reports it.
    if (!mVoices.empty())
        mCurrentEditedGroup = GetVoiceGroupIdx(0);
    GroupChanged();
}

void GroupVoiceManager::onAllGUILoaded()
{
    EditFirstVoiceGroup();
}

void GroupVoiceManager::UpdateViewFromModel(std::uint32_t)
{
    if (!HasController())
        return;
    const int group = GetParamController(-1)->GetDiscreteIndex();
    // Only a real change goes on, so a repeated parameter value emits no second signal.
    if (group == mCurrentEditedGroup)
        return;
    mCurrentEditedGroup = group;
    GroupChanged();
}

void GroupVoiceManager::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    for (const VoiceEntry& voice : mVoices) {
        if (component == voice.editButton) {
            mCurrentEditedGroup = GetVoiceGroupIdx(voice.index);
            GroupChanged();
            return;
        }
        if (component == voice.groupCombobox) {
            OfferGroups(voice);
            return;
        }
    }
}

void GroupVoiceManager::ComponentDeleted(SmartComponent*)
{
    // The entries hold raw pointers, so the deletion of one component drops them all and no later
    // click or refresh can reach a dead one.
    mVoices.clear();
}

std::vector<int> GroupVoiceManager::VoiceGroups()
{
    std::vector<int> groups;
    for (const VoiceEntry& voice : mVoices)
        groups.push_back(GetVoiceGroupIdx(voice.index));
    return groups;
}

int GroupVoiceManager::ChooseGroup(const VoiceEntry& voice)
{
    const GroupMenu groups = BuildGroupMenu(VoiceGroups(), mNbVoices, mGroupPrefix);
    juce::PopupMenu menu;
    menu.addSectionHeader("Assign To");
    for (const GroupMenuItem& item : groups.groups)
        menu.addItem(item.resultId, item.text);
    if (groups.offersNewGroup) {
        menu.addSeparator();
        menu.addItem(groups.newGroupId, "Create New group");
    }
    // Item ids are one above the group because a popup menu returns 0 when dismissed. With three
    // groups, "G3" returns 3 and gives 2, the new group returns 4 and gives 3, and a dismissal
    // gives -1.
    return PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(voice.groupCombobox)) - 1;
}

void GroupVoiceManager::OfferGroups(const VoiceEntry& voice)
{
    int group = ChooseGroup(voice);
    if (group == mNbVoices) {
        // The voice still counts in its old group here. With groups 0, 0, 2 the smallest free one
        // is 1.
        group = SmallestFreeGroup(VoiceGroups(), mNbVoices);
        LOG_NOTICE("gui", "Assign Voice ", voice.index, " to NEW group ", group);
        // Must run before mCurrentEditedGroup changes below, since that is the group copied from.
        CopyEditedGroupInto(group);
    } else {
        LOG_NOTICE("gui", "Assign Voice ", voice.index, " to group ", group);
    }
    if (group < 0)
        return;
    // The combobox has to show the new group before GroupChanged runs, which reads it back to set
    // the toggles.
    voice.groupCombobox->SelectParamIndex(group);
    mCurrentEditedGroup = group;
    GroupChanged();
}

// The voice joins its new group whatever becomes of the copy; a copy that cannot be made is logged.
void GroupVoiceManager::CopyEditedGroupInto(int group)
{
    const std::string skipped = "GroupVoiceManager " + GetComponentName() + " : the settings of group " +
                                std::to_string(mCurrentEditedGroup) + " are not copied into group " +
                                std::to_string(group);
    // -1 on either side stands for no group, which leaves nothing to copy from or into.
    if (group < 0 || mCurrentEditedGroup < 0)
        return;
    if (!mPresetManager) {
        LOG_WARNING("gui", skipped, " (no preset manager)");
        return;
    }
    if (!mPresetManager->GetParamWrapper()) {
        LOG_WARNING("gui", skipped, " (the preset manager has no parameter wrapper)");
        return;
    }
    // A CException stops here, so OfferGroups still goes on to assign the voice.
    try {
        mPresetManager->CopyChildParameters(mCurrentEditedGroup, group);
    } catch (const CException& error) {
        LOG_WARNING("gui", skipped, " (", error.what(), ")");
    }
}

}  // namespace Velmara::JuceVelmaraLib
