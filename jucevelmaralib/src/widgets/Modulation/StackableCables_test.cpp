/*
 * Checks the stackable jacks from markup to pixels: how connections are counted and refused, how
 * attributes are read, and where and in which colour the ring appears. The jacks are built through
 * the registered factory, so the element names are exercised too. The ring geometry is tested on
 * its own without a component, and the painting tests then probe single pixels of a rendered
 * image.
 */
#include "jucevelmaralib/src/widgets/Modulation/StackableCables.h"

#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using ::testing::HasSubstr;

class StackableCablesTest : public Testing::ModelBuilderTest {
protected:
    // Parameter 70 is the one that the markup in Input() names.
    StackableCablesTest() { model.Add(70, 4); }
    void RegisterElements(Testing::ModelBuilder& builder) override
    {
        RegisterModulationWidgetComponents(builder.GetFactory());
    }
    // Supplies the required out-target, so a test adds only the attributes it is about. The 30 by
    // 20 size fixes the pixels that the painting test probes.
    StackableCableOutput& Output(const std::string& attributes)
    {
        return BuildOne<StackableCableOutput>(
            R"(<stackable_cableoutput title="Lfo Out 1" x="0" y="0" w="30" h="20" out-target="LFO 1" )" +
                attributes + "/>",
            "Lfo Out 1");
    }
    StackableCableInput& Input()
    {
        return BuildOne<StackableCableInput>(
            R"(<stackable_cableinput title="Osc In 1" x="0" y="0" w="30" h="20" param="70" none-index="0"/>)",
            "Osc In 1");
    }
};

// With room for 2 the calls return 0, 1 and then -1, which leaves the count at 2. One removal
// brings it to 1, so the next cable gets 1 again.
TEST_F(StackableCablesTest, AnOutputTakesCablesUpToItsStackMaxAndRefusesTheNext)
{
    StackableCableOutput& output = Output(R"(stack-max="2")");
    EXPECT_EQ(output.AddConnection(), 0);
    EXPECT_EQ(output.AddConnection(), 1);
    EXPECT_FALSE(output.CanConnect());
    EXPECT_EQ(output.AddConnection(), -1) << "a third cable is refused";
    EXPECT_EQ(output.GetConnectionCount(), 2);
    output.RemoveConnection();
    EXPECT_TRUE(output.CanConnect());
    EXPECT_EQ(output.AddConnection(), 1);
}

// If the removal took the count to -1, the next AddConnection would return -1, the same as a
// refusal, and a second cable would still fit.
TEST_F(StackableCablesTest, AnOutputNeverCountsBelowZero)
{
    StackableCableOutput& output = Output("");
    EXPECT_EQ(output.GetCapacity(), 1) << "the default stack";
    output.RemoveConnection();
    EXPECT_EQ(output.GetConnectionCount(), 0);
    EXPECT_EQ(output.AddConnection(), 0);
    EXPECT_FALSE(output.CanConnect());
}

TEST_F(StackableCablesTest, TheStackMaxIsAnExpressionOverConstants)
{
    EXPECT_EQ(Output(R"(stack-max="1 + 3")").GetCapacity(), 4);
}

// The attributes of a plain input have to come through as well, hence the checks on the parameter
// id and none-index.
TEST_F(StackableCablesTest, AnInputTakesOneCable)
{
    StackableCableInput& input = Input();
    EXPECT_EQ(input.GetParamId(), 70);
    EXPECT_EQ(input.GetNoneIndex(), 0);
    EXPECT_TRUE(input.CanConnect());
    EXPECT_EQ(input.AddConnection(), 0);
    EXPECT_FALSE(input.CanConnect());
    EXPECT_EQ(input.AddConnection(), -1);
    EXPECT_EQ(input.GetConnectionCount(), 1);
    input.RemoveConnection();
    EXPECT_TRUE(input.CanConnect());
    EXPECT_EQ(input.GetConnectionCount(), 0);
}

// The error text has to name the missing attribute.
TEST_F(StackableCablesTest, AnOutputNeedsItsTarget)
{
    EXPECT_THAT(BuildError(R"(<stackable_cableoutput title="Out" x="0" y="0" w="10" h="10"/>)"),
                HasSubstr("out-target"));
}

