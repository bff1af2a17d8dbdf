/*
 * Exercises the copy selector through simulated icon clicks and checks parameters, icon states,
 * signals and undo steps. One fixture builds the action from XML with four icons and nine
 * parameters, and its clicks go straight to the selector's listener method. Others construct the
 * selector directly, to give it a recording undo system or an icon with its own visibility rule.
 * No real paste takes place: the tests call "PasteDone" themselves where a connected action would
 * report its end.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/CopySelector.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Ids are assigned in the order the selector reads its parameters, so id 1 is position 0. With 4
// components the linked flags begin at position 5, which is id 6.
constexpr int kSelection = 1;  // seven items: none and six slots
constexpr int kFirstIconFlag = 2;
constexpr int kFirstLinkedFlag = 6;  // after "nb-components" 4

// Four copy icons I1 to I4 over the selection 1, the icon flags 2 to 5 and the linked flags 6 to 9.
class CopySelectorTest : public UIActionsTest {
protected:
    CopySelectorTest()
    {
        builder->GetFactory().Register("copyicon", CopyIcon::Create);
        // Seven items make the selection step 1/6, which is where expected values such as 2/6 and
        // 4/6 come from.
        Param(kSelection).items = 7;
    }
    // The destructor body runs before the members are destroyed, so the components go while the
    // clock and the recording vectors still exist.
    ~CopySelectorTest() override { DestroyComponents(); }

    bool BuildSelector(const std::string& attributes)
    {
        std::string icons;
        std::string children;
        for (int k = 1; k <= 4; ++k) {
            const std::string name = "I" + std::to_string(k);
            icons += "<copyicon title=\"" + name + "\" index=\"" + std::to_string(k) +
                     "\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/>";
            children += "<component name=\"" + name + "\"/>";
        }
        std::string params;
        for (int id = 1; id <= 9; ++id)
            params += "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        // The signals can be recorded only after a successful build, because Selector() looks up
        // the finished action. On failure the caller prints the builder's last error.
        if (!BuildWith(icons, "<copyselector title=\"S\" nb-components=\"4\" " + attributes + ">" + params +
                                  children + "</copyselector>"))
            return false;
        RecordSignal<>(Selector(), "TrigCopy", trigCopy);
        RecordSignal<>(Selector(), "TrigPaste", trigPaste);
        return true;
    }
    CopySelector& Selector() { return Action<CopySelector>("S"); }
    CopyIcon& Icon(int k) { return Built<CopyIcon>("I" + std::to_string(k)); }
    // Calls the listener method directly, so a click also works on an icon that is hidden.
    void Click(int k) { Selector().ComponentClicked(&Icon(k), SyntheticMouseEvent(Icon(k))); }
    std::vector<int> Statuses()
    {
        std::vector<int> statuses;
        for (int k = 1; k <= 4; ++k)
            statuses.push_back(Icon(k).GetStatus());
        return statuses;
    }
    std::vector<float> IconFlags()
    {
        std::vector<float> flags;
        for (int k = 0; k < 4; ++k)
            flags.push_back(Param(kFirstIconFlag + k).value);
        return flags;
    }
    void Link(int slot)
    {
        Param(kFirstLinkedFlag + slot - 1).value = 1.0f;
        // The selector caches linked flags and refreshes them just in this call, so changing the
        // parameter alone would have no effect. Slot 3 is id 8, position 7, and 7 - 4 - 1 gives
        // the cached index 2.
        Selector().UpdateViewFromModel(static_cast<std::uint32_t>(kFirstLinkedFlag + slot - 1));
    }

    ManualWidgetClock clock;
    std::vector<std::string> trigCopy;
    std::vector<std::string> trigPaste;
};

TEST_F(CopySelectorTest, TwoClicksCopyOneSlotOntoAnotherAndPasteDoneReturnsToNone)
{
    ASSERT_TRUE(BuildSelector("")) << builder->GetLastError();
    Click(2);
    EXPECT_THAT(trigCopy, ElementsAre(""));
    EXPECT_FLOAT_EQ(Param(kSelection).value, 2.0f / 6.0f);
    EXPECT_THAT(IconFlags(), ElementsAre(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Selector().IsCopying());
    // Icon 1 was not clicked; its mode shows that the whole row enters the copy mode, not just the
    // source.
    EXPECT_EQ(Icon(1).GetMode(), 1);
    Click(4);
    EXPECT_THAT(trigPaste, ElementsAre(""));
    EXPECT_FLOAT_EQ(Param(kSelection).value, 4.0f / 6.0f);
    EXPECT_THAT(IconFlags(), ElementsAre(0.0f, 0.0f, 0.0f, 1.0f));
    // Until this call the selector is still copying, although the paste signal has gone out. With
    // the default reset the selection then falls back to 0 and every flag is cleared.
    CallSlot<void()>("S", "PasteDone");
    EXPECT_FLOAT_EQ(Param(kSelection).value, 0.0f);
    EXPECT_THAT(IconFlags(), ElementsAre(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Selector().IsCopying());
    EXPECT_EQ(Icon(1).GetMode(), 0);
    // The destination blinks although the selection has been reset, which holds because PasteDone
    // starts the blinking first.
    EXPECT_TRUE(Icon(4).IsPulsing());
}

// Through their "UpdateStatus": the source active (3) while copying, an icon whose flag is on
// selected (1), the others default.
TEST_F(CopySelectorTest, TheIconsHearTheirStatusesFromTheCopy)
{
    // Without the reset the destination keeps its flag after the paste, so the last check can tell
    // a selected icon from a default one.
    ASSERT_TRUE(BuildSelector(R"(reset-to-first-index="false")")) << builder->GetLastError();
    Click(2);
    EXPECT_THAT(Statuses(), ElementsAre(0, 3, 0, 0));
    Click(4);
    EXPECT_THAT(Statuses(), ElementsAre(0, 3, 0, 1)) << "the destination, until the paste is done";
    CallSlot<void()>("S", "PasteDone");
    EXPECT_THAT(Statuses(), ElementsAre(0, 0, 0, 1)) << "the destination stays selected";
}

TEST_F(CopySelectorTest, AClickOnTheSourceCancelsTheCopy)
{
    ASSERT_TRUE(BuildSelector("")) << builder->GetLastError();
    Click(2);
    // The second click on the same icon takes the cancel path: no paste signal, and the selection
    // returns to 0 even without "PasteDone".
    Click(2);
    EXPECT_THAT(trigPaste, ElementsAre());
    EXPECT_FALSE(Selector().IsCopying());
    EXPECT_FLOAT_EQ(Param(kSelection).value, 0.0f);
    EXPECT_THAT(Statuses(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(Icon(2).GetMode(), 0);
}

TEST_F(CopySelectorTest, TheIconsShowTheTextsOfEachPhaseOnlyWhenAllThreeAreGiven)
{
    ASSERT_TRUE(BuildSelector(R"(copy-text="C" copied-text="D" paste-text="P")")) << builder->GetLastError();
    EXPECT_EQ(Icon(3).GetText(), "C");
    Click(2);
    EXPECT_EQ(Icon(2).GetText(), "D");
    EXPECT_EQ(Icon(3).GetText(), "P");
    Restart();
    // The restarted builder needs the icon tag registered again, as the constructor did for the
    // first one.
    builder->GetFactory().Register("copyicon", CopyIcon::Create);
    // With "paste-text" left out the two given texts are dropped as well, so both icons stay
    // blank.
    ASSERT_TRUE(BuildSelector(R"(copy-text="C" copied-text="D")")) << builder->GetLastError();
    Click(2);
    EXPECT_EQ(Icon(2).GetText(), "");
    EXPECT_EQ(Icon(3).GetText(), "");
}

TEST_F(CopySelectorTest, ALinkedDestinationLightsAndBlinksEveryLinkedIcon)
{
    ASSERT_TRUE(BuildSelector("")) << builder->GetLastError();
    Link(1);
    Link(3);
    // The source is deliberately not linked: slots 1 and 3 light up because the destination 3
    // belongs to the linked group, and the source's flag goes off.
    Click(2);
    Click(3);
    EXPECT_THAT(IconFlags(), ElementsAre(1.0f, 0.0f, 1.0f, 0.0f));
    CallSlot<void()>("S", "PasteDone");
    EXPECT_TRUE(Icon(1).IsPulsing());
    EXPECT_TRUE(Icon(3).IsPulsing());
    // Icon 2 is left out of these checks, because its first click already started a pulse on it as
    // the source.
    EXPECT_FALSE(Icon(4).IsPulsing());
}

TEST_F(CopySelectorTest, ShowOnCopyShowsEveryIconWhileCopyingAndHidesTheOthersAfter)
{
    ASSERT_TRUE(BuildSelector(R"(show-on-copy="1" reset-to-first-index="false")")) << builder->GetLastError();
    // The icons are hidden by hand, as a build leaves them to their own visibility; the first
    // click then has to bring back the whole row.
    for (int k = 1; k <= 4; ++k)
        Icon(k).setVisible(false);
    Click(1);
    EXPECT_TRUE(Icon(3).isVisible());
    Click(3);
    CallSlot<void()>("S", "PasteDone");
    EXPECT_TRUE(Icon(3).isVisible());
    // Icon 2 took no part in the copy and is hidden again. The source, icon 1, is not checked: it
    // still has the active status when the others are hidden, so the selector leaves it alone.
    EXPECT_FALSE(Icon(2).isVisible());
    EXPECT_FLOAT_EQ(Param(kSelection).value, 3.0f / 6.0f);
}

TEST_F(CopySelectorTest, AComponentThatIsMissingOrNoCopyIconFailsTheBuild)
{
    // A single parameter is enough, since the build fails while the icons are being looked up.
    EXPECT_FALSE(
        BuildWith("", R"(<copyselector title="S" param="1"><component name="Nope"/></copyselector>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("[Copy Selector] Component Nope does not exist."));
    Restart();
    EXPECT_FALSE(BuildWith(R"(<smartcomponent title="Box" x="0" y="0" w="10" h="10"/>)",
                           R"(<copyselector title="S" param="1"><component name="Box"/></copyselector>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("[Copy Selector] Component Box is not an CopyIcon."));
}

// The selector built directly over a preset manager whose undo system records its steps.
class CopySelectorUndoTest : public UIActionsTest {
protected:
    CopySelectorUndoTest()
    {
        // The item count and the recorder are set after the selector has been constructed, as
        // members are initialised before this body runs. That works because the selector asks for
        // both when a click needs them.
        generator.states[kSelection].items = 7;
        manager.undoRecorder = &recorder;
        for (int k = 1; k <= 3; ++k) {
            icons.push_back(std::make_unique<CopyIcon>("I" + std::to_string(k), k, false, false));
            selector.AddIcon(*icons.back());
        }
    }
    void Click(int k)
    {
        selector.ComponentClicked(icons[static_cast<std::size_t>(k - 1)].get(),
                                  SyntheticMouseEvent(*icons[static_cast<std::size_t>(k - 1)]));
    }

    ManualWidgetClock clock;
    DeclarativeUI::Test::StateGenerator generator;
    JuceVelmaraLib::Testing::RecordingUndoRecorder recorder;
    JuceVelmaraLib::Testing::TestPresetManager manager;
    std::vector<std::unique_ptr<CopyIcon>> icons;
    // Declared last, so it is destroyed first, while the icons, the manager and the generator it
    // points to still exist. The four ids are the selection and one flag for each of the three
    // icons, with no linked flags.
    CopySelector selector{"S", &generator, {1, 2, 3, 4}, {.transactionName = "Copy to slot @"}, &manager};
};

// An icon shown only on copy, built directly: it appears as the source and hides once the copy ends.
using CopySelectorIconsTest = UIActionsTest;

TEST_F(CopySelectorIconsTest, AnIconShownOnlyOnCopyShowsWhileItIsTheSource)
{
    const ManualWidgetClock clock;
    DeclarativeUI::Test::StateGenerator generator;
    CopyIcon first("I1", 1, false, true);
    CopyIcon second("I2", 2, false, false);
    // The selector's own show-on-copy option is off and there is no preset manager, so the
    // visibility checked below comes from the icon's flag and not from the selector's loops.
    CopySelector selector{"S", &generator, {1, 2, 3}, {.componentCount = 2, .transactionName = {}}, nullptr};
    selector.AddIcon(first);
    selector.AddIcon(second);
    // Hidden first, so that being visible after the click proves that the copy showed it.
    first.setVisible(false);
    selector.ComponentClicked(&first, SyntheticMouseEvent(first));
    EXPECT_TRUE(first.isVisible());
    selector.ComponentClicked(&second, SyntheticMouseEvent(second));
    selector.PasteDone();
    EXPECT_FALSE(first.isVisible());
}

TEST_F(CopySelectorUndoTest, APasteRunsInsideOneNamedUndoStepThatPasteDoneCloses)
{
    Click(1);
    // Picking the source changes parameters but opens no undo step; the step begins with the first
    // paste.
    EXPECT_TRUE(recorder.steps.empty());
    Click(3);
    EXPECT_THAT(recorder.steps, ElementsAre("Copy to slot 3"));
    EXPECT_EQ(recorder.open, 1);
    // A second paste before "PasteDone" goes to slot 2 but stays in the open step, which keeps the
    // name of the first destination.
    Click(2);
    EXPECT_THAT(recorder.steps, ElementsAre("Copy to slot 3"));
    selector.PasteDone();
    // One call closes the step for both pastes, bringing the count of open steps from 1 back to 0.
    EXPECT_EQ(recorder.open, 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
