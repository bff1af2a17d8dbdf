// The column geometry of the multi-column browser: the rows made around a view, where rows and
// separators stand, the content size and the column scroll.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBColumnLayout.h"

#include "jucevelmaralib/src/Browser/BrowserScroll.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// One call of RowsToCreate; the column height and row height are the same for all cases and stand
// in the loop below.
struct RowsCase {
    const char* what;
    int rowCount;
    int fromRow;
    int columns;
    MCBRowRange expected;
};

// For the end case the window starts at 95 - 10 = 85 and would run to 115, but is cut at the row
// count. Two sub-columns double the view to 20 rows, so it starts at 30, and 30 + 20 x 2 x 3 = 150
// is cut to 100.
TEST(MCBColumnLayout, ARowWindowStartsOneViewBeforeTheRowAndHoldsThreeViews)
{
    // Rows of 20 px in a column 200 px high: ten rows fit in a view.
    const RowsCase cases[] = {
        {"middle", 100, 50, 1, {40, 70}},
        {"top", 100, 0, 1, {0, 30}},
        {"end", 100, 95, 1, {85, 100}},
        {"fewer rows than a view", 4, 0, 1, {0, 4}},
        {"two sub-columns", 100, 50, 2, {30, 100}},
    };
    for (const RowsCase& c : cases)
        EXPECT_EQ(RowsToCreate(c.rowCount, c.fromRow, 200, 20, c.columns), c.expected) << c.what;
    // A row height of 0 must give the empty range instead of dividing by it.
    EXPECT_EQ(RowsToCreate(100, 50, 200, 0, 1), MCBRowRange{}) << "no row height";
}

TEST(MCBColumnLayout, MinusThreeAsksForOneRowLess)
{
    EXPECT_EQ(ResolveRowCount(-3, 5), 4);
    // An empty column stays at 0 rows rather than going to -1.
    EXPECT_EQ(ResolveRowCount(-3, 0), 0);
    EXPECT_EQ(ResolveRowCount(7, 5), 7);
}

TEST(MCBColumnLayout, TheContentHoldsEveryRowBeforeAnyExists)
{
    EXPECT_EQ(ContentSize(10, 80, 20, 0, 0, 1), (MCBBox{0, 0, 80, 200}));
    EXPECT_EQ(ContentSize(10, 80, 20, 2, 0, 1), (MCBBox{0, 0, 80, 218})) << "nine row gaps";
    EXPECT_EQ(ContentSize(10, 80, 20, 0, 0, 2), (MCBBox{0, 0, 160, 100})) << "two sub-columns";
    // The column gap is added to the item width before the multiplication: (80 + 5) x 2 = 170.
    EXPECT_EQ(ContentSize(10, 80, 20, 0, 5, 2), (MCBBox{0, 0, 170, 100})) << "with a column gap";
    EXPECT_EQ(ContentSize(0, 80, 20, 2, 0, 1), (MCBBox{0, 0, 80, 0})) << "no rows";
}

struct PlaceCase {
    const char* what;
    int index;
    int columns;
    int gapX;
    int gapY;
    MCBBox expected;
};

