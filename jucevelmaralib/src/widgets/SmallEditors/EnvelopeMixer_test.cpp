/*
 * Checks how the mixer is built, dragged, highlighted and painted, using generated images and a
 * model of fourteen parameters. The fixture writes one plain red and one plain green image per
 * handle, so a single pixel tells which of the two was drawn. Element makes the markup with a
 * chosen number of parameters and image prefix, which lets the failure tests leave something out,
 * while the other tests go through BuildMixer.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeMixer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <numeric>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// Opaque and far apart, so that painted pixels can be compared for equality.
const juce::Colour kOff(0xffff0000);
const juce::Colour kOn(0xff00ff00);

// Parameters 1..10: X0 Y0 … X4 Y4, 11..14 the weights. Points on the diagonal from (0, 0.25) up.
class EnvelopeMixerTest : public Testing::SmallEditorsTest {
protected:
    EnvelopeMixerTest()
    {
        for (int n = 0; n < 5; ++n) {
            WriteImage("mix" + std::to_string(n) + "Off.png", 10, 10, kOff);
            WriteImage("mix" + std::to_string(n) + "On.png", 10, 10, kOn);
        }
    }
    std::string Element(int parameters, const std::string& attributes, const std::string& images = "mix")
    {
        // The model holds all fourteen parameters even when the element lists fewer. Ids go in
        // pairs: 5 and 6 are point 2, at 0.2 and 0.45.
        for (int id = 1; id <= 14; ++id)
            model.Add(
                id, 0,
                id <= 10 ? 0.1f * static_cast<float>((id - 1) / 2) + (id % 2 == 0 ? 0.25f : 0.0f) : 0.0f);
        return R"(<envelopemixer title="M" x="0" y="0" w="116" h="116" img-path=")" + images + "\" " +
               attributes + ">" + ParamList(1, parameters) + "</envelopemixer>";
    }
    EnvelopeMixer& BuildMixer(const std::string& attributes = "")
    {
        return BuildOne<EnvelopeMixer>(Element(14, attributes), "M");
    }
    static juce::Point<float> PointPixel(const EnvelopeMixer& mixer, int n)
    {
        // Goes through the same diamond and window conversions as the mixer's own drawing, so a
        // press here lands on the handle.
        const std::array<int, 2> p =
            EnvelopeMixer::kWindow.ToPixel(DiamondToView(mixer.GetPoints()[n]), 116, 116);
        return {static_cast<float>(p[0]), static_cast<float>(p[1])};
    }
};

TEST_F(EnvelopeMixerTest, AMissingPointParameterNamesTheFirstOneMissing)
{
    struct Case {
        int parameters;
        const char* missing;
    };
    // Eight parameters end with Y3, so X4 is the first one absent; nine end with X4 and leave out
    // Y4.
    for (const Case& c : {Case{8, "X4"}, Case{9, "Y4"}, Case{0, "X0"}}) {
        SCOPED_TRACE(c.missing);
        EXPECT_THAT(
            BuildError(Element(c.parameters, "")),
            testing::HasSubstr(std::string("EnvelopeMixer::Create : unable to find parameter attached to ") +
                               c.missing));
    }
}

TEST_F(EnvelopeMixerTest, AnImageThatCannotBeLoadedFailsTheBuild)
{
    // Ten parameters are enough to get past the constructor, so the failure comes from the first
    // image requested, index 0.
    EXPECT_THAT(BuildError(Element(10, "", "gone")),
                testing::HasSubstr("Can't find image gone0Off.png for envelopemixer M"));
}

TEST_F(EnvelopeMixerTest, DraggingTowardsTheTopCornerWritesTheCornersFullWeight)
{
    EnvelopeMixer& mixer = BuildMixer(R"(compute-coeff="1")");
    const juce::Point<float> at = PointPixel(mixer, 2);  // model (0.2, 0.45)
    mixer.mouseDown(MouseAt(mixer, at.x, at.y));
    EXPECT_EQ(mixer.GetSelectedPoint(), 2);
    EXPECT_EQ(model.parameters[5].openGestures, 1);
    // The widget shows 1.16 units over 116 pixels, so 100 pixels are one whole unit upwards. The
    // point ends at the corner X = 1, Y = 0.
    mixer.mouseDrag(MouseAt(mixer, at.x, at.y - 100.0f, at.x, at.y));
    EXPECT_FLOAT_EQ(model.parameters[5].value, 1.0f);
    EXPECT_FLOAT_EQ(model.parameters[6].value, 0.0f);
    const float weights[] = {model.parameters[11].value, model.parameters[12].value,
                             model.parameters[13].value, model.parameters[14].value};
    // Parameter 12 is the second weight. The sum is checked too, so that a share left on another
    // corner would show up.
    EXPECT_FLOAT_EQ(weights[1], 1.0f);
    EXPECT_FLOAT_EQ(std::accumulate(std::begin(weights), std::end(weights), 0.0f), 1.0f);
    mixer.mouseUp(MouseAt(mixer, at.x, at.y - 100.0f));
    EXPECT_EQ(model.parameters[5].openGestures, 0);
    EXPECT_EQ(mixer.GetSelectedPoint(), -1);
}

TEST_F(EnvelopeMixerTest, WithoutComputeCoeffOnlyThePointIsWrittenAndAFarPressPicksNone)
{
    EnvelopeMixer& mixer = BuildMixer();
    const juce::Point<float> at = PointPixel(mixer, 0);
    mixer.mouseDown(MouseAt(mixer, at.x, at.y));
    mixer.mouseDrag(MouseAt(mixer, at.x + 5.0f, at.y, at.x, at.y));
    EXPECT_FALSE(model.parameters[1].writes.empty());
    // The element does list the weight parameters here, so it is the missing attribute that keeps
    // them unwritten.
    for (int id = 11; id <= 14; ++id)
        EXPECT_TRUE(model.parameters[id].writes.empty()) << id;
    mixer.mouseUp(MouseAt(mixer, at.x, at.y));
    mixer.mouseDown(MouseAt(mixer, 110.0f, 5.0f));  // the top right, far from the diagonal
    EXPECT_EQ(mixer.GetSelectedPoint(), -1);
}

TEST_F(EnvelopeMixerTest, OnlyTheFirstHighlightedSegmentIsHighlighted)
{
    EnvelopeMixer& mixer = BuildMixer();
    using DeclarativeUI::Testing::CallSlot;
    // Segment 3 is switched on first, to show that the lower number decides and not the order of
    // the calls.
    CallSlot<void()>(mixer, "segment-3-hl");
    CallSlot<void()>(mixer, "segment-2-hl");
    EXPECT_EQ(mixer.GetHighlightedSegment(), 2);
    CallSlot<void()>(mixer, "segment-2-no-hl");
    // Segment 3 comes back without a new call, because its flag stayed set behind segment 2.
    EXPECT_EQ(mixer.GetHighlightedSegment(), 3);
    CallSlot<void()>(mixer, "segment-3-no-hl");
    EXPECT_EQ(mixer.GetHighlightedSegment(), 0);
}

TEST_F(EnvelopeMixerTest, HandlesShowTheirOnImageAndTheDraggedOneItsOffImage)
{
    EnvelopeMixer& mixer = BuildMixer();
    const juce::Point<int> first = PointPixel(mixer, 0).toInt();
    const juce::Point<int> last = PointPixel(mixer, 4).toInt();
    // The handle's centre is green although a segment also starts there, since handles are painted
    // over the lines.
    EXPECT_EQ(Paint(mixer).getPixelAt(first.x, first.y), kOn);
    mixer.mouseDown(MouseAt(mixer, static_cast<float>(first.x), static_cast<float>(first.y)));
    const juce::Image dragging = Paint(mixer);
    // There is no release before this paint, so point 0 still counts as dragged while point 4
    // keeps its On image.
    EXPECT_EQ(dragging.getPixelAt(first.x, first.y), kOff);
    EXPECT_EQ(dragging.getPixelAt(last.x, last.y), kOn);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
