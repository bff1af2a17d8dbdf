// The small controls of the pads page through the window: three files dropped on the drop target
// as the window delivers a drag from the system, the cursor dragged by the mouse, and the text
// layout's live value.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/TextLayout/TextLayout.h"

#include "basictools/testing/TestEnvironment.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using JuceVelmaraLib::DeclarativeUI::Testing::RecordSignal;

class GalleryFileDropTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Pads, cables and small controls");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
};

TEST_F(GalleryFileDropTest, ThreeDroppedFilesAreSentOneByOneThenTogether)
{
    OpenPage();
    auto& target = dynamic_cast<SmartComponent&>(PageComponent("Drop Target"));
    auto& drop = dynamic_cast<juce::FileDragAndDropTarget&>(target);
    std::vector<std::string> journal;
    RecordSignal<void(const std::string&)>(target, "FileDropped", journal);
    RecordSignal<void()>(target, "FileDroppedVoid", journal);
    RecordSignal<void(const std::string&)>(target, "MultipleFilesDropped", journal);
    const Velmara::Testing::TempFolder folder;
    juce::StringArray files;
    for (const char* name : {"kick.wav", "snare.wav", "hat.wav"})
        files.add(folder.WriteFile(name, "x"));

    ASSERT_TRUE(drop.isInterestedInFileDrag(files));
    drop.fileDragEnter(files, 10, 10);
    EXPECT_EQ(target.Text().GetText(), "Release to drop");
    drop.filesDropped(files, 10, 10);

    EXPECT_EQ(journal, (std::vector<std::string>{
                           "FileDropped(" + files[0].toStdString() + ")",
                           "FileDropped(" + files[1].toStdString() + ")",
                           "FileDropped(" + files[2].toStdString() + ")", "FileDroppedVoid",
                           "MultipleFilesDropped(" + files.joinIntoString(";").toStdString() + ")"}));
    EXPECT_EQ(target.Text().GetText(), "Drop files here");
    EXPECT_FALSE(drop.isInterestedInFileDrag({folder.Path().string()})) << "a folder is not taken";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFileDropTest, TheCursorFollowsTheMouseInSteps)
{
    OpenPage();
    juce::Component& cursor = PageComponent("Step Cursor");
    const int y = cursor.getHeight() / 2;
    const int step = cursor.getWidth() / 4;
    Drag(cursor, {step, y}, {3 * step + 2, y}, juce::ModifierKeys::leftButtonModifier, 6);
    EXPECT_FLOAT_EQ(Value("Cursor Step"), 0.75f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFileDropTest, TheTextLayoutShowsTheLiveValue)
{
    OpenPage();
    auto& layout = dynamic_cast<JuceVelmaraLib::TextLayout&>(PageComponent("Rich Text"));
    const auto& runs = layout.GetRuns();
    const auto param = std::find_if(runs.begin(), runs.end(),
                                    [](const auto& run) { return std::holds_alternative<int>(run.content); });
    ASSERT_NE(param, runs.end());
    const std::string before = layout.GetRunText(*param);
    Host().SetNormalised(*Host().FindId("Layout Gain"), 1.0f);
    EXPECT_NE(layout.GetRunText(*param), before);
    EXPECT_GE(layout.GetLayout().getNumLines(), 3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
