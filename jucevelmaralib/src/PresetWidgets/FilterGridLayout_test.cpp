#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib::FilterGrid {
namespace {

std::vector<int> Xs(const ColumnLayout& layout)
{
    std::vector<int> xs;
    for (const auto& [position, cell] : layout.placed)
        xs.push_back(cell.x);
    return xs;
}

TEST(FilterGridColumns, ThreeColumnsFillThreeHundredPixelsExactly)
{
    const ColumnLayout layout =
        LayoutColumns({.gridWidth = 300, .perRow = 3, .spacing = 10, .itemHeight = 30, .count = 3});
    EXPECT_EQ(layout.itemWidth, 93);
    EXPECT_DOUBLE_EQ(layout.spacing, 10.5);
    EXPECT_EQ(Xs(layout), (std::vector<int>{0, 103, 207}));
    EXPECT_EQ(layout.rows, 1);
    for (const auto& [position, cell] : layout.placed)
        EXPECT_EQ(cell.width, 93) << position;
}

TEST(FilterGridColumns, RowsWrapAndHiddenItemsLeaveNoGapUnlessPaged)
{
    ColumnInput input{.gridWidth = 200, .perRow = 2, .spacing = 10, .itemHeight = 20, .count = 5};
    input.isVisible = [](int position) { return position != 1; };
    const ColumnLayout flowing = LayoutColumns(input);
    ASSERT_EQ(flowing.placed.size(), 4u);
    EXPECT_EQ(flowing.placed[1].first, 2);
    EXPECT_EQ(flowing.placed[1].second, (Cell{105, 0, 95, 20}));
    EXPECT_EQ(flowing.placed[2].second, (Cell{0, 30, 95, 20}));
    EXPECT_EQ(flowing.rows, 2);

    input.firstVisible = 1;
    input.showAll = false;
    input.maxRows = 1;
    const ColumnLayout paged = LayoutColumns(input);
    EXPECT_EQ(paged.start, 1);
    EXPECT_EQ(paged.end, 3);
    ASSERT_EQ(paged.placed.size(), 2u);
    EXPECT_EQ(paged.placed[0].first, 1);  // the page takes its hidden item too
    EXPECT_EQ(paged.rows, 1);
}

TEST(FilterGridColumns, DynamicWidthsNeverPassTheColumn)
{
    ColumnInput input{.gridWidth = 300, .perRow = 3, .spacing = 10, .itemHeight = 30, .count = 3};
    input.preferredWidth = [](int position) { return position == 0 ? 40 : 500; };
    const ColumnLayout layout = LayoutColumns(input);
    EXPECT_EQ(layout.placed[0].second.width, 40);
    EXPECT_EQ(layout.placed[1].second.width, 93);
}

TEST(FilterGridFlow, ItemsWrapWhenTheNextWouldPassTheWidth)
{
    // Widths 60, 60, 60 in 150 pixels, spacing 5, height 20.
    const FlowLayout layout = LayoutFlow({60, 60, -1, 60}, 150, 5, 20, false);
    EXPECT_EQ(layout.cells[0], (Cell{0, 0, 60, 20}));
    EXPECT_EQ(layout.cells[1], (Cell{65, 0, 60, 20}));
    EXPECT_FALSE(layout.cells[2].has_value());
    EXPECT_EQ(layout.cells[3], (Cell{0, 25, 60, 20}));
    EXPECT_EQ(layout.rows, 2);
}

TEST(FilterGridFlow, AnItemWiderThanTheGridStartsARowEvenOnAnEmptyOne)
{
    const FlowLayout layout = LayoutFlow({300, 20}, 150, 5, 20, false);
    EXPECT_EQ(layout.cells[0], (Cell{0, 25, 300, 20}));
    EXPECT_EQ(layout.cells[1], (Cell{0, 50, 20, 20}));
    EXPECT_EQ(layout.rows, 3);
}

TEST(FilterGridFlow, AdaptedWidthNeverWrapsAndSumsWidthsAndSpacings)
{
    const FlowLayout layout = LayoutFlow({100, 100, 100}, 150, 5, 20, true);
    EXPECT_EQ(layout.cells[2], (Cell{210, 0, 100, 20}));
    EXPECT_EQ(layout.totalWidth, 315);
}

TEST(FilterGridFlow, NothingPlacedIsNoRow)
{
    EXPECT_EQ(LayoutFlow({-1, -1}, 150, 5, 20, false).rows, 0);
    EXPECT_EQ(LayoutFlow({}, 150, 5, 20, false).rows, 0);
}

TEST(FilterGridHeight, FollowsRowsPaddingAndBottomPadding)
{
    const struct {
        int rows;
        bool bottomPadding;
        float scale;
        int height;
    } cases[] = {
        {2, false, 1.0f, 77},   // (31 x 2 + 15)
        {2, true, 1.0f, 107},   // 62 + 15 + 2 x 15
        {0, false, 1.0f, 1},    // no rows: trunc(scale)
        {2, false, 2.0f, 154},  // scaled after the integer sum
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridHeight(c.rows, 30, 5, c.bottomPadding, c.scale), c.height)
            << c.rows << " rows, bottom padding " << c.bottomPadding << ", scale " << c.scale;
}

TEST(FilterGridPaging, TenItemsByFourStepThreeAndStopAtTheLastPage)
{
    int first = 0;
    std::vector<int> forward;
    for (int step = 0; step < 3; ++step)
        forward.push_back(first = ScrollPage(first, 4, 10, true));
    EXPECT_EQ(forward, (std::vector<int>{3, 6, 6}));
    std::vector<int> back;
    for (int step = 0; step < 3; ++step)
        back.push_back(first = ScrollPage(first, 4, 10, false));
    EXPECT_EQ(back, (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(ScrollPage(0, 4, 2, true), 0);  // fewer items than a page
}

TEST(FilterGridPreview, TheRowEdgesOfAClickedItemFollowTheColumnsOrTheShownPage)
{
    const struct {
        const char* what;
        int position, perRow, firstVisible;
        RowEdges edges;
    } cases[] = {
        {"the fourth of four a row ends it", 3, 4, -1, {false, true}},
        {"the fifth begins the next", 4, 4, -1, {true, false}},
        {"the first begins the first", 0, 4, -1, {true, false}},
        {"flowing rows have no edges", 0, 0, -1, {}},
        {"the page's first", 3, 4, 3, {true, false}},
        {"the page's last", 6, 4, 3, {false, true}},
        {"no item", -1, 4, -1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowEdgesOf(c.position, c.perRow, c.firstVisible), c.edges) << c.what;
}

TEST(FilterGridFocus, SkipsIneligibleItemsAndStaysAtEitherEnd)
{
    const std::set<int> ineligible{2, 4};
    const auto eligible = [&](int p) { return ineligible.count(p) == 0; };
    EXPECT_EQ(NextFocusIndex(1, true, 5, eligible), 3);
    EXPECT_EQ(NextFocusIndex(3, true, 5, eligible), 3);  // 4 is the last and not eligible
    EXPECT_EQ(NextFocusIndex(3, false, 5, eligible), 1);
    EXPECT_EQ(NextFocusIndex(0, false, 5, eligible), 0);
}

TEST(FilterGridNames, EmptyPiecesAreDropped)
{
    EXPECT_EQ(SplitNames("a,,b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SplitNames(",a,"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(SplitNames(""), std::vector<std::string>{});
    EXPECT_EQ(JoinNames({"a", "b"}), "a,b");
    EXPECT_EQ(JoinCommonNames({"c", "a", "b"}, {"b", "c", "d"}), "b,c");
}

TEST(FilterGridNames, ATypedNameGetsAFreshAdditionalItemUnlessItExists)
{
    const struct {
        std::vector<std::string> names;
        const char* typed;
        std::vector<std::string> result;
    } cases[] = {
        {{"Bass", "Lead", "Bass"}, "Bass", {"Bass", "Lead", " + "}},  // the typed item back to " + "
        {{"Bass", "Pad"}, "Pad", {"Bass", "Pad", " + "}},             // a new value, a fresh " + "
        {{"Bass", " + "}, "Bass", {"Bass", " + "}},                   // nothing typed over the " + "
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommitNewName(c.names, c.typed, " + "), c.result) << c.typed;
}

TEST(FilterGridBounds, FourNumbersOnly)
{
    EXPECT_EQ(ParseBounds("1,2,3,4"), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(ParseBounds("1,2px,,3,4"), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_FALSE(ParseBounds("1,2,3").has_value());
    EXPECT_THROW(ParseBounds("1,x,3,4"), std::invalid_argument);
    EXPECT_THROW(ParseBounds("1,2,3,99999999999"), std::out_of_range);
}

TEST(FilterGridColours, TextAndAlpha)
{
    EXPECT_EQ(ColourText(0xff1a2b3c), "FF1A2B3C");
    EXPECT_EQ(AlphaByte(0.6f), 153);
    EXPECT_EQ(AlphaByte(-1.0f), 0);
    EXPECT_EQ(AlphaByte(2.0f), 255);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::FilterGrid
