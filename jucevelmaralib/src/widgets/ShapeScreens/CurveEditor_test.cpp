/*
 * Drives the curve editor with simulated mouse strokes and checks the float bytes that end up in
 * the model parameter behind it. Each test builds the editor from an XML snippet over the same
 * flat curve. The tool is picked through the "SetActive" slot, and a test that skips this draws
 * freehand. Most checks compare the curve read back from the model, so they cover the way from
 * mouse position to stored value; the last one inspects drawn pixels instead.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveEditor.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/testing/ShapeScreensTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::MouseAt;
using Testing::TitledParam;

// A 200 x 100 editor over a curve of 21 points, all 0.5 (id 1): the mouse x 10 k picks index k,
// the mouse y 50 the value 0 and y 0 the value 1.
class CurveEditorTest : public Testing::ShapeScreensTest {
protected:
    CurveEditorTest()
    {
        model.AddData(1);
        SetCurve(std::vector<float>(21, 0.5f));
    }
    // The parameter holds the curve as raw native floats, so 21 values become 84 bytes, and the
    // editor takes its point count from that size.
    void SetCurve(const std::vector<float>& values)
    {
        model.parameters[1].text.assign(reinterpret_cast<const char*>(values.data()),
                                        values.size() * sizeof(float));
    }
    std::vector<float> Curve()
    {
        const std::string& bytes = model.parameters.at(1).text;
        std::vector<float> values(bytes.size() / sizeof(float));
        // Copied rather than cast, because a string's buffer need not be aligned for float.
        std::memcpy(values.data(), bytes.data(), bytes.size());
        return values;
    }
    CurveEditor& BuildEditor()
    {
        EXPECT_TRUE(
            BuildComponents(R"(<curve-editor title="E" x="0" y="0" w="200" h="100" color="ff00ff00">)" +
                            TitledParam("Curve", 1) + "</curve-editor>"));
        auto& editor = Built<CurveEditor>("E");
        // Builds the paths from the stored curve before a test draws or strokes.
        editor.UpdateViewFromModel(1);
        return editor;
    }
    // One press, one drag and a release where the drag ended; the drag and the release also carry
    // the press point.
    static void Stroke(CurveEditor& editor, float x0, float y0, float x1, float y1)
    {
        editor.mouseDown(MouseAt(editor, x0, y0));
        editor.mouseDrag(MouseAt(editor, x1, y1, x0, y0));
        editor.mouseUp(MouseAt(editor, x1, y1, x0, y0));
    }
};

TEST_F(CurveEditorTest, ALineFromIndexTenToTwentyKeepsTenAndSetsElevenToTwenty)
{
    CurveEditor& editor = BuildEditor();
    CallSlot<void(int)>(editor, "SetActive", 1);
    Stroke(editor, 100.0f, 50.0f, 200.0f, 0.0f);

    const std::vector<float> curve = Curve();
    ASSERT_EQ(curve.size(), 21u);
    EXPECT_FLOAT_EQ(curve[9], 0.5f);
    EXPECT_FLOAT_EQ(curve[10], 0.5f) << "the press point keeps its value";
    // The line runs from 0 at y 50 to 1 at y 0 over ten indices, so index 13 gets 0.3. The loop
    // starts at 11 because index 10 is the press point.
    for (int i = 11; i <= 20; ++i)
        EXPECT_NEAR(curve[static_cast<std::size_t>(i)], 0.1f * static_cast<float>(i - 10), 1e-5f) << i;
    EXPECT_EQ(model.parameters.at(1).openGestures, 0) << "the edit is closed";
}

TEST_F(CurveEditorTest, TheExponentialStrokeReachesItsShareOfTheAmplitudeMidStretch)
{
    CurveEditor& editor = BuildEditor();
    CallSlot<void(int)>(editor, "SetActive", 2);
    Stroke(editor, 0.0f, 50.0f, 200.0f, 10.0f);  // value 0.8 over indices 0 .. 20
    // The expected 0.498 is only 0.002 from the starting 0.5, so a looser tolerance would also
    // accept an untouched curve.
    EXPECT_NEAR(Curve()[10], 0.6225f * 0.8f, 1e-4f);
    EXPECT_EQ(editor.GetMode(), 7) << "an exponential stroke leaves the curvature tool";
}

TEST_F(CurveEditorTest, UndoRestoresTheCurveBeforeTheStrokeAndRedoBringsItBack)
{
    CurveEditor& editor = BuildEditor();
    CallSlot<void(int)>(editor, "SetActive", 5);
    Stroke(editor, 0.0f, 50.0f, 200.0f, 0.0f);
    const std::vector<float> drawn = Curve();
    // Stops here if the stroke changed nothing, as the undo checks below would then pass without
    // proving anything.
    ASSERT_NE(drawn, std::vector<float>(21, 0.5f));

    CallSlot<void()>(editor, "Undo");
    EXPECT_EQ(Curve(), std::vector<float>(21, 0.5f));
    CallSlot<void()>(editor, "Undo");
    EXPECT_EQ(Curve(), std::vector<float>(21, 0.5f)) << "never before the first curve";
    // A single redo must be enough, which also shows that the surplus undo above used up no step.
    CallSlot<void()>(editor, "Redo");
    EXPECT_EQ(Curve(), drawn);
}

TEST_F(CurveEditorTest, FreehandWritesAtEveryDragAndAnUnknownToolNothing)
{
    CurveEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 50.0f, 50.0f));
    editor.mouseDrag(MouseAt(editor, 70.0f, 0.0f, 50.0f, 50.0f));
    EXPECT_NEAR(Curve()[7], 1.0f, 1e-5f) << "freehand, before the release";
    editor.mouseUp(MouseAt(editor, 70.0f, 0.0f, 50.0f, 50.0f));

    // The freehand stroke has already changed the curve, so the reference is read here instead of
    // being the flat 0.5.
    const std::vector<float> before = Curve();
    CallSlot<void(int)>(editor, "SetActive", 8);
    Stroke(editor, 0.0f, 0.0f, 200.0f, 100.0f);
    EXPECT_EQ(Curve(), before);
}

TEST_F(CurveEditorTest, WhileDrawingIsNotAllowedDragsChangeNothing)
{
    CurveEditor& editor = BuildEditor();
    editor.SetDrawingAllowed(false);
    Stroke(editor, 50.0f, 50.0f, 70.0f, 0.0f);
    EXPECT_EQ(Curve(), std::vector<float>(21, 0.5f));
}

TEST_F(CurveEditorTest, ADisabledEditorShowsOnlyAFaintCurve)
{
    CurveEditor& editor = BuildEditor();
    editor.setEnabled(false);
    juce::Image image(juce::Image::ARGB, 200, 100, true);
    juce::Graphics g(image);
    editor.Draw(g);
    int brightest = 0;
    // Row 25 is where the value 0.5 lands at height 100: (1 - 0.5) x 100 / 2. The image starts
    // transparent, so the alpha found there comes from Draw.
    for (int x = 0; x < 200; ++x)
        brightest = std::max(brightest, static_cast<int>(image.getPixelAt(x, 25).getAlpha()));
    EXPECT_GT(brightest, 0);
    EXPECT_LE(brightest, 26) << "alpha 13, the curve and the fill";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
