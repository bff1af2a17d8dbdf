/*
 * Drives the tool tabs through a real SoundDesignerWindow over a fake pack browser and a manager
 * that stores its text settings in memory. A test that needs presets adds them first, then opens
 * the window for a product, loads the pack and shows a tab. Clicks go straight to the page's
 * listener method, so the handler has run when Click returns, while a started task must still be
 * awaited with FinishTask or FinishSavingTask. Tests that reach a file chooser replace it with
 * queued answers.
 */
#include "jucevelmaralib/src/sounddesign/ToolTabs.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"
#include "jucevelmaralib/src/sounddesign/TabExport.h"
#include "jucevelmaralib/src/sounddesign/TabReco.h"
#include "jucevelmaralib/src/sounddesign/TabUtils.h"
#include "jucevelmaralib/src/sounddesign/ToolbarSoundDesigner.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignUiTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

constexpr const char* kExportFolderKey = "SoundDesign_export_folder_path";

// A manager that keeps the text preferences it is given, as the control center's does.
class StoringPresetManager : public Testing::SoundDesignPresetManager {
public:
    void SetSettingText(const std::string& key, const std::string& value, int, int) override
    {
        textSettings[key] = value;
    }
};

// Answers the queued choices in turn (a cancel when none is left) and keeps the requests.
class QueuedChooser : public IFileChooserPresenter {
public:
    // The page owns the chooser, so the requests are kept in the caller's list, which the test can
    // still read.
    explicit QueuedChooser(std::vector<std::optional<std::string>> answers,
                           std::vector<FileChooserRequest>& asked)
        : mAnswers(std::move(answers)), mAsked(asked)
    {}
    std::optional<std::vector<std::string>> Choose(const FileChooserRequest& request) override
    {
        mAsked.push_back(request);
        // A nullopt in the queue is a cancel that uses up its turn. With {nullopt, path} the first
        // call cancels, the second returns the path and a third cancels because the queue is
        // empty.
        if (mAnswers.empty() || !mAnswers.front()) {
            if (!mAnswers.empty())
                mAnswers.erase(mAnswers.begin());
            return std::nullopt;
        }
        // Copied before the erase, which destroys the front element.
        std::string path = *mAnswers.front();
        mAnswers.erase(mAnswers.begin());
        return std::vector<std::string>{path};
    }

private:
    std::vector<std::optional<std::string>> mAnswers;
    std::vector<FileChooserRequest>& mAsked;
};

// Fixture with an export folder on disk and its setting stored before a window exists, so the
// pages find it when they are built.
class ToolTabsTest : public Testing::SoundDesignUiTest {
protected:
    ToolTabsTest()
    {
        std::filesystem::create_directories(exportFolder);
        auto owned = std::make_unique<Testing::FakePackBrowser>(folder.Path().string());
        // Taken before the move: the manager owns the browser from then on, and the tests go on
        // adding presets through this pointer.
        packs = owned.get();
        storing.SetPresetBrowserController(std::move(owned));
        storing.textSettings[kExportFolderKey] = exportFolder.string();
    }
    // The window works on storing, so it is destroyed while that manager is still alive.
    ~ToolTabsTest() override { window.reset(); }

    void Open(int product = 0)
    {
        // The product is set for the length of this call, while the window is built and
        // initialised.
        JuceVelmaraLib::Testing::ScopedCurrentProduct current(product);
        window = std::make_unique<SoundDesignerWindow>(&storing, true, 1600.0f, 1000.0f);
        window->Init();
        window->setBounds(0, 0, 1200, 900);
    }
    // The button's click as its page hears it.
    static void Click(juce::Button::Listener& page, juce::Button& button) { page.buttonClicked(&button); }
    template <typename Page>
    Page& Show(int index)
    {
        window->GetTabs().setCurrentTabIndex(index);
        // Index 1 is the utilities page, 2 the export page and 3 the reco page; a wrong Page type
        // throws std::bad_cast.
        return dynamic_cast<Page&>(*window->GetTabs().getTabContentComponent(index));
    }
    void AddPackPreset(const std::string& pack, const std::string& name)
    {
        PresetData preset;
        preset.id = PresetDataId(pack, name, "Lead", "Ann");
        preset.id.isFactory = true;
        packs->AddPreset(pack, preset, folder.Path() / (name + ".preset"));
    }
    void ChoosePack() { window->GetController().LoadPack("Keys"); }
    // The worker's task ended; the bottom bar's next tick shows how.
    std::string FinishTask()
    {
        // The wait comes first: a tick taken while the worker still runs would not show the final
        // message.
        window->GetController().WaitForWorker();
        clock.Advance(BottomInfoBar::kTimerIntervalMs);
        return window->GetBottomBar().GetLabel().getText().toStdString();
    }
    // A task that saves needs the message thread for its lock: serve it until the task is done.
    std::string FinishSavingTask()
    {
        // Waiting on the worker here would block the message thread that the task itself is
        // waiting for. Instead the loop serves messages in slices of 5 ms until the task leaves
        // the Running state.
        while (window->GetController().GetTaskState() == TaskState::Running)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        return FinishTask();
    }
    void SaveWhenAsked(const std::string& name) { SoundDesignUiTest::SaveWhenAsked(*window, name); }

