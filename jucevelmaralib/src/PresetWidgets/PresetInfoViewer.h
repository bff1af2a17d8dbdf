#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetSelectionInfo.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class BrowserCombobox;
class PresetBrowserController;
class SmartFilledComponent;
class TextBox;
struct PresetEditTexts;

// The information of the selected presets, shown and edited (element "preset-viewer", attribute
// "editable-characteristics", default true). With two result rows selected or more it shows their
// merged fields (a field they differ in is empty), else the preset manager's current preset. Its
// children: the text boxes "Preset Name Editor", "Preset Sound Designer Editor", "Preset Comments
// Editor", the optional "Preset Artist Editor", the drop-downs "Preset Type Selector" and "Preset
// Pack Selector" (browsercombobox), the grid "preset_viewer_characteristics" and the optional
// "Preset Playlist Title" ("<song>: <preset>" while the playlist's current row is the shown
// preset); a missing one fails the build. Unless the manager has no characteristic sets, the
// shared grids "Characteristics Set Styles", "Characteristics Set Genres" and "Characteristics Set
// Characteristics" offer the library's values of each set (with a " + " item for a new one of at
// most 16 characters when the characteristics are editable), and the characteristics grid shows
// what they select. A committed edit saves: the browser's save rules first (a refusal shows
// "Operation canceled" in the "MessagePopup" and the shown information again), then every shown
// preset's file and row, then the characteristics. Slots: "UpdateInfo", "component-event",
// "SaveChanges", "SavePreset", "delete-preset", "ToggleEdit", "AddOrRemoveCharacteristicsView" (a
// set grid's toggle), "AddOrRemoveCharacteristicsSet" (the characteristics grid's toggle),
// "SaveAndLoadNextPreset"; signals "Save", "SaveAs", "DisableEdit". It follows the manager's
// current preset; in sound-design mode the keys "q", "z" and "d" edit, save and step.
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
    // Asks before deleting the presets shown (the result list's selected rows, else the current
    // preset), and deletes them on "Ok"; refuses a selection that may not be edited.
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
    void FindCharacteristicSets(DeclarativeUI::SShared& shared);
    bool HasCharacteristicSets() const { return !mCharacteristicSets.empty(); }
    // The characteristics grid shows the values, all selected.
    void RefreshCharacteristicsView(const Characteristics& characteristics);
    // Every set grid offers its set's values and selects those given.
    void RefreshCharacteristicSets(const Characteristics& characteristics);
    // A set grid's toggle: the characteristics grid shows what the sets select.
    void AddOrRemoveFromView(const std::string& value, bool on);
    // The characteristics grid's toggle: every set grid selects what it selects.
    void AddOrRemoveFromSets(const std::string& value, bool on);
    void ShowPlaylistTitle(const std::string& presetName);
    void ShowTypeAndBank(const PresetInfo& info);
    PresetEditTexts ReadEditors();
    bool Refuse(const std::string& message);
    bool WriteShownPresets(const PresetInfo& edited);
    void FollowMovedCurrentPreset(const std::string& newPath);
    struct CharacteristicsWrite {
        Characteristics sets;
        CharacteristicsEdit changes;
        bool due = false;
    };
    // What the grids ask to write: one preset takes what they select; each of several takes what
    // was switched on or off since they were shown.
    CharacteristicsWrite CollectCharacteristics(std::size_t selectedRows);
    CharacteristicsWrite CollectFromSets(std::size_t selectedRows) const;
    CharacteristicsWrite CollectFromView(std::size_t selectedRows);
    bool WriteCharacteristics(const CharacteristicsWrite& write);
    // The browser's result list takes the keyboard focus when the viewer or a child has it.
    void ReturnFocus();
    void SavePreset(int value);
    void SaveAndLoadNextPreset();
    // The presets the deletion question counted: several selected rows, else the current preset,
    // whose place in the results the next one takes.
    void DeleteShownPresets(std::size_t count);
    void ToggleCharacteristic(const std::string& value, bool on);
    std::vector<std::string> SelectedInSets() const;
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
    BrowserCombobox* mTypeSelector = nullptr;
    BrowserCombobox* mPackSelector = nullptr;
    SmartFilledComponent* mCharacteristics = nullptr;
    DeclarativeUI::SmartComponent* mPlaylistTitle = nullptr;
    // (set name, grid) of "Styles", "Genres" and "Characteristics"; none without sets.
    std::vector<std::pair<std::string, SmartFilledComponent*>> mCharacteristicSets;
    // The values each set offers, and what the set grids selected when last shown.
    Characteristics mSetValues;
    Characteristics mShownSetSelection;
    bool mEditMode = false;
    bool mEditableCharacteristics = true;
    bool mSaving = false;
    boost::signals2::signal<void()> mSave, mSaveAs, mDisableEdit;
};

}  // namespace Velmara::JuceVelmaraLib
