/*
 * Drives the store controller through a catalogue database, a bound page and a recording manager,
 * and reads the results back from its answers, its log, its timers and the files on disk. Most
 * tests write rows first and then call LoadPacks, because the lookups answer from what that call
 * read. The page and the browser panel are bound to the controller separately, and the preview
 * test walks through both orders and through releasing them. The last test needs no fixture, as it
 * checks a static formatting function.
 */
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/SoundStore/testing/SoundStoreFixture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

namespace fs = std::filesystem;

struct SoundStoreCatalogueTest : SoundStoreTest {
    // A preset row of the pack name in a factory (or user) bank.
    void AddPresetRow(int key, const std::string& pack, bool factory)
    {
        // OR IGNORE lets a second preset of the same pack reuse the existing row instead of
        // failing on a uniqueness conflict.
        Execute(
            Sql("INSERT OR IGNORE INTO Packs (name, factory) VALUES (?, ?)", {pack, std::int64_t{factory}}));
        // The pack is found by name and factory flag together, since a factory and a user bank may
        // share a name. The key also makes the path distinct: key 3 gives "/p/3".
        Execute(Sql("INSERT INTO Preset_Id (key_id, name, instrument_key, sound_designer, pack, file_path, "
                    "time_last_save) VALUES (?, 'p', ?, 0, (SELECT key_id FROM Packs WHERE name = ? AND "
                    "factory = ?), "
                    "?, '0')",
                    {std::int64_t{key}, std::int64_t{kBrowsedSynth}, pack, std::int64_t{factory},
                     "/p/" + std::to_string(key)}));
    }
};

TEST_F(SoundStoreCatalogueTest, LoadPacksKeepsTheFirstRowOfANameAndCountsFactoryPresetsOnly)
{
    AddPack(11, "Pack A", "first");
    // Product 12 repeats the name of product 11 with another baseline, so the checks can tell
    // which of the two rows was kept.
    Execute(Sql("INSERT INTO Purchasable_Packs (product_id, instrument_id, name, baseline, description) "
                "VALUES (12, ?, "
                "'Pack A', 'second', '')",
                {std::int64_t{kBrowsedSynth}}));
    AddPack(13, "Pack B");
    AddPack(14, "Other instrument");
    // The row stays in the table but belongs to another instrument, so looking it up by name must
    // give -1.
    Execute("UPDATE Purchasable_Packs SET instrument_id = 1 WHERE product_id = 14");
    AddPresetRow(1, "Pack A", true);
    AddPresetRow(2, "Pack A", true);
    // A preset in a user bank: Pack B must still count 0 installed presets, while Pack A counts
    // its two factory ones.
    AddPresetRow(3, "Pack B", false);

    controller.LoadPacks();

    const PresetPackShortInfo a = controller.GetPresetPackShortInfo("Pack A");
    EXPECT_EQ(a.productId, 11);
    EXPECT_EQ(a.baseline, "first");
    EXPECT_EQ(a.installedPresetCount, 2);
    EXPECT_TRUE(a.isNew);
    EXPECT_EQ(controller.GetPresetPackShortInfo("Pack B").installedPresetCount, 0);
    EXPECT_EQ(controller.GetPackName(13), "Pack B");
    EXPECT_EQ(controller.GetPackProductId("Other instrument"), -1);
}

TEST_F(SoundStoreCatalogueTest, LookupsOfUnknownPacksAnswerNothingAndLogIt)
{
    controller.LoadPacks();
    // Each lookup has its own way to say "nothing": -1 for an id, an empty name, or a short info
    // with product id 0.
    EXPECT_EQ(controller.GetPackProductId("Nope"), -1);
    EXPECT_EQ(controller.GetPackName(99), "");
    EXPECT_EQ(controller.GetPresetPackShortInfo("Nope").productId, 0);
    EXPECT_EQ(log.LinesWith("[GetPackProductId] Cannot find pack Nope").size(), 1u);
    EXPECT_EQ(log.LinesWith("[GetPackName] Cannot find pack 99").size(), 1u);
    EXPECT_EQ(log.LinesWith("No short info found for the preset pack Nope").size(), 1u);
}

TEST_F(SoundStoreCatalogueTest, OpeningTwiceMakesTheFolderAndCallsTheHookOnce)
{
    controller.SetSoundStore(&page);
    controller.SetStoreOpen(true);
    // Closing only starts the closing timer. Opening again before it expires has to stop it.
    controller.SetStoreOpen(false);
    EXPECT_TRUE(controller.GetTimer(SoundStoreController::kClosingTimer).IsRunning());
    controller.SetStoreOpen(true);

    EXPECT_FALSE(controller.GetTimer(SoundStoreController::kClosingTimer).IsRunning());
    EXPECT_TRUE(fs::is_directory(folder.Path() / "store"));
    EXPECT_EQ(manager.firstOpenings, 1);
    EXPECT_TRUE(page.flags.at("StoreInitializing")) << "an empty catalogue";
    // The event is sent at both openings, whereas the first-opening hook ran once.
    EXPECT_EQ(manager.events, (std::vector<std::string>{"Store/Open", "Store/Open"}));
}

TEST_F(SoundStoreCatalogueTest, AStaleMarkerIsKeptByTheTestAndRemovedByTheNextLoad)
{
    AddPack(11, "Pack A");
    WriteFile(Root() / "Pack A.json", "{}");
    controller.LoadPacks();
    // The load above may already have removed the first marker, so it is written again for
    // IsPackInstalled to meet.
    WriteFile(Root() / "Pack A.json", "{}");

    EXPECT_FALSE(controller.IsPackInstalled("Pack A"));
    EXPECT_TRUE(fs::exists(Root() / "Pack A.json")) << "the test changes nothing";
    controller.LoadPacks();
    EXPECT_FALSE(fs::exists(Root() / "Pack A.json"));
}

TEST_F(SoundStoreCatalogueTest, ClearingNewPacksClearsEveryMarkAndUpdatesTheCounters)
{
    AddPack(11, "Pack A");
    AddPack(12, "Pack B");
    controller.SetSoundStore(&page);
    EXPECT_EQ(controller.CountNewPacks(), 2u);
    controller.ClearNewPacks();
    EXPECT_EQ(controller.CountNewPacks(), 0u);
    // The one update comes from clearing: neither binding the page nor counting refreshes the
    // counters.
    EXPECT_EQ(page.counterUpdates, 1);
}

// A browser panel whose home preview list is the grid.
struct PreviewPanel : IPresetBrowserPanel {
    void BuildRows() override {}
    void SyncToCurrentPreset() override {}
    void OnSelectionChanged() override {}
    IFilterView* FindFilterView(const std::string& name) override
    {
        return name == "Home Store Preview Banks List" ? &preview : nullptr;
    }
    // Lives and dies with the panel, so the controller must let go of it before the panel is
    // destroyed.
    RecordingPackGrid preview;
};

TEST_F(SoundStoreCatalogueTest, ThePanelsPreviewShowsTheBankListWhileBothThePageAndThePanelAreBound)
{
    AddPack(11, "Pack A");
    for (const bool pageFirst : {true, false}) {
        SCOPED_TRACE(pageFirst ? "page, then panel" : "panel, then page");
        PreviewPanel panel;
        if (pageFirst) {
            controller.SetSoundStore(&page);
            controller.AttachBrowser(&panel);
        } else {
            controller.AttachBrowser(&panel);
            controller.SetSoundStore(&page);
        }
        controller.UpdateSearch(true);
        EXPECT_EQ(panel.preview.values, std::vector<std::string>{"Pack A"});

        controller.DetachBrowser();
        EXPECT_EQ(panel.preview.list, nullptr) << "the bank list lets the panel's view go with it";
        // Leaves neither side bound, so the next round starts afresh and the check after the loop
        // runs without a page.
        controller.SetSoundStore(nullptr);
    }
    PreviewPanel unbound;
    controller.AttachBrowser(&unbound);
    controller.UpdateSearch(true);
    EXPECT_TRUE(unbound.preview.values.empty()) << "no page bound";
    controller.DetachBrowser();
}

TEST(SoundStoreNewPacksCount, ShowsNinetyNinePlusFromAHundredOn)
{
    // 99 is the last count shown as a number; 100 is the first to become "99+".
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {99, "99"}, {100, "99+"}, {250, "99+"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(SoundStoreController::FormatNewPacksCount(count), text) << count;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
