#pragma once

#include "jucevelmaralib/src/midi/MidiAssignmentConfig.h"
#include "jucevelmaralib/src/midi/MidiConfigId.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The files the standard load and the user saves use.
struct MidiConfigFiles {
    std::string factoryFile;       // "plugin.prefmidi.xml" of the program data
    std::string userFile;          // "tmp/plugin.prefmidi.xml" of the user configuration folder
    std::string userFallbackFile;  // "tmp/controllers.prefmidi.xml" beside it

    // The files of the running program (empty user files when the system names no folder).
    static MidiConfigFiles Standard();
};

// What a configuration's CC answers: the parameter it drives and how.
struct MidiCcEffect {
    int paramId = -1;
    float min = 0.0f;
    float max = 1.0f;
    bool relative = false;
    int takeover = kTakeoverNone;
};

// Per-slot takeover state of a MIDI-processing manager; only reset here.
struct MidiTakeoverState {
    float first = -1.0f;
    float second = -1.0f;
    int count = 0;
};

// Owns every MIDI controller configuration: the configuration list (factory and user ones) and
// the fallback list (controller-fallback ones, all factory), each with a current configuration
// held as a working copy that edits change and CommitCurrentMidiConfig puts back. The kind
// argument selects the configuration list (false) or the fallback list (true). Listeners are
// told synchronously after the state changed; they are not owned and remove themselves before
// the manager ends. File operations answer a bool and throw nothing. GUI thread only.
struct MidiConfigFileContent;

class MidiConfigManager {
public:
    using ConfigList = std::vector<MidiAssignmentConfig>;

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnMidiConfigChanged() {}
        virtual void OnParamSelected(int /*paramId*/, bool /*kind*/) {}
        // paramId -1: the slot was freed.
        virtual void OnCcAssignmentChanged(int /*paramId*/, int /*controller*/, int /*channel*/,
                                           float /*min*/, float /*max*/, bool /*kind*/)
        {}
        virtual void OnCcRangeChanged(int /*controller*/, int /*channel*/, float /*min*/, float /*max*/,
                                      bool /*kind*/)
        {}
        virtual void OnCcRelativeChanged(int /*controller*/, bool /*kind*/) {}
        virtual void OnFallbackConfigLoaded() {}
    };

    MidiConfigManager();
    virtual ~MidiConfigManager() = default;

    // Lists.
    // Removes the entry; the current one gives way to "Empty"; a user configuration that was a
    // controller's default stops being it.
    void DeleteMidiConfig(const MidiConfigId& id);
    // Clears the record's modified flag and replaces the entry of that id, else appends it. The
    // record bears the id's name and factory flag.
    void StoreMidiConfig(const MidiConfigId& id, MidiAssignmentConfig record, bool kind);
    // Applies the record to the editable slots of the entry of that id: its index, or -1.
    int ApplyEditableAssignments(const MidiConfigId& id, MidiAssignmentConfig record, bool kind);
    bool ContainsMidiConfig(const MidiConfigId& id, bool kind = false) const;
    // The entry of that id, else a fresh empty record.
    const MidiAssignmentConfig* GetMidiConfig(const MidiConfigId& id, bool kind = false) const;
    int FindMidiConfig(const MidiConfigId& id, bool kind = false) const;
    std::vector<std::string> GetMidiConfigNames(bool factory) const;
    int GetMidiConfigCount() const { return static_cast<int>(mConfigs.size()); }
    const ConfigList& GetMidiConfigs(bool kind = false) const { return kind ? mFallbackConfigs : mConfigs; }

    // Current configurations.
    MidiAssignmentConfig* GetCurrentMidiConfig(bool kind)
    {
        return kind ? &mCurrentFallbackConfig : &mCurrentConfig;
    }
    const MidiAssignmentConfig* GetCurrentMidiConfig(bool kind) const
    {
        return kind ? &mCurrentFallbackConfig : &mCurrentConfig;
    }
    const std::string& GetCurrentMidiConfigName() const { return mCurrentConfigName; }
    // Copies the entry of that id (else the first entry) into the working copy, uncommitted; no
    // listener is told.
    void SetCurrentMidiConfigName(const MidiConfigId& id);
    // Commits the old fallback copy, then copies the named one ("" and an empty record when the
    // list has none of that name); OnFallbackConfigLoaded when the name changed.
    void SetCurrentFallbackMidiConfigName(const std::string& name);
    std::string GetCurrentFallbackMidiConfigName() const { return mCurrentFallbackConfigName; }
    bool ContainsFallbackMidiConfig(const std::string& name) const;
    // A factory working copy first becomes a user copy under the first free "<name>_<n>".
    void MarkCurrentMidiConfigModified(bool kind);
    // A modified working copy replaces its entry (appended when missing).
    void CommitCurrentMidiConfig(bool kind);

    // Edits of the current record of a kind.
    void SetCcRelative(bool value, int controller, int channel, bool kind);
    void SetCcRange(float min, float max, int controller, int channel, bool kind);
    bool SetCcEditable(bool value, int controller, int channel, bool kind);
    void SetRpnEditable(bool value, int number, int channel, bool nrpn, bool kind);
    void SetCcNonExclusive(bool value, int controller, int channel, bool kind);
    void SetRpnNonExclusive(bool value, int number, int channel, bool nrpn, bool kind);
    // Controller 0..129: assigns it to the parameter (range 0 to 1); -1: frees the parameter's
    // controllers (false when it has none); any other controller is refused (false).
    bool SetMIDICCAssigned(int paramId, int controller, int channel, bool kind);
    // The (controller, channel) pairs of the parameter's CCs in the current record, in index order.
    std::vector<std::pair<int, int>> GetParamCcAssignments(int paramId, bool kind,
                                                           bool nonExclusiveOnly) const;
    // Which configuration drives an incoming CC: the fallback one for controls the current one
    // leaves free, else the current one.
    MidiCcEffect GetEffectiveCcAssignment(int controller, int channel, bool useFallback) const;

    // Controllers' default configurations.
    // The row of the name in kMidiControllerNames; 0 for an unknown one.
    static int GetMidiControllerIndex(const std::string& controllerName);
    void SelectMidiConfigForController(const std::string& controllerName);
    std::array<std::string, kMidiControllerNames.size()> controllerDefaultConfigNames;
    const MidiConfigId& GetDefaultConfigId() const { return mDefaultConfigId; }

    // Listeners.
    void AddListener(IListener* listener) { mListeners.insert(listener); }
    void RemoveListener(IListener* listener) { mListeners.erase(listener); }
    void NotifyMidiConfigChanged();
    void NotifyCcAssignmentChanged(int paramId, int controller, int channel, float min, float max, bool kind);

    // Files and texts.
    void SetFiles(MidiConfigFiles files) { mFiles = std::move(files); }
    MidiConfigFiles GetFiles() const { return mFiles ? *mFiles : MidiConfigFiles::Standard(); }
    // The product whose controller-fallback file the fallback load reads; none by default.
    void SetProductDisplayName(std::string name) { mProductDisplayName = std::move(name); }
    bool SaveMIDIConfigs(const std::string& path, bool kind);
    bool SaveMIDIConfigsToUserFiles();
    // What saving one configuration did: whether one of the record's id existed before, and
    // whether the file was written. The record becomes the current configuration, marked as modified
    // when the file was not written.
    struct SaveResult {
        bool existed = false;
        bool written = false;
    };
    SaveResult SaveMidiConfig(const MidiAssignmentConfig& record, bool toFactoryFile);
    SaveResult SaveMidiConfigToFile(const MidiAssignmentConfig& record, const std::string& path, bool kind);
    bool LoadMIDIConfigs(bool withFactoryFile);
    bool LoadMIDIConfigs(const std::string& path, bool kind, const ParamIdResolver& resolver, bool userFile);
    bool LoadMIDIConfigs(const std::string& path, bool factory);
    bool LoadFallbackMIDIConfigs(const std::string& path, const ParamIdResolver& resolver, bool userFile);
    std::string GetCurrentMidiConfigAsXml() const;
    bool SetCurrentMidiConfigFromXml(const std::string& text);
    bool ExportCurrentMIDIConfigOnFile(const std::string& path, const std::string& name) const;
    // outName: the imported configuration's name, empty when the file held several.
    bool ImportMIDIConfigFromFile(const std::string& path, std::string& outName);

    // Takeover states, indexed channel * 130 + controller (-1 out of range).
    static int GetAssignableControllerIndex(int controller, int channel);
    void ResetTakeoverState(int index);
    void ResetAllTakeoverStates();

    // Former names.
    // Stores the record under its id; a record without a name throws.
    void AddConfiguration(const MidiAssignmentConfig& record);
    // SetCurrentMidiConfigName of the first configuration of that name; false, nothing changed,
    // when there is none.
    bool SelectConfiguration(const std::string& name);
    const std::string& GetCurrentConfigurationName() const { return GetCurrentMidiConfigName(); }
    const ConfigList& GetConfigurations() const { return mConfigs; }

