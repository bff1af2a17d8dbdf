// The soft knob settings page under the X server's pointer: the smaller reacting disc, and the slots
// that recolour the needle and retitle and recolour the centre text, read on the screen.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::SoftKnob;

class GallerySoftKnobSettingsTest : public GalleryPointerTest {
protected:
    GallerySoftKnobSettingsTest() : GalleryPointerTest("Soft knob settings") {}

    // The knob's pixels on the screen that are plainly red.
    int RedPixels(const std::string& title) { return Testing::RedPixels(Picture(title)); }
    // The knob's screen picture once the display has shown its latest paint.
    juce::Image Picture(const std::string& title) { return ScreenPicture(PageWidget<SoftKnob>(title)); }
};

TEST_F(GallerySoftKnobSettingsTest, OnlyTheInnerHalfOfTheHitKnobReactsToThePointer)
{
    SoftKnob& knob = PageWidget<SoftKnob>("Hit Knob");
    const juce::Point<int> centre = knob.getLocalBounds().getCentre();
    // A corner lies outside half the radius: the drag from there leaves the value.
    DragPointer(knob, {3, 3}, {3, -37});
    EXPECT_EQ(Value("Hit Value"), 0.5f);
    DragPointer(knob, centre, centre - juce::Point<int>(0, 40));
    EXPECT_GT(Value("Hit Value"), 0.5f) << "dragged from inside it";
}

TEST_F(GallerySoftKnobSettingsTest, TheSlotsRecolourTheNeedleAndRetitleAndRecolourTheText)
{
    for (const char* title : {"Centre Knob", "Text Knob"})
        ASSERT_EQ(RedPixels(title), 0) << title;

    ASSERT_TRUE(PointerClick(PageComponent("Red Needle"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Centre Knob") > 0; })) << "SetCenterValueColor";

    const juce::Image titled = Picture("Text Knob");
    ASSERT_TRUE(PointerClick(PageComponent("Say Hi"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Text Knob"), titled) > 0; }))
        << "SetCenterText";
    ASSERT_TRUE(PointerClick(PageComponent("Red Text"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Text Knob") > 0; })) << "SetCenterTextColor";

    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
