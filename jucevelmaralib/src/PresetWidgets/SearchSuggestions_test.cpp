/*
 * Runs the suggestion rules against a small preset library and checks statements, layout sums,
 * spoken texts and key moves without drawing anything. The query tests build a category's
 * statement through the controller, run it on the controller's own database and compare the names
 * that come back. The layout and text tests need no library, as those functions depend on their
 * arguments alone. The navigation tests drive one Navigation object through a fixed set of five
 * buttons, so the calls within a test build on each other and their order matters.
 */
#include "jucevelmaralib/src/PresetWidgets/SearchSuggestions.h"

#include "jucevelmaralib/src/PresetWidgets/testing/SearchSuggestionsFixture.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

namespace Suggestions = SearchSuggestions;
using Focus = Suggestions::Navigation::Focus;
using Names = std::vector<std::string>;
using testing::HasSubstr;

// Found checks that the query returns 0 as well as collecting the names, so a statement the
// database rejects is not mistaken for one that finds nothing.
struct SearchSuggestionQueryTest : SuggestionLibraryTest {
    Names Found(FilterCategory category, const std::string& text)
    {
        Names names;
        EXPECT_EQ(controller.GetModel().GetDatabase().Query(
                      Suggestions::BuildQuery(controller, category, text), &names, 1),
                  0);
        return names;
    }
};

// Each category finds more names containing "a" than its row shows.
TEST_F(SearchSuggestionQueryTest, EveryRowShowsAtMostItsLimit)
{
    struct Case {
        FilterCategory category;
        std::size_t shown;
    };
    // The artist case expects an empty result although names match, because its row's limit is 0.
    // The store categories are left to the next test.
    for (const Case& c :
         {Case{FilterCategory::Instrument, 3}, Case{FilterCategory::Type, 3},
          Case{FilterCategory::Subtype, 2}, Case{FilterCategory::Style, 3}, Case{FilterCategory::Bank, 2},
          Case{FilterCategory::Designer, 2}, Case{FilterCategory::Artist, 0}}) {
        SCOPED_TRACE(FilterCategoryName(c.category));
        EXPECT_EQ(Found(c.category, "A").size(), c.shown);
    }
}

TEST_F(SearchSuggestionQueryTest, TheStoreRowsShareTheLimitOfTheirRow)
{
    for (FilterCategory category : {FilterCategory::StoreBank, FilterCategory::StorePreset}) {
        // Only the end of the statement is compared here and nothing is run: both categories
        // belong to row 5, whose limit is 2.
        const Sql query = Suggestions::BuildQuery(controller, category, "x");
        EXPECT_THAT(query.text, testing::EndsWith(" LIMIT 2")) << FilterCategoryName(category);
    }
}

TEST_F(SearchSuggestionQueryTest, NamesAreFoundInAnyLetterCase)
{
    EXPECT_EQ(Found(FilterCategory::Bank, "bank c"), Names{"Bank C"});
    EXPECT_EQ(Found(FilterCategory::Instrument, "GAMMA"), Names{"Gamma"});
    EXPECT_EQ(Found(FilterCategory::Style, "mad"), Names{"Mad"});
}

TEST_F(SearchSuggestionQueryTest, AQuoteInTheTextFindsTheNameThatHasIt)
{
    library.Write({"O'Hara Keys", "Keys 1", "Keys", "", {}, "", "", 0}, {});
    // The bank has to be imported before it can be found, so a failed import ends the test here.
    ASSERT_TRUE(controller.ProcessPresetsFiles(library.Root() / "Synth", "", false));
    EXPECT_EQ(Found(FilterCategory::Bank, "o'hara"), Names{"O'Hara Keys"});
    // Two typed quotes are searched for as two quotes, which no bank name contains, so the result
    // is empty.
    EXPECT_EQ(Found(FilterCategory::Bank, "o''hara"), Names{}) << "the quote is not doubled twice";
}

