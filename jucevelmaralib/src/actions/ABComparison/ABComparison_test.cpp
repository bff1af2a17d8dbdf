/*
 * Tests the A/B comparison in two ways: built from markup and called through its slots, and
 * constructed directly over a recording undo history. Tests set a parameter's value in the fake
 * and then notify the action themselves, so the fake's list of set values shows only what the
 * action wrote. Number 1 and data block 2 are the compared parameters the tests follow, and 9 is
 * the view.
 */
#include "jucevelmaralib/src/actions/ABComparison/ABComparison.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kNumber = 1;
constexpr int kNotes = 2;  // a data parameter longer than a few kilobytes
constexpr int kView = 9;
constexpr std::size_t kNotesSize = 12292;

std::vector<std::uint8_t> Pattern(std::uint8_t seed)
{
    std::vector<std::uint8_t> bytes(kNotesSize);
    // The cast wraps at 256, so seed 1 gives 1, 2, up to 255, then 0. Patterns with different
    // seeds differ in every byte.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i);
    return bytes;
}

// Passing "0" as the last internal id leaves the internal range empty, because that range starts
// at 0x80000000.
std::string Comparison(const std::string& lastInternal)
{
    return R"(<abcomparison title="AB"><multiple_params param="2" title="LastVSTParam"/>
        <multiple_params param=")" +
           lastInternal +
           R"(" title="LastInternalParam"/><multiple_params param="9" title="ABView"/></abcomparison>)";
}

