/*
 * Presses, drags and paints a curve over parameters 1 to 4 and checks what reaches the model.
 * Positions are given in curve units and turned into pixels by Pointer, so that the distances to
 * the handles can be read from the numbers. The handles start at (0, 0.2), (0.5, 0.5) and (1,
 * 0.8).
 */
#include "jucevelmaralib/src/widgets/SmallEditors/ModulationCurve.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// Parameters 1..4: start level, control x, control y, end level. 110 x 120 pixels: a pixel is a
// hundredth of a unit both ways, x = px / 100 - 0.055 and y = 1.1 - py / 100.
class ModulationCurveTest : public Testing::SmallEditorsTest {
protected:
    // Adds the parameters anew at each call. The loop over the end handles relies on it: its
    // second case expects no writes on parameter 1, which the first case wrote.
    ModulationCurve& BuildCurve(const std::string& attributes = "")
    {
        const float values[] = {0.2f, 0.5f, 0.5f, 0.8f};
        for (int id = 1; id <= 4; ++id)
            model.Add(id, 0, values[id - 1]);
        return BuildOne<ModulationCurve>(R"(<modulation-curve title="C" x="0" y="0" w="110" h="120" )" +
                                             attributes + ">" + ParamList(1, 4) + "</modulation-curve>",
                                         "C");
    }
    // The inverse of the mapping above: the control point (0.5, 0.5) is at pixel (55.5, 60).
    static juce::Point<float> Pointer(float x, float y)
    {
        return {(x + 0.055f) * 100.0f, (1.1f - y) * 100.0f};
    }
};

// The squared distance of the press is 0.08 * 0.08 + 0.1 * 0.1 = 0.0164, just under the reach of
// 0.02. The drag to y = 2 is at pixel -90, above the component, and ends at level 1.
TEST_F(ModulationCurveTest, APressNearAHandleMovesItToThePointerAtOnce)
{
    ModulationCurve& curve = BuildCurve();
    const juce::Point<float> at = Pointer(0.58f, 0.4f);  // 0.128 from the control point
    curve.mouseDown(MouseAt(curve, at.x, at.y));
    EXPECT_EQ(curve.GetSelectedHandle(), 1);
    EXPECT_NEAR(model.parameters[2].value, 0.58f, 1e-4f);
    EXPECT_NEAR(model.parameters[3].value, 0.4f, 1e-4f);
    EXPECT_EQ(model.parameters[2].openGestures, 1);
    const juce::Point<float> to = Pointer(0.68f, 2.0f);
    curve.mouseDrag(MouseAt(curve, to.x, to.y, at.x, at.y));
    EXPECT_NEAR(model.parameters[2].value, 0.68f, 1e-4f);
    EXPECT_FLOAT_EQ(model.parameters[3].value, 1.0f) << "clamped to the square";
    curve.mouseUp(MouseAt(curve, to.x, to.y));
    EXPECT_EQ(model.parameters[2].openGestures, 0);
    EXPECT_EQ(model.parameters[3].openGestures, 0);
}

// Each press is 0.05 beside its handle at the same level, squared 0.0025 and so within reach. The
// drag goes 0.3 to the right and 0.1 down, and just the level changes: 0.2 to 0.1, and 0.8 to 0.7.
TEST_F(ModulationCurveTest, TheEndHandlesMoveOnlyVertically)
{
    struct Case {
        float x;
        int level;  // the parameter written
        int untouched;
    };
    for (const Case& c : {Case{0.05f, 1, 4}, Case{0.95f, 4, 1}}) {
        SCOPED_TRACE(c.x);
        ModulationCurve& curve = BuildCurve();
        const float y = model.parameters[c.level].value;
        const juce::Point<float> at = Pointer(c.x, y);
        curve.mouseDown(MouseAt(curve, at.x, at.y));
        const juce::Point<float> to = Pointer(c.x + 0.3f, y - 0.1f);
        curve.mouseDrag(MouseAt(curve, to.x, to.y, at.x, at.y));
        EXPECT_NEAR(model.parameters[c.level].value, y - 0.1f, 1e-4f);
        EXPECT_TRUE(model.parameters[2].writes.empty());
        EXPECT_TRUE(model.parameters[c.untouched].writes.empty());
        EXPECT_EQ(curve.GetHandles()[0].x, 0.0f);
        EXPECT_EQ(curve.GetHandles()[2].x, 1.0f);
    }
}

// The closest handle is the control point, at a squared distance of 0.04 + 0.16 = 0.2, ten times
// the reach.
TEST_F(ModulationCurveTest, APressOutOfReachMovesNothing)
{
    ModulationCurve& curve = BuildCurve();
    const juce::Point<float> at = Pointer(0.3f, 0.9f);
    curve.mouseDown(MouseAt(curve, at.x, at.y));
    EXPECT_EQ(curve.GetSelectedHandle(), -1);
    // Looks at the writes and not the values, so writing back an unchanged value would fail as
    // well.
    for (int id = 1; id <= 4; ++id)
        EXPECT_TRUE(model.parameters[id].writes.empty()) << id;
}

TEST_F(ModulationCurveTest, PaintsTheBackgroundTheAxesAndTheCurveInTheirColours)
{
    ModulationCurve& curve =
        BuildCurve(R"(background-color="ff000000" arrow-color="ff0000ff" line-color="ffff0000")");
    const juce::Image image = Paint(curve);
    // Pixel (100, 5) is about (0.945, 1.05) in curve units, above the curve and clear of both
    // axes.
    EXPECT_EQ(image.getPixelAt(100, 5), juce::Colour(0xff000000));
    // Level 0.75 on the vertical axis is far from the start dot at 0.2 and from the horizontal
    // axis at 0.5, so the blue comes from this arrow alone.
    const juce::Point<int> axis = Pointer(0.0f, 0.75f).toInt();
    EXPECT_GT(image.getPixelAt(axis.x, axis.y).getBlue(), 128);
    // The centre of the end handle's dot, which is drawn in the line colour.
    const juce::Point<int> end = Pointer(1.0f, 0.8f).toInt();
    EXPECT_GT(image.getPixelAt(end.x, end.y).getRed(), 128);
    EXPECT_EQ(Paint(BuildCurve()).getPixelAt(end.x, end.y).getAlpha(), 0) << "no colours, nothing visible";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
