// The compositions that join the secondary-parameter, feedback and modulation features with each
// other, with the fader cap and with the magnet zones.

#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithSecondaryParam.h"

#include "jucevelmaralib/src/widgets/sliders/testing/FeatureSliderTest.h"

#include <gtest/gtest.h>

#include <climits>

namespace Velmara::JuceVelmaraLib {
// Named: the feature tests beside it give their own parameters these names.
namespace FeatureCompositionsTest {

constexpr int kMain = 1;
constexpr int kAmount = 2;
constexpr int kFeedback = 3;
constexpr int kSecondary = 4;
const std::string kAmountParam = R"(<multiple_params title="mod-amount" param="a"/>)";
const std::string kFeedbackParam = R"(<multiple_params title="feedback" param="b"/>)";
const std::string kSecondaryParam = R"(<multiple_params title="secondary" param="q"/>)";
const std::string kMagnet = R"(<magnet-values norm-values="0.5"/>)";

// The left button is part of the modifiers, so an event with these flags is a shift-click and not
// a bare key state.
const juce::ModifierKeys kShift(juce::ModifierKeys::shiftModifier | juce::ModifierKeys::leftButtonModifier);
const juce::ModifierKeys kRight(juce::ModifierKeys::rightButtonModifier);

class FeatureCompositionTest : public Testing::FeatureSliderTest {
protected:
    // Wraps the attributes and children in one element of the given view; the main parameter is
    // "p" in each slider built here.
    ISlider& MakeTyped(const std::string& view, const std::string& type, const std::string& attributes,
                       const std::string& children)
    {
        return Make("<" + view + R"( param="p" type=")" + type + "\" " + attributes + ">" + children + "</" +
                    view + ">");
    }
    // The current and the mouse-down position are the same point, so the event carries no drag
    // distance; only y matters to the tests, x stays at 10.
    juce::MouseEvent Event(ISlider& slider, float y, juce::ModifierKeys mods = {})
    {
        return EventAt(slider, {10.0f, y}, {10.0f, y}, mods);
    }
};

// Builds each of the ten types on each of the four views, 40 sliders in all, so a combination left
// out of a composition list fails here.
TEST_F(FeatureCompositionTest, EveryRowOfTheFeaturesExistsOnTheBuiltKinds)
{
    struct Row {
        const char* type;
        std::string children;
    };
    const std::string faderless = kAmountParam + kSecondaryParam + kFeedbackParam;
    const Row rows[] = {
        {"double", kSecondaryParam},
        {"modulation", kAmountParam},
        {"feedback", kFeedbackParam},
        {"faderfeedback", kFeedbackParam},
        {"doublemagnetic", kSecondaryParam + kMagnet},
        {"magneticmodulation", kAmountParam + kMagnet},
        {"magneticmodfader", kAmountParam + kMagnet},
        {"doubleandmod", faderless},
        {"modfader", kAmountParam},
        {"doublemodfader", faderless},
    };
    for (const char* view : {"slider", "softbar", "softknob", "slidingknob"}) {
        for (const Row& row : rows) {
            ISlider& slider = MakeTyped(view, row.type, R"(fader-size="10")", row.children);
            EXPECT_EQ(slider.GetViewType(), view);
            EXPECT_EQ(slider.GetFeatureType(), row.type);
            // The type attribute's default must be the composed type itself, which shows that the
            // attribute table belongs to the composition and not just to the view.
            EXPECT_EQ(slider.GetAttributesTable().GetAttribute("type").defaultValue.AsString(), row.type);
        }
    }
}

TEST_F(FeatureCompositionTest, AFaderFeedbackDrawsItsCapOverTheFeedback)
{
    // Equal values put the feedback marker and the cap at the same height, so the pixel at (10,
    // 50) tells which of the two is painted last.
    generator.setups[kMain].value = 0.5f;
    generator.setups[kFeedback].value = 0.5f;
    const juce::Colour red(0xFFFF0000u);
    const juce::Colour green(0xFF00FF00u);
    const std::string look = R"(marker-size="4" fader-size="10" fader-color="FF00FF00")";
    // The plain feedback type gets the same fader attributes and still shows the red marker:
    // without the fader feature no cap covers it.
    EXPECT_EQ(Render(MakeTyped("softbar", "feedback", look, kFeedbackParam)).getPixelAt(10, 50), red);
    EXPECT_EQ(Render(MakeTyped("softbar", "faderfeedback", look, kFeedbackParam)).getPixelAt(10, 50), green);
}

TEST_F(FeatureCompositionTest, AFaderFeedbackPopupFollowsTheCapOnlyWithTooltipTracking)
{
    // A point with both coordinates at INT_MAX is the answer when the slider has no popup position
    // of its own to give.
    const juce::Point<int> none{INT_MAX, INT_MAX};
    EXPECT_EQ(MakeTyped("slider", "faderfeedback", R"(fader-size="10")", kFeedbackParam).GetPopupPosition(),
              none);
    EXPECT_NE(
        MakeTyped("slider", "faderfeedback", R"(fader-size="10" fader-tooltip-tracking="1")", kFeedbackParam)
            .GetPopupPosition(),
        none);
}

// On a vertical slider over discrete parameters the amount keeps its own sensitivity, the fader
// answers before the secondary rule, and a right-button drag leaves the secondary its plain one.
TEST_F(FeatureCompositionTest, TheModulationFaderSensitivitiesFoldInMixinOrder)
{
    // Three items make a parameter discrete. Only the main and the secondary get them; the amount
    // stays continuous, so its sensitivity can be told from theirs.
    for (int id : {kMain, kSecondary})
        generator.setups[id].items = {"a", "b", "c"};
    ISlider& slider =
        MakeTyped("slider", "doublemodfader", R"(fader-size="10")", kAmountParam + kSecondaryParam);
    // The amount's sensitivity is read with modulation editing on, so this call comes before the
    // checks.
    MadeAs<WithModulationDisplay>().SetEditMode(true);
    EXPECT_FLOAT_EQ(slider.GetDragSensitivity(Event(slider, 50), kAmount), 0.0026666667f);
    EXPECT_FLOAT_EQ(slider.GetDragSensitivity(Event(slider, 50), kMain), 0.005f);
    // With shift the secondary gets the fader's 0.005, the same as the main parameter, because the
    // fader answers first; the right button below falls through to 0.004.
    EXPECT_FLOAT_EQ(slider.GetDragSensitivity(Event(slider, 50, kShift), kSecondary), 0.005f);
    EXPECT_FLOAT_EQ(slider.GetDragSensitivity(Event(slider, 50, kRight), kSecondary), 0.004f);
}

// A shift press means two things here: away from the cap it moves the main value to the pointer,
// on the cap it starts editing the secondary.
TEST_F(FeatureCompositionTest, ADoubleModulationFaderShiftPressJumpsBesideTheCapAndEditsTheSecondaryOnIt)
{
    generator.setups[kMain].value = 0.5f;
    ISlider& slider =
        MakeTyped("slider", "doublemodfader", R"(fader-size="10")", kAmountParam + kSecondaryParam);
    // Index 0 is the main parameter and the children follow in markup order, so 1 is the amount
    // and 2 the secondary.
    const int secondary = slider.GetParamIdFromIdx(2);
    // With the value at 0.5 the cap sits around y 50, so y 90 is beside it. The main value jumps
    // to 0.1 and the painted parameter stays the main one.
    slider.mouseDown(Event(slider, 90, kShift));
    EXPECT_FLOAT_EQ(generator.made[kMain]->value, 0.1f);
    EXPECT_EQ(slider.GetPaintedParameterId(), slider.GetMainParameterId());
    slider.mouseUp(Event(slider, 90));

    // Brings the cap back under y 50 after the jump to 0.1; otherwise the next press would miss it
    // and jump again.
    generator.made[kMain]->value = 0.5f;
    slider.mouseDown(Event(slider, 50, kShift));
    EXPECT_EQ(slider.GetPaintedParameterId(), secondary);
    EXPECT_TRUE(MadeAs<WithSecondaryParam>().IsEditingSecondary());
}

// Uses a plain magnetic slider as the reference, so the combined type is held to the same snapping
// without repeating the magnet's width here.
TEST_F(FeatureCompositionTest, AMagneticModulationSnapsTheMainValueOnlyAndTheAmountOnlyToNoModulation)
{
    ISlider& magnetic = MakeTyped("slider", "magnetic", {}, kMagnet);
    std::vector<float> expected;
    for (float delta : {0.45f, 0.52f, 0.58f, 0.65f})
        expected.push_back(magnetic.CombineValue(0.0f, delta, kMain).value);
    // 0.52 must be pulled to 0.5. If the magnet caught nothing, the comparison below would prove
    // nothing, so the test stops here.
    ASSERT_EQ(expected[1], 0.5f);  // on the magnet

    ISlider& slider = MakeTyped("slider", "magneticmodulation", {}, kAmountParam + kMagnet);
    // Editing the modulation must not change how the main value snaps, so the comparison runs with
    // edit mode on.
    MadeAs<WithModulationDisplay>().SetEditMode(true);
    std::vector<float> values;
    for (float delta : {0.45f, 0.52f, 0.58f, 0.65f})
        values.push_back(slider.CombineValue(0.0f, delta, kMain).value);
    EXPECT_EQ(values, expected);
    // From 0.6 a step of -0.15 would reach 0.45, but it passes 0.5, the point of no modulation,
    // and ends there. The next line reaches 0.5 by plain addition, 0.2 + 0.3.
    EXPECT_FLOAT_EQ(slider.CombineValue(0.6f, -0.15f, kAmount).value, 0.5f);
    EXPECT_FLOAT_EQ(slider.CombineValue(0.2f, 0.3f, kAmount).value, 0.5f);
}

}  // namespace FeatureCompositionsTest
}  // namespace Velmara::JuceVelmaraLib
