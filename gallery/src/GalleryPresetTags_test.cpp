// The preset browser page's tag list driven through the window, over the gallery's fixture library:
// a click on a tag browses it and the page's label shows it, the Edit button switches the edit mode
// back and forth, and the liked button selects the liked presets.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/TagDetailComponent.h"
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryPresetTagsTest : public GalleryTest {
protected:
    // The other helpers read the page opened here, so a test calls this first. The cast to a
    // reference throws std::bad_cast if the titled component is of another type.
    JuceVelmaraLib::TagsListComponent& OpenTagList()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset browser");
        return dynamic_cast<JuceVelmaraLib::TagsListComponent&>(PageComponent("Tags List"));
    }

    // Runs the work the list posted to the message thread (and what that posts).
    static void RunPostedWork()
    {
        // Messages run in the order they were posted, so once the marker arrives, all that was
        // queued before it has run. Work posted by that work lands behind the marker and is caught
        // by the next round: three rounds follow a chain of three posts.
        for (int round = 0; round < 3; ++round) {
            bool arrived = false;
            // Capturing the local by reference is fine because the loop below does not leave the
            // round before the callback has run.
            juce::MessageManager::callAsync([&arrived] { arrived = true; });
            while (!arrived)
                juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        }
    }

    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }

    JuceVelmaraLib::PresetBrowserController& Browser()
    {
        return dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(
            *mView->GetPage()->GetBuilder().GetPresetManager()->GetPresetBrowserController());
    }

    // Lists the rows from the top, marking those that show a switch: Orange reads "Orange"
    // normally and "Orange [switch]" in the edit mode. One comparison thus covers names, order and
    // mode.
    static std::vector<std::string> Shown(const JuceVelmaraLib::TagsListComponent& list)
    {
        std::vector<std::string> names;
        // GetRow answers null past the last row, which ends the loop.
        for (int i = 0; JuceVelmaraLib::TagDetailComponent* row = list.GetRow(i); ++i)
            names.push_back(row->GetText() + (row->GetLook().showSwitch ? " [switch]" : ""));
        return names;
    }
};

TEST_F(GalleryPresetTagsTest, AClickOnATagBrowsesItsPresetsAndThePageShowsIt)
{
    JuceVelmaraLib::TagsListComponent& list = OpenTagList();
    ASSERT_EQ(Shown(list), (std::vector<std::string>{"Red", "Orange", "Blue"}));
    EXPECT_TRUE(list.GetRow(0)->isShowing());
    // Row 1 is Orange, as the order asserted above fixes.
    Click(*list.GetRow(1));
    RunPostedWork();
    EXPECT_EQ(TextOf("Selected Tag"), "Orange");
    EXPECT_EQ(Browser().CurrentFilter().viewMode, 2);
    EXPECT_EQ(Browser().CurrentFilter().tag, "Orange");
    // Both rows are checked, so that a selection that is added instead of moved would fail.
    EXPECT_TRUE(list.GetRow(1)->GetToggleState());
    EXPECT_FALSE(list.GetRow(0)->GetToggleState());
    SaveWhenAsked("Preset browser tags");

    // Starts with Orange still selected, so the checks below also show that choosing the liked
    // presets releases the tag's row.
    Click(PageComponent("Liked Sounds Button"));
    RunPostedWork();
    EXPECT_EQ(TextOf("Selected Tag"), "Liked");
    EXPECT_FALSE(list.GetRow(1)->GetToggleState());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetTagsTest, TheEditButtonSwitchesTheEditModeAndNamesWhatItDoesNext)
{
    JuceVelmaraLib::TagsListComponent& list = OpenTagList();
    Click(PageComponent("Tags Edit Button"));
    RunPostedWork();
    EXPECT_EQ(TextOf("Tags Edit Button"), "Done");
    // Only the switches are new: the same tags stay in the same order.
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"Red [switch]", "Orange [switch]", "Blue [switch]"}));
    SaveWhenAsked("Preset browser tags editing");
    // The same button is clicked again, and the rows must come back exactly as they were before
    // the first click.
    Click(PageComponent("Tags Edit Button"));
    RunPostedWork();
    EXPECT_EQ(TextOf("Tags Edit Button"), "Edit");
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"Red", "Orange", "Blue"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
