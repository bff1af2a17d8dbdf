/*
 * Doubles for what surrounds a preset manager, together with a manager whose answers come from
 * public fields. A test fills the fields, runs the manager, then compares the recorded strings, so
 * the wording and order of those strings are part of what tests rely on. The recorder owns a fake
 * history and hooks into its `changed` callback, so that a move in the history reaches the
 * recorder's listeners. The manager double holds a plain pointer to a recorder, which has to
 * outlive its use.
 */
#pragma once

// Test support: a product's parameters behind a wrapper, a browser controller and a listener,
// each recording what the manager asks of it.

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// Parameters by id: a name, the child they belong to and the product's current value. A write
// of a name the data lacks resets the value to 0.
class FakeParamWrapper : public IPresetParamWrapper {
public:
    // `child` counts from 0; the structure tests give -1 to a parameter that belongs to no child.
    struct Parameter {
        std::string name;
        int child = 0;
        float value = 0.0f;
    };

    // Ordered by id, which makes the result of ListParameters the same on each run.
    std::map<int, Parameter> parameters;
    std::vector<std::string> journal;

    void BeforeLoadWithFlag() override { journal.push_back("BeforeLoadWithFlag"); }
    void BeforeLoadWithoutFlag() override { journal.push_back("BeforeLoadWithoutFlag"); }
    void BeforeRead() override { journal.push_back("BeforeRead"); }
    void BeforeApply() override { journal.push_back("BeforeApply"); }
    void PrepareWrite(const PresetData&, int id) override
    {
        journal.push_back("PrepareWrite " + std::to_string(id));
    }
    // Accepts every part, so a test with this fake does not reach the path of a refused apply.
    bool BeginApply(const PresetData&, int part, int) override
    {
        journal.push_back("BeginApply " + std::to_string(part));
        return true;
    }
    // The id selects the parameter, but the value is looked up by name. With data {"_Slot1_cut":
    // 0.9}, the parameter of that name becomes 0.9 and one named "global" becomes 0. An id that
    // was not set up makes at() throw instead of adding a parameter.
    void WriteParameter(const PresetData& data, int id, int) override
    {
        Parameter& parameter = parameters.at(id);
        const auto found = data.parameters.find(parameter.name);
        parameter.value = found == data.parameters.end() ? 0.0f : found->second;
        journal.push_back("Write " + std::to_string(id));
    }
    // Leaves no journal line, unlike a write. A value already in the data under the same name is
    // replaced.
    void ReadParameter(PresetData& data, int id) override
    {
        data.parameters[parameters.at(id).name] = parameters.at(id).value;
    }
    std::string GetParameterName(int id) const override { return parameters.at(id).name; }
    std::string GetParameterDisplayName(int id) const override { return "Display " + parameters.at(id).name; }
    int GetParameterChild(int id) const override { return parameters.at(id).child; }
    // Returns the ids of all children whatever part is asked for; the part shows up only in the
    // journal. Narrowing to one child is left to the caller, through GetParameterChild.
    std::vector<int> ListParameters(int part, int) override
    {
        journal.push_back("List " + std::to_string(part));
        std::vector<int> ids;
        for (const auto& entry : parameters)
            ids.push_back(entry.first);
        return ids;
    }

    // Gives -1 for an unknown name, so a misspelt name fails a comparison with an expected value
    // such as 0. If two parameters share a name, the one with the lowest id answers.
    float Value(const std::string& name) const
    {
        for (const auto& entry : parameters)
            if (entry.second.name == name)
                return entry.second.value;
        return -1.0f;
    }
};

// A browser that knows the banks and presets it is given.
class FakeBrowserController : public IPresetBrowserController {
public:
    explicit FakeBrowserController(std::string folder) : presetsFolder(std::move(folder)) {}

    std::string presetsFolder;
    std::set<std::string> takenBanks;
    std::set<std::string> takenPresets;        // "<bank>/<name>"
    // Independent of the two sets above: a preset can have a file without counting as taken, and
    // the reverse.
    std::map<std::string, std::string> files;  // "<bank>/<name>" → path
    std::vector<std::string> journal;

