/*
 * Checks two slider variants: a knob that swaps its image strip while hovered, and a fader that
 * edits two parameters. The knob tests write small single-colour images first, so that a pixel's
 * colour tells which strip was drawn. The fader tests put values, defaults and items into the
 * generator before Make, then drag with different buttons and modifiers and look at which of the
 * two parameters was written.
 */
#include "jucevelmaralib/src/widgets/classicsliders/DoubleSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/HoverableSlider.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using Testing::kGreen;
using Testing::kRed;

class HoverableKnob : public Testing::ClassicSliderTest {
protected:
    HoverableKnob()
    {
        WriteImage("n_1.png", 100, 100, kRed);
        WriteImage("n_11.png", 100, 100, kRed);
        WriteImage("h_1.png", 120, 120, kGreen);
        WriteImage("h_11.png", 120, 120, kGreen);
    }
    std::unique_ptr<HoverableSlider> Make(const std::string& attributes)
    {
        return HoverableSlider::Create(&Element("<hoverable_knob param=\"p\" " + attributes + "/>"), "H",
                                       nullptr, &shared);
    }
};

TEST_F(HoverableKnob, DrawsTheNormalStripShrunkToTheHoverStripsWidthUntilHovered)
{
    auto knob = Make(R"(image="n_1.png" hover-image="h_1.png")");
    EXPECT_EQ(knob->getBounds(), juce::Rectangle<int>(0, 0, 120, 120)) << "sized to the wider strip";
    // The normal frame is centred in the wider component, (120 - 100) / 2 = 10 on each side, so
    // pixel (5, 5) stays transparent until the hover strip fills the whole area.
    EXPECT_EQ(knob->GetFrameBounds(), juce::Rectangle<int>(10, 10, 100, 100));
    juce::Image painted = Testing::Render(*knob);
    EXPECT_EQ(painted.getPixelAt(5, 5).getAlpha(), 0);
    EXPECT_EQ(painted.getPixelAt(60, 60), kRed);

    knob->mouseEnter(EventAt(*knob, {60, 60}, {60, 60}));
    EXPECT_EQ(knob->GetFrameBounds(), juce::Rectangle<int>(0, 0, 120, 120));
    painted = Testing::Render(*knob);
    EXPECT_EQ(painted.getPixelAt(5, 5), kGreen);
    knob->mouseExit(EventAt(*knob, {200, 200}, {200, 200}));
    EXPECT_EQ(knob->GetImageAttribute(), "image");
}

TEST_F(HoverableKnob, AHoverStripThatDidNotLoadLeavesTheNormalOneUnscaled)
{
    // A hover image that cannot be found does not stop creation, unlike a missing normal image,
    // and the knob takes its size from the normal strip alone.
    auto knob = Make(R"(image="n_1.png" hover-image="missing_1.png")");
    EXPECT_EQ(knob->GetFrameBounds(), juce::Rectangle<int>(0, 0, 100, 100));
    EXPECT_EQ(Testing::Render(*knob).getPixelAt(2, 2), kRed);
}

TEST_F(HoverableKnob, HitsInsideACircleScaledByTheHitRadius)
{
    struct Case {
        const char* radius;
        int distance;
        bool hits;
    };
    // The attribute scales the squared radius: at width 100, 0.81 * 50 * 50 = 2025 lies between 44
    // * 44 = 1936 and 46 * 46 = 2116, so the circle reaches 45 pixels. Zero and negative values
    // leave the full circle of 50.
    for (const Case& c : {Case{"0.81", 44, true}, Case{"0.81", 46, false}, Case{"0", 49, true},
                          Case{"-2", 49, true}, Case{"0", 51, false}}) {
        auto knob =
            Make(std::string(R"(image="n_1.png" hover-image="h_1.png" hit-radius=")") + c.radius + "\"");
        knob->setSize(100, 100);
        EXPECT_EQ(knob->hitTest(50 + c.distance, 50), c.hits) << c.radius << " at " << c.distance;
    }
}

