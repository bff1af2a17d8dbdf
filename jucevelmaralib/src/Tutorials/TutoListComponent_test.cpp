/*
 * Runs the list inside a GUI built from XML, with the real runner behind it. Tutorial files are
 * written before Build, because the groups are filled from them while the GUI is built. Tests then
 * change the runner's settings, call ReloadTutorials, SetTutoGroup or UpdateLayout, and compare
 * positions, captions and the runner's state.
 */
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"

#include "jucevelmaralib/src/Tutorials/TutoTextLayout.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/Tutorials/testing/TutorialWidgetsTest.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Three screens in the group "Basics", enough for a first, a middle and a last step; only the
// first has a zone.
constexpr const char* kThreeSteps = R"(<category title="Basics"/>
<screen cond="next" title="One"><body style="body" text="First step"/><zone x="20" y="20" w="60" h="40"/></screen>
<screen cond="next" title="Two"><body style="body" text="Second step"/></screen>
<screen cond="next" title="Three"><body style="body" text="Third step"/></screen>)";

class TutoListComponentTest : public Testing::TutorialWidgetsTest {
protected:
    TutoListComponent& Build()
    {
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_TRUE(BuildComponents(Testing::kTutorialComponents, Testing::kTutorialActions));
        return Built<TutoListComponent>("Tuto_List");
    }
    TutorialAction& Runner()
    {
        // The cast to a reference throws when the listener is absent or of another type, so a test
        // cannot go on with a null runner.
        return dynamic_cast<TutorialAction&>(*builder->GetShared().FindComponentListener("Tutorial"));
    }
    void Click(TutoListComponent& list, SmartComponent& component)
    {
        // Calls the listener directly, without JUCE's mouse dispatch, so neither position nor hit
        // testing plays a part.
        list.ComponentClicked(&component, Testing::LeftMouseEvent(component));
    }
    std::vector<std::string> Captions(TutoListComponent& list, const std::string& group)
    {
        std::vector<std::string> captions;
        for (Button* button : list.GetGroupButtons(group))
            captions.push_back(button->GetText());
        return captions;
    }
};

TEST_F(TutoListComponentTest, TheRunnersCategoriesBecomeGroupsOfButtonsUnderTheTitle)
{
    // Written in reverse, so the order of the captions below must come from the file names.
    WriteTutorial("02_Mixer", "<category title=\"Basics\"/><screen cond=\"next\" title=\"M\"/>");
    WriteTutorial("01_Intro", "<category title=\"Basics\"/><screen cond=\"next\" title=\"I\"/>");
    WriteTutorial("3_Routing", "<category title=\"More\"/><screen cond=\"next\" title=\"R\"/>");
    TutoListComponent& list = Build();
    EXPECT_THAT(list.GetGroupNames(), ElementsAre("Basics", "More"));
    EXPECT_THAT(Captions(list, "Basics"), ElementsAre("Intro", "Mixer"));
    const std::vector<Button*> buttons = list.GetGroupButtons("Basics");
    EXPECT_EQ(buttons[0]->getX(), 6);
    EXPECT_GT(buttons[1]->getY(), buttons[0]->getBottom());
    EXPECT_GT(list.GetGroupTitle("More")->getY(), buttons[1]->getBottom());
    // Below the last button come its own gap of 2 and the group's closing space of 6, twice the
    // header gap.
    EXPECT_EQ(list.getHeight(), list.GetGroupButtons("More")[0]->getBottom() + 2 + 6);
}

