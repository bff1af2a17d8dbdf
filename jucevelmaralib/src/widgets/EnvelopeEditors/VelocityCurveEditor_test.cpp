/*
 * Builds the editor from an XML element over a test model and checks both directions: stored
 * values to pixels, and mouse events to stored values. Values meant for the first display are put
 * into the model before BuildEditor, since the editor reads them while it is built; later changes
 * go through model.Set, which the editor hears. Time moves only through the manual clock, so the
 * fading of a bar needs no waiting.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityCurveEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::MouseAt;

constexpr int kCountParam = 200;
// Pair k has its x at 201 + 2k and its y at the id after it.
constexpr int kFirstPair = 201;

// A 254 x 127 velocity editor (50-pixel points) over the feedback parameters 1..128, the count
// 200 (five items: 0..4 points) and four pairs from 201, a diagonal stored.
class VelocityCurveEditorTest : public Testing::EnvelopeEditorsTest {
protected:
    VelocityCurveEditorTest()
    {
        for (int id = 1; id <= 128; ++id)
            model.Add(id);
        // The value 0 selects item 0, below the least count of 2 that the editor accepts, so an
        // editor built on it keeps its two starting points.
        model.Add(kCountParam, 5, 0.0f);
        for (int id = kFirstPair; id < kFirstPair + 8; ++id)
            model.Add(id);
        SetPair(1, 1.0f, 1.0f);  // the second end at the top right
    }
    // The components go here, while the clock still exists; by the time the base destructor runs,
    // this class's members are already gone.
    ~VelocityCurveEditorTest() override { DestroyComponents(); }

    // Counts parameters, not pairs: 8 gives four pairs, and an odd number leaves an x without its
    // y.
    static std::string Element(int pairParams)
    {
        std::string params;
        for (int id = 1; id <= 128; ++id)
            params += Param(id);
        params += Param(kCountParam);
        for (int id = kFirstPair; id < kFirstPair + pairParams; ++id)
            params += Param(id);
        return R"(<velocitycurveeditor title="V" x="0" y="0" w="254" h="127">)" + params +
               "</velocitycurveeditor>";
    }
    static std::string Param(int id)
    {
        return R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" + std::to_string(id) +
               R"("/>)";
    }
    VelocityCurveEditor& BuildEditor()
    {
        EXPECT_TRUE(BuildComponents(Element(8)));
        return Built<VelocityCurveEditor>("V");
    }
    // Writes straight into the model without a notification, so it is meant for use before
    // BuildEditor.
    void SetPair(int k, float x, float y)
    {
        model.parameters[kFirstPair + 2 * k].value = x;
        model.parameters[kFirstPair + 2 * k + 1].value = y;
    }
    float Value(int id) { return model.parameters.at(id).value; }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(VelocityCurveEditorTest, TheStoredPointsAreShownWithTheEndsPinnedToTheEdges)
{
    model.parameters[kCountParam].value = 0.7f;  // item 3: 3 points
    SetPair(0, 0.3f, 0.2f);
    SetPair(1, 0.5f, 1.0f);
    SetPair(2, 0.7f, 0.0f);
    VelocityCurveEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetPointCount(), 3);
    // The height of 127 x 0.8 = 101.6 is cut to 101, and the stored x values 0.3 and 0.7 of the
    // two ends give way to 0 and 254.
    EXPECT_EQ(editor.GetPointCentre(0), (CurvePixel{0, 101}));
    EXPECT_EQ(editor.GetPointCentre(1), (CurvePixel{127, 0}));
    EXPECT_EQ(editor.GetPointCentre(2), (CurvePixel{254, 127}));
    EXPECT_EQ(editor.GetMaxPoints(), 4) << "one point per pair";

    model.Set(kFirstPair + 3, 0.5f);
    EXPECT_EQ(editor.GetPointCentre(1), (CurvePixel{127, 63}));
    // Parameter 207 is the x of pair 3, while three points use pairs 0 to 2.
    model.Set(kFirstPair + 6, 0.5f);
    EXPECT_EQ(editor.GetPointCount(), 3) << "a pair beyond the points is ignored";
}

TEST_F(VelocityCurveEditorTest, ADraggedPointIsWrittenInStepsOf127)
{
    VelocityCurveEditor& editor = BuildEditor();
    // A click between the ends adds a point: 127 / 254 is 0.5, or 63.5 steps of 127, and 1 - 50 /
    // 127 is 77 / 127.
    editor.mouseDown(MouseAt(editor, 127, 50));
    editor.mouseUp(MouseAt(editor, 127, 50));
    ASSERT_EQ(editor.GetPointCount(), 3);
    EXPECT_FLOAT_EQ(Value(kCountParam), 0.75f) << "3 of 4 pairs";
    EXPECT_FLOAT_EQ(Value(kFirstPair + 2), 64.0f / 127.0f) << "63.5 rounds up";
    EXPECT_FLOAT_EQ(Value(kFirstPair + 3), 77.0f / 127.0f);
    // Parameter 205 is the x of the third point: the right end has moved from pair 1 to pair 2 to
    // make room for the new point.
    EXPECT_FLOAT_EQ(Value(kFirstPair + 4), 1.0f);
}

TEST_F(VelocityCurveEditorTest, ARightClickOnAnEndChangesNothingButWritesEverything)
{
    VelocityCurveEditor& editor = BuildEditor();
    DraggablePoint& first = editor.GetPoint(0);
    first.mouseDown(MouseAt(first, 5, 5, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ(editor.GetPointCount(), 2);
    // Two of four pairs. The model started with 0 here, so the value proves that the write took
    // place.
    EXPECT_FLOAT_EQ(Value(kCountParam), 0.5f);
    EXPECT_FLOAT_EQ(Value(kFirstPair + 2), 1.0f);
    EXPECT_FLOAT_EQ(Value(kFirstPair + 3), 1.0f);
}

TEST_F(VelocityCurveEditorTest, AReportedVelocityShowsABarUntilItFades)
{
    VelocityCurveEditor& editor = BuildEditor();
    model.Set(5, 0.0f);
    EXPECT_FALSE(editor.GetFeedback().IsShown()) << "0 is no velocity";
    model.Set(5, 0.5f);
    ASSERT_TRUE(editor.GetFeedback().IsShown());
    juce::Image image(juce::Image::ARGB, 254, 127, true);
    juce::Graphics g(image);
    editor.Draw(g);
    // 204 is the width of 254 less one 50-pixel point, and 25 is half a point, so the bar stands
    // at 102 + 25 = 127. Row 120 lies well below the diagonal, which passes the middle near row
    // 63.
    EXPECT_EQ(image.getPixelAt(127, 120).getAlpha(), 255) << "x = 204 x 0.5 + 25, under the diagonal";
    EXPECT_EQ(image.getPixelAt(127, 120).getRed(), 0xD3);
    // A bar lasts 20 ticks of 60 ms: it is still there after 19 and gone after the next.
    clock.Advance(19 * 60);
    EXPECT_TRUE(editor.GetFeedback().IsShown());
    clock.Advance(60);
    EXPECT_FALSE(editor.GetFeedback().IsShown());
}

TEST_F(VelocityCurveEditorTest, AParameterListOfTheWrongLengthStopsTheBuild)
{
    EXPECT_THAT(BuildError(Element(7)),
                HasSubstr("Velocity curve editor - Wrong number of curve parameters"));
    // A single parameter falls short of the 129 needed for the feedback values and the count, so
    // this list fails before its pairs matter.
    EXPECT_THAT(BuildError(R"(<velocitycurveeditor title="V" x="0" y="0" w="10" h="10" param="1"/>)"),
                HasSubstr("Velocity curve editor - Wrong number of parameters"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
