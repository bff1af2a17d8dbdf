/*
 * Builds the envelope editor from XML over a fake parameter model, drives it with synthetic mouse
 * events, slot calls and parameter changes, and checks the values written back and the pixels
 * shown. The fixture fills the model before the build; a test that needs another start value or a
 * further parameter puts it there first, since the editor reads the model while it is built. After
 * the build, a change through the model's Set reaches the editor as a parameter change. The
 * expected numbers follow from the 800 pixel width and the 200 pixel level range.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::MouseAt;

// Ids 1 to 8 belong to the four point slots and 9 to 11 to the three curves, so these two follow
// directly. Ids from 14 on are free for the parameters a single test adds.
constexpr int kCount = 12;
constexpr int kSnap = 13;

// Ids of point slot i: x 2i + 1, y 2i + 2; curve of segment k: 9 + k.
int XId(int slot)
{
    return 2 * slot + 1;
}

// An 800 x 264 editor of 4 point slots (64-pixel points: y pixel = 32 + (1 - y) x 200) showing
// three points at x 0, 0.5 and 1, all at half height, with the curves 0.5, 0.3 and 0.5.
class MultiSegmentTest : public Testing::EnvelopeEditorsTest {
protected:
    MultiSegmentTest()
    {
        for (int slot = 0; slot < 4; ++slot) {
            model.Add(XId(slot), 0, 0.5f * static_cast<float>(slot));
            model.Add(XId(slot) + 1, 0, 0.5f);
        }
        for (int k = 0; k < 3; ++k)
            model.Add(9 + k, 0, k == 1 ? 0.3f : 0.5f);
        // The parameter has 4 steps and holds the index of the last shown point: 2/3 is index 2,
        // hence three points. Four points read 1 and two points 1/3.
        AddNamed(kCount, "EnvelopLastActivePointIndex", 2.0f / 3.0f, 4);
        AddNamed(kSnap, "Snap To Grid", 0.0f);
    }
    // Puts the ids 1 to last, in order, before the ones in more. The order matters because the
    // editor tells points and curves by position. With last 12 and more {14, 15} the list runs 1
    // to 12, 14, 15 and leaves out the snap parameter.
    static std::string Params(int last, std::vector<int> more = {})
    {
        std::string params;
        for (int id = 1; id <= last; ++id)
            more.insert(more.begin() + id - 1, id);
        for (const int id : more)
            params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        return params;
    }
    static std::string Element(const std::string& attributes, int lastParam = kCount,
                               const std::vector<int>& more = {})
    {
        return R"(<multisegment title="M" x="0" y="0" w="800" h="264" )" + attributes + ">" +
               Params(lastParam, more) + "</multisegment>";
    }
    // The default lastParam ends the list at the point count, so no grid size is needed; a test of
    // snapping passes kSnap and gives one.
    BasicMultiPointEnvelopEditor& BuildEditor(
        const std::string& attributes = R"(segment-color="ffff0000" max-points="4")", int lastParam = kCount,
        const std::vector<int>& more = {})
    {
        // The model outlives each editor, and a test may build several; a parameter must not
        // notify a view that is gone.
        for (auto& [id, parameter] : model.parameters)
            parameter.views.clear();  // the views of an earlier build go with it
        EXPECT_TRUE(BuildComponents(Element(attributes, lastParam, more)));
        return Built<BasicMultiPointEnvelopEditor>("M");
    }
    // Drags point `index` by dx, dy pixels.
    static void DragPoint(BasicMultiPointEnvelopEditor& editor, int index, float dx, float dy,
                          juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        // The press is at the centre of the 64 pixel point, so dx and dy are the way its centre is
        // asked to go. No release is sent: what a test then finds in the model was written during
        // the drag.
        DraggablePoint& point = editor.GetPoint(index);
        point.mouseDown(MouseAt(point, 32.0f, 32.0f, mods));
        point.mouseDrag(MouseAt(point, 32.0f + dx, 32.0f + dy, 32.0f, 32.0f, mods));
    }
    static void RightClick(BasicMultiPointEnvelopEditor& editor, int index)
    {
        DraggablePoint& point = editor.GetPoint(index);
        // Both events are needed, because a point is removed on the release and not on the press.
        point.mouseDown(MouseAt(point, 32.0f, 32.0f, juce::ModifierKeys::rightButtonModifier));
        point.mouseUp(MouseAt(point, 32.0f, 32.0f, juce::ModifierKeys::rightButtonModifier));
    }
    float Value(int id) { return model.parameters.at(id).value; }
    // The editor with "Edited X" (14) and "Edited Y" (15), on the desktop: they follow the selected
    // point only while it shows.
    BasicMultiPointEnvelopEditor& ShowEditorWithEditedPoint()
    {
        AddNamed(14, "Edited X", 0.0f);
        AddNamed(15, "Edited Y", 0.0f);
        BasicMultiPointEnvelopEditor& editor =
            BuildEditor(R"(segment-color="ffff0000" max-points="4")", kCount, {14, 15});
        // The handlers for the edited x and y return early unless isShowing() holds, which takes a
        // visible root on the desktop. A test using this helper takes the root off the desktop
        // again at its end.
        root->addToDesktop(0);
        root->setVisible(true);
        return editor;
    }
};

// Each case lacks one thing only, so the message found must come from that setting. The last case
// differs from a valid element just by listing the snap parameter, which makes the grid size
// necessary.
TEST_F(MultiSegmentTest, AMissingOrTooSmallSettingFailsTheLoad)
{
    struct Case {
        const char* what;
        std::string attributes;
        int lastParam;
        const char* error;
    };
    const Case cases[] = {
        {"one point slot", R"(segment-color="ffff0000" max-points="1")", kCount,
         "BasicMultiPointEnvelopEditor needs at least 2 points"},
        {"no colour", R"(max-points="4")", kCount, "segment-color"},
        {"no slots", R"(segment-color="ffff0000")", kCount, "max-points"},
        {"snapping without a grid", R"(segment-color="ffff0000" max-points="4")", kSnap, "grid-size"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(BuildError(Element(c.attributes, c.lastParam)), HasSubstr(c.error)) << c.what;
}

TEST_F(MultiSegmentTest, TheEditorShowsThePointsOfItsParameters)
{
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetPointCount(), 3);
    // x 0.5 of 800 is 400, and level 0.5 gives 32 + 0.5 x 200 = 132.
    EXPECT_EQ(editor.GetPointCentre(1), juce::Point<int>(400, 132));
    EXPECT_EQ(editor.GetPointCentre(2), juce::Point<int>(800, 132));
    EXPECT_EQ(editor.GetSelectedPoint(), 0);

    model.Set(XId(1) + 1, 1.0f);
    EXPECT_EQ(editor.GetPointCentre(1).y, 32) << "a level of 1 at the top";
    // Raising the count alone brings in slot 3, whose values were in the model all along.
    model.Set(kCount, 1.0f);
    EXPECT_EQ(editor.GetPointCount(), 4);
}

// The click at 600 falls between the points at 400 and 800 and gives x 600 / 800 = 0.75 at level
// 0.5. The new point takes slot 2, so the old last point has to move up to slot 3 with its values.
TEST_F(MultiSegmentTest, AClickBetweenTwoPointsInsertsOneThereAsOneUndoStep)
{
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    editor.mouseUp(MouseAt(editor, 600.0f, 132.0f));

    ASSERT_EQ(editor.GetPointCount(), 4);
    EXPECT_EQ(editor.GetSegmentCount(), 3) << "the new segment has its handle";
    EXPECT_EQ(editor.GetSelectedPoint(), 2);
    EXPECT_FLOAT_EQ(Value(kCount), 1.0f) << "four points of four";
    EXPECT_FLOAT_EQ(Value(XId(2)), 0.75f);
    EXPECT_FLOAT_EQ(Value(XId(2) + 1), 0.5f);
    EXPECT_FLOAT_EQ(Value(XId(3)), 1.0f) << "the last point moved to slot 3";
    // Id 10 is the curve of segment 1, the one that was split; its first part keeps 0.3 and the
    // new segment 2, id 11, gets 0.5, which means no bend.
    EXPECT_FLOAT_EQ(Value(10), 0.3f) << "the segment before keeps its curve";
    EXPECT_FLOAT_EQ(Value(11), 0.5f) << "the segment after is straight";
    EXPECT_THAT(recorder.steps, ElementsAre("M : Adding Point"));
    EXPECT_THAT(recorder.closings, ElementsAre("End"));
}

TEST_F(MultiSegmentTest, WithoutAnUndoHistoryAPointIsAddedAllTheSame)
{
    // Taken away before the build, so the editor never meets a history; the recorder's empty list
    // then shows that no step reached it.
    presets.undoRecorder = nullptr;
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_EQ(editor.GetPointCount(), 4);
    EXPECT_FLOAT_EQ(Value(kCount), 1.0f);
    EXPECT_TRUE(recorder.steps.empty());
}

TEST_F(MultiSegmentTest, InsideAnOpenStepOfAnotherEditNoStepIsOpened)
{
    // The step is left open on purpose: the point's writes belong to it, and a second name in the
    // list would mean a nested step.
    recorder.BeginTransaction("Preset load", false);
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_THAT(recorder.steps, ElementsAre("Preset load")) << "no step of its own inside another";
}

TEST_F(MultiSegmentTest, AFullEditorAddsNothingOnAClick)
{
    // The count is set to index 3 of 3 directly in the model, before there is an editor. The later
    // check for no writes thus sees only what the click causes.
    model.parameters[kCount].value = 1.0f;
    model.parameters[XId(2)].value = 0.75f;
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetPointCount(), 4);
    editor.mouseDown(MouseAt(editor, 500.0f, 132.0f));
    EXPECT_EQ(editor.GetPointCount(), 4);
    EXPECT_TRUE(model.Writes(kCount).empty());
    EXPECT_TRUE(recorder.steps.empty());
}

TEST_F(MultiSegmentTest, ADraggedPointWritesItsPositionBetweenItsNeighbours)
{
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    // The centre goes from (400, 132) to (300, 32): x is 300 / 800 = 0.375 and the level reaches
    // 1.
    DragPoint(editor, 1, -100.0f, -100.0f);
    EXPECT_FLOAT_EQ(Value(XId(1)), 0.375f);
    EXPECT_FLOAT_EQ(Value(XId(1) + 1), 1.0f);
    EXPECT_EQ(editor.GetPointCentre(1), juce::Point<int>(300, 32));

    // This drag asks for x 1000 and a y far below the range; both are limited, x by the last point
    // at 800 and the level by 0.
    DragPoint(editor, 1, 700.0f, 500.0f);
    EXPECT_FLOAT_EQ(Value(XId(1)), 1.0f) << "stopped at the last point";
    EXPECT_FLOAT_EQ(Value(XId(1) + 1), 0.0f) << "the bottom";
    // The last point is constrained unless the element says otherwise, so a drag to the left
    // leaves its x at 1.
    DragPoint(editor, 2, -500.0f, 0.0f);
    EXPECT_FLOAT_EQ(Value(XId(2)), 1.0f) << "the last point stays at the end";
}

// Goes through the three outcomes of a right click: refused on the first point, carried out on an
// inner point, and refused again once two points are left.
TEST_F(MultiSegmentTest, ARightClickOnAnInnerPointRemovesItOnRelease)
{
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    const auto right = juce::ModifierKeys::rightButtonModifier;
    DraggablePoint& first = editor.GetPoint(0);
    first.mouseDown(MouseAt(first, 32.0f, 32.0f, right));
    first.mouseUp(MouseAt(first, 32.0f, 32.0f, right));
    EXPECT_EQ(editor.GetPointCount(), 3) << "the first point stays";

    DraggablePoint& inner = editor.GetPoint(1);
    inner.mouseDown(MouseAt(inner, 32.0f, 32.0f, right));
    EXPECT_EQ(editor.GetPointCount(), 3) << "not before the release";
    inner.mouseUp(MouseAt(inner, 32.0f, 32.0f, right));
    ASSERT_EQ(editor.GetPointCount(), 2);
    EXPECT_FLOAT_EQ(Value(kCount), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Value(XId(1)), 1.0f) << "the last point moved down to slot 1";
    // A single entry also shows that the refused click on the first point opened no step.
    EXPECT_THAT(recorder.steps, ElementsAre("M : Removing Point"));

    DraggablePoint& last = editor.GetPoint(1);
    last.mouseDown(MouseAt(last, 32.0f, 32.0f, right));
    last.mouseUp(MouseAt(last, 32.0f, 32.0f, right));
    EXPECT_EQ(editor.GetPointCount(), 2) << "two points are the least";
}

TEST_F(MultiSegmentTest, DraggingASegmentHandleBendsItsCurveAndTenTimesSlowerWithCtrl)
{
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" max-tension="10")");
    model.Set(XId(1) + 1, 1.0f);  // segment 0 rises from the middle to the top
    ASSERT_EQ(editor.GetSegmentCount(), 2);
    BendableSegment& handle = editor.GetSegment(0);
    // The handle sits halfway along its segment, which runs from pixel 0 to 400.
    EXPECT_EQ(handle.getBounds().getCentre().x, 200);

    const auto drag = [&](float dy, juce::ModifierKeys mods) {
        handle.mouseDown(MouseAt(handle, 13.0f, 19.0f, mods));
        handle.mouseDrag(MouseAt(handle, 13.0f, 19.0f + dy, 13.0f, 19.0f, mods));
        handle.mouseUp(MouseAt(handle, 13.0f, 19.0f + dy, 13.0f, 19.0f, mods));
        return model.parameters.at(9).value;
    };
    const float coarse = drag(50.0f, juce::ModifierKeys::leftButtonModifier);
    // The parameter maps to a bend of max-tension x (2 x value - 1), so 0.5 is straight and the
    // ends are -10 and 10. A bend of 1.71828 either way is a value about 0.086 from the middle.
    const float bend = 10.0f * (2.0f * coarse - 1.0f);
    EXPECT_NEAR(std::abs(bend), 1.71828f, 1e-3f) << "e - 1 the one way";

    // Both drags must start from a straight segment to be comparable, so the first bend is undone
    // here.
    model.Set(9, 0.5f);
    EXPECT_FLOAT_EQ(editor.GetSegment(0).GetBend(), 0.0f) << "the parameter straightens it";
    const float fine = drag(500.0f, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier |
                                                       juce::ModifierKeys::ctrlModifier));
    // Compared with the signed bend, so ten times the distance with Ctrl must give the same amount
    // in the same direction.
    EXPECT_NEAR(10.0f * (2.0f * fine - 1.0f), bend, 1e-3f) << "500 pixels with Ctrl";
}

TEST_F(MultiSegmentTest, TheGridSizeSlotChoosesTheColumns)
{
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" grid-size="8")", kSnap);
    EXPECT_EQ(editor.GetGridSize(), 8);
    // A larger size gives fewer, wider columns. Each of the three values leads to a different
    // count, none of them the 8 of the element, so a call without effect would show.
    for (const auto& [size, columns] : {std::pair(0.2, 128), std::pair(0.5, 64), std::pair(0.9, 32)}) {
        DeclarativeUI::Testing::CallSlot<void(double, double)>(editor, "SetGridSize", size, 0.0);
        EXPECT_EQ(editor.GetGridSize(), columns) << size;
    }
}

TEST_F(MultiSegmentTest, WithSnappingAPointNearAColumnLandsOnIt)
{
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" grid-size="8" magnetism="0.2")", kSnap);
    model.Set(kSnap, 1.0f);
    ASSERT_TRUE(editor.IsSnapActive());
    // The drag ends at 285 pixels, 0.15 columns from column 3 and within the magnetism of 0.2, so
    // x becomes 3/8, which is pixel 300.
    DragPoint(editor, 1, -115.0f, 0.0f);  // 2.85 columns of 100 pixels
    EXPECT_FLOAT_EQ(Value(XId(1)), 3.0f / 8.0f);
    // From there the point goes to 270 pixels, 0.3 columns away from column 3 and out of reach, so
    // it keeps the unsnapped 2.7/8.
    DragPoint(editor, 1, -30.0f, 0.0f);  // from 300 to 2.7 columns
    EXPECT_FLOAT_EQ(Value(XId(1)), 2.7f / 8.0f);
}

TEST_F(MultiSegmentTest, OnlyTheEditingStatusTakesClicks)
{
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" index="2")");
    // The slot's number counts from 0 and the index attribute from 1: index 2 answers to number 1
    // and ignores 0.
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 0, 1);
    EXPECT_EQ(editor.GetStatus(), 3) << "another editor's number";
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 1, 1);
    EXPECT_EQ(editor.GetStatus(), 1);
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_EQ(editor.GetPointCount(), 3);
    // Both start as true, so a false afterwards can only come from the call.
    bool clicks = true;
    bool childClicks = true;
    editor.GetPoint(1).getInterceptsMouseClicks(clicks, childClicks);
    EXPECT_FALSE(clicks) << "the points are locked too";
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 1, 3);
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_EQ(editor.GetPointCount(), 4);
}

// Rates: 800 pixels over 3 rates of 266 pixels; the points at 0, 0 + 0.5 x 266 and 133 + 1 x 266.
TEST_F(MultiSegmentTest, RatesPlacePointsByDistanceAndADragLeavesTheFollowingPointsInPlace)
{
    BasicMultiPointEnvelopEditor& editor = BuildEditor(
        R"(segment-color="ffff0000" max-points="4" x-relative="1" using-rates="1" constrained-last-point="0")");
    ASSERT_EQ(editor.GetPointCentre(1).x, 133);
    ASSERT_EQ(editor.GetPointCentre(2).x, 399);

    // Point 1 goes from 133 to 200 pixels, so its rate grows from 0.5 to about 0.752. The next
    // rate loses the same 0.252, which holds point 2 at 399.
    DragPoint(editor, 1, 67.0f, 0.0f);
    EXPECT_NEAR(Value(XId(1)), 200.0f / 266.0f, 1e-5f);
    EXPECT_NEAR(Value(XId(2)), 1.0f - (200.0f / 266.0f - 0.5f), 1e-5f) << "the next rate shrinks";
    EXPECT_EQ(editor.GetPointCentre(1).x, 200);

    const auto shift =
        juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
    const float rate = Value(XId(2));
    // With Shift the next rate is left alone, so point 2 moves along with point 1, now a full rate
    // of 266 pixels from the start. The tolerance of one pixel allows for rounding to whole
    // pixels.
    DragPoint(editor, 1, 66.0f, 0.0f, shift);
    EXPECT_FLOAT_EQ(Value(XId(1)), 1.0f);
    EXPECT_FLOAT_EQ(Value(XId(2)), rate) << "with Shift the following points come along";
    EXPECT_NEAR(editor.GetPointCentre(2).x, 266 + 266.0f * rate, 1.0f);
}

// Inverted rates: point 1 at rate 1 - 0.5 (133), point 2 at rate 1 - 0 (399).
TEST_F(MultiSegmentTest, InsertingAndRemovingAPointKeepsTheInvertedRatesOfTheOthers)
{
    // An inverted value of 0 is a full rate, which puts point 2 at 133 + 266 = 399.
    model.parameters[XId(2)].value = 0.0f;
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" x-relative="1" )"
                    R"(using-rates="1" inverted-rates="1" constrained-last-point="0")");
    ASSERT_EQ(editor.GetPointCentre(2).x, 399);
    // 266 is halfway between 133 and 399, so the full rate splits into two halves of 133 pixels,
    // each stored as 1 - 0.5. Removing the new point has to join them into one rate again, stored
    // as 0.
    editor.mouseDown(MouseAt(editor, 266.0f, 132.0f));
    editor.mouseUp(MouseAt(editor, 266.0f, 132.0f));
    ASSERT_EQ(editor.GetPointCount(), 4);
    EXPECT_FLOAT_EQ(Value(XId(2)), 0.5f) << "half a rate after point 1";
    EXPECT_FLOAT_EQ(Value(XId(3)), 0.5f) << "the old point 2 keeps its place";
    EXPECT_EQ(editor.GetPointCentre(3).x, 399);

    RightClick(editor, 2);
    ASSERT_EQ(editor.GetPointCount(), 3);
    EXPECT_FLOAT_EQ(Value(XId(2)), 0.0f) << "a full rate again";
    EXPECT_EQ(editor.GetPointCentre(2).x, 399);
}

TEST_F(MultiSegmentTest, ARelativeMoveCarriesTheFollowingPoints)
{
    struct Case {
        const char* what;
        const char* attributes;
        juce::ModifierKeys mods;
        float following;
    };
    const auto left = juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier);
    const Case cases[] = {
        {"a plain drag", "", left, 0.5f},
        {"Shift", "", left.withFlags(juce::ModifierKeys::shiftModifier), 0.625f},
        {"forced", R"(force-relative-move="1")", left, 0.625f},
    };
    for (const Case& c : cases) {
        // The previous case moved the points, so each one sets them back before it builds its
        // editor.
        model.parameters[XId(1)].value = 0.25f;
        model.parameters[XId(2)].value = 0.5f;
        BasicMultiPointEnvelopEditor& editor = BuildEditor(
            std::string(R"(segment-color="ffff0000" max-points="4" constrained-last-point="0" )") +
            c.attributes);
        // 100 pixels are 0.125 of the width: point 1 goes from 0.25 to 0.375, and a following
        // point that is carried along goes from 0.5 to 0.625. The last point must be unconstrained
        // for this, or it would stay at 1.
        DragPoint(editor, 1, 100.0f, 0.0f, c.mods);
        EXPECT_FLOAT_EQ(Value(XId(1)), 0.375f) << c.what;
        EXPECT_FLOAT_EQ(Value(XId(2)), c.following) << c.what;
    }
}

TEST_F(MultiSegmentTest, RandomnessMarkersFollowTheirPointsAndTheFirstPointHasNoXRandomness)
{
    // The names count points from 1, so RandX1 belongs to the first point and RandY2 to point 1,
    // whose marker is checked.
    AddNamed(14, "RandX1", 0.0f);
    AddNamed(15, "RandY2", 0.6f);
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" show-random="1")", kCount, {14, 15});
    ASSERT_NE(editor.GetMarker(1), nullptr);
    // The rectangle is centred on the point: 300 + 100 = 400 and 66 + 66 = 132.
    EXPECT_EQ(editor.GetMarker(1)->getBounds(), juce::Rectangle<int>(300, 66, 200, 132));
    EXPECT_FLOAT_EQ(editor.GetValues().randomY[1], 0.6f);

    // This arrives as the x amount of the first point, which cannot move sideways, so
    // OnRandomParamChanged resets it.
    model.Set(14, 0.4f);
    EXPECT_FLOAT_EQ(Value(14), 0.0f) << "written back as 0";
    DragPoint(editor, 1, 0.0f, -100.0f);
    EXPECT_EQ(editor.GetMarker(1)->getBounds().getCentre(), editor.GetPointCentre(1));

    // Hiding the randomness takes away the markers and leaves the points as they are.
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "ShowRandom", 0);
    EXPECT_EQ(editor.GetMarker(1), nullptr);
    EXPECT_EQ(editor.GetPointCount(), 3);
}

TEST_F(MultiSegmentTest, LinkedEndsShareTheirLevel)
{
    struct Case {
        const char* what;
        const char* attributes;
        std::vector<int> more;
        float linkValue;
    };
    const Case cases[] = {
        {"by attribute", R"(link-first-last="1")", {}, 0.0f},
        {"by parameter", "", {14}, 1.0f},
        {"by an inverted parameter", R"(invert-link-param="1")", {14}, 0.0f},
    };
    for (const Case& c : cases) {
        // The parameter starts at the opposite of the linking value, so the Set below is a real
        // change from unlinked to linked; only that change copies the level. In the attribute case
        // it is not in the list and has no say.
        AddNamed(14, "LinkFirstAndLast", 1.0f - c.linkValue);
        model.parameters[XId(0) + 1].value = 0.5f;
        model.parameters[XId(2) + 1].value = 0.25f;
        BasicMultiPointEnvelopEditor& editor = BuildEditor(
            std::string(R"(segment-color="ffff0000" max-points="4" )") + c.attributes, kCount, c.more);
        if (!c.more.empty())
            model.Set(14, c.linkValue);
        ASSERT_TRUE(editor.IsLinked()) << c.what;
        if (!c.more.empty()) {
            EXPECT_FLOAT_EQ(Value(XId(2) + 1), 0.5f)
                << c.what << ": on linking the last takes the first level";
        }
        // 70 pixels are 0.35 of the level range; in the parameter cases the last point goes from
        // 0.5 to 0.85. The check against 0.5 shows that the first point really followed and that
        // the two levels were not merely equal before.
        DragPoint(editor, 2, 0.0f, -70.0f);
        EXPECT_FLOAT_EQ(Value(XId(0) + 1), Value(XId(2) + 1)) << c.what;
        EXPECT_NE(Value(XId(0) + 1), 0.5f) << c.what;
        EXPECT_EQ(editor.GetPointCentre(0).y, editor.GetPointCentre(2).y) << c.what;
    }
}

TEST_F(MultiSegmentTest, TheScaleParameterScalesTheDrawnCurveFromTheBottom)
{
    model.parameters[XId(1) + 1].value = 1.0f;  // the middle point at the top: pixel 32
    AddNamed(14, "Scale", 1.0f);
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4")", kCount, {14});
    // The path closes along the bottom: it holds what is filled below the curve.
    const struct {
        float value;  // the drawn scale is 2 x value - 1
        float top;
        bool fillsUnderTheMiddle;  // at (400, 200)
    } cases[] = {
        {1.0f, 32.0f, true},
        {0.75f, 148.0f, true},
        {0.0f, 132.0f, false},  // upside down: the middle point drawn at 232
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        model.Set(14, c.value);
        const juce::Path& drawn = editor.GetCurvePath();
        EXPECT_NEAR(drawn.getBounds().getY(), c.top, 1.0f);
        EXPECT_EQ(drawn.contains(400.0f, 200.0f), c.fillsUnderTheMiddle);
        EXPECT_EQ(editor.GetPointCentre(1).y, 32) << "the points stay where they are edited";
    }
}

TEST_F(MultiSegmentTest, PinnedEndsKeepTheirPlaces)
{
    AddNamed(14, "Bipolar", 0.0f);
    BasicMultiPointEnvelopEditor& pinned =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" zero-first-last="1")", kCount, {14});
    // The drag would raise the first point to level 1; the check is for no write at all, which is
    // stricter than finding the old value again.
    DragPoint(pinned, 0, 0.0f, -100.0f);
    EXPECT_TRUE(model.Writes(XId(0) + 1).empty()) << "the first point does not move";
    model.Set(14, 1.0f);
    EXPECT_FLOAT_EQ(Value(XId(0) + 1), 0.5f) << "bipolar ends sit in the middle";
    model.Set(14, 0.0f);
    // The last level began at 0.5, so this 0 was written when bipolar was switched off.
    EXPECT_FLOAT_EQ(Value(XId(2) + 1), 0.0f);

    BasicMultiPointEnvelopEditor& zeroLast =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" zero-last-y="1" constrained-last-point="0")");
    // The last point is left unconstrained here, so it is the zero-last-y attribute that holds the
    // level.
    DragPoint(zeroLast, 2, 0.0f, -100.0f);
    EXPECT_FLOAT_EQ(Value(XId(2) + 1), 0.0f) << "the last level stays 0";
    // Three points are shown, so the refusal does not come from the minimum of two.
    RightClick(zeroLast, 2);
    EXPECT_EQ(zeroLast.GetPointCount(), 3) << "nor is the last point removed";
}

TEST_F(MultiSegmentTest, TheEditedXAndYFollowTheSelectedPointBothWays)
{
    BasicMultiPointEnvelopEditor& editor = ShowEditorWithEditedPoint();
    // Selecting the point reports its place to both parameters, which started at 0.
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "SetEditedPoint", 1);
    EXPECT_FLOAT_EQ(Value(14), 0.5f);
    EXPECT_FLOAT_EQ(Value(15), 0.5f);

    // 0.9 lies between the neighbours at 0 and 1, so it is taken unchanged: 0.9 x 800 = 720.
    model.Set(14, 0.9f);
    model.Set(15, 1.0f);
    EXPECT_FLOAT_EQ(Value(XId(1)), 0.9f);
    EXPECT_EQ(editor.GetPointCentre(1), juce::Point<int>(720, 32));

    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "SetEditedPoint", 0);
    // OnEditedXChanged holds the first point at 0 and writes that back to the edited parameter.
    model.Set(14, 0.4f);
    EXPECT_FLOAT_EQ(Value(14), 0.0f) << "the first point stays at 0";
    // The way back: the point's own parameter changes, and ReportEditedValue passes the level on
    // because the point is selected.
    model.Set(XId(0) + 1, 0.75f);
    EXPECT_FLOAT_EQ(Value(15), 0.75f) << "a level change of the selected point";
    root->removeFromDesktop();
}

TEST_F(MultiSegmentTest, DuringABlockSwitchTheEditedPointNeitherReportsNorFollows)
{
    BasicMultiPointEnvelopEditor& editor = ShowEditorWithEditedPoint();
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "SetEditedPoint", 1);
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "UpdatingParamBlock", 1);
    model.Set(XId(1) + 1, 0.25f);
    EXPECT_FLOAT_EQ(Value(15), 0.5f) << "the new block's level is not reported";
    // Sends the value the parameter already holds, as a block switch does when it sends everything
    // again. Without the guard the point would lose the new block's 0.25.
    model.Set(15, 0.5f);
    EXPECT_FLOAT_EQ(Value(XId(1) + 1), 0.25f) << "nor does the point take the edited level";
    // The point itself does follow the new block: 32 + 0.75 x 200 = 182.
    EXPECT_EQ(editor.GetPointCentre(1).y, 182);

    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "UpdatingParamBlock", 0);
    model.Set(15, 1.0f);
    EXPECT_FLOAT_EQ(Value(XId(1) + 1), 1.0f) << "after the switch the edited level moves the point";
    root->removeFromDesktop();
}

TEST_F(MultiSegmentTest, ThePlayheadLineStandsInTheSegmentBeingPlayed)
{
    AddNamed(14, "Feedback Current Phase", 0.0f, 4);
    AddNamed(15, "Current Phase Position", 0.0f);
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" display-feedback-line="1")", kCount, {14, 15});
    const auto alpha = [](const juce::Image& image, int x, int y) {
        return image.getPixelAt(x, y).getAlpha();
    };
    // The phase is still at index 0, for which no line is drawn, so the pixel at the later line
    // position looks like its neighbour in the fill.
    model.Set(15, 0.5f);
    const juce::Image still = Testing::Render(editor);
    EXPECT_EQ(alpha(still, 587, 200), alpha(still, 560, 200)) << "no segment played";
    // 2/3 of 4 steps is index 2, the second segment, from 400 to 800 pixels; position 0.5 puts the
    // playhead at 600.
    model.Set(14, 2.0f / 3.0f);
    ASSERT_EQ(editor.GetPlayheadSegment(), 2);
    const juce::Image image = Testing::Render(editor);
    // Column 560 holds only the fill under the curve and serves as the reference, so the
    // difference in alpha is due to the line.
    EXPECT_GT(alpha(image, 587, 200), alpha(image, 560, 200) + 100) << "600 - 0.4 x 64 / 2, under the curve";
    // Both ends of the segment are at half height, pixel 132, so y 100 is above the curve and must
    // stay empty.
    EXPECT_EQ(alpha(image, 587, 100), 0) << "the line starts on the curve";
}

TEST_F(MultiSegmentTest, TheLastPointPositionIsSentWhenAskedInTheDisplayedStates)
{
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    std::vector<double> sent;
    Testing::RecordLastPointPositions(editor, sent);
    DeclarativeUI::Testing::CallSlot<void()>(editor, "LastPtPositionAsked");
    // The element gives no index, and such an editor answers to number 0. Status 1 is not a
    // displayed state, so the second request must add nothing to the list.
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 0, 1);
    DeclarativeUI::Testing::CallSlot<void()>(editor, "LastPtPositionAsked");
    // The centre is at 800 and the point reaches 32 pixels further, so the position sent can
    // exceed 1.
    EXPECT_THAT(sent, ElementsAre(832.0 / 800.0)) << "the right edge of the last point";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