    std::filesystem::path exportFolder = folder.Path() / "exports";
    StoringPresetManager storing;
    Testing::FakePackBrowser* packs = nullptr;
    // Declared before window, so it outlives the page's chooser, which holds a reference to it.
    std::vector<FileChooserRequest> asked;
    std::unique_ptr<SoundDesignerWindow> window;
};

TEST_F(ToolTabsTest, OnlyTheExportingProductsShowTheYamlAndInAppExports)
{
    for (const auto& [product, shown] : {std::pair{0, false}, std::pair{48, true}, std::pair{60, true}}) {
        Open(product);
        TabExport& tab = Show<TabExport>(2);
        tab.setSize(600, 320);
        EXPECT_EQ(tab.GetButton("Export to Yaml").isVisible(), shown) << product;
        EXPECT_EQ(tab.GetButton("Export to InApp").isVisible(), shown) << product;
        // A 600 by 320 page is laid out in cells of 100 by 20, so (100, 20) is one cell across and
        // one down and (300, 60) is three across and three down. The check also runs for product
        // 0, where the hidden button keeps its place.
        EXPECT_EQ(tab.GetButton("Export to InApp").getBounds(), juce::Rectangle<int>(100, 20, 100, 20));
        EXPECT_EQ(tab.GetButton("Import Comments").getBounds(), juce::Rectangle<int>(300, 60, 100, 20));
        EXPECT_EQ(tab.GetFolderLabel().getText().toStdString(), "Export Folder: " + exportFolder.string());
    }
}

TEST_F(ToolTabsTest, AnExportButtonRunsItsExportIntoTheExportFolder)
{
    AddPackPreset("Keys", "Piano");
    Open();
    ChoosePack();
    TabExport& tab = Show<TabExport>(2);
    Click(tab, tab.GetButton("Export to .CSV"));
    EXPECT_EQ(FinishTask(), "Successfully exported to CSV");
    EXPECT_TRUE(std::filesystem::exists(exportFolder / "Keys.csv"));
    SaveWhenAsked("sound-design-export");
}

TEST_F(ToolTabsTest, TheSelectedFolderIsStoredAndTheExportsWriteThere)
{
    AddPackPreset("Keys", "Piano");
    const auto chosen = folder.Path() / "chosen";
    std::filesystem::create_directories(chosen);
    Open();
    ChoosePack();
    TabExport& tab = Show<TabExport>(2);
    // The first click is answered with a cancel and the second with the chosen folder.
    tab.SetFileChooserPresenter(std::make_unique<QueuedChooser>(
        std::vector<std::optional<std::string>>{std::nullopt, chosen.string()}, asked));
    Click(tab, tab.GetButton("Select Folder"));
    EXPECT_EQ(tab.GetFolderLabel().getText().toStdString(), "Export Folder: " + exportFolder.string());
    Click(tab, tab.GetButton("Select Folder"));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].mode, FileChooserRequest::Mode::folder);
    EXPECT_EQ(asked[1].title, "Choose a directory...");
    EXPECT_EQ(tab.GetFolderLabel().getText().toStdString(), "Export path: " + chosen.string());
    EXPECT_EQ(storing.textSettings[kExportFolderKey], chosen.string());
    EXPECT_EQ(window->GetController().GetMessage(), "New path : " + chosen.string());
    Click(tab, tab.GetButton("Export Comments"));
    FinishTask();
    EXPECT_TRUE(std::filesystem::exists(chosen / "Keys_COMMENTS.csv"));
}

