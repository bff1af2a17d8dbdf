/*
 * Builds an undo display from XML markup and checks how its Undo, Redo and ShowHistory buttons
 * follow the undo history. The tests set up the history held by the inherited recorder, build the
 * components, then act through simulated clicks or history notifications. Results are read back
 * from button state, tooltips, the current step and the recorder's listener list. History has to
 * be set before BuildComponents wherever a test expects the first tooltips to name a step.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplay.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/PointerEvents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/UndoHistoryTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// The attributes land inside the opening tag, so a test can add display options without repeating
// the title and bounds.
std::string Display(const std::string& attributes, const std::string& buttons)
{
    return R"(<undosystemdisplay title="Undo Group" x="0" y="0" w="90" h="30" )" + attributes + ">" +
           buttons + "</undosystemdisplay>";
}

// The titles double as the lookup names passed to Child, and the three 30-pixel buttons fill the
// 90-pixel display side by side.
constexpr const char* kThreeButtons = R"(<button title="Undo" x="0" y="0" w="30" h="30"/>)"
                                      R"(<button title="Redo" x="30" y="0" w="30" h="30"/>)"
                                      R"(<button title="ShowHistory" x="60" y="0" w="30" h="30"/>)";

class UndoSystemDisplayTest : public Testing::UndoHistoryTest {
protected:
    Button& Child(const std::string& name) { return Built<Button>(name); }
    std::string Tip(const std::string& name) { return Child(name).GetTooltip(); }
    void Click(const std::string& name)
    {
        // Press and release share one event at (5, 5), inside the 30 x 30 button, so the pair
        // forms a complete click without a drag.
        Button& button = Child(name);
        const juce::MouseEvent e = Testing::PointerAt(button, 5.0f, 5.0f);
        button.mouseDown(e);
        button.mouseUp(e);
    }
};

TEST_F(UndoSystemDisplayTest, AtTheLastStepUndoNamesItAndRedoIsDisabled)
{
    SetSteps(3, 3);
    ASSERT_TRUE(BuildComponents(Display("", kThreeButtons)));
    EXPECT_TRUE(Child("Undo").isEnabled());
    EXPECT_EQ(Tip("Undo"), "Undo \"Step 3\"");
    EXPECT_FALSE(Child("Redo").isEnabled());
    EXPECT_EQ(Tip("Redo"), "Redo");
}

TEST_F(UndoSystemDisplayTest, ClickingUndoThenRedoMovesTheHistoryAndTheTooltips)
{
    SetSteps(3, 3);
    ASSERT_TRUE(BuildComponents(Display("", kThreeButtons)));
    Click("Undo");
    EXPECT_EQ(recorder.history.current, 2);
    EXPECT_EQ(Tip("Undo"), "Undo \"Step 2\"");
    EXPECT_EQ(Tip("Redo"), "Redo \"Step 3\"");
    // A click must not leave the button latched on.
    EXPECT_FALSE(Child("Undo").GetToggleState());
    Click("Redo");
    EXPECT_EQ(recorder.history.current, 3);
    EXPECT_FALSE(Child("Redo").isEnabled());
}

TEST_F(UndoSystemDisplayTest, AShortMaximumCutsTheTooltipToSevenCharactersAndAnEllipsis)
{
    recorder.SetHistory({"Open", "Twenty characters!!!"}, 1);
    ASSERT_TRUE(BuildComponents(Display(R"(tooltip-max-length="10")", kThreeButtons)));
    // The full text is Undo "Twenty characters!!!". A maximum of 10 gives a cut of 7: four
    // letters, the space, the quotation mark and the T.
    EXPECT_EQ(Tip("Undo"), "Undo \"T...");
}

TEST_F(UndoSystemDisplayTest, AButtonShowingOnlyTheParameterNameShowsThePlainWord)
{
    SetSteps(3, 1);
    ASSERT_TRUE(BuildComponents(Display("", kThreeButtons)));
    DeclarativeUI::Testing::CallSlot<void(int)>(Child("Redo"), "TooltipDisplayOnlyParamName", 1);
    // The option changes after the texts were first built, so a history notification follows
    // before they are read. Step 1 of 3 could be redone, hence the plain word comes from the
    // option, which leaves Undo alone.
    recorder.NotifyHistoryChanged();
    EXPECT_EQ(Tip("Redo"), "Redo");
    EXPECT_EQ(Tip("Undo"), "Undo \"Step 1\"");
}

TEST_F(UndoSystemDisplayTest, WithoutAnUndoSystemBothButtonsStayDisabled)
{
    ASSERT_TRUE(BuildComponents(Display("", kThreeButtons), false));
    EXPECT_FALSE(Child("Undo").isEnabled());
    EXPECT_FALSE(Child("Redo").isEnabled());
    EXPECT_EQ(Tip("Undo"), "Undo");
    Click("ShowHistory");
    EXPECT_TRUE(recorder.listeners.empty());
}

TEST_F(UndoSystemDisplayTest, AMissingButtonLeavesTheOthersWorking)
{
    SetSteps(2, 2);
    ASSERT_TRUE(BuildComponents(Display("", R"(<button title="Undo" x="0" y="0" w="30" h="30"/>)")));
    Click("Undo");
    EXPECT_EQ(recorder.history.current, 1);
    EXPECT_EQ(Tip("Undo"), "Undo \"Step 1\"");
}

TEST_F(UndoSystemDisplayTest, TheDisplayLeavesTheUndoSystemWhenDestroyed)
{
    ASSERT_TRUE(BuildComponents(Display("", kThreeButtons)));
    // Seeing one listener first gives the empty list after destruction its meaning.
    EXPECT_EQ(recorder.listeners.size(), 1u);
    DestroyComponents();
    EXPECT_TRUE(recorder.listeners.empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
