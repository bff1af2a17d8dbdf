#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// One preset a filter puts into the browser's result list.
struct ResultListEntry {
    PresetDataId id;
    std::string path;
};

// The preset browser's result list as the sound-design filters replace it: the browser controller
// offers it when it also implements this interface; one that does not counts as no browser
// controller. Called on the message thread or under the message-manager lock.
class IResultListEditor {
public:
    virtual ~IResultListEditor() = default;

    // Replaces the rows by one row per entry, in order, each with the database key of its path.
    virtual void ReplaceResultRows(const std::vector<ResultListEntry>& entries) = 0;
    // The browser view attached to the controller, when there is one, shows the rows again.
    virtual void RefreshResultView() = 0;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
