// The effects page's shadowers around toggle buttons, clicked with the X server's pointer: "Lift"
// (toggle mode 1) casts its shadow while off, "Press" (toggle mode 2, clipped) only while on.

#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::Testing::LargestColourDifference;

// Reads the shadows from pixels captured off the screen, so what is checked is the drawn result
// and not a component's state. One test walks both shadowers through off, on and off again,
// clicking the real button each time and comparing a strip beside it with the page's background
// colour. The first look is taken once, while the looks after a click are repeated until the
// picture changes, because the click's effect may reach the screen later than the toggle state
// does.
class GalleryShadowersTest : public GalleryPointerTest {
protected:
    GalleryShadowersTest() : GalleryPointerTest("Effects") {}

    // Whether the strip right of the shadower's button, where the shadow falls, shows darker than the
    // page.
    bool ShowsShadow(const std::string& shadower)
    {
        juce::Component& wrapper = PageComponent(shadower);
        // The button has to be the wrapper's first child. Its bounds are relative to the wrapper,
        // which is how the picture's pixels are addressed below.
        const juce::Rectangle<int> button = wrapper.getChildComponent(0)->getBounds();
        const juce::Image shown = ScreenPicture(wrapper);
        EXPECT_TRUE(shown.isValid()) << shadower;
        const JuceVelmaraLib::Testing::ImagePixels pixels(shown);
        const juce::Colour page = PageColour("COLOR_BG");
        int darkest = 0;
        // Starts 8 pixels below the button's top and skips the column touching its edge: for a
        // button whose right is 100, columns 101 to 107 are read.
        for (int y = button.getY() + 8; y < button.getBottom(); ++y)
            for (int x = button.getRight() + 1; x < button.getRight() + 8; ++x)
                if (pixels.At(x, y).getBrightness() < page.getBrightness())
                    darkest = std::max(darkest, LargestColourDifference(pixels.At(x, y), page));
        // Only darker pixels were counted, so a lighter one never passes for a shadow. A largest
        // difference of 3 still counts as plain page.
        return darkest >= 4;
    }
};

TEST_F(GalleryShadowersTest, EachShadowFollowsItsToggleButtonByItsMode)
{
    struct Case {
        const char* shadower;
        const char* button;
        bool shadowWhileOff;
    };
    for (const Case& c :
         {Case{"Lift Shadow", "Lift Button", true}, Case{"Press Shadow", "Press Button", false}}) {
        auto& button = dynamic_cast<JuceVelmaraLib::IButton&>(PageComponent(c.button));
        // The expectations are worded from the off state, so a button that started on would turn
        // each of them round.
        ASSERT_FALSE(button.GetToggleState()) << c.button;
        EXPECT_EQ(ShowsShadow(c.shadower), c.shadowWhileOff) << c.shadower << " off";
        ASSERT_TRUE(PointerClick(PageComponent(c.button))) << PointerState();
        ASSERT_TRUE(button.GetToggleState()) << c.button;
        // Each poll takes a new picture. Lift waits here for its shadow to go, Press for its
        // shadow to come.
        EXPECT_TRUE(RunUntil([&] { return ShowsShadow(c.shadower) != c.shadowWhileOff; }))
            << c.shadower << " on";
        ASSERT_TRUE(PointerClick(PageComponent(c.button))) << PointerState();
        ASSERT_FALSE(button.GetToggleState()) << c.button;
        EXPECT_TRUE(RunUntil([&] { return ShowsShadow(c.shadower) == c.shadowWhileOff; }))
            << c.shadower << " off again";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
