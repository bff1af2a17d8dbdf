#pragma once

#include "basictools/threads/WorkerThread.h"
#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara {
class SpellChecker;
}

namespace Velmara::JuceVelmaraLib {
class IPresetBrowserController;
class IPresetManager;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class IPackBrowser;
struct ResultListEntry;
enum class ParameterComparison : int;
class CancellableMessageLock;

// The colour class of the status message: 0 red, 1 green, 2 orange, 3 blue, 4 goldenrod.
enum class MessageKind : std::int32_t { Error = 0, Success = 1, Warning = 2, Info = 3, Highlight = 4 };

// Idle -> Running -> (CancelRequested ->) Finished -> Idle; Finished means the work is done but
// the observers have not been told yet.
enum class TaskState : std::int32_t { Idle = 0, CancelRequested = 1, Running = 2, Finished = 3 };

// The status message and its kind, replaced and read as one unit.
struct StatusMessage {
    std::string text;
    MessageKind kind = MessageKind::Error;
};

// What the tabs of the sound-design window hear from the controller. Observers are not owned and
// must not outlive the controller.
class ObserverSoundDesigner {
public:
    // The status message was replaced and should be looked at now (on the thread that replaced it).
    virtual void OnMessageChanged() = 0;
    // An operation ended (message thread); currentTab is the tab shown, so a hidden tab can ignore it.
    virtual void OnTaskFinished(const int& currentTab) = 0;

protected:
    ~ObserverSoundDesigner() = default;
};

// The model and worker behind the sound-design window: the chosen pack, the result sets of the
// last validation, the status message and progress the bottom bar shows, the export folder and the
// spell checker. It runs one long operation at a time, on the calling thread or on its one worker
// thread (stopped and joined by the destructor after a cancel request).
//
// Threads: the message, its kind, the progress and the task state may be written by the worker
// while the message thread reads them; everything else belongs to the message thread while no task
// runs, and to the task while one runs.
class SoundDesignerModeController {
public:
    // The manager is not owned and outlives the controller; productId is the running product.
    SoundDesignerModeController(IPresetManager* presetManager, const int& productId);
    // Requests a cancel, then waits for the running task to end.
    virtual ~SoundDesignerModeController();
    SoundDesignerModeController(const SoundDesignerModeController&) = delete;
    SoundDesignerModeController& operator=(const SoundDesignerModeController&) = delete;

    // Called after each preset of a validation, under the preset mutex; nothing here.
    virtual void OnPresetValidated(const ValidationResults& errors, const ValidationResults& warnings,
                                   const PresetData& preset);

    // ---- Task runner.
    // Without a thread: runs the operation now, tells the observers, ends Idle. With a thread: from
    // Idle starts it on the worker; while Running declines with "A task is running. Wait or cancel
    // it" (kind 2); otherwise does nothing. A task without a thread is declined so too while the
    // worker's task runs or is being cancelled. An operation that throws ends with its text as an
    // error message (kind 0); the task still ends.
    void RunTask(const std::function<void()>& operation, bool inThread);
    // The bottom bar's CANCEL: Running becomes CancelRequested; other states stay.
    void RequestCancel();
    // The bottom bar's timer (message thread): a Finished task tells the observers once, then the
    // state becomes Idle. True when it did.
    bool CompleteFinishedTask();
    // Blocks until the worker has run what was posted before (the state may still be Finished).
    void WaitForWorker();
    TaskState GetTaskState() const { return mTaskState.load(); }
    bool IsCancelRequested() const { return mTaskState.load() == TaskState::CancelRequested; }
    // For operations that run on the message thread outside RunTask (the fixes).
    void SetTaskState(TaskState state) { mTaskState.store(state); }

    // ---- Status, as the bottom bar reads it.
    StatusMessage GetStatusMessage() const;
    std::string GetMessage() const { return GetStatusMessage().text; }
    MessageKind GetMessageKind() const { return GetStatusMessage().kind; }
    void SetMessage(const std::string& text, MessageKind kind);
    double GetProgress() const { return mProgress.load(); }
    void SetProgress(double progress) { mProgress.store(progress); }
    void AddProgress(double step);
    // Asks the bottom bar (when one is registered) to show the progress and its CANCEL button.
    // Operations call it from any thread.
    void ShowTaskProgress();
    // The bottom bar registers its progress display here (empty to unregister). It may be called
    // on the worker: a display that touches components hands that to the message thread.
    void SetTaskProgressDisplay(std::function<void()> show) { mShowProgress = std::move(show); }

