/*
 * Checks the selection rules of the playlist view on a fixed list of six rows, without any
 * component. Clicks are tested from a table in which each case carries its own starting selection,
 * so no case depends on another. The second test covers the rows an action takes and the direct
 * selection of a row.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistSelection.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Kind = PlaylistRowKind;
using Outcome = PlaylistSelection::Outcome;

// A song with two presets, then a song with two presets.
const std::vector<Kind> kRows = {Kind::song, Kind::preset, Kind::preset,
                                 Kind::song, Kind::preset, Kind::preset};

// A starting selection, one click, and the rows, anchor, kind and outcome expected after it. The
// table fills the fields by position, so their order matters.
struct ClickCase {
    const char* what;
    PlaylistSelection before;
    int index;
    PlaylistClick click;
    bool available;
    std::set<int> rows;
    int anchor;
    Kind kind;
    Outcome outcome;
};

// Runs each case of the table through a single Click on kRows.
TEST(PlaylistSelection, AClickSelectsExtendsOrTogglesRows)
{
    // The braces fill rows, anchor and kind, in that order.
    const PlaylistSelection one{{1}, 1, Kind::preset};
    const PlaylistSelection two{{1, 2}, 2, Kind::preset};
    // In the upward shift case the walk goes from anchor 4 to row 1: it takes 4, skips the song at
    // 3 and takes 2 and 1, while 5 stays because command is held. In the case of a command click
    // on row 2, the anchor becomes -1 although row 1 remains selected.
    const ClickCase cases[] = {
        {"a plain click selects the preset alone and loads it",
         two,
         4,
         {},
         true,
         {4},
         4,
         Kind::preset,
         Outcome::load},
        {"a plain click on the only selected row keeps it and loads it again",
         one,
         1,
         {},
         true,
         {1},
         1,
         Kind::preset,
         Outcome::load},
        {"a plain click on a song selects it without loading",
         one,
         3,
         {},
         true,
         {3},
         3,
         Kind::song,
         Outcome::none},
        {"shift from a preset over a song takes the presets only",
         one,
         5,
         {.shift = true},
         true,
         {1, 2, 4, 5},
         5,
         Kind::preset,
         Outcome::none},
        {"shift upwards with command keeps the selection",
         PlaylistSelection{{5}, 4, Kind::preset},
         1,
         {.shift = true, .command = true},
         true,
         {1, 2, 4, 5},
         1,
         Kind::preset,
         Outcome::none},
        {"command on a song while presets are selected selects the song alone",
         two,
         3,
         {.command = true},
         true,
         {3},
         3,
         Kind::song,
         Outcome::none},
        {"command on a selected row removes it",
         two,
         2,
         {.command = true},
         true,
         {1},
         -1,
         Kind::preset,
         Outcome::none},
        {"command on the last selected row empties the selection",
         one,
         1,
         {.command = true},
         true,
         {},
         -1,
         Kind::none,
         Outcome::none},
        {"a right click selects a row when none is",
         {},
         4,
         {.right = true},
         true,
         {4},
         4,
         Kind::preset,
         Outcome::none},
        {"a right click keeps the selection",
         two,
         4,
         {.right = true},
         true,
         {1, 2},
         4,
         Kind::preset,
         Outcome::none},
        {"a preset whose file is gone is not selected",
         two,
         4,
         {},
         false,
         {},
         -1,
         Kind::none,
         Outcome::unavailable},
    };
    for (const ClickCase& c : cases) {
        // Names the case in a failure message, since all cases share the same expectations.
        SCOPED_TRACE(c.what);
        // Click changes the selection, so it works on a copy of the constant case.
        PlaylistSelection selection = c.before;
        // Comes first, because the expectations after it read the state that this click leaves.
        EXPECT_EQ(selection.Click(kRows, c.index, c.click, c.available), c.outcome);
        EXPECT_EQ(selection.rows, c.rows);
        EXPECT_EQ(selection.anchor, c.anchor);
        EXPECT_EQ(selection.kind, c.kind);
    }
}

// Compares an anchor inside the selection, one outside it and none at all, then replaces a
// selection through Select.
TEST(PlaylistSelection, ActionsTakeTheSelectionOnlyWhenTheAnchorIsInIt)
{
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((PlaylistSelection{{1, 2, 4}, 2, Kind::preset}.ActedOn()), (std::set<int>{1, 2, 4}));
    EXPECT_EQ((PlaylistSelection{{1, 2, 4}, 5, Kind::preset}.ActedOn()), (std::set<int>{5}));
    // A new selection has anchor -1, which yields no rows.
    EXPECT_TRUE(PlaylistSelection{}.ActedOn().empty());
    PlaylistSelection selection{{1, 2}, 2, Kind::preset};
    selection.Select(kRows, 3);
    EXPECT_EQ(selection.rows, (std::set<int>{3}));
    EXPECT_EQ(selection.kind, Kind::song);
    // Row 9 lies outside the six rows: nothing is selected and the kind is none, but the anchor
    // keeps the index.
    selection.Select(kRows, 9);
    EXPECT_TRUE(selection.rows.empty());
    EXPECT_EQ(selection.anchor, 9);
    EXPECT_EQ(selection.kind, Kind::none);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
