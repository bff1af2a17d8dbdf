// The filter grids page driven through the window over the gallery's fixture library: a type picked
// in the plain grid, which its buttons fill and clear, a tag added through the editable grid's " + ",
// the banks' pictures in the icon grid and a bank picked in the picture grid, which filters the
// browser; a preview asked by the preview grid and a bank picked by its title button; the paged
// grid's arrows and "Show all"; the additional last element.
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledWithImage.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

namespace Velmara::Gallery::Testing {
namespace {

using Names = std::vector<std::string>;

// Opens the "Filter grids" page before each test, so no test depends on the picks of another.
// Plain grids are asked for their own selection, while grids bound to a category are checked
// through the browser's current filter.
class GalleryFilterGridsTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Filter grids");
    }
    template <typename Grid>
    Grid& GridTitled(const std::string& title)
    {
        // A cast to a reference throws std::bad_cast when the component is of another type, so a
        // wrong grid type fails the test here instead of passing a null on.
        return dynamic_cast<Grid&>(PageComponent(title));
    }
    std::string LabelText(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
    JuceVelmaraLib::PresetBrowserController& Browser()
    {
        // Takes the same route as the code that fills the page, through the builder's preset
        // manager, so the filter checked belongs to the browser the grids are bound to. The page
        // must have a manager, as the pointer is used unchecked.
        JuceVelmaraLib::IPresetManager* presets = mView->GetPage()->GetBuilder().GetPresetManager();
        return dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(*presets->GetPresetBrowserController());
    }
};

TEST_F(GalleryFilterGridsTest, ATypeClickedInThePlainGridIsPickedAndAnnounced)
{
    // The pick is checked twice, in the grid's own selection and in the label that repeats what
    // the grid announces.
    auto& types = GridTitled<JuceVelmaraLib::SimpleFilledComponent>("Type Names");
    EXPECT_EQ(ShownItems(types), (Names{"Bass", "Keys", "Lead", "Pad"}));
    Click(GridItem(types, "Lead"));
    EXPECT_EQ(types.GetSelectedNames(), Names{"Lead"});
    EXPECT_EQ(LabelText("Picked Types"), "Lead");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The buttons beside the plain grid fill it with two names, both picked, and clear its selection,
// neither announced.
TEST_F(GalleryFilterGridsTest, TheGridsSlotsFillItWithPickedNamesAndClearItsSelection)
{
    auto& types = GridTitled<JuceVelmaraLib::SimpleFilledComponent>("Type Names");
    Click(GridItem(types, "Lead"));
    // The label has to hold "Lead" before the buttons are used: only then does finding "Lead"
    // there at the end prove that neither filling nor clearing announced anything.
    ASSERT_EQ(LabelText("Picked Types"), "Lead");

    Click(PageComponent("Fill Types"));
    // Filling replaces the four types, it does not add to them, and the earlier pick of "Lead"
    // goes with them.
    EXPECT_EQ(ShownItems(types), (Names{"Bass", "Pad"}));
    EXPECT_EQ(types.GetSelectedNames(), (Names{"Bass", "Pad"}));
    EXPECT_TRUE(GridItem(types, "Pad").GetToggleState());
    Click(PageComponent("Clear Types"));
    // Clearing empties the selection, and the item's toggle state is checked as well, so the drawn
    // state can't drift from the list of names.
    EXPECT_EQ(types.GetSelectedNames(), Names{});
    EXPECT_FALSE(GridItem(types, "Pad").GetToggleState());
    EXPECT_EQ(LabelText("Picked Types"), "Lead") << "neither is announced";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryFilterGridsTest, TheGridsFocusSlotsFocusItsFirstItemOrItselfAndItsColourSlotTintsThePicks)
{
    auto& types = GridTitled<JuceVelmaraLib::SimpleFilledComponent>("Type Names");
    Click(PageComponent("Focus First Type"));
    // Passing false leaves child components out of the test. It matters most for the grid below,
    // which would otherwise count as focused while one of its items held the focus.
    EXPECT_TRUE(types.GetItem(0).hasKeyboardFocus(false));
    // Drops the focus the first button gave, so the next check can't succeed on what is left of
    // it.
    juce::Component::unfocusAllComponents();
    Click(PageComponent("Focus Types"));
    EXPECT_TRUE(types.hasKeyboardFocus(false));

    JuceVelmaraLib::EditableButton& lead = GridItem(types, "Lead");
    Click(lead);
    ASSERT_TRUE(lead.GetToggleState());
    const juce::Colour red(0xFFFF4040);
    // The colour has to be absent while the item is already picked, otherwise finding it after the
    // button's click would prove nothing.
    EXPECT_FALSE(ShowsColour(lead, lead.getLocalBounds(), red));
    Click(PageComponent("Red Picked Types"));
    EXPECT_TRUE(ShowsColour(lead, lead.getLocalBounds(), red)) << "the picked item's text";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryFilterGridsTest, ATagTypedIntoThePlusJoinsTheEditableGridBehindAFreshPlus)
{
    auto& tags = GridTitled<JuceVelmaraLib::EditableSmartFilledComponent>("Tag Names");
    ASSERT_EQ(ShownItems(tags).back(), " + ");
    // The " + " is the last item, so its index is the count less one, taken before the new tag
    // shifts it.
    JuceVelmaraLib::EditableButton& plus = tags.GetItem(tags.GetItemCount() - 1);
    Click(plus);
    ASSERT_TRUE(plus.IsEditing());
    JuceVelmaraLib::TextBox& editor = *plus.GetEditor();
    editor.GetEditor().setText("Green");
    // JUCE's setText posts its change notice for later delivery, so the listener is called
    // directly, and the return key likewise, to finish the edit without waiting for the message
    // loop.
    editor.textEditorTextChanged(editor.GetEditor());
    editor.textEditorReturnKeyPressed(editor.GetEditor());
    const Names shown = ShownItems(tags);
    // Only the last two items are compared, which leaves the test independent of the tags the
    // library already has: the new tag must stand directly before the " + ".
    EXPECT_EQ(Names(shown.end() - 2, shown.end()), (Names{"Green", " + "}));
    EXPECT_TRUE(GridItem(tags, "Green").GetToggleState());
    EXPECT_EQ(LabelText("Picked Tags"), "Green") << "AddOrRemoveNames";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryFilterGridsTest, TheBanksShowTheirPicturesAndAPickedBankFiltersTheBrowser)
{
    auto& icons = GridTitled<JuceVelmaraLib::SmartFilledIcon>("Bank Icons");
    // One icon for each of the library's banks: Basses, Keys, Leads and Pads. A valid background
    // image means that the file drawn when the page was filled could be loaded.
    ASSERT_EQ(icons.GetItemCount(), 4);
    for (int i = 0; i < icons.GetItemCount(); ++i)
        EXPECT_TRUE(icons.GetItem(i).GetBackgroundImage().isValid()) << i;

    auto& pictures = GridTitled<JuceVelmaraLib::SmartFilledWithImage>("Bank Pictures");
    ASSERT_NE(pictures.GetImage(0), nullptr);
    EXPECT_TRUE(pictures.GetImage(0)->GetBackgroundImage().isValid());
    Click(GridItem(pictures, "Leads"));
    EXPECT_EQ(Browser().CurrentFilter().banks, Names{"Leads"});
    EXPECT_EQ(LabelText("Picked Banks"), "Leads");
    SaveWhenAsked("Filter grids");
    // A second click takes the pick back, and an empty list of banks in the filter means that no
    // bank restricts the browser.
    Click(GridItem(pictures, "Leads"));
    EXPECT_TRUE(Browser().CurrentFilter().banks.empty());
}

TEST_F(GalleryFilterGridsTest, APreviewGridShowsAPreviewAndATitleButtonPicksItsBank)
{
    auto& previews = GridTitled<JuceVelmaraLib::SmartFilledComponent>("Preview Types");
    EXPECT_EQ(ShownItems(previews), (Names{"Bass", "Keys", "Lead", "Pad"}));
    Click(GridItem(previews, "Pad"));
    // Four types are shown and "Pad" closes the row, so the request has firstColumn false and
    // lastColumn true, which PreviewText turns into this sentence.
    EXPECT_EQ(LabelText("Preview Shown"), "Preview of Pad, last in its row");
    EXPECT_TRUE(Browser().CurrentFilter().types.empty()) << "a preview picks nothing";
    // The category's preview handler only writes the label, so neither the filter nor the button's
    // toggle state may change.
    EXPECT_FALSE(GridItem(previews, "Pad").GetToggleState());

    auto& titled = GridTitled<JuceVelmaraLib::SmartFilledComponent>("Title Banks");
    // The pointer form of the cast gives null for a title that is not a button, which the
    // assertion catches before the title is used.
    auto* title = dynamic_cast<JuceVelmaraLib::ButtonBase*>(titled.GetTitle(1));
    ASSERT_NE(title, nullptr) << "the titles are buttons";
    // Title and item at the same index must name the same bank, since the checks below take the
    // expected bank from the title's text.
    EXPECT_EQ(title->GetText(), titled.GetItem(1).GetText());
    Click(*title);
    EXPECT_EQ(Browser().CurrentFilter().banks, Names{title->GetText()});
    EXPECT_TRUE(title->GetToggleState());
    EXPECT_EQ(LabelText("Picked Title Banks"), title->GetText());
    SaveWhenAsked("Filter grids previews and titles");
    Click(*title);
    EXPECT_TRUE(Browser().CurrentFilter().banks.empty());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// "last-element": the types are followed by "More...", whose click asks for more and is no name.
TEST_F(GalleryFilterGridsTest, TheLastElementFollowsTheTypesAndItsClickAsksForMore)
{
    auto& grid = GridTitled<JuceVelmaraLib::SimpleFilledComponent>("Types And More");
    // The last element counts as a shown item, five for four types, but must stay out of the
    // selected names, as the click on it shows below.
    EXPECT_EQ(ShownItems(grid), (Names{"Bass", "Keys", "Lead", "Pad", "More..."}));
    Click(GridItem(grid, "More..."));
    EXPECT_EQ(LabelText("More Asked"), "More asked");
    EXPECT_TRUE(grid.GetSelectedNames().empty()) << "the last element is no name";
    Click(GridItem(grid, "Keys"));
    EXPECT_EQ(grid.GetSelectedNames(), Names{"Keys"}) << "the types pick as in a plain grid";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// "max-rows" 1 over three columns: a pick leaves the other page's bank hidden, the arrows page by
// two banks, each disabled at its end, and "Show all" lays every bank out in rows.
TEST_F(GalleryFilterGridsTest, ThePagedGridsArrowsPageThroughTheBanksAndShowAllShowsThemAll)
{
    auto& paged = GridTitled<JuceVelmaraLib::SmartFilledComponent>("Paged Banks");
    auto& previous = PageComponent("Paged Previous");
    auto& next = PageComponent("Paged Next");
    EXPECT_EQ(ShownItems(paged), (Names{"Basses", "Keys", "Leads"}));
    EXPECT_FALSE(previous.isEnabled());
    EXPECT_TRUE(next.isEnabled());
    // Kept while one row shows, to compare with the height after "Show all".
    const int oneRow = paged.getHeight();
    Click(GridItem(paged, "Leads"));
    EXPECT_EQ(Browser().CurrentFilter().banks, Names{"Leads"});
    EXPECT_EQ(ShownItems(paged), (Names{"Basses", "Keys", "Leads"})) << "a pick keeps the page's banks alone";
    // Takes the pick back, so the paging steps below start without a bank in the filter.
    Click(GridItem(paged, "Leads"));

    Click(next);
    // Four banks over three columns: the last full page begins at the second bank, so it repeats
    // Keys and Leads and adds Pads instead of showing Pads alone.
    EXPECT_EQ(ShownItems(paged), (Names{"Keys", "Leads", "Pads"}));
    EXPECT_EQ(GridItem(paged, "Keys").getX(), 0) << "the page starts at the grid's left";
    EXPECT_TRUE(previous.isEnabled());
    EXPECT_FALSE(next.isEnabled());
    Click(previous);
    EXPECT_EQ(ShownItems(paged), (Names{"Basses", "Keys", "Leads"}));
    EXPECT_FALSE(previous.isEnabled());
    EXPECT_TRUE(next.isEnabled());

    Click(PageComponent("Paged Show All"));
    EXPECT_EQ(ShownItems(paged), (Names{"Basses", "Keys", "Leads", "Pads"}));
    EXPECT_GT(paged.getHeight(), oneRow) << "two rows";
    EXPECT_EQ(GridItem(paged, "Pads").getX(), 0) << "the fourth bank begins the second row";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
