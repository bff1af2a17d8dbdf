/*
 * Tests a slider that edits a second parameter with Shift or the right button. MakeDouble builds
 * it with "p" as the main and "a" as the secondary parameter, and the tests send mouse events with
 * chosen modifiers. They then compare the writes and gestures of both parameters, the painted id,
 * the tooltip entries or a rendered pixel. Expected drag values use 0.004 per pixel.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithSecondaryParam.h"

#include "jucevelmaralib/src/widgets/sliders/testing/FeatureSliderTest.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

constexpr const char* kSecondaryParamsXml = R"(<multiple_params title="secondary" param="a"/>)";

class SecondaryParamTest : public Testing::FeatureSliderTest {
protected:
    // A slider of the view and type with "p" as its main parameter and "a" as its secondary one.
    ISlider& MakeDouble(const std::string& attributes = {}, const std::string& view = "slider",
                        const std::string& type = "double", const std::string& children = kSecondaryParamsXml)
    {
        // The view name becomes the element itself, so the same helper builds a "slider" or a
        // "softbar".
        return Make("<" + view + R"( param="p" type=")" + type + "\" " + attributes + ">" + children + "</" +
                    view + ">");
    }
    juce::MouseEvent Event(ISlider& slider, juce::ModifierKeys mods = {})
    {
        // Press point and position are the same, as for a click without movement.
        return EventAt(slider, {10.0f, 50.0f}, {10.0f, 50.0f}, mods);
    }
    // The ids follow the order in the XML: "p" is 1 and "a" is 2.
    Testing::SliderParameter& Main() { return *generator.made[1]; }
    Testing::SliderParameter& Secondary() { return *generator.made[2]; }
};

TEST_F(SecondaryParamTest, ASliderWithoutASecondaryParameterIsRefused)
{
    // The blank at the end is part of the message and is compared too.
    const char* error = "(T) WithSecondaryParam requires a multiple-param with title \"secondary\" ";
    for (const char* type : {"double", "doublemagnetic"}) {
        EXPECT_EQ(
            ErrorOf([&] { MakeDouble({}, "slider", type, R"(<multiple_params title="other" param="a"/>)"); }),
            error)
            << type;
    }
}

TEST_F(SecondaryParamTest, AShiftDragEditsTheSecondaryParameterAndShowsItUntilTheRelease)
{
    generator.setups[1].value = 0.5f;
    generator.setups[2].value = 0.2f;
    ISlider& slider = MakeDouble();
    const int secondary = slider.GetParamIdFromIdx(1);
    const float x = 10.0f;
    // Shift comes with the left button, so the redirection here is due to Shift alone.
    const juce::ModifierKeys shift(juce::ModifierKeys::shiftModifier |
                                   juce::ModifierKeys::leftButtonModifier);
    slider.mouseDown(EventAt(slider, {x, 50.0f}, {x, 50.0f}, shift));
    EXPECT_EQ(slider.GetPaintedParameterId(), secondary);
    slider.mouseDrag(EventAt(slider, {x, 40.0f}, {x, 50.0f}, shift));
    // The release arrives without modifiers, as when Shift is let go first, and must still restore
    // the main parameter and end the secondary gesture.
    slider.mouseUp(EventAt(slider, {x, 40.0f}, {x, 50.0f}, {}));
    EXPECT_EQ(slider.GetPaintedParameterId(), slider.GetMainParameterId());
    // 10 pixels up add 0.04 to the starting 0.2.
    EXPECT_THAT(Secondary().writes, ElementsAre(FloatNear(0.24f, 1e-6f)));
    EXPECT_THAT(Main().writes, IsEmpty());
    // The release ends the gesture the press began.
    EXPECT_THAT(Secondary().gestures, ElementsAre("begin", "end"));
    EXPECT_THAT(Main().gestures, IsEmpty());

    // A plain drag afterwards shows that nothing of the Shift edit is left over: the main
    // parameter goes from 0.5 to 0.54 and the secondary one gets no second write.
    Drag(slider, 50.0f, -10.0f);
    EXPECT_THAT(Main().writes, ElementsAre(FloatNear(0.54f, 1e-6f)));
    EXPECT_EQ(Secondary().writes.size(), 1u);
}

TEST_F(SecondaryParamTest, WithBothValuesShownTheSecondaryDragLeavesTheDisplayedParameter)
{
    ISlider& slider = MakeDouble(R"(show-both-params="1")");
    const juce::ModifierKeys right(juce::ModifierKeys::rightButtonModifier);
    slider.mouseDown(EventAt(slider, {10.0f, 50.0f}, {10.0f, 50.0f}, right));
    // The painted id stays on the main parameter because the secondary value has its own marker.
    EXPECT_EQ(slider.GetPaintedParameterId(), slider.GetMainParameterId());
    slider.mouseDrag(EventAt(slider, {10.0f, 45.0f}, {10.0f, 50.0f}, right));
    // The right button works like Shift: 5 pixels give 5 * 0.004 = 0.02.
    EXPECT_THAT(Secondary().writes, ElementsAre(FloatNear(0.02f, 1e-6f)));
}

TEST_F(SecondaryParamTest, TheSecondaryDragUsesThePlainSensitivityUnlessCtrlIsHeld)
{
    // A discrete parameter would get the slider's discrete sensitivity; the secondary drag does not.
    generator.setups[2].items = {"a", "b", "c"};
    // Both parameters get equal items, so with Ctrl held their sensitivities can be compared
    // directly.
    generator.setups[1].items = {"a", "b", "c"};
    ISlider& slider = MakeDouble(R"(sensitivity="0.003")");
    const int main = slider.GetMainParameterId();
    const int secondary = slider.GetParamIdFromIdx(1);
    const juce::ModifierKeys ctrl(juce::ModifierKeys::ctrlModifier);
    EXPECT_FLOAT_EQ(slider.GetSensitivity(Event(slider), secondary), 0.003f);
    // 1000 is the feature's way of giving no answer; GetSensitivity then uses the slider's own
    // rules.
    EXPECT_EQ(slider.GetDragSensitivity(Event(slider), main), 1000.0f);
    // With ctrl the slider's own rules apply: the same answer as for the equal main parameter.
    EXPECT_EQ(slider.GetDragSensitivity(Event(slider, ctrl), secondary), 1000.0f);
    EXPECT_FLOAT_EQ(slider.GetSensitivity(Event(slider, ctrl), secondary),
                    slider.GetSensitivity(Event(slider, ctrl), main));
    // The main parameter does not get the plain 0.003, so the first check really tests the
    // secondary rule.
    EXPECT_NE(slider.GetSensitivity(Event(slider), main), 0.003f);
}

TEST_F(SecondaryParamTest, TheTooltipListsTheSecondaryParameterUnlessHidden)
{
    generator.setups[2].valueText = "secondary text";
    ISlider& slider = MakeDouble();
    std::vector<DeclarativeUI::ParameterDescription> list;
    slider.DescribeParameterWithValue(list);
    // The main parameter's entry comes first and the secondary one follows it.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].controller, &Secondary());
    EXPECT_EQ(list[1].valueText, "secondary text");
    EXPECT_EQ(list[1].colour, 0x00FFFFFFu);

    ISlider& hidden = MakeDouble(R"(hide-secondary-tooltip="1")");
    // The list still holds two entries at this point, so a size of 1 also shows that the call
    // starts it afresh.
    hidden.DescribeParameterWithValue(list);
    EXPECT_EQ(list.size(), 1u);
}

// A zone with a text turns the slider's own entry off: the list is the secondary parameter's
// entry, then the zone's (the main parameter with the zone text).
TEST_F(SecondaryParamTest, ADoubleMagneticTooltipHoldsTheSecondaryAndTheZoneEntries)
{
    // The main value sits exactly on the zone's 0.5, so the zone's text applies.
    generator.setups[1].value = 0.5f;
    ISlider& slider =
        MakeDouble({}, "slider", "doublemagnetic",
                   std::string(kSecondaryParamsXml) + R"(<zone val="0.5" size="0.1" tooltip="Centre"/>)");
    std::vector<DeclarativeUI::ParameterDescription> list;
    slider.DescribeParameterWithValue(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].controller, &Secondary());
    EXPECT_EQ(list[1].controller, &Main());
    EXPECT_EQ(list[1].valueText, "Centre");
}

TEST_F(SecondaryParamTest, BothValuesShownDrawTheSecondaryMarkerInItsColour)
{
    // The main value is kept far from 0.25, so its own marker does not cover the pixel that is
    // checked.
    generator.setups[1].value = 0.8f;
    generator.setups[2].value = 0.25f;
    ISlider& bar =
        MakeDouble(R"(show-both-params="1" secondary-color="FF0000FF" marker-size="4")", "softbar");
    const juce::Image image = Render(bar);
    EXPECT_EQ(image.getPixelAt(10, 74), juce::Colour(0xFF0000FFu));
    // The same colour without show-both-params is the counter-check: the blue pixel above must
    // come from the secondary marker.
    ISlider& plain = MakeDouble(R"(secondary-color="FF0000FF" marker-size="4")", "softbar");
    EXPECT_NE(Render(plain).getPixelAt(10, 74), juce::Colour(0xFF0000FFu));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
