#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A preset manager's side whose answers the test sets; it records the events.
struct FakePresetBrowserHost : IPresetBrowserHost {
    struct Event {
        std::string category, action, value;
        bool flag = false;
    };

    bool IsSoundDesignMode() override { return soundDesign; }
    bool IsFactoryPreset(const PresetDataId& id) override
    {
        // Bank and name alone decide; other fields of the identity, such as its type, have no
        // influence.
        return factoryPresets.count({id.bank, id.name}) > 0;
    }
    void ReportEvent(const std::string& category, const std::string& action, const std::string& value,
                     bool flag) override
    {
        events.push_back({category, action, value, flag});
    }
    PresetDataId GetCurrentPresetId() override { return current; }
    std::vector<PresetDataId> GetPartIdentities() override { return parts; }
    void AdjustProductIds(std::vector<std::int64_t>& ids) override
    {
        // Appends to the caller's ids and keeps duplicates: {7} with added {7, 9} becomes {7, 7,
        // 9}.
        ids.insert(ids.end(), addedProductIds.begin(), addedProductIds.end());
    }
    void LoadPresetFile(const std::string& path, int part) override { loads.emplace_back(path, part); }
    bool SaveCurrentPresetAs(const PresetDataId& id, int part) override
    {
        // The attempt is recorded even when the test makes the save fail.
        saves.emplace_back(id, part);
        return saveResult;
    }
    // Visible through the next GetCurrentPresetId; no event is recorded.
    void SetCurrentPresetFavorite(bool favorite) override { current.isFavorite = favorite; }
    bool CanDeleteFactoryPresets() override { return factoryDeletable; }

    bool soundDesign = false;
    std::set<std::pair<std::string, std::string>> factoryPresets;  // (bank, name)
    PresetDataId current;
    std::vector<PresetDataId> parts;
    std::vector<Event> events;
    std::vector<std::int64_t> addedProductIds;
    std::vector<std::pair<std::string, int>> loads;   // (path, part)
    std::vector<std::pair<PresetDataId, int>> saves;  // (identity, part)
    bool saveResult = true;
    bool factoryDeletable = false;
};

// A result list whose selected rows the test sets; it records the rows it is told to select.
struct FakePresetListView : IPresetListView {
    std::vector<int> GetSelectedRows() const override { return selected; }
    // Doesn't touch the selected rows: a test that needs the new selection reported back must set
    // it itself.
    void SelectRow(int index, bool) override { selectedByController.push_back(index); }
    int GetLikedSoundsValue() const override { return likedSoundsValue; }
    void OnMultipleSelectionRefreshed() override { ++multipleSelectionRefreshes; }
    void TakeKeyboardFocus() override { ++keyboardFocusTaken; }

    std::vector<int> selected;
    std::vector<int> selectedByController;
    int multipleSelectionRefreshes = 0;
    int keyboardFocusTaken = 0;
    int likedSoundsValue = 0;
};

}  // namespace Velmara::JuceVelmaraLib
