/*
 * Runs the browser controller against four scanned presets and compares the names it lists after
 * each user action. Fakes stand in for the list view, the host, the panel and the filter views,
 * and record what the controller asks of them. The listed names come from the model, so a test
 * also sees when a changed filter has not been queried yet. Several tests rely on that gap between
 * setting something and refreshing.
 */
#include "jucevelmaralib/src/PresetDatabase/testing/FakeFilterView.h"
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

namespace Velmara::JuceVelmaraLib {
namespace {

using Names = std::vector<std::string>;

// A browser panel that counts what the controller asks of it.
struct CountingPanel : IPresetBrowserPanel {
    void BuildRows() override { ++rows; }
    void SyncToCurrentPreset() override { ++syncs; }
    void OnSelectionChanged() override { ++selections; }
    int rows = 0, syncs = 0, selections = 0;
};

// "A" (liked) and "B" (liked, tagged "Red") of "X", "C" (tagged "Red") and "D" of "Y".
struct BrowseTest : PresetBrowserControllerTest {
    // The scan comes before the tagging, which finds the presets by the paths of their rows. The
    // list view and the host are attached last, so they record nothing of the setup.
    BrowseTest()
    {
        PresetDataId liked;
        liked.isFavorite = true;
        WritePreset("X", "A", liked);
        WritePreset("X", "B", liked);
        WritePreset("Y", "C");
        WritePreset("Y", "D");
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        EXPECT_TRUE(
            controller.GetTagsController().AddPresetsToTag({PathOf("X", "B"), PathOf("Y", "C")}, "Red"));
        controller.SetListView(&list);
        controller.SetHost(&host);
    }

    // Uses forward slashes, the form in which the paths are handed to the controller and compared
    // in the database.
    std::string PathOf(const std::string& bank, const std::string& name) const
    {
        return (SynthFolder() / "User" / bank / name).generic_string();
    }

    // Keeps the order of the results, so comparing the names checks the sorting as well as the
    // filter.
    Names ListedNames()
    {
        Names names;
        for (const auto& entry : controller.GetModel().Results())
            names.push_back(entry.preset.name);
        return names;
    }