TEST_F(ToolTabsTest, AChosenFileIsImportedAndACancelChangesNothing)
{
    Open();
    TabExport& tab = Show<TabExport>(2);
    const std::string comments = (folder.Path() / "comments.csv").string();
    std::ofstream(comments) << "";
    tab.SetFileChooserPresenter(std::make_unique<QueuedChooser>(
        std::vector<std::optional<std::string>>{comments, std::nullopt}, asked));
    Click(tab, tab.GetButton("Import Comments"));
    EXPECT_EQ(window->GetController().GetImportFile(), comments);
    EXPECT_NE(FinishTask(), "");
    Click(tab, tab.GetButton("Import As Default"));
    EXPECT_EQ(window->GetController().GetImportFile(), comments);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "Choose the comments file...");
    EXPECT_EQ(asked[1].title, "Choose a exported file...");
}

TEST_F(ToolTabsTest, ImportAsFactoryAsksForTheBankThenTheFile)
{
    Open();
    TabExport& tab = Show<TabExport>(2);
    // A marker value: finding the list empty later proves the menu was called with no banks, not
    // that it was skipped.
    std::vector<std::string> offered{"unchanged"};
    // Picks the last bank, so the expected Factory B cannot come from a default to the first one.
    tab.SetBankMenu([&offered](const std::vector<std::string>& banks) {
        offered = banks;
        return banks.empty() ? std::nullopt : std::optional<std::string>(banks.back());
    });
    tab.SetFileChooserPresenter(std::make_unique<QueuedChooser>(
        std::vector<std::optional<std::string>>{"/bundles/keys.bundle"}, asked));
    Click(tab, tab.GetButton("Import As Factory"));
    // With no bank to choose, the import stops before it asks for a file.
    EXPECT_TRUE(offered.empty());
    EXPECT_TRUE(asked.empty());
    const JuceVelmaraLib::Testing::ScopedFactoryBank bankA("Factory A");
    const JuceVelmaraLib::Testing::ScopedFactoryBank bankB("Factory B");
    Click(tab, tab.GetButton("Import As Factory"));
    EXPECT_EQ(window->GetController().GetImportBankName(), "Factory B");
    EXPECT_EQ(window->GetController().GetImportFile(), "/bundles/keys.bundle");
    FinishSavingTask();
}

TEST_F(ToolTabsTest, TheComparisonProposesItsFileInTheExportFolder)
{
    Open();
    TabExport& tab = Show<TabExport>(2);
    tab.SetFileChooserPresenter(
        std::make_unique<QueuedChooser>(std::vector<std::optional<std::string>>{}, asked));
    Click(tab, tab.GetButton("Export diff between\npresets to .CSV"));
    Click(tab, tab.GetButton("Export all params\nto .CSV"));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].mode, FileChooserRequest::Mode::save);
    EXPECT_EQ(asked[0].wildcard, "*.csv");
    // startFolder carries the whole proposed path here, file name included.
    EXPECT_EQ(asked[0].startFolder, (exportFolder / "presets_diff.csv").string());
    EXPECT_EQ(asked[1].startFolder, (exportFolder / "presets.csv").string());
}

TEST_F(ToolTabsTest, TheRecoTabRunsIntoTheExportFolderOneTaskAtATime)
{
    AddPackPreset("Keys", "Piano");
    Open(60);
    ChoosePack();
    TabReco& tab = Show<TabReco>(3);
    EXPECT_EQ(tab.GetFolderLabel().getText().toStdString(), "Reco Folder: " + exportFolder.string());
    std::promise<void> release;
    // A std::function needs a copyable callable, and a shared_future can be copied into the lambda
    // where a plain future cannot.
    std::shared_future<void> released = release.get_future().share();
    // Keeps the worker busy until release is set, so the click below meets a running task and must
    // be refused with a message.
    window->GetController().RunTask([released] { released.wait(); }, true);
    Click(tab, tab.GetButton("Generate all packs to .Wav"));
    EXPECT_EQ(window->GetController().GetMessage(), "A task is running. Wait or cancel it");
    // Must come before FinishTask, which would otherwise wait for a task that cannot end.
    release.set_value();
    FinishTask();
    Click(tab, tab.GetButton("Generate selected pack to .Wav"));
    EXPECT_EQ(FinishTask(), "Generated 1 / 1 files");
    EXPECT_EQ(window->GetController().GetTaskState(), TaskState::Idle);
    SaveWhenAsked("sound-design-reco");
}

