/*
 * Drives the limiting feature through real sliders built from XML. The fixture selects the
 * application's tags and Make writes the markup, after which the tests set the two parameters and
 * look at the combined drag value, the main parameter, the colours or the drawn pixels. Cases with
 * reverse="1" check that the limit acts on the position and not on the raw value.
 */
#include "tscc/src/gui/sliders/WithLimiter.h"

#include "tscc/src/gui/sliders/TessaroSliders.h"

#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::ISlider;
using JuceVelmaraLib::DeclarativeUI::Test::ErrorOf;

constexpr int kMain = 1;
constexpr int kLimiter = 2;

// A "limited-knob" over "p" limited by "a", created through the application's tag set.
class LimiterTest : public JuceVelmaraLib::Testing::SliderTest {
protected:
    // The type "limited-knob" is one of the application's additions to the library's tags, so the
    // set has to be chosen before Build runs.
    LimiterTest() { tags = &ApplicationSliderTagSet(); }

    // The view name serves as both the opening and the closing tag, and the child element supplies
    // the "limiter" title that ReadXml insists on.
    ISlider& Make(const std::string& attributes = "", const std::string& view = "slider")
    {
        return Build("<" + view + R"( param="p" type="limited-knob" )" + attributes +
                     R"(><multiple_params title="limiter" param="a"/></)" + view + ">");
    }
};

TEST_F(LimiterTest, DraggingStopsAtTheLimit)
{
    struct Case {
        bool reversed;
        float limiter;
        float old;
        float delta;
        float expected;
        bool reached;
    };
    const Case cases[] = {
        {false, 0.6f, 0.5f, 0.3f, 0.6f, true}, {false, 0.6f, 0.5f, 0.05f, 0.55f, false},
        {false, 0.6f, 0.5f, 0.1f, 0.6f, true}, {false, 0.6f, 0.4f, -0.3f, 0.1f, false},
        {true, 0.6f, 0.2f, 0.5f, 0.4f, true},  // reversed: the limit position is 1 - 0.6
    };
    for (const Case& c : cases) {
        ISlider& slider = Make(c.reversed ? R"(reverse="1")" : "");
        // CombineValue reads the limit when it is called, so the limiter is set after the build
        // and before the call.
        Parameter(kLimiter).SetValue(c.limiter, true);
        const auto combined = slider.CombineValue(c.old, c.delta, kMain);
        EXPECT_NEAR(combined.value, c.expected, 1e-6) << c.old << " + " << c.delta;
        EXPECT_EQ(combined.reanchor, c.reached) << c.old << " + " << c.delta;
    }
}

TEST_F(LimiterTest, AMouseDragUpwardsStopsAtTheLimiterValue)
{
    ISlider& slider = Make();
    Parameter(kMain).SetValue(0.4f, true);
    Parameter(kLimiter).SetValue(0.6f, true);
    slider.mouseDown(EventAt(slider, {10, 50}, {10, 50}));
    // The pointer moves from y 50 up to y 0, which asks for more than the 0.2 left between 0.4 and
    // the limit.
    slider.mouseDrag(EventAt(slider, {10, 0}, {10, 50}));
    slider.mouseUp(EventAt(slider, {10, 0}, {10, 50}));
    EXPECT_NEAR(Parameter(kMain).value, 0.6f, 1e-6);
}

TEST_F(LimiterTest, LoweringTheLimiterPullsTheMainValueBack)
{
    struct Case {
        bool reversed;
        float main;
        float lowered;
        float pulled;
    };
    // Reversed, the limit caps the position: the value cannot go below the limiter's.
    const Case cases[] = {{false, 0.4f, 0.3f, 0.3f}, {true, 0.6f, 0.7f, 0.7f}};
    for (const Case& c : cases) {
        Make(c.reversed ? R"(reverse="1")" : "");
        // Reversed, limiter 0.4 puts the limit at position 0.6 and main 0.6 sits at 0.4, below it.
        // Moving the limiter to 0.7 drops the limit to 0.3, which is the value 0.7 again.
        Parameter(kLimiter).SetValue(c.reversed ? 0.4f : 0.6f, true);
        Parameter(kMain).SetValue(c.main, true);
        Parameter(kLimiter).SetValue(c.lowered, true);
        EXPECT_NEAR(Parameter(kMain).value, c.pulled, 1e-6) << "reversed " << c.reversed;
        Parameter(kLimiter).SetValue(c.reversed ? 0.4f : 0.6f, true);
        EXPECT_NEAR(Parameter(kMain).value, c.pulled, 1e-6) << "raising the limit leaves the value";
    }
}

TEST_F(LimiterTest, AChangeOfTheMainValueFromElsewhereIsShownUnchanged)
{
    Make();
    Parameter(kLimiter).SetValue(0.5f, true);
    Parameter(kMain).SetValue(0.8f, true);
    // The last write is still 0.8 because OnParameterChanged ignores every id but the limiter's;
    // the cap comes only with the next limiter notice.
    EXPECT_EQ(Parameter(kMain).writes.back(), 0.8f);
    Parameter(kLimiter).SetValue(0.5f, true);
    EXPECT_NEAR(Parameter(kMain).value, 0.5f, 1e-6);
}

TEST_F(LimiterTest, RingColourFromTheElementOrItsStyleElseRed)
{
    // The style has to be registered before Make, since colours are read while the slider is
    // built.
    shared.styles["ringed"].node = &Element(R"(<style limiter-ring-color="#FF00FF00"/>)");
    struct Case {
        const char* attributes;
        juce::uint32 expected;
    };
    const Case cases[] = {{"", 0xFFFF0000u},
                          {R"(limiter-ring-color="#FF0000FF")", 0xFF0000FFu},
                          {R"(predefined-style="ringed")", 0xFF00FF00u}};
    for (const Case& c : cases) {
        ISlider& slider = Make(c.attributes);
        EXPECT_EQ(dynamic_cast<WithLimiter&>(slider).GetRingColour().getARGB(), c.expected) << c.attributes;
        // The same colour must also come back through the attribute table, not just from the
        // member.
        EXPECT_EQ(slider.GetAttributeValue("limiter-ring-color").ToColour().getARGB(), c.expected);
    }
}

TEST_F(LimiterTest, TheRangeAboveTheLimitIsDrawnInTheRingColour)
{
    ISlider& bar = Make(R"(limiter-ring-color="#FF0000FF")", "softbar");
    Parameter(kMain).SetValue(0.0f, true);
    Parameter(kLimiter).SetValue(0.5f, true);
    juce::Image image(juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
    {
        // The inner block ends the Graphics before any pixel is read, so the drawing is finished
        // by then.
        juce::Graphics g(image);
        bar.Draw(g);
    }
    // Rows count downwards, so row 20 lies above the half-way limit and row 80 below it.
    EXPECT_EQ(image.getPixelAt(10, 20).getARGB(), 0xFF0000FFu) << "above the limit";
    EXPECT_NE(image.getPixelAt(10, 80).getARGB(), 0xFF0000FFu) << "below the limit";
}

TEST_F(LimiterTest, AKnobWithoutALimiterParameterIsRefused)
{
    EXPECT_EQ(ErrorOf([this] { Build(R"(<slider param="p" type="limited-knob"/>)"); }),
              "(T) : WithLimiter requires a multiple_params node with title \"limiter\" ");
}

}  // namespace
}  // namespace Velmara::Tessaro
