/*
 * Tests the bar's geometry, the toggle's shape, the bottom bar and the toolbar with its pack
 * selector. The bar tests use a real controller and a clock that is moved by hand, so a tick
 * happens only when a test advances it by the timer interval. Tasks run on the controller's worker
 * or directly in the call, and a promise can hold a worker task open. Calls posted to the message
 * thread arrive only while a test runs the dispatch loop.
 */
#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"

#include "jucevelmaralib/src/sounddesign/BottomBarGeometry.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/ToolbarSoundDesigner.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignUiTest.h"

#include <cmath>
#include <future>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

TEST(BottomBarGeometry, TheProgressBarIsThreeQuartersOfTheProgressWithinTheMessage)
{
    struct Case {
        double progress;
        int width;
        int expected;
    };
    // Progress outside 0 to 1 is clamped to the ends. On 401 the full width is 300.75, which the
    // progress bar rounds to 301, while the message width below truncates it to 300.
    for (const Case& c : {Case{0.5, 400, 150}, Case{1.0, 400, 300}, Case{2.5, 400, 300}, Case{-0.3, 400, 0},
                          Case{0.0, 401, 0}, Case{1.0, 401, 301}}) {
        SCOPED_TRACE(std::to_string(c.progress) + " on " + std::to_string(c.width));
        EXPECT_EQ(BottomBar::ProgressWidth(c.progress, c.width), c.expected);
    }
    EXPECT_EQ(BottomBar::MessageWidthWhileRunning(401), 300);
}

TEST(BottomBarGeometry, TheFadeReachesItsEndAfterAHundredTicks)
{
    EXPECT_EQ(BottomBar::FadeAlpha(-1.0f), 0);
    // 0.5 x 255 is 127.5, which rounds away from zero to 128.
    EXPECT_EQ(BottomBar::FadeAlpha(0.5f), 128);
    EXPECT_EQ(BottomBar::FadeAlpha(1.5f), 255);
    BottomBar::FadeStep step;
    int ticks = 0;
    // The limit of 1000 ends the loop even if the fade never asked to stop, so the test would fail
    // instead of hanging.
    while (!step.stop && ticks < 1000) {
        step = BottomBar::NextFade(step.fade);
        ++ticks;
    }
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(step.fade, 1.0f);
}

