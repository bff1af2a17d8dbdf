// The knobs page's limited knob under the X server's pointer: dragged up, Drive stops at the value
// of Drive Limit however far the pointer goes, and goes down freely; the limit knob turned below
// Drive pulls Drive down with it, and turned back up leaves it there. The knob draws the range
// past the limit in red.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryLimitedKnobTest : public GalleryPointerTest {
protected:
    GalleryLimitedKnobTest() : GalleryPointerTest("Knobs and joysticks") {}

    // The knob dragged from its centre by dy pixels (up is negative), in small steps.
    void DragKnob(const std::string& knob, int dy)
    {
        juce::Component& component = PageComponent(knob);
        const juce::Point<int> centre = component.getLocalBounds().getCentre();
        DragPointer(component, centre, centre + juce::Point<int>(0, dy), 8);
    }
    // Pixels of the knob drawn in the limit's colour (opaque red).
    int RedPixels()
    {
        juce::Component& knob = PageComponent("Drive Knob");
        return Testing::RedPixels(knob.createComponentSnapshot(knob.getLocalBounds()));
    }
    void ExpectShown(const std::string& drive, const std::string& limit)
    {
        EXPECT_EQ(Text("Drive Text"), drive);
        EXPECT_EQ(Text("Drive Limit Text"), limit);
        EXPECT_TRUE(mView->GetReadoutText().contains("Drive: " + drive)) << mView->GetReadoutText();
        EXPECT_TRUE(mView->GetReadoutText().contains("Drive Limit: " + limit)) << mView->GetReadoutText();
    }
};

TEST_F(GalleryLimitedKnobTest, DriveCannotBeDraggedPastItsLimitAndALowerLimitPullsItDown)
{
    ASSERT_FLOAT_EQ(Value("Drive"), 0.4f);
    ASSERT_FLOAT_EQ(Value("Drive Limit"), 0.6f);
    const int redAtSixty = RedPixels();
    EXPECT_GT(redAtSixty, 20) << "the range past 60 %";

    DragKnob("Drive Knob", -300);
    EXPECT_EQ(Value("Drive"), 0.6f) << "held at the limit";
    ExpectShown("60.00 %", "60.00 %");
    PointerTo(PageComponent("Limited Caption"), {1, 1});  // the knob drawn without hover
    SaveWhenAsked("Knobs and joysticks, drive at its limit");

    DragKnob("Drive Knob", 60);
    const float lowered = Value("Drive");
    EXPECT_LT(lowered, 0.6f) << "down is free";

    DragKnob("Drive Limit Knob", 120);
    const float limit = Value("Drive Limit");
    ASSERT_LT(limit, lowered);
    EXPECT_EQ(Value("Drive"), limit) << "pulled down to the new limit";
    EXPECT_EQ(Text("Drive Text"), Text("Drive Limit Text"));
    EXPECT_GT(RedPixels(), redAtSixty) << "a wider range past the limit";

    DragKnob("Drive Limit Knob", -200);
    EXPECT_GT(Value("Drive Limit"), limit);
    EXPECT_EQ(Value("Drive"), limit) << "a higher limit leaves Drive where it is";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
