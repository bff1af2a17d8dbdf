/*
 * Runs a real browser controller and a real manager joined by the host, over a preset library in a
 * temporary folder. The controller loads a preset file, and the tests then read the manager, the
 * listener's count and the file itself, so they check the path from controller through host to
 * manager.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetManagerBrowserHost.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace PresetManagerBrowserHostTests {

namespace fs = std::filesystem;

struct ChangeCounter : IPresetManager::IListener {
    void OnPresetManagerChanged() override {}
    void OnCurrentPresetChanged() override { ++changes; }
    int changes = 0;
};

// The library's own manager holding a browser controller over a fresh library whose bank "Basses"
// holds "Bass 1", with the manager as the controller's host.
struct PresetManagerBrowserHostTest : ::testing::Test {
    PresetManagerBrowserHostTest()
    {
        // The raw pointer is taken before ownership moves to the manager, so the tests can go on
        // driving the controller.
        auto owned = std::make_unique<PresetBrowserController>(OpenPresetDatabase(folder.Path()), root);
        owned->SetCurrentInstrument(Testing::kUserPresetsSynth);
        browser = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
        browser->SetHost(&host);
        fs::create_directories(bass.parent_path());
        EXPECT_TRUE(
            PresetData::WritePresetFile(bass, Testing::UserPresetsFixture::MakePreset("Basses", "Bass 1")));
        EXPECT_TRUE(browser->ProcessPresetsFiles(root / "Synth", "", false));
        // Registered last, so changes reported during the set-up are not counted and a test can
        // expect an exact number.
        manager.AddListener(&listener);
    }
    // Runs before the members are destroyed, so the manager drops the listener while both still
    // exist.
    ~PresetManagerBrowserHostTest() override { manager.RemoveListener(&listener); }

    Testing::ScopedInstrument synth{Testing::kUserPresetsSynth, Testing::UserPresetsSynthInfo()};
    Velmara::Testing::TempFolder folder;
    // Members are initialised in the order declared: root needs folder, bass needs root and host
    // needs manager.
    fs::path root = folder.Path() / "presets";
    fs::path bass = root / "Synth" / "User" / "Basses" / "Bass 1";
    BasicPresetManager manager;
    PresetManagerBrowserHost host{manager};
    PresetBrowserController* browser = nullptr;
    ChangeCounter listener;
};

TEST_F(PresetManagerBrowserHostTest, AFileTheControllerLoadsBecomesTheCurrentPresetAndTheListenersAreTold)
{
    browser->LoadPresetFromPath(true, 0, bass.generic_string(), 3, 0);

    EXPECT_EQ(manager.GetCurrentPreset().id.name, "Bass 1");
    EXPECT_EQ(manager.GetCurrentPreset().id.bank, "Basses");
    EXPECT_EQ(fs::path(manager.GetCurrentPresetPath()), bass);
    EXPECT_EQ(listener.changes, 1);
}

TEST_F(PresetManagerBrowserHostTest, TheFavouriteOfTheLoadedPresetReachesTheManager)
{
    browser->LoadPresetFromPath(true, 0, bass.generic_string(), 3, 0);

    browser->SetCurrentPresetFavorite(true);

    EXPECT_TRUE(manager.GetCurrentPreset().id.isFavorite);
    // Reads the file back, because the flag must reach the disk as well as the manager's current
    // preset.
    PresetData written;
    ASSERT_TRUE(PresetData::ReadPresetFile(bass, written, 0));
    EXPECT_TRUE(written.id.isFavorite);
    EXPECT_FALSE(host.CanDeleteFactoryPresets());
}

}  // namespace PresetManagerBrowserHostTests
}  // namespace Velmara::JuceVelmaraLib
