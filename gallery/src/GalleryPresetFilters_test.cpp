// The preset browser page's filter grids driven through the window over the gallery's fixture
// library: a bank, a type and a subtype picked filter the browser and show as chips, a click on a
// chip removes its filter again; the arrow keys move along a grid.
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <cstdlib>

namespace Velmara::Gallery::Testing {
namespace {

using Names = std::vector<std::string>;

// Opens the shipped gallery on the preset browser page before each test. The tests act on the
// widgets and then compare up to three views of the same filter: the controller's current filter,
// the toggle state of the grid's item and the chips shown.
class GalleryPresetFiltersTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset browser");
    }

    // Finds the controller behind the page's builder. A page without a manager and a manager
    // without a matching controller both end in a null pointer here, and the exception then fails
    // the test with a message instead of a null dereference.
    JuceVelmaraLib::PresetBrowserController& Browser()
    {
        JuceVelmaraLib::IPresetManager* presets = mView->GetPage()->GetBuilder().GetPresetManager();
        auto* browser = dynamic_cast<JuceVelmaraLib::PresetBrowserController*>(
            presets != nullptr ? presets->GetPresetBrowserController() : nullptr);
        if (browser == nullptr)
            throw std::runtime_error("the page browses no preset library");
        return *browser;
    }
    // The cast is to a reference, so a widget of another class throws std::bad_cast at the lookup
    // and callers need no null check.
    template <typename Grid>
    Grid& GridTitled(const std::string& title)
    {
        return dynamic_cast<Grid&>(PageComponent(title));
    }
    static JuceVelmaraLib::EditableButton& Item(JuceVelmaraLib::SimpleFilledComponent& grid,
                                                const std::string& text)
    {
        return GridItem(grid, text);
    }
    // A type's lower half holds its subtypes: its own click goes above them.
    void ClickType(JuceVelmaraLib::EditableButton& type)
    {
        // The point is centred across the type and 10 pixels below its top edge: a type 120 pixels
        // wide is clicked at (60, 10).
        const juce::Point<int> upper{type.getWidth() / 2, 10};
        // The last argument is the button state, so the three calls are a move, a press and a
        // release at one point.
        Mouse(type, upper, false);
        Mouse(type, upper, true);
        Mouse(type, upper, false);
    }
    static Names Shown(const JuceVelmaraLib::SimpleFilledComponent& grid) { return ShownItems(grid); }
};

TEST_F(GalleryPresetFiltersTest, TheGridsShowTheFixtureLibrarysBanksAndTypes)
{
    EXPECT_EQ(Shown(GridTitled<JuceVelmaraLib::SmartFilledComponent>("Bank Filter")),
              (Names{"Basses", "Keys", "Leads", "Pads"}));
    auto& types = GridTitled<JuceVelmaraLib::SmartFilledTypes>("Type Filter");
    EXPECT_EQ(Shown(types), (Names{"Bass", "Keys", "Lead", "Pad"}));
    ASSERT_NE(types.GetTitle(0), nullptr);
    EXPECT_EQ(types.GetTitle(0)->GetText(), "Bass");
    EXPECT_TRUE(types.GetTitle(0)->isShowing());
    // No filter is set on a freshly opened page, so there is no chip yet.
    EXPECT_EQ(Shown(GridTitled<JuceVelmaraLib::ActiveFiltersComponent>("Active Filters")), Names{});
    EXPECT_EQ(Errors(), Names{});
}

// The page's "title-justification" puts a type's title at the left of its bounds, not centred.
TEST_F(GalleryPresetFiltersTest, ATypesTitleStartsAtTheLeftOfItsBounds)
{
    auto& types = GridTitled<JuceVelmaraLib::SmartFilledTypes>("Type Filter");
    JuceVelmaraLib::DeclarativeUI::SmartComponent* title = types.GetTitle(0);
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->GetText(), "Bass");
    // The title's position is read from rendered pixels, because its bounds are the same wherever
    // the text sits inside them.
    const juce::Image picture = ScreenPicture(*title);
    ASSERT_TRUE(picture.isValid());
    const juce::Colour ink = title->Text().GetTextColour();
    const auto isInk = [&](juce::Colour pixel) {
        // Sums the differences of the three colour channels, so slightly blended glyph edges still
        // count as ink. With white text a pixel of 230, 230, 230 differs by 75 and counts, while
        // one of 220, 220, 220 differs by 105 and does not.
        return std::abs(pixel.getRed() - ink.getRed()) + std::abs(pixel.getGreen() - ink.getGreen()) +
                   std::abs(pixel.getBlue() - ink.getBlue()) <
               90;
    };
    // Scans column by column from the left. The break leaves just the inner loop; the outer one
    // stops because firstInk is no longer negative. It stays -1 when no pixel matches.
    int firstInk = -1;
    for (int x = 0; x < picture.getWidth() && firstInk < 0; ++x)
        for (int y = 0; y < picture.getHeight(); ++y)
            if (isInk(picture.getPixelAt(x, y))) {
                firstInk = x;
                break;
            }
    ASSERT_GE(firstInk, 0) << "the title shows its text";
    // In a title 80 pixels wide the ink has to begin before x = 10. Centred text would begin that
    // far left only if it filled more than three quarters of the width.
    EXPECT_LT(firstInk, picture.getWidth() / 8) << "of a title " << picture.getWidth() << " pixels wide";
}

