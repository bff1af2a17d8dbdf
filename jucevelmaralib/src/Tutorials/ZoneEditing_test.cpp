/*
 * Checks the zone geometry with fixed numbers: drawing at a scale, hit areas, drag steps and
 * cutting out holes. Hit areas and drags run from tables, where a new row becomes a test of its
 * own named after its label.
 */
#include "jucevelmaralib/src/Tutorials/ZoneEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(ZoneEditing, ADrawnZoneIsEnclosedInUnscaledUnitsAndBackAtTheScale)
{
    // The stroke is 21 wide. Halved it runs from 5 to 15.5, is widened to end at 16, and so comes
    // back as 22 at scale 2.
    const DrawnZone atTwo = MakeDrawnZone(10, 10, 31, 20, 0, 2.0f);
    EXPECT_EQ(atTwo.rect, (ZoneRect{5, 5, 11, 5}));
    EXPECT_EQ(atTwo.display, (ZoneRect{10, 10, 22, 10}));

    // Drawn up and to the left: the smaller corner (10, 10) is taken and the offset of 100 makes y
    // 110.
    const DrawnZone scrolled = MakeDrawnZone(20, 20, 10, 10, 100, 1.0f);
    EXPECT_EQ(scrolled.rect, (ZoneRect{10, 110, 10, 10}));

    EXPECT_EQ(MakeDrawnZone(10, 10, 31, 20, 0, 0.0f).rect, ZoneRect{});
    // A stroke without height keeps height 0; it is not widened to a pixel.
    EXPECT_EQ(MakeDrawnZone(10, 10, 11, 10, 0, 1.0f).rect, (ZoneRect{10, 10, 1, 0}));
}

// A point in overlay coordinates with the result for a press and for hovering, kept apart because
// the two test the edges in different orders.
struct AreaCase {
    const char* what;
    int x;
    int y;
    ZoneDragMode pressed;
    ZoneDragMode hovered;
};

class ZoneAreas : public ::testing::TestWithParam<AreaCase> {};

// The zone (100, 100, 50, 40), scrolled by 20: drawn at overlay y 80 to 120.
TEST_P(ZoneAreas, PressAndHoverFindTheirArea)
{
    const AreaCase& c = GetParam();
    const ZoneRect zone{100, 100, 50, 40};
    EXPECT_EQ(FindPressedArea(zone, 20, c.x, c.y), c.pressed) << c.what;
    EXPECT_EQ(FindHoveredArea(zone, 20, c.x, c.y), c.hovered) << c.what;
}

// The bands here are x 145 to 155 on the right, 95 to 105 on the left, y 75 to 85 at the top and
// 115 to 125 at the bottom, ends excluded. The corner point (103, 82) lies in both the left and
// the top band and above the move area, which starts at y 85.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoneAreas,
    ::testing::Values(AreaCase{"middle", 120, 100, ZoneDragMode::Move, ZoneDragMode::Move},
                      AreaCase{"right band", 152, 100, ZoneDragMode::RightEdge, ZoneDragMode::RightEdge},
                      AreaCase{"bottom band", 120, 122, ZoneDragMode::BottomEdge, ZoneDragMode::BottomEdge},
                      AreaCase{"top band", 120, 78, ZoneDragMode::TopEdge, ZoneDragMode::TopEdge},
                      AreaCase{"left band", 97, 100, ZoneDragMode::LeftEdge, ZoneDragMode::LeftEdge},
                      AreaCase{"top-left corner", 103, 82, ZoneDragMode::TopEdge, ZoneDragMode::LeftEdge},
                      AreaCase{"right band end excluded", 155, 100, ZoneDragMode::None, ZoneDragMode::None},
                      AreaCase{"outside", 300, 300, ZoneDragMode::None, ZoneDragMode::None}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and "top-left
        // corner" has a hyphen as well as a space. Labels must stay distinct after the
        // replacement.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

struct DragCase {
    const char* what;
    ZoneDragMode mode;
    ZoneRect expected;
};

class ZoneDrags : public ::testing::TestWithParam<DragCase> {};

// Two steps (30, 40) then (80, 90) from the press, on the zone (100, 100, 50, 40).
TEST_P(ZoneDrags, DragStepsMoveBySinceTheLastStep)
{
    // The second call must add (50, 50), not (80, 90): a move ends at (180, 190), where adding
    // both distances in full would give (210, 230).
    const DragCase& c = GetParam();
    ZoneRect zone{100, 100, 50, 40};
    int lastDx = 0;
    int lastDy = 0;
    ApplyZoneDrag(c.mode, zone, 30, 40, lastDx, lastDy);
    ApplyZoneDrag(c.mode, zone, 80, 90, lastDx, lastDy);
    EXPECT_EQ(zone, c.expected) << c.what;
}

// For the left edge the width goes from 50 to 20 and then stops at 0, while x still travels the
// whole 80.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoneDrags,
    ::testing::Values(DragCase{"move", ZoneDragMode::Move, {180, 190, 50, 40}},
                      DragCase{"right", ZoneDragMode::RightEdge, {100, 100, 130, 40}},
                      DragCase{"bottom", ZoneDragMode::BottomEdge, {100, 100, 50, 130}},
                      DragCase{"top stops at 0", ZoneDragMode::TopEdge, {100, 190, 50, 0}},
                      DragCase{"left stops at 0", ZoneDragMode::LeftEdge, {180, 100, 0, 40}}),
    [](const auto& info) {
        // Replacing spaces is enough for these labels; one with other punctuation would need the
        // wider replacement used for the hit areas.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(ZoneEditing, ARightEdgeDraggedPastTheLeftSideLeavesANegativeWidth)
{
    ZoneRect zone{100, 100, 50, 40};
    int lastDx = 0;
    int lastDy = 0;
    ApplyZoneDrag(ZoneDragMode::RightEdge, zone, -70, 0, lastDx, lastDy);
    EXPECT_EQ(zone.w, -20);
}

// Pieces that overlapped would be counted twice, so a matching sum also speaks for pieces that do
// not overlap.
int TotalZoneArea(const std::vector<ZoneRect>& rects)
{
    int sum = 0;
    for (const ZoneRect& r : rects)
        sum += r.w * r.h;
    return sum;
}

TEST(ZoneEditing, SubtractingHolesLeavesTheRestOfTheArea)
{
    const ZoneRect area{0, 0, 100, 100};
    EXPECT_EQ(TotalZoneArea(SubtractZones(area, {})), 10000);
    EXPECT_EQ(TotalZoneArea(SubtractZones(area, {{10, 10, 20, 20}})), 10000 - 400);
    // The two holes share 10 by 10 pixels, so 400 + 400 - 100 = 700 are removed.
    EXPECT_EQ(TotalZoneArea(SubtractZones(area, {{10, 10, 20, 20}, {20, 20, 20, 20}})), 10000 - 700);
    // Only the quarter of the hole inside the area counts, 50 by 50.
    EXPECT_EQ(TotalZoneArea(SubtractZones(area, {{-50, -50, 100, 100}})), 10000 - 2500);
    EXPECT_EQ(TotalZoneArea(SubtractZones(area, {{10, 10, -20, 20}})), 10000);
    EXPECT_TRUE(SubtractZones(area, {{0, 0, 100, 100}}).empty());
    EXPECT_TRUE(SubtractZones({0, 0, 0, 5}, {}).empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
