/*
 * Builds the panel manager from XML with fake parameters and checks which components are visible
 * afterwards. Set and Select write a parameter's value and then notify the manager by hand, so
 * each step takes effect at once. Parameter 1 is the selector and parameter n + 1 belongs to
 * envelope n, an offset that all the tests rely on.
 */
#include "jucevelmaralib/src/actions/MsegPanelManager/MsegPanelManager.h"

#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// Three envelopes: selector 1 (four items), envelope parameters 2 to 4; panels P0 and P1 and the
// companion C0.
class MsegPanelManagerTest : public UIActionsTest {
protected:
    bool BuildManager(
        const std::string& children = R"(<panel name="P0"/><panel name="P1"/><presets name="C0"/>)",
        int envelopes = 3)
    {
        // The selector keeps four items, indices 0 to 3, whatever the envelope count. With fewer
        // than three envelopes it can therefore point past the last one.
        Param(1).items = 4;
        std::string params;
        // One parameter more than there are envelopes, the extra one being the selector, so the
        // manager's count check passes for any number given.
        for (int id = 1; id <= envelopes + 1; ++id)
            params += "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        return BuildWith(
            R"(<smartcomponent title="P0" x="0" y="0" w="10" h="10"/><smartcomponent title="P1" x="0" y="0" w="10" h="10"/>
               <smartcomponent title="C0" x="0" y="0" w="10" h="10"/><smartcomponent title="C1" x="0" y="0" w="10" h="10"/>)",
            R"(<msegpanelmanager title="M" nb-envs=")" + std::to_string(envelopes) + "\">" + params +
                children + "</msegpanelmanager>");
    }
    MsegPanelManager& Manager() { return Action<MsegPanelManager>("M"); }
    void Set(int id, float value)
    {
        Param(id).value = value;
        Manager().UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    // Four items divide the range 0 to 1 into three steps, so envelope 2 is written as 2/3 and
    // read back as index 2.
    void Select(int envelope) { Set(1, static_cast<float>(envelope) / 3.0f); }
    bool Shown(const std::string& name) { return Component(name).isVisible(); }
};

TEST_F(MsegPanelManagerTest, TheSelectedEnvelopesParameterChoosesThePanel)
{
    // Parameter 3 belongs to envelope 2, the one selected below, which the manager reports as 1
    // because it counts from zero.
    Param(3).value = 1.0f;
    ASSERT_TRUE(BuildManager()) << builder->GetLastError();
    Select(2);
    EXPECT_EQ(Manager().GetCurrentEnvelope(), 1);
    EXPECT_TRUE(Shown("P1"));
    EXPECT_FALSE(Shown("P0"));
    EXPECT_FALSE(Shown("C0")) << "the companion follows panel 0";
    Set(2, 0.0f);
    EXPECT_TRUE(Shown("P1")) << "envelope 1 is not on screen";
    Set(3, 0.0f);
    EXPECT_TRUE(Shown("P0") && Shown("C0"));
    EXPECT_FALSE(Shown("P1"));
}

TEST_F(MsegPanelManagerTest, TheLoadedGuiShowsThePanelOfTheSelectedEnvelope)
{
    // Selects envelope 1, whose parameter 2 is above 0. No Set or Select follows the build, so the
    // second panel can only come from the update made on loading.
    Param(1).value = 1.0f / 3.0f;
    Param(2).value = 1.0f;
    ASSERT_TRUE(BuildManager()) << builder->GetLastError();
    EXPECT_EQ(Manager().GetShownPanel(), 1);
    EXPECT_TRUE(Shown("P1"));
}

TEST_F(MsegPanelManagerTest, OnePanelIsNeverShownOrHidden)
{
    Param(2).value = 1.0f;
    ASSERT_TRUE(BuildManager(R"(<panel name="P0"/>)")) << builder->GetLastError();
    // With a single panel ShowPanel returns before touching any component, so the state set here
    // by hand has to last through the selection.
    Component("P0").setVisible(false);
    Select(1);
    EXPECT_FALSE(Shown("P0"));
}

TEST_F(MsegPanelManagerTest, ASelectorIndexPastTheEnvelopesChangesNothing)
{
    // The selector starts at index 3 with one envelope, so the update on loading is already
    // ignored. Select(1) then brings up the second panel, and Select(3) must leave both the panel
    // and the current envelope alone.
    Param(1).value = 1.0f;
    Param(2).value = 1.0f;
    ASSERT_TRUE(BuildManager(R"(<panel name="P0"/><panel name="P1"/>)", 1)) << builder->GetLastError();
    Select(1);
    EXPECT_TRUE(Shown("P1"));
    Select(3);
    EXPECT_TRUE(Shown("P1"));
    EXPECT_EQ(Manager().GetCurrentEnvelope(), 0);
}

// One faulty set of children, the envelope count to build with and the text expected in the
// builder's error.
struct MsegErrorCase {
    const char* children;
    int envelopes;
    const char* message;
};

TEST_F(MsegPanelManagerTest, BadDeclarationsFailTheBuild)
{
    // In the second and third cases all the names exist, so it is the third entry of a kind that
    // fails, not the lookup of its component.
    const MsegErrorCase cases[] = {
        {R"(<panel name="Z"/>)", 3, "[Mseg Panel Manager] Component Z does not exist."},
        {R"(<panel name="P0"/><panel name="P1"/><panel name="C0"/>)", 3,
         "[Envelope Panel Manager] Trying to have more than 2 panels."},
        {R"(<presets name="C0"/><presets name="C1"/><presets name="P0"/>)", 3,
         "[Envelope Panel Manager] Trying to have more than 2 presets."},
    };
    for (const MsegErrorCase& c : cases) {
        Restart();
        EXPECT_FALSE(BuildManager(c.children, c.envelopes)) << c.message;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
    Restart();
    // Written out in full because BuildManager always declares the matching number of parameters.
    // Two envelopes need 2 + 1 = 3, and only one is given.
    EXPECT_FALSE(BuildActions(
        R"(<msegpanelmanager title="M" nb-envs="2"><multiple_params param="1"/></msegpanelmanager>)"));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("[Envelope Panel Manager] Wrong number of parameters, expected : 3, actual : 1"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
