// The slider feature settings page under the X server's pointer: the constraint's margins, the switch
// past the maximum, the steps and their slot, the custom reset and its slot, both parameters shown,
// the magnets in the parameter's units.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ISlider;

class GallerySliderFeatureSettingsTest : public GalleryPointerTest {
protected:
    GallerySliderFeatureSettingsTest() : GalleryPointerTest("Slider feature settings") {}

    // The bar dragged from its centre by that many pixels along it.
    void DragBar(const std::string& title, int pixels)
    {
        ISlider& bar = PageWidget<ISlider>(title);
        const juce::Point<int> centre = bar.getLocalBounds().getCentre();
        DragPointer(bar, centre, centre + juce::Point<int>(pixels, 0), 8);
    }
    void DoubleClick(const std::string& title)
    {
        ISlider& bar = PageWidget<ISlider>(title);
        PointerTo(bar, bar.getLocalBounds().getCentre());
        DoubleClickPointer();
    }
    double Plain(const std::string& name) { return Host().GetPlain(Host().FindId(name).value()); }
    // True when the normalised value lies on the grid of that many steps over the range.
    static bool OnGrid(float value, int steps)
    {
        const float scaled = value * static_cast<float>(steps - 1);
        return std::abs(scaled - std::round(scaled)) < 1e-4f;
    }
};

TEST_F(GallerySliderFeatureSettingsTest, TheMarginsKeepTheValueInsideTheBoundsTheOtherBarsMove)
{
    DragBar("Upper Bar", -40);  // Upper reports a change: the bound follows it
    const float upper = Value("Upper");
    ASSERT_LT(upper, 0.8f);
    DragBar("Margins Bar", 260);
    EXPECT_NEAR(Value("Bounded Value"), upper - 0.1f, 1e-4f) << "10 % under Upper";

    DragBar("Lower Bar", 20);
    const float lower = Value("Lower");
    ASSERT_GT(lower, 0.2f);
    DragBar("Margins Bar", -260);
    EXPECT_NEAR(Value("Bounded Value"), lower + 0.05f, 1e-4f) << "5 % over Lower";
}

TEST_F(GallerySliderFeatureSettingsTest, PulledPastItsMaximumTheBarSwitchesOnUntilAClick)
{
    DragBar("Max Switch Bar", 400);
    EXPECT_EQ(Value("Switched Value"), 1.0f) << "held at the maximum";
    EXPECT_EQ(Value("Switch"), 1.0f) << "switched on beyond it";
    std::vector<JuceVelmaraLib::DeclarativeUI::ParameterDescription> described;
    PageWidget<ISlider>("Max Switch Bar").DescribeParameterWithValue(described);
    ASSERT_FALSE(described.empty());
    EXPECT_EQ(described.back().valueText, "Switch on");

    ASSERT_TRUE(PointerClick(PageWidget<ISlider>("Max Switch Bar"))) << PointerState();
    EXPECT_EQ(Value("Switch"), 0.0f) << "a click switches it off";
}

TEST_F(GallerySliderFeatureSettingsTest, StepsSnapTheDragsUntilTheSlotChangesTheirNumber)
{
    DragBar("Stepped Bar", 37);
    EXPECT_NE(Value("Stepped"), 0.5f) << "moved";
    EXPECT_TRUE(OnGrid(Value("Stepped"), 5)) << Value("Stepped");

    ASSERT_TRUE(PointerClick(PageComponent("Eleven Steps"))) << PointerState();
    DragBar("Stepped Bar", 23);
    EXPECT_TRUE(OnGrid(Value("Stepped"), 11)) << Value("Stepped");
    EXPECT_FALSE(OnGrid(Value("Stepped"), 5)) << Value("Stepped");

    ASSERT_TRUE(PointerClick(PageComponent("No Steps"))) << PointerState();
    DragBar("Stepped Bar", 7);
    EXPECT_FALSE(OnGrid(Value("Stepped"), 11)) << "free again: " << Value("Stepped");

    DragBar("Shift Stepped Bar", 7);
    EXPECT_FALSE(OnGrid(Value("Shift Stepped"), 5)) << "steps only with Shift: " << Value("Shift Stepped");
}

TEST_F(GallerySliderFeatureSettingsTest, ADoubleClickResetsToTheCustomValueUnlessTheSlotTurnsItOff)
{
    DoubleClick("Custom Reset Bar");
    EXPECT_TRUE(RunUntil([&] { return Value("Custom Reset") == 0.2f; })) << Value("Custom Reset");

    // Without the attribute the feature's reset is 0.5; switched off, the slider's own goes to the default.
    DoubleClick("Half Reset Bar");
    EXPECT_TRUE(RunUntil([&] { return Value("Half Reset") == 0.5f; })) << Value("Half Reset");
    ASSERT_TRUE(PointerClick(PageComponent("Default Reset"))) << PointerState();
    DoubleClick("Half Reset Bar");
    EXPECT_TRUE(RunUntil([&] { return Value("Half Reset") == 0.6f; }))
        << "the default: " << Value("Half Reset");
    ASSERT_TRUE(PointerClick(PageComponent("Custom Reset Button"))) << PointerState();
    DoubleClick("Half Reset Bar");
    EXPECT_TRUE(RunUntil([&] { return Value("Half Reset") == 0.5f; })) << Value("Half Reset");
}

