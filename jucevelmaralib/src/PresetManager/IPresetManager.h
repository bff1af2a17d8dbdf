#pragma once

#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/Preset/PresetBundle.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/PresetLoader.h"
#include "jucevelmaralib/src/Preset/SaveValidation.h"
#include "jucevelmaralib/src/PresetManager/IPresetParamWrapper.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PresetMultiLoaderComponent;

// The steps of an undo history, numbered 0 to GetLastIndex (never negative). The current step is
// the one an undo would revert; GoTo undoes or redoes as many steps as it takes to make the given
// one current. GUI thread only.
class UndoHistory {
public:
    virtual ~UndoHistory() = default;
    virtual int GetCurrentIndex() const = 0;
    virtual int GetLastIndex() const = 0;
    // The name of the step's action; empty outside 0..GetLastIndex.
    virtual std::string GetActionName(int index) const = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void GoTo(int index) = 0;
};

// A product's undo history, when it keeps one: structural preset edits become named steps.
class IPresetUndoRecorder {
public:
    // Told on the GUI thread after the history changed.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnUndoHistoryChanged() = 0;
    };

    virtual ~IPresetUndoRecorder() = default;
    // Listeners are not owned; one removes itself before it dies.
    virtual void AddListener(Listener* listener) = 0;
    virtual void RemoveListener(Listener* listener) = 0;
    virtual UndoHistory& GetHistory() = 0;
    virtual bool IsBusy() const = 0;  // performing an undo or redo
    // Whether a step is open (begun and not yet ended).
    virtual bool IsInTransaction() const = 0;
    virtual void BeginTransaction(const std::string& name, bool reverse) = 0;
    // Adds an action to the open step: undoing the step calls undo, redoing it calls redo.
    virtual void AddAction(std::function<void()> redo, std::function<void()> undo,
                           const std::string& name) = 0;
    virtual void EndTransaction() = 0;
    // Closes the open step; with keepWhenUnchanged the step stays in the history even when no
    // parameter changed within it (a step of added actions only).
    virtual void EndTransaction(bool keepWhenUnchanged) = 0;
};
using IUndoSystem = IPresetUndoRecorder;

