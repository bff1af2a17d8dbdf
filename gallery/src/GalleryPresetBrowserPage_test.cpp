// The preset browser panel's page driven through the window over 200 fixture presets: a column
// title sorts, the search bar and a bank filter (its grid opened by the Banks button), a
// suggestion picked under the search bar becomes a filter, a heart likes a preset that the liked
// tab then lists, the user filter switches, a clicked row becomes the manager's current preset,
// "All banks" clears the bank filter, and a validated search closes the filter grid and flashes the count.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultDialog.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBarPresetBrowser.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using ::testing::Each;
using ::testing::StartsWith;

constexpr int kLibrarySize = 200;

// Each helper looks its component up again by title and casts it by reference, so a component of
// another type ends the test with std::bad_cast instead of being misread.
class GalleryPresetBrowserPageTest : public GalleryClockedTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        // The library opens with 16 presets, so 184 generated ones bring it to 200. The 85 matches
        // expected for "generated 1" rest on that 184 as well.
        view.GetPresetLibrary().AddGeneratedPresets(kLibrarySize - 16);
        ShowPageTitled(view, "Preset browser page");
    }

    JuceVelmaraLib::PresetsResultList& List()
    {
        return dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    }
    JuceVelmaraLib::PresetBrowserController& Browser() { return mView->GetPresetLibrary().GetBrowser(); }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }
    // Texts come in the order of the list's rows, so comparing two results checks the sorting as
    // well as the content.
    std::vector<std::string> Column(int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < List().GetRowCount(); ++row)
            texts.push_back(List().GetCellText(row, column));
        return texts;
    }
    juce::Point<int> NameOf(int row)
    {
        // The half row aims at the middle of the row: with rows 20 pixels high, row 1 gives y =
        // 1.5 * 20 = 30. The position counts from the list's top edge and takes no scrolling into
        // account, so it suits the first rows.
        return {List().getWidth() / 2 - 40,
                static_cast<int>((static_cast<float>(row) + 0.5f) * List().GetRowHeight())};
    }
    juce::Point<int> HeartOf(int row)
    {
        const JuceVelmaraLib::ResultListColumn& name = List().Columns().front();
        // Halfway between the column's left edge and the start of its text: a column at x 0 whose
        // text starts at 30 is clicked at 15. The height is shared with NameOf, so both point into
        // the same row.
        return {(name.x + name.textX) / 2, NameOf(row).y};
    }
    void ClickAt(juce::Component& component, juce::Point<int> at)
    {
        // The pointer first arrives with the button up, then the button goes down and up at the
        // same point, which makes a click and not a drag.
        Mouse(component, at, false);
        Mouse(component, at, true);
        Mouse(component, at, false);
    }
    // The bank's item of the banks grid, whose panel the Banks button opens first when it is closed.
    JuceVelmaraLib::EditableButton& Bank(const std::string& name)
    {
        // Clicked only while the panel is hidden, so a test can call this repeatedly, even just to
        // read a toggle state, without disturbing an open grid.
        if (!PageComponent("Banks Panel").isVisible())
            Click(PageComponent("Packs Filter Button"));
        auto& grid = dynamic_cast<JuceVelmaraLib::SimpleFilledComponent&>(PageComponent("Bank Filter"));
        for (int i = 0; i < grid.GetItemCount(); ++i)
            if (grid.GetItem(i).GetText() == name)
                return grid.GetItem(i);
        // The function returns a reference and so has no empty result; an unknown name ends the
        // test here.
        throw std::runtime_error("no bank " + name);
    }

    JuceVelmaraLib::SmartSearchBarPresetBrowser& SearchBar()
    {
        return dynamic_cast<JuceVelmaraLib::SmartSearchBarPresetBrowser&>(PageComponent("searchbar"));
    }
    JuceVelmaraLib::SearchResultDialog& Suggestions()
    {
        return dynamic_cast<JuceVelmaraLib::SearchResultDialog&>(PageComponent("SearchResultDialog"));
    }
    // Typed into the search bar's editor, the delayed search run.
    void TypeSearch(const std::string& text)
    {
        // Inserted at the caret, so text already in the editor stays unless it is selected.
        SearchBar().GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        // Called directly because the editor would tell its listeners only once the message loop
        // runs.
        SearchBar().textEditorTextChanged(SearchBar().GetEditor());
        // The search waits 400 ms after the last change; with less, the list and the suggestions
        // would still be those of the earlier text.
        mClock.Advance(400);
    }
    // A key handed to the window, as the display would: it reaches the focused component.
    void Key(int code) { mView->getPeer()->handleKeyPress(juce::KeyPress(code)); }
};

