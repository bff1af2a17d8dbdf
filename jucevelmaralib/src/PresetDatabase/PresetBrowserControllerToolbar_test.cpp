#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

namespace Velmara::JuceVelmaraLib {
namespace ToolbarOperationsTests {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using Names = std::vector<std::string>;

struct CountingToolbar : IPresetToolbar {
    void UpdateFavorite() override { ++favoriteUpdates; }
    int favoriteUpdates = 0;
};

struct RowCountingPanel : IPresetBrowserPanel {
    void BuildRows() override { ++rows; }
    void SyncToCurrentPreset() override {}
    void OnSelectionChanged() override {}
    int rows = 0;
};

// "Alpha" and "Beta" of "My Bank", "Gamma" of "analog" (user banks) and "Delta" of the factory bank
// "Factory Pads", listed in that name order: Alpha, Beta, Delta, Gamma.
struct ToolbarOperationsTest : PresetBrowserControllerTest {
    ToolbarOperationsTest()
    {
        WritePreset("My Bank", "Alpha");
        WritePreset("My Bank", "Beta");
        WritePreset("analog", "Gamma");
        WriteFactoryPreset("Factory Pads", "Delta");
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        controller.SetHost(&host);
        controller.UpdateBrowser(true, false);
    }

    void WriteFactoryPreset(const std::string& bank, const std::string& name)
    {
        PresetData data;
        data.id = PresetDataId(bank, name, "Pad", "");
        data.id.instrument = kBrowsedSynth;
        data.id.isFactory = true;
        data.id.variationIndex = 0;
        const fs::path path = SynthFolder() / "Factory" / bank / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, data));
    }

    Names ResultNames()
    {
        Names names;
        for (const auto& entry : controller.GetModel().Results())
            names.push_back(entry.preset.name);
        return names;
    }
    int IndexOf(const std::string& name)
    {
        const Names names = ResultNames();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }
    const PresetBrowserModel::ResultEntry& Entry(const std::string& name)
    {
        return controller.GetModel().Results().at(static_cast<std::size_t>(IndexOf(name)));
    }
    PresetDataId FileIdentity(const std::string& path) const
    {
        PresetData data;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, data, 0)) << path;
        return data.id;
    }

    FakePresetBrowserHost host;
    FakePresetListView list;
};

TEST_F(ToolbarOperationsTest, AStepMovesTheSelectionFromWhereTheBrowserIsAndWrapsAround)
{
    ASSERT_EQ(ResultNames(), (Names{"Alpha", "Beta", "Delta", "Gamma"}));
    struct Case {
        const char* what;
        int steps;  // negative: backward
        std::vector<int> listRows{};
        int selected = -1;
        const char* modelCurrent = nullptr;
        const char* hostCurrent = nullptr;
        const char* expected = nullptr;
    };
    const Case cases[] = {
        {.what = "from nothing forward", .steps = 1, .expected = "Alpha"},
        {.what = "from nothing backward", .steps = -1, .expected = "Gamma"},
        {.what = "past the last", .steps = 1, .selected = 3, .expected = "Alpha"},
        {.what = "before the first", .steps = -1, .selected = 0, .expected = "Gamma"},
        {.what = "two steps past the last", .steps = 2, .selected = 3, .expected = "Beta"},
        {.what = "the list's last row first",
         .steps = 1,
         .listRows = {0, 1},
         .selected = 3,
         .expected = "Delta"},
        {.what = "the list's first row backward", .steps = -1, .listRows = {2, 1}, .expected = "Alpha"},
        {.what = "a row outside the results",
         .steps = 1,
         .listRows = {9},
         .selected = 1,
         .expected = "Delta"},
        {.what = "the model's current preset", .steps = 1, .modelCurrent = "Beta", .expected = "Delta"},
        {.what = "the host's current preset", .steps = -1, .hostCurrent = "Delta", .expected = "Beta"},
    };
    controller.SetListView(&list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.selected = c.listRows;
        controller.GetModel().SetSelectedIndex(c.selected);
        controller.GetModel().ClearCurrentPreset();
        if (c.modelCurrent != nullptr)
            controller.GetModel().SetCurrentPreset(Entry(c.modelCurrent).preset,
                                                   Entry(c.modelCurrent).filePath, -1);
        host.current = c.hostCurrent != nullptr ? Entry(c.hostCurrent).preset : PresetDataId();

        const int moved = c.steps > 0 ? controller.MoveToNextPreset(c.steps)
                                      : controller.MoveToPreviousPreset(-c.steps);

        EXPECT_EQ(moved, IndexOf(c.expected));
        std::string path;
        ASSERT_TRUE(controller.GetSelectedPresetPath(path));
        EXPECT_EQ(path, Entry(c.expected).filePath);
        EXPECT_EQ(controller.GetSelectedRecord().name, c.expected);
        EXPECT_EQ(controller.GetSelectedRecord().bank, Entry(c.expected).preset.bank);
    }
}

