// The effects page through the window: its blur buttons, image buttons of the shared toggle style,
// show their on state in the accent colour on the screen and their off state apart from it.
#include "gallery/src/testing/GalleryPageTest.h"

#include "declarativecore/SShared.h"
#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryPage.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// A fill drawn in a colour shows within this of it; a look apart from it is at least this far.
constexpr int kSameColour = 8;
constexpr int kApart = 48;

class GalleryEffectsTest : public GalleryPageTest {
protected:
    GalleryEffectsTest() : GalleryPageTest("Effects") {}

    JuceVelmaraLib::IButton& Button(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::IButton&>(PageComponent(title));
    }
    juce::Colour Accent()
    {
        const auto accent = JuceVelmaraLib::AColour::FindColourConstant(
            mView->GetPage()->GetBuilder().GetShared(), "COLOR_ACCENT");
        EXPECT_TRUE(accent.has_value());
        return accent.value_or(juce::Colours::transparentBlack);
    }
    int Distance(const juce::Component& button, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::ShownDistanceBesideTheCaption(mScreen, button, colour);
    }
    bool Shows(const juce::Component& button, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::PumpMessagesUntil(
            [&] { return Distance(button, colour) <= kSameColour; });
    }
    bool ShowsApartFrom(const juce::Component& button, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return Distance(button, colour) >= kApart; });
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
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