// The base of every preset manager: the current preset and its selection, the listeners and how
// they are told, the parameter wrapper through which presets reach the product's parameters, the
// save flow and the structure changes of the edited preset. Products override what they need.
// Listeners and the current preset belong to the JUCE message thread; only NotifyListeners may be
// called from another thread. A manager made while no JUCE message manager exists (a program or
// test without a message loop) tells its listeners at once.
class IPresetManager {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnPresetManagerChanged() = 0;
        virtual void OnCurrentPresetChanged() = 0;
        virtual void OnUnsentNotification() {}  // never sent by the manager
        virtual void OnPresetSelected(const PresetDataId& /*id*/, int /*part*/, int /*variation*/) {}
    };

    // Kinds of NotifyListeners.
    static constexpr int kPresetSelected = 0;
    static constexpr int kCurrentPresetChanged = 1;
    static constexpr int kPresetManagerChanged = 2;

    explicit IPresetManager(int productId);
    virtual ~IPresetManager();
    IPresetManager(const IPresetManager&) = delete;
    IPresetManager& operator=(const IPresetManager&) = delete;

    // Listeners (not owned); a listener removes itself before it dies.
    void AddListener(IListener* listener) { mListeners.insert(listener); }
    void RemoveListener(IListener* listener) { mListeners.erase(listener); }
    // Dispatches at once on the message thread, else posts the kind to it.
    void NotifyListeners(int kind);

    // Takes ownership; the wrapper is told its manager.
    void SetParamWrapper(std::unique_ptr<IPresetParamWrapper> wrapper);
    IPresetParamWrapper* GetParamWrapper() const { return mWrapper.get(); }
    void SetPresetBrowserController(std::unique_ptr<IPresetBrowserController> controller);
    IPresetBrowserController* GetPresetBrowserController() const { return mBrowser.get(); }
    // Throws std::runtime_error with kNoPresetBrowserController.
    IPresetBrowserController& GetPresetBrowserControllerOrThrow() const;

    const PresetData& GetCurrentPreset() const { return mCurrent; }
    const std::string& GetCurrentPresetPath() const { return mCurrentPath; }
    bool IsModified() const { return mModified; }
    std::string GetModifiedMarker() const { return mModified ? "*" : ""; }
    int GetEditedPart() const { return mEditedPart; }
    int GetProductId() const { return mProductId; }
    const PresetDataId& GetSelectedIdentity() const { return mSelected; }
    int GetSelectedPart() const { return mSelectedPart; }
    int GetSelectedVariation() const { return mSelectedVariation; }
    bool IsLocalPresetLoading() const { return mLocalPresetLoading; }
    void SetLocalPresetLoading(bool loading) { mLocalPresetLoading = loading; }
    // What the UI builder reads: the part entries of the product's multi-part loader, when it has
    // one, and the rebuild the preset toolbar requests before the view rebuilds (the build clears it).
    const std::optional<std::vector<std::string>>& GetMultiPartLoaderEntries() const
    {
        return mMultiPartEntries;
    }
    void SetMultiPartLoaderEntries(std::optional<std::vector<std::string>> entries)
    {
        mMultiPartEntries = std::move(entries);
    }
    bool IsRebuildRequested() const { return mRebuildRequested; }
    void SetRebuildRequested(bool requested) { mRebuildRequested = requested; }

    // The identities being edited: the parts of part N of a multi-slot preset being edited, else
    // the current preset's parts.
    std::vector<PresetDataId>& GetEditedChildren();
    void RenameChild(const PresetDataId& id, int part, int index);

    // ---- Customisation points, each with a default.
    virtual bool CanSavePresetOver(const PresetDataId& id);
    virtual void OnPresetAction(const std::string& /*display*/, const std::string& /*label*/, int /*flag*/) {}
    virtual bool IsPresetBrowserEnabled() { return false; }
    virtual bool IsSoundDesignMode() { return false; }
    virtual void SetSoundDesignMode(bool /*on*/) {}
    // Whether the preset toolbar offers "Sound Designer Mode " and "Open Sound Design Window ".
    virtual bool IsSoundDesignModeAvailable() { return false; }
    virtual bool IsSoundDesignWindowAvailable() { return false; }
    // Whether the preset information menu offers "Discover Similar Presets".
    virtual bool SupportsSimilarPresets() { return false; }
    // The developer entries of the preset toolbar's settings menu.
    virtual void OpenNks2Viewer() {}
    virtual void SignOut() {}
    virtual bool GetLoadModeFlag() { return false; }
    // Whether the voice counts (polyphony, unison) are held as they are set, as while a product
    // sets them together: the unison constrainer then neither lowers nor restores the polyphony.
    virtual bool HoldsVoiceCounts() { return false; }
    // Whether the product's window is not ready for the tutorial runner's welcome or update popup
    // (no unit's view, a panel open): the offer then waits for the runner's OfferWelcome.
    virtual bool HoldsBackTheWelcome() { return false; }
    // Fills the product's information, a JSON object of named links ("ResourcesUrl", "FAQUrl"),
    // and answers whether it did.
    virtual bool GetProductInfo(std::int32_t /*product*/, nlohmann::json& /*info*/) { return false; }
    virtual void OnPartParametersChanging(bool /*begin*/, int /*part*/) {}
    virtual bool GetStoredFlag() { return mStoredFlag; }
    virtual void SetStoredFlag(bool flag) { mStoredFlag = flag; }
    virtual void OnEditedStructureChanged(int /*part*/) {}
    virtual void SetCurrentPreset(const PresetData& data, const std::string& path, int part);
    virtual void SetCurrentPresetFavorite(bool favorite) { mCurrent.id.isFavorite = favorite; }
    virtual void ClearCurrentPresetComment() { mCurrent.id.comment.clear(); }
    virtual void SelectPresetInList(int part, int variation);
    // Throws CException without a parameter wrapper.
    // Applies the preset to the request's part (its loadSource handed to the wrapper) and makes it
    // current; throws CException without a parameter wrapper.
    virtual bool LoadPreset(const PresetData& data, const PresetLoadRequest& request);
    // A request of the preset browser: the preset loader reads, checks and loads the file.
    virtual void OnBrowserRequest(const PresetLoadRequest& request) { mLoader->OnBrowserRequest(request); }
    // Receives the part of every load request at its start.
    virtual void OnPartLoadRequested(int /*part*/) {}
    virtual bool SavePreset(const PresetData& target, int part, bool makeCurrent);
    virtual std::string GetProductName();
    virtual bool ConvertToMulti();
    virtual bool TurnMultiToSingle(int slot);
    virtual void SetEditedPart(int part) { mEditedPart = part; }
    virtual PresetData CreateDefaultPresetData() { return {}; }
    virtual void ConvertCurrentEditedPresetFromSingleToMulti(bool copyFirstChild);
    virtual void ConvertCurrentEditedPresetFromMultiToSingle();
    virtual PresetData GetCurrentPresetData() { return GetCurrentPresetData(0); }
    virtual PresetData GetCurrentPresetData(int part);
    // Temporary preset files under "tmp" of the user presets folder; outPath gets the path used.
    virtual bool SavePartAsSinglePreset(std::string& outPath, int part);
    virtual bool SaveCurrentPresetToTemporaryFile(std::string& outPath);
    virtual bool SavePresetDataToFile(std::string& outPath, const PresetData& data);
    virtual bool ExtractPartFromPresetFile(std::string& outPath, int part, const std::string& source,
                                           bool keepIdentity);
    // Small settings of the library's widgets; the control center keeps them in its preferences.
    virtual bool GetSettingText(const std::string& /*key*/, std::string& /*value*/, int /*flag*/)
    {
        return false;
    }
    virtual bool GetSettingFloat(const std::string& /*key*/, float& /*value*/, int /*flag*/) { return false; }
    virtual void SetSettingText(const std::string& /*key*/, const std::string& /*value*/, int, int) {}
    virtual void SetSettingFloat(const std::string& /*key*/, float /*value*/, int, int) {}
    virtual std::string GetParamName(int index);
    virtual std::string GetParamDisplayName(int index);
    virtual std::vector<int> GetParameterIds(int part);
    virtual std::pair<std::string, std::string> MakeParamEntry(const std::string& name, float value);
    virtual std::string TranslateParamName(int /*context*/, const std::string& name) { return name; }
    virtual std::vector<int> GetParameterIdsRefreshed(int part);
    virtual IPresetUndoRecorder* GetUndoRecorder() { return nullptr; }
    // A usage report of the browser ("Preset", "Filter" and an action) with its data; products
    // that record usage override it.
    virtual void ReportUsageEvent(const std::string& /*category*/, const std::string& /*action*/,
                                  const nlohmann::json& /*data*/, bool /*flag*/)
    {}
    virtual void ReportUsage(const std::string& /*category*/, const std::string& /*action*/, bool /*flag*/) {}
    // Whether the import offers SysEx files, and their conversion: the presets made from the file
    // are appended to the list (folder: the name of the file's folder).
    virtual bool SupportsSysex() { return false; }
    virtual void ConvertSysexFile(const std::filesystem::path& /*file*/, std::vector<PresetData>& /*presets*/,
                                  const std::string& /*folder*/)
    {}
    virtual bool HasPresetRecommendations() { return false; }
    virtual bool CanDeleteFactoryPresets() { return false; }
    // True for a product whose information viewer offers no characteristic sets.
    virtual bool HasNoCharacteristicSets() { return false; }
    // A number kept under a preference name; the application's manager stores it.
    virtual void SetPreferenceNumber(const std::string& /*name*/, double /*number*/) {}
    // The number SetPreferenceNumber kept under the name; false (nothing found) here.
    virtual bool GetFloatSetting(const std::string& /*name*/, float& /*number*/) { return false; }
    // Once the preset browser panel's GUI is loaded.
    virtual void OnPresetBrowserLoaded(float /*progress*/) {}
    // The MIDI controller the browser panel picked.
    virtual void SelectMidiController(const std::string& /*name*/) {}
    // Adds the extra files a preset's bundle entry carries; called once per exported preset.
    virtual void CollectExportFiles(const PresetData& /*data*/, std::vector<FileToExport>& /*files*/,
                                    int /*flag*/)
    {}
    // ---- The sound store's hooks. This system fetches no pack and has no account: a download never
    // starts and a login never succeeds.
    // Starts fetching the pack into the destination folder (content: empty for the whole pack,
    // "samples" for its samples only); true when a download has started.
    virtual bool DownloadStorePack(std::int32_t /*product*/, const std::string& /*destination*/,
                                   const std::string& /*content*/)
    {
        return false;
    }
    // Once, when the store is first opened.
    virtual void OnStoreFirstOpened() {}
    // A store usage event; value is the pack name as a text, or null.
    virtual void SendStoreEvent(const std::string& /*category*/, const std::string& /*action*/,
                                const nlohmann::json& /*value*/, bool /*flag*/)
    {}
    virtual bool Login(const std::string& /*email*/, const std::string& /*password*/, bool /*flag*/)
    {
        return false;
    }
    virtual void StopAudioDemo() {}
    // What the store's pack page asks about an instrument of a pack (its icon is left out on yes).
    virtual bool IsInstrumentInstalled(std::int32_t /*instrument*/) { return false; }
    virtual bool IsInstrumentOwned(std::int32_t /*instrument*/) { return false; }
    virtual bool IsInstrumentInTrial(std::int32_t /*instrument*/) { return false; }
    virtual bool IsInstrumentExpired(std::int32_t /*instrument*/) { return false; }
    virtual bool IsInstrumentHidden(std::int32_t /*instrument*/) { return false; }
    virtual void OnBeforeCurrentPresetReplaced(int /*reason*/) {}
    virtual void OnAfterCurrentPresetReplaced() {}
    virtual void OnAfterRecordedConversion() {}

    // ---- Save flow.
    SaveValidation ValidateSaveRequest(const PresetDataId& id);
    // Writes the preset's file and tells the browser; the path, or nothing when it failed.
    std::optional<std::string> SavePresetFileAndUpdatePresetList(const PresetData& data, int part,
                                                                 bool skipPreparation, bool makeCurrent);
    // Saves the presets of one imported bundle as user presets of one bank; bank and preset
    // names already in use (in the browser or on disk) get a "_<n>" suffix. The presets that were saved, as
    // saved.
    std::vector<PresetData> AddPresetsToDataBase(std::vector<PresetData> presets);
    // Writes the presets to a bundle, the current preset with its unsaved edits when a parameter
    // wrapper exists; each preset's extra files come from CollectExportFiles.
    ExportResult& ExportPresets(ExportResult& result, const std::filesystem::path& bundle,
                                std::vector<PresetData>& presets,
                                const BundleFolders& folders = DefaultBundleFolders());
    // The browser's presets folder, else the presets root folder.
    std::string GetUserPresetsFolder();
    bool PresetFileExists(const PresetDataId& id);
    std::optional<PresetData> LoadPresetDataForId(const PresetDataId& id);
    // Throws CException without a parameter wrapper.
    void RefreshInstrumentVersions(PresetData& data);
    // The folder below which SavePresetFileAndUpdatePresetList files presets, one sub-folder per
    // instrument; the user presets folder while none is set.
    void SetWorkingFolder(std::string folder) { mWorkingFolder = std::move(folder); }

    // ---- Structure changes of the edited preset.
    bool CopyChildParameters(int from, int to);
    bool ResetChild(int child);
    bool LoadPresetOnChild(const PresetDataId& id, int from, int to);
    // Loads the stored preset (its part `variation`, 0 for a whole preset) into voice `part` of the
    // edited preset as one undoable step; by default LoadPresetOnChild. The loader that asks may be
    // null.
    virtual bool LoadPresetIdIntoPart(const PresetDataId& id, int variation, int part,
                                      PresetMultiLoaderComponent* loader);
    // The current values of voice `child` of the edited preset as a single preset: its identity,
    // its parameters named as voice 0's. Throws CException without a parameter wrapper.
    PresetData GetChildPresetData(int child);
    // The identity being edited (part N of a multi-slot preset, else the current preset's).
    PresetDataId GetEditedIdentity() { return EditedIdentity(); }
    // The voices' identities written into the edited preset (as many as it has), then
    // ReportPartModified for the edited part.
    void SetPartIdentities(const std::vector<PresetDataId>& identities);
    // Sets the modified flag and, when there are listeners, tells them the edited identity was
    // selected on the part with variation -1.
    void ReportPartModified(int part);

    PresetLoader& GetPresetLoader() { return *mLoader; }

    // ---- Other names of the same operations.
    void RequestPresetLoad(const PresetLoadRequest& request) { OnBrowserRequest(request); }
    bool UseAlternateLoadHook() { return GetLoadModeFlag(); }
    std::vector<PresetDataId> GetPartIdentities() { return GetEditedChildren(); }
    bool ResetPart(int part) { return ResetChild(part); }
    bool CopyPart(int from, int to) { return CopyChildParameters(from, to); }
    IPresetUndoRecorder* GetUndoManager() { return GetUndoRecorder(); }
    IPresetUndoRecorder* GetHistory() { return GetUndoRecorder(); }
    IUndoSystem* GetUndoSystem() { return GetUndoRecorder(); }
    // The UI builder's preference operations.
    std::string GetPreference(const std::string& name);
    float GetPreferenceFloat(const std::string& name);
    void SetPreference(const std::string& name, const std::string& text) { SetSettingText(name, text, 0, 0); }
    void SetPreferenceInt(const std::string& name, int value);

    // Set by the information viewer around its "Save" signal: the save that follows has already
    // been shown by the browser, so SavePresetFileAndUpdatePresetList skips the refresh and clears it.
    bool mSavingFromInfoView = false;

