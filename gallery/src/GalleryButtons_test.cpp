// The buttons page through the window: its image button, bound to "Toggle", shows the parameter's
// state as the toggle bound to it does, and a click on it switches the parameter; the X server's
// pointer turns on the switch that holds a button in its hovered look, wherever the pointer goes.
#include "gallery/src/testing/GalleryOnLookTest.h"
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Judges buttons by the colours they show as well as by the parameter or toggle state behind them.
// The first fixture clicks an image button and compares its colour with the accent; the second
// moves the pointer on and off a button and reads the display beside its caption. Both tests
// confirm the starting look before they switch anything, so that a later match means a change.
class GalleryButtonsTest : public GalleryOnLookTest {
protected:
    GalleryButtonsTest() : GalleryOnLookTest("Buttons") {}
};

TEST_F(GalleryButtonsTest, TheImageButtonShowsAndSwitchesToggle)
{
    const juce::Colour accent = Accent();
    JuceVelmaraLib::IButton& image = Button("Toggle Image Button");
    const juce::Component& bound = PageComponent("Toggle Bound");
    ASSERT_EQ(Value("Toggle"), 1.0f);
    EXPECT_TRUE(Shows(bound, accent)) << "the bound toggle on: " << Distance(bound, accent);
    EXPECT_TRUE(Shows(image, accent)) << "on: " << Distance(image, accent);
    SaveWhenAsked("Buttons");

    // The parameter starts at 1, so the clicks must give 0 and then 1. The off look is tested only
    // as differing from the accent.
    for (const float switched : {0.0f, 1.0f}) {
        SCOPED_TRACE(switched);
        Click(image);
        EXPECT_EQ(Value("Toggle"), switched);
        if (switched == 1.0f)
            EXPECT_TRUE(Shows(image, accent)) << Distance(image, accent);
        else
            EXPECT_TRUE(ShowsApartFrom(image, accent)) << Distance(image, accent);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Built on the pointer fixture because a hovered look depends on where the pointer rests, so the
// test must move it without clicking.
class GalleryButtonsHoverTest : public GalleryPointerTest {
protected:
    GalleryButtonsHoverTest() : GalleryPointerTest("Buttons") {}

    // The display comes to show exactly the colour beside the component's caption.
    ::testing::AssertionResult Shows(const juce::Component& component, juce::Colour colour)
    {
        // Measured afresh at each call, so the wait can follow the display and a failure reports
        // the latest distance.
        const auto distance = [&] {
            return JuceVelmaraLib::Testing::ShownDistanceBesideTheCaption(mScreen, component, colour);
        };
        if (RunUntil([&] { return distance() == 0; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << distance() << " from " << colour.toDisplayString(true);
    }
    bool SwitchedOn()
    {
        return dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent("Hold Hover")).GetToggleState();
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryButtonsHoverTest, TheSwitchHoldsTheHoveredLookWhereverThePointerIs)
{
    juce::Component& held = PageComponent("Hover Held Button");
    juce::Component& page = mView->GetPage()->GetRoot();
    const juce::Colour normal = PageColour("COLOR_BUTTON");
    const juce::Colour hovered = PageColour("COLOR_BUTTON_HOVER");
    const juce::Point<int> centre = held.getLocalBounds().getCentre();
    // In the page's coordinates, unlike centre, which is in the button's: on an 800 by 600 page
    // this is (790, 590).
    const juce::Point<int> away{page.getWidth() - 10, page.getHeight() - 10};
    // With the switch off the look must come and go with the pointer; otherwise the held look
    // below would prove nothing.
    EXPECT_TRUE(Shows(held, normal));
    PointerTo(held, centre);
    EXPECT_TRUE(Shows(held, hovered)) << "the look the pointer gives it";
    PointerTo(page, away);
    EXPECT_TRUE(Shows(held, normal));

    ASSERT_TRUE(PointerClick(PageComponent("Hold Hover"))) << PointerState();
    ASSERT_TRUE(SwitchedOn());
    EXPECT_TRUE(Shows(held, hovered)) << "held while the pointer rests on the switch";
    // Leaving is what returned the button to normal above, so the pointer enters and leaves again
    // to show that the hold survives it.
    PointerTo(held, centre);
    PointerTo(page, away);
    EXPECT_TRUE(Shows(held, hovered)) << "still held after the pointer passed over it and left";
    SaveWhenAsked("ButtonsHoverHeld");

    ASSERT_TRUE(PointerClick(PageComponent("Hold Hover"))) << PointerState();
    ASSERT_FALSE(SwitchedOn());
    EXPECT_TRUE(Shows(held, normal)) << "released with the switch";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