TEST_F(ToolTabsTest, CancellingTheRecoFolderKeepsIt)
{
    Open(22);
    TabReco& tab = Show<TabReco>(3);
    tab.SetFileChooserPresenter(
        std::make_unique<QueuedChooser>(std::vector<std::optional<std::string>>{}, asked));
    Click(tab, tab.GetButton("Select Folder"));
    EXPECT_EQ(tab.GetFolderLabel().getText().toStdString(), "Reco Folder: " + exportFolder.string());
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(ToolTabsTest, TheAffixButtonRenamesThePacksPresets)
{
    AddPackPreset("Keys", "Pad_old");
    Open();
    ChoosePack();
    TabUtils& tab = Show<TabUtils>(1);
    tab.GetPositionBox().setSelectedId(2);
    tab.GetActionBox().setSelectedId(2);
    tab.GetAffixField().setText("_old");
    Click(tab, tab.GetAffixButton());
    EXPECT_EQ(FinishSavingTask(), "Affix Changed");
    SaveWhenAsked("sound-design-utilities");
}

TEST_F(ToolTabsTest, TheHostAndTheEffectsGetTheirOwnUtilityRows)
{
    // Three instruments are registered: a named one, one without a name and an effect with two
    // variations. The variation box is expected to hold 2 items for product 70 and none for the
    // others.
    JuceVelmaraLib::Testing::ScopedInstrument synth(22, InstrumentInfo{.DisplayName = "Synth"});
    JuceVelmaraLib::Testing::ScopedInstrument unnamed(23, InstrumentInfo{});
    JuceVelmaraLib::Testing::ScopedInstrument echo(
        70, InstrumentInfo{.Category = kEffectCategory, .DisplayName = "Echo", .VariationNames = {"A", "B"}});
    struct Case {
        int product;
        bool hostRows;
        bool variationRow;
    };
    for (const Case c : {Case{0, false, false}, Case{60, true, false}, Case{70, false, true}}) {
        Open(c.product);
        TabUtils& tab = Show<TabUtils>(1);
        // isVisible reports the control's own flag whatever its parent, so being a child of the
        // tab is checked as well.
        const auto shown = [&tab](const juce::Component& control) {
            return control.getParentComponent() == &tab && control.isVisible();
        };
        EXPECT_EQ(shown(tab.GetMultiButton()), c.hostRows) << c.product;
        EXPECT_EQ(shown(tab.GetDuplicateButton()), c.hostRows) << c.product;
        EXPECT_EQ(shown(tab.GetVariationButton()), c.variationRow) << c.product;
        EXPECT_EQ(tab.GetVariationBox().getNumItems(), c.variationRow ? 2 : 0) << c.product;
        EXPECT_EQ(tab.GetInstrumentBox().getNumItems(), 2) << c.product;
        EXPECT_EQ(tab.GetInstrumentBox().getSelectedItemIndex(), 0) << c.product;
    }
}

TEST_F(ToolTabsTest, TheUtilityRowsFollowThePageSize)
{
    Open();
    TabUtils& tab = Show<TabUtils>(1);
    // At 1000 by 640 a tenth of the width is 100 and 1/32 of the height is 20. The affix button
    // fills the last tenth of the first row, the macro button at y 160 is in row 8 counted from 0,
    // and y 264 is 13.2 rows down, so the lower rows are not on whole multiples of the row height.
    tab.setSize(1000, 640);
    using Bounds = juce::Rectangle<int>;
    EXPECT_EQ(tab.GetAffixButton().getBounds(), Bounds(900, 0, 100, 20));
    EXPECT_EQ(tab.GetResetMacroButton(3).getBounds(), Bounds(400, 160, 50, 20));
    EXPECT_EQ(tab.GetReformatButton().getBounds(), Bounds(550, 200, 150, 20));
    EXPECT_EQ(tab.GetCheckButton().getBounds(), Bounds(0, 264, 100, 20));
    EXPECT_EQ(tab.GetResetListButton().getBounds(), Bounds(800, 264, 100, 20));
    EXPECT_EQ(tab.GetDesignersBox().getBounds(), Bounds(200, 384, 200, 20));
}

TEST_F(ToolTabsTest, TheDesignersOfAllPacksAndTheChosenPacksPresetsAreOffered)
{
    AddPackPreset("Keys", "Piano");
    PresetData other;
    other.id = PresetDataId("Bass", "Sub", "Bass", "Bob");
    packs->AddPreset("Bass", other, folder.Path() / "Sub.preset");
    Open(60);
    TabUtils& tab = Show<TabUtils>(1);
    // One entry for ALL and one for each of the two designers, gathered from both packs before a
    // pack is chosen. Ids start at 1, so the entry at index 2 has id 3.
    ASSERT_EQ(tab.GetDesignersBox().getNumItems(), 3);
    EXPECT_EQ(tab.GetDesignersBox().getItemText(0), "ALL");
    EXPECT_EQ(tab.GetDesignersBox().getItemText(1), "Ann");
    EXPECT_EQ(tab.GetDesignersBox().getItemId(2), 3);
    ChoosePack();
    ASSERT_EQ(tab.GetBasePresetBox().getNumItems(), 1);
    EXPECT_EQ(tab.GetBasePresetBox().getItemText(0), "Piano");
}

TEST_F(ToolTabsTest, TheOperatorDecidesBetweenFilterAndSetter)
{
    Open();
    TabUtils& tab = Show<TabUtils>(1);
    // Sent synchronously so that the button text has changed before the next line reads it.
    tab.GetOperatorBox().setSelectedId(8, juce::sendNotificationSync);
    EXPECT_EQ(tab.GetGetSetButton().getButtonText(), "SET");
    tab.GetValueField().setText("abc");
    tab.GetOperatorBox().setSelectedId(1, juce::sendNotificationSync);
    EXPECT_EQ(tab.GetGetSetButton().getButtonText(), "GET");
    EXPECT_EQ(tab.GetValueField().getText(), "abc");
    int finished = 0;
    // Counts the finish notices, so the test can tell that a rejected value still ends with one.
    struct Counter : ObserverSoundDesigner {
        int& count;
        explicit Counter(int& c) : count(c) {}
        void OnMessageChanged() override {}
        void OnTaskFinished(const int&) override { ++count; }
    } counter(finished);
    window->GetController().AddObserver(&counter);
    Click(tab, tab.GetGetSetButton());
    EXPECT_EQ(window->GetController().GetMessage(), "Wrong value");
    EXPECT_EQ(window->GetController().GetMessageKind(), MessageKind::Error);
    EXPECT_GE(finished, 1);
}

TEST_F(ToolTabsTest, CheckReportsWhetherThePackSharesOneInstrument)
{
    AddPackPreset("Keys", "Piano");
    Open();
    ChoosePack();
    TabUtils& tab = Show<TabUtils>(1);
    Click(tab, tab.GetCheckButton());
    const std::string message = window->GetController().GetMessage();
    // The expected text follows the controller's own answer, so the test does not depend on what
    // instrument the fake preset reports.
    EXPECT_EQ(message, window->GetController().PackHasOneInstrument()
                           ? "All presets shared the same instrument"
                           : "All presets doesnt share the same instrument");
    tab.GetParameterField().GetEditor().setText("Cut");
}

TEST_F(ToolTabsTest, AHandlerThatThrowsEndsWithItsErrorInTheBottomBar)
{
    // This manager gets no preset browser controller, so the reset handler is expected to throw.
    Testing::SoundDesignPresetManager bare;
    JuceVelmaraLib::Testing::ScopedCurrentProduct current(0);
    window = std::make_unique<SoundDesignerWindow>(&bare, true, 1600.0f, 1000.0f);
    window->Init();
    TabUtils& tab = Show<TabUtils>(1);
    Click(tab, tab.GetResetListButton());
    EXPECT_EQ(window->GetController().GetMessage(), kNoPresetBrowserController);
    EXPECT_EQ(window->GetController().GetMessageKind(), MessageKind::Error);
    // bare and current are locals that end with this test, before the fixture's destructor runs,
    // so the window has to go first.
    window.reset();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
