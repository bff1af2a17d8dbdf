/*
 * Checks the "hiddenandvarying" softbar, whose background colour varies with the value and which
 * is covered or made transparent while the value is the default. Each test sets up parameter 1
 * first and then builds the slider through Make, since the build picks up the setup. Colour tests
 * read the background colour directly, while cover tests render the slider and sample a pixel.
 * Later value changes go through the built parameter, so they also test that the slider follows
 * its notifications.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithHideOnDefaultValue.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithVaryingColor.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

const juce::Colour kCover(0xFF555555u);

// The default of 0.9 lies away from the centre and from the values used in the colour tests, so
// hiding at the default does not mix with them.
class HideAndVaryTest : public Testing::SliderTest {
protected:
    HideAndVaryTest() { generator.setups[1].defaultValue = 0.9f; }

    // A "hiddenandvarying" softbar with a blue background; the value bar is drawn transparent.
    ISlider& Make(const std::string& attributes = "")
    {
        ISlider& slider =
            Build(R"(<softbar param="p" type="hiddenandvarying" bg-color="FF0000FF" )" + attributes + "/>");
        slider.Foreground().SetColour(juce::Colours::transparentBlack);
        return slider;
    }
    // Draws into a cleared image by calling Draw directly, so the pixel shows what the slider
    // paints and not the alpha set on the component.
    static juce::Colour PixelAt(ISlider& slider, int x, int y)
    {
        juce::Image image(juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
        juce::Graphics g(image);
        slider.Draw(g);
        return image.getPixelAt(x, y);
    }
    // Valid only after Make, which creates the parameter.
    Testing::SliderParameter& Main() { return *generator.made[1]; }
};

TEST_F(HideAndVaryTest, TheFillAlphaGrowsAwayFromTheOrigin)
{
    struct Case {
        const char* attributes;
        float value;
        int alpha;
    };
    // The first four rows fit an origin of 0.5 and alphas from 0.5 to 1: at 0.25 the distance is
    // half the span, which gives 0.75, or 191 of 255. In the last row both alphas are 0.2, so the
    // distance has no effect and the result is 51.
    const Case cases[] = {
        {"", 0.5f, 128},
        {"", 0.25f, 191},
        {"", 0.0f, 255},
        {"", 1.0f, 255},
        {R"(alpha-origin="0" min-alpha="0")", 0.0f, 0},
        {R"(alpha-origin="0" min-alpha="0")", 0.5f, 128},  // the span is 1
        {R"(alpha-origin="0.2" min-alpha="0.2" max-alpha="0.2")", 0.8f, 51},
    };
    for (const Case& c : cases) {
        generator.setups[1].value = c.value;
        ISlider& slider = Make(c.attributes);
        EXPECT_EQ(slider.Background().GetColour().getAlpha(), c.alpha) << c.attributes << " at " << c.value;
    }
}

TEST_F(HideAndVaryTest, ColoursBlendFromTheNeutralOneAtTheCentre)
{
    const std::string colours = R"(positive-color="FF00FF00" negative-color="FFFF0000")";
    struct Case {
        std::string attributes;
        float value;
        juce::uint32 argb;
    };
    // The blend runs from the neutral colour at 0.5 to an end colour at 0 or 1. At 0.75 it is
    // halfway: from transparent white to opaque green each channel meets in the middle,
    // 0x7F7FFF7F. In the last row red goes from 80 to BF and the others from 80 to 40.
    const Case cases[] = {
        {colours, 0.75f, 0x7F7FFF7Fu},
        {colours, 0.5f, 0x00FFFFFFu},
        {colours, 1.0f, 0xFF00FF00u},
        {colours, 0.0f, 0xFFFF0000u},
        {R"(neutral-color="FF808080" positive-color="FFFF0000")", 0.75f, 0xFFBF4040u},
    };
    for (const Case& c : cases) {
        generator.setups[1].value = c.value;
        EXPECT_EQ(Make(c.attributes).Background().GetColour().getARGB(), c.argb)
            << c.attributes << " " << c.value;
    }
}

TEST_F(HideAndVaryTest, TheColourFollowsTheValueAsItChanges)
{
    generator.setups[1].value = 0.5f;
    ISlider& slider = Make();
    // Nothing is drawn between the change and the check, so the new colour must not depend on a
    // repaint.
    Main().SetValue(0.0f, true);
    EXPECT_EQ(slider.Background().GetColour().getAlpha(), 255);
    Main().SetValue(0.5f, true);
    EXPECT_EQ(slider.Background().GetColour().getAlpha(), 128);
}

TEST_F(HideAndVaryTest, BadAlphasAreRefused)
{
    struct Case {
        const char* attributes;
        const char* error;
    };
    // Each alpha and the origin must lie in 0 to 1. In the fourth row both alphas are in range,
    // but the maximum is below the minimum, and the error names the maximum.
    const Case cases[] = {
        {R"(min-alpha="1.5")", "(T) WithVaryingColor: Invalid min alpha"},
        {R"(min-alpha="-0.1")", "(T) WithVaryingColor: Invalid min alpha"},
        {R"(max-alpha="1.5")", "(T) WithVaryingColor: Invalid max alpha"},
        {R"(min-alpha="0.5" max-alpha="0.3")", "(T) WithVaryingColor: Invalid max alpha"},
        {R"(alpha-origin="2")", "(T) WithVaryingColor: Invalid alpha origin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { Make(c.attributes); }), c.error) << c.attributes;
}

TEST_F(HideAndVaryTest, TheCoverHidesTheDefaultUnlessAButtonIsDown)
{
    generator.setups[1].value = 0.9f;
    ISlider& slider = Make();
    EXPECT_EQ(PixelAt(slider, 10, 50), kCover);
    // The value is still the default after the press, so it is the button alone that lifts the
    // cover; the release brings it back.
    slider.mouseDown(EventAt(slider, {10, 50}, {10, 50}));
    EXPECT_NE(PixelAt(slider, 10, 50), kCover);
    slider.mouseUp(EventAt(slider, {10, 50}, {10, 50}));
    EXPECT_EQ(PixelAt(slider, 10, 50), kCover);
    Main().SetValue(0.4f, true);
    EXPECT_NE(PixelAt(slider, 10, 50), kCover);

    generator.setups[1].value = 0.1f;
    // The default is compared with the displayed value, so a reversed slider is covered at a raw
    // 0.1.
    ISlider& reversed = Make(R"(reverse="1" hidding-color="FFFF0000")");
    EXPECT_EQ(PixelAt(reversed, 10, 50), juce::Colour(0xFFFF0000u)) << "1 - 0.1 is the default";
}

TEST_F(HideAndVaryTest, HideComponentModeMakesTheSliderTransparentAtTheDefault)
{
    generator.setups[1].value = 0.9f;
    ISlider& slider = Make(R"(hide-component-mode="1")");
    EXPECT_EQ(slider.getAlpha(), 0.0f);
    // This mode replaces the cover: the component's alpha goes to 0 and Draw paints no cover
    // colour.
    EXPECT_NE(PixelAt(slider, 10, 50), kCover);
    Main().SetValue(0.3f, true);
    EXPECT_EQ(slider.getAlpha(), 1.0f);
    // Returning to the default hides the slider again, so the alpha is updated in both directions.
    Main().SetValue(0.9f, true);
    EXPECT_EQ(slider.getAlpha(), 0.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
