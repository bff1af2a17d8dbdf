#pragma once

// Test support of the toolbar preset browser: the product "Synth" with the user bank "Bank" of
// presets written by name, type and subtype into a fresh database, its browser controller held by
// a test preset manager.

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

struct ToolbarPresetLibrary {
    struct PresetRow {
        const char* name;
        const char* type;
        const char* subtype = "";
    };

    ToolbarPresetLibrary()
    {
        auto owned =
            std::make_unique<PresetBrowserController>(OpenPresetDatabase(presetFolder.Path()), presetsRoot);
        controller = owned.get();
        controller->SetCurrentInstrument(kUserPresetsSynth);
        manager.SetPresetBrowserController(std::move(owned));
    }

    void AddPresets(std::initializer_list<PresetRow> rows)
    {
        for (const PresetRow& row : rows) {
            const std::filesystem::path path = PresetFilePath(row.name);
            std::filesystem::create_directories(path.parent_path());
            ASSERT_TRUE(PresetData::WritePresetFile(path, MakePreset(row)));
        }
        ASSERT_TRUE(controller->ProcessPresetsFiles(presetsRoot / "Synth", "", false));
    }
    // Acid (Bass, Sub Bass), Bell and Cello (Keys).
    void AddStandardPresets()
    {
        AddPresets({{"Acid", "Bass", "Sub Bass"}, {"Bell", "Keys"}, {"Cello", "Keys"}});
    }
    static PresetData MakePreset(const PresetRow& row)
    {
        PresetData data = UserPresetsFixture::MakePreset("Bank", row.name);
        data.id.type = row.type;
        data.id.subtype = row.subtype;
        return data;
    }
    std::filesystem::path PresetFilePath(const std::string& name) const
    {
        return presetsRoot / "Synth" / "User" / "Bank" / name;
    }
    void MakeCurrent(const PresetRow& row)
    {
        manager.SetCurrentPreset(MakePreset(row), PresetFilePath(row.name).string(), 0);
    }
    // The browser's list refreshed with its current filter.
    void Refilter() { controller->UpdateBrowser(true, false); }
    std::vector<std::string> ResultNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : controller->GetModel().Results())
            names.push_back(entry.preset.name);
        return names;
    }

    ScopedInstrument synth{kUserPresetsSynth, UserPresetsSynthInfo()};
    Velmara::Testing::TempFolder presetFolder;
    std::filesystem::path presetsRoot = presetFolder.Path() / "presets";
    TestPresetManager manager;
    PresetBrowserController* controller = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
