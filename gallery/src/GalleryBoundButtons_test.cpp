// The buttons page's bound buttons under the X server's pointer: one fading out as "Momentary" falls
// back, one that never writes "Mute", and a stepper that skips "High".
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Works bound buttons with the pointer and compares what a button shows, be it toggle state,
// opacity or label, with the parameter behind it, because the two may part for a while. The fade
// is timed by advancing the fixture's clock, while the stepper's label is waited for.
class GalleryBoundButtonsTest : public GalleryPointerTest {
protected:
    GalleryBoundButtonsTest() : GalleryPointerTest("Buttons") {}

    JuceVelmaraLib::ButtonBase& Button(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent(title));
    }
};

TEST_F(GalleryBoundButtonsTest, TheFadingButtonFadesOutAfterItsParameterFallsBack)
{
    JuceVelmaraLib::ButtonBase& fading = Button("Fading Bound");
    juce::Component& hold = PageComponent("Momentary Bound");
    PointerTo(hold, hold.getLocalBounds().getCentre());
    // Pressed and released apart, since the parameter is 1 only while the button is held and the
    // fade starts from its fall to 0.
    PressPointer();
    EXPECT_EQ(Value("Momentary"), 1.0f);
    EXPECT_TRUE(fading.GetToggleState()) << "on with its parameter";
    ReleasePointer();
    ASSERT_EQ(Value("Momentary"), 0.0f);
    EXPECT_TRUE(fading.GetToggleState()) << "still on as the fade begins";
    mClock.Advance(60);
    EXPECT_TRUE(fading.GetToggleState());
    EXPECT_LT(fading.getAlpha(), 0.9f) << "fading";
    EXPECT_GT(fading.getAlpha(), 0.5f);
    // 300 in all since the release. Opacity is back at 1, as before the fade, so the toggle state
    // is what tells a finished fade from one that never began.
    mClock.Advance(240);
    EXPECT_FALSE(fading.GetToggleState()) << "off once faded below half";
    EXPECT_EQ(fading.getAlpha(), 1.0f) << "and opaque again";
}

TEST_F(GalleryBoundButtonsTest, TheMidiOnlyButtonSwitchesWithoutWritingItsParameter)
{
    JuceVelmaraLib::ButtonBase& midiOnly = Button("Midi Only Bound");
    ASSERT_TRUE(PointerClick(PageComponent("Midi Only Bound"))) << PointerState();
    EXPECT_TRUE(midiOnly.GetToggleState());
    EXPECT_EQ(Value("Mute"), 0.0f) << "not written";
    // Mute is already 0, so it has to go to 1 and back for a change to 0 to reach the button.
    ASSERT_TRUE(PointerClick(PageComponent("Mute Bound"))) << PointerState();
    ASSERT_EQ(Value("Mute"), 1.0f);
    ASSERT_TRUE(PointerClick(PageComponent("Mute Bound"))) << PointerState();
    ASSERT_EQ(Value("Mute"), 0.0f);
    EXPECT_FALSE(midiOnly.GetToggleState()) << "the parameter's next change sets it";
}

TEST_F(GalleryBoundButtonsTest, TheSkippingStepperNeverStopsOnHigh)
{
    ASSERT_EQ(Text("Mode Value"), "Mid");
    // From Mid, the first step passes over High, Max wraps to Low, and the last step repeats the
    // skip.
    for (const char* mode : {"Max", "Low", "Mid", "Max"}) {
        ASSERT_TRUE(PointerClick(PageComponent("Mode Skipper"))) << PointerState();
        EXPECT_TRUE(RunUntil([&] { return Text("Mode Value") == mode; }))
            << Text("Mode Value") << ", not " << mode;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
