/*
 * Builds a GUI from XML around the tutorial runner and drives it as a user would, by clicking
 * companion buttons and popup answers or by changing a parameter. Tutorial files, stored
 * preferences and extra elements have to be in place before BuildRunner, because the runner reads
 * them while the GUI is built. The checks then read the shown texts, the log, the parameter writes
 * and a journal of the runner's signals. The model and the preset manager belong to the fixture
 * and outlive a rebuild, so a second BuildRunner acts as a later start with the same stored
 * settings.
 */
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"
#include "jucevelmaralib/src/Tutorials/testing/TutorialWidgetsTest.h"
#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"
#include "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "basictools/system/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Names = std::vector<std::string>;

// A builder with the model's parameters and a preset manager.
class RunnerBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    RunnerBuilder(SmartComponent* root, Testing::ParameterModel& model, IPresetManager* manager)
        : TestBuilder(root, manager, BasicMidiAssignmentManager::GetInstance()), mModel(model)
    {}
    // Sends controller requests of the built components to the test's model, so that a value set
    // with model.Set reaches the runner and a value the runner sets can be read back through
    // model.Writes.
    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent* component,
                                                    DeclarativeUI::IParameterView* view) override
    {
        return mModel.CreateParameterController(paramId, component, view);
    }

private:
    // Held by reference: the model belongs to the fixture and has to outlive the builder.
    Testing::ParameterModel& mModel;
};

// The preset toolbar as the welcome's "Yes" finds it ("ToolbarPreset"): its "TutoClicked" counted.
class TutoClickedSource : public SmartComponent {
public:
    explicit TutoClickedSource(const std::string& name) : SmartComponent(name)
    {
        // The signal is registered by address, so it has to live as long as this component does; a
        // local signal would leave a dangling pointer in the registry.
        RegisterSignal("TutoClicked", &mClicked);
        mClicked.connect([this] { ++clicks; });
    }
    int clicks = 0;

private:
    boost::signals2::signal<void()> mClicked;
};

