#pragma once

#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/sounddesign/PackBrowser.h"
#include "jucevelmaralib/src/sounddesign/ResultListEditor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// The gallery library's browser controller as the sound-design manager uses it: its banks are the
// packs, the result list of the attached browser panel the manager's result list. Message thread,
// or the manager's worker while the message thread waits for it.
class GallerySoundDesignBrowser : public JuceVelmaraLib::SoundStoreController,
                                  public JuceVelmaraLib::SoundDesignManager::IPackBrowser,
                                  public JuceVelmaraLib::SoundDesignManager::IResultListEditor {
public:
    GallerySoundDesignBrowser(JuceVelmaraLib::Database database, std::filesystem::path presetsRoot);

    // The factory and user presets of the bank that the browser lists, of the product, or of every
    // registered product without one (product after product, by name).
    std::vector<JuceVelmaraLib::PresetDataId> GetPackPresets(const std::string& pack,
                                                             std::optional<int> product) override;
    // The banks of the product's presets, of every product without one, hidden presets' too.
    std::vector<std::string> GetPackNames(std::optional<int> product) override;
    // Nothing without a list view, or without a selected row when only those are asked.
    std::optional<std::vector<std::string>> GetResultListPaths(bool selectedOnly) override;
    bool DeletePresetAtPath(const std::string& path) override;

    void ReplaceResultRows(
        const std::vector<JuceVelmaraLib::SoundDesignManager::ResultListEntry>& entries) override;
    void RefreshResultView() override;
};

}  // namespace Velmara::Gallery
