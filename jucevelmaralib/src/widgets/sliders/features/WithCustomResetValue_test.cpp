/*
 * Checks which reset a double-click performs and where it lands. The parameter's start value and
 * default are set up before a slider is built, the mouse handlers are called directly, and the
 * result is read from the parameter. The cases cover the custom value, the ways it gives way to
 * the slider's own handling, and a reset after a press that left a rounding residue.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithCustomResetValue.h"

#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr int kCustomResetMain = 1;

class CustomResetTest : public Testing::SliderTest {
protected:
    CustomResetTest()
    {
        // Start value and default differ from the custom targets used below, so the final value
        // tells whether nothing, the default reset or the custom reset ran.
        generator.setups[kCustomResetMain].value = 0.9f;
        generator.setups[kCustomResetMain].defaultValue = 0.1f;
    }
    ISlider& Make(const std::string& attributes, const std::string& type = "customreset")
    {
        return Build(R"(<slider param="p" type=")" + type + R"(" )" + attributes + "/>");
    }
    void DoubleClick(ISlider& slider, juce::ModifierKeys mods = {})
    {
        slider.mouseDoubleClick(EventAt(slider, {10, 50}, {10, 50}, mods));
    }
};

TEST_F(CustomResetTest, ADoubleClickSetsTheCustomValueInSliderSpace)
{
    struct Case {
        const char* type;
        const char* attributes;
        float expected;
    };
    // The custom value is a slider position, so with reverse the position 0.2 becomes the
    // parameter value 1 - 0.2 = 0.8. The last case has the feature share a tag with a fader.
    const Case cases[] = {
        {"customreset", "", 0.5f},
        {"customreset", R"(custom-reset-value="0.2")", 0.2f},
        {"customreset", R"(custom-reset-value="0.2" reverse="1")", 0.8f},
        {"customresetfader", R"(custom-reset-value="0.3" fader-size="10")", 0.3f},
    };
    for (const Case& c : cases) {
        ISlider& slider = Make(c.attributes, c.type);
        DoubleClick(slider);
        EXPECT_FLOAT_EQ(Parameter(kCustomResetMain).value, c.expected) << c.type << " " << c.attributes;
    }
}

TEST_F(CustomResetTest, OtherwiseTheSlidersOwnResetRuns)
{
    ISlider& ctrl = Make(R"(custom-reset-value="0.2")");
    DoubleClick(ctrl, juce::ModifierKeys::ctrlModifier);
    EXPECT_FLOAT_EQ(Parameter(kCustomResetMain).value, 0.9f) << "ctrl keeps the shown value";

    // One slider is switched off and on again, which shows that the slot works both ways on a live
    // slider.
    ISlider& disabled = Make("");
    DeclarativeUI::Testing::CallSlot<void(int)>(disabled, "UseCustomReset", 0);
    DoubleClick(disabled);
    EXPECT_FLOAT_EQ(Parameter(kCustomResetMain).value, 0.1f) << "switched off: the parameter's default";
    DeclarativeUI::Testing::CallSlot<void(int)>(disabled, "UseCustomReset", 1);
    DoubleClick(disabled);
    EXPECT_FLOAT_EQ(Parameter(kCustomResetMain).value, 0.5f);

    // Changed before Make, because the slider gets its parameter from the setup when it is built.
    generator.setups[kCustomResetMain].resetable = false;
    ISlider& fixed = Make("");
    DoubleClick(fixed);
    // Looks at the writes and not at the value, so that writing the old value back would fail too.
    EXPECT_TRUE(Parameter(kCustomResetMain).writes.empty()) << "a parameter that is not resettable stays";
}

TEST_F(CustomResetTest, TheResetLandsOnItsTargetAfterAFineDrag)
{
    // 0..10 shown with no decimals, fine with two: a press at 1.23 leaves a residue of 0.23.
    generator.setups[kCustomResetMain].value = 0.123f;
    generator.setups[kCustomResetMain].range.mMax = 10.0f;
    generator.setups[kCustomResetMain].range.mPrecision = 0;
    generator.setups[kCustomResetMain].range.mFinePrecision = 2;
    ISlider& slider = Make(R"(custom-reset-value="0.2")");
    // A press and release without movement is enough to leave the residue. The target 0.2 is
    // exactly 2 on the 0..10 range, so rounding to no decimals cannot move it, and a shift would
    // come from the residue.
    slider.mouseDown(EventAt(slider, {10, 50}, {10, 50}));
    slider.mouseUp(EventAt(slider, {10, 50}, {10, 50}));
    DoubleClick(slider);
    EXPECT_FLOAT_EQ(Parameter(kCustomResetMain).value, 0.2f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
