#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

#include "basictools/core/CException.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/SoundStore/testing/SoundStoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

// Records what the pack page is told.
struct RecordingPackPage : IPackInfoView {
    void SetPackState(int state) override { states.push_back(state); }
    void UpdateCountLabel(int mode) override { labels.push_back(mode); }
    void StopStatusBar() override { ++stops; }
    std::vector<int> states, labels;
    int stops = 0;
};

struct SoundStoreStatesTest : SoundStoreTest {
    SoundStoreStatesTest()
    {
        AddPack(7, "Pack A");
        AddPack(8, "Pack B");
        controller.SetSoundStore(&page);
        controller.SetPackInfoView(&packPage);
        controller.LoadPacks();
    }
    RecordingPackPage packPage;
};

TEST_F(SoundStoreStatesTest, TheSameStateAgainReachesTheListsButNotThePackPage)
{
    manager.downloadsStart = true;
    controller.OpenPackPage("Pack A");
    ASSERT_EQ(controller.GetCurrentPackMode(), kModeDownloading) << "nothing downloaded: a download starts";
    EXPECT_TRUE(page.flags.at("PackDownloading"));
    RecordingPackGrid grid;
    controller.GetBankList().AttachView(&grid);
    const std::vector<std::string>& told = grid.states;
    const std::size_t shown = packPage.states.size();

    controller.SetPackState(7, controller.GetPackState(7));
    EXPECT_EQ(packPage.states.size(), shown);
    EXPECT_EQ(told, (std::vector<std::string>{"Pack A"}));
    controller.SetPackState(7, kPackInstalled);
    EXPECT_EQ(packPage.states.back(), kPackInstalled);
}

TEST_F(SoundStoreStatesTest, TheCurrentModeAgainChangesNothing)
{
    controller.OpenPackPage("Pack A");
    const std::size_t labels = packPage.labels.size();
    controller.SetCurrentPackMode(controller.GetCurrentPackMode());
    EXPECT_EQ(packPage.labels.size(), labels);
    controller.SetCurrentPackMode(kModeNone);
    EXPECT_EQ(controller.GetCurrentPack().productId, 0);
}

TEST_F(SoundStoreStatesTest, AnInstalledPackShowsInstalledWithoutADownload)
{
    WriteFile(Root() / "Pack B.json", R"({"version": "1"})");
    Execute("INSERT INTO Packs (key_id, name, factory) VALUES (1, 'Pack B', 1)");
    Execute("INSERT INTO Preset_Id (name, instrument_key, sound_designer, pack, file_path, time_last_save) "
            "VALUES "
            "('p', 4301, 0, 1, '/p', '0')");
    controller.UpdateSearch(true);
    EXPECT_EQ(controller.GetPackState(8), kPackInstalled);
    EXPECT_EQ(controller.GetPackState(7), kPackAvailable);
    controller.OnPackAction("Pack B");
    EXPECT_TRUE(manager.downloads.empty());
}

TEST(SoundStoreAccess, TheStoreNeedsAStoreController)
{
    Velmara::Testing::TempFolder folder;
    StoreTestPresetManager manager;
    EXPECT_THROW(GetSoundStoreControllerOrThrow(manager, "SoundStore"), std::runtime_error);
    manager.SetPresetBrowserController(std::make_unique<PresetBrowserController>(
        OpenPresetDatabase(folder.Path()), folder.Path() / "presets"));
    try {
        GetSoundStoreControllerOrThrow(manager, "SoundStore");
        ADD_FAILURE() << "no exception";
    } catch (const CException& error) {
        EXPECT_NE(std::string(error.what()).find("Can't use SoundStore if there's no SoundStoreController !"),
                  std::string::npos);
    }
    auto store = std::make_unique<SoundStoreController>(OpenPresetDatabase(folder.Path() / "store"),
                                                        folder.Path() / "presets");
    SoundStoreController* expected = store.get();
    manager.SetPresetBrowserController(std::move(store));
    EXPECT_EQ(&GetSoundStoreControllerOrThrow(manager, "SoundStore"), expected);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
