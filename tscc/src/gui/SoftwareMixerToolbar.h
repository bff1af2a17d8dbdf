#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "tscc/src/gui/MixerPresetFolders.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class IButton;
class ATopLevelComponent;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro {

class MixerPresetFile;
class MixerPresetWatch;

// What the mixer preset toolbar asks of the application besides the preset values.
class ISoftwareMixerToolbarHost {
public:
    virtual ~ISoftwareMixerToolbarHost() = default;
    // The global preference; empty when unset.
    virtual std::string GetPreference(const std::string& key) = 0;
    virtual void SetPreference(const std::string& key, const std::string& value) = 0;
    // The chosen file's path; empty when cancelled. Saving warns before overwriting.
    virtual std::string ChooseFileToOpen(const std::string& title, const std::string& startFolder,
                                         const std::string& pattern) = 0;
    virtual std::string ChooseFileToSave(const std::string& title, const std::string& initialFile,
                                         const std::string& pattern) = 0;
    // Shows the menu; the chosen item id, 0 when dismissed.
    virtual int ShowMenu(juce::PopupMenu& menu, const juce::PopupMenu::Options& options) = 0;
    // Runs the message loop a short while (50 ms) while a save is awaited.
    virtual void RunMessageLoopSlice() = 0;
    // An error when the GUI has no message popup to show it in.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
};

// The preset toolbar of the rack's software mixer ("sls-toolbar"): the current mix preset's name
// (" *" while modified) on "Toolbar_Preset_Name", previous and next, the list of presets in the
// "Preset List Dropdown", and the settings menu of "Toolbar_Settings_Button" (new, save, save as,
// import, export, rename, delete). Factory presets are read from the program data, the user's are
// written to the user data folder (MixerPresetFolders); values are read, written and reset by the
// MixerPresetFile. Bound parameters, in order: preset name (text), modified, factory, reset request.
// A change of a value the preset file holds, by the user or the unit, marks the preset modified;
// the toolbar's own loads and resets end unmarked.
// File and folder errors are logged and shown in the message popup; the menu is built and its
// result handled apart from showing it.
class SoftwareMixerToolbar : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                             public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener,
                             public JuceVelmaraLib::DeclarativeUI::IViewControlled,
                             public JuceVelmaraLib::PopupsHelper {
public:
    enum MenuId { kNew = 1, kSave, kSaveAs, kImport, kExport, kRename, kDelete };
    enum ParamIndex { kNameParam = 0, kModifiedParam = 1, kFactoryParam = 2, kResetParam = 3 };

    struct Services {
        std::unique_ptr<MixerPresetFile> presetFile;
        std::unique_ptr<ISoftwareMixerToolbarHost> host;
        MixerPresetFolders folders;
    };

    SoftwareMixerToolbar(const std::string& name,
                         JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                         const std::vector<int>& paramIds, Services services);
    ~SoftwareMixerToolbar() override;

    // The element's toolbar, bound to the parameters of its "param" attributes.
    static std::unique_ptr<SoftwareMixerToolbar> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation, Services services);

    // "preset-max-length" (default 20).
    void ReadExtraAttributes(const JuceVelmaraLib::XmlNode& node, const JuceVelmaraLib::XmlNode* style,
                             JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    // Binds the popups, the buttons and the dropdown (settings, name and dropdown required).
    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
                          const juce::MouseEvent& event) override;

    void BuildPresetMenu(juce::PopupMenu& menu) const;
    // Runs the command of a menu id; false for an id the menu does not have.
    bool HandlePresetMenuResult(int id);

    // The operations behind the buttons, the menu and the popups; their errors are shown.
    void RequestLoadPreset(const MixerPresetEntry& entry);
    void SavePreset();
    void SavePresetAs(const std::string& name);
    void RenamePreset(const std::string& name);
    void DeleteCurrentPreset();
    void ImportPresetFile(const std::filesystem::path& path);
    void ExportPreset();
    void SelectPreviousPreset();
    void SelectNextPreset();
    void ShowPresetList();
    void RefreshPresetList();