TEST_F(GallerySliderFeatureSettingsTest, ZonesNameTheirValuesAndHoldTheDragOverTheirDeadZones)
{
    ISlider& zoned = PageWidget<ISlider>("Zone Bar");
    EXPECT_EQ(zoned.GetValueText(0.25f), "Low");
    EXPECT_EQ(zoned.GetValueText(0.5f), "Centre");
    EXPECT_EQ(zoned.GetValueText(0.8f), "High");
    // From 0.25, 0.24 of drag: on the magnet once the 1.2 long zones are spread over 1 (0.49 else).
    DragBar("Zone Bar", 60);
    EXPECT_EQ(Value("Zoned"), 0.5f);
    // From 0.4, the same drag ends inside a dead zone of 0.3 (past one of 0.1, at 0.54).
    DragBar("Dead Zone Bar", 60);
    EXPECT_EQ(Value("Dead Zoned"), 0.5f);
}

TEST_F(GallerySliderFeatureSettingsTest, AStillFaderMovesOnlyByItsCapWhosePopupAndColourFollow)
{
    ISlider& fader = PageWidget<ISlider>("Still Fader");
    const auto capCentre = [&] {
        return fader.GetValueBounds(Value("Still"), 12.0f * fader.GetScaleFactor()).getCentre().roundToInt();
    };
    // A click beside the cap hits nothing: no jump.
    PointerTo(fader, {4, fader.getHeight() / 2});
    ClickPointer();
    EXPECT_EQ(Value("Still"), 0.5f);
    const int popupBefore = fader.GetPopupPosition().x;
    DragPointer(fader, capCentre(), capCentre() + juce::Point<int>(40, 0));
    EXPECT_GT(Value("Still"), 0.5f) << "dragged by its cap";
    EXPECT_GT(fader.GetPopupPosition().x, popupBefore) << "the popup follows the cap";

    ASSERT_TRUE(PointerClick(PageComponent("Red Cap"))) << PointerState();
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    EXPECT_TRUE(RunUntil([&] {
        return JuceVelmaraLib::Testing::ShownDistanceAt(screen, fader, capCentre(), juce::Colours::red) <= 8;
    })) << "SetFaderColor";
}

TEST_F(GallerySliderFeatureSettingsTest, BothParametersShowAndOnlyTheMainOneIsInTheTooltip)
{
    std::vector<JuceVelmaraLib::DeclarativeUI::ParameterDescription> described;
    PageWidget<ISlider>("Both Bar").DescribeParameterWithValue(described);
    ASSERT_EQ(described.size(), 1U) << "hide-secondary-tooltip";
    EXPECT_EQ(described.front().valueText, "30.00 %");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySliderFeatureSettingsTest, ASwitchWhoseOnStateIsZeroWritesZeroWhenEngaged)
{
    DragBar("Zero Switch Bar", 400);
    EXPECT_EQ(Value("Zero Switched Value"), 1.0f);
    EXPECT_EQ(Value("Zero Switch"), 0.0f) << "switch-on-state 0";
    ASSERT_TRUE(PointerClick(PageWidget<ISlider>("Zero Switch Bar"))) << PointerState();
    EXPECT_EQ(Value("Zero Switch"), 1.0f) << "the off value is then 1";
}

TEST_F(GallerySliderFeatureSettingsTest, MagnetsInDecibelsNameTheirRangesAndHoldTheDrag)
{
    struct Case {
        const char* bar;
        float decibels;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Mapped Magnet Bar", -40.0f, "Quiet"},
        {"Mapped Magnet Bar", -10.0f, "Quiet"},  // use-tooltip-after: the range above -20 dB
        {"Mapped Magnet Bar", 0.0f, "Unity"},
        {"Mapped Magnet Bar", 3.0f, "Unity"},
        {"Mapped Zone Bar", -30.0f, "Low"},
        {"Mapped Zone Bar", -6.0f, "Loud"},
        {"Mapped Zone Bar", 0.0f, "Hot"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageWidget<ISlider>(c.bar).GetValueText((c.decibels + 60.0f) / 66.0f), c.text)
            << c.bar << " at " << c.decibels;
    // From -30 dB, 0.66 of drag: past the magnet at -20 dB and into the dead zone of the one at 0 dB.
    DragBar("Mapped Magnet Bar", 165);
    EXPECT_NEAR(Plain("Mapped Magnet"), 0.0, 1e-4);
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