TEST_F(ToolbarOperationsTest, WithoutResultsAStepMovesNowhere)
{
    controller.CurrentFilter().search = "no such preset";
    controller.UpdateBrowser(true, false);
    ASSERT_TRUE(controller.GetModel().Results().empty());

    EXPECT_EQ(controller.MoveToNextPreset(1), -1);
    EXPECT_EQ(controller.MoveToPreviousPreset(1), -1);
    std::string path = "untouched";
    EXPECT_FALSE(controller.GetSelectedPresetPath(path));
    EXPECT_EQ(controller.GetSelectedRecord(), PresetDataId());
}

TEST_F(ToolbarOperationsTest, TheBrowserFollowsAToolbarStepToAListedFile)
{
    controller.SetListView(&list);
    controller.MoveToNextPreset(1);
    std::string path;
    ASSERT_TRUE(controller.GetSelectedPresetPath(path));

    controller.OnToolbarPresetSelected(path);
    controller.OnToolbarPresetSelected((SynthFolder() / "User" / "My Bank" / "Gone").generic_string());

    EXPECT_THAT(list.selectedByController, ElementsAre(0)) << "the file not listed selects no row";
    EXPECT_EQ(controller.GetModel().CurrentPreset().name, "Alpha");
    EXPECT_EQ(controller.GetModel().CurrentPresetPath(), path);
    EXPECT_EQ(controller.MoveToNextPreset(1), 1) << "the next step goes on from there";
}

TEST_F(ToolbarOperationsTest, AfterTheMenuFollowedAPresetTheMenusPresetIsTheSelectedOne)
{
    controller.SetListView(&list);
    controller.MoveToNextPreset(1);
    ASSERT_TRUE(controller.FollowsToolbarSelection());

    controller.FollowToolbarSelection(true);
    controller.GetModel().SetCurrentPreset(Entry("Gamma").preset, Entry("Gamma").filePath, -1);

    std::string path;
    ASSERT_TRUE(controller.GetSelectedPresetPath(path));
    EXPECT_EQ(path, Entry("Gamma").filePath);
    controller.FollowToolbarSelection(false);
    EXPECT_EQ(controller.GetSelectedRecord().name, "Alpha") << "after a type choice its first preset";
    EXPECT_THAT(list.selectedByController, ElementsAre(-1, 0));
}

TEST_F(ToolbarOperationsTest, ThereIsNoSelectionToFollowWithoutAListView)
{
    EXPECT_FALSE(controller.FollowsToolbarSelection());
}

TEST_F(ToolbarOperationsTest, BankNamesFollowTheModeTheFactoryChoiceAndTheProduct)
{
    WritePreset("Secret", "Hidden");
    WritePreset("Elsewhere", "Other");
    EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    Rows(Sql("UPDATE Preset_Id SET hide_in_browser = 1 WHERE name = 'Hidden'"));
    Rows(Sql("UPDATE Preset_Id SET instrument_key = ? WHERE name = 'Other'",
             {std::int64_t{kBrowsedSynth + 1}}));
    struct Case {
        int mode;
        int factoryChoice;
        std::optional<std::int32_t> product;
        Names banks;
    };
    const Case cases[] = {
        {2, 2, kBrowsedSynth, {"analog", "Factory Pads", "My Bank", "Secret"}},
        {1, 2, kBrowsedSynth, {"analog", "Factory Pads", "My Bank"}},
        {0, 2, kBrowsedSynth, {"analog", "Factory Pads", "My Bank"}},
        {2, 0, kBrowsedSynth, {"Factory Pads"}},
        {2, 1, kBrowsedSynth, {"analog", "My Bank", "Secret"}},
        {2, 2, std::nullopt, {"analog", "Elsewhere", "Factory Pads", "My Bank", "Secret"}},
        {2, 2, kBrowsedSynth + 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " factory " << c.factoryChoice << " product "
                                        << c.product.value_or(0));
        EXPECT_EQ(controller.GetBankNames(c.mode, c.factoryChoice, c.product), c.banks);
    }
}

