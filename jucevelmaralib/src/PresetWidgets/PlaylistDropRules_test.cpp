/*
 * Checks the drop rules on small hand-made lists, with plain numbers in place of components and a
 * clock. Most tests run a table of cases and use SCOPED_TRACE to name the failing one. ThreeRows
 * supplies boxes for the hit tests and TwoSongs supplies song and preset rows for the snapping.
 * The spring-open test is one sequence on a single object, so the order of its calls matters.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistDropRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

// Three rows 20 high and 100 wide stacked from y 0 in a list 100 high.
std::vector<ListRowBox> ThreeRows()
{
    // The rows touch, so their middles lie at y 10, 30 and 50 and the last bottom at 60, 40 above
    // the end of the list.
    return {{.index = 0, .x = 0, .y = 0, .width = 100, .height = 20},
            {.index = 1, .x = 0, .y = 20, .width = 100, .height = 20},
            {.index = 2, .x = 0, .y = 40, .width = 100, .height = 20}};
}

// One point with the result expected from each of three calls, so a row of the table shows where
// the menu and the view differ.
struct PositionCase {
    const char* what;
    int x;
    int y;
    int menu;   // DropPositionAt with a position before the first row
    int view;   // PlaylistRowIndexAt, presets dragged
    int songs;  // PlaylistRowIndexAt, songs dragged
};

TEST(PlaylistDropRules, FixedSlotsMarkTheHoveredRowOnOnlyWhenTheDragFitsInItsSong)
{
    // Song 0 with four presets (rows 1-4), song 1 with one (rows 6), four slots a song.
    const std::vector<PlaylistRowPlace> rows = {{true, 0, 0},   {false, 0, 20}, {false, 0, 40},
                                                {false, 0, 60}, {false, 0, 80}, {true, 1, 100},
                                                {false, 1, 120}};
    // With four slots a song, row 3 is slot 3 - 0 - 1 = 2: two items need 2 + 2 = 4 slots and fit,
    // three need 5 and do not. Row 6 is slot 0 of song 1, where three items fit but only one row
    // exists.
    const struct {
        const char* what;
        int row;
        int count;
        std::optional<RowRange> marked;
    } cases[] = {
        {"two presets on the third slot fill the third and fourth", 3, 2, RowRange{3, 4}},
        {"three presets on the third slot do not fit", 3, 3, std::nullopt},
        {"four presets on the first slot fit", 1, 4, RowRange{1, 4}},
        {"a song row takes none", 0, 1, std::nullopt},
        {"the last song's slots past its rows mark the rows there are", 6, 3, RowRange{6, 6}},
        {"no row", -1, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FixedSlotRows(rows, c.row, c.count, 4), c.marked);
    }
}

TEST(PlaylistDropRules, APointLandsOnItsRowOrBeforeItInTheUpperHalf)
{
    // The point at y -1 lies outside every band and above the last bottom, hence -2. The last two
    // cases share x 150, right of the rows: y 25 gives no position, while y 100 reaches the list
    // height and gives the last row.
    const PositionCase cases[] = {
        {"above the first row", 50, -1, -2, -2, -2},
        {"upper half of the first row", 50, 5, -1, 0, -1},
        {"lower half of the first row", 50, 15, 0, 0, 0},
        {"upper half of the second row", 50, 25, 0, 0, 0},
        {"lower half of the last row", 50, 55, 2, 2, 2},
        {"below the rows, inside the list", 50, 70, 2, 2, 2},
        {"right of the rows", 150, 25, -2, -2, -2},
        {"below the list", 150, 100, 2, 2, 2},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DropPositionAt(ThreeRows(), c.x, c.y, 100, true), c.menu);
        EXPECT_EQ(PlaylistRowIndexAt(ThreeRows(), c.x, c.y, 100, false), c.view);
        EXPECT_EQ(PlaylistRowIndexAt(ThreeRows(), c.x, c.y, 100, true), c.songs);
    }
}

TEST(PlaylistDropRules, AGapBetweenRowsBelongsToTheRowBelowIt)
{
    std::vector<ListRowBox> rows = ThreeRows();
    // The second row's band now runs from 20 to 50, but its middle comes from its own box: 30 + 10
    // = 40. So y 22 gives 0 and y 45 gives 1.
    rows[1].y = 30;  // a 10 pixel gap above the second row
    rows[2].y = 60;
    EXPECT_EQ(DropPositionAt(rows, 50, 22, 100, true), 0) << "in the gap, above the second row's middle";
    EXPECT_EQ(DropPositionAt(rows, 50, 45, 100, true), 1);
    EXPECT_EQ(DropPositionAt({}, 50, 10, 100, true), kNoDropPosition);
}

// Rows: song 0, two presets, song 1, one preset; 10 high each.
std::vector<PlaylistRowPlace> TwoSongs()
{
    return {{true, 0, 0}, {false, 0, 10}, {false, 0, 20}, {true, 1, 30}, {false, 1, 40}};
}

TEST(PlaylistDropRules, DraggedSongsSnapToTheNearerSongBoundary)
{
    struct Case {
        const char* what;
        int row;
        int y;
        int snapped;
    };
    // Song tops are 0 and 30. At y 12 the distances are 12 and 18, giving -1; at y 25 they are 25
    // and 5, giving 3 - 1 = 2. Row -1 has no song before it and falls back to the first. Row 4 is
    // in the last song, whose own row 3 serves as both boundaries.
    const Case cases[] = {
        {"near the first song's top", 1, 12, -1},
        {"nearer the second song's top", 2, 25, 2},
        {"before everything", -1, 2, -1},
        {"inside the last song", 4, 42, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SnapToSongBoundary(TwoSongs(), c.row, c.y), c.snapped);
    }
    // A lone preset row: with no song row in the list there is no boundary to snap to.
    EXPECT_EQ(SnapToSongBoundary({{false, -1, 0}}, 0, 0), kNoDropPosition);
}

TEST(PlaylistDropRules, ARowHoveredFourHundredMillisecondsOpensOnce)
{
    SpringOpen spring;
    EXPECT_TRUE(spring.Hover(2, 1000));
    EXPECT_FALSE(spring.Due(1399).has_value());
    // If this call reset the time, the row would be only 1 ms old at 1400 and the next check would
    // fail.
    EXPECT_FALSE(spring.Hover(2, 1399)) << "the same row keeps its time";
    EXPECT_EQ(spring.Due(1400), 2);
    EXPECT_FALSE(spring.Due(2000).has_value()) << "opened once";

    EXPECT_TRUE(spring.Hover(3, 2000));
    EXPECT_TRUE(spring.Hover(4, 2300)) << "moving on restarts the wait";
    // Only 300 ms since row 4 was entered at 2300, though 600 ms since row 3 was; 2700 completes
    // the 400.
    EXPECT_FALSE(spring.Due(2600).has_value());
    EXPECT_EQ(spring.Due(2700), 4);

    spring.Clear();
    EXPECT_FALSE(spring.IsHovering());
    // Clear sets since to 0, so 9000 ms seem to have passed; the row of -1 is what keeps Due from
    // answering.
    EXPECT_FALSE(spring.Due(9000).has_value());
    EXPECT_FALSE(spring.Hover(-1, 9000)) << "over no row, nothing to wait for";
}

TEST(PlaylistDropRules, TheFirstFreeNumberSkipsEveryTakenName)
{
    // The gap at 2 shows that the search takes the lowest free number, not one past the highest.
    const std::set<std::string> taken = {"Playlist 1", "Playlist 3"};
    const auto isTaken = [&](const std::string& name) { return taken.contains(name); };
    EXPECT_EQ(FirstFreeNumberedName("Playlist", isTaken), "Playlist 2");
    EXPECT_EQ(FirstFreeNumberedName("Song", isTaken), "Song 1");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