TEST_F(GalleryPresetBrowserPageTest, ATitleSortsTheSearchAndABankFilterAndAClickLoads)
{
    ASSERT_EQ(List().GetRowCount(), kLibrarySize);
    EXPECT_EQ(TextOf("Result Count"), "200 presets");
    const std::vector<std::string> names = Column(0);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    Click(PageComponent("PRL Header Header Component 1"));
    // The list starts in ascending order of name, so the first click on that title reverses it.
    EXPECT_EQ(Column(0), std::vector<std::string>(names.rbegin(), names.rend()));

    auto& bar = dynamic_cast<JuceVelmaraLib::SmartSearchBar&>(PageComponent("searchbar"));
    bar.GetEditor().insertTextAtCaret("generated 1");
    bar.textEditorTextChanged(bar.GetEditor());
    mClock.Advance(400);
    EXPECT_EQ(List().GetRowCount(), 85) << "Generated 100 to 184";
    EXPECT_THAT(Column(0), Each(StartsWith("Generated 1")));

    Click(Bank("More Pads"));
    // Each also passes on an empty list, which is why the row count is checked to be above zero
    // below.
    EXPECT_THAT(Column(2), Each(std::string("Gallery")));
    EXPECT_EQ(Browser().CurrentFilter().banks, std::vector<std::string>{"More Pads"});
    const int pads = List().GetRowCount();
    EXPECT_GT(pads, 0);
    // The bank filter is applied on top of the typed search, so it has to leave fewer than the 85
    // rows found by the text.
    EXPECT_LT(pads, 85);

    // The second row is clicked, so a selection that merely defaulted to the first one would not
    // pass.
    ClickAt(List(), NameOf(1));
    EXPECT_EQ(List().GetSelection(), std::vector<int>{1});
    EXPECT_EQ(mView->GetPresetLibrary().GetPresetManager().GetCurrentPreset().id.name,
              List().GetCellText(1, 0));
    // Loading a preset must not filter the list again: the count is still that of the bank and the
    // text.
    EXPECT_EQ(TextOf("Result Count"), std::to_string(pads) + " presets");
    SaveWhenAsked("Preset browser page");

    // This clears the chosen filters but not the typed text, so the count returns to 85 and not to
    // 200.
    Click(PageComponent("Clear Filters"));
    EXPECT_TRUE(Browser().CurrentFilter().banks.empty());
    EXPECT_EQ(List().GetRowCount(), 85) << "the search text stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetBrowserPageTest, AllBanksDeselectsTheBanksAndListsEveryPresetAgainAtOnce)
{
    Click(Bank("More Pads"));
    ASSERT_LT(List().GetRowCount(), kLibrarySize);
    // Checked before clearing, so that the later check for an unselected bank proves a change.
    ASSERT_TRUE(Bank("More Pads").GetToggleState());

    Click(PageComponent("Clear Banks"));
    EXPECT_TRUE(Browser().CurrentFilter().banks.empty());
    EXPECT_FALSE(Bank("More Pads").GetToggleState());
    // The clock is not advanced after the click, so a list that waited for the search delay would
    // fail here.
    EXPECT_EQ(List().GetRowCount(), kLibrarySize) << "filtered again without another click";
    EXPECT_EQ(TextOf("Result Count"), "200 presets");
}

TEST_F(GalleryPresetBrowserPageTest, ASuggestionPickedUnderTheSearchBarBecomesAFilter)
{
    JuceVelmaraLib::SmartSearchBarPresetBrowser& bar = SearchBar();
    Click(bar);
    TypeSearch("pads");
    JuceVelmaraLib::SearchResultDialog& dialog = Suggestions();
    ASSERT_TRUE(dialog.isShowing());
    std::vector<std::string> shown;
    // The two library banks may come in either order, but there must be exactly three suggestions,
    // with the store's bank last.
    for (const JuceVelmaraLib::SearchResultComponent* button : dialog.GetButtons())
        shown.push_back(button->GetSuggestion());
    // The library's banks, then the store's bank that the library does not hold yet.
    EXPECT_THAT(shown, ::testing::ElementsAre(::testing::AnyOf("Pads", "More Pads"),
                                              ::testing::AnyOf("Pads", "More Pads"), "Airy Pads"));
    EXPECT_TRUE(PageComponent("Banks Filter Zone").isVisible());
    EXPECT_TRUE(PageComponent("SoundStore Filter Zone").isVisible());
    // None of the three suggestions is a type, so that zone stays hidden.
    EXPECT_FALSE(PageComponent("Type Filter Zone").isVisible());
    SaveWhenAsked("Preset search suggestions");

    JuceVelmaraLib::SearchResultComponent& pick = *dialog.GetButtons().front();
    // Copied before the click, since the click hides the dialog that the button belongs to.
    const std::string bank = pick.GetSuggestion();
    Click(pick);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Browser().CurrentFilter().banks, std::vector<std::string>{bank});
    EXPECT_TRUE(Bank(bank).GetToggleState()) << "the grid shows the filter";
    // The typed "pads" has served its purpose once the bank is a filter; left in place, it would
    // go on narrowing the list.
    EXPECT_EQ(bar.GetCommittedText(), "");
    EXPECT_GT(List().GetRowCount(), 0);
    EXPECT_LT(List().GetRowCount(), kLibrarySize);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetBrowserPageTest, TheKeysMoveBetweenTheTextTheSuggestionsAndTheChips)
{
    std::vector<std::string> announced;
    SearchBar().SetAnnouncer([&announced](const std::string& text) { announced.push_back(text); });
    Click(SearchBar());
    ASSERT_TRUE(SearchBar().GetEditor().hasKeyboardFocus(false));
    // With nothing typed and no filter set, Down has no suggestion to go to and Left has no chip,
    // so each key only announces that.
    Key(juce::KeyPress::downKey);
    Key(juce::KeyPress::leftKey);
    EXPECT_EQ(announced, (std::vector<std::string>{"No filter found", "No active filter"}));

    TypeSearch("pads");
    Key(juce::KeyPress::downKey);
    ASSERT_TRUE(Suggestions().IsKeyboardNavigating());
    EXPECT_TRUE(Suggestions().GetButtons().front()->hasKeyboardFocus(false));
    Key(juce::KeyPress::upKey);
    EXPECT_TRUE(SearchBar().hasKeyboardFocus(false)) << "up from the first row: the bar itself";
    EXPECT_FALSE(Suggestions().IsShown());
    // The focus is on the bar and not in its editor, so Backspace shows as pressed without
    // removing a letter.
    Key(juce::KeyPress::backspaceKey);
    EXPECT_EQ(TextOf("Search Delete Key"), "Delete pressed");
    EXPECT_EQ(SearchBar().GetCommittedText(), "pads") << "the text is not edited";
    Key(juce::KeyPress::returnKey);
    EXPECT_TRUE(SearchBar().GetEditor().hasKeyboardFocus(false)) << "Return: typing again";

    TypeSearch("pads");
    Key(juce::KeyPress::escapeKey);
    EXPECT_FALSE(Suggestions().IsShown());
    EXPECT_TRUE(SearchBar().GetEditor().hasKeyboardFocus(false));

    SearchBar().ClearSearchBar();
    // Lets the delayed search for the emptied text run before typing starts again.
    mClock.Advance(400);
    TypeSearch("pads");
    Key(juce::KeyPress::downKey);
    // Down lands on the first suggestion and Right moves on to the second, hence index 1 below.
    // Its text is read before Return picks it and closes the choice.
    Key(juce::KeyPress::rightKey);
    const std::string bank = Suggestions().GetButtons()[1]->GetSuggestion();
    Key(juce::KeyPress::returnKey);
    EXPECT_EQ(Browser().CurrentFilter().banks, std::vector<std::string>{bank});
    EXPECT_TRUE(List().hasKeyboardFocus(true)) << "the results take the focus";

    Click(SearchBar());
    // The same key that announced "No active filter" above now selects chip 0, as the picked bank
    // is an active filter.
    Key(juce::KeyPress::leftKey);
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::ActiveFiltersComponent&>(PageComponent("Active Filters"))
                  .GetSelectedChip(),
              0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetBrowserPageTest, ALikedPresetIsListedInTheLikedTabAndTheUserFilterSwitches)
{
    const int row = 3;
    ASSERT_FALSE(List().GetRows()[row].isLiked);
    // The name is kept because the preset's row number may differ in the liked tab.
    const std::string name = List().GetCellText(row, 0);
    ClickAt(List(), HeartOf(row));
    EXPECT_TRUE(List().GetRows()[row].isLiked);

    Click(PageComponent("Liked Sounds Button"));
    // Runs the calls posted by the click, so that the mode and the list are read after them.
    JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_EQ(Browser().GetBrowseMode(), 1);
    EXPECT_THAT(Column(0), ::testing::Contains(name));
    EXPECT_EQ(TextOf("Browse Panel Title Current Tag"), "Liked Presets");
    EXPECT_LT(List().GetRowCount(), kLibrarySize);

    Click(PageComponent("User Filter Button"));
    EXPECT_EQ(Browser().GetBrowseMode(), 3);
    EXPECT_EQ(List().GetRowCount(), kLibrarySize) << "every preset of the library is the user's";
    Click(PageComponent("User Filter Button"));
    // The second click switches the filter off and gives mode 0; it does not go back to the liked
    // tab's 1.
    EXPECT_EQ(Browser().GetBrowseMode(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetBrowserPageTest, AValidatedSearchClosesTheGridAndFlashesTheCount)
{
    auto& count = dynamic_cast<SmartComponent&>(PageComponent("Result Count"));
    // Read before any search is validated, so it is the colour the flash has to return to.
    const juce::Colour rest = count.GetAttributeValue("text-color").AsColour();
    Click(Bank("More Pads"));
    // The grid must be open at this point, or the check that it closes would prove nothing.
    ASSERT_TRUE(PageComponent("Banks Panel").isVisible());
    Click(SearchBar());
    TypeSearch("pad");
    // The suggestions hidden, Return confirms the typed search.
    Key(juce::KeyPress::escapeKey);
    Key(juce::KeyPress::returnKey);
    JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    // Only 5 ms past the refresh delay: late enough for the results to be refreshed, early enough
    // to catch the count while it still flashes.
    mClock.Advance(static_cast<std::uint32_t>(SearchBar().GetRefreshDelay() + 5));
    EXPECT_FALSE(PageComponent("Banks Panel").isVisible()) << "the grid closes";
    EXPECT_TRUE(List().hasKeyboardFocus(true));
    EXPECT_EQ(count.GetAttributeValue("text-color").AsColour(), PageColour("COLOR_ACCENT"))
        << "the count flashes";
    // Long enough for the flash to end, so the colour must be the one read at the start.
    mClock.Advance(1100);
    EXPECT_EQ(count.GetAttributeValue("text-color").AsColour(), rest) << "and returns";

    EXPECT_EQ(Browser().CurrentFilter().banks, std::vector<std::string>{"More Pads"}) << "the filter stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
