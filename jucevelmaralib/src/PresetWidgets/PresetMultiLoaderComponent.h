#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetPopupMenu.h"
#include "jucevelmaralib/src/PresetWidgets/SavePopupListener.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class MessagePopup;
class PresetLoaderComponent;
class PresetSavePopup;

// A panel of the voices of a multi preset (element "presetmultiloader"): "nb-child" voices, each
// with its loader "PresetMultiLoader_Preset_Single<n>" (required) and the optional children
// "PresetMultiLoader_Button_Single<n>", "_Button_previous<n>", "_Button_next<n>", "_Button_save<n>",
// "_Button_reset<n>" and the group label "PresetMultiLoader_SC_Group<n>" (n from 1). Voices holding
// the same preset form a group; a preset chosen on one voice loads on every voice of its group.
// "single-type" names a voice in texts (default "single"), "reset-preset-name" the factory preset a
// reset loads (none: the voice's values are reset), "load-preset-on-validation" waits for
// "PresetCanBeLoaded" after emitting "RequestPresetLoad". The shared "PresetSavePopup" is
// required, "MessagePopup" too when a voice has a reset button. Signals "Children_State_Changed",
// "CurrentGroupChanged_PresetName", "CurrentGroupChanged_Id", "SingleWasReset",
// "RequestPresetLoad"; slots "presetchanged", "presetmodified", "EditPreviousGroup",
// "EditNextGroup", "SetSingleName", "PresetCanBeLoaded", "LoadPresetFromName".
class PresetMultiLoaderComponent : public DeclarativeUI::SmartComponent,
                                   public DeclarativeUI::ISmartComponentListener,
                                   public IPresetManager::IListener,
                                   public SavePopupListener {
public:
    struct Settings {
        int voiceCount = 0;
        std::string singleType = "single";
        std::string resetPresetName;
        bool loadOnValidation = false;
    };

    // Edits part `editedPart` of the manager's preset (0 the whole preset).
    PresetMultiLoaderComponent(const std::string& title, IPresetManager& manager, Settings settings,
                               int editedPart);
    ~PresetMultiLoaderComponent() override;

    // The manager's edited part at the build is the part the panel edits.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Finds the voices' children; throws CException without a voice's loader.
    void UpdateAfterChildrenLoading() override;
    // Takes the shared popups (CException when a required one is missing), then reads the voices.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&) override;

    // The voice's choice (by its loader's title) loaded on its group, or kept until
    // "PresetCanBeLoaded" with load-preset-on-validation.
    void OnPresetChosen(const std::string& loaderTitle);
    void OnPresetCanBeLoaded();
    // The next (previous) group with a free voice becomes the current one, wrapping around.
    void EditOtherGroup(bool forward);
    void StepVoice(int voice, bool forward);
    void AssignVoiceToGroup(int voice, int group);
    // Asks before resetting; throws std::runtime_error without a message popup.
    void AskReset(int voice);
    void ResetVoice(int voice);
    void RenameGroupOf(int voice, const std::string& name);
    void LoadPresetFromName(const std::string& path, int voice);
    void SaveVoice(int voice);

    void PopupSaveOk(const PresetDataId& id, bool confirmed) override;
    void OnPresetManagerChanged() override;
    // Reads the voices' identities from the edited preset and groups them.
    void OnCurrentPresetChanged() override;
    void OnPresetSelected(const PresetDataId& id, int part, int variation) override;

    int GetCurrentGroup() const { return mCurrentGroup; }
    std::vector<int> GetGroups() const;
    PresetLoaderComponent& GetVoiceLoader(int voice) const;
    bool HasPendingPreset() const { return mPending.has_value(); }

private:
    struct Voice {
        int index = 0;
        SmartComponent* next = nullptr;
        SmartComponent* previous = nullptr;
        SmartComponent* save = nullptr;
        SmartComponent* reset = nullptr;
        SmartComponent* single = nullptr;
        SmartComponent* groupLabel = nullptr;
        PresetLoaderComponent* loader = nullptr;
        PresetDataId identity;
        int group = -1;
        std::string suffix;  // the group suffix its name carries, empty before the first
    };
    struct Pending {
        PresetPopupMenu::Entry entry;
        int group = 0;
    };

    // A negative "nb-child" counts as none.
    static Settings ReadSettings(const DeclarativeUI::ComponentCreation& creation);
    void RegisterSignalsAndSlots();
    Voice FindVoiceChildren(int voice);
    void ConnectLoader(PresetLoaderComponent& loader);
    void ChooseFromVoice(Voice& voice);
    void LoadIntoGroup(int group, const PresetPopupMenu::Entry& entry);
    // A failed load leaves the voice as it was.
    void LoadIntoVoice(Voice& voice, const PresetPopupMenu::Entry& entry);
    void ShowIdentity(Voice& voice, const PresetDataId& identity);
    void WriteBackIdentities();
    bool EditedIsMulti();
    void Regroup();
    void Refresh();
    void SelectVoice(int voice);
    bool IsFree(const Voice& voice) const;
    bool CurrentGroupHasFreeVoice() const;
    const Voice* FirstVoiceOf(int group, int except = -1) const;
    bool OtherGroupHoldsName(const Voice& voice) const;
    // The factory preset named by reset-preset-name (logged when missing); none without a name.
    std::optional<PresetDataId> FindResetPreset(std::int32_t instrument) const;
    void ShowAssignMenu(Voice& voice);
    void OnSingleClicked();
    void EnableButtons();
    Voice* VoiceOfChild(const SmartComponent* component, SmartComponent* Voice::*child);
    Voice* VoiceAt(int voice);

    IPresetManager& mManager;
    Settings mSettings;
    int mEditedPart;
    std::vector<Voice> mVoices;
    PresetSavePopup* mSavePopup = nullptr;
    MessagePopup* mMessagePopup = nullptr;
    int mCurrentGroup = -1;
    int mSavingVoice = -1;
    std::optional<Pending> mPending;
    bool mLoadInProgress = false;
    boost::signals2::signal<void(int, int)> mChildrenStateChanged;
    boost::signals2::signal<void(const std::string&)> mGroupPresetName, mGroupId;
    boost::signals2::signal<void(int)> mSingleWasReset;
    boost::signals2::signal<void()> mRequestPresetLoad;
};

}  // namespace Velmara::JuceVelmaraLib
