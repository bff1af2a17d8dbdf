/*
 * Checks a combobox built from markup whose menu is answered by a presenter instead of a user. A
 * test builds the box for one item type, clicks its button or its text with a prepared choice,
 * then compares the recorded menu items, the entry text and the pending parent type. Changes of
 * the text's editable state are recorded in a journal as the signal fires. The last tests check
 * that incomplete markup fails the build with a telling message.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"

#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class BrowserComboboxTest : public Testing::PresetSaveTest {
protected:
    BrowserCombobox& BuildCombobox(const std::string& itemType)
    {
        EXPECT_TRUE(BuildElements(Testing::ComboboxElement("Pick", itemType))) << builder->GetLastError();
        auto& combobox = Built<BrowserCombobox>("Pick");
        // The signal is recorded from here on with its argument, so switching editing on appears
        // as "TextIsEditable(1)" and off as "TextIsEditable(0)".
        DeclarativeUI::Testing::RecordSignal<void(int)>(combobox, "TextIsEditable", journal);
        return combobox;
    }
    // Clicks the component; the menu shown answers `choice` and its items (submenus flattened,
    // ticked ones marked "*") are recorded.
    void ClickChoosing(BrowserCombobox& combobox, DeclarativeUI::SmartComponent& clicked, int choice)
    {
        // The presenter answers only while this call runs. The returned number is the id of the
        // chosen item, and 0 means the menu was dismissed, as in JUCE.
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& shown, const juce::PopupMenu::Options&) {
            ++menusShown;
            // The iterator descends into submenus, and an item that only opens a submenu is
            // skipped. The list therefore holds what can be picked, in menu order.
            for (juce::PopupMenu::MenuItemIterator it(shown, true); it.next();)
                if (it.getItem().subMenu == nullptr)
                    items.push_back(it.getItem().text.toStdString() + (it.getItem().isTicked ? "*" : ""));
            return choice;
        });
        combobox.ComponentClicked(&clicked, Testing::DragEvent(clicked, {1.0f, 1.0f}, {1.0f, 1.0f}));
    }

    std::vector<std::string> items;
    std::vector<std::string> journal;
    int menusShown = 0;
};

TEST_F(BrowserComboboxTest, TheBankMenuTicksTheShownBankAndTakesTheChoice)
{
    AddPreset("Alpha", "One");
    AddPreset("Beta", "Two");
    ScanPresets();
    BrowserCombobox& banks = BuildCombobox("Packs");
    banks.SetText("Beta");
    // Menu ids start at 1 because 0 means dismissed, while the selected index starts at 0. Choice
    // 1 is therefore "Alpha" at index 0.
    ClickChoosing(banks, *banks.GetButton(), 1);
    EXPECT_THAT(items, ElementsAre("Alpha", "Beta*"));
    EXPECT_EQ(banks.GetEntryText(), "Alpha");
    EXPECT_EQ(banks.GetSelectedIndex(), 0);
}

TEST_F(BrowserComboboxTest, ClickingTheTextOpensTheMenuOfATypeDropDownOnly)
{
    BrowserCombobox& banks = BuildCombobox("Packs");
    // A bank box keeps its text for typing, so clicking it must not open a menu. The types box
    // below opens one for the same click.
    ClickChoosing(banks, *banks.GetEntry(), 0);
    EXPECT_EQ(menusShown, 0);

    BrowserCombobox& types = BuildCombobox("Types");
    ClickChoosing(types, *types.GetEntry(), 0);
    EXPECT_EQ(menusShown, 1);
}

TEST_F(BrowserComboboxTest, EveryTypeEndsWithNewAndASubtypeTakesItsType)
{
    BrowserCombobox& types = BuildCombobox("Types");
    ClickChoosing(types, *types.GetButton(), 1);
    ASSERT_FALSE(items.empty());
    // Each type's submenu ends with its own " + New", so with three types the flattened list must
    // hold three of them.
    const std::size_t newItems = static_cast<std::size_t>(std::count(items.begin(), items.end(), " + New"));
    EXPECT_EQ(newItems, types.GetEntries().size());
    // Choice 1 is the first subtype of the first type, so the entry shows the subtype while its
    // type becomes the pending parent.
    EXPECT_EQ(types.GetEntryText(), items[0]);
    EXPECT_EQ(types.GetPendingParentType(), types.GetEntries()[0]);
    EXPECT_FALSE(types.IsInNewEntryMode());
}

TEST_F(BrowserComboboxTest, NewLeftEmptyRestoresThePendingTypeOfBefore)
{
    BrowserCombobox& types = BuildCombobox("Types");
    // This is the value that must come back when the new entry is abandoned. It differs from the
    // type picked below only if "Bass" is not the second type.
    types.SetPendingParentType("Bass");
    types.LoadEntries();
    int subtypes = 0;
    for (const std::string& type : types.GetEntries())
        subtypes += static_cast<int>(browser->GetModel().GetSubtypesOfType(type, CurrentProductId()).size());
    // Ids run through the subtypes of all types first and through the " + New" items after them.
    // With 10 subtypes, 11 is the first type's " + New" and 12 the second's.
    ClickChoosing(types, *types.GetButton(), subtypes + 2);  // " + New" of the second type
    EXPECT_TRUE(types.IsInNewEntryMode());
    EXPECT_EQ(types.GetPendingParentType(), types.GetEntries()[1]);
    EXPECT_EQ(types.GetEntryText(), "");
    EXPECT_THAT(journal, ElementsAre("TextIsEditable(1)"));

    // The entry is still empty when the edit ends, so no subtype was named: the pending type goes
    // back to "Bass" and editing is switched off.
    types.TextChanged(types.GetEntry(), true);
    EXPECT_EQ(types.GetPendingParentType(), "Bass");
    EXPECT_THAT(journal, ElementsAre("TextIsEditable(1)", "TextIsEditable(0)"));
}

TEST_F(BrowserComboboxTest, TheDownArrowWithoutModifiersOpensTheMenu)
{
    BrowserCombobox& banks = BuildCombobox("Packs");
    Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu&, const juce::PopupMenu::Options&) {
        ++menusShown;
        return 0;
    });
    // With Shift held the key is not consumed and no menu opens.
    EXPECT_FALSE(
        banks.keyPressed(juce::KeyPress(juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ(menusShown, 0);
    EXPECT_TRUE(banks.keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    // The same arrow reported by the button takes this other route and opens the menu too, which
    // makes two menus in all.
    EXPECT_TRUE(banks.UpDownKeyPressed(banks.GetButton(), false));
    EXPECT_EQ(menusShown, 2);
}

TEST_F(BrowserComboboxTest, TheItemTypeIsRequired)
{
    EXPECT_FALSE(BuildElements(R"(<browsercombobox title="Pick" x="0" y="0" w="200" h="20"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Attribute (item-type) required not defined"));
}

TEST_F(BrowserComboboxTest, AnEntryThatIsNoTextBoxFailsTheBuild)
{
    // The child has the title under which the box looks for its entry but is a plain component, so
    // the build must fail instead of replacing it.
    EXPECT_FALSE(BuildElements(
        R"(<browsercombobox title="Pick" item-type="Packs" x="0" y="0" w="200" h="20"><smartcomponent title="Pick text" x="0" y="0" w="20" h="20"/></browsercombobox>)"));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("[BrowserCombobox] Missing mandatory component <textbox> in BrowserCombobox"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
