#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetSelectionInfo.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class PresetBrowserController;
class SmartFilledComponent;
class TextBox;
struct PresetEditTexts;

// The information of the selected presets, shown and edited (element "preset-viewer", attribute
// "editable-characteristics", default true). With two result rows selected or more it shows their
// merged fields (a field they differ in is empty), else the preset manager's current preset. Its
// children: the text boxes "Preset Name Editor", "Preset Sound Designer Editor", "Preset Comments
// Editor", the optional "Preset Artist Editor", the selectors "Preset Type Selector" and "Preset
// Pack Selector" (text boxes) and the grid "preset_viewer_characteristics"; a missing one fails the
// build. A committed edit saves: the browser's save rules first (a refusal shows "Operation
// canceled" in the "MessagePopup" and the shown information again), then every shown preset's file
// and row. Slots: "UpdateInfo", "component-event", "SaveChanges", "SavePreset", "delete-preset",
// "ToggleEdit", "AddOrRemoveCharacteristicsView", "AddOrRemoveCharacteristicsSet",
// "SaveAndLoadNextPreset"; signals "Save", "SaveAs", "DisableEdit". It follows the manager's current
// preset; in sound-design mode the keys "q", "z" and "d" edit, save and step.
class PresetInfoViewer : public DeclarativeUI::SmartComponent,
                         public DeclarativeUI::ISmartComponentListener,
                         public IPresetManager::IListener,
                         public PopupsHelper {
public:
    // Throws std::runtime_error kNoPresetBrowserController without the preset database's controller.
    PresetInfoViewer(const std::string& title, IPresetManager& manager);
    ~PresetInfoViewer() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateInfo();
    // Saves the editors' information into the shown presets; false when nothing is shown, when
    // the save rules refuse it or when a preset could not be written.
    bool SaveChanges();
    // Asks before deleting the selected presets; refuses a selection that may not be edited.
    void ConfirmDeleteSelectedPresets();
    // Enables the editors that the selection allows; off emits "DisableEdit".
    void SetEditMode(bool editable);
    void SetEditableCharacteristics(bool editable) { mEditableCharacteristics = editable; }

    const PresetInfo& GetShownInfo() const { return mSelection.Info(); }
    bool IsInEditMode() const { return mEditMode; }
    bool CanEditSelection() const;

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void TextChanged(DeclarativeUI::SmartComponent* component, bool committed) override;
    // In sound-design mode: "q" edits the selection when it may be, "z" saves and leaves editing,
    // "d" loads the next result.
    bool keyPressed(const juce::KeyPress& key) override;

    void OnPresetManagerChanged() override {}
    // Shows the new current preset (the browser panel that would ask for it is not there yet).
    void OnCurrentPresetChanged() override;
    void OnPresetSelected(const PresetDataId& id, int part, int variation) override;

private:
    void RegisterSignalsAndSlots();
    template <typename T>
    T& RequireChild(const std::string& name);
    void SetUpEditors();
    PresetInfo CurrentPresetInfo() const;
    void DisplayInfo();
    void DisplayCharacteristics(const Characteristics& characteristics);
    void ShowTypeAndBank(const PresetInfo& info);
    PresetEditTexts ReadEditors();
    bool Refuse(const std::string& message);
    bool WriteShownPresets(const PresetInfo& edited);
    void FollowMovedCurrentPreset(const std::string& newPath);
    // The characteristics left selected in the grid, into the shown presets.
    void WriteCharacteristics(std::size_t selectedRows);
    void SavePreset(int value);
    void SaveAndLoadNextPreset();
    void ToggleCharacteristic(const std::string& value, bool on);
    void UpdateEditState();
    void CommitBankName();
    std::size_t SelectedRowCount() const;

    IPresetManager& mManager;
    PresetBrowserController& mBrowser;
    PresetSelectionInfo mSelection;
    TextBox* mName = nullptr;
    TextBox* mSoundDesigner = nullptr;
    TextBox* mArtist = nullptr;
    TextBox* mComments = nullptr;
    TextBox* mTypeSelector = nullptr;
    TextBox* mPackSelector = nullptr;
    SmartFilledComponent* mCharacteristics = nullptr;
    std::string mStoredType;
    bool mEditMode = false;
    bool mEditableCharacteristics = true;
    bool mSaving = false;
    boost::signals2::signal<void()> mSave, mSaveAs, mDisableEdit;
};

}  // namespace Velmara::JuceVelmaraLib
