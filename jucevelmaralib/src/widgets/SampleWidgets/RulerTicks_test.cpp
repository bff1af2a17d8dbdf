/*
 * Pins the tick arithmetic with plain numbers, without a font or a component. The step and tick
 * tests use values with exact binary fractions, so labels and tick values can be compared
 * directly.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/RulerTicks.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(FormatRulerLabel, DecimalsByWhatTheValueIsAMultipleOf)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.5, "2.50"},  {0.375, "0.375"}, {3.0, "3"},
                 {0.25, "0.25"}, {0.125, "0.125"}, {1000.0, "1000"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatRulerLabel(c.value), c.text) << c.value;
}

TEST(ChooseRulerSteps, TheFirstLevelWideEnoughForTwoGaps)
{
    // Row one: level 0.5 covers 2 x 0.5 x 50 = 50 pixels, too few for 60, while level 1 covers
    // 100; one gap of 50 is narrower than a label, hence sparse. Row two: a gap is 0.125 x 500 =
    // 62.5, so labels fit. Row three: 500 covers 50 and 1000 covers 100.
    const struct {
        const char* what;
        double pixelsPerUnit;
        double labelWidth;
        RulerSteps steps;
    } cases[] = {
        {"50 px a unit, labels of 60: ticks every 1, labels every 5", 50.0, 60.0, {1.0f, 5.0f, true}},
        {"zoomed in: every 0.125, labels every 0.25", 500.0, 60.0, {0.125f, 0.25f, false}},
        {"the last level labels itself", 0.05, 60.0, {1000.0f, 1000.0f, true}},
        {"none wide enough: 1 and 1", 0.001, 60.0, {1.0f, 1.0f, true}},
    };
    for (const auto& c : cases) {
        const RulerSteps steps = ChooseRulerSteps(DefaultRulerLevels(), c.pixelsPerUnit, c.labelWidth);
        EXPECT_FLOAT_EQ(steps.tick, c.steps.tick) << c.what;
        EXPECT_FLOAT_EQ(steps.label, c.steps.label) << c.what;
        EXPECT_EQ(steps.sparse, c.steps.sparse) << c.what;
    }
    EXPECT_FLOAT_EQ(ChooseRulerSteps({}, 50.0, 60.0).tick, 1.0f) << "no levels";
}

TEST(ListRulerTicks, WithSparseLabelsOnlyTheLabelStepIsLabelled)
{
    // The walk starts at 0, which lies below 0.1 and is dropped, and the upper bound 0.5 itself is
    // included.
    const std::vector<RulerTick> ticks = ListRulerTicks(0.0, 0.1, 0.5, {0.125f, 0.25f, true});
    // An assertion, because the loop below indexes two arrays of four elements by the tick's
    // position.
    ASSERT_EQ(ticks.size(), 4u);
    const double values[] = {0.125, 0.25, 0.375, 0.5};
    const bool labelled[] = {false, true, false, true};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_DOUBLE_EQ(ticks[i].value, values[i]) << i;
        EXPECT_EQ(ticks[i].labelled, labelled[i]) << i;
    }
}

TEST(ListRulerTicks, ALargeValueStillEndsTheWalk)
{
    // At 2^25 a float step of 1 would no longer move the value.
    const std::vector<RulerTick> ticks =
        ListRulerTicks(33554432.0, 33554432.0, 33554435.0, {1.0f, 5.0f, false});
    // The four are 33554432 to 33554435, both ends included.
    EXPECT_EQ(ticks.size(), 4u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
