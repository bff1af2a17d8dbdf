/*
 * Drives the real window, with its bars and tabs, over a fake preset manager, from opening and
 * layout to validation and closing. Tests act on the widgets and read the result from the label,
 * the validator's groups or the controller. Because nothing runs the message loop or the timers by
 * itself, Pump dispatches posted clicks and FinishTask waits for the worker and then advances the
 * clock so that the bottom bar completes the task.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"
#include "jucevelmaralib/src/sounddesign/GroupPresetToValidate.h"
#include "jucevelmaralib/src/sounddesign/PresetManagerHooks.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignWindowOpener.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"
#include "jucevelmaralib/src/sounddesign/ToolbarSoundDesigner.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignUiTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <future>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

using ::testing::HasSubstr;

class SoundDesignerWindowTest : public Testing::SoundDesignUiTest {
protected:
    // The product is current just for the length of this call, which is enough because Init reads
    // it when it creates the controller. A second call builds the new window before the assignment
    // deletes the old one.
    SoundDesignerWindow& Open(int product = 0)
    {
        JuceVelmaraLib::Testing::ScopedCurrentProduct current(product);
        window = std::make_unique<SoundDesignerWindow>(&manager, true, 1600.0f, 1000.0f);
        window->Init();
        window->setBounds(0, 0, 800, 900);
        return *window;
    }
    // Needed after triggerClick, which posts the click instead of handling it at once.
    void Pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil(10); }
    // The worker's task ended; the bottom bar's next tick tells the tabs.
    void FinishTask()
    {
        // The wait comes first: a tick while the worker still runs would find no finished task,
        // and no later tick would follow.
        window->GetController().WaitForWorker();
        clock.Advance(BottomInfoBar::kTimerIntervalMs);
    }
    // The messages of the errors of that code that the validator shows.
    std::vector<std::string> ShownErrors(int code)
    {
        // Reads the groups held by the validator tab, not the controller's results, so it also
        // covers the step from the controller to the tab.
        std::vector<std::string> messages;
        for (const auto& group : window->GetTabs().GetValidator().GetErrors().GetGroups())
            for (const ValidationIssue& issue : group->GetIssues())
                if (issue.code == code)
                    messages.push_back(issue.message);
        return messages;
    }
    void SaveWhenAsked(const std::string& name) { SoundDesignUiTest::SaveWhenAsked(*window, name); }

    std::unique_ptr<SoundDesignerWindow> window;
};

TEST_F(SoundDesignerWindowTest, TheHostsGetARecoTabBesideTheThreeOthers)
{
    // Pairs of product and expected tab count. The checks after the loop use the last window
    // opened, that of product 22.
    for (const auto& [product, tabs] :
         {std::pair{0, 3}, std::pair{48, 3}, std::pair{60, 4}, std::pair{22, 4}}) {
        Open(product);
        EXPECT_EQ(window->GetTabs().getNumTabs(), tabs) << product;
        EXPECT_EQ(window->GetTabs().getTabNames()[0], "Validation");
    }
    EXPECT_EQ(window->getName(), "Sound Design Manager");
    EXPECT_EQ(window->GetTabs().getOrientation(), juce::TabbedButtonBar::TabsAtLeft);
    EXPECT_EQ(window->GetTabs().getTabBarDepth(), 40);
}

// A manager that keeps the window to its validation.
class HidingPresetManager : public Testing::SoundDesignPresetManager, public ISoundDesignToolsPolicy {
public:
    bool HidesSoundDesignTools() const override { return true; }
};

// Product 60 would normally get four tabs, so this also shows that the manager's choice wins over
// the product.
TEST_F(SoundDesignerWindowTest, AManagerThatHidesTheToolsLeavesOnlyTheValidationTab)
{
    HidingPresetManager hiding;
    JuceVelmaraLib::Testing::ScopedCurrentProduct current(60);
    SoundDesignerWindow hidden(&hiding, true, 1600.0f, 1000.0f);
    hidden.Init();
    EXPECT_EQ(hidden.GetTabs().getTabNames().joinIntoString(","), "Validation");
}

TEST_F(SoundDesignerWindowTest, TheContentGivesTheBarsTheirShareOfTheHeight)
{
    Open();
    // 240 / 32 is 7.5, rounded down to 7, and 240 / 24 is 10. The bottom bar thus starts at 230,
    // and the tabs fill the 223 pixels from 7 to there.
    window->getContentComponent()->setSize(300, 240);
    EXPECT_EQ(window->GetToolbar().getBounds(), juce::Rectangle<int>(0, 0, 300, 7));
    EXPECT_EQ(window->GetBottomBar().getBounds(), juce::Rectangle<int>(0, 230, 300, 10));
    EXPECT_EQ(window->GetTabs().getBounds(), juce::Rectangle<int>(0, 7, 300, 223));
}

TEST_F(SoundDesignerWindowTest, TheValidateButtonShowsOnlyOnTheValidationTab)
{
    Open();
    // Index 2 is the Export tab; index 0 is Validation.
    window->GetTabs().setCurrentTabIndex(2);
    EXPECT_EQ(window->GetController().GetCurrentTab(), 2);
    EXPECT_FALSE(window->GetToolbar().GetValidateButton().isVisible());
    window->GetTabs().setCurrentTabIndex(0);
    EXPECT_EQ(window->GetController().GetCurrentTab(), 0);
    EXPECT_TRUE(window->GetToolbar().GetValidateButton().isVisible());
    EXPECT_EQ(window->GetToolbar().GetValidateButton().getButtonText(), "Validate/Refresh");
}

TEST_F(SoundDesignerWindowTest, TheCloseButtonOnlyCallsTheCallback)
{
    Open();
    // With no callback set the button does nothing, and the window is still there for the second
    // press.
    window->closeButtonPressed();
    int closes = 0;
    window->SetOnClose([&closes] { ++closes; });
    window->closeButtonPressed();
    EXPECT_EQ(closes, 1);
}

TEST_F(SoundDesignerWindowTest, ValidatingWithoutAPackAsksForOne)
{
    Open();
    window->GetToolbar().GetValidateButton().triggerClick();
    Pump();
    FinishTask();
    EXPECT_EQ(window->GetBottomBar().GetLabel().getText(), "Please select a pack");
    EXPECT_EQ(window->GetBottomBar().GetMessageColour(), juce::Colour(0xFFFF0000));
}

TEST_F(SoundDesignerWindowTest, ChoosingAGeneratedPackListsEachPresetsIssues)
{
    // Two presets break one name rule each and the third breaks neither. The last argument names
    // the file separately, since "Pad/One" would be read as a folder and a file.
    AddPreset("Keys", "Pad/One", "Pad One");
    AddPreset("Keys", "An Extremely Long Preset Name For Tests", "Long");
    AddPreset("Keys", "Fine", "Fine");
    Open();
    ComboBoxSoundDesigner& packs = window->GetToolbar().GetPackSelector();
    packs.RefreshPackItems();
    // Item ids in a JUCE combo box start at 1, 0 meaning no selection, so this picks the single
    // pack. The synchronous notification starts the validation at once, with no click on the
    // validate button.
    packs.setSelectedId(1, juce::sendNotificationSync);
    FinishTask();

    EXPECT_EQ(window->GetController().GetTaskState(), TaskState::Idle);
    EXPECT_EQ(window->GetBottomBar().GetLabel().getText(), "Keys is not valid");
    EXPECT_EQ(ShownErrors(IssueCode::kNameCharacter), std::vector<std::string>{"Pad/One - [PDATA]"});
    ASSERT_EQ(ShownErrors(IssueCode::kNameTooLong).size(), 1u);
    EXPECT_THAT(ShownErrors(IssueCode::kNameTooLong)[0],
                HasSubstr("An Extremely Long Preset Name For Tests"));
    window->setVisible(true);
    SaveWhenAsked("sound-design-validator");
}

// The destructor runs on the message thread and waits for a worker that wants that thread's lock.
// The test can end only if the save gives up when the task is cancelled.
TEST_F(SoundDesignerWindowTest, ClosingDuringASaveReturnsAndTheSaveGivesUp)
{
    AddPreset("Keys", "Piano", "Piano");
    Open();
    SoundDesignerModeController& controller = window->GetController();
    std::promise<void> started;
    // Starts at -1 so that a save that did not return can be told from one that returned false.
    std::atomic<int> saved{-1};
    controller.RunTask(
        [&] {
            PresetData preset;
            preset.id = PresetDataId("Keys", "Piano", "Lead", "Designer");
            started.set_value();
            // The message thread is busy closing the window: the lock never comes.
            saved = controller.SavePresetSilently(preset) ? 1 : 0;
        },
        true);
    // Makes sure that the task has begun before the window goes. The controller reference is
    // dangling after the reset below.
    started.get_future().wait();
    window.reset();
    EXPECT_EQ(saved.load(), 0);
}

TEST_F(SoundDesignerWindowTest, TheOpenerCentresANewWindowAndItsCloseButtonDeletesIt)
{
    SoundDesignWindowOpener opener;
    ASSERT_TRUE(opener.Open(&manager, true));
    const juce::Rectangle<int> area =
        juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    const int w = area.getWidth();
    const int h = area.getHeight();
    SoundDesignerWindow* first = opener.GetWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getBounds(),
              juce::Rectangle<int>(w / 2 - 3 * w / 16, h / 2 - 7 * h / 16, 3 * w / 8, 7 * h / 8));
    EXPECT_TRUE(first->isVisible());
    // Marks the first window. Tab 0 after the second Open shows that a new window replaced it
    // rather than the old one coming back, so `first` must not be used from there on.
    first->GetController().SetCurrentTab(2);
    ASSERT_TRUE(opener.Open(&manager, true));
    EXPECT_EQ(opener.GetWindow()->GetController().GetCurrentTab(), 0);
    opener.GetWindow()->closeButtonPressed();
    EXPECT_EQ(opener.GetWindow(), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
