// Curve editors under the X server's pointer: the basic curve editor of the function and curve
// editors page gains a point where the empty editor is pressed, the press drags it, later presses
// leave it where it is, and a right press takes it away again but never an end point; the modulation curve of
// the sequencers page jumps its nearest handle to the pointer and lets it follow one to one, its start only
// vertically.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/ModulationCurvePixels.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// getBounds is relative to the parent, so the centre can be compared with positions given to the
// pointer in the editor; getLocalBounds would give the same centre wherever the point sat.
juce::Point<int> Centre(const juce::Component& point)
{
    return point.getBounds().getCentre();
}

// Counts a pixel as soon as its colours are not identical, however slight the difference. The
// loops run over a's size, so both images should have the same one.
int DifferingPixels(const juce::Image& a, const juce::Image& b)
{
    int differing = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            differing += a.getPixelAt(x, y) != b.getPixelAt(x, y) ? 1 : 0;
    return differing;
}

class GalleryBasicCurveTest : public GalleryPointerTest {
protected:
    GalleryBasicCurveTest() : GalleryPointerTest("Function and curve editors") {}
    // The cast is to a reference, so a component of another type throws std::bad_cast here instead
    // of handing a null pointer to the test.
    JuceVelmaraLib::BasicCurveEditor& Editor()
    {
        return dynamic_cast<JuceVelmaraLib::BasicCurveEditor&>(PageComponent("Basic Curve"));
    }
    // Rendered straight from the component into an image, so there is no wait for the display to
    // repaint.
    juce::Image Picture() { return Editor().createComponentSnapshot(Editor().getLocalBounds()); }
};

TEST_F(GalleryBasicCurveTest, APressAddsAPointThatItDragsAndARightPressRemovesItButNotAnEnd)
{
    JuceVelmaraLib::BasicCurveEditor& editor = Editor();
    // The two points are the ends; a point added between them takes index 1 and moves the last end
    // to index 2.
    ASSERT_EQ(editor.GetPointCount(), 2);
    const juce::Image before = Picture();
    const juce::Point<int> press(editor.getWidth() / 2, editor.getHeight() / 2);
    const juce::Point<int> release = press + juce::Point<int>(20, -15);

    DragPointer(editor, press, release);
    ASSERT_EQ(editor.GetPointCount(), 3);
    EXPECT_EQ(Centre(editor.GetPoint(1)), release) << "the new point follows the press's drag";
    EXPECT_GT(DifferingPixels(before, Picture()), 50) << "the line bends through it";

    // To the right of the first added point, so this one takes index 2 and the first keeps index
    // 1. From the editor's middle it lies 80 pixels right and 25 down: 20 + 60 and -15 + 40.
    const juce::Point<int> second = release + juce::Point<int>(60, 40);
    PointerTo(editor, second);
    ClickPointer();
    ASSERT_EQ(editor.GetPointCount(), 4);
    EXPECT_EQ(Centre(editor.GetPoint(1)), release) << "a later press leaves the other points in place";
    EXPECT_EQ(Centre(editor.GetPoint(2)), second);

    // X button 3 is the right one. Each press lands on an added point's centre, taking the count
    // from 4 to 3 to 2.
    for (const juce::Point<int> at : {second, release}) {
        PointerTo(editor, at);
        ClickPointer(3);
    }
    EXPECT_EQ(editor.GetPointCount(), 2);
    // With the added points gone, index 1 is the last end again.
    const juce::Point<int> end = Centre(editor.GetPoint(1));
    // The end's centre is at x = width, one pixel past the editor's last column, so the press is
    // moved 2 pixels left and down to fall inside the editor.
    PointerTo(editor, end + juce::Point<int>(-2, 2));
    ClickPointer(3);
    EXPECT_EQ(editor.GetPointCount(), 2) << "the last point stays";
    EXPECT_EQ(Centre(editor.GetPoint(1)), juce::Point<int>(editor.getWidth(), 0));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryModulationCurveTest : public GalleryPointerTest {
protected:
    GalleryModulationCurveTest() : GalleryPointerTest("Sequencers and envelopes") {}
    juce::Component& Curve() { return PageComponent("Curve"); }
    juce::Point<int> PixelOf(double x, double y) { return ModulationCurvePixel(Curve(), x, y); }
    double CurveX(int px) { return ModulationCurveX(Curve(), px); }
    double CurveY(int py) { return ModulationCurveY(Curve(), py); }
};

TEST_F(GalleryModulationCurveTest, TheNearestHandleJumpsToThePointerAndFollowsItTheStartOnlyUpAndDown)
{
    // Pressed 3 pixels right of the handle and 2 below it, to tell a jump from a drag that keeps
    // its grab offset: the handle must end at the pointer itself, 23 pixels right and 14 up from
    // where it was, not 20 and 16.
    const juce::Point<int> control = PixelOf(Value("Curve Control X"), Value("Curve Control Y")) +
                                     juce::Point<int>(3, 2);
    const juce::Point<int> moved = control + juce::Point<int>(20, -16);
    DragPointer(Curve(), control, moved);
    EXPECT_NEAR(Value("Curve Control X"), CurveX(moved.x), 1e-4);
    EXPECT_NEAR(Value("Curve Control Y"), CurveY(moved.y), 1e-4);

    // Read after the first drag, so the comparison below covers the second drag alone.
    const float endBefore = Value("Curve End");
    const juce::Point<int> start = PixelOf(0.0, Value("Curve Start"));
    // The 30 pixels sideways have no start value to change; the control's X, checked below, shows
    // that they did not move that handle instead.
    const juce::Point<int> raised = start + juce::Point<int>(30, -24);
    DragPointer(Curve(), start, raised);
    EXPECT_NEAR(Value("Curve Start"), CurveY(raised.y), 1e-4);
    EXPECT_NEAR(Value("Curve Control X"), CurveX(moved.x), 1e-4) << "the other handles stay";
    EXPECT_FLOAT_EQ(Value("Curve End"), endBefore);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
