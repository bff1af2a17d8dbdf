// The small controls of the pads page through the window: three files dropped on the drop target
// as the window delivers a drag from the system, the cursor dragged by the mouse (its handle shown
// while hovered), and the text layout's live value.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/TextLayout/TextLayout.h"
#include "jucevelmaralib/src/widgets/smallwidgets/Cursor.h"

#include "basictools/testing/TestEnvironment.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using JuceVelmaraLib::DeclarativeUI::Testing::RecordSignal;

// Host() and Value() go through the page now open in mView, so each test calls OpenPage() before
// anything else.
class GalleryFileDropTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Pads, cables and small controls");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The value is normalised, from 0 to 1. The name must be one the page's host knows, since the
    // result of FindId is dereferenced at once.
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
};

TEST_F(GalleryFileDropTest, ThreeDroppedFilesAreSentOneByOneThenTogether)
{
    OpenPage();
    // A cast to a reference throws std::bad_cast when the component is of another type, so a
    // changed page ends the test here.
    auto& target = dynamic_cast<SmartComponent&>(PageComponent("Drop Target"));
    auto& drop = dynamic_cast<juce::FileDragAndDropTarget&>(target);
    std::vector<std::string> journal;
    // The three signals share one journal, connected before the drop, so the comparison below
    // checks their order among each other and not just their counts.
    RecordSignal<void(const std::string&)>(target, "FileDropped", journal);
    RecordSignal<void()>(target, "FileDroppedVoid", journal);
    RecordSignal<void(const std::string&)>(target, "MultipleFilesDropped", journal);
    const Velmara::Testing::TempFolder folder;
    juce::StringArray files;
    for (const char* name : {"kick.wav", "snare.wav", "hat.wav"})
        files.add(folder.WriteFile(name, "x"));

    // The calls follow the order of a system drag: the question whether the files are welcome, the
    // entry, then the drop. The label changes on entry and must be back to its resting text after
    // the drop.
    ASSERT_TRUE(drop.isInterestedInFileDrag(files));
    drop.fileDragEnter(files, 10, 10);
    EXPECT_EQ(target.Text().GetText(), "Release to drop");
    drop.filesDropped(files, 10, 10);

    // Three files give five entries: one "FileDropped" for each in the order of the list, a single
    // "FileDroppedVoid", then one "MultipleFilesDropped" with the three paths joined by ";".
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "FileDropped(" + files[0].toStdString() + ")",
                           "FileDropped(" + files[1].toStdString() + ")",
                           "FileDropped(" + files[2].toStdString() + ")", "FileDroppedVoid",
                           "MultipleFilesDropped(" + files.joinIntoString(";").toStdString() + ")"}));
    EXPECT_EQ(target.Text().GetText(), "Drop files here");
    EXPECT_FALSE(drop.isInterestedInFileDrag({folder.Path().string()})) << "a folder is not taken";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The target's "regex" takes audio files only, in any case, and a drag holding another file not at all.
