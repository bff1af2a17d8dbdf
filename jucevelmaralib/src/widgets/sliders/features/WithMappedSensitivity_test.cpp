/*
 * Checks the sensitivity that a mapped_sensitivity slider reports for given attributes, value and
 * modifier keys. Each case builds a new slider through SensitivityAt, so the parameter setup has
 * to be complete before that call.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithMappedSensitivity.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

constexpr auto kFineTuneCtrl = juce::ModifierKeys::ctrlModifier;

// The sensitivity is asked through the slider's own GetSensitivity, not from the feature directly,
// so the tests also cover how the slider passes the request on.
class MappedSensitivityTest : public Testing::SliderTest {
protected:
    // The drag sensitivity of a slider built with the attributes, its value at `value`.
    float SensitivityAt(const std::string& attributes, float value, juce::ModifierKeys mods = {})
    {
        // Set before Build, because the parameter takes its start value from the setup.
        generator.setups[1].value = value;
        ISlider& slider = Build(R"(<slider param="p" type="mapped_sensitivity" )" + attributes + "/>");
        return slider.GetSensitivity(EventAt(slider, {10, 50}, {10, 50}, mods), slider.GetMainParameterId());
    }
};

TEST_F(MappedSensitivityTest, TheSensitivityFollowsTheValueAlongTheCurve)
{
    const std::string range = R"(min-sensitivity="0.001" max-sensitivity="0.01")";
    struct Case {
        std::string attributes;
        float value;
        juce::ModifierKeys mods;
        float sensitivity;
    };
    // Halfway, 0.001 + 0.5 * 0.009 gives 0.0055. The modifiers divide by 16: 0.01 becomes
    // 0.000625. A reversed slider at 0 is read at the other end of the curve. In the last two
    // cases the limits keep their default 0.004, and neither the sensitivity nor the fine-tune
    // attribute changes the result: 0.004 / 16 is 0.00025.
    const Case cases[] = {
        {range, 0.0f, {}, 0.001f},
        {range, 0.5f, {}, 0.0055f},
        {range, 1.0f, {}, 0.01f},
        {range, 1.0f, kFineTuneCtrl, 0.000625f},
        {range, 0.0f, juce::ModifierKeys::rightButtonModifier, 0.0000625f},
        {range + R"( reverse="1")", 0.0f, {}, 0.01f},
        {R"(sensitivity="0.5" follow-mouse="1")", 0.3f, {}, 0.004f},
        {R"(fine-tune="0")", 0.3f, kFineTuneCtrl, 0.00025f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SensitivityAt(c.attributes, c.value, c.mods), c.sensitivity, 1e-7f)
            << c.attributes << " at " << c.value;
}

TEST_F(MappedSensitivityTest, BipolarSensitivityGrowsAwayFromTheDefault)
{
    const std::string bipolar = R"(min-sensitivity="0.001" max-sensitivity="0.01" bipolar-sensitivity="1")";
    struct Case {
        float defaultValue;
        bool resetable;
        float value;
        float sensitivity;
    };
    // With the default at 0.5, the value 0.75 is halfway to its end and gives 0.0055, while both
    // ends give the maximum. A parameter that can't be reset uses its plain value, so 0 gives the
    // minimum.
    const Case cases[] = {
        {0.5f, true, 0.0f, 0.01f},
        {0.5f, true, 1.0f, 0.01f},
        {0.5f, true, 0.5f, 0.001f},
        {0.5f, true, 0.75f, 0.0055f},
        {0.5f, false, 0.0f, 0.001f},
        // A default at an end leaves the plain value.
        {1.0f, true, 1.0f, 0.01f},
        {0.0f, true, 0.0f, 0.001f},
        {1.0f, true, 0.5f, 0.0055f},
    };
    for (const Case& c : cases) {
        generator.setups[1].defaultValue = c.defaultValue;
        generator.setups[1].resetable = c.resetable;
        const float sensitivity = SensitivityAt(bipolar, c.value);
        // With default and value both at 1, the distance formula would be 0 / 0; this check names
        // that failure plainly.
        EXPECT_FALSE(std::isnan(sensitivity));
        EXPECT_NEAR(sensitivity, c.sensitivity, 1e-7f)
            << "default " << c.defaultValue << " resetable " << c.resetable << " value " << c.value;
    }
}

TEST_F(MappedSensitivityTest, SensitivitiesMustBePositive)
{
    struct Case {
        const char* attributes;
        const char* error;
    };
    // The second case leaves the minimum at its valid default, so the reader gets as far as the
    // maximum.
    const Case cases[] = {
        {R"(min-sensitivity="0")", "(T) WithMappedSensitivity: Invalid min sensitivity"},
        {R"(max-sensitivity="-0.1")", "(T) WithMappedSensitivity: Invalid max sensitivity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ErrorOf([&] {
                Build(std::string(R"(<slider param="p" type="mapped_sensitivity" )") + c.attributes + "/>");
            }),
            c.error);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