class ABComparisonTest : public UIActionsTest {
protected:
    ABComparisonTest()
    {
        // Set before the action is built, so 0.2 and Pattern(1) are the loaded state that both
        // sides start from.
        Param(kNotes).dataSize = static_cast<int>(kNotesSize);
        Param(kNotes).bytes = Pattern(1);
        Param(kNumber).value = 0.2f;
    }
    ABComparison& AB() { return Action<ABComparison>("AB"); }
    // Changes a parameter as the user would and tells the action.
    void Move(int id, float value)
    {
        Param(id).value = value;
        AB().UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    void Fill(std::uint8_t seed)
    {
        Param(kNotes).bytes = Pattern(seed);
        AB().UpdateViewFromModel(kNotes);
    }
};

TEST_F(ABComparisonTest, SwitchingTwiceHearsEachStateInTurn)
{
    ASSERT_TRUE(BuildActions(Comparison("0"))) << builder->GetLastError();
    Param(kView).value = 0.0f;
    // Only the heard state moves to 0.7 and Pattern(5). The other side keeps 0.2 and Pattern(1),
    // which the first switch brings back.
    Move(kNumber, 0.7f);
    Fill(5);
    CallSlot<void()>("AB", "SwitchStates");
    EXPECT_FLOAT_EQ(Param(kNumber).value, 0.2f);
    EXPECT_EQ(Param(kNotes).bytes, Pattern(1));
    CallSlot<void()>("AB", "SwitchStates");
    EXPECT_FLOAT_EQ(Param(kNumber).value, 0.7f);
    EXPECT_EQ(Param(kNotes).bytes, Pattern(5));
    // A direct switch does not write the view parameter; only undo and redo do.
    EXPECT_THAT(Param(kView).valuesSet, IsEmpty());
}

TEST_F(ABComparisonTest, AChangeWhileBIsHeardIsFoundAgainAfterSwitchingBack)
{
    ASSERT_TRUE(BuildActions(Comparison("0"))) << builder->GetLastError();
    // Both states are still equal, so this changes no value, but the edits that follow now belong
    // to the second state.
    CallSlot<void()>("AB", "SwitchStates");
    Move(kNumber, 0.9f);
    Fill(7);
    AB().SwitchStates();
    EXPECT_FLOAT_EQ(Param(kNumber).value, 0.2f);
    AB().SwitchStates();
    EXPECT_FLOAT_EQ(Param(kNumber).value, 0.9f);
    EXPECT_EQ(Param(kNotes).bytes, Pattern(7));
}

TEST_F(ABComparisonTest, AfterDuplicatingASwitchWritesNoNumber)
{
    ASSERT_TRUE(BuildActions(Comparison("0"))) << builder->GetLastError();
    Move(kNumber, 0.6f);
    CallSlot<void()>("AB", "DuplicateState");
    std::vector<std::string> record;
    RecordSignal<int>(AB(), "StartSwitchingStates", record);
    AB().SwitchStates();
    // Both sides hold 0.6, so the switch finds no number to write, yet it still sends 1 and 0
    // around the exchange.
    EXPECT_THAT(Param(kNumber).valuesSet, IsEmpty());
    EXPECT_FLOAT_EQ(Param(kNumber).value, 0.6f);
    EXPECT_THAT(record, ElementsAre("1", "0"));
}

TEST_F(ABComparisonTest, InternalParametersAreComparedOnlyUpToTheLastInternalOne)
{
    constexpr int kInternal = static_cast<int>(0x80000001u);
    // 2147483649 is 0x80000001, so the first case includes the internal parameter and the switch
    // restores its loaded 0. In the second case 5 is below the range's start, so the parameter is
    // not compared and keeps 0.4.
    const std::vector<std::pair<std::string, float>> cases = {{"2147483649", 0.0f}, {"5", 0.4f}};
    for (const auto& [lastInternal, expected] : cases) {
        SCOPED_TRACE(lastInternal);
        Restart();
        ASSERT_TRUE(BuildActions(Comparison(lastInternal))) << builder->GetLastError();
        Move(kInternal, 0.4f);
        AB().SwitchStates();
        EXPECT_FLOAT_EQ(Param(kInternal).value, expected);
    }
}

TEST_F(ABComparisonTest, AMissingNamedParameterFailsTheBuild)
{
    // LastInternalParam is left out, so looking up its id throws and the build reports the
    // message.
    EXPECT_FALSE(BuildActions(R"(<abcomparison title="AB"><multiple_params param="2" title="LastVSTParam"/>
        <multiple_params param="9" title="ABView"/></abcomparison>)"));
    EXPECT_THAT(
        builder->GetLastError(),
        HasSubstr("[AB Comparison] last VST, last Internal, AB View, and preset loading params must be "
                  "defined."));
}

// The comparison built directly over a preset manager with an undo history.
class ABComparisonUndoTest : public ::testing::Test {
protected:
    ABComparisonUndoTest()
    {
        manager.undoRecorder = &recorder;
        generator.states[kNumber].value = 0.2f;
        // The recorder is attached before this call, so loading already records a duplication
        // step.
        comparison.onAllGUILoaded();
    }
    void Move(float value)
    {
        generator.states[kNumber].value = value;
        comparison.UpdateViewFromModel(kNumber);
    }

    DeclarativeUI::Test::StateGenerator generator;
    JuceVelmaraLib::Testing::RecordingUndoRecorder recorder;
    JuceVelmaraLib::Testing::TestPresetManager manager;
    // Declared last because its constructor uses the generator and takes the manager's address. It
    // is also destroyed before them.
    ABComparison comparison{"AB", &generator, {kNumber, kView}, &manager};
};

TEST_F(ABComparisonUndoTest, UndoingASwitchSwitchesBackAndFlipsTheView)
{
    // Removes the duplication step recorded by the fixture, so that index 0 below is the switch.
    recorder.steps.clear();
    recorder.actions.clear();
    Move(0.7f);
    comparison.SwitchStates();
    ASSERT_THAT(recorder.steps, ElementsAre("Switch A / B"));
    EXPECT_EQ(recorder.closings.back(), "End 1");
    // The switch put 0.2 into the parameter. Undoing it exchanges again, giving 0.7, and flips the
    // view from 0 to 1 without recording a new step.
    recorder.actions.at(0).undo();
    EXPECT_FLOAT_EQ(generator.states[kNumber].value, 0.7f);
    EXPECT_FLOAT_EQ(generator.states[kView].value, 1.0f);
    EXPECT_THAT(recorder.steps, ElementsAre("Switch A / B"));
}

TEST_F(ABComparisonUndoTest, UndoingADuplicationPutsTheOtherStateBack)
{
    Move(0.7f);
    comparison.DuplicateState();
    ASSERT_EQ(recorder.actions.back().name, "Duplicate A / B");
    // Duplication had replaced the stored 0.2 with 0.7. Undo restores 0.2 from the snapshot, and
    // the switch then makes it audible; without the undo the parameter would stay at 0.7.
    recorder.actions.back().undo();
    comparison.SwitchStates();
    EXPECT_FLOAT_EQ(generator.states[kNumber].value, 0.2f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
