/*
 * Tests how the controller deletes, selects, loads and shows presets, how it refills the
 * favourites menu, and how it reads an identity back from the database. SelectionTest lists three
 * presets in a known order and records the rows, loads and shows the controller asks for, and the
 * tests compare those records with the expected sequence. The last test uses the plain controller
 * fixture, as it needs neither a host nor a list.
 */
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

// "A", "B" and "C" of "My Bank" listed by the browser's refresh, the loads and shows recorded.
struct SelectionTest : PresetBrowserControllerTest {
    // The files are scanned before the refresh at the end, which puts them into the results. The
    // hooks are attached by then, so a load or selection caused by the refresh would show up in
    // the records.
    SelectionTest()
    {
        for (const char* name : {"A", "B", "C"})
            WritePreset("My Bank", name);
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        controller.SetListView(&list);
        controller.SetHost(&host);
        controller.onLoadPreset = [this](int index) {
            loads.push_back(index);
            // Read inside the callback, because the flag is down again once LoadFirstResult()
            // returns.
            loadingFlags.push_back(controller.IsLoadingFirstResult());
        };
        controller.onShowPreset = [this](int key, int arg) { shown.emplace_back(key, arg); };
        controller.UpdateBrowser(true, false);
    }

    std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : controller.GetModel().Results())
            names.push_back(entry.preset.name);
        return names;
    }

    // Spelled with forward slashes, the form in which the model's current path is compared below.
    std::string PathOf(const std::string& name) const
    {
        return (SynthFolder() / "User" / "My Bank" / name).generic_string();
    }

    FakePresetListView list;
    FakePresetBrowserHost host;
    std::vector<int> loads;
    std::vector<bool> loadingFlags;
    std::vector<std::pair<int, int>> shown;
};

// One deletion and its outcome, with presets given by name so that a case does not depend on row
// numbers before the deletion.
struct DeleteCase {
    std::vector<std::string> deleted;
    std::string current;  // the model's selection before the deletion
    std::vector<std::string> left;
    std::vector<int> selectedAfter;  // also the row loaded
};

