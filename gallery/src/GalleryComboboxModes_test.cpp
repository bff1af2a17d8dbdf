// The combo boxes page's combobox modes, their menus shown on the desktop and chosen with the X
// server's pointer: a cut text under a named header, a fixed text, component rows, an additional
// parameter's item, a menu opening at the bottom-right corner, and the panels of the panel
// comboboxes, opened above them, placed by "rf-alignment" under them or by "rf-x" and "rf-y" at a
// place of the page.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxCustom.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxIconItem.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// The texts of the menu's items, "*" after a ticked one, "#" before the section header.
std::vector<std::string> ItemsOf(const juce::PopupMenu& menu)
{
    // The iterator stands before the first item, so next() must run before getItem(). Items of
    // submenus are not visited.
    std::vector<std::string> items;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();) {
        const juce::PopupMenu::Item& entry = item.getItem();
        if (entry.isSeparator)
            continue;
        // With Mode at Off the list reads "#Mode", "Off*", "On" and so on. The marks join the text
        // so that one string comparison checks order, header and tick together.
        items.push_back((entry.isSectionHeader ? "#" : "") + entry.text.toStdString() +
                        (entry.isTicked ? "*" : ""));
    }
    return items;
}

class GalleryComboboxModesTest : public GalleryPointerTest {
protected:
    GalleryComboboxModesTest() : GalleryPointerTest("Combo boxes") {}

    // The combobox clicked and the item of that text chosen in its menu.
    void Choose(const std::string& combo, const std::string& item)
    {
        // The choice is set before the click, because the click opens the menu and mMenus.chosen
        // is read as soon as PointerClick returns. A failed assertion leaves this helper only, and
        // the test body runs on.
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(combo))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }

    // Drives the menus with the base fixture's own pointer, which exists by then because the base
    // is constructed first. Its shown and shownAt describe the menu opened last, so a test reads
    // them before it opens another.
    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryComboboxModesTest, TheShortComboShowsFourCharactersUnderItsNamedHeader)
{
    ASSERT_EQ(Text("Short Combo"), "88.2");
    Choose("Short Combo", "44.1 kHz");
    // Values are normalised: 0 is the first entry of the list.
    EXPECT_EQ(Value("Rate"), 0.0f);
    EXPECT_EQ(Text("Short Combo"), "44.1");
    // Guards front(), which is undefined on an empty vector.
    ASSERT_FALSE(ItemsOf(mMenus.shown).empty());
    EXPECT_EQ(ItemsOf(mMenus.shown).front(), "#Sample rate");
}

TEST_F(GalleryComboboxModesTest, TheFixedTextComboKeepsItsTextWhateverItsChoice)
{
    ASSERT_EQ(Text("Fixed Text Combo"), "Pick a mode");
    Choose("Fixed Text Combo", "Max");
    // Mode has four entries, so entry i has the value i / 3: Off 0, On 1/3, Auto 2/3, Max 1.
    EXPECT_EQ(Value("Mode"), 1.0f);
    EXPECT_EQ(Text("Fixed Text Combo"), "Pick a mode");
}

