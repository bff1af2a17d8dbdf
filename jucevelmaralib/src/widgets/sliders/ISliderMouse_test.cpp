/*
 * Drives a slider with hand-built mouse events and checks what reaches its parameter, its recorded
 * pointer and its timers. A test fills generator.setups[1] first where it needs a special
 * parameter, because Make constructs the slider from that generator; the events then go straight
 * to the mouse handlers. Drag distances count from the press point, so a press has to come before
 * a drag. Timers are stepped by calling their callbacks, which keeps the results independent of
 * real time.
 */
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/AssignmentManagerTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;

// With a height of 400 this leaves 350 pixels above the press, so the longest drag here, 300
// pixels, still ends inside the slider at y = 50.
constexpr float kPressY = 350.0f;

// A vertical slider 40 x 400 at the origin, its pointer recorded; drags start at (20, kPressY).
class SliderDrag : public Testing::SliderTest {
protected:
    // Replaces any slider of an earlier call, so a test can loop over settings. Entries in
    // generator.setups have to be in place before the call.
    void Make(const ISliderAttribute& settings = {})
    {
        slider = std::make_unique<ISlider>("fader", settings, &generator, std::vector<int>{1});
        slider->setSize(40, 400);
        slider->SetPointerControl(pointer);
    }
    Testing::SliderParameter& Parameter() { return *generator.made.at(1); }

    // The second point is the press position, which stays fixed while y varies; the slider can
    // thus measure the whole drag from one event.
    juce::MouseEvent At(float y, juce::ModifierKeys mods = {})
    {
        return EventAt(*slider, {20.0f, y}, {20.0f, kPressY}, mods);
    }
    void Press(juce::ModifierKeys mods = {}) { slider->mouseDown(At(kPressY, mods)); }
    // Drags to the given distance above the press point.
    void DragUp(float pixels, juce::ModifierKeys mods = {}) { slider->mouseDrag(At(kPressY - pixels, mods)); }

    Testing::RecordingPointer pointer;
    std::unique_ptr<ISlider> slider;
};

// 100 pixels at the default sensitivity of 0.004 add 0.4 to the starting 0.2.
TEST_F(SliderDrag, DragUpMovesBySensitivityPerPixel)
{
    generator.setups[1].value = 0.2f;
    Make();
    Press();
    DragUp(100);
    EXPECT_NEAR(Parameter().value, 0.6f, 1e-6f);
}

// 300 pixels ask for 0.2 + 1.2 = 1.4, which stops at 1.0. The excess is forgotten, so coming back
// 25 pixels takes off 0.1 at once and gives 0.9.
TEST_F(SliderDrag, UnboundedDragTurnsBackAtOnceAfterOvershooting)
{
    generator.setups[1].value = 0.2f;
    Make();
    Press();
    DragUp(300);
    EXPECT_FLOAT_EQ(Parameter().value, 1.0f);
    DragUp(275);
    EXPECT_NEAR(Parameter().value, 0.9f, 1e-6f);
}

// Here the excess is kept: 300 and 275 pixels stand for 1.4 and 1.3, both shown as 1.0. Only at
// 190 pixels does the sum, 0.2 + 0.76 = 0.96, fall inside the range again.
TEST_F(SliderDrag, BoundedDragWaitsUntilThePointerIsBackInRange)
{
    generator.setups[1].value = 0.2f;
    ISliderAttribute settings;
    settings.mUnboundedDrag = false;
    Make(settings);
    Press();
    DragUp(300);
    DragUp(275);
    EXPECT_FLOAT_EQ(Parameter().value, 1.0f);
    DragUp(190);
    EXPECT_NEAR(Parameter().value, 0.96f, 1e-6f);
}

// Ctrl selects the fine sensitivity, 0.00025 by default: 100 pixels add 0.025.
TEST_F(SliderDrag, CtrlDragsFinely)
{
    generator.setups[1].value = 0.2f;
    Make();
    Press(juce::ModifierKeys::ctrlModifier);
    DragUp(100, juce::ModifierKeys::ctrlModifier);
    EXPECT_NEAR(Parameter().value, 0.225f, 1e-6f);
}

// The switch to fine must not rescale the distance already covered. The first 100 pixels give 0.6,
// and each further 100 add 0.025. Applying the fine rate to the whole 200 pixels would make the
// value jump down to 0.25.
TEST_F(SliderDrag, CtrlPressedDuringTheDragContinuesFromTheCurrentValue)
{
    generator.setups[1].value = 0.2f;
    Make();
    Press();
    DragUp(100);
    DragUp(200, juce::ModifierKeys::ctrlModifier);
    EXPECT_NEAR(Parameter().value, 0.625f, 1e-5f);
    DragUp(300, juce::ModifierKeys::ctrlModifier);
    EXPECT_NEAR(Parameter().value, 0.65f, 1e-5f);
}