TEST_F(ToolbarOperationsTest, ABankOfFactoryAndUserPresetsIsNamedOnce)
{
    WriteFactoryPreset("My Bank", "Epsilon");
    EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));

    EXPECT_EQ(controller.GetBankNames(2, 2, kBrowsedSynth), (Names{"analog", "Factory Pads", "My Bank"}));
}

TEST_F(ToolbarOperationsTest, ActiveFiltersCountEverySelectedValueAndTheResetClearsThem)
{
    controller.GetFilterSet(FilterCategory::Bank).SetSelection({"My Bank", "analog"}, false);
    controller.GetFilterSet(FilterCategory::Type).SetSelection({"Bass"}, false);
    controller.SetBrowseMode(1, false);
    EXPECT_EQ(controller.GetActiveFiltersCount(), 3);

    controller.ResetFilters(true);

    EXPECT_EQ(controller.GetActiveFiltersCount(), 0);
    EXPECT_EQ(controller.GetBrowseMode(), 0);
    EXPECT_EQ(ResultNames(), (Names{"Alpha", "Beta", "Delta", "Gamma"})) << "refreshed without the filters";
}

TEST_F(ToolbarOperationsTest, TheCurrentPresetsFavouriteGoesToItsRowItsFileTheHostAndTheToolbar)
{
    CountingToolbar toolbar;
    RowCountingPanel panel;
    controller.AttachToolbar(&toolbar);
    controller.AttachBrowser(&panel);
    const std::string path = Entry("Beta").filePath;
    host.current = FileIdentity(path);

    for (bool favorite : {true, false}) {
        SCOPED_TRACE(favorite);
        controller.SetCurrentPresetFavorite(favorite);

        EXPECT_EQ(Entry("Beta").preset.isFavorite, favorite);
        EXPECT_EQ(Rows(Sql("SELECT favorite FROM Preset_Id WHERE name = 'Beta'")),
                  Names{favorite ? "1" : "0"});
        EXPECT_EQ(FileIdentity(path).isFavorite, favorite);
        EXPECT_EQ(host.current.isFavorite, favorite);
    }
    EXPECT_FALSE(Entry("Alpha").preset.isFavorite);
    EXPECT_EQ(toolbar.favoriteUpdates, 2);
    EXPECT_EQ(panel.rows, 2);
}

TEST_F(ToolbarOperationsTest, ASinglePresetOfAMultiPartInstrumentMarksItsFirstPart)
{
    constexpr std::int32_t kTwoPartSynth = kBrowsedSynth + 1;
    InstrumentInfo info = BrowsedSynthInfo();
    info.MultiPart = true;
    Testing::ScopedInstrument twoPart(kTwoPartSynth, info);
    host.current = PresetDataId("My Bank", "Host", "Bass", "");
    host.current.instrument = kTwoPartSynth;
    host.parts = {FileIdentity(Entry("Gamma").filePath), FileIdentity(Entry("Beta").filePath)};

    controller.SetCurrentPresetFavorite(true);

    EXPECT_EQ(Rows(Sql("SELECT name FROM Preset_Id WHERE favorite = 1")), Names{"Gamma"});
    EXPECT_TRUE(host.current.isFavorite);
}

TEST_F(ToolbarOperationsTest, AnUnlistedCurrentPresetsFavouriteReachesOnlyTheHostAndTheToolbar)
{
    CountingToolbar toolbar;
    controller.AttachToolbar(&toolbar);
    host.current = PresetDataId("My Bank", "Unsaved", "Bass", "");
    host.current.instrument = kBrowsedSynth;

    controller.SetCurrentPresetFavorite(true);

    EXPECT_TRUE(host.current.isFavorite);
    EXPECT_EQ(Rows(Sql("SELECT COUNT(*) FROM Preset_Id WHERE favorite = 1")), Names{"0"});
    EXPECT_EQ(toolbar.favoriteUpdates, 1);
}

