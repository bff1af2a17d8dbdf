/*
 * Pins the tag list's geometry and focus stepping to worked numbers, comparing computed floats
 * with a tolerance and whole-number results exactly.
 */
#include "jucevelmaralib/src/PresetWidgets/TagsListModel.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

void ExpectNear(const TagBox& actual, const TagBox& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(TagsListModel, TheDotIsAThirdOfTheRowByIntegerDivision)
{
    EXPECT_EQ(TagDotBox(60, 10), (TagBox{10.0f, 20.0f, 20.0f, 20.0f}));
    // 40 / 3 is cut to 13 before the conversion to float.
    EXPECT_EQ(TagDotBox(40, 0), (TagBox{0.0f, 13.0f, 13.0f, 13.0f}));
}

TEST(TagsListModel, TheKnobRestsOnTheTracksLeftWhileOffAndOnItsRightWhileOn)
{
    const TagSwitchGeometry off = TagSwitchBox(200.0f, 100.0f, 5.0f, false);
    ExpectNear(off.track, {160.0f, 30.0f, 24.0f, 47.0f});
    EXPECT_FLOAT_EQ(off.cornerRadius, 25.0f);
    // The track is 47 high, so the knob is 47 - 2 * 5 = 37 across and starts at 160 + 5.
    ExpectNear(off.knob, {165.0f, 35.0f, 37.0f, 37.0f});
    const TagSwitchGeometry on = TagSwitchBox(200.0f, 100.0f, 5.0f, true);
    // Exact equality holds because the track is computed without looking at the switch state.
    EXPECT_EQ(on.track, off.track);
    ExpectNear(on.knob, {142.0f, 35.0f, 37.0f, 37.0f});
}

TEST(TagsListModel, TheFocusRingWrapsThroughTheLikedButton)
{
    struct Case {
        int index;
        bool up;
        int next;
    };
    // With three rows, 2 going down and -1 going up are the two wrapping steps.
    const Case cases[] = {{-1, false, 0}, {0, false, 1}, {2, false, -1},
                          {-1, true, 2},  {0, true, -1}, {2, true, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(StepTagFocus(c.index, 3, c.up), c.next) << c.index << (c.up ? " up" : " down");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
