/*
 * Plays mouse events by hand into a velocity roll that follows a piano roll by name, and checks
 * what the piano roll and a range display then show. The note block in model parameter 3 stands
 * for what is stored: WriteBlock fills it and Stored decodes it back. A hover or a drag in
 * progress shows up in the piano roll's editor while that block stays as it was, and the release
 * writes it. BuildAll comes first in each test, since it builds the components and sets the
 * pointers to them.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeVelocityRoll.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollRangeDisplay.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/testing/FreeRollTest.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;
using VelocityRoll = FreeVelocityRoll<kFreeNoteCapacity>;
using RangeDisplay = FreePianoRollRangeDisplay<kFreeNoteCapacity>;

// The roll with a velocity roll (160 x 100) and a range display (160 x 30) following it.
class FreeRollCompanionsTest : public Testing::FreeRollTest {
protected:
    // The name goes to the two companions alone. The piano roll keeps the title "Roll", so a
    // different name leaves both companions without a roll to follow.
    void BuildAll(const std::string& rollName = "Roll")
    {
        // A failure here returns from BuildAll but not from the calling test, which would go on
        // with null pointers.
        ASSERT_TRUE(BuildComponents(
            RollElement() +
            R"(<freevelocityroll title="Velocity" x="0" y="120" w="160" h="100" track-max-length="16" free-piano-roll=")" +
            rollName +
            R"("><multiple_params title="TrackLength" param="4"/></freevelocityroll>)"
            R"(<freepianoroll-rangedisplay title="Range" x="0" y="220" w="160" h="30" track-max-length="16" )"
            R"(free-piano-roll=")" +
            rollName + R"("/>)"));
        roll = &Built<FreePianoRoll<kFreeNoteCapacity>>("Roll");
        velocity = &Built<VelocityRoll>("Velocity");
        range = &Built<RangeDisplay>("Range");
        // Two notes, at steps 2 to 4 and 8 to 9. The second keeps the default velocity, so a test
        // can tell that a drag of the first leaves it alone.
        FreePianoRollNote note = Note(2, 2, 64);
        note.velocity = 64;
        WriteBlock({note, Note(8, 1, 66)});
    }
    // The middle of the dot band of a note of velocity 64 at a step.
    juce::MouseEvent OnNote(float step, float dy = 0)
    {
        // At 10 pixels a step, step 2.5 is x 25, inside the first note's span of 20 to 40. Only
        // the first y takes dy; the second stays at 50, where the button went down.
        return MouseAt(*velocity, step * 10, 50 + dy, step * 10, 50);
    }

    // Null until BuildAll has run.
    FreePianoRoll<kFreeNoteCapacity>* roll = nullptr;
    VelocityRoll* velocity = nullptr;
    RangeDisplay* range = nullptr;
};

TEST_F(FreeRollCompanionsTest, AVelocityDragShowsLiveAndIsWrittenOnRelease)
{
    BuildAll();
    std::vector<std::pair<int, int>> reported;
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(velocity->GetSignal(entry, "SelectedVelocityRangeChanged"));
    // The cast must name the exact signal type held, as a pointer, or any_cast throws.
    boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)->connect([&](int lo, int hi) {
        reported.emplace_back(lo, hi);
    });
    velocity->mouseDown(OnNote(2.5f));
    velocity->mouseDrag(OnNote(2.5f, -20));
    // Twenty pixels up in a roll 100 high raise 64 to 90.
    EXPECT_EQ(roll->GetEditor().Shown()[0].velocity, 90) << "the roll shows the drag";
    EXPECT_EQ(Stored()[0].velocity, 64) << "not written yet";
    velocity->mouseUp(OnNote(2.5f, -20));
    const FreePianoRollNoteList stored = Stored();
    EXPECT_EQ(stored[0].velocity, 90);
    EXPECT_EQ(stored[0].flags & (kNoteHighlighted | kNoteHovered), 0) << "hover flags are never stored";
    EXPECT_EQ(stored[1].velocity, 100);
    ASSERT_FALSE(reported.empty());
    // Just the last report counts here, as the drag may send others before it. One selected note
    // makes min and max equal.
    EXPECT_EQ(reported.back(), std::make_pair(90, 90));
    EXPECT_TRUE(range->GetNotes()[0].IsSelected()) << "the range display follows the roll";
}

TEST_F(FreeRollCompanionsTest, AVelocityDragStopsAtTheTop)
{
    BuildAll();
    velocity->mouseDown(OnNote(2.5f));
    // Ninety pixels up from y 50 ends at y -40, above the component, so the velocity has to be
    // limited and not wrap round in its byte.
    velocity->mouseDrag(OnNote(2.5f, -90));
    velocity->mouseUp(OnNote(2.5f, -90));
    EXPECT_EQ(Stored()[0].velocity, 127);
}

TEST_F(FreeRollCompanionsTest, AHoverThatLeavesWritesNothing)
{
    BuildAll();
    // The raw bytes of the block, so that a changed flag would show as well as a changed note.
    const std::string before = model.parameters[3].text;
    velocity->mouseMove(OnNote(2.5f));
    EXPECT_TRUE(roll->GetEditor().IsWorkingCopyShown());
    EXPECT_TRUE(roll->GetEditor().Shown()[0].flags & kNoteHighlighted) << "the roll shows the hovered note";
    velocity->mouseExit(OnNote(2.5f));
    EXPECT_EQ(model.parameters[3].text, before);
    EXPECT_FALSE(roll->GetEditor().IsWorkingCopyShown());
}

TEST_F(FreeRollCompanionsTest, CompanionsOfNoRollStayLocal)
{
    BuildAll("Nothing");
    EXPECT_EQ(velocity->GetPianoRoll(), nullptr);
    EXPECT_TRUE(velocity->GetEditor().Shown().empty());
    velocity->mouseDown(OnNote(2.5f));
    velocity->mouseUp(OnNote(2.5f));
    // The two notes BuildAll wrote are still there: a click without a roll neither adds nor
    // removes one.
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_TRUE(range->GetNotes().empty());
}

TEST_F(FreeRollCompanionsTest, TheRangeDisplayDrawsTheBandOrTheCursor)
{
    BuildAll();
    range->setBounds(0, 0, 160, 30);
    // Each call draws into a new transparent image, so the alpha read is what this one Draw
    // painted.
    const auto pixel = [this](int x, int y) {
        juce::Image image(juce::Image::ARGB, 160, 30, true);
        juce::Graphics g(image);
        range->Draw(g);
        return image.getPixelAt(x, y);
    };
    EXPECT_EQ(pixel(0, 29).getAlpha(), 255) << "the cursor at 0";
    const float span[2] = {3, 6};
    // The range is set on the velocity roll and has to reach the display through the piano roll
    // they share.
    velocity->SetRange(span);
    EXPECT_EQ(pixel(0, 29).getAlpha(), 0);
    // Steps 3 to 6 cover x 30 to 60, so 45 lies in the band and 65 beyond it.
    EXPECT_EQ(pixel(45, 5).getAlpha(), 0x33) << "the band over the range";
    EXPECT_EQ(pixel(65, 5).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
