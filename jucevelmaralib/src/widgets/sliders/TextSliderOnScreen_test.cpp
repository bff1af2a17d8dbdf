// A text slider in a window on the display CTest gives the test (xvfb-run): the keyboard focus
// moves from the slider to its editor and back, and presses elsewhere reach it through the desktop.

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"

#include "jucevelmaralib/src/RealPointer/testing/BareDisplay.h"
#include "jucevelmaralib/src/widgets/sliders/testing/TextSliderTestSupport.h"
#include "jucevelmaralib/src/widgets/sliders/testing/WindowInput.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

class TextSliderOnScreen : public Testing::TextSliderTest {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display";
        ASSERT_NE(bare.Get(), nullptr);
        window.setBounds(100, 100, 200, 40);
        other.setBounds(120, 0, 80, 40);
        window.addAndMakeVisible(other);
        ASSERT_TRUE(Testing::ShowOnDesktop(window));
    }
    void TearDown() override
    {
        made.reset();
        window.removeFromDesktop();
    }

    // The slider of the element at (0, 0, 100, 20) in the window.
    TextSlider& Show(const std::string& element)
    {
        TextSlider& slider = Make(element);
        window.addAndMakeVisible(slider);
        return slider;
    }
    void PressInWindow(juce::Point<float> at) { Testing::PressInWindow(window, at); }
    void KeyInWindow(const juce::KeyPress& key) { Testing::KeyInWindow(window, key); }

    Testing::BareDisplay bare;
    juce::Component window;
    juce::Component other;
};

TEST_F(TextSliderOnScreen, APressFocusesTheSliderAndTypingMovesTheFocusToTheEditor)
{
    generator.setups[1].range.mMax = 10.0f;
    TextSlider& slider = Show(R"(<textslider param="p"/>)");
    PressInWindow({10.0f, 10.0f});
    ASSERT_TRUE(Testing::WaitUntil([&] { return slider.hasKeyboardFocus(false); }));
    EXPECT_TRUE(slider.IsFocused());

    KeyInWindow(juce::KeyPress('4', {}, '4'));
    EXPECT_TRUE(slider.IsEditing());
    ASSERT_TRUE(Testing::WaitUntil([&] { return slider.GetEditor().hasKeyboardFocus(false); }));
    KeyInWindow(juce::KeyPress('.', {}, '.'));
    KeyInWindow(juce::KeyPress('5', {}, '5'));
    EXPECT_EQ(slider.GetEditor().getText(), "4.5");

    KeyInWindow(juce::KeyPress(juce::KeyPress::returnKey));
    EXPECT_FALSE(slider.IsEditing());
    ASSERT_FALSE(generator.made.at(1)->writes.empty());
    EXPECT_FLOAT_EQ(generator.made.at(1)->writes.back(), 0.45f);
}

TEST_F(TextSliderOnScreen, APressOnAnotherComponentEndsTheEditing)
{
    TextSlider& slider = Show(R"(<textslider param="p"/>)");
    PressInWindow({10.0f, 10.0f});
    ASSERT_TRUE(Testing::WaitUntil([&] { return slider.hasKeyboardFocus(false); }));
    KeyInWindow(juce::KeyPress('7', {}, '7'));
    ASSERT_TRUE(slider.IsEditing());
    Drain();  // the slider's watcher joins the desktop's mouse listeners

    PressInWindow({150.0f, 10.0f});
    EXPECT_FALSE(slider.IsEditing());
    EXPECT_EQ(slider.GetEditor().getText(), "");
    EXPECT_TRUE(generator.made.at(1)->writes.empty());
}

TEST_F(TextSliderOnScreen, ASliderGoneBeforeItsPressIsRegisteredLeavesNoListenerBehind)
{
    TextSlider& slider = Show(R"(<textslider param="p"/>)");
    slider.mouseDown(EventAt(slider, {10.0f, 10.0f}, {10.0f, 10.0f}));
    slider.mouseUp(EventAt(slider, {10.0f, 10.0f}, {10.0f, 10.0f}));
    made.reset();
    Drain();
    ASSERT_FALSE(Testing::DesktopPollsThePointer());
    // A listener left registered for the destroyed slider would be called here.
    PressInWindow({150.0f, 10.0f});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
