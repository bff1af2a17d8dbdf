/*
 * Builds five panels and one action from XML, drives the action's parameters and checks which
 * panels stay visible. The base fixture makes the panels, writes a parameter and notifies the
 * action; the two derived fixtures set item counts and wrap their own element round the panel
 * names. Starting values go in before the build, because the actions show their first panel once
 * the GUI is loaded; later values go through Set. Values are normalized: with n items, value v
 * stands for the item nearest v * (n - 1), so 0.5 of three items is item 1.
 */
#include "jucevelmaralib/src/actions/EnvelopePanels/EnvelopePanelManager.h"

#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Panels P0 to P4, all shown at the start.
class EnvelopePanelsTest : public UIActionsTest {
protected:
    // Builds all five panels whatever the action names, so that a panel the action leaves alone
    // can be seen to stay visible.
    bool BuildPanels(const std::string& action)
    {
        std::string panels;
        for (int panel = 0; panel < 5; ++panel)
            panels += "<smartcomponent title=\"P" + std::to_string(panel) +
                      "\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/>";
        return BuildWith(panels, action);
    }
    // Parameters 1 .. count as a list.
    static std::string Params(int count)
    {
        std::string params;
        for (int id = 1; id <= count; ++id)
            params += "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        return params;
    }
    // The value has to be written before the update: the call passes just the id, so the action
    // must read the item back from the parameter.
    void Set(const std::string& action, int id, float value)
    {
        Param(id).value = value;
        Action<IViewControlled>(action).UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    // isVisible is the component's own flag, so the result does not depend on a window being on
    // screen.
    std::vector<bool> Shown(int count)
    {
        std::vector<bool> shown;
        for (int panel = 0; panel < count; ++panel)
            shown.push_back(Component("P" + std::to_string(panel)).isVisible());
        return shown;
    }
};

// Two envelopes: selector 1 (three items), kinds 2 and 3 (three items).
class EnvelopePanelManagerTest : public EnvelopePanelsTest {
protected:
    // Sets the item counts of parameters 1 to 3 back to three, so a test that needs another count
    // has to set it after this call.
    bool BuildManager(const std::string& panels = R"(<panel name="P0"/><panel name="P1"/><panel name="P2"/>)")
    {
        for (int id = 1; id <= 3; ++id)
            Param(id).items = 3;
        return BuildPanels(R"(<envelopepanelmanager title="M" nb-env="2">)" + Params(3) + panels +
                           "</envelopepanelmanager>");
    }
};

TEST_F(EnvelopePanelManagerTest, TheEditedEnvelopesKindChoosesThePanel)
{
    Param(1).value = 1.0f;  // envelope 2
    Param(3).value = 0.5f;  // kind 1
    ASSERT_TRUE(BuildManager()) << builder->GetLastError();
    EXPECT_THAT(Shown(3), ElementsAre(false, true, false)) << "shown once the GUI is loaded";
    // Parameter 2 is envelope 1's kind. Its new value changes nothing yet, but is picked up when
    // the selector moves to envelope 1 below and panel 2 appears.
    Set("M", 2, 1.0f);
    EXPECT_THAT(Shown(3), ElementsAre(false, true, false)) << "envelope 1 is not edited";
    Set("M", 3, 1.0f);
    EXPECT_THAT(Shown(3), ElementsAre(false, false, true));
    Set("M", 1, 0.5f);  // envelope 1, kind 2
    // The index is 0-based while the selector's items count envelopes from 1: 0.5 * 2 is item 1,
    // hence index 0.
    EXPECT_EQ(Action<EnvelopePanelManager>("M").GetEditedEnvelope(), 0);
    EXPECT_EQ(Action<EnvelopePanelManager>("M").GetShownPanel(), 2);
}

TEST_F(EnvelopePanelManagerTest, WithoutThreePanelsNothingIsShownOrHidden)
{
    Param(1).value = 1.0f;
    ASSERT_TRUE(BuildManager(R"(<panel name="P0"/><panel name="P1"/>)")) << builder->GetLastError();
    // Envelope 2 is edited and 0.5 is kind 1, so with three panels this would hide P0 and show P1.
    Set("M", 3, 0.5f);
    EXPECT_THAT(Shown(2), ElementsAre(true, true));
}

TEST_F(EnvelopePanelManagerTest, IndicesPastTheListsAreLoggedAndChangeNothing)
{
    Param(1).items = 4;
    Param(1).value = 1.0f / 3.0f;  // envelope 1, kind 0
    ASSERT_TRUE(BuildManager()) << builder->GetLastError();
    // The build has put the count back to 3. With four items, 1.0 is item 3, one past the two
    // envelopes.
    Param(1).items = 4;
    Set("M", 1, 1.0f);  // envelope 3 of 2
    // The refused selector left envelope 1 edited, so parameter 2 still drives the panels; with
    // five items, 1.0 is kind 4.
    Param(2).items = 5;
    Set("M", 2, 1.0f);  // kind 4 of 3 panels
    EXPECT_THAT(Shown(3), ElementsAre(true, false, false));
    EXPECT_EQ(Action<EnvelopePanelManager>("M").GetEditedEnvelope(), 0);
    // One line, although the selector still holds item 3 when the kind changes: that second update
    // does not report it again.
    EXPECT_THAT(Lines("[M] no envelope 3 (2 envelopes)"), SizeIs(1));
    EXPECT_THAT(Lines("[M] no panel 4 (3 panels)"), SizeIs(1));
}

// Kind 1 (three items), synced 2; panels P0 to P3, P4 a fifth child.
class EnvelopeTabbedGroupTest : public EnvelopePanelsTest {
protected:
    // Lists five panels in both modes, one more than the group takes. The number of parameters
    // follows the mode, since the constructor refuses any other count.
    bool BuildGroup(bool synced, int kindItems = 3)
    {
        Param(1).items = kindItems;
        std::string panels;
        for (int panel = 0; panel < 5; ++panel)
            panels += "<envelope component=\"P" + std::to_string(panel) + "\"/>";
        return BuildPanels(std::string(R"(<env_tabbed_group title="G" synced-param=")") +
                           (synced ? "true" : "false") + "\">" + Params(synced ? 2 : 1) + panels +
                           "</env_tabbed_group>");
    }
};

TEST_F(EnvelopeTabbedGroupTest, TheSyncedParameterSwapsTheThirdKindsPanel)
{
    Param(1).value = 1.0f;  // kind 2
    Param(2).value = 0.4f;
    ASSERT_TRUE(BuildGroup(true)) << builder->GetLastError();
    EXPECT_THAT(Shown(5), ElementsAre(false, false, true, false, true)) << "the fifth child is ignored";
    Set("G", 2, 0.6f);
    EXPECT_THAT(Shown(4), ElementsAre(false, false, false, true));
    EXPECT_EQ(Action<EnvelopeTabbedGroup>("G").GetCurrentKind(), 2) << "set by the kind only";
    Set("G", 1, 0.5f);  // kind 1
    EXPECT_THAT(Shown(4), ElementsAre(false, true, false, false));
    // Kind 1 has no synced panel, so nothing moves, but the value is remembered: back at kind 2
    // below, P2 appears and not P3.
    Set("G", 2, 0.3f);
    EXPECT_THAT(Shown(4), ElementsAre(false, true, false, false));
    Set("G", 1, 1.0f);
    EXPECT_THAT(Shown(4), ElementsAre(false, false, true, false));
}

TEST_F(EnvelopeTabbedGroupTest, WithoutSyncTheKindShowsOneOfThreePanels)
{
    ASSERT_TRUE(BuildGroup(false)) << builder->GetLastError();
    EXPECT_THAT(Shown(4), ElementsAre(true, false, false, true)) << "the fourth panel is not switched";
    Set("G", 1, 1.0f);
    EXPECT_THAT(Shown(4), ElementsAre(false, false, true, true));
    EXPECT_EQ(Action<EnvelopeTabbedGroup>("G").GetCurrentKind(), 2);
}

TEST_F(EnvelopeTabbedGroupTest, AKindPastThePanelsIsLoggedAndChangesNothing)
{
    // With five items, 0.2 * 4 = 0.8 gives kind 1 and 0.7 * 4 = 2.8 gives kind 3.
    ASSERT_TRUE(BuildGroup(true, 5)) << builder->GetLastError();
    Set("G", 1, 0.2f);  // kind 1
    // A fourth panel exists, yet kind 3 is refused: P3 is reached just as the synced panel of kind
    // 2.
    Set("G", 1, 0.7f);  // kind 3
    EXPECT_THAT(Shown(4), ElementsAre(false, true, false, false));
    EXPECT_THAT(Lines("[G] no panel for the envelope kind 3"), SizeIs(1));
}

TEST_F(EnvelopePanelsTest, ConfigurationFaultsFailTheBuild)
{
    // The expected counts come from the attributes: envelopes + 1 for the manager, and for the
    // group 2 by default or 1 with synced-param off.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<envelopepanelmanager title="M" nb-env="2">)" + Params(1) + "</envelopepanelmanager>",
         "[Envelope Panel Manager] Wrong number of parameters, expected : 3, actual : 1"},
        {R"(<envelopepanelmanager title="M" nb-env="1">)" + Params(2) +
             R"(<panel name="Z"/></envelopepanelmanager>)",
         "[Env Panel Manager] Component Z does not exist."},
        {R"(<envelopepanelmanager title="M" nb-env="1">)" + Params(2) +
             R"(<panel name="P0"/><panel name="P1"/><panel name="P2"/><panel name="P3"/></envelopepanelmanager>)",
         "[Envelope Panel Manager] Trying to have more than 3 panels."},
        {R"(<env_tabbed_group title="G">)" + Params(1) + "</env_tabbed_group>",
         "[Envelope tabbed group] Wrong number of parameters, expected : 2, actual : 1"},
        {R"(<env_tabbed_group title="G" synced-param="0">)" + Params(2) + "</env_tabbed_group>",
         "[Envelope tabbed group] Wrong number of parameters, expected : 1, actual : 2"},
        {R"(<env_tabbed_group title="G" synced-param="0">)" + Params(1) +
             R"(<envelope component="Z"/></env_tabbed_group>)",
         "[EnvTabbedGroup] Component Z does not exist."},
        {R"(<env_tabbed_group title="G" synced-param="yes">)" + Params(1) + "</env_tabbed_group>",
         "Invalid argument for attribute"},
    };
    for (const auto& [action, message] : cases) {
        SCOPED_TRACE(message);
        Restart();
        EXPECT_FALSE(BuildPanels(action));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
