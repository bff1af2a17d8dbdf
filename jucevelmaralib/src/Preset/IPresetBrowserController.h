#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The error of a caller that needs the preset browser controller when there is none.
inline constexpr const char* kNoPresetBrowserController =
    "The preset Browser Controller hasn't been created yet";

// What the preset model asks of a product's preset browser (its database and lists). The control
// center has no browser; tests give their own.
class IPresetBrowserController {
public:
    struct PlaylistEntry {
        bool flag = false;
        std::string presetPath;
    };
    struct Playlist {
        std::vector<PlaylistEntry> entries;
        int currentIndex = -1;
    };

    virtual ~IPresetBrowserController() = default;

    // The database entry of a preset agrees with the file just written.
    virtual void RecordSavedPreset(const PresetDataId& id, const std::string& path) = 0;
    // With presetLevel false whether the identity's bank exists, else whether its preset does.
    virtual bool Exists(const PresetDataId& id, bool presetLevel) = 0;
    // The file the database knows for the identity; empty when none.
    virtual std::string GetPresetFilePath(const PresetDataId& id) = 0;
    std::string GetFilePath(const PresetDataId& id) { return GetPresetFilePath(id); }
    virtual bool IsPresetNameTaken(const std::string& name) = 0;
    virtual bool IsBankNameTaken(const std::string& bank) = 0;

    virtual void OnPresetDataLoaded(const PresetData& data) = 0;
    virtual void OnBeforeSave(const PresetData& data) = 0;
    // After a load request was applied; partLoaded when a part, not the whole preset, was loaded.
    virtual void OnPresetLoaded(bool partLoaded) = 0;
    // The database notes that the preset file at path was opened now.
    virtual void MarkPresetOpened(const std::string& path) = 0;
    void SetTimeLastOpen(const std::string& path) { MarkPresetOpened(path); }

    virtual void RefreshPresetLists(bool batchFinished) = 0;
    virtual void UpdateBrowser(bool rerunQuery, bool scrollToSelection) = 0;

    virtual std::string GetPresetsFolder() const = 0;
    virtual Playlist GetPlaylist() const = 0;
    // The instruments (product ids) the browser serves.
    virtual std::vector<int> GetInstrumentKeys() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
