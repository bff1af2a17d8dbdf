#include "gallery/src/GallerySoundDesignBrowser.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"

#include <algorithm>
#include <utility>

namespace Velmara::Gallery {

using JuceVelmaraLib::PresetDataId;

GallerySoundDesignBrowser::GallerySoundDesignBrowser(JuceVelmaraLib::Database database,
                                                     std::filesystem::path presetsRoot)
    : SoundStoreController(std::move(database), std::move(presetsRoot))
{}

std::vector<PresetDataId> GallerySoundDesignBrowser::GetPackPresets(const std::string& pack,
                                                                    std::optional<int> product)
{
    PresetsQuery query;
    query.bank = pack;
    std::vector<PresetDataId> presets = GetPresetsByTypesAndPacks(query);
    if (product)
        std::erase_if(presets, [&product](const PresetDataId& id) { return id.instrument != *product; });
    return presets;
}

std::vector<std::string> GallerySoundDesignBrowser::GetPackNames(std::optional<int> product)
{
    if (product && *product != GetCurrentInstrument())
        return {};
    std::vector<std::string> names = GetBankNames(true);
    for (std::string& bank : GetBankNames(false))
        if (std::find(names.begin(), names.end(), bank) == names.end())
            names.push_back(std::move(bank));
    return names;
}

std::optional<std::vector<std::string>> GallerySoundDesignBrowser::GetResultListPaths(bool selectedOnly)
{
    const JuceVelmaraLib::IPresetListView* list = GetListView();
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
        row.key = GetModel().GetPresetKeyFromPath(entry.path);
        row.filePath = entry.path;
        results.push_back(std::move(row));
    }
}

void GallerySoundDesignBrowser::RefreshResultView()
{
    if (JuceVelmaraLib::IPresetBrowserPanel* panel = GetAttachedBrowser())
        panel->BuildRows();
}

}  // namespace Velmara::Gallery
