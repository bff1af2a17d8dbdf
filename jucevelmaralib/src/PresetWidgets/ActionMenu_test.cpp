/*
 * Checks the numbering, hand-back and dismissal of action menus with a chooser that answers in
 * place of a user. The entries add their name to `chosen` when run, so an empty list proves that
 * no action ran.
 */
#include "jucevelmaralib/src/PresetWidgets/ActionMenu.h"

#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::ActionMenuTests {
namespace {

using ::testing::ElementsAre;

class ActionMenuTest : public ::testing::Test {
protected:
    ActionMenuTest()
    {
        menu.addItem(ActionMenu::Entry("First", [this] { chosen.push_back("First"); }));
        // The submenu holds one enabled and one disabled entry, so both the recursion and the
        // disabled state are covered.
        juce::PopupMenu sub;
        sub.addItem(ActionMenu::Entry("Inner", [this] { chosen.push_back("Inner"); }));
        sub.addItem(ActionMenu::Entry(
            "Off", [this] { chosen.push_back("Off"); }, false));
        menu.addSubMenu("Sub", sub);
        menu.addItem(ActionMenu::Entry(
            "Last", [this] { chosen.push_back("Last"); }, true, true));
    }

    juce::ScopedJuceInitialiser_GUI juce;  // the menus' items and JUCE's desktop go with JUCE
    juce::PopupMenu menu;
    std::vector<std::string> chosen;
    Testing::MenuChooser chooser;
};

TEST_F(ActionMenuTest, TheChosenEntryOfASubmenuIsHandedBackAndRunsOnlyWhenCalled)
{
    // The path names the submenu first and then its entry.
    chooser.Choose({"Sub", "Inner"});
    const std::function<void()> action = ActionMenu::Choose(menu, {});
    EXPECT_TRUE(chosen.empty()) << "nothing runs while the menu is open";
    ASSERT_TRUE(action);
    action();
    EXPECT_THAT(chosen, ElementsAre("Inner"));
}

TEST_F(ActionMenuTest, EntriesGetDistinctIdsAndTheShownMenuCarriesNoActionForJuceToPost)
{
    // No choice was set, so the menu counts as dismissed; the chooser still keeps what was shown.
    ActionMenu::Choose(menu, {});
    std::vector<int> ids;
    for (juce::PopupMenu::MenuItemIterator entries(chooser.shown, true); entries.next();) {
        EXPECT_EQ(entries.getItem().action, nullptr) << entries.getItem().text;
        // The heading "Sub" has no action and so no number of its own. The disabled "Off" has one
        // and is numbered 3, after "First" and "Inner".
        if (entries.getItem().subMenu == nullptr)
            ids.push_back(entries.getItem().itemID);
    }
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Testing::MenuLines(chooser.shown),
                ElementsAre("First", "Sub", "  Inner", "  (off) Off", "[x] Last"));
}

TEST_F(ActionMenuTest, ADismissedMenuHandsBackNoAction)
{
    EXPECT_FALSE(ActionMenu::Choose(menu, {}));
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::ActionMenuTests
