#pragma once

#include "basictools/system/WallClock.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara {
class SpellChecker;
}

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
class TutorialAction;
namespace DeclarativeUI {
struct SShared;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::TutoEditor {

class ITutoZoneOverlay;
class TutorialDocument;

// A view of the editor: told after every change of the controller's state.
class TutoCompObserver {
public:
    virtual ~TutoCompObserver() = default;
    virtual void Refresh() = 0;
};

// Where the editor reads and writes. Tutorial files are program data: they are written only while
// the program data in use is the source tree's resources folder.
struct TutoEditorPlaces {
    std::string resourcesFolder;        // the program data in use
    std::string sourceResourcesFolder;  // the source tree's "resources"
    std::string tutorialsFolder;        // empty: the runner's folder, else "<resources>gui_xml/tutorials"
    std::string presetsRootFolder;      // the root of the user presets
    std::string factoryBankName;        // of the running product; empty when it has none
    WallClock clock;                    // for the export and backup names

    // The running program's places.
    static TutoEditorPlaces FromSystem();
};

// The model and controller of the tutorial editor: one tutorial file as a parsed document and its
// steps, the current step, the components picked for it by clicking the live GUI (as the listener
// of every built component), up to six signal targets, the zone overlay's zones, and the file
// operations. Operations that change a file answer false (or do nothing) and leave the reason in
// GetLastError. Message thread only.
class TutoEditorController : public DeclarativeUI::ISmartComponentListener {
public:
    enum class EditMode : std::int32_t {
        None = 0,
        ComponentSelection = 1,
        ZonesEditing = 2,
        SignalSelection = 3
    };

    // A signal row: a button of the GUI the step switches on (1) or off (2).
    struct SignalTarget {
        std::string name;
        int slot = kSlotSwitchOn;
        DeclarativeUI::SmartComponent* component = nullptr;  // not owned
    };

    static constexpr std::uint8_t kNoTutoIndex = 255;
    static constexpr int kMaxSignalRows = 6;

    // None of the pointers is owned; the runner, the overlay and the registry may be null.
    TutoEditorController(IPresetManager* presetManager, TutorialAction* tutoAction,
                         ITutoZoneOverlay* zoneSelection, DeclarativeUI::SShared* registry, bool toolbarFlag,
                         TutoEditorPlaces places = TutoEditorPlaces::FromSystem());
    // Clears the highlights it set and hides the overlay.
    ~TutoEditorController() override;

    // Takes the root component and "Toolbar_Container", "Main Viewport", "Toolbar_bottom_BG".
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& context);

    // Loads the runner's tutorial of that name, or its first one for an unknown name; nothing
    // while the runner's list is empty.
    void LoadTutoFromName(const std::string& name);
    // Loads the file; a missing file only changes the current path. Unreadable screens are
    // logged and left out.
    void LoadTutoFromPath(const std::string& path);
    // Keeps the overlay's edits in the current step, then makes the first step of that id current.
    void SelectStep(int stepId);
    // A new step after the current one; the overlay's edits stay in the step they were made on.
    void AddStep();
    void RemoveStep(int stepId);
    void MoveCurrentStepUp();
    void MoveCurrentStepDown();
    // An empty "header" block at the end of the current step.
    void AddBodyText();
    // Rebuilds the observed components and the signal rows from the current step and marks them
    // for the mode.
    void RefreshObservedComponents();
    void UpdateHighlights();
    void SetSignalSlot(const std::string& name, int slot);
    // The row's component, or null; its slot, or 1 without a target.
    DeclarativeUI::SmartComponent* GetSignalComponent(int row) const;
    int GetSignalSlot(int row) const;
    // Gives each zone on the overlay without parent the GUI part it lies in, then stores the
    // overlay's zones in the current step.
    void ResolveZoneParents();
    // Writes every step into the document and the document to the file (atomically); false when
    // no file is loaded, the loaded file did not parse, or the tutorials are program data that
    // must not change.
    bool SaveTutorial();
    // Replaces the loaded tutorial's file by the text (atomically), under the same conditions as
    // SaveTutorial; false with the reason in GetLastError.
    bool WriteCurrentTutorialText(const std::string& text);

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    // File operations. A name holding a character outside letters, digits and "._- (){}[]&'"
    // is refused with "Wrong character in tutorial name !". False, or nothing done, when the
    // file exists or cannot be written.
    bool CreateTutorial(const std::string& name, bool duplicate);
    // Removes the current file and returns to the not-loaded state.
    void DeleteTutorial();
    bool SaveAndReloadTutorials();
    void SaveAndRunTutorial();
    // One tutorial as "<destination>/<name>.xml", or all of them with their presets in
    // "<destination>/export_tutorials_<timestamp>" and its ".zip".
    void ExportTutorials(const std::string& destination, bool all);
    // Copies the tutorials folder's files to "tutorials_backup_<timestamp>" beside it when it holds
    // a tutorial (program data: only in the source tree).
    void BackupTutorials();
    // Writes the current sound as "<tutorial>_Step<n>" into the factory bank's "Tutorials" folder
    // of the presets root and makes it the current step's preload preset.
    void SaveCurrentStateAsPreloadPreset();
    // Adds "parent" and "offset-y" to the zone elements of the screen starting at `start` in
    // `text` that the overlay's zones gave a parent, matching each element by its id and rectangle.
    void RewriteZoneTags(std::string& text, std::size_t start) const;
    // Appends "<word> -> <suggestion> ..." per misspelt word with suggestions.
    void CheckSpelling(const std::string& text);
    // "%d-%B_%H-%M-%S" of the places' clock, in the classic locale.
    std::string MakeTimestamp() const;