// The distance is divided by 40 and rounded down to a number of items: 159 pixels make 3 items,
// and with five items that is 3 / 4 = 0.75. One pixel more completes the fourth item and reaches
// 1.0.
TEST_F(SliderDrag, DiscreteItemsTakeFortyPixelsEach)
{
    generator.setups[1].items = {"a", "b", "c", "d", "e"};
    Make();
    Press();
    const std::pair<float, float> cases[] = {{39, 0.0f}, {40, 0.25f}, {159, 0.75f}, {160, 1.0f}};
    for (const auto& [pixels, value] : cases) {
        DragUp(pixels);
        EXPECT_FLOAT_EQ(Parameter().value, value) << pixels;
    }
}

// The sensitivity plays no part in this mode: 50 of the 200 pixels of width are a quarter of the
// range, so 0.1 becomes 0.35. At 0.004 per pixel the result would be 0.3.
TEST_F(SliderDrag, FollowMouseMovesByThePointersShare)
{
    generator.setups[1].value = 0.1f;
    ISliderAttribute settings;
    settings.mFollowMouse = true;
    settings.mHorizontal = 1;
    Make(settings);
    slider->setSize(200, 20);
    slider->mouseDown(EventAt(*slider, {10, 5}, {10, 5}));
    slider->mouseDrag(EventAt(*slider, {60, 5}, {10, 5}));
    EXPECT_NEAR(Parameter().value, 0.35f, 1e-6f);
}

// 0.9 + 50 * 0.004 = 1.1, which comes round to 0.1 instead of stopping at 1.0.
TEST_F(SliderDrag, ValueWrapGoesRoundTheTop)
{
    generator.setups[1].value = 0.9f;
    ISliderAttribute settings;
    settings.mValueWrap = true;
    Make(settings);
    Press();
    DragUp(50);
    EXPECT_NEAR(Parameter().value, 0.1f, 1e-5f);
}

// The button comes up at y = 340, yet the pointer is returned to the press point, y = 350. The
// parameter sees exactly one begin and one end, so a host can group the drag as one gesture.
TEST_F(SliderDrag, ReleasePutsThePointerBackAndEndsTheGesture)
{
    Make();
    Press();
    DragUp(10);
    slider->mouseUp(At(kPressY - 10));
    EXPECT_THAT(pointer.journal, ElementsAre("begin", "end 20, 350"));
    EXPECT_THAT(Parameter().gestures, ElementsAre("begin", "end"));
}

// The middle of the 40 x 400 slider is (20, 200), whatever the press and release positions were.
TEST_F(SliderDrag, ReleaseAtTheMiddleWhenAsked)
{
    ISliderAttribute settings;
    settings.mDragReleasePos = DragReleasePos::Middle;
    Make(settings);
    Press();
    DragUp(10);
    slider->mouseUp(At(kPressY - 10));
    EXPECT_THAT(pointer.journal, ElementsAre("begin", "end 20, 200"));
}

