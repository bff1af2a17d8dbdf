#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// What the sound-design tools ask of the preset browser beyond IPresetBrowserController: the
// manager's browser controller answers them when it also implements this interface; one that
// does not counts as no browser controller. Called from the worker and the message thread.
class IPackBrowser {
public:
    virtual ~IPackBrowser() = default;

    // The identities of the pack's presets, of the product (any without one), in query order.
    virtual std::vector<PresetDataId> GetPackPresets(const std::string& pack, std::optional<int> product) = 0;
    // The names of the packs of the product (all packs without one), in any order.
    virtual std::vector<std::string> GetPackNames(std::optional<int> product) = 0;
    // The file paths of the result list's rows (only the selected ones when asked), in list order;
    // nothing when the browser has no result list or no selection.
    virtual std::optional<std::vector<std::string>> GetResultListPaths(bool selectedOnly) = 0;
    // Removes the preset of that file from the database and the disk, as the browser's own delete.
    virtual bool DeletePresetAtPath(const std::string& path) = 0;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