    // The same operations under the names the editor toolbar uses.
    bool SaveCurrentTuto() { return SaveTutorial(); }
    bool SaveCurrentTutoAs(const std::string& name, bool duplicate)
    {
        return CreateTutorial(name, duplicate);
    }
    void DeleteCurrentTuto() { DeleteTutorial(); }
    void ExportTutos(const std::string& destination, bool all) { ExportTutorials(destination, all); }
    void RunCurrentTuto() { SaveAndRunTutorial(); }
    void BackupTutos() { BackupTutorials(); }
    bool ReloadTutos() { return SaveAndReloadTutorials(); }
    void CaptureStepZones() { ResolveZoneParents(); }
    void WriteStepZones(std::string& text, std::size_t start) const { RewriteZoneTags(text, start); }
    void UpdateStepComponents() { RefreshObservedComponents(); }

    void AddObserver(TutoCompObserver* observer) { mObservers.push_back(observer); }
    void SetMode(EditMode mode) { mMode = mode; }
    EditMode GetMode() const { return mMode; }
    void SetCurrentSignalRow(int row) { mCurrentSignalRow = row; }
    int GetCurrentSignalRow() const { return mCurrentSignalRow; }
    // Sets the current step's title (and its "title" attribute).
    void SetCurrentStepTitle(const std::string& title);

    bool IsLoaded() const;
    bool GetToolbarFlag() const { return mToolbarFlag; }
    TutorialAction* GetTutoAction() const { return mTutoAction; }
    const std::vector<StepController>& GetSteps() const;
    // The current step, or null.
    StepController* GetCurrentStep();
    std::optional<std::size_t> GetCurrentStepPosition() const;
    // The current step's title and preset, empty without one.
    const std::string& GetCurrentTitle() const;
    const std::string& GetCurrentPreset() const;
    const std::string& GetCurrentPath() const;
    std::uint8_t GetTutoIndex() const { return mTutoIndex; }
    const std::vector<DeclarativeUI::SmartComponent*>& GetObservedComponents() const { return mObserved; }
    const std::map<int, SignalTarget>& GetSignalRows() const { return mSignalRows; }
    std::vector<std::string>& GetSpellWarnings() { return mSpellWarnings; }
    bool HasSpellChecker() const { return mSpellChecker != nullptr; }
    // Why the last file operation failed; empty after a success.
    const std::string& GetLastError() const { return mLastError; }
    const std::string& GetTutorialsFolder() const { return mPlaces.tutorialsFolder; }
    std::string GetRelativePresetsFolder() const;

private:
    void Notify();
    // Sets the tutorial index to the loaded file's position in the runner's list (kNoTutoIndex when absent).
    void FindTutoIndex();
    void SetOverlayZones(const std::vector<TutoZone>& zones);
    void StoreOverlayZones();
    float OverlayScale() const;
    void FindStepComponents();
    void ClearHighlights();
    void SetHighlight(DeclarativeUI::SmartComponent* component, bool highlighted);
    void ToggleObserved(DeclarativeUI::SmartComponent* component);
    void ClickSignalTarget(DeclarativeUI::SmartComponent* component);
    void ResolveZoneParent(TutoZone& zone, float scale) const;
    bool MayWrite(const std::string& path);
    bool Fail(const std::string& message);

    IPresetManager* mPresetManager = nullptr;
    TutorialAction* mTutoAction = nullptr;
    ITutoZoneOverlay* mZoneSelection = nullptr;
    DeclarativeUI::SShared* mRegistry = nullptr;
    bool mToolbarFlag = false;
    TutoEditorPlaces mPlaces;
    std::unique_ptr<TutorialDocument> mDocument;
    std::vector<DeclarativeUI::SmartComponent*> mObserved;
    std::map<int, SignalTarget> mSignalRows;
    std::uint8_t mTutoIndex = kNoTutoIndex;
    std::vector<std::string> mSpellWarnings;
    std::unique_ptr<SpellChecker> mSpellChecker;
    std::vector<TutoCompObserver*> mObservers;
    EditMode mMode = EditMode::None;
    int mCurrentSignalRow = 0;
    DeclarativeUI::SmartComponent* mRoot = nullptr;
    DeclarativeUI::SmartComponent* mToolbarContainer = nullptr;
    DeclarativeUI::SmartComponent* mMainViewport = nullptr;
    DeclarativeUI::SmartComponent* mToolbarBottom = nullptr;
    std::string mLastError;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
