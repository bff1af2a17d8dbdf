/*
 * Builds small GUI descriptions, sends mouse events to the menu, the linked button and the popup,
 * and checks the parameter values that the menu and the containers share. Choose swaps in a menu
 * presenter that records the items and answers at once, so no real menu opens. Press clicks a
 * component by name, which is also how the popup is answered. BuildMenu has to come first in tests
 * that use its components, while the error cases build their own descriptions and read the error
 * text.
 */
#include "jucevelmaralib/src/PresetWidgets/HighlightMenu.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/PresetWidgets/testing/HighlightTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using HighlightRules::MenuIds;
using HighlightRules::TipRegion;

class HighlightMenuTest : public Testing::HighlightTest {
protected:
    // The menu linked to "Preview", and two tipped containers whose RemoveHighlight its
    // RemoveAll reaches.
    HighlightMenu& BuildMenu(const std::string& link = R"(button="Preview")")
    {
        // Both regions differ from (-1, -1), so both containers hold a tip from the start and a
        // removal can be seen.
        parameters.SetRegion(kRegion, {0.2f, 0.4f});
        parameters.SetRegion(kRegion + 1, {0.0f, 1.0f});
        // The title is the knob's name plus " bg". With no "comp" given, the default target is the
        // title without that suffix, so "Cutoff bg" highlights "Cutoff".
        const auto container = [](const std::string& name, int region) {
            return R"(<highlightcontainer title=")" + name + R"( bg" x="0" y="0" w="100" h="100">)" +
                   Switches() + RegionParam(region) + Knob(name, region) + "</highlightcontainer>";
        };
        // The link is pasted in as raw attribute text, which lets a test name another component.
        EXPECT_TRUE(BuildTips(container("Cutoff", kRegion) + container("Drive", kRegion + 1) +
                              R"(<testbutton title="Preview" x="0" y="250" w="40" h="20"/>)"
                              R"(<highlightmenu title="Tips" x="100" y="250" w="40" h="20" )" +
                              link + ">" + Switches() + "</highlightmenu>"))
            << builder->GetLastError();
        // A cast to a reference throws on a wrong type, so a test cannot run on with a null menu.
        auto& menu = dynamic_cast<HighlightMenu&>(Component("Tips"));
        // The menu only emits RemoveAll and knows no containers. Without these connections an Ok
        // would clear no tip.
        for (const char* name : {"Cutoff bg", "Drive bg"})
            EXPECT_TRUE(DeclarativeUI::SignalConnector(&menu, &Component(name))
                            .Connect("RemoveAll", "RemoveHighlight"));
        return menu;
    }
    // Opens the menu by a press and answers `choice`, keeping the items it was shown.
    void Choose(HighlightMenu& menu, int choice)
    {
        // The captures by reference are sound because the presenter is called during mouseDown
        // below, while this function is still running.
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& shown, const juce::PopupMenu::Options&) {
            shownItems.clear();
            for (juce::PopupMenu::MenuItemIterator it(shown); it.next();)
                shownItems.push_back(it.getItem().text.toStdString() + (it.getItem().isTicked ? " *" : ""));
            return choice;
        });
        menu.mouseDown(Testing::LeftMouseEvent(menu));
        menu.mouseUp(Testing::LeftMouseEvent(menu));
    }
    float Value(int id) { return parameters.values[id].value; }
    MessagePopup& Popup() { return dynamic_cast<MessagePopup&>(Component("MessagePopup")); }
    // Down and up on the same component make one click. No mouseEnter is sent, so a press alone
    // does not start the hover preview.
    void Press(const std::string& name)
    {
        DeclarativeUI::SmartComponent& button = Component(name);
        button.mouseDown(Testing::LeftMouseEvent(button));
        button.mouseUp(Testing::LeftMouseEvent(button));
    }

    std::vector<std::string> shownItems;
};

TEST_F(HighlightMenuTest, APressShowsTheTipsMenuWithItsTicks)
{
    HighlightMenu& menu = BuildMenu();
    parameters.Set(kOn, 1.0f);
    // The answer 0 stands for closing the menu without a choice.
    Choose(menu, 0);
    EXPECT_EQ(shownItems, (std::vector<std::string>{"Sound Design Tips", "Show Tips *",
                                                    "(Advanced) Edit Tips", "", "Remove All"}));
    EXPECT_EQ(Value(kOn), 1.0f) << "no choice changes nothing";
}

// Follows (on, edit) through three choices from (0, 0): Edit Tips gives (1, 1), Edit Tips again
// gives (1, 0) because leaving edit mode keeps the tips, and Show Tips then gives (0, 0).
TEST_F(HighlightMenuTest, EditTipsSwitchesTheTipsOnAndTheContainersFollow)
{
    HighlightMenu& menu = BuildMenu();
    Choose(menu, MenuIds::kEditTips);
    EXPECT_EQ(Value(kEdit), 1.0f);
    EXPECT_EQ(Value(kOn), 1.0f);
    EXPECT_TRUE(Container("Cutoff bg").GetEditButton().isVisible()) << "a tipped container in edit mode";
    Choose(menu, MenuIds::kEditTips);
    EXPECT_EQ(Value(kEdit), 0.0f);
    EXPECT_EQ(Value(kOn), 1.0f);
    EXPECT_FALSE(Container("Cutoff bg").GetEditButton().isVisible());
    Choose(menu, MenuIds::kShowTips);
    EXPECT_EQ(Value(kOn), 0.0f);
}

