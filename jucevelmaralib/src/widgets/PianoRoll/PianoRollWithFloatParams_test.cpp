/*
 * Checks the float-parameter roll against a small model, from its parameter positions to its
 * signals. The fixture builds a roll from XML with 25 parameters; tests then either change the
 * grid and read the parameters, or set parameters and look at the grid. All voices start on the
 * no-note pitch and both steps start switched off, so each test begins with an empty grid and adds
 * its own notes.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollWithFloatParams.h"
#include "jucevelmaralib/src/widgets/PianoRoll/testing/PianoRollTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr FloatRollLayout kLayout{2, 3};

// The total is 3 playback parameters, 3 x 6 voice fields, 2 step switches and 2 closing ones.
// Length(1, 2) follows from 3 + 6 + (1 x 3 + 2) = 14.
TEST(FloatRollLayout, TwoStepsOfThreeVoicesNeedTwentyFiveParameters)
{
    const std::vector<std::string> names = kLayout.Names();
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(kLayout.Count(), 25u);
    EXPECT_EQ(names[kLayout.Length(1, 2)], "Length_S1_I2");
    EXPECT_EQ(kLayout.Length(1, 2), 14u);
    EXPECT_EQ(names[3], "Pitch_S0_I0");
    EXPECT_EQ(names[kLayout.StepOn(1)], "StepState_S1");
    EXPECT_EQ(names[24], "OnOff");
}

// A roll of 4 rows, 2 steps and 3 voices; the parameter at list position q has the id q + 1.
class FloatRollTest : public Testing::PianoRollTest {
protected:
    PianoRollWithFloatParams& BuildRoll(const std::string& attributes = {})
    {
        std::string list;
        for (std::size_t q = 0; q < kLayout.Count(); ++q) {
            const int id = static_cast<int>(q) + 1;
            // Pitches have 5 items, one for each of the 4 rows plus the no-note item.
            const int items = q >= 3 && q < kLayout.Length(0, 0)                        ? 5
                              : q >= kLayout.Length(0, 0) && q < kLayout.Velocity(0, 0) ? 64
                              : q == kLayout.TrackLength()                              ? 2
                                                                                        : 0;
            // A pitch of 1.0 selects the no-note item; starting at 0 would instead put each voice
            // on the bottom row once its step is switched on.
            model.Add(id, items, q == kLayout.OnOff() || (q >= 3 && q < kLayout.Length(0, 0)) ? 1.0f : 0.0f);
            list += R"(<multiple_params title=")" + kLayout.Names()[q] + R"(" param=")" + std::to_string(id) +
                    R"("/>)";
        }
        EXPECT_TRUE(BuildComponents(R"(<pianoroll title="R" x="0" y="0" w="20" h="40" param-type="float" )"
                                    R"(rows-count="4" steps-count="2" max-steps-per-column="3" )" +
                                    attributes + ">" + list + "</pianoroll>"));
        return dynamic_cast<PianoRollWithFloatParams&>(Component("R"));
    }
    float Value(std::size_t position) { return model.parameters.at(static_cast<int>(position) + 1).value; }
    void Set(std::size_t position, float value) { model.Set(static_cast<int>(position) + 1, value); }
};

TEST_F(FloatRollTest, NotesAreWrittenAsPitchLengthAndVelocityFromTheBottomVoice)
{
    PianoRollWithFloatParams& roll = BuildRoll();
    StepGrid& grid = roll.GetGrid();
    // Row 3 is the bottom one, so this note becomes voice 0 and the one in row 1 becomes voice 1,
    // whatever order they are entered in.
    grid.state[grid.Index(3, 0)] = 1.0f;
    grid.state[grid.Index(1, 0)] = 2.0f;
    grid.param2[grid.Index(1, 0)] = 0.5f;
    roll.WriteParameters();
    EXPECT_FLOAT_EQ(Value(kLayout.Pitch(0, 0)), 0.0f) << "bottom row";
    EXPECT_FLOAT_EQ(Value(kLayout.Pitch(0, 1)), 2.0f / 4.0f);
    EXPECT_FLOAT_EQ(Value(kLayout.Length(0, 1)), 3.0f / 127.0f);
    EXPECT_FLOAT_EQ(Value(kLayout.Velocity(0, 1)), 0.5f);
    EXPECT_FLOAT_EQ(Value(kLayout.Pitch(0, 2)), 1.0f) << "pitch reset: the off item";
    EXPECT_FLOAT_EQ(Value(kLayout.StepOn(0)), 1.0f);
    EXPECT_FLOAT_EQ(Value(kLayout.StepOn(1)), 0.0f);
    // The step switch is written last and is still 0 during the earlier writes, so a reload at
    // that time would have emptied the column.
    EXPECT_EQ(grid.State(1, 0), 2.0f) << "the writes did not reload the step half-way";
}

TEST_F(FloatRollTest, AStepIsReadBackFromItsParameters)
{
    PianoRollWithFloatParams& roll = BuildRoll();
    Set(kLayout.Pitch(1, 0), 1.0f / 5.0f + 0.01f);  // item 1: row 2
    Set(kLayout.Length(1, 0), 0.0f);
    Set(kLayout.Velocity(1, 0), 0.3f);
    // The step is switched on last; until then the reloads caused by the values above leave the
    // column empty. Length item 0 then reads as one step.
    Set(kLayout.StepOn(1), 1.0f);
    const StepGrid& grid = roll.GetGrid();
    EXPECT_EQ(grid.State(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(grid.Param2(2, 1), 0.3f);
    Set(kLayout.Length(1, 0), 5.0f / 127.0f);
    // The length item is 2, which means 3 steps, and min(3, 2 - 1) leaves 1 for a note that starts
    // in step 1.
    EXPECT_EQ(grid.State(2, 1), 1.0f) << "a 3-step length kept inside the 2-step row";
}

TEST_F(FloatRollTest, SwitchingAStepOffEmptiesItAndDropsItsEdit)
{
    PianoRollWithFloatParams& roll = BuildRoll();
    Set(kLayout.Pitch(0, 0), 0.0f);
    Set(kLayout.StepOn(0), 1.0f);
    roll.SetEditedNote(0, 0);
    ASSERT_EQ(roll.GetGrid().edit.cell, (GridCell{3, 0}));
    // Voice 1 still has pitch item 4, equal to the row count, so the call returns before it
    // touches the edit.
    roll.SetEditedNote(0, 1);
    EXPECT_EQ(roll.GetGrid().edit.cell, (GridCell{3, 0})) << "voice 1 holds the off pitch";
    // The reload empties the column, and DropStaleEdit then finds no note under the edited cell
    // and clears it.
    Set(kLayout.StepOn(0), 0.0f);
    EXPECT_EQ(roll.GetGrid().State(3, 0), 0.0f);
    EXPECT_FALSE(roll.GetGrid().edit.cell.IsSet());
}

TEST_F(FloatRollTest, TheLengthSlotWritesTheNotesOwnLengthParameter)
{
    PianoRollWithFloatParams& roll = BuildRoll();
    StepGrid& grid = roll.GetGrid();
    grid.state[grid.Index(3, 0)] = 1.0f;
    grid.hovered = {3, 0};
    DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(roll.GetSlot(slot, "CurrentEditedLengthChanged"));
    // The any_cast needs exactly the stored function type, otherwise it throws. The note grows
    // from 1 step to 2, which is written as (2 x 2 - 1) / 127.
    boost::any_cast<std::function<void(int, float)>>(slot.value)(0, 1.0f);
    EXPECT_FLOAT_EQ(Value(kLayout.Length(0, 0)), 3.0f / 127.0f);
    EXPECT_FLOAT_EQ(Value(kLayout.Pitch(0, 0)), 0.0f) << "a pitch, not a block";
    EXPECT_TRUE(model.parameters.at(static_cast<int>(kLayout.Pitch(0, 1)) + 1).text.empty());
}

TEST_F(FloatRollTest, TheEditedNoteIsReportedAsStepAndVoice)
{
    PianoRollWithFloatParams& roll = BuildRoll();
    std::vector<std::pair<int, int>> told;
    Testing::ListenTo<void(int, int)>(roll, "CurentNoteChanged",
                                      [&](int s, int v) { told.emplace_back(s, v); });
    StepGrid& grid = roll.GetGrid();
    // Two notes share step 1. The edited one in row 0 has a single note beneath it, in row 3, so
    // it is reported as voice 1.
    grid.state[grid.Index(3, 1)] = 1.0f;
    grid.state[grid.Index(0, 1)] = 1.0f;
    grid.edit.cell = {0, 1};
    roll.NotifyEditedCell();
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{-1, -1}, {1, 1}}));
}

TEST_F(FloatRollTest, MissingPlaybackParametersFailTheLoad)
{
    // The element has no parameter children, so the constructor's check already fails at role 0
    // and the load ends with its exception.
    EXPECT_THAT(
        BuildError(R"(<pianoroll title="R" x="0" y="0" w="20" h="40" param-type="float" rows-count="4" )"
                   R"(steps-count="2" max-steps-per-column="3"/>)"),
        testing::HasSubstr("Piano Roll : unable to find mandatory parameter : IsRunning"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