    // ---- Observers, in registration order; never removed.
    void AddObserver(ObserverSoundDesigner* observer) { mObservers.push_back(observer); }
    void NotifyMessageChanged();
    void NotifyTaskFinished();

    // ---- Pack and presets.
    // Chooses the pack: "Full Result List" and "From Selection" take the browser's result list
    // (all rows, or the selected ones) under the name "Full Result List". True when it has presets.
    bool LoadPack(const std::string& name);
    // The identities of the chosen pack's presets; empty with "Please select a pack" (kind 0)
    // when none is chosen. Throws std::runtime_error without a browser controller.
    std::vector<PresetDataId> GetPackPresets();
    // The pack names the browser knows, sorted.
    std::vector<std::string> GetPackNames();
    bool ReadPresetFromPath(const std::string& utf8Path, PresetData& preset) const;
    // The file of the identity, as the browser controller knows it.
    std::string GetPresetPath(const PresetDataId& id);
    void DeletePresetFromBrowser(const std::string& path);
    // Saves a changed preset from any thread under the message-manager lock, without refreshing the
    // browser. False when the save failed or a cancel request came first.
    bool SavePresetSilently(PresetData& preset);
    // Both throw std::runtime_error kNoPresetBrowserController when the manager has none.
    IPresetBrowserController& Browser() const;
    IPackBrowser& PackBrowser() const;

    // ---- Validation (worker) and fixes (message thread). FixPreset saves the issue's corrected
    // copy, then removes the old file when the path changed (a failed save keeps it), and updates
    // both result sets; a factory copy outside the manager's sound-design mode is not saved (the
    // save would make it a user preset) and the fix fails; FixIssues fixes a list of issues, a cancel
    // stopping before the next one. FixOneIssue is a line's fix: the automatic fix, then FixPreset
    // with notify; a copy the automatic fix could not correct is not saved, and the message says
    // the fix failed ("Error when trying to fix " and the preset's name).
    void ValidatePack();
    bool ApplyAutomaticFix(ValidationIssue& issue);
    bool FixPreset(ValidationIssue& issue, bool notify);
    bool FixOneIssue(ValidationIssue& issue);
    bool FixIssues(std::vector<ValidationIssue>& issues);

    // ---- Exports.
    // Writes "<pack>_info.yml" into the export folder.
    void ExportPackToYaml();
    // The preference "SoundDesign_export_folder_path", else the Desktop folder; also stored.
    std::string RefreshExportFolder();

    // ---- State the tabs share.
    IPresetManager* GetPresetManager() const { return mPresetManager; }
    // The folder the presets of every product lie under: the preset manager's (its browser's), else
    // the user's presets root. The imports write their factory presets there.
    std::string GetPresetsFolder() const;
    int GetProductId() const { return mProductId; }
    const std::string& GetSelectedPack() const { return mSelectedPack; }
    bool IsUsingResultList() const { return mUseResultList; }
    bool IsFromSelection() const { return mFromSelection; }
    ValidationResults& GetErrors() { return mErrors; }
    ValidationResults& GetWarnings() { return mWarnings; }
    const std::string& GetExportFolder() const { return mExportFolder; }
    const std::string& GetResourcesFolder() const { return mResourcesFolder; }
    int GetCurrentTab() const { return mCurrentTab; }
    void SetCurrentTab(int tab) { mCurrentTab = tab; }
    const SpellChecker* GetSpellChecker() const { return mSpellChecker.get(); }
    std::mutex& GetPresetMutex() { return mPresetMutex; }

    // ---- Pack text exports, imports and the in-app export (worker; bodies in
    // SoundDesignTextExports.cpp, SoundDesignBankImports.cpp and SoundDesignInAppExport.cpp).
    // Each writes into the export folder (re-read first) and reports through the status message.
    // "<pack>.csv", "<pack>_COMMENTS.csv", "<pack>_ARTISTS.csv" and "preset_spell_issues.txt".
    void ExportPackToCsv();
    void ExportComments();
    void ExportArtists();
    void ExportSpellIssues();
    // Writes the comments of the comments file (the import file) into the presets below the
    // presets root; the database is not updated.
    void ImportComments();
    // The presets of every pack of the product, pack after pack.
    std::vector<PresetDataId> GetAllPresets();
    // The one preset of the import file's bundle becomes the product's Default preset; every
    // preset of it a factory preset of the import bank. Both add the bundle to the library first.
    void ImportAsDefaultBank();
    void ImportAsFactoryBank();
    // Reconciles the preset's samples with the factory samples of the development tree (preference
    // "SoundDesign_development_folder_path") and the installed ones; without the preference nothing
    // is done (logged). Answers the report of what needs attention.
    std::string ReconcilePresetSamples(PresetData& preset, bool& changed);
    // Copies the pack's presets, their files and a bundle of them into
    // "<export folder>/<pack>_InApp/<date>"; library files stay as they are.
    void ExportInApp();
    void SetImportFile(const std::string& file) { mImportFile = file; }
    const std::string& GetImportFile() const { return mImportFile; }
    void SetImportBankName(const std::string& bank) { mImportBankName = bank; }
    const std::string& GetImportBankName() const { return mImportBankName; }
    // The file extension (without the dot) of the bundles the exports write.
    const std::string& GetBundleExtension() const { return mBundleExtension; }
    void SetBundleExtension(const std::string& extension) { mBundleExtension = extension; }

