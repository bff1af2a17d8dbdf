// The random fader settings page under the X server's pointer: the random band drawn in its colour
// and switched by its background slot, the locked fader, the tooltip fader's deviation reset by a
// drag and by its slot, the element's own amount, the octave's quarters and the items' colours.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ISlider;

class GalleryRandomFaderSettingsTest : public GalleryPointerTest {
protected:
    GalleryRandomFaderSettingsTest() : GalleryPointerTest("Random fader settings") {}

    juce::Image Picture(const std::string& title) { return ScreenPicture(PageWidget<ISlider>(title)); }
    // The centre of the fader's 12 pixels long cap at that value, moved along the bar.
    juce::Point<int> CapPoint(const std::string& title, float value, int offset = 0)
    {
        ISlider& fader = PageWidget<ISlider>(title);
        return fader.GetValueBounds(value, 12.0f * fader.GetScaleFactor()).getCentre().roundToInt() +
               juce::Point<int>(offset, 0);
    }
    int CapDistance(const std::string& title, float value, juce::Colour colour, int offset = 0)
    {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, PageWidget<ISlider>(title),
                                                        CapPoint(title, value, offset), colour);
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryRandomFaderSettingsTest, TheBackgroundSlotHidesAndShowsTheRandomBand)
{
    const juce::Image shown = Picture("Random Fader");
    ASSERT_TRUE(PointerClick(PageComponent("Background Off"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Random Fader"), shown) > 0; }))
        << "ShowRandomBackground 0";
    ASSERT_TRUE(PointerClick(PageComponent("Background On"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Random Fader"), shown) == 0; }))
        << "ShowRandomBackground 1";
}

TEST_F(GalleryRandomFaderSettingsTest, ALockedFaderDrawsNoBandUntilUnlocked)
{
    const juce::Image locked = Picture("Locked Fader");
    Set("Lock", 0.0f);
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Locked Fader"), locked) > 0; }))
        << "unlocked, the band shows";
}

TEST_F(GalleryRandomFaderSettingsTest, ADragOrTheSlotResetsTheTooltipFadersDeviationAndItsOffLookShows)
{
    ASSERT_EQ(Value("Tooltip Deviation"), 0.8f);
    ASSERT_TRUE(PointerClick(PageComponent("Reset Deviation"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return Value("Tooltip Deviation") == 0.5f; })) << "ResetDeviation";

    Set("Tooltip Deviation", 0.8f);
    ISlider& fader = PageWidget<ISlider>("Tooltip Random Fader");
    const juce::Point<int> cap =
        fader.GetValueBounds(Value("Tooltip Value"), 12.0f * fader.GetScaleFactor()).getCentre().roundToInt();
    DragPointer(fader, cap, cap + juce::Point<int>(20, 0));
    EXPECT_EQ(Value("Tooltip Deviation"), 0.5f) << "a drag of the main value resets it";
    EXPECT_GT(Value("Tooltip Value"), 0.5f);

    // The pointer over the button first, the fader drawn without its hover look: the slot alone
    // must redraw it.
    juce::Component& offLook = PageComponent("Off Look");
    PointerTo(offLook, offLook.getLocalBounds().getCentre());
    ASSERT_TRUE(RunUntil([&] { return !fader.isMouseOver(); }));
    juce::Image lit;
    ASSERT_TRUE(RunUntil([&] {
        const juce::Image now = Picture("Tooltip Random Fader");
        const bool settled = lit.isValid() && DifferentPixels(now, lit) == 0;
        lit = now;
        return settled;
    }));
    ClickPointer();
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Tooltip Random Fader"), lit) > 0; }))
        << "SetOff 1";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryRandomFaderSettingsTest, TheElementsDefaultAmountDrawsTheBandWithoutAnAmountParameter)
{
    EXPECT_GT(RedPixels(Picture("Default Amount Fader")), 0);
}

TEST_F(GalleryRandomFaderSettingsTest, AnOctaveFaderDrawsItsGeneratedValueOnAQuarter)
{
    // 0.5 moved by the whole amount 0.3: generated at 0.8, drawn at the quarter 0.75.
    const juce::Colour cap = PageColour("COLOR_TEXT");
    EXPECT_TRUE(RunUntil([&] { return CapDistance("Octave Fader", 0.75f, cap) <= 8; }));
    EXPECT_GT(CapDistance("Octave Fader", 0.8f, cap, 5), 8) << "not at the generated value itself";
}

TEST_F(GalleryRandomFaderSettingsTest, EachItemDrawsTheCapInItsOwnColour)
{
    EXPECT_TRUE(RunUntil([&] {
        return CapDistance("Coloured Fader", 1.0f / 3.0f, juce::Colour(0xFF00FF00u)) <= 8;
    })) << "B";
    DragPointer(PageWidget<ISlider>("Coloured Fader"), CapPoint("Coloured Fader", 1.0f / 3.0f),
                CapPoint("Coloured Fader", 1.0f / 3.0f) + juce::Point<int>(400, 0));
    ASSERT_EQ(Value("Step"), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return CapDistance("Coloured Fader", 1.0f, juce::Colour(0xFFFFFF00u)) <= 8; }))
        << "D";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