TEST(SDLookAndFeel, TheToggleIsATrianglePointingDownTurnedByHalfARadianWhenOn)
{
    const juce::Rectangle<float> off = SDLookAndFeel::ToggleTriangle(12.0f, false).getBounds();
    EXPECT_EQ(off.getPosition(), juce::Point<float>(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(off.getWidth(), 12.0f);
    // The triangle is equilateral: with a side of 12 its height is 6 x sqrt(3), about 10.39.
    EXPECT_FLOAT_EQ(off.getHeight(), 6.0f * std::sqrt(3.0f));
    const juce::Rectangle<float> on = SDLookAndFeel::ToggleTriangle(12.0f, true).getBounds();
    // The turn is about the corner at the origin. The corner (12, 0) then lies furthest right, at
    // about 10.53, and the lower tip reaches down to about 12.0.
    EXPECT_NEAR(on.getRight(), 12.0f * std::cos(0.5f), 1e-4);
    EXPECT_NEAR(on.getBottom(), 6.0f * std::sin(0.5f) + 6.0f * std::sqrt(3.0f) * std::cos(0.5f), 1e-4);
}

// Keeps the tab of each finished task, so a test can check both the tab and how often the
// observers were told.
struct FinishedTabRecorder : ObserverSoundDesigner {
    void OnMessageChanged() override {}
    void OnTaskFinished(const int& tab) override { tabs.push_back(tab); }
    std::vector<int> tabs;
};

class BottomInfoBarTest : public Testing::SoundDesignUiTest {
protected:
    BottomInfoBarTest()
    {
        controller.AddObserver(&observer);
        bar.setSize(400, 20);
    }

    // Runs a task on the worker that waits until the test lets it end.
    void StartWaitingTask()
    {
        // A promise hands out its future only once, so a test can start just one waiting task.
        controller.RunTask([this] { release.get_future().wait(); }, true);
    }
    void EndTask()
    {
        // After the wait the worker is done, but the bar learns of it only at the next tick.
        release.set_value();
        controller.WaitForWorker();
    }
    // The width of the progress colour along the bar's middle row.
    int PaintedProgressWidth()
    {
        // Children are painted too. The count stops at the first pixel of another colour, so it
        // measures the unbroken run from the left edge.
        const juce::Image image = bar.createComponentSnapshot(bar.getLocalBounds(), false);
        int width = 0;
        while (width < image.getWidth() && image.getPixelAt(width, 1) == juce::Colour(0xFF03BCFA))
            ++width;
        return width;
    }

    // Declared before the bar, so it is destroyed after it; the bar's destructor still calls the
    // controller.
    SoundDesignerModeController controller{&manager, 0};
    BottomInfoBar bar{controller};
    FinishedTabRecorder observer;
    std::promise<void> release;
};

TEST_F(BottomInfoBarTest, ARunningTaskShowsItsProgressAndCancel)
{
    StartWaitingTask();
    EXPECT_TRUE(bar.IsTimerRunning());
    EXPECT_TRUE(bar.GetCancelButton().isVisible());
    EXPECT_EQ(bar.GetLabel().getBounds(), juce::Rectangle<int>(0, 0, 300, 20));
    EXPECT_EQ(bar.GetCancelButton().getBounds(), juce::Rectangle<int>(300, 0, 100, 20));
    controller.SetProgress(0.5);
    controller.SetMessage("Validating Pack Keys", MessageKind::Warning);
    // One tick copies the message into the label; the progress is read from the controller when
    // the bar is painted, and 0.5 on 400 gives 150.
    clock.Advance(BottomInfoBar::kTimerIntervalMs);
    EXPECT_EQ(bar.GetLabel().getText(), "Validating Pack Keys");
    EXPECT_EQ(PaintedProgressWidth(), 150);
    EndTask();
}

TEST_F(BottomInfoBarTest, CancelRequestsItAndTheEndReachesTheObserversOnceOnTheTick)
{
    StartWaitingTask();
    controller.SetCurrentTab(2);
    // triggerClick posts the click instead of running it, so the dispatch loop has to turn before
    // the request arrives.
    const_cast<juce::TextButton&>(bar.GetCancelButton()).triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(controller.GetTaskState(), TaskState::CancelRequested);
    EndTask();
    EXPECT_EQ(controller.GetTaskState(), TaskState::Finished);
    // The worker's end alone tells the observers nothing; the following tick does.
    EXPECT_TRUE(observer.tabs.empty());
    clock.Advance(BottomInfoBar::kTimerIntervalMs);
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);
    // Ten more ticks show that the task is not reported a second time.
    clock.Advance(10 * BottomInfoBar::kTimerIntervalMs);
    EXPECT_EQ(observer.tabs, std::vector<int>{2});
}

TEST_F(BottomInfoBarTest, AfterTheTaskTheMessageSinksIntoBlackAndTheTimerStops)
{
    // With false the task runs within the call and is over when the first tick comes, so that tick
    // already fades.
    controller.RunTask([this] { controller.SetMessage("Keys is valid !", MessageKind::Success); }, false);
    clock.Advance(BottomInfoBar::kTimerIntervalMs);
    EXPECT_FALSE(bar.GetCancelButton().isVisible());
    EXPECT_EQ(bar.GetMessageColour(), juce::Colour(0xFF008000));
    EXPECT_EQ(bar.GetLabel().getBounds(), juce::Rectangle<int>(0, 0, 400, 20));
    // This makes 99 ticks with a fade of about 0.7425; one more reaches the end.
    clock.Advance(98 * BottomInfoBar::kTimerIntervalMs);
    EXPECT_TRUE(bar.IsTimerRunning());
    clock.Advance(BottomInfoBar::kTimerIntervalMs);
    EXPECT_FALSE(bar.IsTimerRunning());
    EXPECT_EQ(bar.GetFade(), 1.0f);
    const juce::Image image = bar.createComponentSnapshot(bar.getLocalBounds(), false);
    // At fade 1 the overlay has alpha 255, so nothing of the green is left.
    EXPECT_EQ(image.getPixelAt(1, 1), juce::Colour(0xFF000000));
}

TEST_F(BottomInfoBarTest, AProgressDisplayAskedOnTheWorkerComesOnTheMessageThread)
{
    controller.RunTask(
        [this] {
            controller.SetMessage("Keys is valid !", MessageKind::Success);
            controller.SetProgress(0.5);
        },
        true);
    controller.WaitForWorker();
    // One tick hands over the finished task and a hundred more fade the bar.
    clock.Advance(101 * BottomInfoBar::kTimerIntervalMs);
    ASSERT_FALSE(bar.IsTimerRunning());

    controller.RunTask([this] { controller.ShowTaskProgress(); }, true);
    controller.WaitForWorker();
    // RunTask itself restarted the timer, so the bar has to fade out again. The worker's own
    // request is still waiting in the message queue, and only the dispatch loop below delivers it
    // and starts the timer anew.
    clock.Advance(101 * BottomInfoBar::kTimerIntervalMs);
    EXPECT_FALSE(bar.IsTimerRunning());
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_TRUE(bar.IsTimerRunning());
    EXPECT_EQ(bar.GetFade(), 0.0f);
}

TEST_F(BottomInfoBarTest, MessageKindsHaveTheirColoursAndAnUnknownKindChangesNothing)
{
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF008000, 0xFFFF8C00, 0xFF0000FF, 0xFFDAA520};
    for (int kind = 0; kind < 5; ++kind) {
        bar.SetMessageByKind(kind, "kind " + std::to_string(kind));
        EXPECT_EQ(bar.GetMessageColour(), juce::Colour(colours[kind])) << kind;
    }
    // The kind after the last is refused as a whole, so the text of kind 4 stays.
    bar.SetMessageByKind(5, "unknown");
    EXPECT_EQ(bar.GetLabel().getText(), "kind 4");
}

