#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

TEST_F(PresetBrowserControllerTest, AMissingRootFolderIsOneErrorLine)
{
    EXPECT_FALSE(controller.ProcessPresetsFiles(root / "Nope", "", false));
    const std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].find("[DIR NOT FOUND] Cannot process presets \"" + (root / "Nope").generic_string() + "\""),
        std::string::npos);
}

TEST_F(PresetBrowserControllerTest, TheBankFilterIgnoresLetterCase)
{
    WritePreset("My Bank", "Bass 1");
    WritePreset("Other", "Lead 1");
    struct Case {
        const char* filter;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{"Nothing", {}}, Case{"my bank", {"Bass 1"}}, Case{"", {"Bass 1", "Lead 1"}}}) {
        EXPECT_EQ(controller.ProcessPresetsFiles(SynthFolder(), c.filter, false), !c.names.empty())
            << c.filter;
        EXPECT_EQ(Rows("SELECT name FROM Preset_Id ORDER BY name"), c.names) << c.filter;
        controller.GetModel().GetDatabase().Execute("DELETE FROM Preset_Id");
    }
}

TEST_F(PresetBrowserControllerTest, RowsAreCommittedAfterEvery33rdPreset)
{
    struct Case {
        int presets;
        std::size_t commits;  // the names' transaction, the inner commits, the last one
    };
    for (const Case& c : {Case{32, 2}, Case{33, 3}, Case{66, 4}}) {
        for (int i = 0; i < c.presets; ++i)
            WritePreset("Bank " + std::to_string(c.presets), "P" + std::to_string(i));
        const std::size_t before = Count(log.Lines(), "[execute] COMMIT");
        EXPECT_TRUE(
            controller.ProcessPresetsFiles(SynthFolder(), "Bank " + std::to_string(c.presets), false));
        EXPECT_EQ(Count(log.Lines(), "[execute] COMMIT") - before, c.commits) << c.presets;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Preset_Id"), std::vector<std::string>{"131"});
}

TEST_F(PresetBrowserControllerTest, KnownFilesAreRewrittenOnlyWhenTheirTimeDiffers)
{
    const fs::path path = WritePreset("My Bank", "Bass 1");
    const fs::file_time_type written = fs::last_write_time(path);
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    const std::vector<std::string> row = Rows("SELECT key_id, time_last_save FROM Preset_Id");
    ASSERT_EQ(row.size(), 2u);
    PresetDataId changed;
    changed.comment = "rewritten";
    WritePreset("My Bank", "Bass 1", changed);
    // From the first write's time: the rewrite may fall in a later second.
    fs::last_write_time(path, written + std::chrono::seconds(5));
    const std::string newTime = std::to_string(std::stoll(row[1]) + 5);

    struct Case {
        std::string recorded;
        bool queued;
        std::string comment;
    };
    for (const Case& c :
         {Case{newTime, false, ""}, Case{"not a time", false, ""}, Case{row[1], true, "rewritten"}}) {
        PresetBrowserController::KnownPresetFiles known{{path.generic_string(), {c.recorded, row[0]}}};
        EXPECT_EQ(controller.ProcessPresetsFiles(SynthFolder(), known, "", false), c.queued) << c.recorded;
        EXPECT_EQ(Rows("SELECT comment FROM Preset_Id"), std::vector<std::string>{c.comment}) << c.recorded;
    }
    EXPECT_EQ(Rows("SELECT key_id, time_last_save FROM Preset_Id"),
              (std::vector<std::string>{row[0], newTime}));

    std::ofstream(path, std::ios::trunc) << "damaged";
    PresetBrowserController::KnownPresetFiles known{{path.generic_string(), {"1", row[0]}}};
    EXPECT_FALSE(controller.ProcessPresetsFiles(SynthFolder(), known, "", false));
    EXPECT_TRUE(known.empty());
}

TEST_F(PresetBrowserControllerTest, TheRowCarriesItsNamesAndLinks)
{
    PresetDataId id;
    id.characteristics = {{"Timbre", {"Dark", "Warm"}}};
    id.storeProductIds = {7, 9};
    const fs::path path = WritePreset("My Bank", "Bass 1", id);
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));

    EXPECT_EQ(
        Rows(
            "SELECT pi.name, p.name, p.factory, sd.name, pi.instrument_key, pi.file_path, pi.hide_in_browser "
            "FROM Preset_Id pi INNER JOIN Packs p ON p.key_id = pi.pack INNER JOIN Sound_Designers sd ON "
            "sd.key_id = pi.sound_designer"),
        (std::vector<std::string>{"Bass 1", "My Bank", "0", "Bass 1", std::to_string(kBrowsedSynth),
                                  path.generic_string(), "0"}));
    EXPECT_EQ(Rows("SELECT c.name FROM Preset_Characteristics pc INNER JOIN Characteristics c ON c.key_id = "
                   "pc.characteristic_key ORDER BY c.name"),
              (std::vector<std::string>{"Dark", "Warm"}));
    EXPECT_EQ(Rows("SELECT product_id FROM Preset_ProductIds ORDER BY product_id"),
              (std::vector<std::string>{"7", "9"}));
}