struct DeleteSelectedTest : SelectionTest, ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSelectedTest, TheRowThatTakesTheSelectionsPlaceIsLoaded)
{
    const DeleteCase& c = GetParam();
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"}));
    // Sets the current index, which DeleteSelectedPresets() uses as the place to fill. The call
    // also selects a row in the list, so that record is cleared before the deletion.
    controller.SelectPresetByPath(PathOf(c.current));
    list.selectedByController.clear();
    const std::vector<std::string> names = ListedNames();
    // The rows keep the order of the case: {"C", "A"} becomes rows 2 and 0, which covers a
    // selection that is not sorted.
    for (const std::string& name : c.deleted)
        list.selected.push_back(
            static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
    controller.DeleteSelectedPresets();
    EXPECT_EQ(ListedNames(), c.left);
    for (const std::string& name : c.deleted) {
        EXPECT_FALSE(std::filesystem::exists(PathOf(name))) << name;
        // Key 0 means the database no longer knows the path; the line above checks that the file
        // itself is gone.
        EXPECT_EQ(controller.GetModel().GetPresetKeyFromPath(PathOf(name)), 0) << name;
    }
    // One expected vector serves both checks, since a row that is selected after the deletion is
    // also loaded, and no row means no load.
    EXPECT_EQ(list.selectedByController, c.selectedAfter);
    EXPECT_EQ(loads, c.selectedAfter);
}

// For {"A", "B"} with "B" current, the place is 1 and one preset is left; place and count are
// equal, so row 0 is taken. For {"C", "A"} with "A" current, the place is 0 and still fits the one
// remaining row.
INSTANTIATE_TEST_SUITE_P(Selections, DeleteSelectedTest,
                         ::testing::Values(DeleteCase{{"B"}, "B", {"A", "C"}, {1}},
                                           // The last row: the one before it takes its place.
                                           DeleteCase{{"C"}, "C", {"A", "B"}, {1}},
                                           DeleteCase{{"A", "B"}, "B", {"C"}, {0}},
                                           // The old index lies past the shorter list: no load.
                                           DeleteCase{{"A", "B"}, "C", {"C"}, {}},
                                           DeleteCase{{"C", "A"}, "A", {"B"}, {0}}));

TEST_F(SelectionTest, NoSelectedRowDeletesNothing)
{
    int refreshes = 0;
    // Counts from here on, so the fixture's own refresh is not included.
    controller.onBrowserUpdate = [&](bool, bool) { ++refreshes; };
    list.selected = {7};  // outside the results
    // Row 7 yields no path, and without paths the deletion returns before it refreshes or loads.
    controller.DeleteSelectedPresets();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(loads.empty());
}

TEST_F(SelectionTest, ARefreshOfSeveralSelectedRowsRunsTheListsHook)
{
    // Covers no row, one row and two rows, each with and without running the search again; the
    // hook is expected once from two rows on. The counter is reset in each pass.
    for (const std::vector<int>& rows : {std::vector<int>{}, {1}, {0, 2}})
        for (bool rerun : {false, true}) {
            list.selected = rows;
            list.multipleSelectionRefreshes = 0;
            controller.UpdateBrowser(rerun, false);
            EXPECT_EQ(list.multipleSelectionRefreshes, rows.size() >= 2 ? 1 : 0) << rows.size() << rerun;
        }
}

TEST_F(SelectionTest, TheFavouritesMenuIsRefilledInItsPlace)
{
    using Entry = PresetBrowserController::MenuEntry;
    controller.GetModel().AddTag("Blue", "Blue", 0, true, "0087CC");
    // Added with false where the other tags have true, and missing from the expected entries
    // below.
    controller.GetModel().AddTag("Secret", "Secret", 1, false, "000000");
    // Held by reference, so the checks see what each rebuild does to the controller's own menu.
    auto& menu = controller.GetMenuModel();
    menu.push_back({"Other", 1, {{"Keep", 1, 0}}});
    menu.push_back({"My Favorites", 3, {}});  // another kind: not the favourites group
    list.likedSoundsValue = 4;

    controller.RebuildFavouritesMenu();
    controller.GetModel().AddTag("Green", "Green", 2, true, "00AA00");
    // The second rebuild must find the group made by the first and replace its entries. If it
    // added another group, the size would be 4, and if it appended, "Liked Sounds" and "Blue"
    // would appear twice.
    controller.RebuildFavouritesMenu();
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].entries, (std::vector<Entry>{{"Keep", 1, 0}}));
    EXPECT_TRUE(menu[1].entries.empty());
    EXPECT_EQ(menu[2].name, "My Favorites");
    EXPECT_EQ(menu[2].kind, 6);
    EXPECT_EQ(menu[2].entries, (std::vector<Entry>{{"Liked Sounds", 7, 4}, {"Blue", 8, 0}, {"Green", 8, 0}}));

    // The number beside "Liked Sounds" came from the list view, so without one it falls back to 0.
    controller.SetListView(nullptr);
    controller.RebuildFavouritesMenu();
    EXPECT_EQ(menu[2].entries.front(), (Entry{"Liked Sounds", 7, 0}));
}

TEST_F(SelectionTest, SelectingByPath)
{
    EXPECT_TRUE(controller.SelectPresetByPath(PathOf("B")));
    EXPECT_EQ(controller.GetModel().CurrentPresetPath(), PathOf("B"));
    EXPECT_EQ(controller.GetModel().CurrentPreset().name, "B");
    EXPECT_EQ(controller.GetModel().CurrentIndex(), 1);
    // Selecting by path sets the current index and leaves no separately selected row.
    EXPECT_EQ(controller.GetModel().SelectedIndex(), -1);

    EXPECT_FALSE(controller.SelectPresetByPath(PathOf("Z")));
    EXPECT_TRUE(controller.GetModel().CurrentPresetPath().empty());
    EXPECT_EQ(controller.GetModel().CurrentIndex(), -1);
    // The unknown path "Z" must also reach the list, as row -1, so that the old row does not stay
    // marked.
    EXPECT_EQ(list.selectedByController, (std::vector<int>{1, -1}));
}

