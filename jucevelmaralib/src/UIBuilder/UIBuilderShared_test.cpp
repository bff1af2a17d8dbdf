#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"
#include "jucevelmaralib/src/UIBuilder/widgets/MessageManager.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kDescribedComponents = R"(<components>
    <smartcomponent x="0" y="0" title="Panel" w="100" h="50"/>
    <label x="0" y="0" title="Toolbar_bottom_Description" w="100" h="20"/>
</components>)";

class SharedComponentsTest : public ActionsTest {
protected:
    bool BuildShared(const std::string& shared, const std::string& actions = {})
    {
        return Build(GuiFile("<sharedcomponents>" + shared + "</sharedcomponents>" + kDescribedComponents +
                             "<actions>" + actions + "</actions>"));
    }
};

TEST_F(SharedComponentsTest, TheMessageManagerIsRegisteredAndAttachedToTheRoot)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager show-description="2" popup-active="false"/>)"))
        << builder->GetLastError();
    MessageManager* manager = builder->GetMessageManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(builder->FindComponent("Message Manager"), manager);
    EXPECT_EQ(manager->getParentComponent(), root.get());
    EXPECT_EQ(manager->GetParentSmartComponent(), root.get());
    EXPECT_EQ(manager->GetShowDescriptionMode(), 2);
    EXPECT_FALSE(manager->IsPopupActive());
    EXPECT_EQ(manager->GetTooltipRoot(), root.get());
    EXPECT_EQ(manager->GetDescriptionBar(), &Component("Toolbar_bottom_Description"));
}

TEST_F(SharedComponentsTest, ASecondMessageManagerReplacesTheFirstInTheRegistry)
{
    ASSERT_TRUE(
        BuildShared(R"(<messagemanager show-description="1"/><messagemanager show-description="2"/>)"))
        << builder->GetLastError();
    MessageManager* manager = builder->GetMessageManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(builder->FindComponent("Message Manager"), manager);
    EXPECT_EQ(manager->GetShowDescriptionMode(), 2);
    EXPECT_EQ(manager->getParentComponent(), root.get());
}

TEST_F(SharedComponentsTest, TheMessageManagerShowsTextsInTheDescriptionBar)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager/>)", R"(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <connect src="Message Manager" signal="is-showing-tooltip" dest="P" slot="In"/>)"))
        << builder->GetLastError();
    CallSlot<void(const std::string&)>("Message Manager", "show-msg-notif", "Gain of input 1");
    EXPECT_EQ(Component("Toolbar_bottom_Description").GetText(), "Gain of input 1");
    builder->GetMessageManager()->HideAll();
    EXPECT_EQ(Component("Toolbar_bottom_Description").GetText(), "");
    EXPECT_THAT(Probe("P").ints, ElementsAre(1, 0));
}

TEST_F(SharedComponentsTest, TheMessageManagerGoesUnderTheComponentItsParentAttributeNames)
{
    ASSERT_TRUE(BuildShared(R"(<component component="messagemanager" parent="Panel" tooltip-root="Panel"/>)"))
        << builder->GetLastError();
    EXPECT_EQ(builder->GetMessageManager()->getParentComponent(), &Component("Panel"));
    EXPECT_EQ(builder->GetMessageManager()->GetTooltipRoot(), &Component("Panel"));
}

struct SharedFailure {
    const char* shared;
    const char* error;
};

class SharedComponentFailures : public SharedComponentsTest,
                                public ::testing::WithParamInterface<SharedFailure> {};

TEST_P(SharedComponentFailures, EndTheBuild)
{
    EXPECT_FALSE(BuildShared(GetParam().shared));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SharedComponentFailures,
    ::testing::Values(SharedFailure{R"(<messagemanager parent="Nowhere"/>)",
                                    "Couldn't find component Nowhere (parent of messagemanager)"},
                      SharedFailure{R"(<messagemanager tooltip-root="Nowhere"/>)", "Nowhere"},
                      SharedFailure{R"(<component component=""/>)", "component"}));

TEST_F(SharedComponentsTest, UnknownSharedElementsAreAcceptedByTheBaseBuilder)
{
    EXPECT_TRUE(BuildShared(R"(<dialog_midi_assign/><mystery/>)")) << builder->GetLastError();
}

TEST_F(SharedComponentsTest, TheColourSelectorWindowOpensWithOneRedEntry)
{
    ASSERT_TRUE(BuildShared(R"(<color_selector/>)")) << builder->GetLastError();
    ColorSelector* selector = builder->GetColorSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->isVisible());
    ASSERT_EQ(selector->GetColours().size(), 1u);
    EXPECT_EQ(selector->GetColours()[0].name, "MyColor");
    EXPECT_EQ(selector->GetColours()[0].argb, 0xFFFF0000u);
    EXPECT_EQ(selector->getWidth(), 400);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