TEST_F(PresetBrowserControllerTest, UnreadableAndDotFilesAreSkipped)
{
    WritePreset("My Bank", "Bass 1");
    std::ofstream(SynthFolder() / "User" / "My Bank" / "Broken") << "not a preset";
    fs::copy_file(SynthFolder() / "User" / "My Bank" / "Bass 1",
                  SynthFolder() / "User" / "My Bank" / ".Bass 2");

    EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    EXPECT_EQ(Rows("SELECT name FROM Preset_Id"), std::vector<std::string>{"Bass 1"});
    const std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Broken"), std::string::npos);
}

TEST_F(PresetBrowserControllerTest, PresetsWithoutProductIdsAlwaysPass)
{
    EXPECT_EQ(PresetBrowserController::BuildProductClause({}).text, "( prod.product_id IS NULL )");
    const Sql two = PresetBrowserController::BuildProductClause({5, 3});
    EXPECT_EQ(two.text, "( prod.product_id IS NULL OR prod.product_id IN (?,?) )");
    EXPECT_EQ(two.values, (std::vector<SqlValue>{std::int64_t{3}, std::int64_t{5}}));
}

TEST_F(PresetBrowserControllerTest, BankListsAreTheCurrentInstrumentsBanks)
{
    WritePreset("My Bank", "Bass 1");
    WritePreset("Another", "Lead 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    EXPECT_EQ(controller.GetBankNames(false), (std::vector<std::string>{"Another", "My Bank"}));
    EXPECT_TRUE(controller.GetBankNames(true).empty());
    controller.SetCurrentInstrument(kBrowsedSynth + 1);
    EXPECT_TRUE(controller.GetBankNames(false).empty());
}

TEST_F(PresetBrowserControllerTest, DeleteBankRefusesFactoryPathsAndUnknownBanks)
{
    const fs::path preset = WritePreset("My Bank", "Bass 1");
    fs::create_directories(root / "x");
    fs::create_directories(SynthFolder() / "User" / "Factory");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    int notifications = 0;
    controller.onPresetListsChanged.connect([&](bool) { ++notifications; });

    for (const char* name : {"Factory", "../../x", "..", "My/Bank", "My\\Bank", "My\tBank", "Unknown", ""}) {
        EXPECT_FALSE(controller.DeleteBank(name)) << name;
    }
    EXPECT_TRUE(fs::exists(root / "x"));
    EXPECT_TRUE(fs::exists(preset));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Preset_Id"), std::vector<std::string>{"1"});
    EXPECT_EQ(notifications, 0);
}

TEST_F(PresetBrowserControllerTest, DeleteBankRemovesItsPresetsFolderAndPack)
{
    const fs::path preset = WritePreset("My Bank", "Bass 1");
    const fs::path kept = WritePreset("Another", "Lead 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    std::vector<std::string> journal;
    controller.onPresetListsChanged.connect(
        [&](bool batch) { journal.push_back("lists " + std::to_string(batch)); });
    controller.onBrowserUpdate = [&](bool rerun, bool scroll) {
        journal.push_back("browser " + std::to_string(rerun) + std::to_string(scroll));
    };

    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    EXPECT_FALSE(fs::exists(preset.parent_path()));
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(Rows("SELECT name FROM Preset_Id"), std::vector<std::string>{"Lead 1"});
    EXPECT_EQ(Rows("SELECT name FROM Packs"), std::vector<std::string>{"Another"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Preset_ProductIds"), std::vector<std::string>{"0"});
    EXPECT_EQ(journal, (std::vector<std::string>{"lists 1", "browser 11"}));
}

TEST_F(PresetBrowserControllerTest, DeletePresetRemovesTheRowThenOnlyAFileInsideTheRoot)
{
    const fs::path preset = WritePreset("My Bank", "Bass 1");
    const fs::path outside = folder.Path() / "outside";
    std::ofstream(outside) << "keep";
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    const int key = controller.GetModel().GetPresetKeyFromPath(preset.generic_string());

    EXPECT_TRUE(controller.DeletePreset(key, preset.generic_string()));
    EXPECT_FALSE(fs::exists(preset));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Preset_Id"), std::vector<std::string>{"0"});
    EXPECT_FALSE(controller.DeletePreset(key, outside.generic_string()));
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(PresetBrowserControllerTest, APresetSavedOverKeepsItsRowAndItsTags)
{
    const fs::path preset = WritePreset("My Bank", "Bass 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    const int key = controller.GetModel().GetPresetKeyFromPath(preset.generic_string());
    Database& database = controller.GetModel().GetDatabase();
    ASSERT_EQ(database.Execute(Sql("INSERT INTO Tags_V2 (name, display_name) VALUES ('Blue', 'Blue')")), 0);
    ASSERT_EQ(database.Execute(Sql("INSERT INTO Preset_Tags_V2 (preset_key, tag_key, date_added) "
                                   "SELECT ?, key_id, '0' FROM Tags_V2",
                                   {std::int64_t{key}})),
              0);
    PresetDataId id("My Bank", "Bass 1", "", "");
    id.instrument = kBrowsedSynth;
    id.type = "Lead";
    id.variationIndex = 0;

    controller.RecordSavedPreset(id, preset.generic_string());
    EXPECT_EQ(controller.GetModel().GetPresetKeyFromPath(preset.generic_string()), key);
    EXPECT_EQ(Rows("SELECT t.name FROM Preset_Id pi JOIN Types_V2 t ON t.key_id = pi.type_v2"),
              std::vector<std::string>{"Lead"});
    EXPECT_EQ(Rows("SELECT preset_key FROM Preset_Tags_V2"), std::vector<std::string>{std::to_string(key)});
}

TEST_F(PresetBrowserControllerTest, PresetsWhoseFileIsGoneLeaveAndTheirProductCounts)
{
    const fs::path gone = WritePreset("Gone Bank", "Bass 1");
    WritePreset("My Bank", "Lead 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    fs::remove(gone);
    struct Case {
        const char* before;  // none: no status row
        const char* after;
    };
    for (const Case& c : {Case{nullptr, "0"}, Case{"0", "1"}, Case{"41", "42"}, Case{"x1", "0"}}) {
        if (c.before)
            controller.GetModel().SetStatus("UpdateCounter" + std::to_string(kBrowsedSynth), c.before);
        controller.RemoveMissingPresetFiles({kBrowsedSynth});
        EXPECT_EQ(Rows("SELECT value FROM Status WHERE name = 'UpdateCounter" +
                       std::to_string(kBrowsedSynth) + "'"),
                  std::vector<std::string>{c.after})
            << (c.before ? c.before : "none");
    }
    EXPECT_EQ(Rows("SELECT name FROM Preset_Id"), std::vector<std::string>{"Lead 1"});
    EXPECT_EQ(Rows("SELECT name FROM Packs"), std::vector<std::string>{"My Bank"});
}

TEST_F(PresetBrowserControllerTest, OpeningAPresetNotesItsTime)
{
    const fs::path preset = WritePreset("My Bank", "Bass 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    controller.SetTimeLastOpen(preset.generic_string());
    EXPECT_EQ(Rows("SELECT time_last_open FROM Preset_Id"), std::vector<std::string>{"1900000000"});
    PresetDataId id("My Bank", "Bass 1", "", "");
    id.instrument = kBrowsedSynth;
    EXPECT_EQ(controller.GetFilePath(id), preset.generic_string());
}

TEST_F(PresetFilterTest, StylesMatchAnyOrEvery)
{
    struct Case {
        std::vector<std::string> styles;
        bool matchAll;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {{"Dark", "Warm"}, false, {"Both", "Both again", "Dark only"}},
        {{"Dark", "Warm"}, true, {"Both", "Both again"}},
        {{"Warm"}, true, {"Both", "Both again"}},
        {{}, true, {"Both", "Both again", "Dark only"}},
    };
    for (const Case& c : cases) {
        PresetBrowserController::Filter filter;
        filter.styles = c.styles;
        filter.matchAllStyles = c.matchAll;
        EXPECT_EQ(Listed(filter), c.names) << c.styles.size() << c.matchAll;
    }
}

TEST_F(PresetFilterTest, TheFilterShapesTheStatement)
{
    struct Case {
        const char* what;
        PresetBrowserController::Filter filter;
        const char* fragment;
        std::size_t rows;
    };
    PresetBrowserController::Filter single;
    single.singleResult = true;
    single.styles = {"Dark", "Warm"};
    single.matchAllStyles = true;
    PresetBrowserController::Filter user;
    user.viewMode = 3;
    PresetBrowserController::Filter favourites;
    favourites.viewMode = 1;
    PresetBrowserController::Filter bank;
    bank.banks = {"Other", "My Bank"};
    for (const Case& c : {Case{"single", single, " LIMIT 1 ", 1}, Case{"user", user, " (p.factory = 0) ", 3},
                          Case{"favourites", favourites, " (pi.favorite = 1) ", 0},
                          Case{"bank", bank, " (p.name = ? OR p.name = ?) ", 3}}) {
        const Sql sql = controller.BuildFilterQuery(c.filter);
        EXPECT_NE(sql.text.find(c.fragment), std::string::npos) << c.what << ": " << sql.text;
        EXPECT_EQ(Listed(c.filter).size(), c.rows) << c.what;
    }
    EXPECT_EQ(controller.BuildFilterQuery(single).text.find("GROUP BY"), std::string::npos);
}

TEST_F(PresetFilterTest, TheProductClauseListsThePresetsProductIds)
{
    EXPECT_EQ(controller.GetPresetProductIds(), (std::vector<std::int64_t>{7, 9}));
    EXPECT_NE(
        controller.BuildFilterQuery({}).text.find("( prod.product_id IS NULL OR prod.product_id IN (?,?) )"),
        std::string::npos);
}

TEST_F(PresetFilterTest, PresetsOfEqualNameInOtherBanksAreListedApart)
{
    PresetDataId id;
    id.characteristics = {{"Timbre", {"Dark", "Warm"}}};
    WritePreset("Other", "Both", id);
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "Other", false));
    struct Case {
        PresetBrowserController::PresetsQuery query;
        std::vector<std::string> banks;
    };
    PresetBrowserController::PresetsQuery both;
    both.characteristics = {"Dark", "Warm"};
    PresetBrowserController::PresetsQuery other = both;
    other.bank = "Other";
    PresetBrowserController::PresetsQuery warm;
    warm.characteristics = {"Warm"};
    warm.factoryChoice = 0;
    for (const Case& c :
         {Case{both, {"My Bank", "My Bank", "Other"}}, Case{other, {"Other"}}, Case{warm, {}}}) {
        std::vector<std::string> banks;
        for (const PresetDataId& preset : controller.GetPresetsByTypesAndPacks(c.query))
            banks.push_back(preset.bank);
        std::sort(banks.begin(), banks.end());
        EXPECT_EQ(banks, c.banks) << c.query.bank;
    }
}

TEST_F(PresetFilterTest, SuggestionsWithAndWithoutInstruments)
{
    struct Case {
        std::int32_t instrument;
        FilterCategory category;
        const char* search;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{kBrowsedSynth, FilterCategory::Style, "AR", {"Dark", "Warm"}},
                          Case{0, FilterCategory::Style, "dark", {"Dark"}},
                          Case{0, FilterCategory::Bank, "bank", {"My Bank"}},
                          Case{kBrowsedSynth + 1, FilterCategory::Type, "", {}}}) {
        controller.SetCurrentInstrument(c.instrument);
        std::vector<std::string> names;
        EXPECT_EQ(controller.GetModel().GetDatabase().Query(
                      controller.BuildSuggestionQuery(c.category, c.search) + " ORDER BY t.name", &names),
                  0)
            << c.instrument;
        EXPECT_EQ(names, c.names) << c.instrument << " " << c.search;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
