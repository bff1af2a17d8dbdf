// The highlight, colour, sensitivity and sum settings page under the X server's pointer: the regions
// drawn, marked and edited as their settings and switches say; the hiding colour and the faded fill
// on the screen; the drag speeds the mapped sensitivities give; the sums their settings keep.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ISlider;
using JuceVelmaraLib::Testing::ShownDistanceAt;

// The pixels in which two images of one size differ by more than the rasteriser's rounding.
int PlainlyDifferentPixels(const juce::Image& a, const juce::Image& b)
{
    // The loops take their bounds from the first image only, so the second must be at least as
    // large; both callers' knobs are expected to have the same size.
    const JuceVelmaraLib::Testing::ImagePixels aPixels(a);
    const JuceVelmaraLib::Testing::ImagePixels bPixels(b);
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += JuceVelmaraLib::Testing::LargestColourDifference(aPixels.At(x, y), bPixels.At(x, y)) >
                     16;
    // A pixel counts once however large its difference, so 0 means that no pixel differs by more
    // than 16.
    return count;
}

// Fixture for one page: the helpers find a widget by its title, work it with real pointer
// gestures, then read the outcome from the parameters or from the display. Parameters are mostly
// read straight after a gesture, while anything drawn is polled with RunUntil because painting
// comes later.
class GalleryHighlightColourSettingsTest : public GalleryPointerTest {
protected:
    GalleryHighlightColourSettingsTest()
        : GalleryPointerTest("Highlight, colour, sensitivity and sum settings")
    {}

    ISlider& Slider(const std::string& title) { return PageWidget<ISlider>(title); }
    juce::Image Picture(const std::string& title) { return ScreenPicture(Slider(title)); }
    // Whether the two knobs, drawn alike but for their settings, come to show the same pixels or not.
    bool KnobsComeToLookAlike(bool alike)
    {
        // Both knobs are grabbed afresh on each try, so a repaint that arrives late is still seen.
        // For "not alike" a single plainly different pixel is enough.
        return RunUntil([&] {
            return (PlainlyDifferentPixels(Picture("Region Knob"), Picture("Still Region Knob")) == 0) ==
                   alike;
        });
    }
    void Toggle(const std::string& button)
    {
        // ASSERT_TRUE in a helper returns from the helper only: after a failed click the calling
        // test records the failure and still runs on.
        ASSERT_TRUE(PointerClick(PageComponent(button))) << PointerState();
    }
    // Dragged from the centre by that many pixels, right and up.
    void DragBy(const std::string& title, juce::Point<int> by, int steps = 4)
    {
        ISlider& slider = Slider(title);
        const juce::Point<int> centre = slider.getLocalBounds().getCentre();
        DragPointer(slider, centre, centre + by, steps);
    }
    // Dragged up from the top of the knob's ring (its centre takes no feature's gesture).
    void DragFromRing(const std::string& title)
    {
        ISlider& knob = Slider(title);
        // Four pixels below the top edge, horizontally centred. The drag ends at y = -26, above
        // the component, so the gesture has to keep working once the pointer has left the knob.
        const juce::Point<int> top(knob.getWidth() / 2, 4);
        DragPointer(knob, top, top + juce::Point<int>(0, -30));
    }
    bool CentreComesToShow(const std::string& title, juce::Colour colour)
    {
        return RunUntil([&] {
            return ShownDistanceAt(mScreen, Slider(title), Slider(title).getLocalBounds().getCentre(),
                                   colour) <= 8;
        });
    }
    // An unknown name makes value() throw, which fails the test instead of reading some other
    // parameter.
    double Plain(const std::string& name) { return Host().GetPlain(Host().FindId(name).value()); }
    std::string Shown(const std::string& name) { return Host().GetValueText(Host().FindId(name).value()); }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryHighlightColourSettingsTest, AnEditedRegionIsMarkedAtItsEndsUnlessItsSettingSaysNo)
{
    // The page opens with editing on, which is why the first click on the edit button in these
    // tests switches it off.
    EXPECT_TRUE(KnobsComeToLookAlike(false)) << "marked while edited";
    Toggle("Region Edit Button");
    EXPECT_TRUE(KnobsComeToLookAlike(true)) << "unmarked when not edited";
    Toggle("Region Hover Button");
    EXPECT_TRUE(KnobsComeToLookAlike(true)) << "both marked while hovered";
}

TEST_F(GalleryHighlightColourSettingsTest, TheLampShowsWhileTheRegionIsEditedUntilTheSlotRemovesIt)
{
    const auto lampShows = [&](bool shown) {
        return RunUntil([&] { return PageComponent("Highlight Lamp").isVisible() == shown; });
    };
    Toggle("Region Edit Button");
    EXPECT_TRUE(lampShows(false)) << "HasHighlight 0: neither edited nor hovered";
    Toggle("Region Edit Button");
    EXPECT_TRUE(lampShows(true)) << "HasHighlight 1: edited";
    // The region is removed while edited, so the lamp going out can only come from the missing
    // region, not from the edit switch.
    ASSERT_TRUE(PointerClick(PageComponent("Remove Region"))) << PointerState();
    EXPECT_EQ(Shown("Region A"), "-1.00, -1.00") << "RemoveHighlight";
    EXPECT_TRUE(lampShows(false)) << "no region";
}

TEST_F(GalleryHighlightColourSettingsTest, TheRegionShowsWhileOnOrHovered)
{
    // With editing off, the end marks cannot account for the differences measured below.
    Toggle("Region Edit Button");
    const juce::Image shown = Picture("Region Knob");
    Toggle("Region On Button");
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Region Knob"), shown) > 0; })) << "off";
    // A new reference picture, taken once the region has gone; comparing with the first one would
    // not show that hovering brings it back.
    const juce::Image off = Picture("Region Knob");
    Toggle("Region Hover Button");
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Region Knob"), off) > 0; })) << "hovered";
}

