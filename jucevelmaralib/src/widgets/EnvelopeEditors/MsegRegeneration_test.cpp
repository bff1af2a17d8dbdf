/*
 * Checks the random morphing of levels through its whole on, morph and off cycle, then the grid,
 * tool and polyline helpers with fixed pixel numbers. The morph tests compute their expectations
 * from the targets the object reports, so they don't depend on particular random values being
 * written down here.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegeneration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

// Holds both limits, 0 and 1, so that a target drawn beyond either one has to be clamped.
const std::vector<float> kLevels{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.5f};

TEST(MsegRegenerationTest, EachTargetLiesWithinOneOfItsBase)
{
    MsegRegeneration regeneration;
    regeneration.SwitchOn(kLevels, false);
    ASSERT_EQ(regeneration.GetTargets().size(), kLevels.size());
    EXPECT_EQ(regeneration.GetBase(), kLevels);
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        EXPECT_GE(regeneration.GetTargets()[i], kLevels[i] - 1.0f) << i;
        EXPECT_LT(regeneration.GetTargets()[i], kLevels[i] + 1.0f) << i;
    }
}

TEST(MsegRegenerationTest, TheFirstSwitchOnAlwaysDrawsTheSameTargetsAndTheNextNewOnes)
{
    // Two fresh objects start from the same seed, which makes their first draws comparable.
    MsegRegeneration first;
    MsegRegeneration second;
    first.SwitchOn(kLevels, false);
    second.SwitchOn(kLevels, false);
    EXPECT_EQ(first.GetTargets(), second.GetTargets());

    const std::vector<float> before = first.GetTargets();
    first.SwitchOn(kLevels, false);
    EXPECT_EQ(first.GetTargets(), before) << "switching on again while on draws nothing";
    // SwitchOn returns at once while on, so a new draw needs the switch-off first. The generator
    // isn't reseeded by it, hence the different targets.
    first.SwitchOff();
    first.SwitchOn(kLevels, false);
    EXPECT_NE(first.GetTargets(), before);
}

TEST(MsegRegenerationTest, AnAmountMorphsFromTheBaseTowardsTheTargetsWithinZeroToOne)
{
    MsegRegeneration regeneration;
    regeneration.SwitchOn(kLevels, false);
    const auto half = regeneration.Morph(0.5f, false);
    ASSERT_TRUE(half.has_value());
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const float expected =
            std::clamp(kLevels[i] + (regeneration.GetTargets()[i] - kLevels[i]) * 0.5f, 0.0f, 1.0f);
        EXPECT_FLOAT_EQ((*half)[i], expected) << i;
    }
    const auto full = regeneration.Morph(1.0f, false);
    ASSERT_TRUE(full.has_value());
    EXPECT_TRUE(std::all_of(full->begin(), full->end(), [](float v) { return v >= 0.0f && v <= 1.0f; }));
    // Every unclamped level would lie strictly between the limits only if no target left the
    // range, so a level exactly on 0 or 1 shows the clamp at work.
    EXPECT_TRUE(std::any_of(full->begin(), full->end(), [](float v) { return v == 0.0f || v == 1.0f; }))
        << "targets outside 0..1 clamp";
    // The base survives the two earlier morphs. Amount 0 also differs from the last amount, 1,
    // without which nothing would be returned.
    EXPECT_EQ(regeneration.Morph(0.0f, false), kLevels) << "amount 0 gives the base levels back";
}

TEST(MsegRegenerationTest, NothingMorphsWhileOffOrForTheSameAmount)
{
    MsegRegeneration regeneration;
    // A call while off returns before the amount is remembered, so the same 0.5 still counts as
    // new after switching on.
    EXPECT_FALSE(regeneration.Morph(0.5f, false).has_value()) << "off";
    regeneration.SwitchOn(kLevels, false);
    ASSERT_TRUE(regeneration.Morph(0.5f, false).has_value());
    EXPECT_FALSE(regeneration.Morph(0.5f, false).has_value()) << "same amount";
    regeneration.SwitchOff();
    // 0.7 differs from the last amount, so only the off state can explain the empty result.
    EXPECT_FALSE(regeneration.Morph(0.7f, false).has_value()) << "off again";
}

TEST(MsegRegenerationTest, LinkedEndsKeepTheLastLevelOnTheFirst)
{
    MsegRegeneration regeneration;
    regeneration.SwitchOn(kLevels, true);
    // The linked target is the first point's base level, here 0, not the first point's target.
    EXPECT_FLOAT_EQ(regeneration.GetTargets().back(), kLevels.front());
    const auto levels = regeneration.Morph(0.8f, true);
    ASSERT_TRUE(levels.has_value());
    EXPECT_FLOAT_EQ(levels->back(), levels->front());
}

TEST(MsegCellTest, ACellIsTheGridColumnUnderTheMouseClampedIntoTheGrid)
{
    struct Case {
        float x;
        int index, left, right;
    };
    // With 3 columns over 800 pixels the inner edges are 266.67 and 533.33, cut to 266 and 533.
    // The last two cases lie outside the editor and land in the end cells.
    const Case cases[] = {{.x = 0.0f, .index = 0, .left = 0, .right = 266},
                          {.x = 300.0f, .index = 1, .left = 266, .right = 533},
                          {.x = 799.0f, .index = 2, .left = 533, .right = 800},
                          {.x = 900.0f, .index = 2, .left = 533, .right = 800},
                          {.x = -5.0f, .index = 0, .left = 0, .right = 266}};
    for (const Case& c : cases) {
        const MsegCell cell = MsegCellAt(c.x, 800, 3);
        EXPECT_EQ(cell.index, c.index) << c.x;
        EXPECT_EQ(cell.left, c.left) << c.x;
        EXPECT_EQ(cell.right, c.right) << c.x;
    }
}

TEST(MsegCellTest, EachToolGivesItsInnerRows)
{
    struct Case {
        int tool;
        std::pair<int, int> rows;
    };
    // Tools 4 and 9 both take the default branch, with both rows at the bottom.
    const Case cases[] = {{1, {40, 40}}, {2, {100, 40}}, {3, {40, 100}}, {4, {100, 100}}, {9, {100, 100}}};
    for (const Case& c : cases)
        EXPECT_EQ(MsegToolRows(c.tool, 40, 100), c.rows) << c.tool;
}

TEST(MsegCellTest, TheRowBetweenTwoCentresIsOnTheLineJoiningThem)
{
    const std::vector<std::pair<int, int>> centres{{0, 100}, {100, 0}, {200, 50}};
    // Halfway from row 100 to row 0 is 50; the next check is halfway from 0 to 50, which is 25.
    EXPECT_EQ(MsegRowAt(centres, 50, -1), 50);
    EXPECT_EQ(MsegRowAt(centres, 150, -1), 25);
    EXPECT_EQ(MsegRowAt(centres, 300, -1), 50) << "right of every centre";
    EXPECT_EQ(MsegRowAt({}, 10, 7), 7);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