    bool AcceptNewPresetName(const std::string& name);
    bool AcceptSaveAsName(const std::string& name);
    bool AcceptRenameName(const std::string& name);

    const std::string& GetCurrentName() const { return mCurrentName; }
    bool IsFactory() const { return mFactory; }
    bool IsModified() const { return mModified; }
    bool IsSavePending() const { return mSavePending; }
    int GetMaxNameLength() const { return mMaxNameLength; }
    const std::vector<MixerPresetEntry>& GetPresetList() const { return mPresets; }
    const MixerPresetFolders& GetFolders() const { return mServices.folders; }
    // The rows of the dropdown list, in list order.
    std::vector<JuceVelmaraLib::IButton*> GetRows() const;

    static constexpr const char* kSettingsButton = "Toolbar_Settings_Button";
    static constexpr const char* kNameButton = "Toolbar_Preset_Name";
    static constexpr const char* kPreviousButton = "Toolbar_Preset_Previous";
    static constexpr const char* kNextButton = "Toolbar_Preset_Next";
    static constexpr const char* kDropdown = "Preset List Dropdown";
    static constexpr const char* kDefaultPreset = "Default";

private:
    struct Row {
        juce::Component::SafePointer<JuceVelmaraLib::IButton> button;
        MixerPresetEntry entry;
    };
    enum class Overwrite { New, SaveAs, Rename };

    void LoadPreset(const MixerPresetEntry& entry);
    // A preset value changed: a load, a reset or a save clears the mark again once it has written.
    void MarkModified();
    MixerPresetEntry DefaultEntry() const;
    void UpdatePresetNameDisplay();
    void PushStateToParameters();
    void DeactivateOtherRows();
    void ShowPresetMenu();
    void StartNew();
    void OpenNewPresetPopup();
    void OpenSaveAsPopup();
    void OpenRenamePopup();
    void ImportPresetFromFileDialog();
    void AskDelete();
    void SelectNeighbour(int step);
    bool AcceptName(const std::string& name, Overwrite kind);
    bool WarningOn(const char* preference);
    // Save first when the prompt's "Save" was chosen: waits while the save is under way.
    void SaveThenWait();
    void AskSaveChanges(const std::string& title, const std::string& question, std::function<void()> then);
    void ShowErrorMessage(const std::string& title, const std::string& message);
    // Runs the step; an exception is logged and shown under the title, and ends any save wait.
    void Guarded(const std::string& title, const std::function<void()>& step);
    void RemoveRows();
    void Listen(JuceVelmaraLib::DeclarativeUI::SmartComponent* component);
    void StopListening(JuceVelmaraLib::DeclarativeUI::SmartComponent* component);

    Services mServices;
    std::unique_ptr<MixerPresetWatch> mWatch;
    juce::Component::SafePointer<JuceVelmaraLib::IButton> mSettings;
    juce::Component::SafePointer<JuceVelmaraLib::IButton> mName;
    juce::Component::SafePointer<JuceVelmaraLib::IButton> mPrevious;
    juce::Component::SafePointer<JuceVelmaraLib::IButton> mNext;
    juce::Component::SafePointer<JuceVelmaraLib::ATopLevelComponent> mDropdown;
    juce::Component::SafePointer<JuceVelmaraLib::DeclarativeUI::SmartComponent> mRowContainer;
    std::vector<Row> mRows;
    std::string mCurrentName = kDefaultPreset;
    bool mFactory = true;
    bool mModified = true;
    bool mSavePending = false;
    int mMaxNameLength = 20;
    std::vector<MixerPresetEntry> mPresets;
};

// Adds "sls-toolbar" to the factory: the toolbar over the application controller of the
// building TessaroUIBuilder (an element built without one fails).
void RegisterSoftwareMixerToolbar(JuceVelmaraLib::DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::Tessaro