TEST_F(TutoListComponentTest, WithoutGroupTitlesEachGroupsButtonsTakeTheTitlesPlace)
{
    WriteTutorial("01_Intro", "<category title=\"Basics\"/><screen cond=\"next\" title=\"I\"/>");
    WriteTutorial("3_Routing", "<category title=\"More\"/><screen cond=\"next\" title=\"R\"/>");
    TutoListComponent& list = Build();
    const int titledFirst = list.GetGroupButtons("Basics")[0]->getY();
    const int titledSecond = list.GetGroupButtons("More")[0]->getY();
    const int titledHeight = list.getHeight();
    Runner().showGroupTitles = false;
    Runner().ReloadTutorials(builder->GetShared());
    const int first = list.GetGroupButtons("Basics")[0]->getY();
    EXPECT_LT(first, titledFirst);
    // With t as the height a title takes, the first button rises by t and the second by 2t. If t
    // is 20 and the titled buttons are at 50 and 100, they move to 30 and 60: a distance of 30,
    // which is 50 - 20.
    EXPECT_EQ(list.GetGroupButtons("More")[0]->getY() - first,
              titledSecond - titledFirst - (titledFirst - first))
        << "the second group loses its title's place too";
    EXPECT_EQ(list.getHeight(), titledHeight - 2 * (titledFirst - first));
    EXPECT_THAT(Captions(list, "More"), ElementsAre("Routing"));
}

// A hidden list measures nothing (its texts may be in the default font, whose look-up scans the
// installed fonts); once shown it is placed as a list refilled while visible.
TEST_F(TutoListComponentTest, AListRefilledWhileHiddenIsLaidOutWhenShown)
{
    WriteTutorial("01_Intro", "<category title=\"Basics\"/><screen cond=\"next\" title=\"I\"/>");
    WriteTutorial("3_Routing", "<category title=\"More\"/><screen cond=\"next\" title=\"R\"/>");
    TutoListComponent& list = Build();
    const int titledHeight = list.getHeight();
    const juce::Rectangle<int> titledMore = list.GetGroupButtons("More")[0]->getBounds();
    Runner().showGroupTitles = false;
    Runner().ReloadTutorials(builder->GetShared());
    const int untitledHeight = list.getHeight();
    // The two heights must differ, or the check made while hidden would prove nothing.
    ASSERT_LT(untitledHeight, titledHeight);

    list.setVisible(false);
    Runner().showGroupTitles = true;
    Runner().ReloadTutorials(builder->GetShared());
    // The refill happened, but the height is still that of the last visible layout.
    EXPECT_EQ(list.getHeight(), untitledHeight) << "laid out while hidden";
    list.setVisible(true);
    EXPECT_EQ(list.getHeight(), titledHeight);
    EXPECT_EQ(list.GetGroupButtons("More")[0]->getBounds(), titledMore);
}

TEST_F(TutoListComponentTest, RefillingAGroupKeepsItsPlaceWithTheNewButtons)
{
    TutoListComponent& list = Build();
    list.SetTutoGroup("A", {"1_x"});
    list.SetTutoGroup("B", {"1_y"});
    // The second filling of "A" must neither add a duplicate nor move the group behind "B".
    list.SetTutoGroup("A", {"1_z", "w_v"});
    EXPECT_THAT(list.GetGroupNames(), ElementsAre("A", "B"));
    EXPECT_THAT(Captions(list, "A"), ElementsAre("z", "w"));
}

struct RoutingCase {
    std::string what;
    std::vector<std::string> tutorials;
    std::string host;
    std::vector<std::string> expected;  // empty: the group is removed
};

// Deriving from the fixture and the parameter interface runs the same test once per RoutingCase.
class RoutingHelp : public TutoListComponentTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingHelp, OffersOnlyTheHostsTutorial)
{
    TutoListComponent& list = Build();
    // Set before the group is filled, because the host name is read only then.
    Runner().hostName = GetParam().host;
    list.SetTutoGroup("Routing Help", GetParam().tutorials);
    std::vector<std::string> names;
    for (Button* button : list.GetGroupButtons("Routing Help"))
        names.push_back(button->GetName());
    // Compares component names and not captions, since the name is what starts a tutorial.
    EXPECT_EQ(names, GetParam().expected) << GetParam().what;
    EXPECT_EQ(list.GetGroupTitle("Routing Help") != nullptr, !GetParam().expected.empty()) << GetParam().what;
}