    // ---- Batch edits, FX and variations, filters, comparisons and the recommendation run (bodies
    // in SoundDesignBatchEdits.cpp, SoundDesignFamilyEdits.cpp, SoundDesignFilters.cpp,
    // SoundDesignComparison.cpp and SoundDesignRecommendation.cpp). Each runs on the task's thread
    // over GetPackPresets and reports through the status message; a changed preset is saved (under
    // the message-manager lock) before its old file is removed, and a failed save keeps the old
    // file and stops with "Error when saving preset <name>".
    // Adds text before (atStart) or after every name, or removes its first occurrence.
    void ChangeAffix(bool atStart, bool add, const std::string& text);
    // MY_PAD -> My_Pad in every name.
    void FormatPresetNamesCase();
    void SetInstrumentId(int productId);
    // Makes every preset not of the host part 1 of a host multi preset.
    void ConvertPresetsToMulti();
    // Removes macro macroIndex + 1 (onlyOne) or all macros of every preset (ResetPresetMacros).
    void ResetMacros(unsigned macroIndex, bool onlyOne);
    // Removes the macros, then resets them through the manager's loaded sound state
    // (ILoadedPresetState) when it offers one that answers a non-empty record; otherwise the
    // preset keeps its own edits (logged), a preset converted for the reset turned back first.
    void ResetPresetMacros(PresetData& preset, unsigned macroIndex, bool onlyOne);
    // Gives macro macroIndex + 1 (onlyOne) or all macros their default names; writes in place.
    void RenameMacros(unsigned macroIndex, bool onlyOne);
    void ReformatMacroNames();
    // Copies the "FXBus" parameters of the preset named baseName into every other host preset.
    void DuplicateFx(const std::string& baseName);
    // Stores every preset as a preset of the variation of the controller's product (an effect).
    void ConvertToVariation(const std::string& variation);
    // Whether all presets of the pack share one product; a shared host product also marks the pack
    // as the host's (never unmarked).
    void CheckPresetsInstrument();
    bool PackHasOneInstrument() const { return mPackHasOneInstrument; }
    bool IsPackForHost() const { return mPackIsForHost; }
    // Fill the browser's result list (IResultListEditor) with the matching presets of every pack
    // ("ALL": all of them) or of the pack; the parameter filter also writes "<parameter>.csv" into
    // the export folder ("Preset,Value" and a line per match) and refuses a name that would leave it.
    void FilterBySoundDesigner(const std::string& designer);
    void FilterByParameterValue(const std::string& parameter, ParameterComparison code, float value);
    // A number (0..1) sets the parameter (created when asked), a text the existing data parameter.
    void SetParameterInAllPresets(const std::string& parameter, const std::string& value, bool create);
    // Writes the presets selected in the result list side by side into the file (all information,
    // or only what differs); nothing is written when one of them cannot be read.
    void ExportPresetsToCsv(const std::filesystem::path& file, bool differencesOnly);
    // Writes into "<folder>/recommendation" (when it exists) the report of the presets visited
    // ("<pack>_GENERATED.txt", or "_CHECKED" with checkOnly) and, when asked, "dataset_mfcc.json".
    // True only when no preset was visited and forceFailure is clear.
    bool GenerateRecommendationData(const std::filesystem::path& folder, bool allPacks, bool checkOnly,
                                    bool writeDataset, bool forceFailure);
    // Stores the preference "SoundDesign_export_folder_path" and shows the folder now in use.
    void SetExportFolder(const std::string& path);

protected:
    IPresetManager* mPresetManager;
    int mProductId;
    std::vector<ObserverSoundDesigner*> mObservers;
    bool mPackHasOneInstrument = false;
    bool mPackIsForHost = false;
    bool mUseResultList = false;
    bool mFromSelection = false;
    ValidationResults mErrors;
    ValidationResults mWarnings;
    std::string mImportFile;
    std::string mImportBankName;
    std::string mSelectedPack;
    std::mutex mPresetMutex;  // held by the validation around the work on one preset
    std::string mResourcesFolder;
    std::string mExportFolder;
    int mCurrentTab = 0;  // 0 Validation, 1 Utilities, 2 Export, 3 Reco
    std::unique_ptr<SpellChecker> mSpellChecker;
    std::string mBundleExtension = "bundle";

private:
    std::optional<std::vector<PresetData>> ReadImportBundle();
    // The export folder (re-read) joined with the name; empty when there is no export folder.
    std::filesystem::path ExportFile(const std::string& name);
    void RunOnWorker(const std::function<void()>& operation);
    void DeclineTask();
    void RunGuarded(const std::function<void()>& operation);
    void ValidateOne(const PresetDataId& id, double step);
    bool EnterMessageLock(CancellableMessageLock& lock);
    // SavePresetSilently: the path written, nothing when the save failed or was cancelled.
    std::optional<std::string> SaveSilently(const PresetData& preset);
    void RemoveReplacedFile(const std::string& oldPath, const std::string& newPath);
    // Whether the preset manager's save keeps the preset a factory preset when it is one.
    bool CanSaveAsFactory(const PresetData& preset) const;
    bool FixEach(const std::vector<ValidationIssue>& issues);
    // A fix's message ("Fixed ..." or "Error when trying to fix ..."), shown, and the observers told.
    void ReportFix(const ValidationIssue& issue, bool fixed);
    void RefreshBrowserAfterFixes();

    mutable std::mutex mMessageMutex;  // guards mMessage
    StatusMessage mMessage;
    std::atomic<TaskState> mTaskState{TaskState::Idle};
    std::atomic<double> mProgress{0.0};
    std::function<void()> mShowProgress;
    std::mutex mLockMutex;                           // guards mWaitingLock
    CancellableMessageLock* mWaitingLock = nullptr;  // the lock a save is waiting for
    WorkerThread mTaskThread;                        // last: stopped first

    // ---- The batch edits' shared loop (SoundDesignBatchEdits.cpp) and the filters' result list.
    struct BatchRules;
    enum class BatchStep { Stored, Unchanged, Skipped, Stopped };
    // Changes one preset; false leaves it unstored.
    using PresetChange = std::function<bool(PresetData&)>;
    void RunBatch(const BatchRules& rules, const PresetChange& change);
    BatchStep EditPackPreset(const BatchRules& rules, const PresetDataId& id, const PresetChange& change);
    // Saves the preset, then removes its old file when the save put it elsewhere; false when it failed.
    bool SaveReplacing(const PresetData& preset, const std::string& oldPath);
    bool ResetThroughLoadedState(PresetData& preset, unsigned macroIndex, bool onlyOne, bool completeMulti);
    void ShowFilteredPresets(const std::vector<ResultListEntry>& entries,
                             const std::function<void()>& beforeRows);
    ResultListEntry MakeResultEntry(const PresetDataId& id);
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
