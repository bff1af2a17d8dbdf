#pragma once

// Test support: a preset browser that answers the sound-design pack queries from what the test
// gives it, and a preset manager with text preferences.

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/sounddesign/PackBrowser.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager::Testing {

// Packs by name, each preset's file in `files` ("<bank>/<name>"); any product matches.
class FakePackBrowser : public JuceVelmaraLib::Testing::FakeBrowserController, public IPackBrowser {
public:
    explicit FakePackBrowser(std::string folder = {}) : FakeBrowserController(std::move(folder)) {}

    // Writes the preset's file at path and lists it in the pack.
    void AddPreset(const std::string& pack, const PresetData& preset, const std::filesystem::path& path)
    {
        PresetData::WritePresetFile(path, preset);
        AddListedPreset(pack, preset.id, path.string());
    }
    // Lists the preset in the pack with a file path that need not exist.
    void AddListedPreset(const std::string& pack, const PresetDataId& id, const std::string& path)
    {
        packs[pack].push_back(id);
        files[id.bank + "/" + id.name] = path;
    }

    std::vector<PresetDataId> GetPackPresets(const std::string& pack, std::optional<int> product) override
    {
        askedProducts.push_back(product);
        const auto found = packs.find(pack);
        return found == packs.end() ? std::vector<PresetDataId>() : found->second;
    }
    std::vector<std::string> GetPackNames(std::optional<int>) override
    {
        std::vector<std::string> names;
        for (const auto& [name, ids] : packs)
            names.insert(names.begin(), name);
        return names;
    }
    std::optional<std::vector<std::string>> GetResultListPaths(bool selectedOnly) override
    {
        return selectedOnly ? selection : resultList;
    }
    bool DeletePresetAtPath(const std::string& path) override
    {
        deletedPaths.push_back(path);
        return std::filesystem::remove(path);
    }

    std::map<std::string, std::vector<PresetDataId>> packs;
    std::optional<std::vector<std::string>> resultList;
    std::optional<std::vector<std::string>> selection;
    std::vector<std::optional<int>> askedProducts;
    std::vector<std::string> deletedPaths;
};

// A manager whose text preferences the test sets.
class SoundDesignPresetManager : public JuceVelmaraLib::Testing::TestPresetManager {
public:
    bool GetSettingText(const std::string& key, std::string& value, int) override
    {
        const auto found = textSettings.find(key);
        if (found == textSettings.end())
            return false;
        value = found->second;
        return true;
    }
    std::map<std::string, std::string> textSettings;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager::Testing
