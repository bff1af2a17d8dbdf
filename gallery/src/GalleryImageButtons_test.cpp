// The buttons page's image buttons under the X server's pointer: held, switched on the press and
// inverted; stepping Mode down, with an icon, with a sliding knob, and hovered over a child; and its
// push buttons' state images, switch knob and right-click-only toggle.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithIcon.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Finds widgets on the "Buttons" page by title, moves or clicks the X pointer on them, and reads
// the outcome from parameter values, the widgets' own state and pixels on the display. Values and
// toggle states are mostly read directly after the pointer call, whereas anything drawn is awaited
// through RunUntil, because painting may come later than the click. The tests depend on the page's
// starting values, such as Mute at 0, Toggle at 1 and Mode at Mid, and their expected sequences
// are counted from there.
class GalleryImageButtonsTest : public GalleryPointerTest {
protected:
    GalleryImageButtonsTest() : GalleryPointerTest("Buttons") {}

    // The cast is to a reference, so a component of another type throws std::bad_cast at the
    // lookup instead of yielding a null pointer.
    JuceVelmaraLib::IButton& Button(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::IButton&>(PageComponent(title));
    }
    void PointerOnto(juce::Component& component)
    {
        PointerTo(component, component.getLocalBounds().getCentre());
    }
    // Reads the display, not the component's state; 0 means an exact match, and callers needing
    // tolerance compare with a limit themselves.
    int DistanceAt(const juce::Component& component, juce::Point<int> at, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, component, at, colour);
    }
    // The display comes to show exactly that colour at the point of the component.
    ::testing::AssertionResult ShowsAt(const juce::Component& component, juce::Point<int> at,
                                       juce::Colour colour)
    {
        if (RunUntil([&] { return DistanceAt(component, at, colour) == 0; }))
            return ::testing::AssertionSuccess();
        // The distance is measured again after the wait gave up, so the message tells what the
        // display shows at that moment.
        return ::testing::AssertionFailure() << DistanceAt(component, at, colour) << " from "
                                             << colour.toDisplayString(true) << " at " << at.toString();
    }

    // As a member of the derived fixture it is constructed after the GalleryPointerTest base and
    // destroyed before it.
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryImageButtonsTest, TheMomentaryButtonIsOnWhileHeldAndThePressButtonSwitchesOnThePress)
{
    struct Case {
        const char* button;
        const char* param;
        float pressed;
        float released;
    };
    // Both go to 1 on the press; the release takes Momentary back to 0 but must leave Mute at 1,
    // neither undoing nor repeating the switch.
    const Case cases[] = {{"Momentary Image Button", "Momentary", 1.0f, 0.0f},
                          {"Press Image Button", "Mute", 1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_EQ(Value(c.param), 0.0f);
        PointerOnto(Button(c.button));
        // Press and release are separate calls so that the held state can be read between them.
        PressPointer();
        EXPECT_EQ(Value(c.param), c.pressed) << "held";
        EXPECT_EQ(Button(c.button).GetToggleState(), c.pressed == 1.0f);
        ReleasePointer();
        EXPECT_EQ(Value(c.param), c.released) << "released";
        EXPECT_EQ(Button(c.button).GetToggleState(), c.released == 1.0f);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryImageButtonsTest, TheInvertedButtonIsOnWhileItsParameterIsOff)
{
    JuceVelmaraLib::IButton& inverted = Button("Inverted Image Button");
    ASSERT_EQ(Value("Toggle"), 1.0f);
    EXPECT_FALSE(inverted.GetToggleState());
    // Toggle starts at 1, so the first click gives 0 and turns the button on, and the second gives
    // 1 and turns it off.
    for (const float toggle : {0.0f, 1.0f}) {
        ASSERT_TRUE(PointerClick(inverted)) << PointerState();
        EXPECT_EQ(Value("Toggle"), toggle);
        EXPECT_EQ(inverted.GetToggleState(), toggle == 0.0f);
    }
}

TEST_F(GalleryImageButtonsTest, TheIncrementButtonStepsModeDownAndWraps)
{
    JuceVelmaraLib::IButton& decrement = Button("Mode Decrement Button");
    ASSERT_EQ(Text("Mode Value"), "Mid");
    // From Mid, one step down is Low, the next wraps to the top value Max, and the third steps
    // down from there to High.
    for (const char* mode : {"Low", "Max", "High"}) {
        ASSERT_TRUE(PointerClick(decrement)) << PointerState();
        // Each expected text differs from the one before it, so the wait cannot succeed on a label
        // that has not changed yet.
        EXPECT_TRUE(RunUntil([&] { return Text("Mode Value") == mode; }))
            << Text("Mode Value") << ", not " << mode;
    }
    EXPECT_FALSE(decrement.GetToggleState()) << "an increment button is on only while pressed";
}

TEST_F(GalleryImageButtonsTest, TheToggleSwitchSlidesItsKnobWithMute)
{
    JuceVelmaraLib::IButton& knobSwitch = Button("Mute Switch");
    const juce::Colour knob = PageColour("COLOR_TEXT");
    const juce::Point<int> left{12, 12};
    // Mirrors the left point: a switch 60 wide would be probed at x 12 and x 48.
    const juce::Point<int> right{knobSwitch.getWidth() - 12, 12};
    // The wait comes first so that the knob is known to be drawn; only then does its absence on
    // the other side mean anything.
    EXPECT_TRUE(ShowsAt(knobSwitch, left, knob));
    EXPECT_GT(DistanceAt(knobSwitch, right, knob), 0) << "no knob at the on side while off";
    ASSERT_TRUE(PointerClick(knobSwitch)) << PointerState();
    EXPECT_EQ(Value("Mute"), 1.0f);
    EXPECT_TRUE(ShowsAt(knobSwitch, right, knob));
    EXPECT_GT(DistanceAt(knobSwitch, left, knob), 0) << "the knob left the off side";
}

TEST_F(GalleryImageButtonsTest, TheIconButtonShowsItsIconBeforeItsCaptionAndSwitchesToggle)
{
    JuceVelmaraLib::IButton& button = Button("Icon Image Button");
    auto& icon = dynamic_cast<JuceVelmaraLib::WithIcon&>(button);
    // Both bounds are fetched on each call, so the same check serves before and after the click.
    // Touching edges count as before.
    const auto iconBeforeCaption = [&] {
        return icon.CurrentIcon().GetBounds().getRight() <= button.FindStateStyle().Text().GetBounds().getX();
    };
    EXPECT_EQ(icon.CurrentIcon().GetDisplayText(), "\xEE\xA6\x94");
    EXPECT_TRUE(RunUntil(iconBeforeCaption)) << "placed left of the caption when drawn";
    ASSERT_TRUE(PointerClick(button)) << PointerState();
    EXPECT_EQ(Value("Toggle"), 0.0f);
    EXPECT_FALSE(button.GetToggleState());
    EXPECT_TRUE(RunUntil(iconBeforeCaption)) << "off too";
}

TEST_F(GalleryImageButtonsTest, TheMouseGroupButtonStaysHoveredOverItsChild)
{
    JuceVelmaraLib::IButton& group = Button("Hover Group Button");
    juce::Component& badge = PageComponent("Hover Group Badge");
    const juce::Colour hovered = PageColour("COLOR_BUTTON_HOVER");
    // This point must lie clear of the badge, as it is still read for the group's own colour while
    // the pointer is on the badge.
    const juce::Point<int> beside{4, group.getHeight() / 2};
    PointerTo(group, beside);
    EXPECT_TRUE(ShowsAt(group, beside, hovered));
    // JUCE sends a parent a mouse exit when the pointer enters its child, so staying hovered takes
    // more than the group's own enter and exit events.
    PointerOnto(badge);
    EXPECT_TRUE(RunUntil([&] { return group.IsHovered(); })) << "hovered over its child";
    EXPECT_TRUE(ShowsAt(group, beside, hovered));
    juce::Component& page = mView->GetPage()->GetRoot();
    // A point near the page's bottom right corner, away from group and badge, shows that the hover
    // does end.
    PointerTo(page, {page.getWidth() - 10, page.getHeight() - 10});
    EXPECT_TRUE(RunUntil([&] { return !group.IsHovered(); }));
}

TEST_F(GalleryImageButtonsTest, ThePushButtonShowsTheImageOfItsState)
{
    auto& cell = dynamic_cast<JuceVelmaraLib::Button&>(PageComponent("Image Cell Button"));
    const juce::Point<int> centre = cell.getLocalBounds().getCentre();
    // The expected colours come from the button's own images, so replacing the artwork needs no
    // new constants here.
    const auto centreOf = [&](const char* attribute) {
        const juce::Image image = cell.GetImageFromAttribute(attribute);
        return image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2);
    };
    const juce::Colour off = centreOf("img-off");
    const juce::Colour on = centreOf("img-on");
    // With equal centre colours the waits below could not tell one state from the other.
    ASSERT_NE(off, on);
    // A distance of up to 8 is accepted here, where ShowsAt insists on 0.
    EXPECT_TRUE(RunUntil([&] { return DistanceAt(cell, centre, off) <= 8; }))
        << DistanceAt(cell, centre, off);
    ASSERT_TRUE(PointerClick(cell)) << PointerState();
    EXPECT_TRUE(cell.GetToggleState());
    EXPECT_TRUE(RunUntil([&] { return DistanceAt(cell, centre, on) <= 8; })) << DistanceAt(cell, centre, on);
}

TEST_F(GalleryImageButtonsTest, ThePushButtonsSwitchKnobSlidesWithItsState)
{
    auto& knobButton = dynamic_cast<JuceVelmaraLib::Button&>(PageComponent("Switch Knob Button"));
    const juce::Colour knob = PageColour("COLOR_TEXT");
    const juce::Point<int> left{12, 12};
    const juce::Point<int> right{knobButton.getWidth() - 12, 12};
    EXPECT_TRUE(ShowsAt(knobButton, left, knob));
    EXPECT_GT(DistanceAt(knobButton, right, knob), 0);
    ASSERT_TRUE(PointerClick(knobButton)) << PointerState();
    // The state is read from the button itself here, not from a parameter as for the Mute switch.
    EXPECT_TRUE(knobButton.GetToggleState());
    EXPECT_TRUE(ShowsAt(knobButton, right, knob));
    EXPECT_GT(DistanceAt(knobButton, left, knob), 0);
}

TEST_F(GalleryImageButtonsTest, TheRightClickButtonIgnoresTheLeftButton)
{
    auto& button = dynamic_cast<JuceVelmaraLib::Button&>(PageComponent("Right Click Button"));
    PointerOnto(button);
    // X numbers the left button 1 and the right 3. The left click goes first, while the button is
    // off, so a wrongly accepted click would show at once as on.
    ClickPointer(1);
    EXPECT_FALSE(button.GetToggleState()) << "a left click";
    ClickPointer(3);
    EXPECT_TRUE(button.GetToggleState()) << "a right click";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