// The runner with its companions and the shared popups, over tutorial files written into the test's
// resources folder, and a probe action.
class TutorialActionTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The resources folder is global to the process. The one in force is saved here, before the
    // body points it at the test's own folder, so that the destructor can put it back.
    TutorialActionTest() : mResources(Resources::GetInstance()->GetResourcesFolder())
    {
        Resources::GetInstance()->SetResourcesFolder(folder.Path().string() + "/");
        // Parameter 1 has three values and serves as the host parameter, 5 has five values for the
        // mapped value test, and 8 drives the animator. Elements name these ids in their "param"
        // attribute.
        model.Add(1, 3);
        model.Add(5, 5);
        model.Add(8);
    }
    ~TutorialActionTest() override
    {
        // The builder and root belong to the base class, which is destroyed after this class's
        // members. Taking the components down here lets them go while the model, the manager and
        // the journal they refer to still exist.
        DestroyComponents();
        Resources::GetInstance()->SetResourcesFolder(mResources);
    }

    void WriteTuto(const std::string& name, const std::string& body)
    {
        // The file name without its extension becomes the tutorial's name, the one StartTutoByName
        // and GetTutoNames use. Call it before BuildRunner.
        Write("gui_xml/tutorials/" + name + ".xml", "<rootnode>" + body + "</rootnode>");
    }
    // Three steps that only show their text.
    void WriteTour() { WriteTuto("01_Tour", Screen("One") + Screen("Two") + Screen("Three")); }
    static std::string Screen(const std::string& title, const std::string& children = {})
    {
        // `children` holds what belongs to this one step, such as the signal it sends before it
        // shows. Each call adds one step, so three of them give a counter that ends at "3/3".
        return R"(<screen cond="next" title=")" + title + R"(">)" + children + "</screen>";
    }

    ::testing::AssertionResult BuildRunner(const std::string& attributes = {}, bool popups = true)
    {
        // Each call starts from a fresh builder, so references to components or to the runner from
        // an earlier build must not be used afterwards. The component and action types have to be
        // registered before Build, which creates the elements by their type names.
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<RunnerBuilder>(newRoot, model, &manager);
            RegisterTutorialComponents(fresh->GetFactory());
            RegisterTutorialActions(fresh->GetActionFactory());
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterListsComponents(fresh->GetFactory());
            RegisterWindowComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            Testing::RegisterPlainButton(fresh->GetFactory());
            fresh->GetFactory().Register("tuto-clicked-source",
                                         [](const DeclarativeUI::ComponentCreation& creation) {
                                             return std::make_unique<TutoClickedSource>(creation.title);
                                         });
            DeclarativeUI::Testing::RegisterProbeAction(fresh->GetActionFactory());
            RegisterUIActions(fresh->GetActionFactory());
            return fresh;
        });
        // With `popups` false neither popup exists, so a test can check how the runner copes
        // without one or place its own under the same name.
        const std::string shared =
            popups ? Testing::PopupElement("message-popup", kMessagePopupName) +
                         Testing::PopupElement("message-popup", "First Start MessagePopup")
                   : "";
        // A test's own components and actions go into the same file as the runner, which looks for
        // its companions and the animators once the whole GUI has been built.
        const bool built = Build(DeclarativeUI::Testing::GuiFile(
            "<components>" + std::string(Testing::kTutorialComponents) + shared + moreComponents +
            "</components><actions>" + moreActions + "<tuto_action title=\"Tutorial\" " + attributes +
            "/><probe title=\"Probe\"/></actions>"));
        root->setVisible(true);
        if (!built)
            return ::testing::AssertionFailure() << builder->GetLastError();
        // Connected only after the build, so the journal holds nothing the runner emitted while
        // loading.
        RecordSignals();
        return ::testing::AssertionSuccess();
    }

    TutorialAction& Runner()
    {
        // Needs a successful BuildRunner: the found listener is dereferenced without a check. A
        // listener of another type would throw std::bad_cast.
        return dynamic_cast<TutorialAction&>(*builder->FindComponentListener("Tutorial"));
    }
    // The text has the form "2/3", the current step counted from one and then the number of steps.
    // It stays empty until a step has been shown.
    std::string StepCounter() { return Component("tuto_TextBox_Steps").GetText(); }
    MessagePopup& Popup(const std::string& name) { return Built<MessagePopup>(name); }

    void RecordSignals()
    {
        // ASSERT_TRUE leaves the function with a plain return, which is why this is a separate
        // void function and not part of BuildRunner.
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(Runner().GetSignal(entry, "TutoLaunched"));
        // The cast has to name the exact registered signal type; the void signals below therefore
        // need a cast of their own.
        boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([this](int on) {
            journal.push_back("TutoLaunched " + std::to_string(on));
        });
        for (const char* name :
             {"TutoLaunchedVoid", "TutoClosedVoid", "TutoCanceledVoid", "TutoHelpLaunched"}) {
            ASSERT_TRUE(Runner().GetSignal(entry, name));
            // `name` is captured as a pointer, which stays valid because it points at a string
            // literal and not at the loop's list.
            boost::any_cast<boost::signals2::signal<void()>*>(entry.value)->connect([this, name] {
                journal.push_back(name);
            });
        }
    }

    // Puts the root in a window on the desktop, then runs the message loop until the welcome flag
    // holds that value (the popup has been on the screen); false when it does not.
    bool OnScreenUntilStored(const std::string& flag, float value)
    {
        // Without a window on the desktop nothing counts as being on the screen, and the runner
        // would leave the welcome flags as they are.
        root->addToDesktop(0);
        return Testing::PumpMessagesUntil([&] {
            // Starts at a value that is neither of the flags' 0 and 1. The setting must exist as
            // well as match, so a missing flag never passes for a stored 0.
            float stored = -1.0f;
            return manager.GetFloatSetting(flag, stored) && stored == value;
        });
    }

    // Elements built beside the runner by a test.
    std::string moreComponents;
    // Placed before the runner's own element in the actions list.
    std::string moreActions;
    DeclarativeUI::Testing::ManualWidgetClock clock;
    Testing::ParameterModel model;
    Testing::TestPresetManager manager;
    Names journal;

private:
    std::string mResources;
};