    void RecordSavedPreset(const PresetDataId& id, const std::string& path) override
    {
        journal.push_back("Record " + id.bank + "/" + id.name + " " + path);
    }
    // The flag picks the set that is searched. With "A/Pad" in `takenPresets` alone, the preset
    // exists at preset level, but bank A does not exist at bank level.
    bool Exists(const PresetDataId& id, bool presetLevel) override
    {
        return presetLevel ? takenPresets.count(id.bank + "/" + id.name) > 0 : takenBanks.count(id.bank) > 0;
    }
    bool IsBankNameTaken(const std::string& bank) override { return takenBanks.count(bank) > 0; }
    // An empty string stands for a preset without a known file.
    std::string GetPresetFilePath(const PresetDataId& id) override
    {
        const auto found = files.find(id.bank + "/" + id.name);
        return found == files.end() ? std::string() : found->second;
    }
    bool IsPresetNameTaken(const std::string&) override { return false; }
    void OnPresetDataLoaded(const PresetData& data) override { journal.push_back("Loaded " + data.id.name); }
    void OnPresetLoaded(bool) override {}
    void MarkPresetOpened(const std::string&) override {}
    void OnBeforeSave(const PresetData& data) override { journal.push_back("BeforeSave " + data.id.name); }
    void RefreshPresetLists(bool batchFinished) override
    {
        journal.push_back(std::string("Refresh ") + (batchFinished ? "batch" : "single"));
    }
    // The flags are written as digits without a space: true and false give "Update 10".
    void UpdateBrowser(bool rerunQuery, bool scroll) override
    {
        journal.push_back("Update " + std::to_string(rerunQuery) + std::to_string(scroll));
    }
    std::string GetPresetsFolder() const override { return presetsFolder; }
    Playlist GetPlaylist() const override { return {}; }
    std::vector<int> GetInstrumentKeys() const override { return {}; }
};

// Does not register itself; the test adds it to a manager and removes it before it is destroyed.
class RecordingListener : public IPresetManager::IListener {
public:
    std::vector<std::string> journal;

    void OnPresetManagerChanged() override { journal.push_back("ManagerChanged"); }
    void OnCurrentPresetChanged() override { journal.push_back("CurrentChanged"); }
    void OnPresetSelected(const PresetDataId& id, int part, int variation) override
    {
        journal.push_back("Selected " + id.name + " " + std::to_string(part) + " " +
                          std::to_string(variation));
    }
};

// Named steps, 0 to the last; entry 0 is the starting state, so an undo needs a current step above
// 0. Undo, Redo and GoTo move the current step and call `changed`; `goTos` records each GoTo.
class FakeUndoHistory : public UndoHistory {
public:
    int GetCurrentIndex() const override { return current; }
    // The size becomes an int before 1 is taken off, so an empty list gives max(0, -1) = 0 rather
    // than a wrapped number. Three names give 2.
    int GetLastIndex() const override { return std::max(0, static_cast<int>(names.size()) - 1); }
    std::string GetActionName(int index) const override
    {
        return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                    : std::string();
    }
    bool CanUndo() const override { return current > 0; }
    bool CanRedo() const override { return current < GetLastIndex(); }
    // On step 0 this asks for -1, which MoveTo turns back into 0, and `changed` is still called.
    void Undo() override { MoveTo(current - 1); }
    void Redo() override { MoveTo(current + 1); }
    void GoTo(int index) override
    {
        // Keeps the index as asked for, before it is limited: GoTo(9) with three names records 9
        // and ends on step 2.
        goTos.push_back(index);
        MoveTo(index);
    }

    std::vector<std::string> names;
    int current = 0;
    std::vector<int> goTos;
    // May be left empty. Writing `names` or `current` directly does not call it.
    std::function<void()> changed;

private:
    void MoveTo(int index)
    {
        // std::clamp needs a lower bound no greater than the upper one; GetLastIndex is at least
        // 0, so this holds without names too.
        current = std::clamp(index, 0, GetLastIndex());
        if (changed)
            changed();
    }
};

// Records the names of the undo steps opened, how each was closed ("End" or "End <flag>") and the
// actions added; `open` counts the steps begun and not yet ended. Its history is a FakeUndoHistory
// whose every move tells the listeners.
class RecordingUndoRecorder : public IPresetUndoRecorder {
public:
    // The functions are kept and not run, so a test can call `redo` or `undo` itself when it wants
    // their effect.
    struct Action {
        std::function<void()> redo;
        std::function<void()> undo;
        std::string name;
    };
    RecordingUndoRecorder()
    {
        // The callback holds `this`. A copied recorder would carry a callback that still points at
        // the first one, hence the deleted copy operations.
        history.changed = [this] { NotifyHistoryChanged(); };
    }
    RecordingUndoRecorder(const RecordingUndoRecorder&) = delete;
    RecordingUndoRecorder& operator=(const RecordingUndoRecorder&) = delete;