TEST(StackRingTest, TheRingIsAThirdOfTheShortSideAroundTheIntegerCentre)
{
    struct Case {
        int width, height;
        bool highlighted;
        float x, y, diameter, thickness;
    };
    // The first two cases differ only in the highlight, which changes the thickness from 1.6 to
    // 2.4 and leaves the bounds alone. The third has odd sides: the centre is (4, 7) and the
    // radius 3, so the corner is (1, 4); a centre of (4.5, 7.5) would give (1.5, 4.5).
    const Case cases[] = {
        {.width = 30,
         .height = 20,
         .highlighted = false,
         .x = 15 - 20 / 3.0f,
         .y = 10 - 20 / 3.0f,
         .diameter = 40 / 3.0f,
         .thickness = 1.6f},
        {.width = 30,
         .height = 20,
         .highlighted = true,
         .x = 15 - 20 / 3.0f,
         .y = 10 - 20 / 3.0f,
         .diameter = 40 / 3.0f,
         .thickness = 2.4f},
        {.width = 9,
         .height = 15,
         .highlighted = false,
         .x = 1.0f,
         .y = 4.0f,
         .diameter = 6.0f,
         .thickness = 0.72f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.highlighted ? " lit" : ""));
        const StackRing ring = ComputeStackRing(c.width, c.height, c.highlighted);
        // The expected values come from slightly different float arithmetic, so they are compared
        // with a tolerance.
        EXPECT_NEAR(ring.bounds.getX(), c.x, 1e-4);
        EXPECT_NEAR(ring.bounds.getY(), c.y, 1e-4);
        EXPECT_NEAR(ring.bounds.getWidth(), c.diameter, 1e-4);
        EXPECT_NEAR(ring.bounds.getHeight(), c.diameter, 1e-4);
        EXPECT_NEAR(ring.thickness, c.thickness, 1e-4);
    }
}

// The ring's top lies at y = 10 - 6.67 = 3.33. A stroke of 1.6 covers 2.53 to 4.13, so pixel row 3
// is fully inside it, while the centre pixel stays empty.
TEST_F(StackableCablesTest, TheRingShowsOnlyWhenShownInTheHighlightColour)
{
    StackableCableOutput& output = Output(R"(highlight-color="ff0000ff")");
    EXPECT_EQ(Paint(output).getPixelAt(15, 10 - 7).getAlpha(), 0) << "not shown";
    output.shown = true;
    const juce::Image ring = Paint(output);
    EXPECT_EQ(ring.getPixelAt(15, 10).getAlpha(), 0) << "the ring is hollow";
    EXPECT_GT(ring.getPixelAt(15, 3).getBlue(), 200) << "top of the ring";
    EXPECT_EQ(ring.getPixelAt(15, 3).getRed(), 0);
    output.highlighted = true;
    // Blue has no red; 40 % of the way to white gives about 0.4 * 255 = 102, well above the limit
    // of 80.
    EXPECT_GT(Paint(output).getPixelAt(15, 3).getRed(), 80) << "lit: 40 % towards white";
}

TEST_F(StackableCablesTest, TheHighlightColourSlotTakesHexAndFallsBackToTransparentWhite)
{
    StackableCableInput& input = Input();
    EXPECT_EQ(input.GetHighlightColour().getARGB(), 0x99FF0000u);
    CallSlot<void(const std::string&)>(input, "SetHighlightColor", std::string("ff112233"));
    EXPECT_EQ(input.GetHighlightColour().getARGB(), 0xff112233u);
    // Text that doesn't parse replaces the earlier colour instead of leaving ff112233 in place.
    CallSlot<void(const std::string&)>(input, "SetHighlightColor", std::string("not a colour"));
    EXPECT_EQ(input.GetHighlightColour().getARGB(), 0x00FFFFFFu);
    // The output has its own default, so it is checked separately from the input's.
    EXPECT_EQ(Output("").GetHighlightColour().getARGB(), 0x9900FF29u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
