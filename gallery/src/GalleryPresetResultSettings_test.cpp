// The preset result settings page driven through the window over the gallery's fixture library:
// the lists' columns as their settings say, the header whose third column names designers only,
// Escape on the names-only list reported, and no playlists in a right-click menu.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// Opens the settings page afresh for each test and reaches its lists and labels by title, with
// real mouse events for the row clicks.
class GalleryPresetResultSettingsTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset result settings");
    }
    // Takes the short name of a list: "Two" finds the component titled "Two Body".
    JuceVelmaraLib::PresetsResultList& List(const std::string& name)
    {
        return PageWidget<JuceVelmaraLib::PresetsResultList>(name + " Body");
    }
    std::string TextOf(const std::string& title) { return PageWidget<SmartComponent>(title).GetText(); }
    // A press and release of the button at the middle of the list's row.
    void ClickRow(JuceVelmaraLib::PresetsResultList& list, int row,
                  juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        // The half puts the point in the middle of the row: with rows 20 high, row 1 is clicked at
        // y = 30. The rows are counted from the list's top edge, so this suits a list that is not
        // scrolled.
        const juce::Point<int> at{list.getWidth() / 2,
                                  static_cast<int>((static_cast<float>(row) + 0.5f) * list.GetRowHeight())};
        // The pointer first arrives with the button up, so the press that follows is a fresh click
        // on this row.
        Mouse(list, at, false);
        Mouse(list, at, true, button);
        Mouse(list, at, false, button);
    }
};

TEST_F(GalleryPresetResultSettingsTest, EachListShowsTheColumnsOfItsSettings)
{
    const std::pair<const char*, std::size_t> cases[] = {{"Two", 2}, {"Designer", 3}, {"Names", 1}};
    for (const auto& [list, columns] : cases) {
        SCOPED_TRACE(list);
        // Asserted before any cell is read, because the comparison after the loop needs a first
        // row in the lists.
        ASSERT_GT(List(list).GetRowCount(), 0);
        EXPECT_EQ(List(list).Columns().size(), columns);
    }
    EXPECT_EQ(List("Two").GetCellText(0, 0), List("Names").GetCellText(0, 0)) << "the names first";
    SaveWhenAsked("Preset result settings");
}

TEST_F(GalleryPresetResultSettingsTest, WithoutBanksTheThirdColumnKeepsItsDesignerTitle)
{
    EXPECT_EQ(TextOf("Designer Header Header Component 3"), "DESIGNER");
    std::vector<std::string> offered;
    {
        // A title menu answered with its last title.
        JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                // Stays 0 when the menu has no entries, which JUCE takes as a menu dismissed
                // without a choice.
                int last = 0;
                for (juce::PopupMenu::MenuItemIterator it(menu); it.next();) {
                    offered.push_back(it.getItem().text.toStdString());
                    last = it.getItem().itemID;
                }
                return last;
            });
        Click(PageComponent("Designer Header Sel Button 3"));
    }
    // Holds both when no menu opens and when an empty one does; either way the click must leave
    // the title as it was.
    EXPECT_TRUE(offered.empty()) << "no other title to offer";
    EXPECT_EQ(TextOf("Designer Header Header Component 3"), "DESIGNER");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetResultSettingsTest, EscapeOnTheListIsReportedAndItsMenuOffersNoPlaylists)
{
    JuceVelmaraLib::PresetsResultList& names = List("Names");
    std::vector<std::string> texts;
    {
        JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                // The second argument makes the iterator enter submenus, so a playlist entry
                // nested in one would be found too.
                for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
                    texts.push_back(it.getItem().text.toStdString());
                // Dismisses the menu, so none of the entries collected, "Delete Preset" among
                // them, is carried out.
                return 0;
            });
        ClickRow(names, 1, juce::ModifierKeys::rightButtonModifier);
    }
    // Finding this entry proves the menu did open; the absence checked next would otherwise hold
    // for an empty list of texts as well.
    EXPECT_THAT(texts, ::testing::Contains("Delete Preset"));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains("Add To Playlist")));

    // The left click gives the list the keyboard focus, which it needs because the window hands a
    // key to its focused component.
    ClickRow(names, 0);
    ASSERT_TRUE(names.hasKeyboardFocus(true));
    // The label is empty beforehand, so the text found after the key press can only come from that
    // press.
    EXPECT_EQ(TextOf("Escape Seen"), "");
    mView->getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
    EXPECT_EQ(TextOf("Escape Seen"), "Escape pressed");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
