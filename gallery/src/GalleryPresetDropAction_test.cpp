// The preset results page's drop target driven through the window: a row dragged from the result
// list onto the target leaves the list the target's action, which runs once after the release.
#include "gallery/src/GalleryDropAction.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"

#include <filesystem>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryPresetDropActionTest : public GalleryTest {
protected:
    std::string TargetText()
    {
        return dynamic_cast<SmartComponent&>(PageComponent("Drop Action Target")).GetText();
    }
    // The drag image fades out on the message loop after the drop; the picture is taken without it.
    void WaitForTheDragImageToGo(int children)
    {
        for (int step = 0; step < 200 && DragImageParent().getNumChildComponents() > children; ++step)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    }
};

TEST_F(GalleryPresetDropActionTest, ARowDroppedOnTheTargetRunsItsActionOnceTheDragHasEnded)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Preset results");
    auto& list = dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    juce::Component& target = PageComponent("Drop Action Target");
    const juce::Point<int> grip(list.getWidth() / 2 - 40, static_cast<int>(1.5f * list.GetRowHeight()));
    const int children = DragImageParent().getNumChildComponents();
    Mouse(list, grip, false);
    Mouse(list, grip, true);
    Mouse(list, grip.translated(0, 12), true);
    const std::string dragged = list.GetFirstDraggedPresetPath();
    ASSERT_FALSE(dragged.empty()) << "the row is dragged";
    ASSERT_TRUE(list.IsDragging());
    ASSERT_TRUE(mView->GetPageFrame().GetViewComp().isDragAndDropActive());
    Mouse(target, target.getLocalBounds().getCentre(), true);
    Mouse(target, target.getLocalBounds().getCentre().translated(2, 0), true);
    Mouse(target, target.getLocalBounds().getCentre().translated(2, 0), false);
    EXPECT_EQ(TargetText(), GalleryDropAction::kWaiting) << "dropped; the action waits for the message loop";

    WaitForTheDragImageToGo(children);
    EXPECT_EQ(TargetText(), "Dropped " + std::filesystem::path(dragged).filename().string());
    EXPECT_FALSE(list.TakePendingDropAction()) << "run once, then cleared";
    SaveWhenAsked("Preset results drop action");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
