/*
 * Checks the name table in both directions and the rounding of scaled bounds, then the flag of a
 * tooltip made without bounds. The tests need no shared fixture, because the code under test works
 * on plain values.
 */
#include "jucevelmaralib/src/PresetDatabase/TutorialZone.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(TutorialZone, TextElementsAreFoundByTheirExactName)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"title", 0}, {"body3", 6}, {"above-header", 10}, {"Title", std::nullopt}, {"footer", std::nullopt}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(GetTextElementIndex(name), index) << name;
}

TEST(TutorialZone, EveryElementsNameGivesItsSlotBack)
{
    for (int index = 0; index < kTextElementCount; ++index)
        EXPECT_EQ(GetTextElementIndex(GetTextElementName(index)), index) << index;
    // One past the last slot and -1 are the nearest indexes outside the table on either side.
    EXPECT_EQ(GetTextElementName(kTextElementCount), "");
    EXPECT_EQ(GetTextElementName(-1), "");
}

TEST(TutorialZone, ScalingCoversTheScaledRectangleWithWholePixels)
{
    // The cases cover growing, an unchanged scale, shrinking and a negative origin with zero
    // height. In the third, 3 by 0.5 is 1.5, so the edges 1.5 and 2.0 become 1 and 2, width 1.
    struct Case {
        ZoneBounds bounds;
        float scale;
        ZoneBounds scaled;
    } cases[] = {
        {{1, 1, 3, 3}, 1.5F, {1, 1, 5, 5}},
        {{10, 20, 30, 40}, 1.0F, {10, 20, 30, 40}},
        {{3, 3, 1, 1}, 0.5F, {1, 1, 1, 1}},
        {{-3, 0, 2, 0}, 1.5F, {-5, 0, 4, 0}},
    };
    for (const Case& c : cases) {
        TutorialZone zone("zone", c.bounds);
        ScaleZone(zone, c.scale);
        EXPECT_EQ(zone.ScaledBounds, c.scaled) << c.bounds.x << "," << c.bounds.y << " x" << c.scale;
        EXPECT_EQ(zone.Bounds, c.bounds);
    }
}

TEST(TutorialZone, ATooltipWithoutBoundsSaysSo)
{
    const TutorialTooltip placed("tip", {1, 2, 3, 4}, "text");
    const TutorialTooltip floating("tip", "text");
    EXPECT_FALSE(placed.WithoutBounds);
    EXPECT_TRUE(floating.WithoutBounds);
    // A placed tooltip could have zero bounds too, so the flag is what tells them apart.
    EXPECT_EQ(floating.Bounds, ZoneBounds{});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
