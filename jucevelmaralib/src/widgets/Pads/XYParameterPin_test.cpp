/*
 * Checks the glide arithmetic and then a pin inside a real parent, with a fake clock that moves
 * only when a test advances it. The fixture attaches the pin before calling its loading step,
 * since that is where it looks for its parent, and the layout call makes the first placement. Only
 * changes after that can glide. Parent and pin sizes leave 100 pixels of travel, so a value of
 * 0.01 is one pixel.
 */
#include "jucevelmaralib/src/widgets/Pads/XYParameterPin.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// At 190 of 200 ms 95 percent of the way is done: x = 0 + 95 and y = 100 - 95. Times past the end
// stay on the target, and a duration of 0 arrives at once instead of dividing by zero.
TEST(XYGeometryTest, AGlideIsLinearAndArrivesAtItsTime)
{
    struct Case {
        std::uint32_t elapsed;
        int duration;
        XYPoint at;
        bool arrived;
    };
    for (const Case& c :
         {Case{0, 200, {0, 100}, false}, Case{100, 200, {50, 50}, false}, Case{190, 200, {95, 5}, false},
          Case{200, 200, {100, 0}, true}, Case{900, 200, {100, 0}, true}, Case{0, 0, {100, 0}, true}}) {
        const GlideStep step = GlideAt({0, 100}, {100, 0}, c.elapsed, c.duration);
        EXPECT_EQ(step.position, c.at) << c.elapsed << " of " << c.duration;
        EXPECT_EQ(step.arrived, c.arrived) << c.elapsed << " of " << c.duration;
    }
}

class XYParameterPinTest : public Testing::ClassicSliderTest {
protected:
    // A 10 x 10 pin "Pin" on X "p" (id 1) and Y "a" (id 2) inside a 110 x 110 parent, loaded.
    XYParameterPin& Make(const std::string& attributes = "")
    {
        parent.setSize(110, 110);
        XmlNode& node =
            Element("<xyparameterpin " + attributes +
                    R"(><multiple_params param="p"/><multiple_params param="a"/></xyparameterpin>)");
        auto made = XYParameterPin::Create({node, "xyparameterpin", "Pin", shared, builder});
        // The reference is taken before made is moved into the parent, which owns the pin from
        // then on.
        auto& pin = dynamic_cast<XYParameterPin&>(*made);
        pin.setSize(10, 10);
        parent.addAndMakeVisible(pin);
        parent.AddOwnedChild(std::move(made));
        pin.InitAfterAllGUILoaded(shared);
        pin.LayoutOwnedChildren();
        return pin;
    }
    Testing::SliderParameter& X() { return *generator.made.at(1); }
    Testing::SliderParameter& Y() { return *generator.made.at(2); }

    DeclarativeUI::Testing::TestBuilder builder{nullptr};
    DeclarativeUI::SmartComponent parent{"Parent"};
};

TEST_F(XYParameterPinTest, AParameterChangeGlidesThereInTwentyMillisecondSteps)
{
    generator.setups[1].value = 0.0f;
    generator.setups[2].value = 1.0f;
    XYParameterPin& pin = Make(R"(time-ms="200")");
    EXPECT_EQ(pin.getPosition(), juce::Point<int>(0, 0)) << "the first placement is immediate";
    X().value = 1.0f;
    Y().value = 0.0f;
    // Starts the glide but does not move the pin; the first step comes with the first tick, 20 ms
    // later, and is 100 * 20 / 200 = 10 pixels.
    pin.UpdateViewFromModel(1);
    EXPECT_EQ(pin.getPosition(), juce::Point<int>(0, 0));
    std::vector<int> xs;
    for (int tick = 0; tick < 10; ++tick) {
        clock.Advance(20);
        xs.push_back(pin.getX());
    }
    EXPECT_EQ(xs, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(pin.getPosition(), juce::Point<int>(100, 100)) << "arrived at 200 ms";
    EXPECT_FALSE(pin.IsGliding());
}

TEST_F(XYParameterPinTest, ADragPlacesThePinAtOnceEvenDuringAGlide)
{
    XYParameterPin& pin = Make(R"(time-ms="200")");
    X().value = 1.0f;
    pin.UpdateViewFromModel(1);
    clock.Advance(100);
    // Read in mid-glide so that the expectation is relative: the mouse goes from 5 to -15, which
    // is 20 pixels to the left of wherever the pin was caught.
    const juce::Point<int> during = pin.getPosition();
    Drag(pin, {5, 5}, {{-15, 5}});
    EXPECT_EQ(pin.getPosition(), during + juce::Point<int>(-20, 0));
    EXPECT_FALSE(pin.IsGliding());
    // Far enough to pass the glide's original end, so a timer left running would show as a moved
    // pin.
    clock.Advance(200);
    EXPECT_EQ(pin.getPosition(), during + juce::Point<int>(-20, 0)) << "the glide does not resume";
}

TEST_F(XYParameterPinTest, DragsPastTheEdgesClampBothValues)
{
    generator.setups[1].value = 0.5f;
    generator.setups[2].value = 0.5f;
    XYParameterPin& pin = Make();
    // From (50, 50) the displacement (495, -505) would lead to (545, -455), which is held to the
    // corner (100, 0).
    Drag(pin, {5, 5}, {{500, -500}});
    EXPECT_EQ(X().value, 1.0f);
    EXPECT_EQ(Y().value, 1.0f);
    EXPECT_EQ(pin.getPosition(), juce::Point<int>(100, 0));
}

TEST_F(XYParameterPinTest, DescribesBothValues)
{
    generator.setups[1].value = 0.5f;
    generator.setups[2].value = 0.25f;
    XYParameterPin& pin = Make();
    std::vector<DeclarativeUI::ParameterDescription> descriptions;
    pin.DescribeParameterWithValue(descriptions);
    ASSERT_EQ(descriptions.size(), 1u);
    // Both values appear in one entry with three decimals.
    EXPECT_EQ(descriptions[0].valueText, "X:0.500, Y:0.250");
}

TEST_F(XYParameterPinTest, ADoubleClickOnTheParentResetsWhenAsked)
{
    generator.setups[1] = Setup(0.9f, 0.5f);
    generator.setups[2] = Setup(0.9f, 0.0f);
    XYParameterPin& pin = Make(R"(reset-from-parent="true")");
    // The pin starts at (90, 10), so (80, 80) lies beside it and the reset can only come through
    // the parent's listener. Defaults 0.5 and 0 then put it at (50, 100).
    parent.mouseDoubleClick(EventAt(parent, {80, 80}, {80, 80}));
    EXPECT_EQ(X().value, 0.5f);
    EXPECT_EQ(Y().value, 0.0f);
    EXPECT_EQ(pin.getPosition(), juce::Point<int>(50, 100));
}

TEST_F(XYParameterPinTest, RefusesAnElementWithFewerThanTwoParameters)
{
    // A single "param" attribute gives one id, which is refused during construction.
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] {
                  XYParameterPin::Create(
                      {Element(R"(<xyparameterpin param="p"/>)"), "xyparameterpin", "Pin", shared, builder});
              }),
              "XYParameterPin Pin: needs to have at least X and Y params.");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
