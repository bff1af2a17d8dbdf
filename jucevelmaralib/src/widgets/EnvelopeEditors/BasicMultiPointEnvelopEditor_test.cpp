#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::MouseAt;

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
        AddNamed(kCount, "EnvelopLastActivePointIndex", 2.0f / 3.0f, 4);
        AddNamed(kSnap, "Snap To Grid", 0.0f);
    }
    static std::string Params(int last)
    {
        std::string params;
        for (int id = 1; id <= last; ++id)
            params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        return params;
    }
    static std::string Element(const std::string& attributes, int lastParam = kCount)
    {
        return R"(<multisegment title="M" x="0" y="0" w="800" h="264" )" + attributes + ">" +
               Params(lastParam) + "</multisegment>";
    }
    BasicMultiPointEnvelopEditor& BuildEditor(
        const std::string& attributes = R"(segment-color="ffff0000" max-points="4")", int lastParam = kCount)
    {
        EXPECT_TRUE(BuildComponents(Element(attributes, lastParam)));
        return Built<BasicMultiPointEnvelopEditor>("M");
    }
    // Drags point `index` by dx, dy pixels.
    static void DragPoint(BasicMultiPointEnvelopEditor& editor, int index, float dx, float dy)
    {
        DraggablePoint& point = editor.GetPoint(index);
        point.mouseDown(MouseAt(point, 32.0f, 32.0f));
        point.mouseDrag(MouseAt(point, 32.0f + dx, 32.0f + dy, 32.0f, 32.0f));
    }
    float Value(int id) { return model.parameters.at(id).value; }
};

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
    EXPECT_EQ(editor.GetPointCentre(1), juce::Point<int>(400, 132));
    EXPECT_EQ(editor.GetPointCentre(2), juce::Point<int>(800, 132));
    EXPECT_EQ(editor.GetSelectedPoint(), 0);

    model.Set(XId(1) + 1, 1.0f);
    EXPECT_EQ(editor.GetPointCentre(1).y, 32) << "a level of 1 at the top";
    model.Set(kCount, 1.0f);
    EXPECT_EQ(editor.GetPointCount(), 4);
}

TEST_F(MultiSegmentTest, AClickBetweenTwoPointsInsertsOneThereAsOneUndoStep)
{
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    editor.mouseUp(MouseAt(editor, 600.0f, 132.0f));

    ASSERT_EQ(editor.GetPointCount(), 4);
    EXPECT_EQ(editor.GetSelectedPoint(), 2);
    EXPECT_FLOAT_EQ(Value(kCount), 1.0f) << "four points of four";
    EXPECT_FLOAT_EQ(Value(XId(2)), 0.75f);
    EXPECT_FLOAT_EQ(Value(XId(2) + 1), 0.5f);
    EXPECT_FLOAT_EQ(Value(XId(3)), 1.0f) << "the last point moved to slot 3";
    EXPECT_FLOAT_EQ(Value(10), 0.3f) << "the segment before keeps its curve";
    EXPECT_FLOAT_EQ(Value(11), 0.5f) << "the segment after is straight";
    EXPECT_THAT(recorder.steps, ElementsAre("M : Adding Point"));
    EXPECT_THAT(recorder.closings, ElementsAre("End"));
}

TEST_F(MultiSegmentTest, WithoutAnUndoHistoryAPointIsAddedAllTheSame)
{
    presets.undoRecorder = nullptr;
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_EQ(editor.GetPointCount(), 4);
    EXPECT_FLOAT_EQ(Value(kCount), 1.0f);
    EXPECT_TRUE(recorder.steps.empty());
}

TEST_F(MultiSegmentTest, InsideAnOpenStepOfAnotherEditNoStepIsOpened)
{
    recorder.BeginTransaction("Preset load", false);
    BasicMultiPointEnvelopEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_THAT(recorder.steps, ElementsAre("Preset load")) << "no step of its own inside another";
}

TEST_F(MultiSegmentTest, AFullEditorAddsNothingOnAClick)
{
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
    DragPoint(editor, 1, -100.0f, -100.0f);
    EXPECT_FLOAT_EQ(Value(XId(1)), 0.375f);
    EXPECT_FLOAT_EQ(Value(XId(1) + 1), 1.0f);
    EXPECT_EQ(editor.GetPointCentre(1), juce::Point<int>(300, 32));

    DragPoint(editor, 1, 700.0f, 500.0f);
    EXPECT_FLOAT_EQ(Value(XId(1)), 1.0f) << "stopped at the last point";
    EXPECT_FLOAT_EQ(Value(XId(1) + 1), 0.0f) << "the bottom";
    DragPoint(editor, 2, -500.0f, 0.0f);
    EXPECT_FLOAT_EQ(Value(XId(2)), 1.0f) << "the last point stays at the end";
}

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
    EXPECT_EQ(handle.getBounds().getCentre().x, 200);

    const auto drag = [&](float dy, juce::ModifierKeys mods) {
        handle.mouseDown(MouseAt(handle, 13.0f, 19.0f, mods));
        handle.mouseDrag(MouseAt(handle, 13.0f, 19.0f + dy, 13.0f, 19.0f, mods));
        handle.mouseUp(MouseAt(handle, 13.0f, 19.0f + dy, 13.0f, 19.0f, mods));
        return model.parameters.at(9).value;
    };
    const float coarse = drag(50.0f, juce::ModifierKeys::leftButtonModifier);
    const float bend = 10.0f * (2.0f * coarse - 1.0f);
    EXPECT_NEAR(std::abs(bend), 1.71828f, 1e-3f) << "e - 1 the one way";

    model.Set(9, 0.5f);
    EXPECT_FLOAT_EQ(editor.GetSegment(0).GetBend(), 0.0f) << "the parameter straightens it";
    const float fine = drag(500.0f, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier |
                                                       juce::ModifierKeys::ctrlModifier));
    EXPECT_NEAR(10.0f * (2.0f * fine - 1.0f), bend, 1e-3f) << "500 pixels with Ctrl";
}

TEST_F(MultiSegmentTest, TheGridSizeSlotChoosesTheColumns)
{
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" grid-size="8")", kSnap);
    EXPECT_EQ(editor.GetGridSize(), 8);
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
    DragPoint(editor, 1, -115.0f, 0.0f);  // 2.85 columns of 100 pixels
    EXPECT_FLOAT_EQ(Value(XId(1)), 3.0f / 8.0f);
    DragPoint(editor, 1, -30.0f, 0.0f);  // from 300 to 2.7 columns
    EXPECT_FLOAT_EQ(Value(XId(1)), 2.7f / 8.0f);
}

TEST_F(MultiSegmentTest, OnlyTheEditingStatusTakesClicks)
{
    BasicMultiPointEnvelopEditor& editor =
        BuildEditor(R"(segment-color="ffff0000" max-points="4" index="2")");
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 0, 1);
    EXPECT_EQ(editor.GetStatus(), 3) << "another editor's number";
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 1, 1);
    EXPECT_EQ(editor.GetStatus(), 1);
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_EQ(editor.GetPointCount(), 3);
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 1, 3);
    editor.mouseDown(MouseAt(editor, 600.0f, 132.0f));
    EXPECT_EQ(editor.GetPointCount(), 4);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
