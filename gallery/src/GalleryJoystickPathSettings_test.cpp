// The joystick path settings page under the X server's pointer: the first point drawn as the point
// image, the right button stopping at the two points kept, and the slots that draw a random path
// and reset it.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/classicsliders/JoystickPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::JoystickPath;

class GalleryJoystickPathSettingsTest : public GalleryPointerTest {
protected:
    GalleryJoystickPathSettingsTest() : GalleryPointerTest("Joystick path settings") {}

    JoystickPath& Path() { return PageWidget<JoystickPath>("Settings Path"); }
    // The path's point of that index (its children are named by their index).
    juce::Component& PathPoint(int index)
    {
        juce::Component* point = nullptr;
        for (juce::Component* child : Path().getChildren())
            if (child->getName() == juce::String(index))
                point = child;
        EXPECT_NE(point, nullptr) << index;
        return point != nullptr ? *point : Path();
    }
    static int BluishPixels(const juce::Image& image)
    {
        return PixelsWhere(image, [](juce::Colour pixel) { return pixel.getBlue() > pixel.getRed() + 60; });
    }
    // A right click on the path's top right corner, where no point lies.
    void RightClickThePath()
    {
        PointerTo(Path(), {Path().getWidth() - 5, 5});
        ClickPointer(3);
    }
};

TEST_F(GalleryJoystickPathSettingsTest, OnlyTheFirstPointIsDrawnAsThePointImage)
{
    // The middle of each point: all of it the image, or the plain point, through which the segment
    // that ends there shows.
    const auto middle = [&](int index) {
        const juce::Image picture = ScreenPicture(PathPoint(index));
        return picture.getClippedImage(picture.getBounds().withSizeKeepingCentre(6, 6));
    };
    EXPECT_EQ(BluishPixels(middle(0)), 36) << "pt-img-index 0";
    EXPECT_LT(BluishPixels(middle(2)), 36);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryJoystickPathSettingsTest, TheRightButtonTakesPointsAwayDownToTheTwoKept)
{
    ASSERT_TRUE(PathPoint(2).isVisible());
    RightClickThePath();
    EXPECT_TRUE(RunUntil([&] { return !PathPoint(2).isVisible(); })) << "the last point taken";
    RightClickThePath();
    EXPECT_TRUE(PathPoint(1).isVisible()) << "min-points 2";
    EXPECT_FLOAT_EQ(Value("Last Point"), 1.0f / 3.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryJoystickPathSettingsTest, TheSlotsDrawARandomPathAndResetItToTheKeptPoints)
{
    const juce::Rectangle<int> placed = PathPoint(1).getBounds();
    ASSERT_TRUE(PointerClick(PageComponent("Random Path"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return Value("Point 2 Rate") != 0.5f && PathPoint(1).getBounds() != placed; }))
        << "GenerateRandomPath moves the second point and draws its rate";

    ASSERT_TRUE(PointerClick(PageComponent("Reset Path"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return Value("Last Point") == 1.0f / 3.0f; })) << "ResetPath keeps min-points";
    EXPECT_EQ(Value("Point 2 Rate"), 0.5f) << "the rates' defaults";
    EXPECT_TRUE(PathPoint(1).isVisible());
    for (int hidden : {2, 3})
        EXPECT_FALSE(PathPoint(hidden).isVisible()) << hidden;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
