/*
 * Drives the mover by calling its mouse, key and Return handlers directly on a small parent and
 * child, then compares the child's bounds and the row texts. The fixture selects the child before
 * each test and deselects it afterwards. Expected positions follow from the parent's size minus
 * the child's.
 */
#include "jucevelmaralib/src/debug/SmartComponentMover.h"

#include "jucevelmaralib/src/debug/testing/DebugTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

using Testing::kShift;
using Testing::MouseEventOn;

// A 200 x 100 parent holding a 50 x 20 child at (30, 40), edited by the mover.
class SmartComponentMoverTest : public ::testing::Test {
protected:
    SmartComponentMoverTest()
    {
        parent.setSize(200, 100);
        parent.addAndMakeVisible(child);
        child.setBounds(30, 40, 50, 20);
        mover.SetEditedComponent(&child);
    }
    // This body runs before the members are destroyed, so the mover lets go of the child while
    // both still exist.
    ~SmartComponentMoverTest() override { mover.SetEditedComponent(nullptr); }

    // The lookup result is used unchecked, so the name must be one of the mover's rows.
    std::string Row(const std::string& name) { return mover.FindAttributeEditor(name)->GetEntryText(); }
    void PressReturnIn(const std::string& name)
    {
        mover.textEditorReturnKeyPressed(mover.FindAttributeEditor(name)->GetEntry());
    }
    // A Shift-press at (0, 0) on the child, then a drag by the offset with the modifiers.
    void Drag(juce::Point<float> offset, juce::ModifierKeys mods = kShift)
    {
        // The press carries Shift whatever the drag's modifiers are, so the origin is stored in
        // every case and a drag without Shift tests the check in MouseDragged alone.
        mover.MouseDown(&child, MouseEventOn(child, kShift));
        mover.MouseDragged(&child, MouseEventOn(child, mods, {}, offset));
    }

    juce::ScopedJuceInitialiser_GUI juce;
    DeclarativeUI::SmartComponent parent{"parent"};
    DeclarativeUI::SmartComponent child{"knob"};
    SmartComponentMover mover{"Component Mover"};
};

TEST_F(SmartComponentMoverTest, TheRowsShowTheNameAndBoundsAndEmptyWithoutComponent)
{
    EXPECT_EQ(Row("title"), "knob");
    EXPECT_EQ(Row("x"), "30");
    EXPECT_EQ(Row("y"), "40");
    EXPECT_EQ(Row("w"), "50");
    EXPECT_EQ(Row("h"), "20");
    mover.SetEditedComponent(nullptr);
    for (const char* name : {"title", "x", "y", "w", "h"})
        EXPECT_EQ(Row(name), "") << name;
}

TEST_F(SmartComponentMoverTest, ReturnInAnyRowAppliesTheTypedExpressions)
{
    // "10*2" gives x = 20 and the empty row gives h = 0, while y and w keep the 40 and 50 already
    // shown. Pressing Return in "w" shows that the other rows are read too.
    mover.SetAttributeText("x", "10*2");
    mover.SetAttributeText("h", "");
    mover.SetAttributeText("title", "renamed");
    PressReturnIn("w");
    EXPECT_EQ(child.getBounds(), juce::Rectangle<int>(20, 40, 50, 0));
    EXPECT_EQ(child.GetName(), "knob");
}

TEST_F(SmartComponentMoverTest, ARowThatIsNoExpressionMovesNothing)
{
    mover.SetAttributeText("x", "10*");
    PressReturnIn("x");
    EXPECT_EQ(child.getBounds(), juce::Rectangle<int>(30, 40, 50, 20));
}

struct DragCase {
    const char* what;
    juce::Point<float> offset;
    juce::Point<int> expected;
};

TEST_F(SmartComponentMoverTest, AShiftDragMovesTheComponentInsideItsParent)
{
    // From (30, 40), the offset (5, -10) leads to (35, 30). The largest position is 200 - 50 = 150
    // across and 100 - 20 = 80 down.
    const DragCase cases[] = {
        {"inside", {5.0f, -10.0f}, {35, 30}},
        {"beyond the left and top", {-100.0f, -100.0f}, {0, 0}},
        {"beyond the right and bottom", {500.0f, 500.0f}, {150, 80}},
    };
    for (const DragCase& c : cases) {
        // Each case moves the child, so the next one needs the starting place back.
        child.setTopLeftPosition(30, 40);
        Drag(c.offset);
        EXPECT_EQ(child.getPosition(), c.expected) << c.what;
        EXPECT_EQ(Row("x"), std::to_string(c.expected.x)) << c.what;
    }
}

TEST_F(SmartComponentMoverTest, ADragWithoutShiftDoesNotMove)
{
    Drag({20.0f, 20.0f}, juce::ModifierKeys());
    EXPECT_EQ(child.getPosition(), juce::Point<int>(30, 40));
}

TEST_F(SmartComponentMoverTest, AnArrowNudgesByOnePixelAndStopsAtTheEdge)
{
    EXPECT_TRUE(mover.keyPressed(juce::KeyPress(juce::KeyPress::rightKey)));
    EXPECT_EQ(child.getPosition(), juce::Point<int>(31, 40));
    // The row still shows the old x, because keyPressed moves the component without refreshing the
    // rows.
    EXPECT_EQ(Row("x"), "30");

    child.setTopLeftPosition(0, 0);
    // At the edge the arrows are still reported as handled, although nothing moves.
    EXPECT_TRUE(mover.keyPressed(juce::KeyPress(juce::KeyPress::leftKey)));
    EXPECT_TRUE(mover.keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    EXPECT_EQ(child.getPosition(), juce::Point<int>(0, 0));
    EXPECT_FALSE(mover.keyPressed(juce::KeyPress('a')));
}

TEST_F(SmartComponentMoverTest, AComponentLargerThanItsParentIsPinnedAtZero)
{
    child.setBounds(10, 10, 300, 20);
    // The step asks for x = 11, the limit is 200 - 300 = -100, and the final lower bound makes it
    // 0.
    EXPECT_TRUE(mover.keyPressed(juce::KeyPress(juce::KeyPress::rightKey)));
    EXPECT_EQ(child.getX(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug
