#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"
#include "jucevelmaralib/src/midi/MidiConfigMenu.h"

#include <boost/signals2/signal.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Velmara::JuceVelmaraLib {

class Combobox;
class IFileChooserPresenter;
class IMessagePopup;
class TextBox;
namespace DeclarativeUI {
class IWidgetTimer;
}

// The toolbar of the MIDI controller configurations (element "toolbar_midiconfig"): its child
// "Toolbar_MidiConfig_ConfigName" shows the current configuration's name ("*" when it has unsaved
// changes); its child "Toolbar_MidiConfig_MidiMenu" opens the menu "MIDI Controller Configs"
// (save, save as, delete, the controller's default, import, export and the configurations).
// "extension" names the files of import and export. Save As uses the shared "MidiSavePopup"
// (its "Save MidiConfig Name Editor", "Save MidiConfig Name Label" and "MidiConfig Save Buttons
// Ok"/"Cancel"); questions go to the shared "MessagePopup"; without them the commands that need
// them are disabled. The shared combobox "Midi_Settings_Select_MidiController", when there is one,
// picks the controller (asking first about unsaved changes), its items of the additional
// controllers listed first. The configurations are loaded when the GUI is loaded. When the current
// controller changes, "ShowHideFader" (int) gives 0 for the controllers without faders and 1 for
// the others, and "ShowHideMidiAssign" (int) 1 for those "show-midi-config-for" names (0 for those
// of "hide-midi-config-for"); both lists and "additional-controllers" hold names of
// kMidiControllerNames.
class VelmaraToolbarMidiConfig : public DeclarativeUI::SmartComponent,
                                 public DeclarativeUI::ISmartComponentListener,
                                 public MidiConfigManager::IListener {
public:
    // The controllers whose configuration part is shown (or hidden) and the shown ones listed first.
    struct ControllerLists {
        std::set<int> additional;
        std::set<int> showHide;
        bool showMode = false;
    };

    VelmaraToolbarMidiConfig(const std::string& name, MidiConfigManager* manager, std::string extension,
                             ControllerLists controllers);
    ~VelmaraToolbarMidiConfig() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The chooser import and export ask (the system's by default; not owned).
    void SetFileChooserPresenter(IFileChooserPresenter* presenter) { mChooser = presenter; }
    // The menu as it would open now.
    std::vector<MidiMenuEntry> GetMenu() const;
    void ShowConfigMenu();
    void Run(const MidiMenuEntry& entry);
    void SelectConfig(const std::string& name, bool factory);
    // Saves the current configuration as a user one of that name (true when written).
    bool SaveCurrentConfigAs(const std::string& name);
    void RefreshConfigName();

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ReturnKeyPressed(DeclarativeUI::SmartComponent* component) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void OnMidiConfigChanged() override { RefreshConfigName(); }
    void OnCcAssignmentChanged(int, int, int, float, float, bool) override { RefreshConfigName(); }
    void OnCcRangeChanged(int, int, float, float, bool) override { RefreshConfigName(); }
    void OnCcRelativeChanged(int, bool) override { RefreshConfigName(); }
    void OnFallbackConfigLoaded() override;

private:
    void OpenSavePopup();
    void ConfirmSave();
    void ConfirmDelete();
    void DeleteCurrentConfig();
    void AskToSaveChanges(std::function<void()> next);
    void ImportConfig();
    void FindControllerSelector(DeclarativeUI::SShared& shared);
    // Opens the selector's list; a picked controller gets its configuration.
    void PickController();
    // Gives the save popup's name editor the keyboard focus after that delay.
    void FocusNameEditorAfter(int ms);
    void ExportConfig();
    void SaveDefault(const std::string& name);
    // "Save Current Config": a file that cannot be written is said in the message popup (else
    // logged), and the name keeps its "*".
    void SaveCurrentConfig();
    void ShowSaveError();
    void Listen(DeclarativeUI::SmartComponent* component);
    bool HasUnsavedChanges() const { return mManager->GetCurrentMidiConfig(false)->modified; }

    MidiConfigManager* mManager;
    std::string mExtension;
    DeclarativeUI::SmartComponent* mMenuButton = nullptr;
    DeclarativeUI::SmartComponent* mConfigNameLabel = nullptr;
    DeclarativeUI::SmartComponent* mSavePopup = nullptr;
    TextBox* mSaveNameEditor = nullptr;
    DeclarativeUI::SmartComponent* mSaveNameLabel = nullptr;
    DeclarativeUI::SmartComponent* mSaveOkButton = nullptr;
    DeclarativeUI::SmartComponent* mSaveCancelButton = nullptr;
    IMessagePopup* mMessagePopup = nullptr;
    Combobox* mControllerSelector = nullptr;
    IFileChooserPresenter* mChooser;
    std::string mLastExportFolder;
    ControllerLists mControllers;
    boost::signals2::signal<void(int)> mShowHideFader;
    boost::signals2::signal<void(int)> mShowHideMidiAssign;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mFocusTimer;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mHoverTimer;
};

}  // namespace Velmara::JuceVelmaraLib