// Starting a tutorial first closes the running one, even when none runs. That is why the journal
// begins with "TutoLaunched 0" and "TutoClosedVoid" before the launch itself.
TEST_F(TutorialActionTest, NextWalksTheStepsAndClosesAfterTheLast)
{
    WriteTour();
    ASSERT_TRUE(BuildRunner());
    Runner().StartTutoByName("01_Tour");
    EXPECT_THAT(journal,
                ElementsAre("TutoLaunched 0", "TutoClosedVoid", "TutoLaunched 1", "TutoLaunchedVoid"));
    EXPECT_TRUE(Component("Tutorial_Main").isVisible());
    // The title is the display name: "01_Tour" loses its number.
    EXPECT_EQ(Component("Tutorial_Title").GetText(), "Tour");
    EXPECT_EQ(StepCounter(), "1/3");
    EXPECT_FALSE(Component("tuto_TextBox_Prev").isVisible());
    Testing::Click(Component("tuto_TextBox_Next"));
    EXPECT_EQ(StepCounter(), "2/3");
    EXPECT_TRUE(Component("tuto_TextBox_Prev").isVisible());
    Testing::Click(Component("tuto_TextBox_Next"));
    EXPECT_EQ(StepCounter(), "3/3");
    // Drops the launch entries, so that the next check sees only what the closing emits.
    journal.clear();
    Testing::Click(Component("tuto_TextBox_Next"));
    EXPECT_THAT(journal, ElementsAre("TutoLaunched 0", "TutoClosedVoid"));
    EXPECT_EQ(Runner().GetCurrentTutoIndex(), -1);
    EXPECT_FALSE(Component("Tutorial_Main").isVisible());
}

// The mapped value is cut down to a whole index and divided by the last index. With five values,
// 3.7 becomes index 3 and 3 / 4 = 0.75; rounding to 4 would write 1.0 and using 3.7 itself 0.925.
TEST_F(TutorialActionTest, AMappedValueOnADiscreteParameterSetsItsIndexShare)
{
    WriteTuto("01_Tour",
              R"(<set><multiple_params param="5" title="SetToMapped:3.7"/></set>)" + Screen("One"));
    ASSERT_TRUE(BuildRunner());
    // Forgets writes made during the build, so that only the tutorial's own write is compared.
    model.Writes(5).clear();
    Runner().StartTutoByName("01_Tour");
    EXPECT_THAT(model.Writes(5), ElementsAre(0.75f));
}

TEST_F(TutorialActionTest, APreActionCallsTheSlotWithItsValue)
{
    WriteTuto("01_Tour", Screen("One", R"(<signal dest="Probe" slot="In" value="3"/>)"));
    ASSERT_TRUE(BuildRunner());
    Runner().StartTutoByName("01_Tour");
    EXPECT_THAT(DeclarativeUI::Testing::FindProbe(*builder, "Probe").ints, ElementsAre(3));
    EXPECT_EQ(StepCounter(), "1/1");
}

// A step's slot calls run before the step is shown, so a failed one leaves the counter empty. The
// tutorial's index was set earlier and is kept, hence 0 and not -1.
TEST_F(TutorialActionTest, APreActionValueThatIsNoNumberKeepsTheStepHidden)
{
    WriteTuto("01_Tour", Screen("One", R"(<signal dest="Probe" slot="In" value="x"/>)"));
    ASSERT_TRUE(BuildRunner());
    Runner().StartTutoByName("01_Tour");
    EXPECT_THAT(log.Lines(),
                Contains(HasSubstr(
                    "Tutorials - [SendPreSignal] Slot destination doesn't exist invalid stoi argument")));
    EXPECT_THAT(DeclarativeUI::Testing::FindProbe(*builder, "Probe").ints, ::testing::IsEmpty());
    EXPECT_EQ(StepCounter(), "");
    EXPECT_EQ(Runner().GetCurrentTutoIndex(), 0) << "the tutorial stays started";
}

TEST_F(TutorialActionTest, CancellingTheUnsavedChangesWarningStartsNothing)
{
    WriteTour();
    ASSERT_TRUE(BuildRunner());
    // Marks the current preset as having unsaved changes, which makes the runner ask before it
    // starts.
    manager.ReportPartModified(0);
    Runner().StartTutoByName("01_Tour");
    ASSERT_TRUE(Popup(kMessagePopupName).isVisible());
    Testing::Click(Component(std::string(kMessagePopupName) + " Buttons 2"));
    // The closing that comes with each start happens only after the user agrees. A cancelled start
    // therefore emits neither "TutoLaunched 0" nor "TutoClosedVoid", and a running tutorial would
    // not be touched.
    EXPECT_THAT(journal, ElementsAre("TutoCanceledVoid"));
    EXPECT_EQ(Runner().GetCurrentTutoIndex(), -1);
}

TEST_F(TutorialActionTest, AcceptingTheWarningStartsTheTutorial)
{
    WriteTour();
    ASSERT_TRUE(BuildRunner());
    manager.ReportPartModified(0);
    Runner().StartTutoByName("01_Tour");
    // Button 1 accepts and button 2 cancels; the popup's buttons are named after the popup.
    Testing::Click(Component(std::string(kMessagePopupName) + " Buttons 1"));
    EXPECT_EQ(StepCounter(), "1/3");
}

