// The free roll of the keyboards and piano rolls page driven through the window: the gallery's
// MIDI file imported by its button, a note dragged half a step, ctrl+D repeating the track after
// it, the notes transposed and snapped to a scale that "Apply scale" makes theirs; each step is read
// back from the page's note block and track length.
#include "gallery/src/testing/GalleryRealClicks.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::FreePianoRollNoteList;

class GalleryFreeRollTest : public GalleryTest {
protected:
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    FreePianoRollNoteList Notes()
    {
        return JuceVelmaraLib::DecodeNoteBlock(Host().GetData(Id("Free Roll Notes")), {30, 50, 16})
            .value_or(FreePianoRollNoteList{});
    }
    // The middle of a note's row at a step of the roll (50 pixels a step, 5 a row).
    static juce::Point<int> At(float step, int pitch)
    {
        return {static_cast<int>(step * 50), (79 - pitch) * 5 + 2};
    }
    std::vector<int> Pitches()
    {
        std::vector<int> pitches;
        for (const auto& note : Notes())
            pitches.push_back(note.pitch);
        return pitches;
    }
    static std::vector<int> Moved(std::vector<int> pitches, int semitones)
    {
        for (int& pitch : pitches)
            pitch += semitones;
        return pitches;
    }
    // A click of the X server's pointer on the page's button of that title.
    void RealClick(const std::string& title) { EXPECT_TRUE(mReal.Click(PageComponent(title))); }
    // The free roll's scale chosen from its drop-down, opened by a click of the X server's pointer.
    void ChooseScale(const std::string& scale)
    {
        JuceVelmaraLib::Testing::MenuChooser chooser;
        chooser.Choose({scale});
        RealClick("Free Roll Scale Combo");
        EXPECT_EQ(chooser.menusShown, 1);
    }
    // The page shown and the gallery's melody imported by its button; its pitches.
    std::vector<int> ImportMelody()
    {
        ShowPageTitled(OpenShipped(), "Keyboards and piano rolls");
        RealClick("Free Roll Import");
        return Pitches();
    }
    // The pitches snapped down to the minor scale on C from the melody's E and A (a tie each).
    static std::vector<int> InCMinor(std::vector<int> pitches)
    {
        for (int& pitch : pitches)
            pitch -= pitch % 12 == 4 || pitch % 12 == 9 ? 1 : 0;
        return pitches;
    }

    GalleryRealClicks mReal;
};

TEST_F(GalleryFreeRollTest, AnImportedMelodyIsDraggedAndDoubled)
{
    ShowPageTitled(OpenShipped(), "Keyboards and piano rolls");
    auto& roll = dynamic_cast<JuceVelmaraLib::FreePianoRoll<JuceVelmaraLib::kFreeNoteCapacity>&>(
        PageComponent("Free Roll"));
    ASSERT_TRUE(Notes().empty());
    Click(PageComponent("Free Roll Import"));
    FreePianoRollNoteList notes = Notes();
    ASSERT_EQ(notes.size(), 34u) << "32 sixteenths and two held roots";
    EXPECT_EQ(notes[0].pitch, 72) << "sorted by start, the tracks in file order";
    EXPECT_EQ(notes[1].pitch, 60);
    EXPECT_FLOAT_EQ(notes[1].length, 3.75f);

    Drag(roll, At(2, 60), At(2.5f, 60));
    notes = Notes();
    ASSERT_EQ(notes.size(), 34u);
    const auto root = std::find_if(notes.begin(), notes.end(), [](const auto& n) { return n.pitch == 60; });
    ASSERT_NE(root, notes.end());
    EXPECT_FLOAT_EQ(root->start, 0.5f) << "half a step before the drag passed one step";
    EXPECT_FLOAT_EQ(root->length, 3.75f);

    Click(roll);  // an empty place: nothing selected
    EXPECT_TRUE(roll.keyPressed(juce::KeyPress('d', juce::ModifierKeys::commandModifier, 0)));
    EXPECT_EQ(Notes().size(), 68u);
    EXPECT_FLOAT_EQ(Host().GetNormalised(Id("Free Roll Length")), 1.0f) << "sixteen steps";
    SaveWhenAsked("Keyboards and piano rolls");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFreeRollTest, PlusOneAndMinusOneTransposeEveryNoteWhenAllStayOnTheRows)
{
    const std::vector<int> imported = ImportMelody();
    ASSERT_EQ(imported.size(), 34u);

    RealClick("Free Roll Up");
    EXPECT_EQ(Pitches(), imported) << "a note on the top row (79): nothing moves";
    RealClick("Free Roll Down");
    EXPECT_EQ(Pitches(), Moved(imported, -1));
    RealClick("Free Roll Down");
    EXPECT_EQ(Pitches(), Moved(imported, -2));
    RealClick("Free Roll Up");
    EXPECT_EQ(Pitches(), Moved(imported, -1));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFreeRollTest, ApplyScaleMakesTheSnappedPitchesThePlacedOnes)
{
    const std::vector<int> imported = ImportMelody();
    ASSERT_EQ(imported.size(), 34u);

    ChooseScale("Minor");
    EXPECT_EQ(Pitches(), InCMinor(imported)) << "E and A snapped to the nearer scale note, down on a tie";
    ChooseScale("Chromatic");
    EXPECT_EQ(Pitches(), imported) << "snapped from the pitches they were placed at";

    ChooseScale("Minor");
    RealClick("Free Roll Apply Scale");
    EXPECT_EQ(Pitches(), InCMinor(imported));
    ChooseScale("Chromatic");
    EXPECT_EQ(Pitches(), InCMinor(imported)) << "the snapped pitches are the placed ones now";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
