/*
 * Answers the sound-design manager's questions about packs and result lists from the preset store
 * it derives from. Packs are found by comparing bank names, and result rows are read from and
 * written to the browser model that the store controller holds. Changing rows and redrawing them
 * are separate steps: ReplaceResultRows touches the model, and RefreshResultView has the panel
 * rebuild from it.
 */
#include "gallery/src/GallerySoundDesignBrowser.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Velmara::Gallery {

using JuceVelmaraLib::PresetDataId;

namespace {
constexpr int kAnyMode = 2;  // single and multi presets, hidden ones too for the bank names
constexpr int kFactoryAndUser = 2;
}  // namespace

GallerySoundDesignBrowser::GallerySoundDesignBrowser(JuceVelmaraLib::Database database,
                                                     std::filesystem::path presetsRoot)
    : SoundStoreController(std::move(database), std::move(presetsRoot))
{}

std::vector<PresetDataId> GallerySoundDesignBrowser::GetPackPresets(const std::string& pack,
                                                                    std::optional<int> product)
{
    std::vector<std::int32_t> products = product ? std::vector<std::int32_t>{*product}
                                                 : JuceVelmaraLib::InstrumentRegistry::GetAllInstruments();
    // Sorting by id makes the order of the presets independent of the order in which the registry
    // returns its products.
    std::sort(products.begin(), products.end());
    std::vector<PresetDataId> presets;
    for (const std::int32_t id : products)
        for (PresetDataId& preset : GetPresets(kAnyMode, id, true))
            if (preset.bank == pack)
                presets.push_back(std::move(preset));
    return presets;
}

std::vector<std::string> GallerySoundDesignBrowser::GetPackNames(std::optional<int> product)
{
    return GetBankNames(kAnyMode, kFactoryAndUser, product);
}

std::optional<std::vector<std::string>> GallerySoundDesignBrowser::GetResultListPaths(bool selectedOnly)
{
    const JuceVelmaraLib::IPresetListView* list = GetListView();
    // Nothing and an empty list differ: no view gives nullopt, while a view over a model without
    // results gives an empty vector when all rows are asked for.
    if (list == nullptr)
        return std::nullopt;
    if (!selectedOnly) {
        std::vector<std::string> paths;
        for (const auto& entry : GetModel().Results())
            paths.push_back(entry.filePath);
        return paths;
    }
    const std::vector<int> rows = list->GetSelectedRows();
    if (rows.empty())
        return std::nullopt;
    return GetModel().GetEntryPaths(rows);
}

bool GallerySoundDesignBrowser::DeletePresetAtPath(const std::string& path)
{
    // Key 0 stands for a path the model does not know; the test stops before DeletePreset and the
    // method returns false.
    const int key = GetModel().GetPresetKeyFromPath(path);
    return key != 0 && DeletePreset(key, path);
}

void GallerySoundDesignBrowser::ReplaceResultRows(
    const std::vector<JuceVelmaraLib::SoundDesignManager::ResultListEntry>& entries)
{
    auto& results = GetModel().Results();
    results.clear();
    for (const auto& entry : entries) {
        JuceVelmaraLib::PresetBrowserModel::ResultEntry row;
        row.preset = entry.id;
        // The entries carry no key, so it is looked up again by path.
        row.key = GetModel().GetPresetKeyFromPath(entry.path);
        row.filePath = entry.path;
        results.push_back(std::move(row));
    }
}

void GallerySoundDesignBrowser::RefreshResultView()
{
    // Without an attached panel there is nothing to redraw, and the model keeps its rows.
    if (JuceVelmaraLib::IPresetBrowserPanel* panel = GetAttachedBrowser())
        panel->BuildRows();
}

}  // namespace Velmara::Gallery
