#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetSaveAsHelper.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class BrowserCombobox;
class ButtonBase;
class IPresetManager;
class PresetBrowserController;
class SavePopupListener;
class SmartFilledComponent;
class TextBox;

// The panel in which a user names a preset before it is saved (element "presetsavepopup", the
// top-level panel's attributes and "editable-characteristics"). Its children are named after it:
// " Save Preset Name Editor", " Save Author Name Editor", " Save Artist Name Editor" (optional),
// " Save Pack Selector" and " Save Type Selector" (browsercombobox), " Save Comment Name Editor",
// " Save Buttons Cancel", " Save Buttons Ok", " Toolbar_Save Title" and the optional grids " Save
// Viewer Characteristics Styles", " ... Genres" and " ... Characteristics", which offer the library's
// values of their set (with a " + " item for a new one when the characteristics are editable) and
// select the preset's; the selected values replace the preset's in those sets. Ok runs the save rules
// (the manager's validation, a letter-case-only overwrite, a user preset over a factory preset,
// an existing preset) and hands the identity to the listener; the popup writes nothing itself.
// 500 ms after each Open the name takes the keyboard focus.
class PresetSavePopup : public ATopLevelComponent, public PresetSaveAsHelper, public PopupsHelper {
public:
    PresetSavePopup(const std::string& name, IPresetManager& manager);
    ~PresetSavePopup() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Fills the fields for the preset (part 0 the whole preset, N part N); does not show the popup.
    void OpenForPreset(const PresetDataId& preset, SavePopupListener* listener, int part);
    void Setup(const PresetDataId& preset, SavePopupListener* listener, int part)
    {
        OpenForPreset(preset, listener, part);
    }
    // Shows the panel and starts the name's focus delay.
    void Open();
    // Hides the panel, tells the listener and resets the type selector.
    void Close();
    // The Ok action: the bank name checked, then (posted to the message thread) the rules.
    void DoSave();

    // The stored preset with the fields' values.
    PresetDataId MakePresetIdToSave() const override;
    bool CheckSaveRequest() override;
    bool CheckExistingPresetUpdate() override;
    bool ConfirmFactoryOverwrite() override;
    bool ConfirmOverwrite() override;
    void SubmitSave() override;

    // Whether the browser lists the preset; false without a browser controller.
    bool PresetExists(const PresetDataId& id) const;
    bool IsFocusDelayRunning() const { return mFocusTimer->IsRunning(); }
    bool HasEditableCharacteristics() const { return mEditableCharacteristics; }
    TextBox* GetNameEditor() const { return mNameEditor; }
    // The library's characteristic values by set; std::runtime_error without a browser controller.
    std::map<std::string, std::vector<std::string>> GetCharacteristicValues() const;

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void TextChanged(DeclarativeUI::SmartComponent* component, bool committed) override;
    void ReturnKeyPressed(DeclarativeUI::SmartComponent* component) override;

private:
    void FindChildren();
    void ListenToChildren(bool listen);
    void FillBankAndType(const PresetDataId& preset);
    void FillCharacteristicGroups(const PresetDataId& preset);
    void FocusName();
    void RunRules(bool accepted, const std::string& bank);
    // Closes and asks the question in the message popup; without one the save stops (logged).
    void AskOverwrite(const std::string& question);
    void CancelOverwrite();
    PresetBrowserController& RequireBrowser() const;
    std::vector<DeclarativeUI::SmartComponent*> Children() const;

    IPresetManager& mManager;
    SavePopupListener* mListener = nullptr;
    TextBox* mNameEditor = nullptr;
    TextBox* mAuthorEditor = nullptr;
    TextBox* mArtistEditor = nullptr;
    BrowserCombobox* mBankSelector = nullptr;
    BrowserCombobox* mTypeSelector = nullptr;
    TextBox* mCommentEditor = nullptr;
    ButtonBase* mCancelButton = nullptr;
    ButtonBase* mOkButton = nullptr;
    DeclarativeUI::SmartComponent* mTitle = nullptr;
    // (set name, grid) of the groups present, in the order "Styles", "Genres", "Characteristics".
    std::vector<std::pair<std::string, SmartFilledComponent*>> mCharacteristicGroups;
    bool mEditableCharacteristics = true;
    // The identity the rules check, made when they start.
    PresetDataId mChecked;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mFocusTimer;
};

}  // namespace Velmara::JuceVelmaraLib
