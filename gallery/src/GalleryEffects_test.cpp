// The effects page through the window: its blur buttons, image buttons of the shared toggle style,
// show their on state in the accent colour on the screen and their off state apart from it.
#include "gallery/src/testing/GalleryOnLookTest.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryEffectsTest : public GalleryOnLookTest {
protected:
    GalleryEffectsTest() : GalleryOnLookTest("Effects") {}
};

// Each button in turn is switched on and off again by clicks: on, it alone shows the accent colour.
TEST_F(GalleryEffectsTest, TheBlurButtonsShowTheirOnStateInTheAccentColour)
{
    const juce::Colour accent = Accent();
    const std::vector<std::string> titles{"Blur Horizontal", "Blur Vertical"};
    for (const std::string& title : titles) {
        JuceVelmaraLib::IButton& button = Button(title);
        JuceVelmaraLib::IButton& other = Button(title == titles[0] ? titles[1] : titles[0]);
        ASSERT_TRUE(ShowsApartFrom(button, accent)) << title << " off: " << Distance(button, accent);

        Click(button);
        ASSERT_TRUE(button.GetToggleState()) << title;
        EXPECT_TRUE(Shows(button, accent)) << title << " on: " << Distance(button, accent);
        EXPECT_TRUE(ShowsApartFrom(other, accent)) << other.GetName() << " off: " << Distance(other, accent);
        if (title == titles[0])
            SaveWhenAsked("Effects");

        Click(button);
        ASSERT_FALSE(button.GetToggleState()) << title;
        EXPECT_TRUE(ShowsApartFrom(button, accent)) << title << " off again: " << Distance(button, accent);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
