/*
 * Drives a trance gate editor through the parameters of a model and through mouse events, and
 * checks both directions of the link: what the editor reads from the model and what it writes
 * back. The tests that need a working editor build it first, since building also adds the four
 * parameters they then set. Step and tie patterns travel as blocks of bytes, the step count and
 * the playing step as values scaled to 0..1.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGateSequencerEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::MouseAt;

// Makes a full block with one byte per step: "xx" gives 1, 1 and thirty zeros. A pattern may have
// at most 32 characters, since the loop writes by index into a string of that size.
std::string GateText(const std::string& pattern)
{
    std::string bytes(32, '\0');
    for (std::size_t i = 0; i < pattern.size(); ++i)
        bytes[i] = pattern[i] == 'x' ? 1 : 0;
    return bytes;
}

// 1 the steps, 2 the ties, 3 "nb-steps" (31 items), 4 the playing step; a 200 x 200 ring.
class TranceGateTest : public Testing::SmallEditorsTest {
protected:
    // Adds the parameters before the markup that refers to their ids is built. The count starts at
    // value 1.0, the last of 31 items, which is 32 steps.
    TranceGateSequencerEditor& BuildEditor(const std::string& parameters =
                                               R"(<multiple_params title="steps" param="1"/>)"
                                               R"(<multiple_params title="ties" param="2"/>)"
                                               R"(<multiple_params title="nb-steps" param="3"/>)"
                                               R"(<multiple_params title="current-step" param="4"/>)")
    {
        model.AddData(1);
        model.AddData(2);
        model.Add(3, 31, 1.0f);
        model.Add(4, 32, 0.0f);
        return BuildOne<TranceGateSequencerEditor>(
            R"(<trance-gate-sequencer-editor title="T" x="0" y="0" w="200" h="200">)" + parameters +
                "</trance-gate-sequencer-editor>",
            "T");
    }
    // Item 0 stands for 2 steps and item 30 for 32, so 8 steps are 6 / 30 = 0.2. Counts outside 2
    // to 32 would leave the 0..1 range.
    void SetCount(int count) { model.Set(3, static_cast<float>(count - 2) / 30.0f); }
};

TEST_F(TranceGateTest, TheStepCountFollowsNbStepsFromTwoToThirtyTwo)
{
    TranceGateSequencerEditor& editor = BuildEditor();
    model.Set(3, 0.0f);
    EXPECT_EQ(editor.GetPattern().count, 2);
    model.Set(3, 1.0f);
    EXPECT_EQ(editor.GetPattern().count, 32);
}

TEST_F(TranceGateTest, DuplicatingEightStepsWritesSixteenAsTheDiscreteIndexWithoutASeamTie)
{
    TranceGateSequencerEditor& editor = BuildEditor();
    SetCount(8);
    model.SetText(1, GateText("x..x...x"));
    std::string ties(32, '\0');
    // Step 7 is the last of the eight, so its tie lies on the seam between the original and the
    // copy and must be gone afterwards.
    ties[7] = 1;
    model.SetText(2, ties);
    CallSlot<void()>(editor, "DuplicateSequence");
    EXPECT_EQ(editor.GetPattern().count, 16);
    EXPECT_FLOAT_EQ(model.parameters[3].value, 14.0f / 30.0f) << "index 14 of 31 items";
    // Steps 0 to 7 reappear as 8 to 15, and the other sixteen bytes stay 0.
    EXPECT_EQ(model.parameters[1].text, GateText("x..x...xx..x...x"));
    EXPECT_EQ(model.parameters[2].text[7], 0);
    // Twice 20 is 40, more than the 32 steps a block holds, so the call has to leave the pattern
    // and the count as they were.
    SetCount(20);
    const std::string before = model.parameters[1].text;
    CallSlot<void()>(editor, "DuplicateSequence");
    EXPECT_EQ(model.parameters[1].text, before);
    EXPECT_EQ(editor.GetPattern().count, 20);
}

TEST_F(TranceGateTest, RotatingRightMovesEveryStepOnClockwise)
{
    TranceGateSequencerEditor& editor = BuildEditor();
    SetCount(4);
    model.SetText(1, GateText("xx"));
    CallSlot<void()>(editor, "RotateRight");
    // Steps 0 and 1 move to 1 and 2. Step 3, the last of the four, is off, so nothing wraps round
    // to step 0 here.
    EXPECT_EQ(model.parameters[1].text, GateText(".xx"));
}

TEST_F(TranceGateTest, DraggingAroundTheRingPaintsTheStepsItPasses)
{
    TranceGateSequencerEditor& editor = BuildEditor();
    SetCount(8);
    const juce::Point<float> press = editor.StepCentre(1);
    ASSERT_EQ(editor.StepAtPoint(press), 1);
    EXPECT_EQ(editor.StepAtPoint({100.0f, 100.0f}), -1) << "the centre is no step";
    editor.mouseDown(MouseAt(editor, press.x, press.y));
    for (const int step : {2, 3}) {
        const juce::Point<float> at = editor.StepCentre(step);
        editor.mouseDrag(MouseAt(editor, at.x, at.y, press.x, press.y));
    }
    editor.mouseUp(MouseAt(editor, press.x, press.y));
    // The press paints step 1 and the drag steps 2 and 3; step 0 was not passed and stays off.
    EXPECT_EQ(model.parameters[1].text, GateText(".xxx"));
    // The count is still 8, as (8 - 2) / 30: painting must not touch it.
    EXPECT_FLOAT_EQ(model.parameters[3].value, 6.0f / 30.0f);
}

TEST_F(TranceGateTest, ABlockOfAnotherSizeTurnsEveryStepOffWithoutRewriting)
{
    TranceGateSequencerEditor& editor = BuildEditor();
    model.SetText(1, GateText("xxxx"));
    // All sixteen bytes are 1, so the all-off pattern expected below cannot come from the block's
    // own content.
    model.SetText(1, std::string(16, '\1'));
    EXPECT_EQ(editor.GetPattern().steps, GateBytes{});
    // The short block is still in the model: reading it must not make the editor write a corrected
    // one.
    EXPECT_EQ(model.parameters[1].text.size(), 16u);
    EXPECT_THAT(Lines("a block of 16 bytes instead of 32"), testing::SizeIs(1));
}

TEST_F(TranceGateTest, TheCurrentStepIsDrawnInItsColour)
{
    TranceGateSequencerEditor& editor = BuildEditor();
    SetCount(8);
    model.Set(4, 3.0f / 31.0f);  // step 3 of 32 items
    ASSERT_EQ(editor.GetCurrentStep(), 3);
    const juce::Image image = Paint(editor);
    const juce::Point<int> current = editor.StepCentre(3).toInt();
    const juce::Point<int> other = editor.StepCentre(5).toInt();
    EXPECT_EQ(image.getPixelAt(current.x, current.y), juce::Colour(0xffffc0cb));
    EXPECT_EQ(image.getPixelAt(other.x, other.y), juce::Colour(0xff000000));
}

TEST_F(TranceGateTest, TheStepsTiesAndCountAreRequired)
{
    // The markup leaves out "current-step" as well as "ties", and the expected message names the
    // ties.
    EXPECT_THAT(
        BuildError(
            R"(<trance-gate-sequencer-editor title="T" x="0" y="0" w="200" h="200">)"
            R"(<multiple_params title="steps" param="1"/><multiple_params title="nb-steps" param="3"/>)"
            "</trance-gate-sequencer-editor>"),
        testing::HasSubstr("T: Missing required parameter ties."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