    FakePresetListView list;
    FakePresetBrowserHost host;
};

struct BrowseModeCase {
    const char* what;
    int mode;
    bool favoritesOnly;
    Names listed;
};

struct BrowseModeTest : BrowseTest, ::testing::WithParamInterface<BrowseModeCase> {};

TEST_P(BrowseModeTest, TheModeAndTheFavouritesFlagChooseTheListedPresets)
{
    const BrowseModeCase& c = GetParam();
    // The tag is selected in every case, which shows that modes other than 2 ignore it. It has to
    // come before SetBrowseMode, which copies the selection into the filter.
    controller.GetTagsController().SetSelection("Red");
    controller.SetFavoritesOnly(c.favoritesOnly);
    controller.SetBrowseMode(c.mode, true);
    EXPECT_EQ(controller.GetBrowseMode(), c.mode);
    EXPECT_EQ(ListedNames(), c.listed) << c.what;
}

// "A" and "B" are liked, "B" and "C" carry the tag. Mode 2 alone gives "B" and "C", and the
// favourites flag narrows that to "B". Mode 3 lists all four because the fixture writes them as
// user presets.
INSTANTIATE_TEST_SUITE_P(BrowseModes, BrowseModeTest,
                         ::testing::Values(BrowseModeCase{"all", 0, false, {"A", "B", "C", "D"}},
                                           BrowseModeCase{"liked", 1, false, {"A", "B"}},
                                           BrowseModeCase{"the selected tag", 2, false, {"B", "C"}},
                                           BrowseModeCase{"the tag's liked ones", 2, true, {"B"}},
                                           BrowseModeCase{"all, liked only", 0, true, {"A", "B"}},
                                           BrowseModeCase{"the user's own", 3, false, {"A", "B", "C", "D"}}));

TEST_F(BrowseTest, ARefreshWithoutItsOwnQueryLeavesTheModeForTheNext)
{
    controller.UpdateBrowser(true, false);
    // Without a refresh only the filter changes: the old four names stay until the next
    // UpdateBrowser, which then queries with mode 1.
    controller.SetBrowseMode(1, false);
    EXPECT_EQ(ListedNames(), (Names{"A", "B", "C", "D"}));
    controller.UpdateBrowser(true, false);
    EXPECT_EQ(ListedNames(), (Names{"A", "B"}));
}

TEST_F(BrowseTest, TheRememberedSortOrdersTheTiesOfTheSortMode)
{
    // The main order puts the presets of "X" before those of "Y" and ties within each bank. The
    // remembered sort, descending, settles the ties: "B" before "A", then "D" before "C".
    controller.SetRememberedSort(1, true);
    controller.SetSortMode(5);
    controller.SetSortDescending(false);
    controller.UpdateBrowser(true, false);
    EXPECT_EQ(ListedNames(), (Names{"B", "A", "D", "C"}));
    EXPECT_EQ(controller.GetRememberedSortMode(), 1);
    EXPECT_TRUE(controller.IsRememberedSortDescending());
    // No column has the number 99, so the sort mode reads back as 0.
    controller.SetSortMode(99);
    EXPECT_EQ(controller.GetSortMode(), 0);
}

struct PanelRefreshCase {
    bool scroll;
    std::vector<int> selected;
    int syncs, selections;
};

struct PanelRefreshTest : BrowseTest, ::testing::WithParamInterface<PanelRefreshCase> {};

TEST_P(PanelRefreshTest, EveryRefreshBuildsTheRowsAndScrollingFollowsTheCurrentPreset)
{
    const PanelRefreshCase& c = GetParam();
    CountingPanel panel;
    controller.AttachBrowser(&panel);
    // The selection is set on the fake list before the refresh, as the controller looks at it
    // while refreshing.
    list.selected = c.selected;
    controller.UpdateBrowser(true, c.scroll);
    EXPECT_EQ(panel.rows, 1);
    EXPECT_EQ(panel.syncs, c.syncs);
    EXPECT_EQ(panel.selections, c.selections);
    // A detached panel gets no more calls, so its row count stays at 1 through the second refresh.
    controller.DetachBrowser();
    controller.UpdateBrowser(true, c.scroll);
    EXPECT_EQ(panel.rows, 1);
}

// The sync count follows the scroll flag alone. The selection call comes with two or three
// selected rows but not with none or one, whether the refresh scrolls or not.
INSTANTIATE_TEST_SUITE_P(PanelRefreshes, PanelRefreshTest,
                         ::testing::Values(PanelRefreshCase{false, {}, 0, 0},
                                           PanelRefreshCase{true, {1}, 1, 0},
                                           PanelRefreshCase{true, {0, 2}, 1, 1},
                                           PanelRefreshCase{false, {0, 1, 2}, 0, 1}));

TEST_F(BrowseTest, ARowInTheResultsBecomesCurrentAndIsLoaded)
{
    std::vector<int> loads;
    controller.onLoadPreset = [&](int row) { loads.push_back(row); };
    controller.UpdateBrowser(true, false);
    // Four results make 0 to 3 the valid rows, so 4 and -1 lie just outside at either end. Neither
    // may reach the load callback.
    EXPECT_FALSE(controller.SelectPresetAt(4));
    EXPECT_FALSE(controller.SelectPresetAt(-1));
    EXPECT_TRUE(loads.empty());
    ASSERT_TRUE(controller.SelectPresetAt(2));
    EXPECT_EQ(loads, std::vector<int>{2});
    EXPECT_EQ(list.selectedByController, std::vector<int>{2});
    EXPECT_EQ(controller.GetModel().CurrentPreset().name, "C");
    EXPECT_EQ(controller.GetModel().CurrentIndex(), 2);
    EXPECT_EQ(controller.GetCurrentPresetId().name, "") << "the host's current preset comes first";
    // Without a host the answer comes from the model, which has held "C" since the row was
    // selected.
    controller.SetHost(nullptr);
    EXPECT_EQ(controller.GetCurrentPresetId().name, "C");
}

TEST_F(BrowseTest, ResettingTheSelectionAnswersThePresetItShowed)
{
    controller.UpdateBrowser(true, false);
    // Index 1 is "B" in the default order "A", "B", "C", "D".
    controller.GetModel().SetSelectedIndex(1);
    EXPECT_EQ(controller.ResetSelection(false).name, "B");
    EXPECT_EQ(controller.GetModel().SelectedIndex(), -1);
    EXPECT_TRUE(list.selectedByController.empty());
    // Nothing is selected any more, so the returned id is empty. The list view is still told to
    // select -1, because this time the list is to be cleared too.
    EXPECT_EQ(controller.ResetSelection(true).name, "");
    EXPECT_EQ(list.selectedByController, std::vector<int>{-1});
}

TEST_F(BrowseTest, ClearingTheFilterSelectionsListsEveryPresetAgain)
{
    // Toggling the bank refreshes at once, which is why the list is already down to the two
    // presets of "X".
    controller.GetFilterSet(FilterCategory::Bank).Toggle("X", false, true);
    ASSERT_EQ(ListedNames(), (Names{"A", "B"}));
    // Clears the set and the filter values together but runs no query, so the two names stay
    // listed until the call that asks for a refresh.
    controller.ClearFilterSelections(false);
    EXPECT_TRUE(controller.GetFilterSet(FilterCategory::Bank).ToVector().empty());
    EXPECT_TRUE(controller.CurrentFilter().banks.empty());
    EXPECT_EQ(ListedNames(), (Names{"A", "B"})) << "no refresh asked";
    controller.ClearFilterSelections(true);
    EXPECT_EQ(ListedNames(), (Names{"A", "B", "C", "D"}));
}

TEST_F(BrowseTest, OpeningAFilterPanelReloadsTheFilterViewsOnce)
{
    FakeFilterView banks;
    controller.GetFilterSet(FilterCategory::Bank).AddView(&banks);
    // Fills the view with "X" and "Y", the state before "Z" is added.
    controller.RefreshFilterViews();
    WritePreset("Z", "E");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    controller.SetFilterPanelOpen(FilterCategory::Bank, true);
    EXPECT_EQ(banks.values, (Names{"X", "Y", "Z"}));
    EXPECT_TRUE(controller.IsFilterPanelOpen(FilterCategory::Bank));
    WritePreset("W", "F");
    // The scan by itself does not reload the view. "W" is in the database from here on but shows
    // only once the panels are closed.
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    controller.SetFilterPanelOpen(FilterCategory::Bank, true);
    EXPECT_EQ(banks.values, (Names{"X", "Y", "Z"})) << "it was open already";
    controller.CloseFilterPanels();
    EXPECT_FALSE(controller.IsFilterPanelOpen(FilterCategory::Bank));
    EXPECT_EQ(banks.values, (Names{"W", "X", "Y", "Z"}));
}

TEST_F(BrowseTest, AFavouriteReachesTheRowAndWithNotifyTheDatabase)
{
    controller.UpdateBrowser(true, false);
    // Row 3 is "D". Its database key is passed as text, the form SetPresetFavorite takes.
    const std::string key = std::to_string(controller.GetModel().Results()[3].key);
    controller.SetPresetFavorite(key, true, false, 3, false);
    EXPECT_TRUE(controller.GetModel().Results()[3].preset.isFavorite);
    // The new query reads the database, where "D" is still not liked, and so drops the change made
    // to the row.
    controller.SetBrowseMode(1, true);
    EXPECT_EQ(ListedNames(), (Names{"A", "B"})) << "not written without notify";
    // Row 9 is beyond the results, so only the database is written and the next query lists "D".
    controller.SetPresetFavorite(key, true, false, 9, true);
    controller.UpdateBrowser(true, false);
    EXPECT_EQ(ListedNames(), (Names{"A", "B", "D"}));
    // Neither part can act here: the text gives no key and row -1 is no row.
    controller.SetPresetFavorite("not a key", false, false, -1, true);
    EXPECT_EQ(ListedNames(), (Names{"A", "B", "D"}));
}

// "D" is featured for the browsed instrument, "C" only for another one: the featured order lists "D"
// first and only its row reads featured.
TEST_F(BrowseTest, TheCurrentInstrumentsFeaturedPresetIsMarkedAndOrderedFirst)
{
    // Links the preset to an instrument with the same position each time, so only the instrument
    // key decides whose featured preset it is.
    const auto feature = [&](const std::string& name, std::int64_t instrument) {
        controller.GetModel().GetDatabase().Execute(
            Sql("INSERT INTO Featured (featured_idx, instrument_key, preset_key) SELECT 1, ?, key_id FROM "
                "Preset_Id WHERE name = ?",
                {instrument, name}));
    };
    feature("D", kBrowsedSynth);
    feature("C", kBrowsedSynth + 1);
    // "D" moves ahead through its featured mark, and the others follow as "A", "B", "C". "C" gains
    // nothing from being featured for another instrument.
    controller.SetSortMode(1);
    controller.SetSortDescending(false);
    controller.SetFeatured(true);
    controller.UpdateBrowser(true, false);
    EXPECT_EQ(ListedNames(), (Names{"D", "A", "B", "C"}));
    std::vector<bool> featured;
    for (const auto& entry : controller.GetModel().Results())
        featured.push_back(entry.featured);
    EXPECT_EQ(featured, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