TEST_F(HoverableKnob, RequiresItsImages)
{
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Make(R"(image="n_1.png")"); }),
              "Attribute (hover-image) required not defined");
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Make(R"(image="gone_1.png" hover-image="h_1.png")"); }),
              "Can't find image strip gone_1.png for slider H");
}

class DoubleFader : public Testing::ClassicSliderTest {
protected:
    std::unique_ptr<DoubleSlider> Make(const std::string& attributes = "")
    {
        auto slider = DoubleSlider::Create(&Element("<double_fader style=\"kVerticalBar\" " + attributes +
                                                    "><multiple_params param=\"p\"/><multiple_params "
                                                    "param=\"a\"/></double_fader>"),
                                           "D", nullptr, &shared);
        slider->setSize(20, 200);
        slider->SetPointerControl(pointer);
        return slider;
    }
    Testing::SliderParameter& First() { return *generator.made.at(1); }
    Testing::SliderParameter& Second() { return *generator.made.at(2); }
};

TEST_F(DoubleFader, ARightButtonOrShiftGestureEditsTheSecondParameter)
{
    generator.setups[1].value = 0.2f;
    generator.setups[2].value = 0.5f;
    auto slider = Make("follow-mouse=\"true\"");
    // 25 pixels up out of 250 for the full range add 0.1, so 0.2 becomes 0.3.
    Drag(*slider, {10, 100}, {{10, 75}});
    EXPECT_THAT(First().writes, ElementsAre(FloatEq(0.3f))) << "250 px without Ctrl, follow-mouse or not";
    EXPECT_THAT(Second().writes, IsEmpty());

    for (const juce::ModifierKeys mods : {juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier),
                                          juce::ModifierKeys(juce::ModifierKeys::shiftModifier)}) {
        // The previous round's write is dropped and the value put back, so that both modifiers
        // start from 0.5 and must reach 0.6.
        Second().writes.clear();
        Second().value = 0.5f;
        // The final false leaves the button down, so the displayed value can be read before
        // mouseUp ends the gesture.
        Drag(*slider, {10, 100}, {{10, 75}}, mods, false);
        EXPECT_FLOAT_EQ(slider->GetDisplayedValue(), 0.6f) << "shows the second during its gesture";
        slider->mouseUp(EventAt(*slider, {10, 75}, {10, 100}, mods));
        EXPECT_THAT(Second().writes, ElementsAre(FloatEq(0.6f)));
        EXPECT_FLOAT_EQ(slider->GetDisplayedValue(), 0.3f) << "and the first again after it";
    }
    // This is still the single write of the first drag: neither gesture on the second parameter
    // touched the first.
    EXPECT_THAT(First().writes, ElementsAre(FloatEq(0.3f)));
}

TEST_F(DoubleFader, ADoubleClickResetsBothParameters)
{
    generator.setups[1] = Setup(0.2f, 0.1f);
    generator.setups[2] = Setup(0.5f, 0.9f);
    auto slider = Make();
    slider->mouseDoubleClick(EventAt(*slider, {10, 10}, {10, 10}));
    // One write per parameter, each with its own default, the second argument of its setup.
    EXPECT_THAT(First().writes, ElementsAre(0.1f));
    EXPECT_THAT(Second().writes, ElementsAre(0.9f));
}

TEST_F(DoubleFader, ADiscreteValueOffsetOnAContinuousSecondParameterFailsAtCreation)
{
    // Only the first parameter has items at this point, so the offset fails on the second, and it
    // does so during creation instead of at the first right-button drag. These items stay in place
    // for the second Make.
    generator.setups[1].items = {"a", "b", "c"};
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Make("discrete-value-offset=\"1\""); }),
              "The slider attribute discrete-value-offset can be used only for discrete parameters.");
    generator.setups[2].items = {"x", "y"};
    auto slider = Make("discrete-value-offset=\"1\"");
    // Two items have the values 0 and 1, so a drag of 150 pixels up, past the top of the slider,
    // ends in one write of 1.
    EXPECT_NO_THROW(Drag(*slider, {10, 100}, {{10, -50}}, juce::ModifierKeys::rightButtonModifier));
    EXPECT_THAT(Second().writes, ElementsAre(1.0f));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
