/*
 * Runs the controller's queries against a real preset database and checks which presets, types,
 * instruments and product ids come back. Fixtures write small sets of preset files and scan them
 * with ProcessPresetsFiles; the tests then set a filter, variation or metadata condition and
 * compare the names listed. Many tests are tables of cases whose first field is shown on failure.
 * Variation, metadata condition and current filter are state kept in the controller, so the order
 * of calls within a test matters.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

TEST_F(PresetBrowserControllerTest, TheScanWritesEachPresetsMetadataAndRewritesItWithTheRow)
{
    PresetDataId id;
    id.originalPackName = "Old Bank";
    id.keyValues = {{"Custom", "kept"}};
    const fs::path path = WritePreset("My Bank", "Bass 1", id);
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    const Sql metadata("SELECT name, value FROM Preset_Metadata WHERE name != 'Type' ORDER BY name");
    // Rows gives all columns of all rows in one flat vector, so two rows of name and value make
    // four strings.
    EXPECT_EQ(Rows(metadata), (std::vector<std::string>{"Custom", "kept", "OriginalPackName", "Old Bank"}));

    const std::vector<std::string> row = Rows("SELECT key_id, time_last_save FROM Preset_Id");
    ASSERT_EQ(row.size(), 2u);
    id.originalPackName.clear();
    id.keyValues = {{"Custom", "changed"}};
    WritePreset("My Bank", "Bass 1", id);
    // Moves the file time five seconds on, as two writes in quick succession could leave the same
    // time and the scan could take the file for unchanged.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    // Maps the path to its saved time and then its key, the reverse of the column order in the
    // SELECT above.
    PresetBrowserController::KnownPresetFiles known{{path.generic_string(), {row[1], row[0]}}};
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), known, "", false));
    // OriginalPackName is gone too: the rescan replaces the preset's metadata and does not merge
    // it with the old rows.
    EXPECT_EQ(Rows(metadata), (std::vector<std::string>{"Custom", "changed"}));
}

// Three presets that differ in type, artist, designer, variation and metadata.
struct PresetCategoriesTest : PresetBrowserControllerTest {
    // Uses EXPECT_TRUE because the ASSERT macros return from the function, which a constructor
    // does not allow.
    PresetCategoriesTest()
    {
        Preset("A", "Bass", "Ann", "Dee", 0, "Old");
        Preset("B", "Lead", "Bob", "Dee", 1, "");
        Preset("C", "Pad", "", "Eve", 0, "");
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    }

    // Variation 0 is found under the name "Mono" and 1 under "Poly" in the tests below, so B is
    // the only "Poly" preset.
    void Preset(const std::string& name, const std::string& type, const std::string& artist,
                const std::string& designer, int variation, const std::string& originalBank)
    {
        PresetDataId id;
        id.type = type;
        id.artist = artist;
        id.soundDesigner = designer;
        id.variationIndex = variation;
        id.originalPackName = originalBank;
        WritePreset("My Bank", name, id);
    }

    // Reads through GetPresetsByTypesAndPacks, a second path beside Listed, so that tests can
    // check that both obey the same restriction. Sorted here, so the tests don't depend on the
    // order of that query.
    std::vector<std::string> Loaded()
    {
        std::vector<std::string> names;
        for (const PresetDataId& preset : controller.GetPresetsByTypesAndPacks({}))
            names.push_back(preset.name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PresetBrowserControllerTest, PresetsWrittenHiddenStayOutOfTheList)
{
    WritePreset("Shown", "Bass 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "Shown", false));
    WritePreset("Kept", "Bass 2");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "Kept", true));
    EXPECT_EQ(Listed({}), std::vector<std::string>{"Bass 1"});
    PresetBrowserController::Filter kept;
    // Even asking for the hidden bank by name does not bring its preset back.
    kept.banks = {"Kept"};
    EXPECT_EQ(Listed(kept), std::vector<std::string>{});
}

TEST_F(PresetCategoriesTest, EachCategoryTakesAnyOfItsValuesAndAllCategoriesMustHold)
{
    using Filter = PresetBrowserController::Filter;
    struct Case {
        const char* what;
        Filter filter;
        std::vector<std::string> names;
    };
    // Takes a pointer to a member of Filter, so one helper can fill any of the value lists.
    const auto filter = [](auto member, std::vector<std::string> values) {
        Filter f;
        f.*member = std::move(values);
        return f;
    };
    // Types Bass and Lead match A and B, designer Eve matches only C, so the two together match
    // nothing.
    Filter typeAndDesigner = filter(&Filter::types, {"Bass", "Lead"});
    typeAndDesigner.designers = {"Eve"};
    const std::vector<Case> cases = {
        {"types", filter(&Filter::types, {"Lead", "Pad"}), {"B", "C"}},
        {"artists", filter(&Filter::artists, {"Ann", "Bob"}), {"A", "B"}},
        {"designers", filter(&Filter::designers, {"Eve"}), {"C"}},
        {"instruments", filter(&Filter::instruments, {"Poly"}), {"B"}},
        {"instruments, either", filter(&Filter::instruments, {"Poly", "Mono"}), {"A", "B", "C"}},
        {"type and designer", typeAndDesigner, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(c.filter), c.names) << c.what;
    // One placeholder per value, and parentheses around the group: AND binds tighter than OR in
    // SQL, so without them the other conditions would apply to one of the types only.
    EXPECT_NE(controller.BuildFilterQuery(cases[0].filter).text.find(" (t.name = ? OR t.name = ?) "),
              std::string::npos);
}

// Presets of three types by subtype; "Soft" is a subtype of two of them, "Deep" of the basses only.
struct PresetSubtypesTest : PresetBrowserControllerTest {
    PresetSubtypesTest()
    {
        // "Bass Plain" has no subtype at all, which lets the cases show whether such a preset
        // survives a subtype filter.
        for (const auto& [name, type, subtype] :
             std::vector<std::array<std::string, 3>>{{"Pad Soft", "Pad", "Soft"},
                                                     {"Pad Wide", "Pad", "Wide"},
                                                     {"Lead Soft", "Lead", "Soft"},
                                                     {"Lead Hard", "Lead", "Hard"},
                                                     {"Bass Deep", "Bass", "Deep"},
                                                     {"Bass Plain", "Bass", ""}}) {
            PresetDataId id;
            id.type = type;
            id.subtype = subtype;
            WritePreset("My Bank", name, id);
        }
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    }
};

// A subtype filter applies to a selected type only if that type has one of the chosen subtypes.
// With types Pad and Bass and subtype Soft, Pad is narrowed to "Pad Soft", while Bass has no Soft
// and keeps both of its presets. With no type selected, the subtype is looked for in all types.
TEST_F(PresetSubtypesTest, SubtypesNarrowTheirOwnTypesAndASelectedTypeWithoutOneKeepsAllItsSubtypes)
{
    using Filter = PresetBrowserController::Filter;
    struct Case {
        const char* what;
        std::vector<std::string> types, subtypes;
        std::vector<std::string> names;  // by name
        // The instruments expected from GetReachedInstruments; empty when no preset matches.
        std::set<PresetBrowserController::InstrumentTriple> reached;
    };
    const std::set<PresetBrowserController::InstrumentTriple> synth = {{kBrowsedSynth, 0, 0}};
    const std::vector<Case> cases = {
        {"no subtype",
         {},
         {},
         {"Bass Deep", "Bass Plain", "Lead Hard", "Lead Soft", "Pad Soft", "Pad Wide"},
         synth},
        {"a subtype alone, of every type", {}, {"Soft"}, {"Lead Soft", "Pad Soft"}, synth},
        {"two subtypes, either", {}, {"Soft", "Deep"}, {"Bass Deep", "Lead Soft", "Pad Soft"}, synth},
        {"a subtype no preset has", {}, {"Nothing"}, {}, {}},
        {"its type selected", {"Pad"}, {"Soft"}, {"Pad Soft"}, synth},
        {"another type keeps all", {"Pad", "Bass"}, {"Soft"}, {"Bass Deep", "Bass Plain", "Pad Soft"}, synth},
        {"each type its own", {"Pad", "Bass"}, {"Wide", "Deep"}, {"Bass Deep", "Pad Wide"}, synth},
        {"a type without it alone", {"Bass"}, {"Soft"}, {"Bass Deep", "Bass Plain"}, synth},
    };
    for (const Case& c : cases) {
        Filter filter;
        filter.types = c.types;
        filter.subtypes = c.subtypes;
        // Must come before GetReachedInstruments, which takes no filter and answers for the list
        // made last.
        std::vector<std::string> names = Listed(filter);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(controller.GetReachedInstruments(), c.reached) << c.what;
    }
    // The apostrophe would end a quoted SQL string early, so the name has to travel in the query's
    // values and not in its text.
    Filter quoted;
    quoted.subtypes = {"So'ft"};
    EXPECT_EQ(Listed(quoted), std::vector<std::string>{});
    const Sql query = controller.BuildFilterQuery(quoted);
    EXPECT_EQ(query.text.find("So'ft"), std::string::npos) << "the name is bound";
    EXPECT_NE(std::find(query.values.begin(), query.values.end(), SqlValue(std::string("So'ft"))),
              query.values.end());
}

// The selected variation acts on Listed, Loaded, the suggestions and the refresh count alike. An
// empty name lifts it.
TEST_F(PresetCategoriesTest, AVariationRestrictsEveryQueryUntilLifted)
{
    int refreshes = 0;
    controller.onBrowserUpdate = [&](bool, bool) { ++refreshes; };
    struct Case {
        const char* name;
        std::vector<std::string> names;
        int refreshes;
    };
    // The last number is the running total of refreshes. Selecting "Poly" again leaves it at 1, as
    // only a change of variation refreshes the browser.
    for (const Case& c : {Case{"Poly", {"B"}, 1}, Case{"Poly", {"B"}, 1}, Case{"Mono", {"A", "C"}, 2},
                          Case{"", {"A", "B", "C"}, 3}}) {
        controller.SelectVariation(c.name);
        EXPECT_EQ(Listed({}), c.names) << c.name;
        EXPECT_EQ(Loaded(), c.names) << c.name;
        EXPECT_EQ(refreshes, c.refreshes) << c.name;
    }
    std::vector<std::string> suggestions;
    controller.SelectVariation("Poly");
    controller.GetModel().GetDatabase().Query(controller.BuildSuggestionQuery(FilterCategory::Type, ""),
                                              &suggestions);
    // B is the only "Poly" preset and its type is Lead, so Bass and Pad are not suggested.
    EXPECT_EQ(suggestions, std::vector<std::string>{"Lead"});

    // An unknown name does not keep "Poly": the key is emptied, the full list returns and one
    // error is logged.
    controller.SelectVariation("Nope");
    EXPECT_FALSE(controller.GetVariationKey());
    EXPECT_EQ(Listed({}), (std::vector<std::string>{"A", "B", "C"}));
    const std::vector<std::string> errors = log.ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Could not find variation Nope in database !"), std::string::npos);
}

TEST_F(PresetCategoriesTest, TheMetadataConditionRestrictsTheListAndTheLoader)
{
    // The condition refers to the table by the alias "metadata" and binds its value. Only A was
    // written with the original bank "Old".
    controller.SetMetadataCondition(
        Sql("metadata.name = 'OriginalPackName' AND metadata.value = ?", {std::string("Old")}));
    PresetBrowserController::Filter search;
    search.search = "a";
    EXPECT_EQ(Listed({}), std::vector<std::string>{"A"});
    EXPECT_EQ(Listed(search), std::vector<std::string>{"A"});
    EXPECT_EQ(Loaded(), std::vector<std::string>{"A"});
    // An empty Sql lifts the condition.
    controller.SetMetadataCondition({});
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "B", "C"}));
}

// An artist or designer that no preset has empties the list, yet the synth is still reported as
// reached. An unknown type empties both, since the type condition does count for the reached
// instruments.
TEST_F(PresetCategoriesTest, TheReachedInstrumentsLeaveOutTheArtistAndDesignerConditions)
{
    using Filter = PresetBrowserController::Filter;
    const std::set<PresetBrowserController::InstrumentTriple> synth = {{kBrowsedSynth, 0, 0}};
    struct Case {
        const char* what;
        Filter filter;
        std::size_t listed;
        std::set<PresetBrowserController::InstrumentTriple> reached;
    };
    Filter artist;
    artist.artists = {"Nobody"};
    Filter designer;
    designer.designers = {"Nobody"};
    Filter type;
    type.types = {"Nothing"};
    for (const Case& c : {Case{"all", {}, 3, synth}, Case{"artist", artist, 0, synth},
                          Case{"designer", designer, 0, synth}, Case{"type", type, 0, {}}}) {
        EXPECT_EQ(Listed(c.filter).size(), c.listed) << c.what;
        EXPECT_EQ(controller.GetReachedInstruments(), c.reached) << c.what;
    }
}

// Each case changes one argument of GetTypes at a time from a call that matches all three presets,
// apart from the cases that also name a bank or an instrument.
TEST_F(PresetCategoriesTest, TypesOfTheVisiblePresetsByBankKindModeInstrumentAndVariation)
{
    struct Case {
        const char* what;
        int mode;
        const char* bank;
        int factoryChoice;
        std::int32_t instrument;
        bool useInstrument;
        std::vector<std::string> types;
    };
    const std::vector<std::string> all = {"Bass", "Lead", "Pad"};
    // An empty bank means any bank. The factory choice is 0 for factory presets, 1 for user
    // presets and 2 for both. The instrument counts only with useInstrument, so the 0 in the other
    // cases restricts nothing.
    const std::vector<Case> cases = {
        {"any", 2, "", 2, 0, false, all},
        {"user bank", 2, "My Bank", 1, 0, false, all},
        {"factory", 2, "", 0, 0, false, {}},
        {"other bank", 2, "Other", 2, 0, false, {}},
        {"instrument", 0, "", 2, kBrowsedSynth, true, all},
        {"other instrument", 2, "", 2, kBrowsedSynth + 1, true, {}},
        {"multi mode", 1, "", 2, 0, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controller.GetTypes(c.mode, c.bank, c.factoryChoice, c.instrument, c.useInstrument),
                  c.types)
            << c.what;
    // The variation also narrows GetTypes, though it is not among the arguments.
    controller.SelectVariation("Poly");
    EXPECT_EQ(controller.GetTypes(2, "", 2, 0, false), std::vector<std::string>{"Lead"});
}

TEST_F(PresetCategoriesTest, TheBrowserRefreshRunsTheCurrentFilterOnceAtATime)
{
    int refreshes = 0;
    controller.onBrowserUpdate = [&](bool, bool) {
        ++refreshes;
        // A call made from within a refresh must do nothing: otherwise this callback would call
        // itself without end.
        controller.UpdateBrowser(true, true);  // the widget's own notification
    };
    controller.CurrentFilter().types = {"Lead"};
    controller.UpdateBrowser(true, false);
    EXPECT_EQ(refreshes, 1);
    ASSERT_EQ(controller.GetModel().Results().size(), 1u);
    EXPECT_EQ(controller.GetModel().Results()[0].preset.name, "B");

    controller.CurrentFilter().types.clear();
    // Still notifies, which makes the second refresh, but keeps the one result although the filter
    // is now empty. The nested call asks for a new list and is dropped as well.
    controller.UpdateBrowser(false, false);  // the list stays
    EXPECT_EQ(controller.GetModel().Results().size(), 1u);
    // Makes the third refresh and runs the emptied filter at last, so all three presets are
    // listed.
    controller.SetRandomPresetMode(1);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(controller.GetModel().Results().size(), 3u);
}

// HasActiveFilters is false for a single type and true from the second type on.
// HasOtherActiveFilters ignores types however many there are, and each other kind of filter, the
// search included, sets both.
TEST_F(PresetBrowserControllerTest, OneTypeAloneIsNoActiveFilter)
{
    using Filter = PresetBrowserController::Filter;
    struct Case {
        const char* what;
        Filter filter;
        bool active;
        bool other;
    };
    const auto with = [](auto member, std::vector<std::string> values) {
        Filter f;
        f.*member = std::move(values);
        return f;
    };
    Filter search;
    search.search = "pad";
    const std::vector<Case> cases = {
        {"none", {}, false, false},
        {"one type", with(&Filter::types, {"Bass"}), false, false},
        {"two types", with(&Filter::types, {"Bass", "Lead"}), true, false},
        {"subtype", with(&Filter::subtypes, {"Sub"}), true, true},
        {"bank", with(&Filter::banks, {"My Bank"}), true, true},
        {"style", with(&Filter::styles, {"Dark"}), true, true},
        {"instrument", with(&Filter::instruments, {"Mono"}), true, true},
        {"artist", with(&Filter::artists, {"Ann"}), true, true},
        {"designer", with(&Filter::designers, {"Dee"}), true, true},
        {"search", search, true, true},
    };
    for (const Case& c : cases) {
        // CurrentFilter gives a reference, so this replaces the filter that the two calls below
        // look at.
        controller.CurrentFilter() = c.filter;
        EXPECT_EQ(controller.HasActiveFilters(), c.active) << c.what;
        EXPECT_EQ(controller.HasOtherActiveFilters(), c.other) << c.what;
    }
}

TEST_F(PresetBrowserControllerTest, RandomOrderShufflesTheSameRows)
{
    // Gives P100 to P129, names of equal length whose number order is also their string order, as
    // the comparison after std::sort needs.
    for (int i = 0; i < 30; ++i)
        WritePreset("My Bank", "P" + std::to_string(100 + i));
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    const std::vector<std::string> sorted = Listed({});
    ASSERT_EQ(sorted.size(), 30u);
    // Applies to later lists only, so the sorted one has to be read first.
    controller.SetRandomOrder(true);
    std::vector<std::string> shuffled = Listed({});
    EXPECT_NE(shuffled, sorted);  // one order in 30! is the sorted one
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, sorted);
}

// Builds its own controller instead of using a fixture, because the capture must take the "timing"
// category at "info" level and must exist before the list is made.
TEST(PresetBrowserControllerTiming, EveryFilteredListLogsItsTime)
{
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log({"timing"}, "info");
    PresetBrowserController controller{OpenPresetDatabase(folder.Path()), folder.Path()};
    controller.FilterPresetList({});
    const std::vector<std::string> lines = log.LinesWith("Time to filterPresetList : ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" ms"), std::string::npos);
}

// The controller keeps the ids it has read, so each step here changes something that must make it
// read them again: a scan, a change made outside the controller's own methods, and a switch of
// instrument.
TEST_F(PresetFilterTest, TheProductIdsFollowEveryChangeOfTheRowsAndTheInstrument)
{
    // Besides checking the fixture's ids, this first read fills the kept value that later steps
    // must replace.
    ASSERT_EQ(controller.GetPresetProductIds(), (std::vector<std::int64_t>{7, 9}));
    PresetDataId id;
    id.storeProductIds = {11};
    WritePreset("Other", "Eleven", id);
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "Other", false));
    EXPECT_EQ(controller.GetPresetProductIds(), (std::vector<std::int64_t>{7, 9, 11}));

    // A commit on another thread's connection.
    std::thread writer([this] {
        controller.GetModel().GetDatabase().Execute("DELETE FROM Preset_ProductIds WHERE product_id = 7");
    });
    // The join makes sure that the delete is done before the ids are read again.
    writer.join();
    EXPECT_EQ(controller.GetPresetProductIds(), (std::vector<std::int64_t>{9, 11}));
    // No preset belongs to this instrument, so the ids kept for the other one must not show up.
    controller.SetCurrentInstrument(kBrowsedSynth + 1);
    EXPECT_TRUE(controller.GetPresetProductIds().empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
