#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IFilterView;

// What the browser controller asks of the preset manager that holds it: the mode, the current
// preset and its parts, the factory check and the usage events.
class IPresetBrowserHost {
public:
    virtual ~IPresetBrowserHost() = default;

    virtual bool IsSoundDesignMode() = 0;
    // Whether the identity is a preset of its instrument's factory bank.
    virtual bool IsFactoryPreset(const PresetDataId& id) = 0;
    virtual void ReportEvent(const std::string& category, const std::string& action, const std::string& value,
                             bool flag) = 0;
    virtual PresetDataId GetCurrentPresetId() = 0;
    // One identity per part of the current multi preset.
    virtual std::vector<PresetDataId> GetPartIdentities() = 0;
    // May change the product ids the browser reads.
    virtual void AdjustProductIds(std::vector<std::int64_t>& ids) = 0;
    // Has the preset file loaded on the part (0 the whole preset).
    virtual void LoadPresetFile(const std::string& path, int part) = 0;
    // Saves the current preset as the identity (part 0 the whole preset); true on success.
    virtual bool SaveCurrentPresetAs(const PresetDataId& id, int part) = 0;
    // The current preset's favourite flag.
    virtual void SetCurrentPresetFavorite(bool favorite) = 0;
    // Whether the product lets its factory presets be deleted.
    virtual bool CanDeleteFactoryPresets() = 0;
};

// The browser's result list as the controller drives it.
class IPresetListView {
public:
    virtual ~IPresetListView() = default;

    // Indices into the controller's results.
    virtual std::vector<int> GetSelectedRows() const = 0;
    // -1 selects no row; notify tells the list to report the change to its listeners.
    virtual void SelectRow(int index, bool notify) = 0;
    // The value the favourites menu's "Liked Sounds" entry carries.
    virtual int GetLikedSoundsValue() const = 0;
    // After a refresh of the browser while two rows or more were selected.
    virtual void OnMultipleSelectionRefreshed() = 0;
    // The list takes the keyboard focus.
    virtual void TakeKeyboardFocus() = 0;
};

// The browser panel as the controller drives it on every refresh.
class IPresetBrowserPanel {
public:
    virtual ~IPresetBrowserPanel() = default;

    // Gives its result list one row per result, in the results' order.
    virtual void BuildRows() = 0;
    // Selects the row of the preset to show (none when it is not listed).
    virtual void SyncToCurrentPreset() = 0;
    // After a refresh while two rows or more were selected.
    virtual void OnSelectionChanged() = 0;
    // One of its filter views by component name (the store shows its bank list in the panel's);
    // null when it has none of that name.
    virtual IFilterView* FindFilterView(const std::string& /*name*/) { return nullptr; }
};

// The preset toolbar as the controller tells it of changes.
class IPresetToolbar {
public:
    virtual ~IPresetToolbar() = default;

    // The current preset's favourite flag changed.
    virtual void UpdateFavorite() = 0;
};

}  // namespace Velmara::JuceVelmaraLib
