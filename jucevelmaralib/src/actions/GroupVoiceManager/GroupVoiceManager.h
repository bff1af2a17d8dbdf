#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Button;
class Combobox;
class IPresetManager;

// The action of a "groupvoicemanager" element: every voice (a child naming its "group_component"
// combobox and its "edit_component" button) belongs to a group, its combobox's displayed item
// (0 .. "nb-voices" - 1); one group is edited at a time. The edit buttons show which voices are in
// the edited group; a click on one, the slot "EditGroup1" (voice 0's group) or a change of "param"
// switches the edited group. A click on a combobox opens "Assign To": the groups in use ("G1",
// ... with "group-prefix") and "Create New group", which also copies the edited group's settings
// into the new one through the preset manager. Signal "CurrentEditedGroupChanged" (group).
// Message thread only.
class GroupVoiceManager : public ActionRegistries,
                          public DeclarativeUI::IViewControlled,
                          public DeclarativeUI::ISmartComponentListener {
public:
    struct VoiceEntry {
        int index = 0;
        Button* editButton = nullptr;       // not owned
        Combobox* groupCombobox = nullptr;  // not owned
    };

    // The preset manager (not owned) may be null: a new group then gets no copy (logged).
    GroupVoiceManager(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                      const std::vector<int>& paramIds, int nbVoices, IPresetManager* presetManager,
                      std::string groupPrefix);

    // Configuration faults (a missing, unknown or mistyped component, too many voices) throw
    // CException.
    static std::unique_ptr<GroupVoiceManager> Create(const DeclarativeUI::ActionCreation& creation,
                                                     IPresetManager* presetManager);

    // Listens to the voice's components; the combobox no longer opens its own menu. More voices
    // than "nb-voices" throw CException.
    void AddVoice(Button& editButton, Combobox& groupCombobox);
    // The group of the voice; 0 (logged) for a voice outside the list or a group outside the range.
    int GetVoiceGroupIdx(int voice);
    int GetCurrentEditedGroup() const { return mCurrentEditedGroup; }
    const std::vector<VoiceEntry>& GetVoices() const { return mVoices; }

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void onAllGUILoaded() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    void EditFirstVoiceGroup();
    void GroupChanged();
    void OfferGroups(const VoiceEntry& voice);
    int ChooseGroup(const VoiceEntry& voice);
    void CopyEditedGroupInto(int group);
    std::vector<int> VoiceGroups();

    int mNbVoices;
    IPresetManager* mPresetManager;
    std::string mGroupPrefix;
    std::vector<VoiceEntry> mVoices;
    int mCurrentEditedGroup = -1;
    boost::signals2::signal<void(int)> mCurrentEditedGroupChanged;
};

}  // namespace Velmara::JuceVelmaraLib
