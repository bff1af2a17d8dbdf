/*
 * Checks the column geometry and centring as plain arithmetic, and the row mapping against a
 * playlist opened through the fixture's controller. The navigation tests share the playlist built
 * in SetUp, so their row numbers all refer to that layout.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveNavigation.h"

#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItemAttributes.h"
#include "jucevelmaralib/src/PresetWidgets/testing/LivePlaylistFixture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(LiveColumnGeometry, ItemsAreItemHeightTimesTheScaleHighWithTheirFontAtFortyFourHundredths)
{
    PlaylistLiveItemAttributes attributes;
    attributes.textX = 10;
    // The scale of 1.5 turns 60 into 90 and 10 into 15. The font follows the scaled height, not
    // the 60.
    const LiveColumnGeometry geometry = LiveColumnGeometry::At(attributes, 1.5f);
    EXPECT_EQ(geometry.itemHeight, 90) << "60 by default";
    EXPECT_EQ(geometry.textX, 15);
    EXPECT_FLOAT_EQ(geometry.fontHeight, 90 * 0.44f);
    EXPECT_EQ(geometry.ItemTop(2), 180);
    EXPECT_EQ(geometry.ColumnHeight(3), 270);
    EXPECT_EQ(geometry.ColumnHeight(0), 1) << "an empty column keeps one pixel";
}

TEST(CentringViewY, AnItemNotFullyInViewIsCentred)
{
    // The view is 100 high in every case. An item of exactly that height still counts as visible,
    // and the item above the view gives 0 + 20 - 50 = -30, which pins that the result is not
    // clamped.
    struct Case {
        const char* what;
        int top, height, viewTop;
        std::optional<int> y;
    } cases[] = {
        {"inside", 40, 40, 0, std::nullopt}, {"touching both edges", 0, 100, 0, std::nullopt},
        {"below", 120, 40, 0, 90},           {"half below", 80, 40, 0, 50},
        {"above", 0, 40, 30, -30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentringViewY(c.top, c.height, c.viewTop, 100), c.y) << c.what;
}

class LiveNavigationTest : public Testing::LivePlaylistFixture {
protected:
    // Rows: A 0, Bass 1, Lead 2, B 3, C 4, Pad 5.
    void SetUp() override
    {
        // B has no presets, so two song rows follow each other at 3 and 4.
        AddPlaylist("Live", {{"A", {"Bass", "Lead"}}, {"B", {}}, {"C", {"Pad"}}});
        playlists->OpenPlaylist("Live");
    }
};

TEST_F(LiveNavigationTest, PresetRowsGiveTheirSongAndPresetPositionsAndOtherRowsNone)
{
    struct Case {
        int row;
        // An empty LivePosition is (-1, -1). It is expected for the song rows 0 and 3 and for rows
        // 6 and -1, one past either end.
        LivePosition position;
    } cases[] = {{1, {0, 0}}, {2, {0, 1}}, {5, {2, 0}}, {0, {}}, {3, {}}, {6, {}}, {-1, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(RowToSongAndPreset(*playlists, c.row), c.position) << c.row;
}

TEST_F(LiveNavigationTest, TheCurrentPositionIsTheSongAtOrBeforeTheCurrentRow)
{
    // Has to run before any SelectRow: opening the playlist alone leaves no current row.
    EXPECT_EQ(CurrentLivePosition(*playlists), LivePosition{}) << "no current row";
    playlists->SelectRow(3, false);
    // The extra parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(CurrentLivePosition(*playlists), (LivePosition{1, -1})) << "a song row";
    playlists->SelectRow(5, false);
    EXPECT_EQ(CurrentLivePosition(*playlists), (LivePosition{2, 0}));
}

TEST_F(LiveNavigationTest, SongStepsStopAtBothEnds)
{
    // The songs sit at 0 to 2, so 2 has no next and 0 no previous.
    EXPECT_EQ(NextLiveSong(*playlists, 1), 2);
    EXPECT_EQ(NextLiveSong(*playlists, 2), -1);
    EXPECT_EQ(PreviousLiveSong(1), 0);
    EXPECT_EQ(PreviousLiveSong(0), -1);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
