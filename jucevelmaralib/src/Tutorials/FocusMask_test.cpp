/*
 * Checks the overlay geometry on small numbers: outline contours, the band of mask kept at the
 * edges and the area left once holes are cut out. The outline and edge cases are tables run
 * through parameterised tests, where each row holds the input, the exact expected result and a
 * text printed on failure. The test with overlapping holes compares total area and sample points
 * instead, so it does not depend on how SubtractHoles splits the rectangles.
 */
#include "jucevelmaralib/src/Tutorials/FocusMask.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

using Rects = std::vector<FocusRect>;
using Contours = std::vector<OutlineContour>;

struct OutlineCase {
    std::string what;
    Rects holes;
    Contours expected;
};

class OutlineContours : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineContours, TraceEachGroupOfTouchingHolesOnce)
{
    EXPECT_EQ(BuildOutlineContours(GetParam().holes), GetParam().expected) << GetParam().what;
}

// The order of these three in a list decides the groups. In A, C, B the square C touches no group
// yet and starts its own, then B joins A's group although it touches C too, so two contours
// result; A, B, C gives one.
const FocusRect kA{0, 0, 10, 10};
const FocusRect kB{10, 0, 10, 10};  // touches A and C
const FocusRect kC{20, 0, 10, 10};

INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineContours,
    testing::Values(
        OutlineCase{"none", {}, {}},
        OutlineCase{"one", {{10, 10, 20, 30}}, {{{10, 40}, {10, 10}, {30, 10}, {30, 40}}}},
        OutlineCase{"L shape",
                    {{0, 0, 100, 20}, {0, 20, 30, 40}},
                    {{{0, 20}, {0, 0}, {100, 0}, {100, 20}, {30, 20}, {30, 60}, {0, 60}}}},
        OutlineCase{"corner only: a figure of eight",
                    {{0, 0, 10, 10}, {10, 10, 10, 10}},
                    {{{0, 10}, {0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}}}},
        OutlineCase{"a column between: two contours",
                    {{0, 0, 10, 10}, {11, 0, 10, 10}},
                    {{{0, 10}, {0, 0}, {10, 0}, {10, 10}}, {{11, 10}, {11, 0}, {21, 0}, {21, 10}}}},
        OutlineCase{"A, C, B: groups follow the list order",
                    {kA, kC, kB},
                    {{{0, 10}, {0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}},
                     {{20, 10}, {20, 0}, {30, 0}, {30, 10}}}},
        OutlineCase{"A, B, C: one group",
                    {kA, kB, kC},
                    {{{0, 10}, {0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 10}, {20, 10}, {10, 10}}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(OutlineContoursBound, HolesSharingARightEdgeEndTheirContourInsteadOfLooping)
{
    // The tracing bounces between the two right edges at (3, 3) and never comes back.
    const Contours contours = BuildOutlineContours({{0, 3, 3, 2}, {2, 3, 1, 4}});
    // Stops the test on an empty result, since the next line reads contours[0].
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0], (OutlineContour{{0, 5}, {0, 3}, {2, 3}, {3, 3}}));
}

struct HoleCase {
    std::string what;
    FocusRect hole;
    Rects expected;
};

class Holes : public testing::TestWithParam<HoleCase> {};

TEST_P(Holes, KeepABandOfMaskAlongTheEdges)
{
    Rects holes;
    // In this 200 by 100 overlay a hole can span x 4 to 196 and y 4 to 96. The hole from 150 to
    // 200 is therefore cut to a width of 196 - 150 = 46.
    AddHole(holes, GetParam().hole, 200, 100);
    EXPECT_EQ(holes, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Holes,
                         testing::Values(HoleCase{"inside", {10, 10, 20, 20}, {{10, 10, 20, 20}}},
                                         HoleCase{"at the left edge", {0, 10, 20, 20}, {{4, 10, 16, 20}}},
                                         HoleCase{"at the top edge", {10, 2, 20, 20}, {{10, 4, 20, 18}}},
                                         HoleCase{
                                             "to the right edge", {150, 10, 50, 20}, {{150, 10, 46, 20}}},
                                         HoleCase{"whole overlay", {0, 0, 200, 100}, {{4, 4, 192, 92}}},
                                         HoleCase{"empty", {10, 10, 0, 20}, {}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

long long Area(const Rects& rects)
{
    long long area = 0;
    for (const FocusRect& r : rects)
        area += static_cast<long long>(r.width) * r.height;
    return area;
}

TEST(FocusMaskArea, IsTheOverlayMinusTheUnionOfTheHoles)
{
    const Rects mask = SubtractHoles(100, 50, {{10, 10, 20, 20}, {20, 20, 20, 20}, {90, 0, 20, 100}});
    // 5000 for the overlay, less 700 for two 400-pixel holes sharing the 100 pixels from (20, 20)
    // to (30, 30), less 500 because 10 by 50 of the third hole lies inside: 3800. Overlapping mask
    // rectangles would count twice and break the sum.
    EXPECT_EQ(Area(mask), 100 * 50 - (400 + 400 - 100) - 10 * 50);
    for (const FocusRect& r : mask) {
        EXPECT_FALSE(r.Contains(15, 15));
        EXPECT_FALSE(r.Contains(35, 35));
        EXPECT_FALSE(r.Contains(95, 10));
    }
    EXPECT_TRUE(std::any_of(mask.begin(), mask.end(), [](const FocusRect& r) { return r.Contains(5, 45); }));
}

TEST(FocusMaskArea, AnEmptyOverlayHasNoMask)
{
    EXPECT_TRUE(SubtractHoles(0, 50, {}).empty());
    EXPECT_EQ(SubtractHoles(30, 20, {}), (Rects{{0, 0, 30, 20}}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