TEST(MCBColumnLayout, RowsOfSeveralItemsStandSideBySideAndRowsStepByHeightAndGap)
{
    // The template's y of 50 appears in no expected box, which shows that it is ignored. The third
    // item of three stands at 2 + 2 x (100 + 6) = 214, the third row with gaps at 2 x (20 + 4) =
    // 48.
    const MCBBox itemTemplate{2, 50, 100, 20};
    const PlaceCase cases[] = {
        {"first row", 0, 1, 0, 0, {2, 0, 100, 20}},
        {"third row with gaps", 2, 1, 0, 4, {2, 48, 100, 20}},
        {"template copy", -1, 1, 0, 4, {2, 0, 100, 20}},
        {"second of a row of three", 1, 3, 6, 0, {108, 0, 100, 20}},
        {"third of a row of three", 2, 3, 6, 0, {214, 0, 100, 20}},
        {"start of the second row of three", 3, 3, 6, 0, {2, 20, 100, 20}},
        // Both items of a row share its y, gap included.
        {"first of the second row of two", 2, 2, 0, 4, {2, 24, 100, 20}},
        {"second of the second row of two", 3, 2, 0, 4, {102, 24, 100, 20}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(PlaceItem(itemTemplate, 1.0F, c.index, c.columns, c.gapX, c.gapY), c.expected) << c.what;
}

TEST(MCBColumnLayout, AScaledItemRoundsItsPositionAndRoundsItsSizeDown)
{
    // x is 4.5 and rounds to 5, while the sizes 151.5 and 31.5 drop to 151 and 31. The y of 31
    // shows that rows step by the height already rounded down.
    EXPECT_EQ(PlaceItem({3, 0, 101, 21}, 1.5F, 1, 1, 0, 0), (MCBBox{5, 31, 151, 31}));
    EXPECT_EQ(ScaleIcon({3, 1, 11, 11}, 1.5F), (MCBBox{5, 2, 16, 16}));
}

// Here index names the row before the separator, and columnsPerRow may be -1 for a separator
// without a column count.
struct SeparatorCase {
    const char* what;
    int index;
    bool vertical;
    int columnsPerRow;
    MCBBox expected;
};

TEST(MCBColumnLayout, SeparatorsFollowTheirRow)
{
    // Row gap 10 (an item's height), column gap 30 (its width).
    const MCBBox separator{0, 0, 30, 4};
    // After row 2 the separator lies below three items and two separators: 3 x 10 + 2 x 4 = 38.
    // With two columns, index 1 closes the first line, so y is one item height.
    const SeparatorCase cases[] = {
        {"one column, after row 2", 2, false, 1, {0, 38, 30, 4}},
        {"one column, after row 0", 0, false, 1, {0, 10, 30, 4}},
        {"no columns given keeps y", 2, false, -1, {0, 0, 30, 4}},
        {"row separator closing the first row of two", 1, false, 2, {0, 10, 30, 4}},
    };
    for (const SeparatorCase& c : cases)
        EXPECT_EQ(PlaceSeparator(separator, 1.0F, c.index, c.vertical, 10, 30, c.columnsPerRow), c.expected)
            << c.what;
}

TEST(MCBColumnLayout, TheViewEndsAtTheColumnOrTheOneAfterItKeepingTheColumnsStart)
{
    const MCBBox list{400, 0, 100, 60};
    const MCBBox next{500, 0, 100, 60};
    // Right edge at the view's right: 300 - 100 - 400 = -200. With the next column the same sum is
    // 300 - 100 - 500 = -300.
    EXPECT_EQ(ColumnScrollOffset(300, list, nullptr), -200);
    EXPECT_EQ(ColumnScrollOffset(300, list, &next), -300);
    const MCBBox wide{500, 0, 500, 60};
    // The wide column alone would ask for 300 - 500 - 500 = -700; the limit of -400 comes from the
    // list's own x.
    EXPECT_EQ(ColumnScrollOffset(300, list, &wide), -400) << "the column's start stays in view";
}

TEST(MCBColumnLayout, AnEasedScrollKeepsItsClockWhenItsTargetMoves)
{
    BrowserScroll scroll;
    scroll.easing = ParseEasingType("InQuad");
    scroll.durationMs = 250;
    EXPECT_TRUE(AimScroll(scroll, 0, 300, 1000));
    // InQuad squares the elapsed share: 100 of 250 ms is 0.4, so 0.16 x 300 = 48.
    EXPECT_EQ(scroll.Step(1100), 48);
    // The from value of 0 and the time 1100 have no effect here, as the scroll is still running.
    // At 1200 the share is 0.8, and 0.64 x 600 = 384.
    EXPECT_FALSE(AimScroll(scroll, 0, 600, 1100));
    EXPECT_EQ(scroll.Step(1200), 384) << "0.8 of the way on the first clock";
    EXPECT_EQ(scroll.Step(1250), 600);
    EXPECT_FALSE(scroll.running);
    // Reaching the target ended the run, so from and the time count again.
    EXPECT_TRUE(AimScroll(scroll, 600, 0, 2000)) << "a finished scroll starts a new clock";
    // Exact arithmetic gives 96; the expected 97 ties this check to the rounding within Step.
    EXPECT_EQ(scroll.Step(2100), 600 - 97) << "0.16 of the way back, floored";
    EXPECT_EQ(scroll.Step(2250), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
