/*
 * Tests the preset browser model against a real database in a temporary folder, with two
 * instruments registered and a fixed clock. Most tests fill tables through the model or with
 * direct SQL, call one method and then read the raw tables back through Rows, so a wrong write is
 * not hidden by a matching wrong read. The captured log serves as a second witness: it shows the
 * text of statements, counts errors and, when its length stays the same, that no statement ran.
 * The tests of product links and name checks use static methods and need no database.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/PresetListClauses.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace std::chrono_literals;

// The fixture registers both products. The tests use 99 as the product that is not registered.
constexpr std::int32_t kVariedSynth = 4243;
constexpr std::int32_t kPlainPiano = 4244;  // registered without variations
// Passed to the database as its clock, so the status test can expect exactly 1900000000 seconds.
const auto kStatusTime = std::chrono::system_clock::time_point(1'900'000'000s);

struct PresetBrowserModelTest : ::testing::Test {
    // With no displayName the field stays empty, and the instrument sync then stores the
    // instrument name in its place.
    static InstrumentInfo Instrument(const char* name, std::vector<std::string> variations,
                                     const char* displayName = "")
    {
        InstrumentInfo info;
        info.InstrumentName = name;
        info.DisplayName = displayName;
        info.VariationNames = std::move(variations);
        return info;
    }

    // Returns the cells in one flat list, row after row: two rows of two columns give four
    // entries. A failed statement is reported with its text, and the test goes on.
    std::vector<std::string> Rows(const Sql& sql)
    {
        std::vector<std::string> values;
        EXPECT_EQ(model.GetDatabase().Query(sql, &values), 0) << sql.text;
        return values;
    }

    // A preset row with its pack, type, designer and instrument.
    void AddPreset(int key, const std::string& path, const std::string& timeLastSave = "0")
    {
        // The order matters: a subtype can be inserted only under a type that already has a key,
        // and the preset row needs all of these keys.
        const int pack = model.GetOrInsertPack("Bank", false);
        const int type = model.GetOrInsertTypeV2("Keys");
        model.InsertSoundDesigners({"Ann"});
        // The literal keys 1 stand for the instrument and the designer Ann, who gets key 1 as the
        // first designer in a new database. OR IGNORE lets a test call this helper several times.
        // All six bound values belong to the third statement, as the first two have no
        // placeholders. A failing ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(
            model.GetDatabase().Execute(Sql(
                "INSERT OR IGNORE INTO Instruments (key_id, name, version) VALUES (1, 'Synth', '1');"
                "INSERT OR IGNORE INTO Variations (key_id, instrument_id) VALUES (1, 1);"
                "INSERT INTO Preset_Id (key_id, name, type_v2, subtype_v2, instrument_key, sound_designer, "
                "pack, file_path, time_last_save) VALUES (?, 'Lead', ?, ?, 1, 1, ?, ?, ?)",
                {std::int64_t{key}, std::int64_t{type},
                 std::int64_t{model.GetOrInsertSubtypeV2("Electric", "Keys")}, std::int64_t{pack}, path,
                 timeLastSave})),
            0);
    }

    // Registered before the model is built and removed after it is destroyed, because members are
    // built in this order and destroyed in reverse.
    Testing::ScopedInstrument synth{kVariedSynth, Instrument("Synth", {"Mono", "Poly"})};
    Testing::ScopedInstrument piano{kPlainPiano, Instrument("Piano", {}, "Grand Piano")};
    Velmara::Testing::TempFolder folder;
    // The notice level matters: the tests look for statement texts in the log as well as for
    // errors.
    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"database"}, "notice");
    PresetBrowserModel model{OpenPresetDatabase(folder.Path(), RealSleep(), [] { return kStatusTime; })};
};

TEST_F(PresetBrowserModelTest, PackNamesAreStoredAndFoundAsTheyAre)
{
    // The second name would end the string and drop the table if it were pasted into the
    // statement; bound, it is just a name.
    for (const char* name : {"Bob's", "x'); DROP TABLE Packs;--"}) {
        const int key = model.GetOrInsertPack(name, false);
        EXPECT_GT(key, 0) << name;
        EXPECT_EQ(model.GetOrInsertPack(name, false), key) << name;
        EXPECT_NE(model.GetOrInsertPack(name, true), key) << name;
    }
    // Two names, each once as a user pack and once as a factory pack, make four rows.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Packs"), std::vector<std::string>{"4"});
    // The log shows bound values as SQL literals, with the apostrophe doubled.
    EXPECT_FALSE(log.LinesWith("'Bob''s'").empty());

    // Statements are logged, so an unchanged line count shows that empty names return 0 before
    // reaching the database.
    const std::size_t lines = log.Lines().size();
    EXPECT_EQ(model.GetOrInsertPack("", false), 0);
    EXPECT_EQ(model.GetOrInsertTypeV2(""), 0);
    EXPECT_EQ(model.GetOrInsertSubtypeV2("Bass", ""), 0);
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(PresetBrowserModelTest, ASubtypeOfAnUnknownTypeIsLeftOutOfTheBulkInsert)
{
    model.InsertTypesV2({"Keys"});
    // Only Keys was inserted, so the pair under Unknown has no type key. It is skipped while the
    // pairs around it are still written.
    model.InsertSubtypesV2({{"Electric", "Keys"}, {"Acid", "Unknown"}, {"Grand", "Keys"}});

    EXPECT_EQ(Rows("SELECT name FROM Subtypes_V2 ORDER BY name"),
              (std::vector<std::string>{"Electric", "Grand"}));
    ASSERT_EQ(log.ErrorLines().size(), 1U);
    EXPECT_NE(log.ErrorLines()[0].find("\"Acid\""), std::string::npos);
}

TEST_F(PresetBrowserModelTest, BulkInsertsKeepExistingRowsAndLeaveOutTheEmptyArtist)
{
    // The two calls overlap in Bea, so the second one has to keep the existing row and add Cid.
    model.InsertArtists({"", "Bea"});
    model.InsertArtists({"Bea", "Cid"});
    model.InsertPacks({{"Bank", true}, {"Bank", false}});
    model.InsertCharacteristics({{"Genre", {"Ambient"}}, {"Mood", {"Dark", "Warm"}}});

    EXPECT_EQ(Rows("SELECT name FROM Artists ORDER BY name"), (std::vector<std::string>{"Bea", "Cid"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Packs"), std::vector<std::string>{"2"});
    // Each name is followed by its kind, since Rows flattens the two columns.
    EXPECT_EQ(Rows("SELECT c.name, t.name FROM Characteristics c JOIN Characteristics_Types t ON t.key_id = "
                   "c.type_key ORDER BY c.name"),
              (std::vector<std::string>{"Ambient", "Genre", "Dark", "Mood", "Warm", "Mood"}));
    EXPECT_TRUE(log.ErrorLines().empty());
}

TEST_F(PresetBrowserModelTest, VariationsComeFromTheRegistryAndNeverKeepKeyOne)
{
    // The cases share one database and depend on their order: the keys expected later follow from
    // the rows written earlier. The first row written would get the reserved key 1 and moves to
    // max(1 + 1, 2) = 2, so the next two rows get 3 and 4. A lookup without write gives 0 while
    // the row is missing and 3 once it is there.
    struct Case {
        const char* what;
        int index;
        std::int32_t product;
        bool write;
        int key;
    } cases[] = {
        {"no product", 0, 0, true, 1},
        {"unregistered product", 0, 99, true, 1},
        {"index beyond the list", 2, kVariedSynth, true, 1},
        {"not written yet", 1, kVariedSynth, false, 0},
        {"the first row would be key 1", 0, kVariedSynth, true, 2},
        {"the next row", 1, kVariedSynth, true, 3},
        {"no variation list", 5, kPlainPiano, true, 4},
        {"found again", 1, kVariedSynth, false, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.SyncVariations(c.index, c.product, c.write), c.key) << c.what;
    // The piano was asked for with index 5, yet its row has index 0 and the instrument's name:
    // without variation names there is one row for the product.
    EXPECT_EQ(Rows("SELECT key_id, name, variation_idx FROM Variations ORDER BY key_id"),
              (std::vector<std::string>{"2", "Mono", "0", "3", "Poly", "1", "4", "Piano", "0"}));
}

TEST_F(PresetBrowserModelTest, ARowHoldingKeyOneMovesPastTheLargestKey)
{
    // Key 7 belongs to another instrument but still counts for the maximum, so the row with key 1
    // moves to max(7 + 1, 2) = 8.
    ASSERT_EQ(
        model.GetDatabase().Execute("INSERT INTO Variations (key_id, name, variation_idx, instrument_id) "
                                    "VALUES (1, 'Mono', 0, 4243), (7, 'x', 9, 9)"),
        0);
    // The move happens even though write is false; that flag governs creating and renaming rows.
    EXPECT_EQ(model.SyncVariations(0, kVariedSynth, false), 8);
    EXPECT_EQ(Rows("SELECT key_id FROM Variations WHERE name = 'Mono'"), std::vector<std::string>{"8"});
}

TEST_F(PresetBrowserModelTest, FavouritesAreSetForTheListedKeys)
{
    AddPreset(3, "/p/a");
    AddPreset(5, "/p/b");
    AddPreset(6, "/p/c");

    const std::size_t lines = log.Lines().size();
    // An empty key list must not run a statement, which the unchanged line count shows.
    model.SetFavorite({}, true);
    EXPECT_EQ(log.Lines().size(), lines);
    model.SetFavorite({3, 5}, true);

    EXPECT_EQ(Rows("SELECT key_id FROM Preset_Id WHERE favorite = 1"), (std::vector<std::string>{"3", "5"}));
    // Both keys go into a single UPDATE, not one per preset.
    const std::vector<std::string> update = log.LinesWith("UPDATE Preset_Id SET favorite = 1");
    ASSERT_EQ(update.size(), 1U);
    EXPECT_NE(update[0].find(" WHERE key_id IN ( 3,5 )\n"), std::string::npos) << update[0];
}

TEST_F(PresetBrowserModelTest, OrphansGoExceptFactoryPacks)
{
    // Neither pack named Empty has a preset; they differ just in the factory flag, which decides
    // that one stays.
    model.GetOrInsertPack("Empty", true);
    model.GetOrInsertPack("Empty", false);
    AddPreset(3, "/p/a");
    model.SetPresetMetadata(3, {{"Artist", "Bea"}});
    // No preset has key 9, so its metadata and product ids are orphans from the start, while the
    // metadata of preset 3 must survive.
    model.SetPresetMetadata(9, {{"Artist", "Gone"}});
    model.SetPresetProductIds(9, {1, 2});

    model.DeleteAllOrphans(true);

    EXPECT_EQ(Rows("SELECT name, factory FROM Packs ORDER BY name, factory"),
              (std::vector<std::string>{"Bank", "0", "Empty", "1"}));
    EXPECT_EQ(Rows("SELECT preset_key, value FROM Preset_Metadata"), (std::vector<std::string>{"3", "Bea"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Preset_ProductIds"), std::vector<std::string>{"0"});
    EXPECT_TRUE(log.ErrorLines().empty());
}

TEST_F(PresetBrowserModelTest, ASaveAfter2038ReadsBack)
{
    // 2218000000 is above 2147483647, the largest signed 32-bit value, but fits in 32 unsigned
    // bits. A signed 32-bit conversion on the way in or out would fail here.
    AddPreset(3, "/p/a", "2218000000");

    std::vector<PresetDataId> ids;
    ASSERT_EQ(model.GetDatabase().Execute(SqlSelectPresetDetails() + " WHERE pi.key_id = 3",
                                          PresetBrowserModel::ReadPresetRow, &ids),
              0);

    ASSERT_EQ(ids.size(), 1U);
    EXPECT_EQ(ids[0].timestamp, 2'218'000'000U);
    EXPECT_EQ(ids[0].name, "Lead");
    EXPECT_EQ(ids[0].bank, "Bank");
    EXPECT_EQ(ids[0].type, "Keys");
    EXPECT_EQ(ids[0].soundDesigner, "Ann");
}

TEST_F(PresetBrowserModelTest, APresetFileIsFoundByNameInstrumentAndBankUnlessHidden)
{
    AddPreset(3, "/p/user-lead");
    const int factoryBank = model.GetOrInsertPack("Bank", true);
    // The bound values run on across both statements: three pack keys for the INSERT, then type
    // and subtype for the UPDATE. Row 6 gets a type and subtype because it is read back through
    // SqlSelectPresetDetails below.
    ASSERT_EQ(
        model.GetDatabase().Execute(Sql(
            "INSERT INTO Preset_Id (key_id, name, instrument_key, sound_designer, pack, file_path, "
            "time_last_save, hide_in_browser) VALUES (4, 'Lead', 1, 1, ?, '/p/factory-lead', 0, 0), "
            "(5, 'Pad', 1, 1, ?, '/p/pad', 0, 0), (6, 'Hidden', 1, 1, ?, '/p/hidden', 0, 1);"
            "UPDATE Preset_Id SET type_v2 = ?, subtype_v2 = ? WHERE key_id = 6",
            {std::int64_t{factoryBank}, std::int64_t{factoryBank}, std::int64_t{factoryBank},
             std::int64_t{model.GetTypeKey("Keys")}, std::int64_t{model.GetSubtypeKey("Electric", "Keys")}})),
        0);
    // Leaves hideInBrowser alone, so the "hidden row" case does reach the database and finds
    // nothing there.
    const auto preset = [](const char* name, int instrument, bool factory) {
        PresetDataId id("Bank", name, "", "");
        id.instrument = instrument;
        id.isFactory = factory;
        return id;
    };
    // Lead exists in a user and a factory bank, both named Bank, so the flag alone tells the two
    // files apart. Pad exists in the factory bank only: with a user preset it is found while the
    // flag is ignored and missed once it counts.
    struct Case {
        const char* what;
        PresetDataId preset;
        bool withFactory;
        const char* path;
    } cases[] = {
        {"user bank", preset("Lead", 1, false), true, "/p/user-lead"},
        {"factory bank", preset("Lead", 1, true), true, "/p/factory-lead"},
        {"factory flag left out", preset("Pad", 1, false), false, "/p/pad"},
        {"factory flag differs", preset("Pad", 1, false), true, ""},
        {"other instrument", preset("Lead", 2, false), true, ""},
        {"hidden row", preset("Hidden", 1, true), true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.FindPresetFilePath(c.preset, c.withFactory), c.path) << c.what;

    std::vector<PresetDataId> hidden;
    ASSERT_EQ(model.GetDatabase().Execute(SqlSelectPresetDetails() + " WHERE pi.key_id = 6",
                                          PresetBrowserModel::ReadPresetRow, &hidden),
              0);
    ASSERT_EQ(hidden.size(), 1U);
    EXPECT_EQ(hidden[0].hideInBrowser, 1);
    // This preset carries the hidden flag itself, so the answer is empty without any statement,
    // unlike the case above.
    const std::size_t lines = log.Lines().size();
    EXPECT_EQ(model.FindPresetFilePath(hidden[0], false), "");
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(PresetBrowserModelTest, EntryPathsSkipIndicesOutsideTheList)
{
    AddPreset(3, "/p/a");
    AddPreset(5, "/p/b");
    const std::string list = SqlSelectDistinctPresetList() + SqlFromPresets + SqlPresetListJoins() + "1" +
                             SqlJoinAllowed + " ORDER BY pi.key_id";
    // ReadListRow takes the model as its argument and fills its results, so the ORDER BY puts
    // preset 3 at index 0 and preset 5 at index 1.
    ASSERT_EQ(model.GetDatabase().Execute(list, PresetBrowserModel::ReadListRow, &model), 0);
    ASSERT_EQ(model.Results().size(), 2U);

    EXPECT_EQ(model.GetEntryPaths({-1, 0, 99}), std::vector<std::string>{"/p/a"});
    EXPECT_EQ(model.GetEntryPaths({1, 0}), (std::vector<std::string>{"/p/b", "/p/a"}));
    EXPECT_EQ(model.Results()[1].key, 5);
    EXPECT_FALSE(model.Results()[1].featured);

    model.ClearResults();
    EXPECT_TRUE(model.Results().empty());
    EXPECT_EQ(model.SelectedIndex(), -1);
}

TEST_F(PresetBrowserModelTest, TheStatusKeepsTheLastValueAndItsTime)
{
    // Starting with leftovers shows that a missing status row counts as success and clears both
    // outputs.
    std::string value = "stale";
    std::uint64_t timestamp = 7;
    EXPECT_EQ(model.GetStatus("scan", value, timestamp), 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(timestamp, 0U);

    EXPECT_EQ(model.SetStatus("scan", "first"), 0);
    EXPECT_EQ(model.SetStatus("scan", "done"), 0);
    EXPECT_EQ(model.GetStatus("scan", value, timestamp), 0);
    EXPECT_EQ(value, "done");
    EXPECT_EQ(timestamp, 1'900'000'000U);

    // A time that is not a number makes the read fail with a non-zero code instead of passing for
    // 0.
    ASSERT_EQ(model.GetDatabase().Execute("UPDATE Status SET timestamp = 'soon'"), 0);
    EXPECT_NE(model.GetStatus("scan", value, timestamp), 0);
    EXPECT_EQ(value, "done");
}

TEST_F(PresetBrowserModelTest, InstrumentsComeFromTheRegistryWithTheirVariations)
{
    const std::size_t lines = log.Lines().size();
    model.SyncInstruments({});
    EXPECT_EQ(log.Lines().size(), lines);

    model.SyncInstruments({kVariedSynth, kPlainPiano, 99});

    // Five cells per row. The unregistered 99 still gets its row, with empty names and version 0,
    // so that presets can refer to it. Synth has no display name of its own and repeats its name.
    EXPECT_EQ(
        Rows("SELECT key_id, name, display_name, version, category_id FROM Instruments ORDER BY key_id"),
        (std::vector<std::string>{"99", "", "", "0", "0", "4243", "Synth", "Synth", "1", "0", "4244", "Piano",
                                  "Grand Piano", "1", "0"}));
    // Product 99 adds no variation; the piano without a list adds one under its own names.
    EXPECT_EQ(Rows("SELECT name, display_name FROM Variations ORDER BY key_id"),
              (std::vector<std::string>{"Mono", "Mono", "Poly", "Poly", "Piano", "Grand Piano"}));
    EXPECT_EQ(log.LinesWith("Instrument info not found for instrument id 99.").size(), 1U);
}

TEST_F(PresetBrowserModelTest, APresetRowRewriteLeavesUnsetColumnsAsTheyAre)
{
    AddPreset(3, "/p/a");
    PresetBrowserModel::PresetRowUpdate update;
    update.presetKey = 3;
    update.timeLastSave = 2'218'000'000;
    // An empty text is a value, not an unset member: the column is written as ''. The name is left
    // unset and must still read Lead afterwards.
    update.comment = "";
    update.favorite = true;
    update.filePath = "/p/b";
    update.metadata = std::map<std::string, std::string>{{"Artist", "Bea"}};

    model.UpdatePresetRow(update);

    EXPECT_EQ(Rows("SELECT name, file_path, time_last_save, favorite, comment FROM Preset_Id"),
              (std::vector<std::string>{"Lead", "/p/b", "2218000000", "1", ""}));
    EXPECT_EQ(Rows("SELECT name, value FROM Preset_Metadata"), (std::vector<std::string>{"Artist", "Bea"}));
    EXPECT_EQ(log.LinesWith(", comment='', ").size(), 1U);
}

TEST_F(PresetBrowserModelTest, CharacteristicLinksStopAtTheFirstUnknownName)
{
    AddPreset(3, "/p/a");
    model.InsertCharacteristics({{"Genre", {"Ambient"}}, {"Mood", {"Dark"}}});
    // Loaded after the inserts, because the tables are a snapshot and would miss names added
    // later.
    const PresetBrowserModel::LookupTables lookups = model.LoadLookupTables();

    // The map is walked in key order, so Genre is linked before Mood is reached. Bright has no
    // key, which drops the whole Mood kind, including Dark, although Dark is known.
    model.LinkPresetToCharacteristics(3, {{"Genre", {"Ambient"}}, {"Mood", {"Dark", "Bright"}}}, lookups);

    EXPECT_EQ(Rows("SELECT c.name FROM Preset_Characteristics pc JOIN Characteristics c ON c.key_id = "
                   "pc.characteristic_key WHERE pc.preset_key = 3"),
              std::vector<std::string>{"Ambient"});
    EXPECT_EQ(log.LinesWith("Some characteristics are missing in the database").size(), 1U);
}

TEST_F(PresetBrowserModelTest, TheLookupTablesMapNamesToKeys)
{
    AddPreset(3, "/p/a");
    const PresetBrowserModel::LookupTables lookups = model.LoadLookupTables();

    EXPECT_EQ(lookups.packs.at({"Bank", false}), model.GetPackKey("Bank", false));
    EXPECT_EQ(lookups.typesV2.at("Keys"), model.GetTypeKey("Keys"));
    // A subtype is looked up by its name and the key of its type, so equal names under different
    // types stay apart.
    EXPECT_EQ(lookups.subtypes.at({"Electric", model.GetTypeKey("Keys")}),
              model.GetSubtypeKey("Electric", "Keys"));
    EXPECT_EQ(lookups.soundDesigners.at("Ann"), 1);
}

TEST_F(PresetBrowserModelTest, APackNameInOtherLettersAsksToUseTheExistingBank)
{
    model.GetOrInsertPack("Bank", false);
    // The user is asked just when the letters differ in case: an exact match and a new name are
    // accepted at once. A refusal still reports the existing name, together with false.
    struct Case {
        const char* name;
        bool userAccepts;
        bool asked;
        bool accepted;
        const char* result;
    } cases[] = {
        {"BANK", true, true, true, "Bank"},
        {"bank", false, true, false, "Bank"},
        {"Bank", false, false, true, "Bank"},
        {"Other", false, false, true, "Other"},
    };
    for (const Case& c : cases) {
        bool asked = false;
        // Optional, so that a done callback that is never called shows up as a failure and not as
        // a refusal.
        std::optional<std::pair<bool, std::string>> answer;
        model.ConfirmPackName(
            c.name,
            [&](const std::string& existing, const std::string&, auto done) {
                asked = true;
                done(c.userAccepts, existing);
            },
            [&](bool accepted, const std::string& name) { answer.emplace(accepted, name); });
        EXPECT_EQ(asked, c.asked) << c.name;
        ASSERT_TRUE(answer.has_value()) << c.name;
        EXPECT_EQ(*answer, std::make_pair(c.accepted, std::string(c.result))) << c.name;
    }
}

TEST_F(PresetBrowserModelTest, RenamingMovesPathsAndBothPacksOfTheName)
{
    AddPreset(3, "/p/a");
    model.GetOrInsertPack("Bank", true);

    model.RenamePresetPath("/p/a", "/p/b");
    model.RenamePack("Bank", "Bob's");

    EXPECT_EQ(model.GetPresetKeyFromPath("/p/b"), 3);
    EXPECT_EQ(model.GetPresetKeyFromPath("/p/a"), 0);
    // AddPreset made the user pack and the line above the factory one; a single rename changes
    // both.
    EXPECT_EQ(Rows("SELECT name, factory FROM Packs ORDER BY factory"),
              (std::vector<std::string>{"Bob's", "0", "Bob's", "1"}));
}

TEST_F(PresetBrowserModelTest, ASearchRanksNameMatchesBeforeCommentMatches)
{
    AddPreset(3, "/p/a");
    AddPreset(5, "/p/b");
    // Preset 3 matches by its name and preset 5, still called Lead, by its comment, both in other
    // letter case than the search. Alphabetically Lead comes before Warm Pad, so finding preset 3
    // first shows that the rank goes before the name.
    ASSERT_EQ(model.GetDatabase().Execute("UPDATE Preset_Id SET name = 'Warm Pad' WHERE key_id = 3;"
                                          "UPDATE Preset_Id SET comment = 'a warm one' WHERE key_id = 5"),
              0);
    Sql where;
    AppendCondition(where, "search_found IS NOT NULL");
    const Sql list =
        BuildListSelect("WARM") + SqlPresetListJoins() + "1" + SqlJoinAllowed + where +
        BuildOrderBy({.primary = SortColumn::Name, .secondary = SortColumn::Name, .searchRankFirst = true});

    ASSERT_EQ(model.GetDatabase().Execute(list, PresetBrowserModel::ReadListRow, &model), 0);

    EXPECT_EQ(model.GetEntryPaths({0, 1}), (std::vector<std::string>{"/p/a", "/p/b"}));
}

TEST_F(PresetBrowserModelTest, TheCurrentPresetNeedsAnInstrumentAndAPath)
{
    PresetDataId lead("Bank", "Lead", "Keys", "Ann");
    lead.instrument = kVariedSynth;
    PresetDataId noInstrument = lead;
    noInstrument.instrument = 0;

    model.SetCurrentPreset(lead, "/p/a", 4);
    EXPECT_EQ(model.CurrentPreset(), lead);
    EXPECT_EQ(model.CurrentIndex(), 4);
    // Without an instrument the call is ignored and the earlier preset stays.
    model.SetCurrentPreset(noInstrument, "/p/b", 5);
    EXPECT_EQ(model.CurrentPresetPath(), "/p/a");
    // The empty path clears everything, so the index becomes -1 and the 6 passed here is dropped.
    model.SetCurrentPreset(lead, "", 6);
    EXPECT_EQ(model.CurrentPreset(), PresetDataId());
    EXPECT_EQ(model.CurrentPresetPath(), "");
    EXPECT_EQ(model.CurrentIndex(), -1);
    EXPECT_EQ(model.GetEntry(0), PresetDataId());
}

TEST_F(PresetBrowserModelTest, PresetPathsAreKeptRelativeToTheRootFolder)
{
    const std::string root = folder.MakeFolder("Presets");
    model.SetPresetsRootFolder(root);

    // The root has no slash at its end, so cutting off its length leaves the slash at the front of
    // the result.
    EXPECT_EQ(model.GetRelativePresetPath(folder.Path() / "Presets/Synth/User/Lead"), "/Synth/User/Lead");
    // The dot segments have to be resolved before the cut, otherwise they would remain in the
    // relative path.
    EXPECT_EQ(model.GetRelativePresetPath(folder.Path() / "Presets/./Synth/../Synth/Pad"), "/Synth/Pad");
    // The file need not exist for this form, and the drive letter is still upper-cased.
    EXPECT_EQ(PresetBrowserModel::NormalizePath("c:/missing/x", false), "C:/missing/x");
}

TEST_F(PresetBrowserModelTest, SubtypesComeFromThePresetsAndTheTaxonomy)
{
    AddPreset(3, "/p/a");
    // MAX(key_id) picks Acid, the subtype inserted last. The preset now has a subtype of Bass
    // while its own type column still says Keys.
    ASSERT_EQ(model.GetDatabase().Execute(
                  "INSERT INTO Types_V2 (name) VALUES ('Bass');"
                  "INSERT INTO Subtypes_V2 (name, type_key) SELECT 'Acid', key_id FROM Types_V2 "
                  "WHERE name = 'Bass';"
                  "UPDATE Preset_Id SET subtype_v2 = (SELECT MAX(key_id) FROM Subtypes_V2)"),
              0);

    // Acid comes from the preset and the other names from the taxonomy, so a subtype is listed
    // under the type it belongs to, whatever the preset's type column says.
    EXPECT_EQ(model.GetSubtypesOfType("Bass", 0),
              (std::vector<std::string>{"Acid", "Bass Line", "Hard Bass", "Plucked Bass", "Soft Bass",
                                        "Sub Bass"}));
    std::vector<std::string> keys = PresetTaxonomy::GetTypeTable(0).at("Keys");
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(model.GetSubtypesOfType("Keys", 0), keys);
    EXPECT_EQ(PresetBrowserModel::FindTypeOfSubtype(0, "Sub Bass"), "Bass");
    // This lookup reads the taxonomy alone, so Acid is unknown to it even though the database has
    // it.
    EXPECT_EQ(PresetBrowserModel::FindTypeOfSubtype(0, "Acid"), std::nullopt);
}

TEST_F(PresetBrowserModelTest, TheTypeLabelShowsTheSubtypeOrTheType)
{
    // The subtype Other says little by itself, so mode 0 adds the type to it; mode 2 shows both
    // parts with a separator.
    struct Case {
        const char* type;
        const char* subtype;
        int mode;
        const char* label;
    } cases[] = {
        {"Bass", "Sub Bass", 0, "Sub Bass"},
        {"Bass", "", 0, "Bass"},
        {"Bass", "Other", 0, "Other Bass"},
        {"Bass", "Other", 2, "Bass > Other"},
    };
    for (const Case& c : cases) {
        PresetDataId preset;
        preset.type = c.type;
        preset.subtype = c.subtype;
        model.SetTypeLabelMode(c.mode);
        EXPECT_EQ(model.GetTypeLabel(preset), c.label) << c.subtype << " " << c.mode;
    }
}

TEST(PresetBrowserModelLinks, AProductLinkNeedsTheInformationAndANonEmptyText)
{
    // In the first case the source fills in a usable link but answers false, and the answer
    // decides. The last two cases keep a null value or an array from being read as a link.
    struct Case {
        const char* what;
        bool supplied;
        const char* information;
        std::optional<std::string> url;
    } cases[] = {
        {"no information", false, R"({"FAQUrl": "https://example.com/faq"})", std::nullopt},
        {"the link", true, R"({"FAQUrl": "https://example.com/faq", "ResourcesUrl": "r"})",
         "https://example.com/faq"},
        {"no such key", true, R"({"ResourcesUrl": "https://example.com/r"})", std::nullopt},
        {"an empty text", true, R"({"FAQUrl": ""})", std::nullopt},
        {"not a text", true, R"({"FAQUrl": null})", std::nullopt},
        {"not an object", true, R"(["FAQUrl"])", std::nullopt},
    };
    for (const Case& c : cases) {
        // Starts at 0 so that the check for 7 proves the source was called with the product asked
        // for.
        std::int32_t asked = 0;
        const auto source = [&](std::int32_t product, nlohmann::json& info) {
            asked = product;
            info = nlohmann::json::parse(c.information);
            return c.supplied;
        };
        EXPECT_EQ(PresetBrowserModel::GetProductUrl(7, "FAQUrl", source), c.url) << c.what;
        EXPECT_EQ(asked, 7) << c.what;
    }
    // An empty source must give no link; calling an empty std::function would throw.
    EXPECT_EQ(PresetBrowserModel::GetProductUrl(7, "FAQUrl", {}), std::nullopt);
}

TEST(PresetBrowserModelNames, NamesThatCannotBeFilesGetTheirCode)
{
    // Reserved names count in either letter case and as the whole name, so CON.txt passes, and
    // COM0 is not among them. The name with a space in front and a dot at the end gets 2, so the
    // space is checked before the dot.
    const std::pair<const char*, int> cases[] = {{"", 1},     {"con", 4},     {"COM9", 4},
                                                 {"COM0", 0}, {"CON.txt", 0}, {" x.", 2},
                                                 {"x.", 3},   {"a/b", 6},     {"Lead", 0}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(PresetBrowserModel::CheckName(name), code) << '"' << name << '"';
    EXPECT_EQ(PresetBrowserModel::ValidateName("bank", 3), "This bank name cannot start or end with a dot.");
    EXPECT_EQ(PresetBrowserModel::ValidateName("bank", 0), "");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
