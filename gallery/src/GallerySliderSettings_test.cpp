// The slider settings page under the X server's pointer and wheel: each slider's setting and the
// sliders' slots as a user meets them.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ISlider;

class GallerySliderSettingsTest : public GalleryPointerTest {
protected:
    GallerySliderSettingsTest() : GalleryPointerTest("Slider settings") {}

    // The value text of the slider's tooltip; empty when it describes nothing.
    std::string TooltipText(const std::string& title)
    {
        std::vector<JuceVelmaraLib::DeclarativeUI::ParameterDescription> described;
        PageWidget<ISlider>(title).DescribeParameterWithValue(described);
        return described.empty() ? std::string() : described.front().valueText;
    }
    // One notch of the wheel over the slider's centre.
    void WheelOver(const std::string& title, unsigned int button)
    {
        ISlider& slider = PageWidget<ISlider>(title);
        PointerTo(slider, slider.getLocalBounds().getCentre());
        TurnWheel(button);
    }
    // The lamp that the wheel bar's "MouseWheelMove" switches: on after a notch up, off after one down.
    bool LampLit() { return Value("Wheel Up") == 1.0f; }
    static constexpr unsigned int kWheelUp = 4;
    static constexpr unsigned int kWheelDown = 5;
};

TEST_F(GallerySliderSettingsTest, TheWheelMovesItsBarsInStepsOrAsADragUntilSwitchedOff)
{
    // Two items of ten a notch, up and back down.
    WheelOver("Stepped Wheel Bar", kWheelUp);
    EXPECT_TRUE(RunUntil([&] { return Value("Steps") == 0.2f; })) << Value("Steps");
    WheelOver("Stepped Wheel Bar", kWheelDown);
    EXPECT_TRUE(RunUntil([&] { return Value("Steps") == 0.0f; })) << Value("Steps");
    // Five percent a notch on a continuous value.
    WheelOver("Mapped Wheel Bar", kWheelUp);
    EXPECT_TRUE(RunUntil([&] { return Value("Wheel Steps") == 0.55f; })) << Value("Wheel Steps");

    // As a drag: the first notch anchors it, the next ones move it; each tells "MouseWheelMove".
    WheelOver("Wheel Bar", kWheelUp);
    EXPECT_TRUE(RunUntil([&] { return LampLit(); })) << "an up notch emits 1";
    TurnWheel(kWheelUp);
    EXPECT_TRUE(RunUntil([&] { return Value("Wheel Value") > 0.5f; })) << Value("Wheel Value");
    TurnWheel(kWheelDown);
    EXPECT_TRUE(RunUntil([&] { return !LampLit(); })) << "a down notch emits 0";

    // Switched off by the "DisableWheel" slot, the bar leaves its value to the notches.
    ASSERT_TRUE(PointerClick(PageComponent("Wheel Off"))) << PointerState();
    const float before = Value("Wheel Value");
    WheelOver("Wheel Bar", kWheelUp);
    WheelOver("Wheel Bar", kWheelUp);
    WheelOver("Stepped Wheel Bar", kWheelUp);  // seen once the notches before it were
    ASSERT_TRUE(RunUntil([&] { return Value("Steps") == 0.2f; }));
    EXPECT_EQ(Value("Wheel Value"), before);
    EXPECT_FALSE(LampLit()) << "the parent took the notches: no signal";
}

TEST_F(GallerySliderSettingsTest, ResetsGoToTheCustomValueOnADoubleClickAndBackToTheDefaultAfterARelease)
{
    ISlider& reset = PageWidget<ISlider>("Reset Bar");
    PointerTo(reset, reset.getLocalBounds().getCentre());
    DoubleClickPointer();
    EXPECT_TRUE(RunUntil([&] { return Value("Reset Value") == 0.25f; })) << Value("Reset Value");

    ISlider& spring = PageWidget<ISlider>("Spring Bar");
    const juce::Point<int> centre = spring.getLocalBounds().getCentre();
    DragPointer(spring, centre, centre + juce::Point<int>(60, 0));
    EXPECT_TRUE(RunUntil([&] { return Value("Spring") == 0.5f; }))
        << "back at its default: " << Value("Spring");
}

TEST_F(GallerySliderSettingsTest, AValueWrapsPastItsEndAndAKnobMovesInItsParent)
{
    ISlider& wrap = PageWidget<ISlider>("Wrap Bar");
    const float start = Value("Phase");
    const juce::Point<int> centre = wrap.getLocalBounds().getCentre();
    // 0.004 a pixel: 250 pixels to the right are a whole turn plus what the drag overshoots.
    DragPointer(wrap, centre, centre + juce::Point<int>(300, 0), 12);
    EXPECT_NEAR(Value("Phase"), start + 0.2f, 0.01f) << "round past the top";

    // The knob moves once its value does (the page places it at its first value).
    ISlider& knob = PageWidget<ISlider>("Moving Knob");
    const juce::Component& track = *knob.getParentComponent();
    ISlider& bar = PageWidget<ISlider>("Moving Bar");
    DragPointer(bar, bar.getLocalBounds().getCentre(),
                bar.getLocalBounds().getCentre() + juce::Point<int>(50, 0));
    EXPECT_GT(Value("Moving"), 0.25f);
    EXPECT_EQ(knob.getX(), static_cast<int>((track.getWidth() - knob.getWidth()) * Value("Moving")));
}

TEST_F(GallerySliderSettingsTest, TheSlotsRetuneTheTooltipTheDirectionAndThePaintedValue)
{
    EXPECT_EQ(TooltipText("Tooltip Bar"), "Gain: +3.00 dB");
    EXPECT_EQ(TooltipText("Silent Bar"), "") << "slider-tooltip 0";
    ASSERT_TRUE(PointerClick(PageComponent("Trim Tooltip"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return TooltipText("Tooltip Bar") == "Trim: +3.00 dB"; }))
        << TooltipText("Tooltip Bar");

    ISlider& reversed = PageWidget<ISlider>("Reverse Bar");
    ASSERT_TRUE(PointerClick(PageComponent("Reverse Toggle"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return reversed.IsReversed(); }));
    const float before = Value("Reversed");
    const juce::Point<int> centre = reversed.getLocalBounds().getCentre();
    DragPointer(reversed, centre, centre + juce::Point<int>(40, 0));
    EXPECT_LT(Value("Reversed"), before) << "dragged to the right, a reversed bar lowers its value";

    ISlider& painted = PageWidget<ISlider>("Painted Bar");
    ASSERT_TRUE(PointerClick(PageComponent("Paint B"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return painted.mParamIdxToPaint == 1; }));
    EXPECT_EQ(painted.mLastPaintedValue, Value("Value B"));
    ASSERT_TRUE(PointerClick(PageComponent("Paint A"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return painted.mParamIdxToPaint == 0; }));
    EXPECT_EQ(painted.mLastPaintedValue, Value("Value A"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
