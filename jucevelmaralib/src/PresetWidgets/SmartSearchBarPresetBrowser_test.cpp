/*
 * Builds a real GUI from XML, with the search bar, its dialog, the chips and a bank grid, and
 * checks what typing and keys do to the suggestions, the browser's filters and the signals. The
 * fixture feeds text to the bar, moves a manual clock past the search delay, then reads the
 * dialog's buttons, the controller's active filters and the journal of signals. BuildGui has to
 * come first in each test, because it creates the components that the helpers look up by title.
 * Keys are handed straight to the bar, the dialog or a button, since nothing has the keyboard
 * focus here.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBarPresetBrowser.h"

#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultDialog.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/SearchSuggestionsFixture.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;
using DeclarativeUI::Testing::TestBuilder;
using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

// The same three colours stand as hex text in the attributes of DialogXml; change both together or
// the colour checks fail.
const juce::Colour kItemText(0xffc0c0c0), kActiveText(0xffff8000), kItemBackground(0xff202020);

// The dialog's eight rows, each zone 40 high holding its result container, the zones shown and
// stacked by the dialog; a row left out with `missingZone`.
std::string DialogXml(const std::string& missingZone = "")
{
    // The order counts: arrow keys go from row to row, so the types come right after the
    // instruments.
    const char* rows[] = {"Instrument", "Type",       "Subtype",  "Style",
                          "Banks",      "SoundStore", "Designer", "Artist"};
    std::string zones;
    // Without its zone a row still gets its result container, placed directly in the dialog, so
    // the zone is the one thing missing. `missingZone` is the full title, such as "Artist Filter
    // Zone"; the empty default matches no row.
    for (const char* row : rows) {
        const std::string zone = std::string(row) + " Filter Zone";
        const std::string result = R"(<smartcomponent title=")" + std::string(row) +
                                   R"( Filter Result" x="0" y="0" w="400" h="40"/>)";
        zones += zone == missingZone ? result
                                     : R"(<smartcomponent title=")" + zone +
                                           R"(" x="0" y="0" w="400" h="40">)" + result + "</smartcomponent>";
    }
    return R"(<search-result-dialog title="SearchResultDialog" x="0" y="0" w="400" h="320" )"
           R"(item-bg-color="ff202020" item-text-color="ffc0c0c0" item-text-color-active="ffff8000">)" +
           zones + "</search-result-dialog>";
}

// The search bar over the suggestion library, its dialog, the active-filter chips, the bank grid
// and a result list standing in for the browser's. Off a window nothing takes the keyboard focus:
// the window test of the gallery's preset browser page drives the keys in the editor.
class SearchBarTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The manager takes ownership of the controller; the raw pointer is taken before the move so
    // that tests can still reach it. The list view is set here because without one the bar leaves
    // its keys to others.
    SearchBarTest()
    {
        auto owned = std::make_unique<StoreSuggestionsController>(OpenPresetDatabase(library.Path()), Root());
        controller = owned.get();
        suggestions = std::make_unique<SuggestionLibrary>(*controller, Root());
        controller->SetListView(&list);
        manager.SetPresetBrowserController(std::move(owned));
    }
    // Has to happen here: by the time the base destructor runs, the clock, the manager and the
    // list of this class are already gone, and the components work with them.
    ~SearchBarTest() override { DestroyComponents(); }

    std::filesystem::path Root() const { return library.Path() / "presets"; }

    // Can be called again within a test to start over with another bar width. On failure it
    // returns before the wiring, so the caller can read the builder's last error.
    bool BuildGui(int barWidth = 400, const std::string& dialog = DialogXml())
    {
        // The bar needs the preset browser controller, so the builder is replaced by one that
        // knows this fixture's manager. The widgets are registered on the new factory before
        // anything is built.
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh =
                std::make_unique<TestBuilder>(newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            RegisterPresetWidgetComponents(fresh->GetFactory());
            return fresh;
        });
        // Leaves room for the tallest dialog used here, seven rows of 40 under the 30 high bar,
        // which ends at 310, above the chips at 400.
        root->setSize(500, 500);
        const bool built = Build(GuiFile(
            "<components>" + dialog + R"(<smartsearchbarpresetbrowser title="Search" x="0" y="0" w=")" +
            std::to_string(barWidth) + R"(" h="30"/>)" +
            R"(<activefilterscomponent title="Chips" x="0" y="400" w="400" h="30" item-h="24"/>)"
            R"(<smartfilledcomponent title="Banks" x="0" y="440" w="400" h="30" item-h="30" elem-by-row="3"/>)"
            "</components>"));
        if (!built)
            return false;
        // The XML only places the grid and the chips; they are tied here to the same controller
        // that the bar changes.
        dynamic_cast<SmartFilledComponent&>(Component("Banks"))
            .SetFilterSet(&controller->GetFilterSet(FilterCategory::Bank));
        Chips().AttachTo(&controller->GetActiveFilters());
        Bar().SetAnnouncer([this](const std::string& text) { announced.push_back(text); });
        // "DeleteKeyPressed" is left out, so the one test about it records it itself.
        RecordSignal<void(int)>(Bar(), "FilterValidated", journal);
        RecordSignal<void()>(Bar(), "FilterValidatedVoid", journal);
        return true;
    }

    SmartSearchBarPresetBrowser& Bar()
    {
        return dynamic_cast<SmartSearchBarPresetBrowser&>(Component("Search"));
    }
    SearchResultDialog& Dialog()
    {
        return dynamic_cast<SearchResultDialog&>(Component("SearchResultDialog"));
    }
    ActiveFiltersComponent& Chips() { return dynamic_cast<ActiveFiltersComponent&>(Component("Chips")); }

    // Types into the editor, which has the focus, and lets the delayed search run.
    void Type(const std::string& text)
    {
        // Text goes in at the caret, so a second call adds to what is there unless the field was
        // emptied in between. The listener call is made by hand because the editor would send it
        // later, through the message loop. 400 ms is the bar's default delay, so the search has
        // run on return.
        Bar().GrabEditorFocus();
        Bar().GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        Bar().textEditorTextChanged(Bar().GetEditor());
        clock.Advance(400);
    }
    void ClearText()
    {
        // With false, setText tells no listener, hence the call that follows. Advancing the clock
        // runs the search for the empty text too, so none is left pending for the next Type.
        Bar().GetEditor().setText("", false);
        Bar().textEditorTextChanged(Bar().GetEditor());
        clock.Advance(400);
    }
    bool Press(int key) { return Bar().keyPressed(juce::KeyPress(key)); }
    void PressReturnInEditor()
    {
        // Return acts 5 ms after the refresh delay, so that a pending search goes first; advancing
        // by exactly that much lets the checks follow at once.
        Bar().textEditorReturnKeyPressed(Bar().GetEditor());
        clock.Advance(Bar().GetRefreshDelay() + 5);
    }

    // In button order, which is also what the dialog's selected index counts. The cast is there
    // because Dialog() isn't const.
    Names Shown() const
    {
        Names names;
        for (const SearchResultComponent* button : const_cast<SearchBarTest*>(this)->Dialog().GetButtons())
            names.push_back(button->GetSuggestion());
        return names;
    }
    // Looks at five of the eight zones; Subtype, Style and Designer are not reported, so tests
    // also check the dialog's height or its zone count.
    Names VisibleZones()
    {
        Names zones;
        for (const char* zone : {"Instrument Filter Zone", "Banks Filter Zone", "SoundStore Filter Zone",
                                 "Type Filter Zone", "Artist Filter Zone"})
            if (Component(zone).isVisible())
                zones.push_back(zone);
        return zones;
    }
    // Values without their category; a test that cares about it asks the category's filter set.
    Names ActiveFilters() const
    {
        Names values;
        for (const auto& entry : controller->GetActiveFilters().Entries())
            values.push_back(entry.value);
        return values;
    }
    SearchResultComponent& Button(const std::string& name)
    {
        // A missing name throws, which fails the test with that name instead of handing out a bad
        // reference.
        for (SearchResultComponent* button : Dialog().GetButtons())
            if (button->GetSuggestion() == name)
                return *button;
        throw std::runtime_error("no suggestion " + name);
    }

    // Declared first and so destroyed last, after everything that may run on its time.
    DeclarativeUI::Testing::ManualWidgetClock clock;
    // Declared before the manager, whose controller works on the database in this folder, so the
    // folder outlasts it.
    Velmara::Testing::TempFolder library;
    Testing::TestPresetManager manager;
    // Owned by `manager`.
    StoreSuggestionsController* controller = nullptr;
    std::unique_ptr<SuggestionLibrary> suggestions;
    FakePresetListView list;
    // Signals of all kinds share `journal`, so it also shows their order.
    Names announced, journal;
};

// The dialog hangs on the root, not on the bar, so its y of 30 is the bar's lower edge in root
// coordinates. The second search finds nothing and must hide what the first one showed.
TEST_F(SearchBarTest, ATextFoundOnlyInBankNamesShowsOnlyTheBankZoneUnderTheBar)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("bank");
    ASSERT_TRUE(Dialog().IsShown());
    EXPECT_EQ(Shown().size(), 2u) << "of three banks";
    EXPECT_EQ(VisibleZones(), Names{"Banks Filter Zone"});
    EXPECT_EQ(Dialog().getBounds(), juce::Rectangle<int>(0, 30, 400, 40))
        << "the first search is as high as its zone";
    EXPECT_EQ(Component("Banks Filter Zone").getY(), 0) << "the shown zone moves to the top";
    EXPECT_EQ(Dialog().getParentComponent(), root.get());

    ClearText();
    Type("zzz");
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().IsShown());
}

// One zone is 40 high, seven are 280: the height has to grow from one search to the next, not stay
// at that of the first.
TEST_F(SearchBarTest, TheDialogIsAsHighAsTheZonesOfThisSearch)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("abc");
    EXPECT_EQ(VisibleZones(), Names{"SoundStore Filter Zone"});
    EXPECT_EQ(Shown(), (Names{"Abc Keys", "Zed"}))
        << "a store bank found by name comes first; no room for Abc Lead";
    ClearText();
    Type("a");
    EXPECT_EQ(Dialog().GetZoneCount(), 7) << "every row but the artists'";
    EXPECT_EQ(Dialog().getHeight(), 7 * 40);
}

TEST_F(SearchBarTest, ASuggestionThatEndsBeyondItsRowIsLeftOut)
{
    // Every bank name takes 126: two of them and their margin need 262.
    for (const auto& [width, shown] : {std::pair{400, 2u}, std::pair{200, 1u}}) {
        // At 400 both names fit, as 262 is less; at 200 only the first does, with its 126. The
        // dialog's own XML width stays 400 both times, so the limit comes from the bar.
        SCOPED_TRACE(width);
        ASSERT_TRUE(BuildGui(width)) << builder->GetLastError();
        Type("bank");
        EXPECT_EQ(Shown().size(), shown);
        for (const SearchResultComponent* button : Dialog().GetButtons())
            EXPECT_LE(button->getRight(), width);
    }
}

TEST_F(SearchBarTest, ANameAlreadyFilteredOnShowsInTheActiveColour)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    controller->GetFilterSet(FilterCategory::Bank).Toggle("Bank B", true, true);
    for (const auto& [text, colour] : {std::pair{"bank a", kItemText}, std::pair{"bank b", kActiveText}}) {
        ClearText();
        Type(text);
        // Must be fatal, as the next line reads the first button.
        ASSERT_EQ(Shown().size(), 1u) << text;
        EXPECT_EQ(Dialog().GetButtons()[0]->Text().GetTextColour(), colour) << text;
    }
    // Works on the last round's result: the loop ends with "bank b", so that button is still
    // there.
    EXPECT_EQ(Button("Bank B").getTitle(), "Filter by bank : Bank B. Press Enter to add this filter");
}

// Down enters at index 0 and Right moves to 1, which gives the first button its normal background
// back. Return then goes to the editor, not the dialog, and still takes the selected suggestion.
TEST_F(SearchBarTest, DownSelectsASuggestionAndReturnAppliesIt)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("bank");
    EXPECT_TRUE(Press(juce::KeyPress::downKey));
    ASSERT_TRUE(Dialog().IsKeyboardNavigating());
    SearchResultComponent& first = *Dialog().GetButtons()[0];
    EXPECT_EQ(first.Background().GetColour().getARGB(), 0xff5f5f5fu) << "the hover colour";
    EXPECT_TRUE(Dialog().keyPressed(juce::KeyPress(juce::KeyPress::rightKey)));
    EXPECT_EQ(Dialog().GetSelectedIndex(), 1);
    EXPECT_EQ(first.Background().GetColour(), kItemBackground);
    // Copied before Return, which empties the field and closes the suggestions.
    const std::string picked = Dialog().GetButtons()[1]->GetSuggestion();

    PressReturnInEditor();

    EXPECT_EQ(ActiveFilters(), Names{picked});
    EXPECT_TRUE(controller->GetFilterSet(FilterCategory::Bank).IsSelected(picked));
    EXPECT_EQ(Bar().GetCommittedText(), "");
    EXPECT_FALSE(Dialog().IsShown());
    // The 1 and 0 form a pulse, and the signal without a value follows it.
    EXPECT_THAT(journal, ElementsAre("FilterValidated(1)", "FilterValidated(0)", "FilterValidatedVoid"));
    EXPECT_EQ(list.keyboardFocusTaken, 1);
}

// The recorded store calls tell the two kinds apart: "Abc Keys" is applied as a bank, "Abc Lead"
// as a preset. The second Type needs no ClearText because applying the first suggestion emptied
// the field.
TEST_F(SearchBarTest, ReturnOnAFocusedSuggestionAndAClickApplyIt)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("abc");
    Press(juce::KeyPress::downKey);
    EXPECT_TRUE(Button("Abc Keys").keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    Type("abc lead");
    Button("Abc Lead")
        .mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f,
                                    0.0f, 0.0f, 0.0f, &Button("Abc Lead"), &Button("Abc Lead"), juce::Time(),
                                    {}, juce::Time(), 1, false));
    EXPECT_EQ(controller->storeCalls, (Names{"bank Abc Keys", "preset Abc Lead"}));
    EXPECT_TRUE(Bar().GetCommittedText().empty());
}

// Without Down no button is selected, so Return adds no filter and keeps the text, yet sends the
// same signals and hands the focus to the list.
TEST_F(SearchBarTest, ReturnWithoutASelectedSuggestionValidatesTheText)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("bank");
    PressReturnInEditor();
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(Bar().GetCommittedText(), "bank");
    EXPECT_TRUE(ActiveFilters().empty());
    EXPECT_THAT(journal, ElementsAre("FilterValidated(1)", "FilterValidated(0)", "FilterValidatedVoid"));
    EXPECT_EQ(list.keyboardFocusTaken, 1);
}

// Indexes run on across rows: the instruments are 0 to 2, so Down from 0 lands on 3 and Up returns
// to 0. One more Up has no row to go to and leaves the suggestions.
TEST_F(SearchBarTest, UpFromTheFirstRowEndsTheNavigation)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("a");
    Press(juce::KeyPress::downKey);
    EXPECT_TRUE(Dialog().keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    EXPECT_EQ(Dialog().GetSelectedIndex(), 3) << "the first type after three instruments";
    Dialog().keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    EXPECT_EQ(Dialog().GetSelectedIndex(), 0);
    Dialog().keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    EXPECT_FALSE(Dialog().IsKeyboardNavigating());
}

TEST_F(SearchBarTest, EscapeHidesTheSuggestionsAndKeepsTheText)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("bank");
    EXPECT_TRUE(Press(juce::KeyPress::escapeKey));
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_EQ(Bar().GetCommittedText(), "bank");
    // The first Escape was consumed to close the dialog; the second finds it closed and returns
    // false.
    EXPECT_FALSE(Press(juce::KeyPress::escapeKey)) << "without suggestions the key goes on";
}

// Off a window the editor never has the focus: the keys reach the bar itself.
TEST_F(SearchBarTest, ArrowsOnTheBarItselfMoveTheChipSelection)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    EXPECT_TRUE(Press(juce::KeyPress::leftKey));
    EXPECT_EQ(announced, Names{"No active filter"});

    controller->GetFilterSet(FilterCategory::Bank).Toggle("Bank A", true, true);
    controller->GetFilterSet(FilterCategory::Bank).Toggle("Bank B", true, true);
    ASSERT_TRUE(Chips().HasChips());
    // With nothing selected, Right starts at chip 0. At the last chip, 1, another Right stays
    // there instead of wrapping, and Left goes back to 0.
    for (const auto& [key, chip] :
         {std::pair{juce::KeyPress::rightKey, 0}, std::pair{juce::KeyPress::rightKey, 1},
          std::pair{juce::KeyPress::rightKey, 1}, std::pair{juce::KeyPress::leftKey, 0}}) {
        EXPECT_TRUE(Press(key));
        EXPECT_EQ(Chips().GetSelectedChip(), chip);
    }
    EXPECT_TRUE(Press(juce::KeyPress::downKey));
    EXPECT_EQ(announced, Names{"No active filter"}) << "nothing to say about the suggestions off the editor";
}

// Both keys send the same signal, so a listener can't tell them apart.
TEST_F(SearchBarTest, DeleteOnTheBarItselfIsSignalled)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    RecordSignal<void()>(Bar(), "DeleteKeyPressed", journal);
    EXPECT_TRUE(Press(juce::KeyPress::deleteKey));
    EXPECT_TRUE(Press(juce::KeyPress::backspaceKey));
    EXPECT_THAT(journal, ElementsAre("DeleteKeyPressed", "DeleteKeyPressed"));
}

// The value is compared in full, so its double and trailing spaces count. The filter is added
// between two searches, and the text typed after it brings the value up to date.
TEST_F(SearchBarTest, TheAccessibleValueFollowsTheTextAndTheFilters)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("pad");
    ClearText();
    EXPECT_THAT(Bar().GetAccessibleValue(),
                HasSubstr("Currently  no active filters. Type in to search presets"));
    controller->GetFilterSet(FilterCategory::Bank).Toggle("Bank B", true, true);
    Type("pad");
    EXPECT_EQ(
        Bar().GetAccessibleValue(),
        "Search editor, Currently 1 Active filters : Bank B,  Press Enter to filter by current name : pad, "
        "type in to change it, use arrow keys to select filters or tab to exit the editor. ");
    // Called by hand, as no real focus change happens off a window; it is what puts the filters
    // into the title.
    Bar().focusGained(juce::Component::focusChangedDirectly);
    EXPECT_EQ(Bar().getTitle(), "Preset Searchbar : Currently 1 Active filters : Bank B, ");
}

// "bank" gives two suggestions, so 0 and 1 are valid and 2 is the first index past the end.
TEST_F(SearchBarTest, ApplyingOutsideTheSuggestionsChangesNothing)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    Type("bank");
    EXPECT_FALSE(Bar().ApplySuggestion(-1));
    EXPECT_FALSE(Bar().ApplySuggestion(2));
    EXPECT_TRUE(Dialog().IsShown());
    EXPECT_TRUE(journal.empty());
}

TEST_F(SearchBarTest, KeysWithoutAResultListAreLeftToOthers)
{
    ASSERT_TRUE(BuildGui()) << builder->GetLastError();
    // Takes back what the constructor set, after the build, so that the list alone is missing when
    // the key arrives.
    controller->SetListView(nullptr);
    EXPECT_FALSE(Press(juce::KeyPress::downKey));
    EXPECT_EQ(Lines("Missing components in SmartSearchBarPresetBrowser::keyPressed.").size(), 1u);
}

// The build itself fails, so a layout lacking a zone is noticed when the GUI loads and not at the
// first search.
TEST_F(SearchBarTest, ADialogWithoutOneOfItsZonesIsRefused)
{
    EXPECT_FALSE(BuildGui(400, DialogXml("Artist Filter Zone")));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("SearchResultDialog not all mandatory Zones component have been found."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