TEST_F(GalleryComboboxModesTest, TheAdditionalItemSwitchesBypassAndLeavesMode)
{
    Choose("Mode And Bypass Combo", "Bypass");
    EXPECT_EQ(Value("Bypass"), 1.0f);
    // The extra item belongs to another parameter, so neither Mode nor the combobox's text follows
    // it.
    EXPECT_EQ(Value("Mode"), 0.0f);
    EXPECT_EQ(Text("Mode And Bypass Combo"), "Off");
    Choose("Mode And Bypass Combo", "Auto");
    // This is the second menu as it opened, before Auto took effect: Off is still ticked, and
    // Bypass has its own tick beside it.
    EXPECT_EQ(ItemsOf(mMenus.shown),
              (std::vector<std::string>{"#Mode", "Off*", "On", "Auto", "Max", "Bypass*"}));
    EXPECT_NEAR(Value("Mode"), 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(Value("Bypass"), 1.0f);
    EXPECT_EQ(Text("Mode And Bypass Combo"), "Auto");
}

TEST_F(GalleryComboboxModesTest, TheRightAlignedMenuOpensAtTheBottomRightCorner)
{
    Choose("Right Combo", "96 kHz");
    EXPECT_EQ(Text("Right Combo"), "96 kHz");
    const juce::Rectangle<int> right = PageComponent("Right Combo").getScreenBounds();
    // The horizontal position tells the two alignments apart: this menu starts near the combobox's
    // right edge, the plain one below near its left edge, each within 8 pixels.
    EXPECT_NEAR(mMenus.shownAt.getX(), right.getRight(), 8) << mMenus.shownAt.toString();
    Choose("Short Combo", "48 kHz");
    const juce::Rectangle<int> plain = PageComponent("Short Combo").getScreenBounds();
    EXPECT_NEAR(mMenus.shownAt.getX(), plain.getX(), 8)
        << "a plain menu at the left: " << mMenus.shownAt.toString();
}

// A component row names itself to accessibility by its text, so the pointer finds and chooses it.
TEST_F(GalleryComboboxModesTest, TheRowComboShowsItsValuesAsRowsAndTakesTheChosenOne)
{
    Choose("Row Combo", "Blue");
    EXPECT_EQ(Value("Colour"), 1.0f);
    EXPECT_EQ(Text("Row Combo"), "Blue");
    std::vector<bool> lit;
    for (juce::PopupMenu::MenuItemIterator item(mMenus.shown); item.next();) {
        const juce::PopupMenu::Item& entry = item.getItem();
        if (entry.isSectionHeader)
            continue;
        // An item without a component, or one whose component has no child, ends as a null row and
        // fails the assertion instead of crashing. Separators are not skipped here, so this menu
        // must have none.
        juce::PopupMenu::CustomComponent* component = entry.customComponent.get();
        const auto* row = component != nullptr ? dynamic_cast<JuceVelmaraLib::ComboboxIconItem*>(
                                                     component->getChildComponent(0))
                                               : nullptr;
        ASSERT_NE(row, nullptr) << entry.text << " is a component row";
        lit.push_back(row->IsSelected());
    }
    // The rows keep the state they had when the menu opened, so Red is lit although Colour is
    // already Blue.
    EXPECT_EQ(lit, (std::vector<bool>{true, false, false})) << "Red, the value when it opened, lit";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryComboboxModesTest, TheModePanelStaysOpenOnAClickAndClosesOnADoubleClick)
{
    auto& combo = dynamic_cast<JuceVelmaraLib::ComboboxCustom&>(PageComponent("Mode Panel Combo"));
    juce::Component& panel = PageComponent("Mode Panel");
    // Looks the button up by its title, the panel's title, an underscore and the item's text, and
    // reads its state anew on each call.
    const auto on = [this](const std::string& item) {
        return dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent("Mode Panel_" + item))
            .GetToggleState();
    };
    ASSERT_TRUE(PointerClick(combo)) << PointerState();
    ASSERT_TRUE(RunUntil([&] { return panel.isShowing(); }));
    EXPECT_EQ(Text("Mode Panel_Max"), "Max") << "the buttons show Mode's texts";
    EXPECT_TRUE(on("Off"));
    EXPECT_FALSE(PageComponent("Mode Panel_Auto").isEnabled()) << "disabled";

    ASSERT_TRUE(PointerClick(PageComponent("Mode Panel_On"))) << PointerState();
    EXPECT_NEAR(Value("Mode"), 1.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(panel.isShowing()) << "a single click keeps it open";
    EXPECT_TRUE(on("On"));
    EXPECT_FALSE(on("Off"));

    juce::Component& max = PageComponent("Mode Panel_Max");
    // DoubleClickPointer takes no target and clicks where the pointer is, so the pointer has to be
    // moved first.
    PointerTo(max, max.getLocalBounds().getCentre());
    DoubleClickPointer();
    EXPECT_EQ(Value("Mode"), 1.0f);
    // The value is there at once, but the closing is waited for.
    EXPECT_TRUE(RunUntil([&] { return !panel.isShowing(); })) << "a double click closes it";
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_EQ(Text("Mode Panel Combo"), "Max");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryComboboxModesTest, APanelOpensAboveItsComboboxOrWhereItsReferenceAttributesPlaceIt)
{
    enum class Place {
        Above,
        Below,
        At,
        Declared
    };  // Below: "rf-alignment" BOC, padding -4; At: "rf-x" 560, "rf-y" 120; Declared: "rf-change-comp-pos" 0
    struct Case {
        const char* combo;
        const char* panel;
        Place place;
    };
    // The four comboboxes run in turn on one page, and each round has to end with its panel closed
    // before the next begins.
    for (const Case& c :
         {Case{"Colour Combo", "Colour Panel", Place::Above},
          Case{"Below Combo", "Below Panel", Place::Below}, Case{"Placed Combo", "Placed Panel", Place::At},
          Case{"Still Combo", "Still Panel", Place::Declared}}) {
        // The rounds share their assertions, so a failure needs the combobox's name to be told
        // apart.
        SCOPED_TRACE(c.combo);
        auto& combo = dynamic_cast<JuceVelmaraLib::ComboboxCustom&>(PageComponent(c.combo));
        juce::Component& panel = PageComponent(c.panel);
        ASSERT_TRUE(PointerClick(combo)) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return panel.isShowing(); }));
        // Both rectangles are in screen coordinates, so they compare whatever parents the two
        // components have.
        const juce::Rectangle<int> at = combo.getScreenBounds();
        const juce::Rectangle<int> opened = panel.getScreenBounds();
        if (c.place == Place::Below) {
            // With the combobox's bottom at 200 the panel starts at 204. The centres may differ by
            // a pixel, since halving an odd width rounds.
            EXPECT_EQ(opened.getY(), at.getBottom() + 4) << "its padding, -4, away from it";
            EXPECT_NEAR(opened.getCentreX(), at.getCentreX(), 1);
        } else if (c.place == Place::Above) {
            // A rectangle's bottom is the first row below it, so equality means that the panel
            // touches the combobox without a gap or an overlap.
            EXPECT_EQ(opened.getBottom(), at.getY());
            EXPECT_EQ(opened.getX(), at.getX());
        } else if (c.place == Place::At) {
            EXPECT_EQ(panel.getPosition(), juce::Point<int>(560, 120)) << "in the page";
        } else {
            EXPECT_EQ(panel.getPosition(), juce::Point<int>(560, 320)) << "where the page declares it";
        }
        // The third item is Blue, the last value of Colour. From the second round on Colour is
        // Blue already, and choosing it again must still close the panel.
        ASSERT_TRUE(PointerClick(PageComponent(std::string(c.panel) + "3_Item"))) << PointerState();
        EXPECT_EQ(Value("Colour"), 1.0f) << "Blue";
        EXPECT_TRUE(RunUntil([&] { return !panel.isShowing(); })) << "a choice closes the panel";
        EXPECT_EQ(Text(c.combo), "Blue");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