// Covers both uses of the popup: the question about unsaved changes and the load error for an
// unknown name. Each has to end in the log when there is nothing to show it with.
TEST_F(TutorialActionTest, WithoutAPopupToAskWithTheStartIsLoggedNotThrown)
{
    WriteTour();
    ASSERT_TRUE(BuildRunner({}, false));
    manager.ReportPartModified(0);
    EXPECT_NO_THROW(Runner().StartTutoByName("01_Tour"));
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("Mandatory component MessagePopup not found")));
    EXPECT_NO_THROW(Runner().StartTutoByName("Missing"));
    EXPECT_THAT(log.Lines(),
                Contains(HasSubstr("Tutorials - [GetTutoIdFromName] Couldn't load Tutorial Missing")));
}

TEST_F(TutorialActionTest, AnUnknownNameShowsTheLoadError)
{
    ASSERT_TRUE(BuildRunner());
    Runner().StartTutoByName("Missing");
    ASSERT_TRUE(Popup(kMessagePopupName).isVisible());
    EXPECT_EQ(Popup(kMessagePopupName).GetMessageComponent()->GetText(),
              "Error while loading Tutorial: Missing");
}

TEST_F(TutorialActionTest, TheWelcomeIsOfferedOnTheFirstStartOnly)
{
    // The build stores 1 under "StartTutoOnLaunch", as the manager holds no value yet, and the
    // offer follows from that.
    ASSERT_TRUE(BuildRunner(R"(launch-first-time="1")"));
    MessagePopup& first = Popup("First Start MessagePopup");
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.GetTitleComponent()->GetText(), "Welcome");
    // The flag must have become 0 before the rebuild. The second build then finds a stored value
    // and keeps it, although the attribute still says 1.
    ASSERT_TRUE(OnScreenUntilStored("StartTutoOnLaunch", 0.0f));
    ASSERT_TRUE(BuildRunner(R"(launch-first-time="1")"));
    EXPECT_FALSE(Popup("First Start MessagePopup").isVisible());
}

// After an update whose tutorials hold a news tutorial, the popup thanks for it; "Yes" opens the
// preset toolbar's tutorials and starts the news tutorial, "No" only closes it. Either way it is
// offered once per product number.
class UpdatePopupTest : public TutorialActionTest {
protected:
    void SetUp() override
    {
        WriteTour();
        WriteTuto("02_News", R"(<screen cond="next" title="New" is-news-tuto="1"/>)" + Screen("More"));
        // Set before the build, because the offer is made while the GUI loads. With no
        // "launch-first-time" attribute the build stores 0 for the first start, so the popup comes
        // from the update alone.
        manager.preferences["StartNewsTuto"] = 3;  // the product number of an earlier version
        moreComponents = R"(<tuto-clicked-source title="ToolbarPreset" x="0" y="0" w="10" h="10"/>)";
        ASSERT_TRUE(BuildRunner());
        ASSERT_TRUE(Popup("First Start MessagePopup").isVisible());
    }
    int TutoClicks() { return Built<TutoClickedSource>("ToolbarPreset").clicks; }
};