protected:
    IPresetParamWrapper& RequireWrapper() const;
    // The identity being edited: part N of a multi-slot preset, else the current preset's.
    PresetDataId& EditedIdentity();

private:
    class MessageListener;
    class LoaderOwner;

    void Dispatch(int kind);
    std::string InstrumentFolder(int instrument);
    // Writes under "tmp" of the user presets folder, one folder level per name.
    bool WriteTemporary(std::string& outPath, const std::vector<std::string>& names, const PresetData& data);
    bool IsBankTaken(const std::string& bank, int instrument);
    bool IsPresetTaken(const PresetDataId& id);

    std::set<IListener*> mListeners;
    std::unique_ptr<MessageListener> mMessageListener;
    std::string mWorkingFolder;
    std::unique_ptr<IPresetBrowserController> mBrowser;
    std::unique_ptr<LoaderOwner> mLoaderOwner;
    std::unique_ptr<PresetLoader> mLoader;
    PresetData mCurrent;
    bool mModified = false;
    std::string mCurrentPath;
    int mLastSetPart = 0;
    int mEditedPart = 0;
    std::unique_ptr<IPresetParamWrapper> mWrapper;
    bool mBatch = false;
    PresetDataId mSelected;
    int mSelectedPart = 0;
    int mSelectedVariation = -1;
    bool mStoredFlag = false;
    bool mLocalPresetLoading = false;
    std::optional<std::vector<std::string>> mMultiPartEntries;
    bool mRebuildRequested = false;
    int mProductId;
};

// The developer marker files "sounddesignmode.txt" and "validatormode.txt" in the user data
// folder, beside the other "<name>mode.txt" markers.
struct DeveloperModes {
    bool soundDesignMode = false;
    bool soundDesignFileFlag = false;  // the file's first character is not '0'
    bool validatorMode = false;
};
DeveloperModes ReadDeveloperModeFiles();

}  // namespace Velmara::JuceVelmaraLib