TEST_F(GalleryPresetFiltersTest, PickedFiltersBecomeChipsAndAClickOnAChipRemovesItsFilter)
{
    auto& banks = GridTitled<JuceVelmaraLib::SmartFilledComponent>("Bank Filter");
    auto& types = GridTitled<JuceVelmaraLib::SmartFilledTypes>("Type Filter");
    auto& chips = GridTitled<JuceVelmaraLib::ActiveFiltersComponent>("Active Filters");
    Click(Item(banks, "Pads"));
    ClickType(Item(types, "Lead"));
    EXPECT_EQ(Browser().CurrentFilter().banks, Names{"Pads"});
    EXPECT_EQ(Browser().CurrentFilter().types, Names{"Lead"});
    EXPECT_TRUE(Item(banks, "Pads").GetToggleState());
    EXPECT_EQ(Shown(chips), (Names{"Pads", "Lead"}));
    SaveWhenAsked("Preset browser filters");

    // One click on a chip has to reach the controller's filter, the bank's toggle state and the
    // chip list. "Lead" remains, which shows that removing one category's filter leaves the other
    // alone.
    Click(Item(chips, "Pads"));
    EXPECT_EQ(Browser().CurrentFilter().banks, Names{});
    EXPECT_FALSE(Item(banks, "Pads").GetToggleState());
    EXPECT_EQ(Shown(chips), Names{"Lead"});
    Click(Item(chips, "Lead"));
    EXPECT_EQ(Browser().CurrentFilter().types, Names{});
    EXPECT_EQ(Shown(chips), Names{});
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(GalleryPresetFiltersTest, ASubtypePickedUnderItsTypeFiltersTheBrowser)
{
    auto& types = GridTitled<JuceVelmaraLib::SmartFilledTypes>("Type Filter");
    JuceVelmaraLib::SmartFilledComponent* pads = types.GetSubtypeGrid("Pad");
    // The grid is dereferenced from here on, so a type without a subtype grid has to end the test.
    ASSERT_NE(pads, nullptr);
    EXPECT_EQ(Shown(*pads), (Names{"Airy", "Dark", "Warm"}));
    auto& chips = GridTitled<JuceVelmaraLib::ActiveFiltersComponent>("Active Filters");
    Click(Item(*pads, "Airy"));
    EXPECT_EQ(Browser().CurrentFilter().subtypes, Names{"Airy"});
    EXPECT_TRUE(Item(*pads, "Airy").GetToggleState());
    // A subtype filter is a name: the same name under another type is on too.
    EXPECT_TRUE(Item(*types.GetSubtypeGrid("Lead"), "Airy").GetToggleState());
    EXPECT_EQ(Shown(chips), Names{"Airy"});
    // The chip is the way back out: its click must clear the controller's subtype and switch the
    // item under "Pad" off again.
    Click(Item(chips, "Airy"));
    EXPECT_EQ(Browser().CurrentFilter().subtypes, Names{});
    EXPECT_FALSE(Item(*pads, "Airy").GetToggleState());
}

TEST_F(GalleryPresetFiltersTest, ArrowKeysMoveTheFocusAlongTheBanksAndStopAtTheLast)
{
    auto& banks = GridTitled<JuceVelmaraLib::SmartFilledComponent>("Bank Filter");
    JuceVelmaraLib::EditableButton& first = banks.GetItem(0);
    // JUCE gives a component the focus only if it wants it, so this has to come before the grab.
    first.setWantsKeyboardFocus(true);
    first.grabKeyboardFocus();
    ASSERT_TRUE(first.hasKeyboardFocus(false));
    const juce::KeyPress right(juce::KeyPress::rightKey), left(juce::KeyPress::leftKey);
    std::vector<int> focused;
    // Starting at item 0, three right keys lead to 1, 2 and 3, the fourth stays at 3 and the left
    // key goes back to 2. An index is recorded only for a key the grid handled, so five entries
    // also prove that the key pressed at the end was consumed.
    for (const juce::KeyPress& key : {right, right, right, right, left})
        if (banks.keyPressed(key))
            focused.push_back(banks.GetFocusedIndex());
    EXPECT_EQ(focused, (std::vector<int>{1, 2, 3, 3, 2}));
    EXPECT_TRUE(banks.GetItem(2).hasKeyboardFocus(false));
    EXPECT_FALSE(first.getWantsKeyboardFocus());  // an item left is no Tab stop
    // Home goes from item 2 straight to the first item, which gets the focus back although it had
    // stopped wanting it.
    EXPECT_TRUE(banks.keyPressed(juce::KeyPress(juce::KeyPress::homeKey)));
    EXPECT_TRUE(first.hasKeyboardFocus(false));
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