TEST_F(UpdatePopupTest, YesOpensTheTutorialsAndStartsTheNewsTutorial)
{
    MessagePopup& popup = Popup("First Start MessagePopup");
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Thank You For Updating!");
    EXPECT_THAT(popup.GetMessageComponent()->GetText(), HasSubstr("latest features"));
    EXPECT_TRUE(OnScreenUntilStored("StartNewsTuto", 0.0f)) << "offered once for this product number";
    Testing::Click(Component("First Start MessagePopup Buttons 1"));
    EXPECT_EQ(TutoClicks(), 1);
    EXPECT_EQ(Runner().GetCurrentTutoIndex(), Runner().GetTutoIdFromName("02_News", true));
    EXPECT_EQ(Component("Tutorial_Title").GetText(), "News");
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(UpdatePopupTest, NoOnlyClosesThePopup)
{
    // Waits until the showing is recorded; a rebuild before that would find the old 3 and offer
    // the popup again.
    ASSERT_TRUE(OnScreenUntilStored("StartNewsTuto", 0.0f));
    Testing::Click(Component("First Start MessagePopup Buttons 2"));
    EXPECT_FALSE(Popup("First Start MessagePopup").isVisible());
    EXPECT_EQ(TutoClicks(), 0);
    EXPECT_EQ(Runner().GetCurrentTutoIndex(), -1);
    ASSERT_TRUE(BuildRunner());
    EXPECT_FALSE(Popup("First Start MessagePopup").isVisible()) << "not offered again";
}

TEST_F(TutorialActionTest, AWelcomeHiddenBeforeItReachedTheScreenIsNotRecordedUntilItShows)
{
    ASSERT_TRUE(BuildRunner(R"(launch-first-time="1")"));
    MessagePopup& popup = Popup("First Start MessagePopup");
    ASSERT_TRUE(popup.isVisible());
    // Hidden before the root has a window, so the popup was visible as a component but never on
    // the screen.
    popup.Hide();
    root->addToDesktop(0);
    // Handles the messages already posted, giving a wrong recording the chance to happen before
    // the flag is checked.
    ASSERT_TRUE(Testing::PumpPostedMessages()) << "what the window's showing posted";
    EXPECT_EQ(manager.preferences["StartTutoOnLaunch"], 1.0) << "never on the screen";

    // The runner still waits for this popup, so showing it later without a new offer is enough to
    // store the flag.
    popup.Show();
    EXPECT_TRUE(OnScreenUntilStored("StartTutoOnLaunch", 0.0f));
}

// Without a preset toolbar "Yes" starts the welcome tour it was given; after an update, the news
// tutorial.
struct WelcomeTourCase {
    const char* name;
    bool update;
    const char* welcomeTour;
    const char* started;  // the title shown, or none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WelcomeTourCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const WelcomeTourCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class WelcomeWithoutToolbarTest : public TutorialActionTest,
                                  public ::testing::WithParamInterface<WelcomeTourCase> {};

TEST_P(WelcomeWithoutToolbarTest, YesStartsTheWelcomeTourOrAfterAnUpdateTheNewsTutorial)
{
    const WelcomeTourCase& tested = GetParam();
    WriteTour();
    WriteTuto("02_News", R"(<screen cond="next" title="New" is-news-tuto="1"/>)" + Screen("More"));
    if (tested.update)
        manager.preferences["StartNewsTuto"] = 3;
    ASSERT_TRUE(BuildRunner(tested.update ? "" : R"(launch-first-time="1")"));
    // Set after the popup is already showing, which works because the name is read only when "Yes"
    // is clicked.
    Runner().SetWelcomeTour(tested.welcomeTour);
    ASSERT_TRUE(Popup("First Start MessagePopup").isVisible());
    Testing::Click(Component("First Start MessagePopup Buttons 1"));
    EXPECT_FALSE(Popup("First Start MessagePopup").isVisible());
    if (tested.started == nullptr) {
        EXPECT_EQ(Runner().GetCurrentTutoIndex(), -1);
        EXPECT_FALSE(Component("Tutorial_Main").isVisible());
        return;
    }
    EXPECT_TRUE(Component("Tutorial_Main").isVisible());
    EXPECT_EQ(Component("Tutorial_Title").GetText(), tested.started);
    // The news tutorial has two steps and the tour three, so the counter also tells which of them
    // started.
    EXPECT_EQ(StepCounter(), tested.update ? "1/2" : "1/3");
}

// An empty tour name starts nothing even after an update: the news tutorial replaces a given tour,
// not a missing one. The case names become part of the test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WelcomeWithoutToolbarTest,
                         ::testing::Values(WelcomeTourCase{"FirstStart", false, "01_Tour", "Tour"},
                                           WelcomeTourCase{"FirstStartWithoutATour", false, "", nullptr},
                                           WelcomeTourCase{"Update", true, "01_Tour", "News"},
                                           WelcomeTourCase{"UpdateWithoutATour", true, "", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialActionTest, TheWelcomeShowsInTheMiddleOfItsHost)
{
    moreComponents = R"(<smartcomponent title="Host" x="0" y="0" w="900" h="600">)" +
                     Testing::PopupElement("message-popup", "First Start MessagePopup") + "</smartcomponent>";
    // Leaves out the shared popups, so the one inside "Host" is the only popup with that name.
    ASSERT_TRUE(BuildRunner(R"(launch-first-time="1")", false));
    MessagePopup& popup = Popup("First Start MessagePopup");
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.getParentComponent(), &Component("Host"));
    // Whole-number halves of the space left over: a popup 300 wide in the 900 wide host would sit
    // at x = 300.
    EXPECT_EQ(popup.getPosition(),
              juce::Point<int>((900 - popup.getWidth()) / 2, (600 - popup.getHeight()) / 2));
    EXPECT_TRUE(OnScreenUntilStored("StartTutoOnLaunch", 0.0f)) << "offered on the first start only";
}

TEST_F(TutorialActionTest, AFileWithABadNumberIsSkippedAndTheGuiLoads)
{
    // One bad number drops the whole file, not just the element holding it, while the other
    // tutorials are still read.
    WriteTuto("01_Bad", Screen("One", R"(<zone x="0" y="0" w="1" h="1" offset-y="abc"/>)"));
    WriteTour();
    ASSERT_TRUE(BuildRunner());
    EXPECT_THAT(Runner().GetTutoNames(), ElementsAre("01_Tour"));
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("Tutorials - Error reading the tutorial 01_Bad")));
}

