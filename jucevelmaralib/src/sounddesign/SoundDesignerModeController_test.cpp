#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/testing/GuidelineIssues.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <fstream>
#include <future>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

using ::testing::Contains;
using ::testing::Field;
using ::testing::Not;

struct CountingObserver : ObserverSoundDesigner {
    void OnMessageChanged() override { ++messages; }
    void OnTaskFinished(const int& tab) override { finishedTabs.push_back(tab); }
    int messages = 0;
    std::vector<int> finishedTabs;
};

// A controller whose validation waits, after its first preset, until the test lets it go on.
class PausingController : public SoundDesignerModeController {
public:
    using SoundDesignerModeController::SoundDesignerModeController;
    void OnPresetValidated(const ValidationResults&, const ValidationResults&, const PresetData&) override
    {
        if (++validated == 1) {
            reached.set_value();
            goOn.get_future().wait();
        }
    }
    int validated = 0;
    std::promise<void> reached;
    std::promise<void> goOn;
};

PresetData MakePreset(const std::string& name, const std::string& bank)
{
    PresetData preset;
    preset.id = PresetDataId(bank, name, "Lead", "Designer");
    preset.id.comment = "A bright lead.";
    preset.id.isFactory = true;
    return preset;
}

class SoundDesignerModeControllerTest : public ::testing::Test {
protected:
    SoundDesignerModeControllerTest()
    {
        auto owned = std::make_unique<Testing::FakePackBrowser>(folder.Path().string());
        browser = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
    }

    std::filesystem::path AddPreset(const std::string& pack, const std::string& name)
    {
        const auto path = folder.Path() / (name + ".preset");
        browser->AddPreset(pack, MakePreset(name, pack), path);
        return path;
    }

    template <class Controller>
    void RunAndComplete(Controller& controller, const std::function<void()>& task)
    {
        controller.RunTask(task, true);
        controller.WaitForWorker();
        controller.CompleteFinishedTask();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::TempFolder folder;
    Testing::SoundDesignPresetManager manager;
    Testing::FakePackBrowser* browser = nullptr;
    CountingObserver observer;
    const int product = 0;
};

TEST_F(SoundDesignerModeControllerTest, ASecondTaskIsDeclinedWhileOneRuns)
{
    SoundDesignerModeController controller(&manager, product);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    int runs = 0;
    controller.RunTask(
        [&] {
            released.wait();
            ++runs;
        },
        true);
    controller.RunTask([&] { ++runs; }, true);
    EXPECT_EQ(controller.GetMessage(), "A task is running. Wait or cancel it");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Warning);
    release.set_value();
    controller.WaitForWorker();
    EXPECT_EQ(controller.GetTaskState(), TaskState::Finished);
    EXPECT_TRUE(controller.CompleteFinishedTask());
    RunAndComplete(controller, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);
}

TEST_F(SoundDesignerModeControllerTest, CancelStopsTheValidationAndTellsTheObserversOnce)
{
    for (const std::string name : {"One", "Two", "Three"})
        AddPreset("Pack", name);
    PausingController controller(&manager, product);
    controller.AddObserver(&observer);
    controller.SetCurrentTab(2);
    ASSERT_TRUE(controller.LoadPack("Pack"));
    controller.RunTask([&] { controller.ValidatePack(); }, true);
    controller.reached.get_future().wait();
    controller.RequestCancel();
    EXPECT_EQ(controller.GetTaskState(), TaskState::CancelRequested);
    controller.goOn.set_value();
    controller.WaitForWorker();

    EXPECT_EQ(controller.validated, 1);
    EXPECT_EQ(controller.GetMessage(), "Validation cancelled");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Warning);
    EXPECT_EQ(controller.GetProgress(), 1.0);
    EXPECT_EQ(controller.GetTaskState(), TaskState::Finished);
    EXPECT_TRUE(observer.finishedTabs.empty());
    EXPECT_TRUE(controller.CompleteFinishedTask());
    EXPECT_FALSE(controller.CompleteFinishedTask());
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);
    EXPECT_EQ(observer.finishedTabs, std::vector<int>{2});
}

TEST_F(SoundDesignerModeControllerTest, ValidatingWithoutAPackAsksForOne)
{
    SoundDesignerModeController controller(&manager, product);
    controller.AddObserver(&observer);
    RunAndComplete(controller, [&] { controller.ValidatePack(); });
    EXPECT_EQ(controller.GetMessage(), "Please select a pack");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Error);
    EXPECT_EQ(observer.finishedTabs.size(), 1u);
}

TEST_F(SoundDesignerModeControllerTest, AnOperationThatThrowsEndsItsTaskWithAnError)
{
    Testing::SoundDesignPresetManager noBrowser;
    SoundDesignerModeController controller(&noBrowser, product);
    controller.AddObserver(&observer);
    RunAndComplete(controller, [&] { controller.LoadPack("Pack"); });
    EXPECT_EQ(controller.GetMessage(), kNoPresetBrowserController);
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Error);
    EXPECT_EQ(observer.finishedTabs.size(), 1u);
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);
}

TEST_F(SoundDesignerModeControllerTest, ATaskWithoutAThreadTellsTheObserversAndEndsIdle)
{
    SoundDesignerModeController controller(&manager, product);
    controller.AddObserver(&observer);
    bool ran = false;
    controller.RunTask([&] { ran = controller.GetTaskState() == TaskState::Running; }, false);
    EXPECT_TRUE(ran);
    EXPECT_EQ(observer.finishedTabs.size(), 1u);
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
