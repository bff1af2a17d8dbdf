#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/Tooltip.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using JuceVelmaraLib::Testing::LeftMouseEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kDescribedComponents = R"(<components>
    <smartcomponent x="0" y="0" title="Panel" w="100" h="50"/>
    <smartcomponent x="0" y="60" title="Mute" w="40" h="20" tooltip="Mute the input"/>
    <label x="0" y="0" title="Toolbar_bottom_Description" w="100" h="20"/>
</components>)";

// Builds GUI files whose builder knows the message manager and the tooltip managers.
class MessageManagerTest : public ActionsTest {
protected:
    MessageManagerTest()
    {
        RegisterTooltipsComponents(builder->GetFactory());
        RegisterMessageManagerComponents(builder->GetFactory());
    }
    ~MessageManagerTest() override { DestroyComponents(); }

    bool BuildShared(const std::string& shared, const std::string& actions = {})
    {
        return Build(GuiFile("<sharedcomponents>" + shared + "</sharedcomponents>" + kDescribedComponents +
                             "<actions>" + actions + "</actions>"));
    }
    MessageManager& Manager()
    {
        MessageManager* manager = builder->GetMessageManager();
        if (!manager)
            throw std::runtime_error("no message manager");
        return *manager;
    }
    TextTooltipManager& TextTooltips()
    {
        auto* manager = builder->GetShared().textTooltipManager;
        if (!manager)
            throw std::runtime_error("no text tooltip manager");
        return *manager;
    }
    static TooltipItem Item(const std::string& text)
    {
        TooltipItem item;
        item.title = "Gain";
        item.text = text;
        return item;
    }

    ManualWidgetClock clock;
};

TEST_F(MessageManagerTest, TheMessageManagerIsRegisteredAttachedAndDrivenByBothTooltipManagers)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager show-description="2" popup-active="false"/>)"))
        << builder->GetLastError();
    MessageManager& manager = Manager();
    EXPECT_EQ(builder->FindComponent("Message Manager"), &manager);
    EXPECT_EQ(manager.getParentComponent(), root.get());
    EXPECT_EQ(manager.GetParentSmartComponent(), root.get());
    EXPECT_EQ(manager.GetShowDescriptionMode(), 2);
    EXPECT_FALSE(manager.IsPopupActive());
    EXPECT_EQ(manager.GetTooltipRoot(), root.get());
    EXPECT_EQ(manager.GetDescriptionBar(), &Component("Toolbar_bottom_Description"));
    ASSERT_NE(builder->GetShared().paramTooltipManager, nullptr);
    EXPECT_EQ(builder->GetShared().paramTooltipManager->GetDisplay(), &manager);
    EXPECT_EQ(TextTooltips().GetDisplay(), &manager);
}

TEST_F(MessageManagerTest, ASecondMessageManagerReplacesTheFirstAndItsTooltipManagers)
{
    ASSERT_TRUE(
        BuildShared(R"(<messagemanager show-description="1"/><messagemanager show-description="2"/>)"))
        << builder->GetLastError();
    MessageManager& manager = Manager();
    EXPECT_EQ(builder->FindComponent("Message Manager"), &manager);
    EXPECT_EQ(manager.GetShowDescriptionMode(), 2);
    EXPECT_EQ(manager.getParentComponent(), root.get());
    EXPECT_EQ(builder->GetShared().paramTooltipManager->GetDisplay(), &manager);
    EXPECT_EQ(TextTooltips().GetDisplay(), &manager);
}

TEST_F(MessageManagerTest, TheMessageManagerShowsTextsInTheDescriptionBar)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager/>)", R"(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <connect src="Message Manager" signal="is-showing-tooltip" dest="P" slot="In"/>)"))
        << builder->GetLastError();
    CallSlot<void(const std::string&)>("Message Manager", "show-msg-notif", "Gain of input 1");
    EXPECT_EQ(Component("Toolbar_bottom_Description").GetText(), "Gain of input 1");
    Manager().HideAll();
    EXPECT_EQ(Component("Toolbar_bottom_Description").GetText(), "");
    EXPECT_THAT(Probe("P").ints, ElementsAre(1, 0));
}

TEST_F(MessageManagerTest, TheMessageManagerGoesUnderTheComponentItsParentAttributeNames)
{
    ASSERT_TRUE(BuildShared(R"(<component component="messagemanager" parent="Panel" tooltip-root="Panel"/>)"))
        << builder->GetLastError();
    EXPECT_EQ(Manager().getParentComponent(), &Component("Panel"));
    EXPECT_EQ(Manager().GetTooltipRoot(), &Component("Panel"));
}

// The builder registers every widget with a tooltip text; hovering it writes the description bar.
TEST_F(MessageManagerTest, AWidgetsTooltipReachesTheDescriptionBarWhileHovered)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager/>)")) << builder->GetLastError();
    SmartComponent& mute = Component("Mute");
    EXPECT_TRUE(TextTooltips().IsRegistered(&mute));
    EXPECT_FALSE(TextTooltips().IsRegistered(&Component("Panel")));

    mute.mouseEnter(LeftMouseEvent(mute));
    EXPECT_EQ(Component("Toolbar_bottom_Description").GetText(), "Mute the input");
    mute.mouseExit(LeftMouseEvent(mute));
    EXPECT_EQ(Component("Toolbar_bottom_Description").GetText(), "");
}