TEST_F(ToolbarOperationsTest, LoadsAndSavesGoToTheHost)
{
    controller.LoadPresetFromPath(true, 2, Entry("Beta").filePath, 3, 0);
    controller.LoadPresetFromPath(false, 0, "", 3, 0);
    host.saveResult = false;
    const PresetDataId id("My Bank", "Beta 2", "Bass", "");

    EXPECT_FALSE(controller.SaveCurrentPreset(id, 1));
    host.saveResult = true;
    EXPECT_TRUE(controller.SaveCurrentPreset(id, 0));

    EXPECT_THAT(host.loads, ElementsAre(std::pair{Entry("Beta").filePath, 2}));
    EXPECT_EQ(log.ErrorLines().size(), 1u) << "the empty path";
    ASSERT_EQ(host.saves.size(), 2u);
    EXPECT_EQ(host.saves[1].first, id);
    EXPECT_EQ(host.saves[0].second, 1);
}

TEST_F(ToolbarOperationsTest, WithoutAHostNothingIsLoadedSavedOrOffered)
{
    controller.SetHost(nullptr);
    controller.LoadPresetFromPath(true, 0, Entry("Beta").filePath, 3, 0);

    EXPECT_FALSE(controller.SaveCurrentPreset(Entry("Beta").preset, 0));
    EXPECT_FALSE(controller.CanSaveCurrentPreset());
    EXPECT_FALSE(controller.CanSavePresetAs());
    EXPECT_FALSE(controller.CanDeleteCurrentPreset());
    EXPECT_EQ(log.ErrorLines().size(), 1u);
}

TEST_F(ToolbarOperationsTest, SavingAndDeletingAreOfferedForWhatMayBeWritten)
{
    struct Case {
        const char* what;
        const char* current;  // a listed preset, else an unlisted one of "My Bank" or none
        bool soundDesign = false;
        bool factoryDeletable = false;
        bool save, saveAs, remove;
    };
    const Case cases[] = {
        {"a user preset", "Beta", false, false, true, true, true},
        {"a factory preset", "Delta", false, false, false, true, false},
        {"a factory preset in sound design", "Delta", true, false, true, true, true},
        {"a factory preset the product lets go", "Delta", false, true, false, true, true},
        {"an unlisted user preset", "Unsaved", false, false, true, true, false},
        {"no current preset", "", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = c.current;
        host.current = name.empty() ? PresetDataId() : PresetDataId("My Bank", name, "Bass", "");
        if (name == "Beta" || name == "Delta")
            host.current = FileIdentity(Entry(name).filePath);
        host.soundDesign = c.soundDesign;
        host.factoryDeletable = c.factoryDeletable;

        EXPECT_EQ(controller.CanSaveCurrentPreset(), c.save);
        EXPECT_EQ(controller.CanSavePresetAs(), c.saveAs);
        EXPECT_EQ(controller.CanDeleteCurrentPreset(), c.remove);
    }
}

TEST_F(ToolbarOperationsTest, ANewPresetStartsFromTheOpeningPresetFileWhenThereIsOne)
{
    Velmara::Testing::IsolatedHome home;
    const fs::path opening = fs::path(home.Home()) /
                             ".local/share/Velmara/TessaroCenter/tmp/defaultpreset.pref";
    EXPECT_EQ(controller.GetNewPresetTemplatePath(), "");

    fs::create_directories(opening.parent_path());
    std::ofstream(opening) << "x";

    EXPECT_EQ(controller.GetNewPresetTemplatePath(), opening.string());
}

TEST_F(ToolbarOperationsTest, ALibraryWhoseDatabaseCannotBeOpenedIsNotReady)
{
    PresetBrowserController unusable(OpenPresetDatabase(folder.WriteFile("not a folder", "x")), root);

    EXPECT_FALSE(unusable.IsLibraryReady());
    EXPECT_TRUE(controller.IsLibraryReady());
}

}  // namespace ToolbarOperationsTests
}  // namespace Velmara::JuceVelmaraLib
