#pragma once

// Test support: a builder whose preset manager holds a preset browser controller over a fresh
// library of the product "Synth", with a playlist controller and playlists of songs and presets.

#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// One song of a fixture playlist: its name and the names of its presets (each written into a bank
// of its name when first named).
struct FixtureSong {
    std::string name;
    std::vector<std::string> presets;
};

class LivePlaylistFixture : public DeclarativeUI::Testing::BuilderTest {
protected:
    LivePlaylistFixture()
    {
        auto owned =
            std::make_unique<PresetBrowserController>(OpenPresetDatabase(folder.Path()), presetsRoot);
        browser = owned.get();
        browser->SetCurrentInstrument(kUserPresetsSynth);
        playlists = std::make_shared<PlaylistController>(
            *browser, kUserPresetsSynth, [](std::function<void()>) {},
            [this](const std::string& path) { return Load(path); });
        browser->SetPlaylistController(playlists);
        manager.SetPresetBrowserController(std::move(owned));
        RenewBuilder();
    }
    ~LivePlaylistFixture() override { DestroyComponents(); }

    // A builder over the manager, knowing the preset widgets, the zoomable view and the buttons.
    void RenewBuilder()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto made = std::make_unique<DeclarativeUI::Testing::TestBuilder>(
                newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            RegisterPresetWidgetComponents(made->GetFactory());
            RegisterListsComponents(made->GetFactory());
            RegisterButtonsComponents(made->GetFactory());
            return made;
        });
    }

    // Writes the playlist's file and rows; the controller lists it. A preset is in one playlist only.
    void AddPlaylist(const std::string& name, const std::vector<FixtureSong>& songs)
    {
        PlaylistFile file(name, kUserPresetsSynth, *browser, true, false);
        for (const FixtureSong& song : songs) {
            file.AddSong(song.name, -1);
            std::vector<std::pair<std::string, std::string>> presets;
            for (const std::string& preset : song.presets)
                presets.emplace_back(name + "-" + song.name + "-" + preset, PresetPath(preset));
            file.AddPresetsToSong(song.name, presets);
        }
        ASSERT_TRUE(file.Save(true)) << name;
        playlists->Refresh();
    }

    // The path of the preset of that name, written and scanned in the first time.
    std::string PresetPath(const std::string& name)
    {
        if (const auto found = presetPaths.find(name); found != presetPaths.end())
            return found->second;
        // A bank of its own: the scan of that bank reads this file alone.
        const std::filesystem::path path = presetsRoot / "Synth" / "User" / name / name;
        std::filesystem::create_directories(path.parent_path());
        PresetData data = UserPresetsFixture::MakePreset(name, name);
        data.id.comment = "About " + name;
        EXPECT_TRUE(PresetData::WritePresetFile(path, data)) << path;
        EXPECT_TRUE(browser->ProcessPresetsFiles(presetsRoot / "Synth", name, false));
        return presetPaths[name] = path.generic_string();
    }

    ScopedInstrument synth{kUserPresetsSynth, UserPresetsSynthInfo()};
    std::filesystem::path presetsRoot = folder.Path() / "presets";
    TestPresetManager manager;
    PresetBrowserController* browser = nullptr;
    std::shared_ptr<PlaylistController> playlists;
    std::map<std::string, std::string> presetPaths;
    // The names of the presets loaded, in order.
    std::vector<std::string> loaded;

private:
    bool Load(const std::string& path)
    {
        PresetData data;
        if (!PresetData::ReadPresetFile(std::filesystem::path(path), data, 3))
            return false;
        manager.SetCurrentPreset(data, path, 0);
        loaded.push_back(data.id.name);
        return true;
    }
};

}  // namespace Velmara::JuceVelmaraLib::Testing
