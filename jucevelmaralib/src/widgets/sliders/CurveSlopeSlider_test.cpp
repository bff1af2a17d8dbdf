/*
 * Checks the curve slider's geometry, its reading of "rising" and its rendered pixels. Make builds
 * a slider from one XML element through the library's own creation path, and the tests then query
 * it or render it into an image. Parameter values come from the generator's setups, written before
 * the slider is made.
 */
#include "jucevelmaralib/src/widgets/sliders/CurveSlopeSlider.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

const juce::Colour kWhite(0xFFFFFFFF);

class CurveSlopeSliderTest : public Testing::SliderTest {
protected:
    CurveSlopeSlider& Make(const std::string& element, int w = 100, int h = 60)
    {
        // The fixture owns one slider at a time: a new call destroys the previous one, so its
        // reference must not be kept.
        made = CreateSlider(&Element(element), "C", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<CurveSlopeSlider&>(*made);
        slider.setSize(w, h);
        slider.Text().SetTextColour(kWhite);
        slider.UpdateAfterChildrenLoading();
        return slider;
    }
    static juce::Image Render(CurveSlopeSlider& slider)
    {
        juce::Image image(juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
        juce::Graphics g(image);
        slider.Draw(g);
        return image;
    }
    static bool Drawn(const juce::Image& image, int x, int y)
    {
        // More than half opaque, so faint antialiased edge pixels do not count as drawn.
        return image.getPixelAt(x, y).getAlpha() > 128;
    }

    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(CurveSlopeSliderTest, TheCurveSpansTheCentredSquareInsideTheMargin)
{
    EXPECT_EQ(Make(R"(<curveslopeslider param="p"/>)").GetCurveSquare(),
              juce::Rectangle<float>(26.0f, 6.0f, 48.0f, 48.0f));
    EXPECT_EQ(Make(R"(<curveslopeslider param="p" margin="10"/>)", 60, 100).GetCurveSquare(),
              juce::Rectangle<float>(10.0f, 30.0f, 40.0f, 40.0f));
}

TEST_F(CurveSlopeSliderTest, TheControlPointFollowsTheValue)
{
    struct Case {
        const char* attributes;
        float value;
        juce::Point<float> start;
        juce::Point<float> control;
    };
    // With a side of 48 from (26, 6), value 0.5 gives 26 + 24 = 50 and 6 + 24 = 30, the centre. In
    // the last row "reverse" has no effect, as reading "rising" overrules it.
    const Case cases[] = {
        {"", 0.5f, {26.0f, 54.0f}, {50.0f, 30.0f}},
        {"", 0.0f, {26.0f, 54.0f}, {26.0f, 6.0f}},
        {"", 1.0f, {26.0f, 54.0f}, {74.0f, 54.0f}},
        {R"(rising="0")", 0.0f, {26.0f, 6.0f}, {26.0f, 54.0f}},
        {R"(rising="false" reverse="1")", 1.0f, {26.0f, 6.0f}, {74.0f, 6.0f}},
    };
    for (const Case& c : cases) {
        generator.setups[1].value = c.value;
        const auto points =
            Make(std::string(R"(<curveslopeslider param="p" )") + c.attributes + "/>").GetCurvePoints();
        EXPECT_EQ(points.start, c.start) << c.attributes << " " << c.value;
        EXPECT_EQ(points.control, c.control) << c.attributes << " " << c.value;
    }
}

TEST_F(CurveSlopeSliderTest, RisingDecidesTheReverseSettingAtReading)
{
    EXPECT_TRUE(Make(R"(<curveslopeslider param="p" reverse="0"/>)").mReverse);
    CurveSlopeSlider& falling = Make(R"(<curveslopeslider param="p" rising="0" reverse="1"/>)");
    EXPECT_FALSE(falling.mReverse);
    falling.SetAttributeValue("rising", AttributeValue(true));
    EXPECT_FALSE(falling.mReverse) << "the table changes the drawing only";
    EXPECT_TRUE(falling.IsRising());
    EXPECT_FALSE(
        DeclarativeUI::Test::ErrorOf([&] { Make(R"(<curveslopeslider param="p" rising="yes"/>)"); }).empty());
}

TEST_F(CurveSlopeSliderTest, TheCurveIsStrokedInTheTextColour)
{
    generator.setups[1].value = 0.5f;
    const juce::Image rising = Render(Make(R"(<curveslopeslider param="p"/>)"));
    // At the middle value the rising line holds x + y = 80, which (50, 30) and (30, 50) meet and
    // (30, 10) does not.
    EXPECT_TRUE(Drawn(rising, 50, 30));
    EXPECT_TRUE(Drawn(rising, 30, 50));
    EXPECT_FALSE(Drawn(rising, 30, 10));
    const juce::Image falling = Render(Make(R"(<curveslopeslider param="p" rising="0" curve-size="2"/>)"));
    EXPECT_TRUE(Drawn(falling, 30, 10));
    EXPECT_FALSE(Drawn(falling, 30, 50));
    // The pixel lies about 1.4 from the falling line: outside a half width of 1, but inside the
    // default's 2.
    EXPECT_FALSE(Drawn(falling, 50, 32)) << "2 pixels thick";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
