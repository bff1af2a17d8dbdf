/*
 * Plays presses, drags and releases on a ribbon 201 pixels wide and looks at the written value,
 * the open gestures and the thumb. Time comes from a manual clock, so the one-second delay is
 * checked to the millisecond without waiting. Outside changes are made through the model, to show
 * that the thumb follows them as well. The last case covers the two ways in which the image can
 * fail.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/Ribbon.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

class RibbonTest : public Testing::SmallEditorsTest {
protected:
    // As wide as the strip is high, so the thumb is drawn at its own size and pixel checks match
    // its computed position.
    RibbonTest() { WriteImage("thumb.png", 20, 20, juce::Colours::red); }
    // The clock is a member of this class and dies before the base class part, while a ribbon
    // stops its timer when destroyed.
    ~RibbonTest() override { DestroyComponents(); }  // before the clock goes
    Ribbon& BuildRibbon()
    {
        model.Add(1, 0, 0.5f);
        return BuildOne<Ribbon>(
            R"(<ribbon title="R" x="0" y="0" w="201" h="20" image="thumb.png" param="1"/>)", "R");
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(RibbonTest, DraggingTheFullWidthFromTheLeftEndGivesOne)
{
    Ribbon& ribbon = BuildRibbon();
    // 2 % of 201 is 4.02, so a press at 3 counts as 0.
    ribbon.mouseDown(MouseAt(ribbon, 3.0f, 10.0f));
    EXPECT_EQ(ribbon.GetPressX(), 0) << "within 2 % of the end";
    EXPECT_TRUE(model.Writes(1).empty()) << "a press writes nothing";
    EXPECT_EQ(model.parameters[1].openGestures, 1);
    // The travel of 200 over twice 200 adds 0.5 to the resting 0.5.
    ribbon.mouseDrag(MouseAt(ribbon, 200.0f, 10.0f, 3.0f, 10.0f));
    EXPECT_FLOAT_EQ(model.parameters[1].value, 1.0f);
    EXPECT_EQ(ribbon.GetThumbLeft(), 180);
}

TEST_F(RibbonTest, APressSnappedToTheRightEndNeverWritesBelowZero)
{
    Ribbon& ribbon = BuildRibbon();
    // Past 196.98 the press snaps to the full width of 201, one more than the last pixel.
    ribbon.mouseDown(MouseAt(ribbon, 199.0f, 10.0f));
    EXPECT_EQ(ribbon.GetPressX(), 201);
    // Unclamped this would be 0.5 - 201 / 400 = -0.0025.
    ribbon.mouseDrag(MouseAt(ribbon, 0.0f, 10.0f, 199.0f, 10.0f));
    EXPECT_FLOAT_EQ(model.parameters[1].value, 0.0f);
}

TEST_F(RibbonTest, AReleaseRestsAtOnceAndTheThumbGoesASecondLater)
{
    Ribbon& ribbon = BuildRibbon();
    ribbon.mouseDown(MouseAt(ribbon, 100.0f, 10.0f));
    // Moves the value to 0.5 + 50 / 400 = 0.625, so the 0.5 after the release has to come from the
    // release itself.
    ribbon.mouseDrag(MouseAt(ribbon, 150.0f, 10.0f, 100.0f, 10.0f));
    ribbon.mouseUp(MouseAt(ribbon, 150.0f, 10.0f));
    EXPECT_FLOAT_EQ(model.parameters[1].value, 0.5f);
    EXPECT_EQ(model.parameters[1].openGestures, 0);
    clock.Advance(999);
    EXPECT_TRUE(ribbon.IsThumbShown());
    // The thumb reaches to the left of the press at 100, so pixel 95 is covered.
    EXPECT_EQ(Paint(ribbon).getPixelAt(95, 10), juce::Colour(juce::Colours::red)) << "at the press point";
    clock.Advance(1);
    EXPECT_FALSE(ribbon.IsThumbShown());
    EXPECT_EQ(ribbon.GetPressX(), -1);
    EXPECT_EQ(Paint(ribbon).getPixelAt(95, 10).getAlpha(), 0);
}

TEST_F(RibbonTest, APressBeforeTheSecondIsOverKeepsTheThumb)
{
    Ribbon& ribbon = BuildRibbon();
    ribbon.mouseDown(MouseAt(ribbon, 100.0f, 10.0f));
    ribbon.mouseUp(MouseAt(ribbon, 100.0f, 10.0f));
    clock.Advance(500);
    ribbon.mouseDown(MouseAt(ribbon, 60.0f, 10.0f));
    // The countdown of the first release ends in this span, and its tick must leave the thumb
    // alone because the strip is pressed.
    clock.Advance(2000);
    EXPECT_TRUE(ribbon.IsThumbShown());
}

TEST_F(RibbonTest, AnOutsideChangeShowsTheThumbUntilASecondAfterItIsBackAtRest)
{
    Ribbon& ribbon = BuildRibbon();
    EXPECT_FALSE(ribbon.IsThumbShown());
    model.Set(1, 1.0f);
    EXPECT_TRUE(ribbon.IsThumbShown());
    EXPECT_EQ(ribbon.GetThumbLeft(), 180);
    // No countdown runs while the value is at 1.0, so no amount of time hides the thumb.
    clock.Advance(5000);
    EXPECT_TRUE(ribbon.IsThumbShown()) << "still away from rest";
    // The second is counted from this return to rest.
    model.Set(1, 0.5f);
    clock.Advance(999);
    EXPECT_TRUE(ribbon.IsThumbShown());
    clock.Advance(1);
    EXPECT_FALSE(ribbon.IsThumbShown());
}

TEST_F(RibbonTest, AMissingOrUnloadableImageFailsTheBuild)
{
    // The parameter exists, which leaves the image as the reason for both failures: first the
    // attribute is absent, then it names a file that cannot be loaded.
    model.Add(1, 0, 0.5f);
    EXPECT_THAT(BuildError(R"(<ribbon title="R" x="0" y="0" w="201" h="20" param="1"/>)"),
                testing::HasSubstr("Attribute (image) required not defined"));
    EXPECT_THAT(BuildError(R"(<ribbon title="R" x="0" y="0" w="201" h="20" image="gone.png" param="1"/>)"),
                testing::HasSubstr("Can't find image gone.png for ribbon R"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