TEST_F(HighlightMenuTest, RemoveAllAsksFirstAndOkRemovesEveryTip)
{
    HighlightMenu& menu = BuildMenu();
    Choose(menu, MenuIds::kRemoveAll);
    ASSERT_TRUE(Popup().isVisible());
    EXPECT_EQ(Popup().GetMessageComponent()->GetText(),
              "Are you sure you want to remove all Sound Design Tips from this preset?");
    EXPECT_TRUE(parameters.Region(kRegion).IsTip()) << "nothing before the answer";
    // The component names count from 1 while SetButton counts from 0, so "Buttons 1" is Ok and
    // "Buttons 2" is Cancel.
    Press("MessagePopup Buttons 1");
    EXPECT_FALSE(Popup().isVisible());
    // A default TipRegion is (-1, -1), which means no tip.
    EXPECT_EQ(parameters.Region(kRegion), TipRegion{});
    EXPECT_EQ(parameters.Region(kRegion + 1), TipRegion{});
}

// Checks both containers, since a signal sent by mistake would reach the two of them.
TEST_F(HighlightMenuTest, CancellingRemoveAllRemovesNothing)
{
    HighlightMenu& menu = BuildMenu();
    Choose(menu, MenuIds::kRemoveAll);
    Press("MessagePopup Buttons 2");
    EXPECT_FALSE(Popup().isVisible());
    EXPECT_TRUE(parameters.Region(kRegion).IsTip());
    EXPECT_TRUE(parameters.Region(kRegion + 1).IsTip());
}

TEST_F(HighlightMenuTest, TheLinkedButtonPreviewsTheTipsWhileThePointerRestsOnIt)
{
    HighlightMenu& menu = BuildMenu();
    std::vector<std::string> told;
    // Recording starts before the first mouse event, so the list must hold exactly one message for
    // entering and one for leaving.
    DeclarativeUI::Testing::RecordSignal<void(int)>(menu, "DiscreteParameterValueChanged", told);
    DeclarativeUI::SmartComponent& preview = Component("Preview");
    preview.mouseEnter(Testing::LeftMouseEvent(preview));
    EXPECT_EQ(Value(kHover), 1.0f);
    EXPECT_TRUE(Container("Cutoff bg").IsTipShownFlag());
    preview.mouseExit(Testing::LeftMouseEvent(preview));
    EXPECT_EQ(Value(kHover), 0.0f);
    EXPECT_EQ(told, (std::vector<std::string>{"DiscreteParameterValueChanged(1)",
                                              "DiscreteParameterValueChanged(0)"}));

    // Hover is back at 0 after the exit, so the 1 expected below can only come from the click
    // copying the tips switch.
    parameters.Set(kOn, 1.0f);
    Press("Preview");
    EXPECT_EQ(Value(kHover), 1.0f) << "a click copies tips on";
}

TEST_F(HighlightMenuTest, ALinkThatNamesNothingIsNoErrorButAMissingOneIs)
{
    // BuildMenu itself expects the build to succeed, so this covers both the null link and the
    // absence of an error.
    EXPECT_EQ(BuildMenu(R"(button="Nowhere")").GetLinkedComponent(), nullptr);
    // Here the "button" attribute is left out altogether, which already fails in Create.
    const std::string error = BuildError(R"(<highlightmenu title="Tips" x="0" y="0" w="40" h="20">)" +
                                         Switches() + "</highlightmenu>");
    EXPECT_NE(error.find("button"), std::string::npos) << error;
}

TEST_F(HighlightMenuTest, TheMenuNeedsTheSwitchesAndTheMessagePopup)
{
    // Roles are checked in the order on, edit, hover. Only the first is given, so the message
    // names "highlight-edit" although "highlight-hover" is missing too.
    EXPECT_NE(BuildError(R"(<highlightmenu title="Tips" x="0" y="0" w="40" h="20" button="B">)"
                         R"(<multiple_params title="highlight-on" param="1"/></highlightmenu>)")
                  .find("Tips: Missing required parameter highlight-edit."),
              std::string::npos)
        << builder->GetLastError();

    ReplaceBuilder([this](DeclarativeUI::SmartComponent* root) {
        auto fresh = std::make_unique<Testing::SharedParameterBuilder>(root, parameters);
        RegisterPresetWidgetComponents(fresh->GetFactory());
        return fresh;
    });
    // The description holds the menu alone, so the lookup of the popup after loading fails. The
    // link "B" names nothing either, but that is no error and cannot be the cause.
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><highlightmenu title="Tips" x="0" y="0" w="40" h="20" button="B">)" + Switches() +
        "</highlightmenu></components>")));
    EXPECT_NE(builder->GetLastError().find("MessagePopup"), std::string::npos) << builder->GetLastError();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