TEST_F(TutorialActionTest, AMissingCompanionStopsTheLoad)
{
    // Registers the runner's action but none of the components, so the search for companions fails
    // at the first one, the focus component. The exception ends the load and its text becomes the
    // builder's last error.
    ReplaceBuilder([this](SmartComponent* newRoot) {
        auto fresh = std::make_unique<RunnerBuilder>(newRoot, model, &manager);
        RegisterTutorialActions(fresh->GetActionFactory());
        return fresh;
    });
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components/><actions><tuto_action title="Tutorial"/></actions>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("TutoFocusComponent Tutorial_Focus not found ."));
}

TEST_F(TutorialActionTest, WhileATutorialRunsTheAnimatorsPlayOnlyItsOwnRequests)
{
    moreComponents = R"(<smartcomponent title="Stage" x="0" y="0" w="200" h="100">
        <smartcomponent title="Slide" x="0" y="0" w="100" h="50"/></smartcomponent>)";
    moreActions = R"(<ms-component-animator title="Animator" component="Stage" param="8">
        <smartcomponent title="Slide"><step time-ms="80" initial-pos-x="0" initial-pos-y="0" initial-width="0.5"
          initial-height="0.5" final-pos-x="0.5" final-pos-y="0" final-width="0.5" final-height="0.5"/></smartcomponent>
      </ms-component-animator>)";
    WriteTour();
    ASSERT_TRUE(BuildRunner());
    auto& animator =
        dynamic_cast<MultipleStepComponentAnimator&>(*builder->FindComponentListener("Animator"));
    Runner().StartTutoByName("01_Tour");
    // A plain request, as the GUI makes it, is ignored while a tutorial runs; the second argument
    // below marks the request as the tutorial's own.
    animator.Animate(1);
    EXPECT_FALSE(animator.IsRunning());
    animator.Animate(1, true);
    EXPECT_TRUE(animator.IsRunning());
    // Stops the animation the tutorial asked for, so that the last check can only pass through the
    // request made after closing.
    animator.Interrupt();
    ASSERT_FALSE(animator.IsRunning());
    ASSERT_TRUE(Runner().CloseTuto());
    animator.Animate(0);
    EXPECT_TRUE(animator.IsRunning()) << "closed, every request plays again";
}

TEST_F(TutorialActionTest, TheHostParameterChoosesTheHelpTutorial)
{
    model.AddTexts(1, {"Cakewalk by BandLab", "Ableton Live 11", "Reaper"});
    WriteTuto("Ableton Live", Screen("Live"));
    WriteTuto("Unknown Host", Screen("Any"));
    ASSERT_TRUE(BuildRunner(R"(param="1")"));
    // Three values lie at 0, 0.5 and 1, so 0.5 picks the second text, "Ableton Live 11". The
    // runner shortens it to the known host name it contains, which is also the name of the
    // tutorial file.
    model.Set(1, 0.5f);
    EXPECT_EQ(Runner().hostName, "Ableton Live");
    EXPECT_EQ(Runner().GetHelpTutoName(), "Ableton Live");
    DeclarativeUI::Testing::CallBuiltSlot<void()>(*builder, "Tutorial", "LoadTutoHelp");
    EXPECT_THAT(journal, Contains("TutoHelpLaunched"));
    // The index is -1 when nothing runs; cast to an unsigned type it is far out of range, and at()
    // then throws instead of reading past the names.
    EXPECT_EQ(Runner().GetTutoNames().at(static_cast<std::size_t>(Runner().GetCurrentTutoIndex())),
              "Ableton Live");

    // "Reaper" contains none of the known host names, so it is kept as it is. No tutorial bears
    // that name, and the help falls back to "Unknown Host".
    model.Set(1, 1.0f);
    EXPECT_EQ(Runner().hostName, "Reaper");
    EXPECT_EQ(Runner().GetHelpTutoName(), "Unknown Host") << "no tutorial for this host";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
