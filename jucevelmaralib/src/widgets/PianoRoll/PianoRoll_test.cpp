/*
 * The tests load a piano roll from generated XML over a parameter model, drive it with synthetic
 * mouse events, parameter changes or slots, and check the result. Element registers the parameters
 * and returns the XML, so it runs before the build. Results are read in two places: the roll's
 * grid in memory and the raw bytes of the block parameters, which Floats turns back into numbers.
 * Several tests write into the grid directly to set up a note, which leaves the block parameter
 * untouched until the roll itself writes it.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"
#include "jucevelmaralib/src/widgets/PianoRoll/testing/PianoRollTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// Parameter ids by role: 1 IsRunning, 2 and 3 the playback position (floats), 4 to 6 the grid's
// blocks, 7 the track lengths (a block per row), 8 the polyrhythm switch, 9 on/off.
class PianoRollTest : public Testing::PianoRollTest {
protected:
    // Registers the parameters as a side effect, so a test that needs another size or kind for one
    // of them must add it again after this call. An empty role map selects the default list, which
    // leaves out the polyrhythm parameter although id 8 is registered.
    std::string Element(int rows, int steps, const std::string& attributes = {},
                        std::map<std::string, int> roles = {})
    {
        // Four bytes per float, one float per cell: 4 rows of 32 steps need 512 bytes.
        const std::size_t matrix = static_cast<std::size_t>(rows * steps * 4);
        model.Add(1);
        model.Add(2);
        model.Add(3);
        AddBlock(4, matrix);
        AddBlock(5, matrix);
        AddBlock(6, matrix);
        AddBlock(7, static_cast<std::size_t>(rows) * 4);
        model.Add(8);
        model.Add(9, 0, 1.0f);
        if (roles.empty())
            roles = {{"IsRunning", 1},
                     {"PositionPointerCurrentStep", 2},
                     {"PositionPointerInStep", 3},
                     {"SequencerState", 4},
                     {"SequencerParam1State", 5},
                     {"SequencerParam2State", 6},
                     {"TrackLength", 7},
                     {"OnOff", 9}};
        std::string list;
        for (const auto& [name, id] : roles)
            list += R"(<multiple_params title=")" + name + R"(" param=")" + std::to_string(id) + R"("/>)";
        // A cell measures 10 by 10 pixels, so a pixel maps straight to a cell: (25, 15) is step 2
        // of row 1.
        return R"(<pianoroll title="R" x="0" y="0" w=")" + std::to_string(steps * 10) + R"(" h=")" +
               std::to_string(rows * 10) + R"(" rows-count=")" + std::to_string(rows) + R"(" steps-count=")" +
               std::to_string(steps) + R"(" )" + attributes + ">" + list + "</pianoroll>";
    }
    PianoRoll& BuildRoll(int rows, int steps, const std::string& attributes = {})
    {
        return BuildOne<PianoRoll>(Element(rows, steps, attributes), "R");
    }
    // The floats of a block parameter.
    std::vector<float> Floats(int id)
    {
        // The parameter's text holds raw bytes, not digits. They are copied in host byte order,
        // and at() throws for an id that was not registered.
        const std::string& text = model.parameters.at(id).text;
        std::vector<float> values(text.size() / 4);
        std::memcpy(values.data(), text.data(), values.size() * 4);
        return values;
    }
    // The move without a button comes first, so the roll sees the pointer arrive over the cell
    // before the press.
    static void Click(PianoRoll& roll, float x, float y,
                      juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        roll.mouseMove(MouseAt(roll, x, y, juce::ModifierKeys()));
        roll.mouseDown(MouseAt(roll, x, y, mods));
        roll.mouseUp(MouseAt(roll, x, y, mods));
    }
    // The pointer jumps from start to end in a single drag event, with no positions in between, so
    // the roll has to cope with large steps.
    static void Drag(PianoRoll& roll, juce::Point<float> from, juce::Point<float> to,
                     juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        roll.mouseMove(MouseAt(roll, from.x, from.y, juce::ModifierKeys()));
        roll.mouseDown(MouseAt(roll, from.x, from.y, mods));
        roll.mouseDrag(MouseAt(roll, to.x, to.y, from.x, from.y, mods));
        roll.mouseUp(MouseAt(roll, to.x, to.y, from.x, from.y, mods));
    }
};

// Four separate load failures. Each later call of Element registers block 5 again at its full
// size, so the short block concerns the first case only.
TEST_F(PianoRollTest, MissingOrMissizedParametersFailTheLoad)
{
    std::string element = Element(4, 32);
    // One byte short of 4 * 32 * 4 = 512. It has to follow Element, which adds this block at the
    // right size.
    AddBlock(5, 511);
    EXPECT_THAT(BuildError(element),
                testing::HasSubstr("Piano Roll : Parameter SequencerParam1State expected size is 512"));
    // Only SequencerState is absent here, yet the expected message lists all four mandatory names.
    EXPECT_THAT(
        BuildError(Element(
            4, 32, {}, {{"IsRunning", 1}, {"PositionPointerCurrentStep", 2}, {"PositionPointerInStep", 3}})),
        testing::HasSubstr("Piano Roll : unable to find mandatory parameter(s) : IsRunning, "
                           "PositionPointerCurrentStep, PositionPointerInStep, SequencerState"));
    EXPECT_THAT(BuildError(Element(4, 32, {},
                                   {{"IsRunning", 1},
                                    {"PositionPointerCurrentStep", 2},
                                    {"PositionPointerInStep", 3},
                                    {"SequencerState", 4},
                                    {"SequencerPolyrhythm", 8}})),
                testing::HasSubstr("Piano Roll Polyrhythm : Parameter TrackLength mandatory"));
    // Free drawing keeps one note start per column, because StepGrid::AddNote clears the column
    // first, so a limit of two contradicts it.
    EXPECT_THAT(BuildError(Element(4, 32, R"(free-draw="1" max-steps-per-column="2")")),
                testing::HasSubstr("R : can't be both polyphonic and free-draw mode"));
}

// Position 0.5 of 33 steps (0 to 32) is the middle one, 16. The second identical Set must not
// produce a second signal, and all four rows share the position.
TEST_F(PianoRollTest, AFloatPlaybackPositionMovesEveryRowAndSignalsOnce)
{
    PianoRoll& roll = BuildRoll(4, 33);
    std::vector<int> told;
    Testing::ListenTo<void(int)>(roll, "CurrentStepChanged", [&](int step) { told.push_back(step); });
    model.Set(2, 0.5f);
    model.Set(2, 0.5f);
    EXPECT_EQ(told, std::vector<int>{16});
    EXPECT_EQ(roll.GetGrid().currentStep, (std::vector<float>{16, 16, 16, 16}));
}

// The click hits row 1, step 2, which is float 1 * 8 + 2 = 10 of the block. The block is read
// afresh after the right click because the first result is a copy.
TEST_F(PianoRollTest, AClickAddsANoteAndARightClickErasesIt)
{
    PianoRoll& roll = BuildRoll(4, 8);
    Click(roll, 25.0f, 15.0f);
    std::vector<float> state = Floats(4);
    ASSERT_EQ(state.size(), 32u);
    EXPECT_EQ(state[1 * 8 + 2], 1.0f);
    Click(roll, 25.0f, 15.0f, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ(Floats(4)[1 * 8 + 2], 0.0f);
}

// The note covers steps 5 and 6 and ends at x = 70, so the press at 69 takes its end. Step 7 is
// the last one, giving the length 7 - 5 + 1 = 3. The next float in the flat array belongs to row
// 1, hence the second check.
TEST_F(PianoRollTest, DraggingAnEndPastTheRowStopsAtTheLastStep)
{
    PianoRoll& roll = BuildRoll(4, 8);
    roll.GetGrid().state[5] = 2.0f;
    Drag(roll, {69.0f, 5.0f}, {300.0f, 5.0f});
    EXPECT_EQ(roll.GetGrid().State(0, 5), 3.0f);
    EXPECT_EQ(roll.GetGrid().State(1, 0), 0.0f) << "nothing written into the next row";
}

// y = 40 is exactly the height of the roll and would divide to row 4, one past the end, so the row
// has to be held at 3. The press at y = 7 stays clear of the top quarter of the row, where a drag
// changes a value instead.
TEST_F(PianoRollTest, ANoteDraggedToTheBottomEdgeLandsInTheLastRow)
{
    PianoRoll& roll = BuildRoll(4, 8);
    roll.GetGrid().state[2] = 2.0f;
    Drag(roll, {25.0f, 7.0f}, {45.0f, 40.0f});
    EXPECT_EQ(roll.GetGrid().State(0, 2), 0.0f);
    EXPECT_EQ(roll.GetGrid().State(3, 4), 2.0f);
    EXPECT_EQ(Floats(4)[3 * 8 + 4], 2.0f);
}

// The press is 1 pixel into row 1, within its top quarter of 2.5 pixels. Moving up 20 pixels at
// 0.01 each gives 0.2. The block is checked at step 3, the note's second cell, since the value
// goes to every cell the note covers.
TEST_F(PianoRollTest, ADragOnTheTopQuarterChangesTheFirstValue)
{
    PianoRoll& roll = BuildRoll(4, 8, R"(param1-sensitivity="0.01")");
    roll.GetGrid().state[8 + 2] = 2.0f;
    Drag(roll, {25.0f, 11.0f}, {25.0f, -9.0f});
    EXPECT_FLOAT_EQ(roll.GetGrid().Param1(1, 2), 0.2f);
    EXPECT_FLOAT_EQ(Floats(5)[8 + 3], 0.2f);
}

// The slot takes the length as a fraction of all steps: 0.25 * 32 = 8. The hovered cell holds no
// note beforehand, so setting a length also creates one. The any_cast throws unless the slot has
// exactly this signature.
TEST_F(PianoRollTest, TheLengthSlotLengthensTheHoveredNoteAndWritesTheState)
{
    PianoRoll& roll = BuildRoll(4, 32);
    roll.GetGrid().hovered = {2, 4};
    DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(roll.GetSlot(slot, "CurrentEditedLengthChanged"));
    boost::any_cast<std::function<void(int, float)>>(slot.value)(0, 0.25f);
    EXPECT_EQ(Floats(4)[2 * 32 + 4], 8.0f);
}

// With nothing edited the reported cell is still a valid one, as StepGrid::ReportedCell clamps
// into the grid. The note-on value is 0 because the grid is empty.
TEST_F(PianoRollTest, WithoutAnEditedCellTheFirstCellIsReported)
{
    PianoRoll& roll = BuildRoll(4, 8);
    std::vector<std::string> info;
    std::vector<int> on;
    Testing::ListenTo<void(const std::string&)>(roll, "CurrentEditedStepInfo",
                                                [&](const std::string& t) { info.push_back(t); });
    Testing::ListenTo<void(int)>(roll, "CurrentEditedNoteOn", [&](int v) { on.push_back(v); });
    roll.NotifyEditedCell();
    EXPECT_EQ(info, std::vector<std::string>{"[0,0]"});
    EXPECT_EQ(on, std::vector<int>{0});
}

TEST_F(PianoRollTest, TurningPolyrhythmOffEqualisesAndWritesTheTrackLengths)
{
    const std::string element = Element(3, 32, {},
                                        {{"IsRunning", 1},
                                         {"PositionPointerCurrentStep", 2},
                                         {"PositionPointerInStep", 3},
                                         {"SequencerState", 4},
                                         {"TrackLength", 7},
                                         {"SequencerPolyrhythm", 8}});
    // With polyrhythm each row has its own position, so parameters 2 and 3 become blocks of 3 rows
    // * 4 bytes. They replace the plain floats that Element registered.
    AddBlock(2, 12);
    AddBlock(3, 12);
    PianoRoll& roll = BuildOne<PianoRoll>(element, "R");
    // The rows differ only in memory here. Switching off must raise them all to the longest, 24,
    // and write that to parameter 7.
    roll.GetGrid().trackLength = {16, 24, 12};
    model.Set(8, 0.0f);
    EXPECT_EQ(Floats(7), (std::vector<float>{24, 24, 24}));
}

TEST_F(PianoRollTest, ThePlaybackLineAndTheNotesArePainted)
{
    PianoRoll& roll = BuildRoll(2, 8, R"(steps-color="0xFF00FF00" playback-line-color="0xFFFF0000")");
    // A note on row 1 over steps 1 and 2, so x from 10 to 30. Pixel (25, 15) lies in its second
    // cell, and (25, 5) is the same step in the empty row above.
    roll.GetGrid().state[8 + 1] = 2.0f;
    model.Set(1, 1.0f);
    // Step 3 plus half a step puts the line at x = 35.
    roll.GetGrid().currentStep = {3.0f, 3.0f};
    roll.GetGrid().positionInStep = {0.5f, 0.5f};
    const juce::Image image = Paint(roll);
    EXPECT_EQ(image.getPixelAt(35, 3), juce::Colour(0xFFFF0000));
    EXPECT_EQ(image.getPixelAt(25, 15), juce::Colour(0xFF00FF00));
    EXPECT_NE(image.getPixelAt(25, 5), juce::Colour(0xFF00FF00));
    model.Set(9, 0.0f);
    EXPECT_EQ(Paint(roll).getPixelAt(25, 15), juce::Colour(0xFF404040)) << "off: inactive everywhere";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