TEST_F(BottomInfoBarTest, AHelpTextGivesTheMessageBackWhenItEnds)
{
    bar.SetMessageByKind(1, "Keys is valid !");
    bar.ShowHelp("[HELP] Set Parts to Active.");
    // The help has a colour of its own, so the check after HideHelp proves that the colour was
    // restored along with the text.
    EXPECT_EQ(bar.GetMessageColour(), juce::Colour(0xFFDAA520));
    bar.HideHelp();
    EXPECT_EQ(bar.GetLabel().getText(), "Keys is valid !");
    EXPECT_EQ(bar.GetMessageColour(), juce::Colour(0xFF008000));
}

class ToolbarTest : public BottomInfoBarTest {
protected:
    ToolbarTest()
    {
        // Added out of alphabetical order, so the tests can see that the selector sorts the packs.
        AddPreset("Keys", "Piano", "Piano");
        AddPreset("Bass", "Sub", "Sub");
        toolbar.setSize(400, 30);
    }
    ToolbarSoundDesigner toolbar{controller};
};

TEST_F(ToolbarTest, ThePackSelectorListsThePacksThenTheResultListChoices)
{
    ComboBoxSoundDesigner& selector = toolbar.GetPackSelector();
    selector.RefreshPackItems();
    ASSERT_EQ(selector.getNumItems(), 4);
    EXPECT_EQ(selector.getItemText(0), "Bass");
    // Item ids start at 1 and indexes at 0, so Keys at index 1 has the id 2.
    EXPECT_EQ(selector.getItemId(1), 2);
    EXPECT_EQ(selector.getItemText(2), "Full Result List");
    EXPECT_EQ(selector.getItemId(3), 4);
    EXPECT_EQ(selector.getTextWhenNothingSelected(), "Select Bank");
    EXPECT_EQ(toolbar.GetValidateButton().getBounds(), juce::Rectangle<int>(200, 0, 200, 30));
}

TEST_F(ToolbarTest, ChoosingAPackValidatesItOnlyOnTheValidationTab)
{
    ComboBoxSoundDesigner& selector = toolbar.GetPackSelector();
    selector.RefreshPackItems();
    controller.SetCurrentTab(2);
    // The synchronous notification runs the selector's listener before the call returns, so the
    // pack can be checked at once.
    selector.setSelectedId(2, juce::sendNotificationSync);
    EXPECT_EQ(controller.GetSelectedPack(), "Keys");
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);

    controller.SetCurrentTab(0);
    selector.setSelectedId(1, juce::sendNotificationSync);
    controller.WaitForWorker();
    // No tick has run since the worker ended, so the task is still waiting to be handed over.
    EXPECT_EQ(controller.GetTaskState(), TaskState::Finished);
    // rfind from position 0 can match only at the start, so this tests for a prefix and leaves the
    // verdict itself open.
    EXPECT_EQ(controller.GetMessage().rfind("Bass is ", 0), 0u) << "the verdict on the chosen pack";
}

TEST_F(ToolbarTest, AFailingChoiceEndsWithAnErrorMessage)
{
    manager.SetPresetBrowserController(nullptr);
    // The item is added by hand, so the choice can be made without filling the list from the
    // presets.
    toolbar.GetPackSelector().addItem("Keys", 1);
    toolbar.GetPackSelector().setSelectedId(1, juce::sendNotificationSync);
    EXPECT_EQ(controller.GetMessage(), kNoPresetBrowserController);
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Error);
    // A failing choice also starts the bar's timer, whose ticks bring the error to the label.
    EXPECT_TRUE(bar.IsTimerRunning());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