// The release starts the timer, and each tick then takes a tenth of the way from 1.0 to 0.0. The
// last tick lands on the default and stops the timer itself.
TEST_F(SliderDrag, AutomaticResetReachesTheDefaultInTenTicks)
{
    generator.setups[1].value = 1.0f;
    generator.setups[1].defaultValue = 0.0f;
    ISliderAttribute settings;
    settings.mAutomaticResetMs = 100;
    Make(settings);
    Press();
    slider->mouseUp(At(kPressY));
    EXPECT_TRUE(slider->mResetTimer.isTimerRunning());
    // Drops whatever the press and release wrote, so that only the timer's writes are compared.
    Parameter().writes.clear();
    for (int tick = 0; tick < 10; ++tick)
        slider->mResetTimer.timerCallback();
    EXPECT_FALSE(slider->mResetTimer.isTimerRunning());
    const std::vector<float> expected{0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
    ASSERT_EQ(Parameter().writes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(Parameter().writes[i], expected[i], 1e-6f) << i;
}

// A custom value takes precedence over the parameter's default and is given in displayed terms, so
// the reversed slider writes 1 - 0.25 = 0.75. A parameter that is not resetable gets no write,
// even with a custom value; -1 marks that case in the table.
TEST_F(SliderDrag, DoubleClickResets)
{
    struct Case {
        bool resetable;
        bool reverse;
        std::optional<float> custom;
        float written;
    };
    const Case cases[] = {
        {true, false, std::nullopt, 0.3f}, {true, true, 0.25f, 0.75f}, {false, false, 0.25f, -1.0f}};
    for (const Case& c : cases) {
        generator.setups[1].value = 0.6f;
        generator.setups[1].defaultValue = 0.3f;
        generator.setups[1].resetable = c.resetable;
        ISliderAttribute settings;
        settings.mReverse = c.reverse;
        settings.mCustomResetValue = c.custom;
        Make(settings);
        slider->mouseDoubleClick(At(kPressY));
        if (c.written < 0.0f)
            EXPECT_TRUE(Parameter().writes.empty());
        else
            EXPECT_THAT(Parameter().writes, ElementsAre(c.written));
    }
}

// Covers press, drag, release and double click. No gesture may be opened either, not just no value
// written.
TEST_F(SliderDrag, DisabledSliderIgnoresTheMouse)
{
    generator.setups[1].value = 0.2f;
    Make();
    slider->setEnabled(false);
    Press();
    DragUp(100);
    slider->mouseUp(At(kPressY - 100));
    slider->mouseDoubleClick(At(kPressY));
    EXPECT_TRUE(Parameter().writes.empty());
    EXPECT_TRUE(Parameter().gestures.empty());
}

// While MIDI learn is on, the mouse must leave the value alone. Once the mode is off, a new press
// and the same drag give the usual 0.2 + 0.4.
TEST_F(SliderDrag, ALearningParameterKeepsItsValueUnderDragsAndDoubleClicks)
{
    generator.setups[1].value = 0.2f;
    generator.setups[1].defaultValue = 0.5f;
    DeclarativeUI::Test::FakeAssignmentManager manager;
    manager.assignment.assignable = true;
    manager.modes.midiLearn = true;
    Make();
    slider->InitMidiAssignables(&manager, slider.get());
    Press();
    DragUp(100);
    slider->mouseDoubleClick(At(kPressY));
    EXPECT_TRUE(Parameter().writes.empty());

    manager.modes.midiLearn = false;
    Press();
    DragUp(100);
    EXPECT_NEAR(Parameter().value, 0.6f, 1e-6f);
}

// The ignored shift drag leaves the press reference untouched, so the plain drag that follows
// still counts its 100 pixels from the press and gives 0.6.
TEST_F(SliderDrag, ShiftDragsBelongToTheDeveloperToolInItsEditMode)
{
    generator.setups[1].value = 0.2f;
    Make();
    DeclarativeUI::SmartComponent::SetDebugEditMode(true);
    Press();
    DragUp(100, juce::ModifierKeys::shiftModifier);
    EXPECT_TRUE(Parameter().writes.empty());
    DragUp(100);
    // The mode is set on the class and not on this slider, so it has to be switched off before the
    // test ends or later tests would run in it.
    DeclarativeUI::SmartComponent::SetDebugEditMode(false);
    EXPECT_NEAR(Parameter().value, 0.6f, 1e-6f);
}

TEST_F(SliderDrag, HoverFadesInOverSevenTicks)
{
    ISliderAttribute settings;
    settings.mHoverAnimation = true;
    Make(settings);
    slider->mouseEnter(At(kPressY));
    EXPECT_TRUE(slider->mHoverTimer.isTimerRunning());
    for (int tick = 0; tick < 6; ++tick)
        slider->mHoverTimer.timerCallback();
    EXPECT_NEAR(slider->mHoverLevel, 0.96f, 1e-5f);
    EXPECT_TRUE(slider->mHoverTimer.isTimerRunning());
    slider->mHoverTimer.timerCallback();
    EXPECT_FLOAT_EQ(slider->mHoverLevel, 1.0f);
    EXPECT_FALSE(slider->mHoverTimer.isTimerRunning());
}

// Eleven items have ten steps between them, and one wheel unit moves two items: 2 / 10 = 0.2.
TEST_F(SliderDrag, DiscreteWheelMovesByItems)
{
    generator.setups[1].items = std::vector<std::string>(11, "item");
    ISliderAttribute settings;
    settings.mUseWheel = true;
    settings.mDiscreteWheel = true;
    settings.mWheelNbItemsOffset = 2;
    Make(settings);
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = 1.0f;
    const juce::MouseEvent e(juce::Desktop::getInstance().getMainMouseSource(), {20, 20}, {}, 0.0f, 0.0f,
                             0.0f, 0.0f, 0.0f, slider.get(), slider.get(), juce::Time(1000), {20, 20},
                             juce::Time(1000), 1, false);
    slider->mouseWheelMove(e, wheel);
    EXPECT_FLOAT_EQ(Parameter().value, 0.2f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
