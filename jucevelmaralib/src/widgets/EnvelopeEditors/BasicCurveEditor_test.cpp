/*
 * Drives a curve editor built from XML with synthetic mouse events and compares the resulting
 * point centres. Presses go to the editor itself, while drags and right presses go straight to a
 * point, whose callbacks lead back into the editor. A fresh editor has its two corner points at
 * (0, 200) and (400, 0), so the first point added between them gets position 1.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// A 400 x 200 curve editor with 50-pixel points.
class BasicCurveEditorTest : public Testing::EnvelopeEditorsTest {
protected:
    BasicCurveEditor& BuildEditor(const std::string& attributes = {})
    {
        // The attributes land inside the element's tag, so a case passes them as XML text such as
        // a name with a quoted value.
        EXPECT_TRUE(BuildComponents(R"(<basiccurveeditor title="B" x="0" y="0" w="400" h="200" )" +
                                    attributes + "/>"));
        return Built<BasicCurveEditor>("B");
    }
    static void Press(BasicCurveEditor& editor, int x, int y,
                      juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        // Press and release at the same place add a point without moving it, and the release ends
        // the forwarding of drags.
        editor.mouseDown(MouseAt(editor, static_cast<float>(x), static_cast<float>(y), mods));
        editor.mouseUp(MouseAt(editor, static_cast<float>(x), static_cast<float>(y), mods));
    }
    static void DragPoint(BasicCurveEditor& editor, int position, int dx, int dy)
    {
        DraggablePoint& point = editor.GetPoint(position);
        const float cx = static_cast<float>(point.getWidth() / 2);
        // The events are relative to the point, not the editor. Pressing at its centre makes the
        // distance moved equal to (dx, dy).
        point.mouseDown(MouseAt(point, cx, cx));
        point.mouseDrag(MouseAt(point, cx + static_cast<float>(dx), cx + static_cast<float>(dy), cx, cx));
    }
};

TEST_F(BasicCurveEditorTest, ItStartsWithTheTwoCornerPoints)
{
    BasicCurveEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetPointCount(), 2);
    EXPECT_EQ(editor.GetPointCentre(0), (CurvePixel{0, 200}));
    EXPECT_EQ(editor.GetPointCentre(1), (CurvePixel{400, 0}));
    EXPECT_EQ(editor.GetPoint(0).getWidth(), 50);
}

TEST_F(BasicCurveEditorTest, APressAddsAPointInOrderAndTheDragMovesIt)
{
    BasicCurveEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 100, 50));
    editor.mouseDrag(MouseAt(editor, 130, 60, 100, 50));
    editor.mouseUp(MouseAt(editor, 130, 60, 100, 50));
    ASSERT_EQ(editor.GetPointCount(), 3);
    EXPECT_EQ(editor.GetPointCentre(1), (CurvePixel{130, 60}));
    EXPECT_EQ(editor.GetPoint(1).GetIndex(), 1);
    EXPECT_EQ(editor.GetPoint(2).GetIndex(), 2);
}

TEST_F(BasicCurveEditorTest, TheThirtyThirdPressAddsNothing)
{
    BasicCurveEditor& editor = BuildEditor();
    // The two corner points count towards the limit of 32, so the presses at 12 to 360 fill the
    // editor and the one at 372 already adds nothing.
    for (int i = 1; i <= 31; ++i)
        Press(editor, i * 12, 100);
    ASSERT_EQ(editor.GetPointCount(), 32);
    Press(editor, 390, 100);
    EXPECT_EQ(editor.GetPointCount(), 32);
}

TEST_F(BasicCurveEditorTest, ARightPressRemovesAnInnerPointOnly)
{
    BasicCurveEditor& editor = BuildEditor();
    Press(editor, 200, 100);
    const auto right = juce::ModifierKeys::rightButtonModifier;
    // With three points, positions 0 and 2 are the ends, which have to survive a right press.
    for (const int end : {0, 2}) {
        DraggablePoint& point = editor.GetPoint(end);
        point.mouseDown(MouseAt(point, 5, 5, right));
    }
    EXPECT_EQ(editor.GetPointCount(), 3);
    DraggablePoint& inner = editor.GetPoint(1);
    inner.mouseDown(MouseAt(inner, 5, 5, right));
    EXPECT_EQ(editor.GetPointCount(), 2);
}

// One drag on an editor with a middle point at (200, 100): the element's extra attributes, the
// point to drag, the distance, and the centre expected afterwards.
struct DragCase {
    const char* what;
    std::string attributes;
    int point;
    int dx;
    int dy;
    CurvePixel centre;
};

TEST_F(BasicCurveEditorTest, APointStaysBetweenItsNeighboursAndInsideTheHeight)
{
    // The first point dragged by 300 stops at its neighbour's x of 200, and the middle one dragged
    // down from 100 by 300 stops at the bottom, 200. A pinned end still moves vertically: the
    // first goes from 200 to 180 while its x stays 0.
    const DragCase cases[] = {
        {"past its neighbour", "", 0, 300, 0, {200, 200}},
        {"below the bottom", "", 1, 0, 300, {200, 200}},
        {"the first point, free", "", 0, 50, -20, {50, 180}},
        {"the first point, pinned", R"(firstxaxisfixed="1")", 0, 50, -20, {0, 180}},
        {"the last point, pinned", R"(lastxaxisfixed="1")", 2, -50, 20, {400, 20}},
        {"\"true\" is not 1", R"(lastxaxisfixed="true")", 2, -50, 20, {350, 20}},
    };
    for (const DragCase& c : cases) {
        // Built anew for each case, so that no drag starts from the result of the one before.
        BasicCurveEditor& editor = BuildEditor(c.attributes);
        Press(editor, 200, 100);
        DragPoint(editor, c.point, c.dx, c.dy);
        EXPECT_EQ(editor.GetPointCentre(c.point), c.centre) << c.what;
    }
}

TEST_F(BasicCurveEditorTest, AGapLeavesTheLineShortOfEveryPoint)
{
    BasicCurveEditor& editor = BuildEditor(R"(gap-size="4")");
    // Four pixels along the diagonal are about 3.58 across and 1.79 up. The line therefore runs
    // from (3, 198) to (396, 1) after truncation, which gives a width of 393 and a height of 197.
    EXPECT_EQ(editor.GetCurvePath().getBounds(), juce::Rectangle<float>(3.0f, 1.0f, 393.0f, 197.0f))
        << "4 pixels along the diagonal from each end, truncated";
}

TEST_F(BasicCurveEditorTest, AResizeKeepsThePointsInPlaceAndScalesThemToAnEvenSize)
{
    BasicCurveEditor& editor = BuildEditor();
    Press(editor, 200, 100);
    editor.setSize(800, 300);
    // The width doubles and the height grows by half, so (200, 100) becomes (400, 150) and the
    // 50-pixel side becomes 75 before rounding.
    EXPECT_EQ(editor.GetPointCentre(1), (CurvePixel{400, 150}));
    EXPECT_EQ(editor.GetPointCentre(2), (CurvePixel{800, 0}));
    EXPECT_EQ(editor.GetPoint(1).getWidth(), 76) << "75 rounded up to even";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