TEST_F(SelectionTest, LoadingTheFirstResult)
{
    controller.LoadFirstResult();
    EXPECT_EQ(loads, (std::vector<int>{0}));
    EXPECT_EQ(loadingFlags, (std::vector<bool>{true}));
    EXPECT_FALSE(controller.IsLoadingFirstResult());
    EXPECT_EQ(controller.GetModel().SelectedIndex(), 0);

    // With no results the call returns before the callback, so the count of loads stays at 1.
    controller.GetModel().ClearResults();
    controller.LoadFirstResult();
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(SelectionTest, ShowingTheCurrentPreset)
{
    constexpr std::int32_t kTwoPartSynth = 4302;
    InstrumentInfo info = BrowsedSynthInfo();
    info.MultiPart = true;
    Testing::ScopedInstrument twoPart(kTwoPartSynth, info);
    const int keyOfB = controller.GetModel().GetPresetKeyFromPath(PathOf("B"));
    const int keyOfC = controller.GetModel().GetPresetKeyFromPath(PathOf("C"));
    PresetDataId b("My Bank", "B", "Bass", ""), c("My Bank", "C", "Bass", "");
    b.instrument = c.instrument = kBrowsedSynth;

    host.current = b;
    controller.ShowCurrentPreset(5);
    // A multi-part preset in mode 0 shows its first part.
    host.current = PresetDataId("My Bank", "Host", "Bass", "");
    host.current.instrument = kTwoPartSynth;
    // "C" comes first although "B" was shown just before, so keyOfC in the result can only come
    // from the first part.
    host.parts = {c, b};
    controller.ShowCurrentPreset(6);
    host.current.mode = 1;  // itself, which the database does not list
    controller.ShowCurrentPreset(7);
    // Three calls but two entries: the call with argument 7 finds no file for "Host" and shows
    // nothing.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{keyOfB, 5}, {keyOfC, 6}}));
}

TEST_F(PresetBrowserControllerTest, ReadingAnIdentityBackFromTheDatabase)
{
    PresetDataId written;
    // The database row refers to the variation by a key, so getting 1 back shows that the key was
    // translated into the index again.
    written.variationIndex = 1;  // "Poly"
    written.characteristics = {{"Timbre", {"Dark", "Warm"}}, {"Genre", {"Ambient"}}};
    written.keyValues = {{"Author", "Me"}, {"Source", "Scan"}};
    written.artist = "Someone";
    const std::string path = WritePreset("My Bank", "Bass 1", written).generic_string();
    // A second preset in the same bank makes sure the path condition picks the row, not just the
    // first one in the table.
    WritePreset("My Bank", "Bass 2");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));

    const PresetDataId read = controller.ReadPresetIdByPath(path);
    EXPECT_EQ(read.name, "Bass 1");
    EXPECT_EQ(read.bank, "My Bank");
    EXPECT_EQ(read.instrument, kBrowsedSynth);
    EXPECT_EQ(read.artist, "Someone");
    EXPECT_EQ(read.variationIndex, 1);
    EXPECT_EQ(read.characteristics, written.characteristics);
    // With the keys the preset file writes from the identity's own fields.
    EXPECT_EQ(read.keyValues.at("Author"), "Me");
    EXPECT_EQ(read.keyValues.at("Source"), "Scan");

    // A path the database does not hold gives a default identity, not an error.
    EXPECT_EQ(controller.ReadPresetIdByPath(path + "x"), PresetDataId());
    EXPECT_EQ(PresetBrowserController::FlattenCharacteristics(read.characteristics),
              (std::vector<std::string>{"Ambient", "Dark", "Warm"}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
