/*
 * Checks the slider geometry and the Ctrl hold on plain values, without any component. The
 * expected places are whole pixels, so the cases also pin where the code rounds and where it
 * truncates.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/OrgellaSliders.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;

TEST(OrgellaSliders, BaseXsSpreadOverNinetyEightPercentOfTheWidth)
{
    // The first step is 196 / 4 = 49. In the second row 32.67 and 65.33 round to 33 and 65.
    EXPECT_THAT(OrgellaSliders::BaseXs(200, 4), ElementsAre(0, 49, 98, 147));
    EXPECT_THAT(OrgellaSliders::BaseXs(100, 3), ElementsAre(0, 33, 65));
    EXPECT_TRUE(OrgellaSliders::BaseXs(100, 0).empty());
}

TEST(OrgellaSliders, AValueOfOneIsAtTheTopAndLowerSlidersMoveRight)
{
    struct Case {
        float value;
        int width;  // the reference width is 100, the height 50
        OrgellaSliders::Place place;
    };
    // The base of 200 makes the shift visible: 200 x 1.015 = 203 at value 0, and 201.5 truncates
    // to 201 at value 0.5. With a slider height of 10 the travel is 50 - 10 = 40, so value 0.5
    // gives y 20.
    const Case cases[] = {
        {1.0f, 100, {200, 0}},
        {0.0f, 100, {203, 40}},
        {0.5f, 100, {201, 20}},
        {0.0f, 200, {203, 15}},  // twice as wide: the reference height halves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at width " + std::to_string(c.width));
        const OrgellaSliders sliders{{200.0f}, 100, c.width, 50};
        const OrgellaSliders::Place place = sliders.PlaceFor(200.0f, c.value, 10);
        EXPECT_EQ(place.x, c.place.x);
        EXPECT_EQ(place.y, c.place.y);
    }
    const OrgellaSliders empty{{200.0f}, 100, 0, 50};
    EXPECT_EQ(empty.PlaceFor(200.0f, 0.0f, 10).y, 0) << "no size, no division by it";
}

TEST(OrgellaSliders, ThePressTakesTheNearestSliderAtItsHeight)
{
    const OrgellaSliders sliders{OrgellaSliders::BaseXs(100, 4), 100, 200, 100};  // bases 0, 25, 49, 74
    struct Case {
        float x;
        float y;
        int nearest;
    };
    // The component is twice the reference width, so pointer x is halved before comparing: 76
    // becomes 38, which is 11 from 49 and 13 from 25. In the last case 49 x 1.015 still truncates
    // to 49, so 62 is 13 away from both neighbours.
    const Case cases[] = {
        {0, 0, 0},     {48, 0, 1}, {76, 0, 2}, {200, 0, 3},
        {-50, 0, 0},   {74, 0, 1},  // 37 lies between 25 and 49 at equal distance: the lower index
        {124, 0, 3},                // 62: 74 is nearer than 49 at the top
        {124, 100, 2},              // at the bottom the last one sits at trunc(74 x 1.015) = 75: a tie
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(sliders.NearestTo(c.x, c.y), c.nearest);
    }
    EXPECT_FLOAT_EQ(sliders.ValueAt(25), 0.75f);
    EXPECT_FLOAT_EQ(sliders.ValueAt(-5), 1.0f);
    EXPECT_FLOAT_EQ(sliders.ValueAt(150), 0.0f);
}

TEST(SliderHold, CtrlHoldsTheFirstSliderUntilAMoveWithoutIt)
{
    SliderHold hold;
    EXPECT_EQ(hold.Target(2, false), 2);
    EXPECT_EQ(hold.GetHeld(), -1);
    EXPECT_EQ(hold.Target(3, true), 3);
    EXPECT_EQ(hold.Target(5, true), 3) << "held";
    EXPECT_EQ(hold.GetHeld(), 3);
    EXPECT_EQ(hold.Target(5, false), 5) << "let go";
    EXPECT_EQ(hold.GetHeld(), -1);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