TEST_F(SearchSuggestionQueryTest, StoreBanksComeByWhereTheTextWasFoundAndNeverFromTheLibrary)
{
    // "Zed" does not hold the text in its name, so it was found through another field and ranks
    // after the bank whose name matches.
    EXPECT_EQ(Found(FilterCategory::StoreBank, "abc"), (Names{"Abc Keys", "Zed"}));
    EXPECT_EQ(Found(FilterCategory::StorePreset, "abc"), Names{"Abc Lead"});
}

TEST_F(SearchSuggestionQueryTest, SwitchedOffCategoriesAndTheStoreWithoutOneAreNotAsked)
{
    // A switched-off category stays unasked even with a store, while the store flag decides only
    // for the store categories.
    controller.SetSuggestionsShown(FilterCategory::Designer, false);
    EXPECT_FALSE(Suggestions::IsAsked(controller, FilterCategory::Designer, true));
    EXPECT_TRUE(Suggestions::IsAsked(controller, FilterCategory::Artist, true));
    EXPECT_FALSE(Suggestions::IsAsked(controller, FilterCategory::StoreBank, false));
    EXPECT_TRUE(Suggestions::IsAsked(controller, FilterCategory::StorePreset, true));
}

TEST_F(SearchSuggestionQueryTest, APickedNameTogglesItsFilterOrGoesToTheStore)
{
    // The fixture's controller is passed a second time as the store, which lets it record the
    // store calls compared at the end.
    Suggestions::Apply(controller, &controller, FilterCategory::Bank, "Bank B");
    EXPECT_TRUE(controller.GetFilterSet(FilterCategory::Bank).IsSelected("Bank B"));
    Suggestions::Apply(controller, &controller, FilterCategory::Bank, "Bank B");
    EXPECT_FALSE(controller.GetFilterSet(FilterCategory::Bank).IsSelected("Bank B"));
    Suggestions::Apply(controller, &controller, FilterCategory::StoreBank, "Zed");
    Suggestions::Apply(controller, &controller, FilterCategory::StorePreset, "Abc Lead");
    // Without a store this call must leave no trace, so the record below holds two entries and not
    // three.
    Suggestions::Apply(controller, nullptr, FilterCategory::StorePreset, "Abc Lead");
    EXPECT_EQ(controller.storeCalls, (Names{"bank Zed", "preset Abc Lead"}));
}

TEST(SearchSuggestionLayout, AButtonGoesIntoARowOnlyWhenItEndsInsideIt)
{
    // Four characters give 4 * 16 + 30 = 94. The second word has four characters in five bytes;
    // counting bytes would give 110.
    EXPECT_EQ(Suggestions::MinimumWidth("Bass"), 94);
    EXPECT_EQ(Suggestions::MinimumWidth("Caf\xc3\xa9"), 94) << "characters, not bytes";
    struct Case {
        const char* what;
        bool empty;
        int lastRight, width;
        float scale;
        bool fits;
    };
    // At scale 1 the button ends at 100 + 10 + 94 = 204, which fits a row of 205 but not one of
    // 204. At scale 2 it ends at 100 + 20 + 188 = 308, beyond 300.
    for (const Case& c :
         {Case{"empty row", true, 0, 2000, 1.0f, true}, Case{"room left", false, 100, 205, 1.0f, true},
          Case{"ends on the edge", false, 100, 204, 1.0f, false},
          Case{"scaled", false, 100, 300, 2.0f, false}}) {
        // A button of 94 after a margin of 10.
        EXPECT_EQ(Suggestions::FitsInRow(c.empty, c.lastRight, 94, c.scale, c.width), c.fits) << c.what;
    }
}

TEST(SearchSuggestionLayout, TheHoverColourIsTheBackgroundLightened)
{
    // For a channel of 0 the formula gives 255 - 182.14 = 72.86, cut to 72 or 0x48. Rounding the
    // quotient down first would give 73 instead. A channel of 255 stays as it is.
    EXPECT_EQ(Suggestions::HoverColour(0xff000000u), 0xff484848u);
    EXPECT_EQ(Suggestions::HoverColour(0x80ff0000u), 0x80ff4848u);
    EXPECT_EQ(Suggestions::HoverColour(0x00ffffffu), std::nullopt) << "the none colour";
}