// The cases follow the order of choice: the host's own tutorial wins even with the fallback
// present, a host without one gets "Unknown Host", and with neither the group goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutingHelp,
    ::testing::Values(RoutingCase{"own tutorial", {"Cakewalk", "Unknown Host"}, "Cakewalk", {"Cakewalk"}},
                      RoutingCase{"fallback", {"Cakewalk", "Unknown Host"}, "Ableton Live", {"Unknown Host"}},
                      RoutingCase{"none", {"Cakewalk"}, "Ableton Live", {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(TutoListComponentTest, PickingATutorialPlaysItStepByStepAndNextPastTheEndCloses)
{
    WriteTutorial("01_Tour", kThreeSteps);
    TutoListComponent& list = Build();
    Click(list, *list.GetGroupButtons("Basics").at(0));
    SmartComponent& steps = *list.GetStepsLabel();
    EXPECT_EQ(steps.GetText(), "1/3");
    EXPECT_EQ(list.GetNextButton()->GetText(), "Next");
    EXPECT_FALSE(list.GetPrevButton()->isVisible());
    Click(list, *list.GetNextButton());
    EXPECT_EQ(steps.GetText(), "2/3");
    Click(list, *list.GetNextButton());
    EXPECT_EQ(steps.GetText(), "3/3");
    EXPECT_EQ(list.GetNextButton()->GetText(), "Close");
    // Back from 3/3 to 2/3, where the loaded label must return after "Close".
    Click(list, *list.GetPrevButton());
    EXPECT_EQ(list.GetNextButton()->GetText(), "Next");
    // The first click reaches 3/3 again, the second goes past the end and closes; index -1 then
    // means that no tutorial runs.
    Click(list, *list.GetNextButton());
    Click(list, *list.GetNextButton());
    EXPECT_EQ(Runner().GetCurrentTutoIndex(), -1);
    EXPECT_FALSE(Component("Tutorial_Focus").isVisible());
}

TEST_F(TutoListComponentTest, WithoutARunnerTheListStaysInert)
{
    ASSERT_TRUE(BuildComponents(R"(<tuto-list title="Tuto_List" x="0" y="0" w="100" h="30"/>)"));
    auto& list = Built<TutoListComponent>("Tuto_List");
    EXPECT_FALSE(Lines("Tutorial not found").empty());
    // Filling a group is allowed without a runner; only the layout is skipped, so the height stays
    // at the 30 given in the XML.
    list.SetTutoGroup("A", {"x"});
    list.UpdateLayout();
    EXPECT_EQ(list.getHeight(), 30);
    EXPECT_EQ(list.GetTextBox(), nullptr);
}

TEST_F(TutoListComponentTest, AMissingTextBoxButtonFailsTheBuild)
{
    std::string components = Testing::kTutorialComponents;
    // 17 is the length of "tuto_TextBox_Next", so exactly the name is replaced. The error text
    // carries the name with a leading "m", as the list passes it.
    components.replace(components.find("tuto_TextBox_Next"), 17, "Other");
    EXPECT_FALSE(BuildComponents(components, Testing::kTutorialActions));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("mTuto_TextBox_Next in gui-tuto.xml not found ."));
}

TEST_F(TutoListComponentTest, AListWithoutGroupsIsAsHighAsItsTitleAndGap)
{
    TutoListComponent& list = Build();
    // The title is rebuilt by the layout, so the new text needs no reload.
    Runner().listTitle = "Tutorials";
    list.UpdateLayout();
    const juce::Font font = list.GetTitleComponent()->Text().GetFont();
    const int title = static_cast<int>(TutoListComponent::MeasureTextHeight("Tutorials", font, 100.0f));
    EXPECT_GT(title, 0);
    // With no groups, only the title and its gap of 4 count.
    EXPECT_EQ(list.getHeight(), title + 4);
    EXPECT_EQ(list.GetTitleComponent()->getX(), 2);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