TEST_F(MessageManagerTest, ATextTooltipShowsInABubbleOfItsOwn)
{
    ASSERT_TRUE(BuildShared(R"(<text_tooltip/>)")) << builder->GetLastError();
    EXPECT_NE(dynamic_cast<Tooltip*>(TextTooltips().GetDisplay()), nullptr);
    EXPECT_TRUE(TextTooltips().IsRegistered(&Component("Mute")));
}

TEST_F(MessageManagerTest, ATextTooltipAfterTheMessageManagerReplacesOnlyItsTextManager)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager/><text_tooltip/>)")) << builder->GetLastError();
    EXPECT_NE(dynamic_cast<Tooltip*>(TextTooltips().GetDisplay()), nullptr);
    EXPECT_EQ(builder->GetShared().paramTooltipManager->GetDisplay(), &Manager());
}

struct SharedFailure {
    const char* shared;
    const char* error;
};

class MessageManagerFailures : public MessageManagerTest,
                               public ::testing::WithParamInterface<SharedFailure> {};

TEST_P(MessageManagerFailures, EndTheBuild)
{
    EXPECT_FALSE(BuildShared(GetParam().shared));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageManagerFailures,
    ::testing::Values(SharedFailure{R"(<messagemanager parent="Nowhere"/>)",
                                    "Couldn't find component Nowhere (parent of messagemanager)"},
                      SharedFailure{R"(<messagemanager tooltip-root="Nowhere"/>)", "Nowhere"},
                      SharedFailure{R"(<text_tooltip/><messagemanager/>)",
                                    "Can't have both \"text_tooltip\" and \"messagemanager\"."}));

TEST_F(MessageManagerTest, ThePopupShowsOnlyAllowedItemsOnceItsDelayHasPassed)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager tooltip-root="Panel"/>)")) << builder->GetLastError();
    MessageManager& manager = Manager();
    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    EXPECT_FALSE(manager.GetPopup().isVisible()) << "not allowed";

    manager.SetTooltipAllowed(true);
    manager.ShowTooltips({}, nullptr);
    EXPECT_FALSE(manager.GetPopup().isVisible()) << "no items";

    manager.StartPopupDelay(350);
    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    EXPECT_FALSE(manager.GetPopup().isVisible()) << "delay running";
    clock.Advance(350);
    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    EXPECT_TRUE(manager.GetPopup().isVisible());
    EXPECT_EQ(manager.GetPopup().getParentComponent(), &Component("Panel"));
    EXPECT_EQ(manager.GetPopup().GetShownText(), "-3 dB");

    manager.HideAll();
    EXPECT_FALSE(manager.GetPopup().isVisible());
    EXPECT_EQ(manager.GetPopup().getParentComponent(), nullptr);
}

// The tooltip manager names the source on entering, before the popup has a place, and the text
// stays the same while the delay runs: the popup still shows next to its source.
TEST_F(MessageManagerTest, ThePopupShownAfterItsDelayIsPlacedBesideItsSource)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager tooltip-root="Panel"/>)")) << builder->GetLastError();
    MessageManager& manager = Manager();
    SmartComponent& mute = Component("Mute");
    manager.SetTooltipAllowed(true);
    manager.SetTooltipSource(&mute);
    manager.StartPopupDelay(350);
    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    clock.Advance(350);
    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    TooltipComponent& popup = manager.GetPopup();
    ASSERT_TRUE(popup.isVisible());
    const juce::Rectangle<int> source = Component("Panel").getLocalArea(&mute, mute.getLocalBounds());
    EXPECT_NEAR(popup.getBounds().getCentreY(), source.getCentreY(), 1);
}

// The popup takes the manager's font when it first shows items, not while the GUI is built.
TEST_F(MessageManagerTest, ThePopupShowsItsItemsInTheManagersFont)
{
    ASSERT_TRUE(BuildShared(
        R"(<messagemanager tooltip-root="Panel" text-font="Inter-Regular.ttf" text-fontsize="20"/>)"))
        << builder->GetLastError();
    MessageManager& manager = Manager();
    manager.SetTooltipAllowed(true);
    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    ASSERT_TRUE(manager.GetPopup().isVisible());
    const juce::Font shown = manager.GetPopup().Text().GetFont();
    EXPECT_EQ(shown.getTypefaceName(), "Inter");
    EXPECT_FLOAT_EQ(shown.getHeightInPoints(), manager.Text().GetFont().getHeightInPoints());
    EXPECT_NEAR(shown.getHeightInPoints(), 20.0f, 0.01f);
}

TEST_F(MessageManagerTest, WithBothPopupFlagsOffNothingShows)
{
    ASSERT_TRUE(BuildShared(R"(<messagemanager popup-active="false" text-popup-active="false"/>)"))
        << builder->GetLastError();
    Manager().SetTooltipAllowed(true);
    Manager().ShowTooltips({Item("-3 dB")}, nullptr);
    EXPECT_FALSE(Manager().GetPopup().isVisible());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
