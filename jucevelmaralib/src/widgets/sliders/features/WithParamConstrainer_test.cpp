/*
 * Drives sliders built from XML and checks how two bound parameters limit the main one. A bound
 * test builds the slider, reports a value for a bound parameter, and then drags or calls
 * CombineValue, because a bound takes effect with the first reported change. Drag results follow
 * from the start at 0.5, the distance times 0.004 and the margins.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithParamConstrainer.h"

#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

// The ids belong to "p", "a" and "b" in that order, so the titles below make 2 the upper bound and
// 3 the lower one.
constexpr int kConstrainedMain = 1;
constexpr int kUpper = 2;
constexpr int kLower = 3;
constexpr const char* kBothBounds = R"(<multiple_params title="constrain-upper" param="a"/>
                                        <multiple_params title="constrain-lower" param="b"/>)";

// A vertical 20 x 100 slider over "p" bounded by "a" (upper) and "b" (lower).
class ConstrainerTest : public Testing::SliderTest {
protected:
    ISlider& Make(const std::string& type, const std::string& attributes = "",
                  const std::string& children = kBothBounds)
    {
        // The attributes go inside the opening tag after the type, so the string may be empty or
        // hold several of them.
        return Build(R"(<slider param="p" type=")" + type + R"(" )" + attributes + ">" + children +
                     "</slider>");
    }
    // Drags the main parameter from 0.5 by `offset` pixels upwards (sensitivity 0.004).
    float DragBy(ISlider& slider, float offset)
    {
        // Starting again from 0.5 keeps a drag independent of the one before: 25 pixels up give
        // 0.5 + 25 * 0.004 = 0.6.
        Parameter(kConstrainedMain).SetValue(0.5f, true);
        slider.mouseDown(EventAt(slider, {10, 50}, {10, 50}));
        // y grows downwards, so an upward drag subtracts the offset, while the press point stays
        // at 50 for the whole gesture.
        slider.mouseDrag(EventAt(slider, {10, 50 - offset}, {10, 50}));
        slider.mouseUp(EventAt(slider, {10, 50 - offset}, {10, 50}));
        return Parameter(kConstrainedMain).value;
    }
};

TEST_F(ConstrainerTest, DragsStayBetweenTheBoundParametersAndTheirMargins)
{
    struct Case {
        const char* type;
        float upper;
        float lower;
        float offset;
        float expected;
    };
    // The 0.1 margin turns an upper parameter of 0.8 into a limit of 0.7, which cuts 0.95. The
    // lower margin stays 0, so 0.1 is raised to exactly 0.2. In the crossed case the limits are
    // 0.0 and 0.2.
    const Case cases[] = {
        {"constrained", 0.8f, 0.2f, 112.5f, 0.7f},   // to 0.95
        {"constrained", 0.8f, 0.2f, -100.0f, 0.2f},  // to 0.1
        {"constrained", 0.8f, 0.2f, 25.0f, 0.6f},    // inside
        {"constrained", 0.1f, 0.2f, 25.0f, 0.2f},    // crossed bounds: the lower wins
        {"constrainedfader", 0.8f, 0.2f, 112.5f, 0.7f}, {"constrainedfader", 0.8f, 0.2f, -100.0f, 0.2f},
    };
    for (const Case& c : cases) {
        ISlider& slider = Make(c.type, R"(constrain-upper-margin="0.1" fader-size="10")");
        // The bounds are reported after Make, since the slider has to exist to be told of them.
        Parameter(kUpper).SetValue(c.upper, true);
        Parameter(kLower).SetValue(c.lower, true);
        EXPECT_NEAR(DragBy(slider, c.offset), c.expected, 1e-6)
            << c.type << " upper " << c.upper << " lower " << c.lower << " offset " << c.offset;
    }
}

TEST_F(ConstrainerTest, AFaderClickOffTheCapIsKeptInsideTheBounds)
{
    ISlider& slider = Make("constrainedfader", R"(constrain-upper-margin="0.1" fader-size="10")");
    Parameter(kUpper).SetValue(0.8f, true);
    // A press at y 2 asks for a value near the top, above 0.8 - 0.1 = 0.7. No drag follows, so the
    // press itself has to respect the bound.
    slider.mouseDown(EventAt(slider, {10, 2}, {10, 2}));
    EXPECT_NEAR(Parameter(kConstrainedMain).value, 0.7f, 1e-6);
}

TEST_F(ConstrainerTest, BoundsFollowTheirParametersOnlyOnceTheyChange)
{
    // Set before the slider exists, 0.3 is a starting value and no reported change. The upper
    // bound is still 1.0, and 100 pixels reach 0.5 + 0.4 = 0.9.
    generator.setups[kUpper].value = 0.3f;
    ISlider& slider = Make("constrained");
    EXPECT_NEAR(DragBy(slider, 100.0f), 0.9f, 1e-6) << "unconstrained before the first change";
    // The value is the same 0.3 as before: the report sets the bound, not a difference in value.
    Parameter(kUpper).SetValue(0.3f, true);
    EXPECT_NEAR(DragBy(slider, 100.0f), 0.3f, 1e-6);
}

TEST_F(ConstrainerTest, OnlyTheGivenBoundActs)
{
    ISlider& slider = Make("constrained", R"(constrain-lower-margin="0.05")",
                           R"(<multiple_params title="constrain-lower" param="b"/>)");
    Parameter(kLower).SetValue(0.3f, true);
    // 0.5 - 0.3 = 0.2 lies below 0.3 + 0.05 and is raised to 0.35. The upper bound keeps its
    // initial 1.0, so 0.9 passes below.
    EXPECT_NEAR(slider.CombineValue(0.5f, -0.3f, kConstrainedMain).value, 0.35f, 1e-6);
    EXPECT_NEAR(slider.CombineValue(0.5f, 0.4f, kConstrainedMain).value, 0.9f, 1e-6);
}

TEST_F(ConstrainerTest, AReversedSliderBoundsInItsOwnSpace)
{
    ISlider& slider = Make("constrained", R"(reverse="1" constrain-upper-margin="0.1")");
    Parameter(kUpper).SetValue(0.2f, true);
    // The slider displays 0.2 as 0.8, and the margin comes off the displayed value. Taking it off
    // before reversing would give 0.9.
    EXPECT_NEAR(dynamic_cast<WithParamConstrainer&>(slider).GetUpperBound(), 0.7f, 1e-6);
}

TEST_F(ConstrainerTest, TheBoundParametersThemselvesAreNotConstrained)
{
    ISlider& slider = Make("constrained");
    Parameter(kUpper).SetValue(0.4f, true);
    Parameter(kLower).SetValue(0.3f, true);
    // The main parameter would be held to 0.3..0.4 here; the bound parameters can still move past
    // these values, to 0.9 and 0.1.
    EXPECT_NEAR(slider.CombineValue(0.4f, 0.5f, kUpper).value, 0.9f, 1e-6);
    EXPECT_NEAR(slider.CombineValue(0.3f, -0.2f, kLower).value, 0.1f, 1e-6);
}

TEST_F(ConstrainerTest, TheMagneticTagFollowsItsZonesOnTheMainParameter)
{
    ISlider& slider = Make("magneticconstrainedfader", R"(fader-size="10")",
                           std::string(kBothBounds) + R"(<zone val-from="0" val-to="1"/>)");
    Parameter(kUpper).SetValue(0.6f, true);
    // 0.5 + 0.3 exceeds the upper bound of 0.6 and still comes back as 0.8, so for this type the
    // bound does not limit the main parameter's combined value.
    EXPECT_NEAR(slider.CombineValue(0.5f, 0.3f, kConstrainedMain).value, 0.8f, 1e-6);
}

TEST_F(ConstrainerTest, AnElementWithoutABoundParameterIsRefused)
{
    // A multiple_params element with another title does not count as a bound.
    EXPECT_EQ(ErrorOf([this] { Make("constrained", "", R"(<multiple_params title="other" param="a"/>)"); }),
              "(T) WithParamConstrainer requires at least a multiple-param with title \"constrain-upper\" or "
              "\"constrain-lower\"");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