private:
    ConfigList& List(bool kind) { return kind ? mFallbackConfigs : mConfigs; }
    const ConfigList& List(bool kind) const { return kind ? mFallbackConfigs : mConfigs; }
    void UnassignCcAndNotify(int controller, int channel, bool kind);
    bool FreeParamControllers(int paramId, int channel, bool kind);
    bool StoreFactoryRecords(MidiConfigFileContent& content);
    void StoreLoaded(MidiConfigFileContent& content, bool kind, bool userFile);
    // Whether the CC slots are alike in all but onlyIfChanged.
    static bool SameCcSlots(const MidiAssignmentConfig& stored, const MidiAssignmentConfig& read);
    void ApplyDefaults(const MidiConfigFileContent& content, bool kind, bool userFile);
    std::string ProductControllersFile() const;

    MidiAssignmentConfig mEmptyConfig;
    std::string mCurrentConfigName;
    ConfigList mConfigs;
    MidiAssignmentConfig mCurrentConfig;
    MidiAssignmentConfig mCurrentFallbackConfig;
    std::string mCurrentFallbackConfigName;
    ConfigList mFallbackConfigs;
    bool mFallbackOnlyForUnassigned = true;
    MidiConfigId mDefaultConfigId;
    int mDefaultTakeoverMode = kTakeoverNone;
    std::array<std::array<MidiTakeoverState, MidiAssignmentConfig::kNbAssignableControllers>, 2>
        mTakeoverStates;
    std::unordered_set<IListener*> mListeners;
    std::optional<MidiConfigFiles> mFiles;
    std::string mProductDisplayName;
};

}  // namespace Velmara::JuceVelmaraLib