TEST(SearchSuggestionTexts, TheActiveFiltersAreSpokenSorted)
{
    const Names none, two{"Pad", "Bass"};
    EXPECT_EQ(Suggestions::DescribeActiveFilters(nullptr), "Currently no active filters.");
    // An empty list and a null pointer give different texts: the empty list leaves two spaces
    // after "Currently".
    EXPECT_EQ(Suggestions::DescribeActiveFilters(&none), "Currently  no active filters.");
    EXPECT_EQ(Suggestions::DescribeActiveFilters(&two), "Currently 2 Active filters : Bass, Pad, ");
    // Index 2 relies on the query order of Categories(), where the sub-type comes third.
    EXPECT_EQ(Suggestions::ButtonTitle(Suggestions::Categories()[2], "Deep"),
              "Filter by sub-type : Deep. Press Enter to add this filter");
}

TEST(SearchSuggestionTexts, TheEditorValueFollowsTheText)
{
    EXPECT_EQ(Suggestions::EditorValue("F.", ""),
              "Search editor, F. Type in to search presets then press Enter to apply filter, use arrow keys "
              "to select filters or tab to exit the editor. ");
    EXPECT_EQ(Suggestions::EditorValue("F.", "pad"),
              "Search editor, F. Press Enter to filter by current name : pad, type in to change it, use "
              "arrow keys to select filters or tab to exit the editor. ");
}

// Buttons 0, 1 in row 0 (1 beyond the dialog's 300), 2 in row 3, 3 and 4 in row 7.
struct SearchSuggestionNavigationTest : testing::Test {
    SearchSuggestionNavigationTest() { navigation.Reset({0, 0, 3, 7, 7}, {100, 400, 120, 100, 200}, 300); }
    Suggestions::Navigation navigation;
};

TEST_F(SearchSuggestionNavigationTest, DownStartsOnTheFirstButtonThenGoesRowByRow)
{
    EXPECT_EQ(navigation.Next(), Focus::unchanged) << "right needs navigation";
    EXPECT_EQ(navigation.NextCategory(), Focus::button);
    EXPECT_EQ(navigation.GetSelected(), 0);
    // Down leaves row 0 at once, passing over button 1, and skips the empty rows 1 and 2 to reach
    // row 3.
    navigation.NextCategory();
    EXPECT_EQ(navigation.GetSelected(), 2);
    navigation.NextCategory();
    EXPECT_EQ(navigation.GetSelected(), 3);
    EXPECT_EQ(navigation.NextCategory(), Focus::unchanged) << "from the last row";
    EXPECT_EQ(navigation.GetSelected(), 3);
}

TEST_F(SearchSuggestionNavigationTest, RightSkipsButtonsBeyondTheDialogsEdge)
{
    navigation.NextCategory();
    // Button 1 ends at 400, outside the dialog's 300, so right goes from 0 straight to 2 and left
    // comes straight back.
    navigation.Next();
    EXPECT_EQ(navigation.GetSelected(), 2);
    navigation.Previous();
    EXPECT_EQ(navigation.GetSelected(), 0);
    navigation.Previous();
    EXPECT_EQ(navigation.GetSelected(), 0);
}

TEST_F(SearchSuggestionNavigationTest, UpGoesToThePreviousRowsFirstButtonThenToTheSearchBar)
{
    // Three moves down reach button 3 and one to the right reaches 4, so the first move up starts
    // from the middle of the last row's buttons.
    navigation.NextCategory();
    navigation.NextCategory();
    navigation.NextCategory();
    navigation.Next();
    ASSERT_EQ(navigation.GetSelected(), 4);
    EXPECT_EQ(navigation.PreviousCategory(), Focus::button);
    EXPECT_EQ(navigation.GetSelected(), 2);
    EXPECT_EQ(navigation.PreviousCategory(), Focus::button);
    EXPECT_EQ(navigation.GetSelected(), 0);
    EXPECT_EQ(navigation.PreviousCategory(), Focus::searchBar);
    EXPECT_FALSE(navigation.IsOn());
    EXPECT_EQ(navigation.CurrentRow(), Suggestions::kRowCount);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