TEST_F(GalleryFileDropTest, OnlyAudioFilesAreTaken)
{
    OpenPage();
    auto& drop = dynamic_cast<juce::FileDragAndDropTarget&>(PageComponent("Drop Target"));
    const Velmara::Testing::TempFolder folder;
    const juce::String upper = folder.WriteFile("KICK.WAV", "x");
    const juce::String text = folder.WriteFile("notes.txt", "x");
    // The name contains ".wav" but ends in ".txt", so a pattern merely searched for in the path
    // would accept it.
    const juce::String wavText = folder.WriteFile("take.wav.txt", "x");
    EXPECT_TRUE(drop.isInterestedInFileDrag({upper}));
    EXPECT_FALSE(drop.isInterestedInFileDrag({text}));
    EXPECT_FALSE(drop.isInterestedInFileDrag({wavText})) << "the whole path must match";
    // One refused file is enough to refuse the whole drag, even beside a file that is accepted
    // alone.
    EXPECT_FALSE(drop.isInterestedInFileDrag(juce::StringArray{upper, text}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFileDropTest, TheCursorFollowsTheMouseInSteps)
{
    OpenPage();
    juce::Component& cursor = PageComponent("Step Cursor");
    const int y = cursor.getHeight() / 2;
    const int step = cursor.getWidth() / 4;
    // The drag ends two pixels past three quarters of the width. At a width of 200 that is 152, or
    // 0.76 unrounded, so exactly 0.75 shows that the value was rounded to a step.
    Drag(cursor, {step, y}, {3 * step + 2, y}, juce::ModifierKeys::leftButtonModifier, 6);
    EXPECT_FLOAT_EQ(Value("Cursor Step"), 0.75f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The handle shows only while the pointer is over the cursor; dragged to either end, bar and handle
// stop at the track's edge.
TEST_F(GalleryFileDropTest, TheCursorsHandleShowsOnHoverAndStaysInsideTheTrack)
{
    OpenPage();
    auto& cursor = dynamic_cast<JuceVelmaraLib::Cursor&>(PageComponent("Step Cursor"));
    ASSERT_NE(cursor.GetSelector(), nullptr);
    SmartComponent& handle = *cursor.GetSelector();
    EXPECT_FALSE(handle.isVisible()) << "hidden until the pointer comes";
    const juce::Point<int> onBar = cursor.GetCursorRect().getCentre().roundToInt();
    Mouse(cursor, onBar, false);
    EXPECT_TRUE(handle.isVisible());
    // Moving onto another component is what makes the pointer leave the cursor.
    Mouse(PageComponent("Cursor Caption"), {2, 2}, false);
    EXPECT_FALSE(handle.isVisible()) << "hidden again when the pointer leaves";

    // Drag takes points in the cursor's coordinates, so the handle's centre is converted. The
    // handle keeps its bounds while hidden.
    const juce::Point<int> onHandle = cursor.getLocalPoint(&handle, handle.getLocalBounds().getCentre());
    const int y = onHandle.y;
    // The drag goes 40 pixels beyond the track, so the value must stop at 1 and the right edges of
    // bar and handle at the track's width.
    Drag(cursor, onHandle, {cursor.getWidth() + 40, y}, juce::ModifierKeys::leftButtonModifier, 6);
    EXPECT_FLOAT_EQ(Value("Cursor Step"), 1.0f);
    EXPECT_FLOAT_EQ(cursor.GetCursorRect().getRight(), static_cast<float>(cursor.getWidth()));
    EXPECT_EQ(handle.getRight(), cursor.getWidth()) << "the handle's edge at the track's end";

    // The handle has moved with the first drag, so the point to grab is worked out anew; only the
    // height is reused.
    const juce::Point<int> atEnd = cursor.getLocalPoint(&handle, handle.getLocalBounds().getCentre());
    Drag(cursor, atEnd, {-40, y}, juce::ModifierKeys::leftButtonModifier, 6);
    EXPECT_FLOAT_EQ(Value("Cursor Step"), 0.0f);
    EXPECT_FLOAT_EQ(cursor.GetCursorRect().getX(), 0.0f);
    EXPECT_EQ(handle.getX(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFileDropTest, TheTextLayoutShowsTheLiveValue)
{
    OpenPage();
    auto& layout = dynamic_cast<JuceVelmaraLib::TextLayout&>(PageComponent("Rich Text"));
    const auto& runs = layout.GetRuns();
    // A run whose content is an int is the one tied to a parameter; the first such run is taken.
    const auto param = std::find_if(runs.begin(), runs.end(),
                                    [](const auto& run) { return std::holds_alternative<int>(run.content); });
    ASSERT_NE(param, runs.end());
    const std::string before = layout.GetRunText(*param);
    Host().SetNormalised(*Host().FindId("Layout Gain"), 1.0f);
    // Only a change of text is checked, not its wording. This needs "Layout Gain" to start at a
    // value shown differently from its maximum.
    EXPECT_NE(layout.GetRunText(*param), before);
    EXPECT_GE(layout.GetLayout().getNumLines(), 3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
