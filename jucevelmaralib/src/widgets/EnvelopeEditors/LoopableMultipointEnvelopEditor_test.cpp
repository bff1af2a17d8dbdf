/*
 * Drives the whole editor through parameters, mouse events and its status slot, then compares
 * three things: the loop it holds, the parameter values it wrote, and where its pins or marks are.
 * Each test builds the editor from XML over a fixture model with five active points, so positions
 * can be worked out as multiples of 200 pixels.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopableMultipointEnvelopEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// These ids lie clear of 1 to 23, which the fixture uses for the envelope's own values.
constexpr int kLoopPointCount = 30;
constexpr int kLoopEnd = 31;
constexpr int kLoopBegin = 32;
constexpr int kLoopShown = 33;

// An 800 x 264 loopable editor of 8 point slots showing five points at x 0, 0.25, 0.5, 0.75 and
// 1 (centres 0, 200, 400, 600, 800), the loop from point 1 to point 3 shown.
class LoopableEditorTest : public Testing::EnvelopeEditorsTest {
protected:
    LoopableEditorTest()
    {
        // Slot s takes ids 2s + 1 for x and 2s + 2 for y, filling 1 to 16. The x of slots 5 to 7
        // is held at 1, beyond the five points in use. Seven more values at 0.5 follow as ids 17
        // to 23.
        for (int slot = 0; slot < 8; ++slot) {
            model.Add(2 * slot + 1, 0, std::min(0.25f * static_cast<float>(slot), 1.0f));
            model.Add(2 * slot + 2, 0, 0.5f);
        }
        for (int k = 0; k < 7; ++k)
            model.Add(17 + k, 0, 0.5f);
        // With 8 steps, index i is stored as i / 7, so 4/7 makes point 4 the last active one. The
        // loop names contain the texts the editor's constructor searches for; changing them would
        // leave the loop unbound.
        AddNamed(kLoopPointCount, "EnvelopLastActivePointIndex", 4.0f / 7.0f, 8);
        AddNamed(kLoopEnd, "Env Sustain Point", 3.0f / 7.0f, 8);
        AddNamed(kLoopBegin, "Env Loop Start", 1.0f / 7.0f, 8);
        AddNamed(kLoopShown, "Env Display Sust Point", 1.0f, 2);
    }
    LoopableMultipointEnvelopEditor& BuildEditor(const std::string& attributes = {})
    {
        std::string params;
        // The envelope values are listed in id order ahead of the named parameters.
        for (int id = 1; id <= 23; ++id)
            params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        for (int id = kLoopPointCount; id <= kLoopShown; ++id)
            params += R"(<multiple_params title="r)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        EXPECT_TRUE(BuildComponents(
            R"(<loopablemultisegment title="L" x="0" y="0" w="800" h="264" segment-color="ffff0000" max-points="8" )" +
            attributes + ">" + params + "</loopablemultisegment>"));
        return Built<LoopableMultipointEnvelopEditor>("L");
    }
    static std::pair<int, int> Loop(const LoopableMultipointEnvelopEditor& editor)
    {
        return {editor.GetLoop().start, editor.GetLoop().end};
    }
    // Turns a stored value back into an index; the added half rounds, so a 3/7 that comes out
    // slightly low still gives 3.
    int Index(int id) { return static_cast<int>(model.parameters.at(id).value * 7.0f + 0.5f); }
};

TEST_F(LoopableEditorTest, TheLoopKeepsItsPointsWhenTheUserInsertsOrRemovesOne)
{
    LoopableMultipointEnvelopEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetPointCount(), 5);
    ASSERT_EQ(Loop(editor), std::pair(1, 3));
    EXPECT_EQ(editor.GetPin(0).getX(), 200);
    EXPECT_EQ(editor.GetPin(1).getRight(), 600);

    // A click at 300 falls between points 1 and 2, at 200 and 400, so the new point gets index 2
    // and the end moves from 3 to 4.
    editor.mouseDown(MouseAt(editor, 300.0f, 132.0f));
    editor.mouseUp(MouseAt(editor, 300.0f, 132.0f));
    EXPECT_EQ(Loop(editor), std::pair(1, 4)) << "inserted at 2";
    EXPECT_EQ(Index(kLoopEnd), 4);
    EXPECT_EQ(Index(kLoopBegin), 1);
    EXPECT_EQ(editor.GetPin(1).getRight(), 600) << "the end pin stays on its point";

    const auto right = juce::ModifierKeys::rightButtonModifier;
    DraggablePoint& first = editor.GetPoint(1);
    // The removal happens on release, so both events are needed. Starting from {1, 4}, losing
    // point 1 lowers both boundaries to {0, 3}.
    first.mouseDown(MouseAt(first, 32.0f, 32.0f, right));
    first.mouseUp(MouseAt(first, 32.0f, 32.0f, right));
    EXPECT_EQ(Loop(editor), std::pair(0, 3)) << "point 1 removed";
    EXPECT_EQ(Index(kLoopBegin), 0);
    EXPECT_EQ(Index(kLoopEnd), 3);
}

TEST_F(LoopableEditorTest, RemovingTheLoopStartMovesTheLoopBack)
{
    LoopableMultipointEnvelopEditor& editor = BuildEditor();
    // Notify must be true, or the editor would leave the loop alone.
    editor.RemovePoint(1, true);
    EXPECT_EQ(Loop(editor), std::pair(0, 2));
}

TEST_F(LoopableEditorTest, ThePinsTakeTheNearestPointWithinTheRules)
{
    LoopableMultipointEnvelopEditor& editor = BuildEditor();
    LooperPin& end = editor.GetPin(1);
    end.mouseDown(MouseAt(end, 5.0f, 5.0f));
    // The pin is pressed at 5, so this is a move of 200 pixels: the line goes from 600 to 800,
    // nearest to point 4, and the rule holds the end at 3.
    end.mouseDrag(MouseAt(end, 205.0f, 5.0f, 5.0f, 5.0f));
    EXPECT_EQ(Loop(editor), std::pair(1, 3)) << "the last point is no loop end";
    // Still measured from the same press, 400 pixels to the left puts the line at 200, on the
    // start's own point, so the end stops at 2.
    end.mouseDrag(MouseAt(end, -395.0f, 5.0f, 5.0f, 5.0f));
    EXPECT_EQ(Loop(editor), std::pair(1, 2)) << "one point after the start";
    end.mouseUp(MouseAt(end, -395.0f, 5.0f, 5.0f, 5.0f));
    EXPECT_EQ(Index(kLoopEnd), 2);
}

TEST_F(LoopableEditorTest, APinTakesThePointNearestItsLoopLine)
{
    // Each pin's line is its boundary: the start pin's left edge, the end pin's right edge; the
    // points sit 200 pixels apart.
    LoopableMultipointEnvelopEditor& editor = BuildEditor();
    // The steps build on one another, each starting from the loop the one before left. The halfway
    // mark is 100 pixels: the start line at 200 moved by 90 stays with point 1, and moved by 110
    // it takes point 2.
    const struct {
        int pin;
        float travel;
        std::pair<int, int> loop;
    } steps[] = {{0, 90.0f, {1, 3}},   {0, 110.0f, {2, 3}}, {0, -90.0f, {2, 3}},
                 {0, -110.0f, {1, 3}}, {1, -90.0f, {1, 3}}, {1, -110.0f, {1, 2}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "pin " << step.pin << " moved " << step.travel);
        LooperPin& pin = editor.GetPin(step.pin);
        pin.mouseDown(MouseAt(pin, 5.0f, 5.0f));
        pin.mouseDrag(MouseAt(pin, 5.0f + step.travel, 5.0f, 5.0f, 5.0f));
        // Without the release the editor would go on holding this pin and ignore the other one in
        // the later steps.
        pin.mouseUp(MouseAt(pin, 5.0f + step.travel, 5.0f, 5.0f, 5.0f));
        EXPECT_EQ(Loop(editor), step.loop);
    }
}

TEST_F(LoopableEditorTest, ThePinsShowOnlyWhileTheLoopIsShownInTheEditingStatus)
{
    LoopableMultipointEnvelopEditor& editor = BuildEditor();
    EXPECT_TRUE(editor.GetPin(0).isVisible());
    for (const int status : {0, 1, 2}) {
        DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 0, status);
        EXPECT_FALSE(editor.GetPin(0).isVisible()) << status;
        EXPECT_FALSE(editor.GetPin(1).isVisible()) << status;
    }
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "Status", 0, 3);
    EXPECT_TRUE(editor.GetPin(1).isVisible());

    // Hiding the loop in the editing status swaps the pins for a mark on point 3, the current end.
    model.Set(kLoopShown, 0.0f);
    EXPECT_FALSE(editor.GetPin(1).isVisible());
    EXPECT_TRUE(editor.GetPoint(3).HasSustainMark()) << "the end is the sustain point";
    DraggablePoint& point = editor.GetPoint(2);
    // The loop must be hidden by now, since a double click does nothing while it is shown. The end
    // goes to 2, and the mark leaves point 3.
    point.mouseDoubleClick(MouseAt(point, 32.0f, 32.0f));
    EXPECT_EQ(Index(kLoopEnd), 2);
    EXPECT_TRUE(editor.GetPoint(2).HasSustainMark());
    EXPECT_FALSE(editor.GetPoint(3).HasSustainMark());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
