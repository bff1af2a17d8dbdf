#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// What a preset manager asks of the preset browser over the preset database, when a product has
// one (the control center has none). Owned by its manager.
class PresetBrowserController {
public:
    virtual ~PresetBrowserController() = default;

    // Makes the database entry agree with the file just written.
    virtual void RecordSavedPreset(const PresetDataId& id, const std::string& path) = 0;
    // presetLevel false: a bank of the identity's bank name exists; true: a preset of its name
    // exists in that bank.
    virtual bool Exists(const PresetDataId& id, bool presetLevel) = 0;
    virtual bool IsBankNameTaken(const std::string& bank) = 0;
    // The file the database knows for the identity; empty when none.
    virtual std::string GetFilePath(const PresetDataId& id) = 0;
    virtual void OnPresetLoaded(const PresetData& data) = 0;
    virtual void OnBeforeSave(const PresetData& data) = 0;
    virtual void RefreshPresetLists(bool batchFinished) = 0;
    virtual void UpdateBrowser(bool rerunQuery, bool scrollToSelection) = 0;
    virtual std::string GetPresetsFolder() const = 0;
    // The preset path of the playlist's current entry; nothing when there is no valid one.
    virtual std::optional<std::string> GetCurrentPlaylistEntryPath() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