    void AddListener(Listener* listener) override { listeners.insert(listener); }
    void RemoveListener(Listener* listener) override { listeners.erase(listener); }
    UndoHistory& GetHistory() override { return history; }
    // Replaces the steps and the current one, then tells the listeners.
    void SetHistory(std::vector<std::string> names, int current)
    {
        // The fields are set directly, so `changed` stays silent and the listeners are told once,
        // by the call below. The index is taken as given, without a limit.
        history.names = std::move(names);
        history.current = current;
        NotifyHistoryChanged();
    }
    void NotifyHistoryChanged()
    {
        // Walks a copy of the set, so a listener can add or remove listeners while being told;
        // such changes count from the next round.
        for (Listener* listener : std::set<Listener*>(listeners))
            listener->OnUndoHistoryChanged();
    }
    bool IsBusy() const override { return false; }
    bool IsInTransaction() const override { return open > 0; }
    void BeginTransaction(const std::string& name, bool) override
    {
        // Steps can nest: two begun steps give 2, and IsInTransaction stays true until both have
        // ended.
        ++open;
        steps.push_back(name);
    }
    void AddAction(std::function<void()> redo, std::function<void()> undo, const std::string& name) override
    {
        actions.push_back({std::move(redo), std::move(undo), name});
    }
    void EndTransaction() override { Close("End"); }
    void EndTransaction(bool keepWhenUnchanged) override { Close(keepWhenUnchanged ? "End 1" : "End 0"); }
    std::vector<std::string> steps;
    // In order of closing. With nested steps the inner one closes first, so an entry here need not
    // match the step at the same index in `steps`.
    std::vector<std::string> closings;
    std::vector<Action> actions;
    int open = 0;
    FakeUndoHistory history;
    std::set<Listener*> listeners;

private:
    void Close(const std::string& how)
    {
        --open;
        closings.push_back(how);
    }
};

// A manager whose modes, browser switch, undo history and preferences the test sets.
class TestPresetManager : public IPresetManager {
public:
    TestPresetManager() : IPresetManager(0) {}
    bool IsSoundDesignMode() override { return soundDesignMode; }
    void SetSoundDesignMode(bool on) override { soundDesignMode = on; }
    bool IsSoundDesignModeAvailable() override { return soundDesignModeAvailable; }
    // The product's information: `productLinks`, none when it is empty.
    bool GetProductInfo(std::int32_t, nlohmann::json& info) override
    {
        // Adds to what `info` already holds. Without links `info` is left as it was and the result
        // is false.
        for (const auto& [key, link] : productLinks)
            info[key] = link;
        return !productLinks.empty();
    }
    bool IsPresetBrowserEnabled() override { return presetBrowserEnabled; }
    IPresetUndoRecorder* GetUndoRecorder() override { return undoRecorder; }
    bool HasNoCharacteristicSets() override { return noCharacteristicSets; }
    // Numbers kept in `preferences`.
    void SetPreferenceNumber(const std::string& name, double number) override { preferences[name] = number; }
    // A missing name returns false and leaves `number` untouched, so a default put there by the
    // caller survives. Numbers are kept as double and narrowed to float here.
    bool GetFloatSetting(const std::string& name, float& number) override
    {
        const auto found = preferences.find(name);
        if (found == preferences.end())
            return false;
        number = static_cast<float>(found->second);
        return true;
    }
    // Each report as "<category>/<action>:<preset_name of its data>".
    void ReportUsageEvent(const std::string& category, const std::string& action, const nlohmann::json& data,
                          bool) override
    {
        // value() throws on JSON that is not an object, so that case is tested first and gives an
        // empty name. An event "a", "b" with {"preset_name": "Pad"} becomes "a/b:Pad".
        usageEvents.push_back(category + "/" + action + ":" +
                              (data.is_object() ? data.value("preset_name", std::string()) : std::string()));
    }
    bool soundDesignMode = false;
    bool soundDesignModeAvailable = false;
    std::vector<std::string> usageEvents;
    std::map<std::string, std::string> productLinks;
    bool presetBrowserEnabled = false;
    // Null stands for a product without undo, which PresetUndoStep accepts by opening nothing.
    IPresetUndoRecorder* undoRecorder = nullptr;  // not owned
    bool noCharacteristicSets = false;
    std::map<std::string, double> preferences;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
