/*
 * Builds the roll from its element text, feeds it notes and settings through the model's
 * parameters, edits it by mouse, keys and named slots, and mostly judges the outcome by the block
 * stored back in the model. The tests address parameters by index: 3 is the note block, 4 the
 * track length and 5 the scale, so these must keep their places in the fixture. Rejected elements
 * are checked by the text of the build error.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/StandardMidiFile.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/testing/FreeRollTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Roll = FreePianoRoll<kFreeNoteCapacity>;
using Testing::MouseAt;

class FreePianoRollTest : public Testing::FreeRollTest {
protected:
    // Uses EXPECT_TRUE because googletest's ASSERT macros only work in functions returning void; a
    // failed build is recorded and the lookup still runs.
    Roll& BuildRoll()
    {
        EXPECT_TRUE(BuildComponents(RollElement()));
        return Built<Roll>("Roll");
    }
    // A drag of the left button in pixels, pressed at `from`.
    static void Drag(Roll& roll, juce::Point<float> from, juce::Point<float> to)
    {
        // The drag and release also carry the press point, as JUCE mouse events report where the
        // button went down besides the current position.
        roll.mouseDown(MouseAt(roll, from.x, from.y));
        roll.mouseDrag(MouseAt(roll, to.x, to.y, from.x, from.y));
        roll.mouseUp(MouseAt(roll, to.x, to.y, from.x, from.y));
    }
};

TEST_F(FreePianoRollTest, BadSettingsFailTheBuild)
{
    const struct {
        const char* attributes;
        const char* message;
    } cases[] = {
        {R"(rows-count="0")", "Number of rows should be between 1 and 128 to be a valid piano roll"},
        {R"(rows-count="129")", "Number of rows should be between 1 and 128 to be a valid piano roll"},
        {R"(rows-count="64" min-midi-note="65")", "Minimum midi note should be smaller than 128 - 64"},
        {R"(min-midi-note="-1" rows-count="12")", "Minimum midi note should positive or null"},
        {R"(track-max-length="-1")", "Track length note should positive or null"},
    };
    for (const auto& c : cases) {
        std::string element = RollElement(c.attributes);
        // The 22 characters are the attribute with its closing quote and the space after it.
        // Without the removal, the track length case would hold the same attribute twice.
        element.erase(element.find(R"(track-max-length="16" )"), 22);  // the case's own settings alone
        EXPECT_THAT(BuildError(element), testing::HasSubstr(c.message)) << c.attributes;
    }
    EXPECT_TRUE(BuildComponents(RollElement(R"(rows-count="128" min-midi-note="0")")));
}

TEST_F(FreePianoRollTest, TheDataParameterMustHoldTheBlock)
{
    // One byte short of the block, so a check that merely allowed for roughly enough room would
    // not pass.
    model.parameters[3].dataSize = 12291;
    EXPECT_THAT(
        BuildError(RollElement()),
        testing::HasSubstr("data param must be size of 12292 because you have specified 1024 notes, you can "
                           "change it with the attribute 'nb-notes'."));
}

TEST_F(FreePianoRollTest, AnUnknownParameterTitleFailsTheBuild)
{
    std::string element = RollElement();
    // Inserted just before the closing tag, so the extra parameter becomes a child of the roll's
    // own element.
    element.insert(element.find("</freepianoroll>"), R"(<multiple_params title="Tempo" param="2"/>)");
    EXPECT_THAT(BuildError(element), testing::HasSubstr(" : unsupported parameter Tempo"));
}

TEST_F(FreePianoRollTest, TheBlockComesInAndAHalfStepDragGoesBackOut)
{
    Roll& roll = BuildRoll();
    FreePianoRollNote held = Note(2, 2, 64);
    // Velocity, channel and flags get distinct values so that the checks after the drag show which
    // fields survive the trip through the roll, and that the selected flag in the block is dropped
    // on reading.
    held.velocity = 33;
    held.channel = 2;
    held.flags = kNoteSelected | kNoteHighlighted;
    WriteBlock({held, Note(8, 1, 66)});
    ASSERT_EQ(roll.GetEditor().Committed().size(), 2u);
    EXPECT_FALSE(roll.GetEditor().Committed()[0].IsSelected()) << "a read block selects nothing";
    // The note covers steps 2 to 4. Moving 5 pixels is expected to shift it by half a step, to
    // 2.5, so a step is 10 pixels wide and the press at x 30 lands in the middle of the note.
    Drag(roll, {30, 120 - 45}, {35, 120 - 45});
    const FreePianoRollNoteList stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FLOAT_EQ(stored[0].start, 2.5f);
    EXPECT_EQ(stored[0].velocity, 33);
    EXPECT_EQ(stored[0].channel, 2);
    EXPECT_EQ(stored[1].pitch, 66);
    // Reading a block clears the selection, so a note still selected here shows that the roll did
    // not read its own write back in as new data.
    EXPECT_TRUE(roll.GetEditor().Committed()[0].IsSelected()) << "the roll's own write does not reset it";
}

TEST_F(FreePianoRollTest, CtrlDDoublesTheTrackAndItsLength)
{
    Roll& roll = BuildRoll();
    model.Set(4, 3.0f / 31);  // four steps
    WriteBlock({Note(0, 1, 60), Note(2, 1.5f, 62)});
    EXPECT_TRUE(roll.keyPressed(juce::KeyPress('d', juce::ModifierKeys::commandModifier, 0)));
    const FreePianoRollNoteList stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    // The copies keep their lengths and start one track length of four steps later: 0 becomes 4
    // and 2 becomes 6.
    EXPECT_FLOAT_EQ(stored[2].start, 4);
    EXPECT_FLOAT_EQ(stored[3].start, 6);
    EXPECT_FLOAT_EQ(stored[3].length, 1.5f);
    EXPECT_FLOAT_EQ(model.parameters[4].value, 7.0f / 15) << "eight steps of sixteen";
    // An unhandled key must return false, since JUCE then offers it to the parent components.
    EXPECT_FALSE(roll.keyPressed(juce::KeyPress('q', juce::ModifierKeys::commandModifier, 0)));
}

TEST_F(FreePianoRollTest, ScaleChangesRequantiseAndTheSlotsEdit)
{
    Roll& roll = BuildRoll();
    WriteBlock({Note(0, 1, 61), Note(4, 1, 66)});
    model.Set(5, 1.0f / 17);  // C major, snapping down
    // Neither 61 nor 66 belongs to C major, so each drops a semitone, to 60 and 65.
    EXPECT_EQ(Stored()[0].pitch, 60);
    EXPECT_EQ(Stored()[1].pitch, 65);
    // Applying the scale makes the snapped pitches permanent, which is why leaving the scale on
    // the next line does not bring 61 back. The transpose then starts from 65 and gives 67.
    DeclarativeUI::Testing::CallSlot<void()>(roll, "applyscale");
    model.Set(5, 0);
    EXPECT_EQ(Stored()[0].pitch, 60) << "the snapped pitch became the placed one";
    DeclarativeUI::Testing::CallSlot<void(int)>(roll, "transpose", 2);
    EXPECT_EQ(Stored()[1].pitch, 67);
    DeclarativeUI::Testing::CallSlot<void()>(roll, "clear");
    EXPECT_TRUE(Stored().empty());
}

TEST_F(FreePianoRollTest, AnImportedFileReplacesTheNotesOnlyWhenItReads)
{
    Roll& roll = BuildRoll();
    WriteBlock({Note(1, 1, 62)});
    const std::string before = model.parameters[3].text;
    // A folder cannot be read as a file, so this fails on opening, whereas the four bytes of
    // bad.mid open and fail on parsing. Each failure must be reported once and leave the stored
    // block unchanged.
    roll.LoadMidiFile(folder.Path().string());
    EXPECT_EQ(model.parameters[3].text, before);
    EXPECT_THAT(Lines("An error occured when trying to open the file " + folder.Path().string() +
                      ". The file may be missing."),
                testing::SizeIs(1));
    const std::string bad = Write("bad.mid", "MThd");
    roll.LoadMidiFile(bad);
    EXPECT_THAT(Lines(bad + ". The file is not a valid MIDI file."), testing::SizeIs(1));
    EXPECT_EQ(model.parameters[3].text, before);
    // An octave below the rows, and a note past the track's sixteen quarter notes.
    const std::string file = Write("low.mid", StandardMidiFile({{{.on = 0, .off = 96, .pitch = 50},
                                                                 {.on = 96, .off = 192, .pitch = 57},
                                                                 {.on = 0, .off = 1536, .pitch = 60}}}));
    // Goes through the named slot instead of calling LoadMidiFile, so its registration and
    // argument type are covered too.
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(roll, "loadfile", file);
    const FreePianoRollNoteList stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    // Both notes rise by 12 semitones, 50 to 62 and 57 to 69, which keeps the interval of 7
    // between them.
    EXPECT_EQ(stored[0].pitch, 62);
    EXPECT_EQ(stored[1].pitch, 69);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