TEST_F(GalleryHighlightColourSettingsTest, ADragEditsTheRegionOnlyWhereTheMouseMayEditIt)
{
    DragFromRing("Region Knob");
    EXPECT_NE(Shown("Region A"), "0.20, 0.40") << "its end moved";
    // Exact equality: the gesture must go to the region alone. It also fixes the starting point
    // for the comparison after the second drag, as both drags are checked against the same
    // parameter.
    EXPECT_EQ(Value("Region Value"), 0.7f);

    DragFromRing("Still Region Knob");
    EXPECT_EQ(Shown("Region B"), "0.20, 0.40");
    EXPECT_GT(Value("Region Value"), 0.7f) << "the value moved instead";
}

TEST_F(GalleryHighlightColourSettingsTest, AtItsDefaultTheBarIsCoveredInItsHidingColour)
{
    EXPECT_TRUE(CentreComesToShow("Hidden Bar", juce::Colours::red));
    DragBy("Hidden Bar", {30, 0});
    // Stops here if the drag did not leave the default, since the colour check below would then
    // say nothing about hiding.
    ASSERT_NE(Value("Hidden"), 0.5f);
    EXPECT_TRUE(RunUntil([&] {
        return ShownDistanceAt(mScreen, Slider("Hidden Bar"),
                               Slider("Hidden Bar").getLocalBounds().getCentre(), juce::Colours::red) > 64;
    }));
}

TEST_F(GalleryHighlightColourSettingsTest, TheFillFadesFromAFifthAtItsOriginToNineTenthsAtTheTop)
{
    const juce::Colour page = PageColour("COLOR_BG");
    struct Case {
        int pixels;
        float value;
        juce::uint8 alpha;
    };
    // The alphas are 0.2 x 255 = 51 and 0.9 x 255 = 229.5, rounded to 230. The drags are long
    // enough to run into the ends of the range, so the values can be compared exactly, and the
    // second starts from the 0 left by the first.
    const std::vector<Case> cases = {{-400, 0.0f, 51}, {400, 1.0f, 230}};
    for (const Case& c : cases) {
        DragBy("Faded Bar", {c.pixels, 0});
        ASSERT_EQ(Value("Faded"), c.value);
        // The bar lays its background under the whole bar and again under its inner part.
        const juce::Colour fill = juce::Colours::white.withAlpha(c.alpha);
        // Laid twice, the fill covers more than its alpha says: at 0.2 the page keeps 0.8 x 0.8 =
        // 0.64 of its colour, at 0.9 only about 0.01.
        EXPECT_TRUE(CentreComesToShow("Faded Bar", page.overlaidWith(fill).overlaidWith(fill))) << c.value;
    }
}

TEST_F(GalleryHighlightColourSettingsTest, TheDragSpeedFollowsTheValueAlongItsMapping)
{
    struct Case {
        const char* bar;
        const char* param;
        float perPixel;  // at the value 0.5
    };
    // Over 20 pixels from 0.5 the linear bar should reach 0.5 + 20 x 0.0055 = 0.61, the curved one
    // 0.5425 (0.125 is 0.5 cubed) and the bipolar one 0.52.
    const std::vector<Case> cases = {
        {"Linear Speed Bar", "Linear Speed", 0.001f + 0.009f * 0.5f},
        {"Curved Speed Bar", "Curved Speed", 0.001f + 0.009f * 0.125f},
        {"Bipolar Speed Bar", "Bipolar Speed", 0.001f},  // at its default, the slowest
    };
    for (const Case& c : cases) {
        // One single step, because the speed depends on the value: with several steps, each would
        // start from a new value and move at another speed.
        DragBy(c.bar, {20, 0}, 1);
        EXPECT_NEAR(Value(c.param), 0.5f + 20.0f * c.perPixel, 0.002f) << c.bar;
    }
}

TEST_F(GalleryHighlightColourSettingsTest, TheResultStaysBasePlusAPositiveOffset)
{
    DragBy("Sum Offset Bar", {60, 0});
    const float offset = Value("Sum Offset");
    ASSERT_GT(offset, 0.0f);
    // The sum is clipped at full scale, hence the min.
    EXPECT_NEAR(Value("Sum Result"), std::min(1.0f, Value("Sum Base") + offset), 1e-5f);

    DragBy("Sum Base Bar", {30, 0});
    // No min this time: the offset must match the difference exactly, even if the result stands at
    // 1.
    EXPECT_NEAR(Value("Sum Offset"), Value("Sum Result") - Value("Sum Base"), 1e-5f) << "the result stays";
}

TEST_F(GalleryHighlightColourSettingsTest, MappedSumsAddTheParametersOwnUnits)
{
    DragBy("Mapped Offset Bar", {60, 0});
    // With an offset of zero the sum would hold trivially, so the drag must have produced a real
    // one.
    ASSERT_GT(Plain("Mapped Offset"), 0.0);
    EXPECT_NEAR(Plain("Mapped Result"), Plain("Mapped Base") + Plain("Mapped Offset"), 0.01);
    // Moving the base down checks the same sum from its other operand, in plain units rather than
    // normalised values.
    DragBy("Mapped Base Bar", {-40, 0});
    EXPECT_NEAR(Plain("Mapped Result"), Plain("Mapped Base") + Plain("Mapped Offset"), 0.01);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
