/*
 * Exercises the controller behind the sound-design window without its GUI: tasks on and off a
 * worker thread, cancelling, pack validation, YAML export, saving and fixing presets. The fixture
 * supplies a temporary folder, a fake manager and a fake browser, and tests watch the outcome
 * through the controller's message, state and results, the browser's records and the files left on
 * disk. A worker task moves from Running to Finished, and CompleteFinishedTask, called on the
 * test's thread, tells the observers and returns the state to Idle. Tests that need a fixed
 * interleaving hold the worker with promises instead of sleeping.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/testing/GuidelineIssues.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/sounddesign/PresetManagerHooks.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <fstream>
#include <future>
#include <optional>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

using ::testing::Contains;
using ::testing::Field;
using ::testing::Not;

// Keeps the tab passed with each finished task, so a test can check both how many notifications
// came and which tab they named.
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
    // Runs on the worker when the validation is a threaded task. The first call signals `reached`
    // and blocks until the test fulfils `goOn`; a test that forgets to do so hangs in
    // WaitForWorker. Later calls just count, since setting the same promise twice would throw
    // std::future_error.
    void OnPresetValidated(const ValidationResults&, const ValidationResults&, const PresetData&) override
    {
        if (++validated == 1) {
            reached.set_value();
            goOn.get_future().wait();
        }
    }
    // A plain int written by the worker, so the test reads it after WaitForWorker.
    int validated = 0;
    std::promise<void> reached;
    std::promise<void> goOn;
};

// Takes the name before the bank, the reverse of PresetDataId's order. The instrument keeps its
// default, so tests about a given product set id.instrument themselves. The factory flag matters
// to the fix tests, where saving such a preset depends on the sound-design mode.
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
        // The raw pointer is taken before the move, which leaves `owned` null. It stays usable as
        // long as the manager keeps this browser.
        auto owned = std::make_unique<Testing::FakePackBrowser>(folder.Path().string());
        browser = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
    }

    // The file is named after the preset alone, so two packs that use the same preset name in one
    // test would share a path.
    std::filesystem::path AddPreset(const std::string& pack, const std::string& name)
    {
        const auto path = folder.Path() / (name + ".preset");
        browser->AddPreset(pack, MakePreset(name, pack), path);
        return path;
    }

    // Takes a threaded task through its whole life: start, wait for the worker, then complete it
    // on the calling thread. Without the last step the state would stay Finished and the observers
    // would not hear of the task.
    template <class Controller>
    void RunAndComplete(Controller& controller, const std::function<void()>& task)
    {
        controller.RunTask(task, true);
        controller.WaitForWorker();
        controller.CompleteFinishedTask();
    }

    // Declared first so that JUCE is initialised before the other members and shut down after
    // them. It also makes the test's thread the message thread, which the saving and cancelling
    // tests rely on.
    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::TempFolder folder;
    Testing::SoundDesignPresetManager manager;
    Testing::FakePackBrowser* browser = nullptr;
    CountingObserver observer;
    const int product = 0;
};

// The first task is held on a promise, so the two further calls are certain to meet a running
// task.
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
    // A task without a thread is declined too, even though it would run on the caller's thread.
    for (const bool inThread : {true, false})
        controller.RunTask([&] { ++runs; }, inThread);
    EXPECT_EQ(controller.GetMessage(), "A task is running. Wait or cancel it");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Warning);
    // Must come before WaitForWorker, which would otherwise wait for a task that is itself waiting
    // for this promise.
    release.set_value();
    controller.WaitForWorker();
    EXPECT_EQ(controller.GetTaskState(), TaskState::Finished);
    EXPECT_TRUE(controller.CompleteFinishedTask());
    RunAndComplete(controller, [&] { ++runs; });
    // One run from the held task and one from the task started after completion. Had the two
    // declined tasks run as well, the count would be 4.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);
}

// Three presets are loaded but the cancel arrives while the worker is held in the first one's
// callback, so the count of validated presets shows where the loop stopped.
TEST_F(SoundDesignerModeControllerTest, CancelStopsTheValidationAndTellsTheObserversOnce)
{
    for (const std::string name : {"One", "Two", "Three"})
        AddPreset("Pack", name);
    PausingController controller(&manager, product);
    controller.AddObserver(&observer);
    controller.SetCurrentTab(2);
    ASSERT_TRUE(controller.LoadPack("Pack"));
    controller.RunTask([&] { controller.ValidatePack(); }, true);
    // Returns once the worker is inside OnPresetValidated. Cancelling earlier could stop the
    // validation before its first preset and make the count 0.
    controller.reached.get_future().wait();
    controller.RequestCancel();
    EXPECT_EQ(controller.GetTaskState(), TaskState::CancelRequested);
    controller.goOn.set_value();
    controller.WaitForWorker();

    EXPECT_EQ(controller.validated, 1);
    EXPECT_EQ(controller.GetMessage(), "Validation cancelled");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Warning);
    // A cancelled validation still ends with full progress, though one preset of three was
    // validated.
    EXPECT_EQ(controller.GetProgress(), 1.0);
    EXPECT_EQ(controller.GetTaskState(), TaskState::Finished);
    // Finished means that the worker is done, not that the observers know. The first
    // CompleteFinishedTask tells them, with the tab set above; the second returns false and adds
    // no notification.
    EXPECT_TRUE(observer.finishedTabs.empty());
    EXPECT_TRUE(controller.CompleteFinishedTask());
    EXPECT_FALSE(controller.CompleteFinishedTask());
    EXPECT_EQ(controller.GetTaskState(), TaskState::Idle);
    EXPECT_EQ(observer.finishedTabs, std::vector<int>{2});
}

// No LoadPack call comes first. The validation reports an error message, yet its task is completed
// and announced like a successful one.
TEST_F(SoundDesignerModeControllerTest, ValidatingWithoutAPackAsksForOne)
{
    SoundDesignerModeController controller(&manager, product);
    controller.AddObserver(&observer);
    RunAndComplete(controller, [&] { controller.ValidatePack(); });
    EXPECT_EQ(controller.GetMessage(), "Please select a pack");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Error);
    EXPECT_EQ(observer.finishedTabs.size(), 1u);
}

// This manager was given no browser controller, so LoadPack cannot list a pack. The error's text
// becomes the controller's message, and the task still reaches Idle with one notification instead
// of staying in Running.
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

// With false, RunTask runs the task before returning and also completes it: the observers are told
// and the state is Idle with no call to WaitForWorker or CompleteFinishedTask. The flag is set
// from the state seen inside the task, so it proves both that the task ran and that it ran as
// Running.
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

TEST_F(SoundDesignerModeControllerTest, AnArchiveOfClassVersion8IsReportedAndTheOtherPresetsStillChecked)
{
    const auto recent = AddPreset("Pack", "Recent");
    AddPreset("Pack", "Other");
    std::string text = Velmara::Testing::ReadFile(recent);
    // Checks the prefix before the edit below relies on its layout: "22 " fills indexes 0 to 2,
    // the signature 3 to 24, "10" 26 and 27, "0" 29 and the class version 31. If the archive's
    // header changes, the test stops here instead of altering another byte.
    ASSERT_EQ(text.rfind("22 serialization::archive 10 0 7", 0), 0u);
    text[31] = '8';
    // The temporary stream is closed at the end of this statement, so the new text is on disk
    // before the validation reads the file.
    std::ofstream(recent, std::ios::binary) << text;
    // Lists a preset whose file does not exist, which gives the second kind of error: unreadable,
    // as opposed to too recent.
    browser->AddListedPreset("Pack", MakePreset("Missing", "Pack").id,
                             (folder.Path() / "Missing.preset").string());

    SoundDesignerModeController controller(&manager, product);
    controller.LoadPack("Pack");
    RunAndComplete(controller, [&] { controller.ValidatePack(); });
    const auto errors = JuceVelmaraLib::Testing::Flatten(controller.GetErrors());
    EXPECT_THAT(errors, Contains(Field(&JuceVelmaraLib::Testing::Issue::code, IssueCode::kArchiveTooRecent)));
    EXPECT_THAT(errors,
                Contains(JuceVelmaraLib::Testing::Issue{IssueCode::kUnreadable, "/Factory/Pack/Missing"}));
    // Exactly one, so "Other", written with the unchanged version, is not reported as too recent.
    EXPECT_EQ(controller.GetErrors().issues[IssueCode::kArchiveTooRecent].size(), 1u);
    EXPECT_EQ(controller.GetMessage(), "Pack is not valid");
    EXPECT_EQ(controller.GetProgress(), 1.0);
}

// The baseline for the rules: MakePreset's values are replaced until the preset raises neither
// errors nor warnings. A new rule that this preset breaks will fail here.
TEST_F(SoundDesignerModeControllerTest, APackWithinTheRulesIsValid)
{
    JuceVelmaraLib::Testing::ScopedInstrument instrument(
        9, InstrumentInfo{.InstrumentName = "Corvo", .PresetFolderName = "Corvo"});
    PresetData preset = MakePreset("Warm Pad", "Night Drive");
    // Ties the preset to the instrument registered above for this test.
    preset.id.instrument = 9;
    preset.id.soundDesigner = "Anouk Ferrand";
    preset.id.type = "Pad";
    preset.id.subtype = "Evolving Pad";
    preset.id.characteristics = {{"Styles", {"Warm"}}};
    preset.id.comment = "A slow pad that opens up over time.";
    browser->AddPreset("Night Drive", preset, folder.Path() / "Warm Pad.preset");
    SoundDesignerModeController controller(&manager, product);
    controller.LoadPack("Night Drive");
    RunAndComplete(controller, [&] { controller.ValidatePack(); });
    // Comparing the flattened lists, not just a count, makes a failure print the unexpected
    // issues.
    EXPECT_EQ(JuceVelmaraLib::Testing::Flatten(controller.GetErrors()),
              std::vector<JuceVelmaraLib::Testing::Issue>{});
    EXPECT_EQ(JuceVelmaraLib::Testing::Flatten(controller.GetWarnings()),
              std::vector<JuceVelmaraLib::Testing::Issue>{});
    EXPECT_EQ(controller.GetMessage(), "Night Drive is valid !");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Success);
}

// A manager that checks the samples of sample-based presets: it names each preset it checks.
class SampleCheckingManager : public Testing::SoundDesignPresetManager, public ISamplePresetValidation {
public:
    // Adds an issue for whatever preset it receives. The code is a marker here: the message
    // carries the preset's name, so the test can list which presets were passed in.
    void ValidateSamplePreset(ValidationResults& errors, const PresetData& preset) override
    {
        errors.AddIssue(IssueCode::kUnreadable, "samples of " + preset.id.name, preset);
    }
};

// Two presets share a pack: "Bells" belongs to instrument 9, registered as sample-based, and
// "Plain" keeps the default instrument.
TEST_F(SoundDesignerModeControllerTest, TheManagersSampleCheckSeesOnlyThePresetsOfSampleBasedProducts)
{
    JuceVelmaraLib::Testing::ScopedInstrument sampled(
        9, InstrumentInfo{.InstrumentName = "Corvo", .SampleBased = true, .PresetFolderName = "Corvo"});
    SampleCheckingManager checking;
    // The fixture's browser belongs to its own manager, so this one needs another. Its presets are
    // added before the move, while `owned` still points to it.
    auto owned = std::make_unique<Testing::FakePackBrowser>(folder.Path().string());
    PresetData withSamples = MakePreset("Bells", "Pack");
    withSamples.id.instrument = 9;
    owned->AddPreset("Pack", withSamples, folder.Path() / "Bells.preset");
    owned->AddPreset("Pack", MakePreset("Plain", "Pack"), folder.Path() / "Plain.preset");
    checking.SetPresetBrowserController(std::move(owned));

    SoundDesignerModeController controller(&checking, product);
    controller.LoadPack("Pack");
    RunAndComplete(controller, [&] { controller.ValidatePack(); });
    std::vector<std::string> checked;
    for (const ValidationIssue& issue : controller.GetErrors().issues[IssueCode::kUnreadable])
        checked.push_back(issue.message);
    // A check of "Plain" would add a second entry, and a check that is not called at all would
    // leave the list empty.
    EXPECT_EQ(checked, std::vector<std::string>{"samples of Bells"});
}

// The same controller is asked twice, which shows that RefreshExportFolder reads the setting anew
// each time and that GetExportFolder gives the last result.
TEST_F(SoundDesignerModeControllerTest, TheExportFolderIsThePreferenceElseTheDesktop)
{
    // Replaces the home folder for the test, so the expected desktop path does not depend on the
    // machine or its user.
    Velmara::Testing::IsolatedHome home;
    std::filesystem::create_directories(home.Home() + "/Desktop");
    SoundDesignerModeController controller(&manager, product);
    EXPECT_EQ(controller.RefreshExportFolder(), home.Home() + "/Desktop");
    manager.textSettings["SoundDesign_export_folder_path"] = folder.Path().string();
    EXPECT_EQ(controller.RefreshExportFolder(), folder.Path().string());
    EXPECT_EQ(controller.GetExportFolder(), folder.Path().string());
}

TEST_F(SoundDesignerModeControllerTest, AnEmptyPackIsDescribedWithItsHostsOnly)
{
    manager.textSettings["SoundDesign_export_folder_path"] = folder.Path().string();
    // Indexing inserts the pack with no presets in it, which is different from a pack the browser
    // does not know.
    browser->packs["Empty"];
    SoundDesignerModeController controller(&manager, product);
    // The load returns false but the pack stays selected, which is why the export below still
    // writes a file named after it.
    EXPECT_FALSE(controller.LoadPack("Empty"));
    EXPECT_EQ(controller.GetMessage(), "No Preset in bank Empty");
    RunAndComplete(controller, [&] { controller.ExportPackToYaml(); });
    EXPECT_EQ(controller.GetMessage(), "Successfully exported Empty to .YAML");
    // An exact comparison, trailing spaces included, as after "sound_designer:" and the bare
    // dashes; an editor that strips them breaks the test. The sections built from presets keep
    // their headings with nothing below, while the hosts are listed even for an empty pack.
    EXPECT_EQ(Velmara::Testing::ReadFile(folder.Path() / "Empty_info.yml"), R"(---
  product_id: TBD
  slug: TBD
  is_inapp: true
  name: Empty
  baseline: TBD
  intro_phrase: TBD
  sound_designer: 
  preset_count: 0
  price: 500
  title_color: 0xFFFF0000
  bg_color: 0xFFFF0000
  description: TBD

  previewable: 
    - 
    - 
    - 
    - 
    - 

  subgenres: 
    - genre: TBD
      subgenre: TBD

  all_presets: 

  sounds_distribution: 

  plugins_distribution: 

  hosts: 
    - slug: 
      version: 0
    - slug: 
      version: 0
    - slug: 
      version: 0
    - slug: 
      version: 0
    - slug: soundbay-intro
      version: 0
    - slug: soundbay-play
      version: 0
    - slug: kerrow-61
      version: 0

  demo_songs: 
    - title:
      file:
)");
}

TEST_F(SoundDesignerModeControllerTest, ExportingWithoutAPackWritesNothing)
{
    // The export folder is set so that the missing pack is the one reason not to write, and so
    // that the folder checked below is where a file would have gone.
    manager.textSettings["SoundDesign_export_folder_path"] = folder.Path().string();
    SoundDesignerModeController controller(&manager, product);
    RunAndComplete(controller, [&] { controller.ExportPackToYaml(); });
    EXPECT_EQ(controller.GetMessage(), "Please select a pack");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SoundDesignerModeControllerTest, ASilentSaveWritesThePresetWithoutRefreshingTheBrowser)
{
    manager.SetWorkingFolder(folder.Path().string());
    SoundDesignerModeController controller(&manager, product);
    PresetData preset = MakePreset("Saved", "Bank");
    bool saved = false;
    // Runs without a thread, on the message thread itself, so the save does not have to wait for
    // another thread to give it the message lock.
    controller.RunTask([&] { saved = controller.SavePresetSilently(preset); }, false);
    EXPECT_TRUE(saved);
    EXPECT_THAT(browser->journal, Contains(::testing::StartsWith("Record Bank/Saved")));
    // Recording the saved preset and refreshing the browser are separate entries in the journal; a
    // silent save makes the first and not the second.
    EXPECT_THAT(browser->journal, Not(Contains(::testing::StartsWith("Refresh"))));
}

// The message thread (the test's) never dispatches: the save waits for the lock until the
// controller is destroyed, which must not wait for it for ever.
TEST_F(SoundDesignerModeControllerTest, ClosingDuringASaveFromTheWorkerReturns)
{
    manager.SetWorkingFolder(folder.Path().string());
    PresetData preset = MakePreset("Saved", "Bank");
    // Declared outside the inner scope, like the preset, because the worker still uses both while
    // the controller is being destroyed.
    std::promise<bool> saved;
    {
        SoundDesignerModeController controller(&manager, product);
        std::promise<void> started;
        controller.RunTask(
            [&] {
                // Signalled before the save, so the scope ends with the task already running
                // rather than not yet started.
                started.set_value();
                saved.set_value(controller.SavePresetSilently(preset));
            },
            true);
        started.get_future().wait();
    }
    // The value is there because the controller's destructor waited for the task. False with an
    // empty journal means that the save gave up before recording anything.
    EXPECT_FALSE(saved.get_future().get());
    EXPECT_TRUE(browser->journal.empty());
}

TEST_F(SoundDesignerModeControllerTest, TheResultListSourcesReadTheirRowsUnderOneName)
{
    const std::string one = AddPreset("Pack", "One").string();
    // The second path has no preset behind it. It is left out of the pack, giving one preset from
    // two rows, and does not make the load fail.
    browser->resultList = std::vector<std::string>{one, (folder.Path() / "gone.preset").string()};
    SoundDesignerModeController controller(&manager, product);
    controller.AddObserver(&observer);
    EXPECT_TRUE(controller.LoadPack("Full Result List"));
    EXPECT_EQ(controller.GetMessage(), "Selected Pack Full Result List");
    EXPECT_EQ(controller.GetPackPresets().size(), 1u);

    EXPECT_FALSE(controller.LoadPack("From Selection"));
    // Both sources are selected under the same pack name, so IsFromSelection is what tells them
    // apart.
    EXPECT_EQ(controller.GetSelectedPack(), "Full Result List");
    EXPECT_TRUE(controller.IsFromSelection());
    // One message for each of the two loads, the failed one included.
    EXPECT_EQ(observer.messages, 2);
    // The failed load also drops the preset left by the previous source.
    EXPECT_TRUE(controller.GetPackPresets().empty());
    EXPECT_EQ(controller.GetMessage(), "Unable to get presets from the result list selection");
    browser->selection = std::vector<std::string>{one};
    EXPECT_TRUE(controller.LoadPack("From Selection"));
}

// Product 60 asks with no product, which stands for all of them, while product 7 asks for its own
// packs. The recorded list also shows that each controller asked once.
TEST_F(SoundDesignerModeControllerTest, TheHostAsksForThePacksOfEveryProduct)
{
    browser->packs["b"];
    browser->packs["a"];
    SoundDesignerModeController host(&manager, 60);
    host.LoadPack("a");
    SoundDesignerModeController other(&manager, 7);
    other.LoadPack("a");
    EXPECT_EQ(browser->askedProducts, (std::vector<std::optional<int>>{std::nullopt, 7}));
    // "b" was inserted first, so this checks the order of the names too.
    EXPECT_EQ(other.GetPackNames(), (std::vector<std::string>{"a", "b"}));
}

// Issues refer to files in folders beside the library, so the saved copy and the old file are at
// different paths and a test can tell whether the old one was removed.
class FixTest : public SoundDesignerModeControllerTest {
protected:
    // The factory presets' fixes are saved as such in the manager's sound-design mode only.
    FixTest()
    {
        manager.SetWorkingFolder((folder.Path() / "library").string());
        manager.SetSoundDesignMode(true);
    }

    // An issue of the code about a preset whose file is in a folder of its own.
    ValidationIssue IssueAbout(const std::string& name, int code)
    {
        // For "Name" this gives "old Name/Name.preset". With no other file in that folder,
        // deleting the preset leaves it empty, and a fix can then remove it.
        const auto path = folder.Path() / ("old " + name) / (name + ".preset");
        std::filesystem::create_directories(path.parent_path());
        PresetData preset = MakePreset(name, "Bank");
        preset.id.isFavorite = true;
        // Written with the favourite flag set, so the file on disk really has the fault that a
        // kFavorite issue describes.
        PresetData::WritePresetFile(path, preset);
        ValidationIssue issue{
            .path = path.string(), .sourcePath = path.string(), .preset = preset, .code = code};
        // The controller keeps its own copy. Tests change the returned one freely and look at the
        // controller's to see whether the fix removed the issue.
        controller.GetErrors().issues[code].push_back(issue);
        return issue;
    }

    // Initialised before the constructor's body, so the working folder and the mode are set on the
    // manager after this controller already exists.
    SoundDesignerModeController controller{&manager, product};
};

TEST_F(FixTest, AFixedPresetIsSavedBeforeItsOldFileAndEmptiedFolderGo)
{
    controller.AddObserver(&observer);
    ValidationIssue issue = IssueAbout("Name", IssueCode::kFavorite);
    // Changes the preset inside the issue, in memory. FixPreset then saves that copy and cleans up
    // after the old file.
    ASSERT_TRUE(controller.ApplyAutomaticFix(issue));
    EXPECT_TRUE(controller.FixPreset(issue, true));
    EXPECT_EQ(controller.GetMessage(), "Fixed Name");
    EXPECT_EQ(browser->deletedPaths, std::vector<std::string>{issue.sourcePath});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(issue.sourcePath).parent_path()));
    EXPECT_TRUE(controller.GetErrors().IsEmpty());
    EXPECT_EQ(observer.finishedTabs.size(), 1u);
}

TEST_F(FixTest, AFailedSaveKeepsTheOldFile)
{
    ValidationIssue issue = IssueAbout("Name", IssueCode::kFavorite);
    // The slash makes the save fail. The issue kept by the controller still has the old name, and
    // it must remain listed because nothing was fixed.
    issue.preset.id.name = "Bad/Name";
    EXPECT_FALSE(controller.FixPreset(issue, true));
    EXPECT_EQ(controller.GetMessage(), "Error when trying to fix Bad/Name");
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Error);
    EXPECT_TRUE(std::filesystem::exists(issue.sourcePath));
    EXPECT_EQ(controller.GetErrors().GetIssueCount(), 1);
}

TEST_F(FixTest, AFactoryPresetsFixOutsideTheSoundDesignModeIsNotSavedAndFails)
{
    manager.SetSoundDesignMode(false);
    ValidationIssue issue = IssueAbout("Name", IssueCode::kFavorite);
    ASSERT_TRUE(controller.ApplyAutomaticFix(issue));
    EXPECT_FALSE(controller.FixPreset(issue, true));
    EXPECT_EQ(controller.GetMessage(), "Error when trying to fix Name");
    EXPECT_TRUE(browser->deletedPaths.empty());
    // The read replaces the corrected copy in memory, and && makes it happen before the flag is
    // tested. The flag therefore comes from the old file and shows that it was not rewritten.
    EXPECT_TRUE(PresetData::ReadPresetFile(issue.sourcePath, issue.preset, 0) && issue.preset.id.isFavorite);
    EXPECT_EQ(controller.GetErrors().GetIssueCount(), 1);
    // After the read above, this copy has the favourite flag again, so the group call has the same
    // fix to make and fails for the same reason.
    std::vector<ValidationIssue> group{issue};
    EXPECT_FALSE(controller.FixIssues(group));
    EXPECT_EQ(controller.GetMessage(), "Some Fixes failed");
}

TEST_F(FixTest, FixingAGroupReportsWhatFailed)
{
    std::vector<ValidationIssue> fixable{IssueAbout("One", IssueCode::kFavorite),
                                         IssueAbout("Two", IssueCode::kFavorite)};
    EXPECT_TRUE(controller.FixIssues(fixable));
    EXPECT_EQ(controller.GetMessage(), "Fixed 2 Presets");
    EXPECT_EQ(controller.GetTaskState(), TaskState::Finished);
    EXPECT_THAT(browser->journal, Contains("Update 11"));
    std::vector<ValidationIssue> macros{IssueAbout("Three", IssueCode::kMacroRange)};
    // Starts while the first group's task is Finished but not completed: that state does not block
    // another group. The fixture's manager offers no macro-range fix, so the issue stays in the
    // errors.
    EXPECT_FALSE(controller.FixIssues(macros));
    EXPECT_EQ(controller.GetMessage(), "Some Fixes failed");
    EXPECT_EQ(controller.GetErrors().issues[IssueCode::kMacroRange].size(), 1u);
}

// A manager that fixes macro ranges once it has a fixed copy to give.
class MacroRangeFixingManager : public Testing::SoundDesignPresetManager, public IMacroRangeFixer {
public:
    // Accepting a preset does not mean that a fixed copy is ready: that is what HasFixedPreset
    // tells.
    bool SubmitPresetForFix(const PresetData& preset) override
    {
        submitted.push_back(preset.id.name);
        return true;
    }
    bool HasFixedPreset() const override { return fixed.has_value(); }
    // Returns a copy and leaves `fixed` set. Reading an empty optional is undefined, so
    // HasFixedPreset has to be true first.
    PresetData TakeFixedPreset() override { return *fixed; }

    std::vector<std::string> submitted;
    std::optional<PresetData> fixed;
};

// The fixed copy has a default id, so the name check shows that the parameters and string values
// are taken over and the rest of the preset is kept.
TEST_F(SoundDesignerModeControllerTest, TheManagersMacroRangeFixGivesTheCopyItsParameters)
{
    MacroRangeFixingManager fixing;
    SoundDesignerModeController controller(&fixing, product);
    ValidationIssue issue{.path = "Pack/Wide", .sourcePath = "Pack/Wide", .code = IssueCode::kMacroRange};
    issue.preset = MakePreset("Wide", "Pack");
    issue.preset.parameters["Macro1_Max"] = 2.0f;
    EXPECT_FALSE(controller.ApplyAutomaticFix(issue)) << "no fixed preset yet";
    PresetData fixed;
    fixed.parameters["Macro1_Max"] = 1.0f;
    fixed.stringValues["Macro1_Name"] = "Brightness";
    fixing.fixed = fixed;
    EXPECT_TRUE(controller.ApplyAutomaticFix(issue));
    EXPECT_EQ(issue.preset.parameters, fixed.parameters);
    EXPECT_EQ(issue.preset.stringValues, fixed.stringValues);
    EXPECT_EQ(issue.preset.id.name, "Wide");
    // Each attempt submits the preset, including the first, which found no fixed copy to take.
    EXPECT_EQ(fixing.submitted, (std::vector<std::string>{"Wide", "Wide"}));
}

TEST_F(FixTest, ACancelDuringTheFixesStopsBeforeTheNextIssue)
{
    std::vector<ValidationIssue> issues{IssueAbout("One", IssueCode::kFavorite),
                                        IssueAbout("Two", IssueCode::kFavorite)};
    // Queued, not run: the request is delivered when FixIssues lets the message loop dispatch. A
    // FixIssues that did not dispatch during its work would fix both presets and fail this test.
    juce::MessageManager::callAsync([this] { controller.RequestCancel(); });
    // A cancelled group is not a failed one: the result is true, with one of the two issues left.
    EXPECT_TRUE(controller.FixIssues(issues));
    EXPECT_EQ(controller.GetMessage(), "Fixing cancelled");
    EXPECT_EQ(controller.GetErrors().issues[IssueCode::kFavorite].size(), 1u);
}

TEST_F(FixTest, FixesThatThrowStillEndTheTask)
{
    Testing::SoundDesignPresetManager noBrowser;
    // A working folder is set, so the error that ends the fixes is the missing browser controller.
    // The exception stays inside FixIssues, which returns false and leaves the task Finished.
    noBrowser.SetWorkingFolder((folder.Path() / "library").string());
    SoundDesignerModeController alone(&noBrowser, product);
    std::vector<ValidationIssue> issues{IssueAbout("One", IssueCode::kFavorite)};
    EXPECT_FALSE(alone.FixIssues(issues));
    EXPECT_EQ(alone.GetMessage(), kNoPresetBrowserController);
    EXPECT_EQ(alone.GetMessageKind(), MessageKind::Error);
    EXPECT_EQ(alone.GetTaskState(), TaskState::Finished);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
