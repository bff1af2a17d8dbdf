/*
 * Checks the result list's texts, decisions, menu and rows by comparing returned values, with no
 * widget created. Texts flattens a menu into strings so that its order and nesting can be compared
 * in one expectation. Entry builds results that differ only in the fields the multi and bank rules
 * are tested on. The menu test changes one inputs object step by step, so its later expectations
 * depend on the earlier assignments.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetResultRows.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;

// The pairs sit on both sides of the two limits: counts 0 and 1 stay singular, and a selection of
// 1 adds no suffix while 2 does.
TEST(PresetResultRows, CountTextsAreSingularBelowTwo)
{
    struct Case {
        int selected, count;
        const char* text;
    };
    const Case cases[] = {
        {3, 12, "12 presets ( 3 selected )"}, {0, 0, "0 preset"}, {1, 1, "1 preset"}, {1, 5, "5 presets"},
        {2, 5, "5 presets ( 2 selected )"},
    };
    // The streamed numbers name the failing pair, since all pairs share this one expectation.
    for (const Case& c : cases)
        EXPECT_EQ(SelectionCountText(c.selected, c.count), c.text) << c.selected << " of " << c.count;
    EXPECT_EQ(ShowResultsText(12), "Show results (12)");
    EXPECT_EQ(DeletePresetsTitle(1), "Delete Preset");
    EXPECT_EQ(DeletePresetsTitle(2), "Delete Presets");
    EXPECT_EQ(DeletePresetsQuestion(1), "Are you sure you want to delete 1 preset?");
    EXPECT_EQ(DeletePresetsQuestion(3), "Are you sure you want to delete 3 presets?");
}

TEST(PresetResultRows, TheHeartChangesTheSelectionOnlyWhenItHoldsTheRow)
{
    EXPECT_THAT(HeartTargets({0, 1, 2}, 1), ElementsAre(0, 1, 2));
    // Row 4 is outside the selection, so rows 0 to 2 must stay out of the result.
    EXPECT_THAT(HeartTargets({0, 1, 2}, 4), ElementsAre(4));
}

TEST(PresetResultRows, ATagCarriedByOnePresetIsTakenFromAll)
{
    EXPECT_EQ(DecideTagChange({"Red"}, "Red", 2), TagChange::remove);
    EXPECT_EQ(DecideTagChange({"Blue"}, "Red", 2), TagChange::add);
    // The empty set alone would mean add; the preset count of 0 is what turns it into none.
    EXPECT_EQ(DecideTagChange({}, "Red", 0), TagChange::none);
}

// Lists each item followed by its submenu, adding two spaces per level. A separator has no text of
// its own, so it appears as "-".
std::vector<std::string> Texts(const std::vector<PresetMenuItem>& items)
{
    std::vector<std::string> texts;
    for (const PresetMenuItem& item : items) {
        texts.push_back(item.kind == PresetMenuItem::Kind::separator ? "-" : item.text);
        for (const std::string& inner : Texts(item.submenu))
            texts.push_back("  " + inner);
    }
    return texts;
}

TEST(PresetResultRows, TheMenuOffersWhatTheInputsAllow)
{
    PresetMenuInputs inputs;
    // The other inputs keep their defaults: not deletable, playlists enabled but none listed. That
    // is why the submenu holds no separator at first.
    inputs.tags = {{"Red", "E41D1D", true}};
    EXPECT_THAT(Texts(BuildPresetMenu(inputs)),
                ElementsAre("Tags...", "Red", "Add To Playlist", "  + New Playlist"));
    inputs.deletable = true;
    inputs.playlists = {"Gig"};
    EXPECT_THAT(Texts(BuildPresetMenu(inputs)),
                ElementsAre("Delete Preset", "-", "Tags...", "Red", "Add To Playlist", "  Gig", "  -",
                            "  + New Playlist"));
    inputs.playlistsEnabled = false;
    EXPECT_THAT(Texts(BuildPresetMenu(inputs)), ElementsAre("Delete Preset", "-", "Tags...", "Red"));
    // Index 3 follows "Delete Preset", the separator and "Tags...". The item is copied because the
    // returned menu is a temporary that ends with this statement.
    const PresetMenuItem tag = BuildPresetMenu(inputs)[3];
    EXPECT_EQ(tag.id, PresetMenuIds::kFirstTag);
    EXPECT_TRUE(tag.ticked);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {
namespace {

PresetBrowserModel::ResultEntry Entry(int mode, std::int32_t part1, std::int32_t part2, bool soundbayFactory)
{
    PresetBrowserModel::ResultEntry entry;
    entry.preset.name = "P";
    entry.preset.bank = "Pads";
    // Key 1 passes the instrument test without a registry lookup, leaving mode and parts to decide
    // the multi mark.
    entry.preset.instrument = 1;
    entry.preset.mode = mode;
    entry.preset.instrumentPart1 = part1;
    entry.preset.instrumentPart2 = part2;
    entry.soundbayFactory = soundbayFactory;
    return entry;
}

TEST(PresetResultRows, ARowIsMultiWithBothPartsAndTheHostsFactoryBankShowsAsSuch)
{
    PresetBrowserModel model{Database()};
    // The results are assigned straight into the model, so no search has to run. In turn they are
    // a full multi preset, one lacking its second part, and one whose mode is not 1.
    model.Results() = {Entry(1, 7, 8, true), Entry(1, 7, 0, false), Entry(0, 7, 8, false)};
    const std::vector<SBrowserRow> hosted = MakeBrowserRows(model, ExtraColumn::bank, 60);
    ASSERT_EQ(hosted.size(), 3u);
    EXPECT_TRUE(hosted[0].isMulti);
    EXPECT_FALSE(hosted[1].isMulti) << "one part only";
    EXPECT_FALSE(hosted[2].isMulti) << "a single preset";
    EXPECT_EQ(hosted[0].extraText, "Soundbay Factory");
    // The product matches here, but the entry lacks the factory flag, so its own bank name
    // remains.
    EXPECT_EQ(hosted[1].extraText, "Pads");
    // The same factory entry under product 61 shows that the flag alone is not enough either.
    EXPECT_EQ(MakeBrowserRows(model, ExtraColumn::bank, 61)[0].extraText, "Pads") << "another product";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
