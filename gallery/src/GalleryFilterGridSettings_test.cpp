// The filter grid settings page under the X server's pointer and keyboard, over the gallery's
// fixture library: the item pictures of each state, texts shortened after eight characters, items
// as wide as their texts, a grid as wide as its one row of items, the items' border thickness and
// hover alpha, a command click that adds a type or, without the command modifier read, replaces it,
// a type selected from the start and a tag typed in the editable grid's colour.
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/ShownColours.h"

#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::EditableButton;
using JuceVelmaraLib::SimpleFilledComponent;
using Names = std::vector<std::string>;

class GalleryFilterGridSettingsTest : public GalleryPointerTest {
protected:
    GalleryFilterGridSettingsTest() : GalleryPointerTest("Filter grid settings") {}

    SimpleFilledComponent& Grid(const std::string& title) { return PageWidget<SimpleFilledComponent>(title); }
    EditableButton& Item(const std::string& grid, const std::string& text)
    {
        return GridItem(Grid(grid), text);
    }
    // Whether the display shows the colour (within the tolerance) at the point of the component,
    // once it has drawn it.
    ::testing::AssertionResult Shows(const juce::Component& component, juce::Point<int> at,
                                     juce::Colour colour, int tolerance = 2)
    {
        return ShowsColourAt(mScreen, component, at, colour, tolerance);
    }
    // Whether the display shows a colour within the tolerance of that one somewhere on the component,
    // once it has drawn it.
    bool ShowsNear(const juce::Component& component, juce::Colour colour, int tolerance)
    {
        return RunUntil([&] {
            const juce::Image shown = mScreen.Grab(component);
            for (int y = 0; y < shown.getHeight(); ++y)
                for (int x = 0; x < shown.getWidth(); ++x)
                    if (JuceVelmaraLib::Testing::LargestColourDifference(shown.getPixelAt(x, y), colour) <=
                        tolerance)
                        return true;
            return false;
        });
    }
    // The pointer onto the item, then a click there.
    void ClickItem(EditableButton& item)
    {
        PointerTo(item, item.getLocalBounds().getCentre());
        ClickPointer();
    }
    // The pointer onto the page's background, off every item.
    void PointerAway() { PointerTo(PageComponent("Pictured Caption"), {2, 2}); }

    JuceVelmaraLib::Testing::ScreenPixels mScreen;
    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

// A JPEG's flat colour, within the levels it may lose.
constexpr int kJpegTolerance = 8;

// Each state draws its own picture: off, off under the pointer, on under the pointer, on, disabled.
TEST_F(GalleryFilterGridSettingsTest, EachStateOfAnItemShowsItsPicture)
{
    EditableButton& bass = Item("Pictured Types", "Bass");
    // Left of the text, inside the lit part of the stretched matrix cells.
    const juce::Point<int> beside{bass.getWidth() * 5 / 16, bass.getHeight() / 2};
    const juce::Colour blue(40, 40, 200), green(40, 200, 40), red(200, 40, 40);
    const juce::Colour lit(79, 163, 224), unlit(48, 48, 60);
    EXPECT_TRUE(Shows(bass, beside, blue, kJpegTolerance)) << "off";
    PointerTo(bass, bass.getLocalBounds().getCentre());
    EXPECT_TRUE(Shows(bass, beside, green, kJpegTolerance)) << "off under the pointer";
    ClickPointer();
    ASSERT_TRUE(bass.GetToggleState());
    EXPECT_TRUE(Shows(bass, beside, lit)) << "on under the pointer";
    PointerAway();
    EXPECT_TRUE(Shows(bass, beside, red, kJpegTolerance)) << "on";
    juce::Component& disable = PageComponent("Disable Pictured");
    PointerTo(disable, disable.getLocalBounds().getCentre());
    ClickPointer();
    ASSERT_FALSE(bass.isEnabled());
    EXPECT_TRUE(Shows(bass, beside, unlit)) << "disabled";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Texts longer than eight characters show their first four, "..." and their last four.
TEST_F(GalleryFilterGridSettingsTest, TextsLongerThanEightCharactersAreShortenedInTheMiddle)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Drum and Bass", "Drum...Bass"}, {"Cinematic", "Cine...atic"}, {"Ambient", "Ambient"}};
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        EditableButton& item = Item("Ellipsized Styles", name);
        EXPECT_EQ(item.Text().GetText(), shown);
        EXPECT_EQ(item.GetText(), name) << "the whole text is kept";
    }
    ClickItem(Item("Ellipsized Styles", "Drum and Bass"));
    EXPECT_EQ(Grid("Ellipsized Styles").GetSelectedNames(), Names{"Drum and Bass"});
}

// Each item as wide as its text, its corner and ten pixels: the page shows right of it, where a
// cell of the row's full width would go on.
TEST_F(GalleryFilterGridSettingsTest, WithDynamicWidthItemsAreAsWideAsTheirTexts)
{
    SimpleFilledComponent& fitted = Grid("Fitted Styles");
    const int corner = 4;  // the page's CORNER, the grid's rounded corners
    for (const char* name : {"Pop", "Ambient", "Drum and Bass"}) {
        SCOPED_TRACE(name);
        EditableButton& item = Item("Fitted Styles", name);
        const int text = static_cast<int>(std::ceil(item.Text().GetFont().getStringWidthFloat(name)));
        EXPECT_EQ(item.getWidth(), corner + text + 10);
        EXPECT_TRUE(Shows(fitted, item.getPosition() + juce::Point<int>(item.getWidth() + 2, 2),
                          PageColour("COLOR_BG")))
            << "the page right of the item";
    }
    EXPECT_LT(Item("Fitted Styles", "Pop").getWidth(), Item("Fitted Styles", "Ambient").getWidth());
}

// Declared 120 pixels wide, the grid lays its banks out in one row and takes their width.
TEST_F(GalleryFilterGridSettingsTest, AGridAdaptedToItsItemsShowsThemInOneRowAsWideAsThey)
{
    SimpleFilledComponent& adapted = Grid("Adapted Banks");
    EXPECT_EQ(ShownItems(adapted), (Names{"Basses", "Keys", "Leads", "Pads"}));
    for (const std::string& bank : ShownItems(adapted))
        EXPECT_EQ(Item("Adapted Banks", bank).getY(), 0) << bank << " in the one row";
    EditableButton& pads = Item("Adapted Banks", "Pads");
    EXPECT_GT(pads.getX(), 120) << "beyond the declared width";
    const int padding = 6;  // the grid's "padding"
    EXPECT_EQ(adapted.getWidth(), pads.getRight() + padding);
    EXPECT_EQ(adapted.getHeight(), pads.getHeight());
    EXPECT_TRUE(Shows(pads, {pads.getWidth() / 2, 2}, PageColour("COLOR_BUTTON"))) << "the last bank shows";
    EXPECT_TRUE(
        Shows(adapted, {adapted.getWidth() - 2, adapted.getHeight() / 2}, PageColour("COLOR_PANEL_ALT")))
        << "the grid's own background after it";
}

// An item that is on shows its active border three pixels thick, inside its edge.
TEST_F(GalleryFilterGridSettingsTest, AnItemThatIsOnShowsItsBorderThreePixelsThick)
{
    EditableButton& bass = Item("Bordered Types", "Bass");
    ClickItem(bass);
    ASSERT_TRUE(bass.GetToggleState());
    PointerAway();
    const int middle = bass.getHeight() / 2;
    for (int x = 0; x < 3; ++x)
        EXPECT_TRUE(Shows(bass, {x, middle}, PageColour("COLOR_SOLO"))) << x;
    EXPECT_TRUE(Shows(bass, {4, middle}, PageColour("COLOR_ACCENT"))) << "the item's background inside";
}

// With "highlight-alpha" 1 the border of an item under the pointer is the active border colour
// itself, not a translucent one.
TEST_F(GalleryFilterGridSettingsTest, TheHoverBorderHasTheHighlightAlpha)
{
    EditableButton& keys = Item("Bordered Types", "Keys");
    PointerTo(keys, keys.getLocalBounds().getCentre());
    ASSERT_FALSE(keys.GetToggleState());
    EXPECT_TRUE(Shows(keys, {1, keys.getHeight() / 2}, PageColour("COLOR_SOLO")));
}

// In a category in which a click picks one type, a Ctrl+click adds one, unless the grid does not
// read the command modifier.
TEST_F(GalleryFilterGridSettingsTest, ACtrlClickAddsATypeOnlyWhereTheGridReadsTheCommandModifier)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    const struct {
        const char* grid;
        const char* picked;
        const char* afterCtrlClick;
    } cases[] = {{"Ctrl Adds Types", "Ctrl Adds Picked", "Keys,Pad"},
                 {"Ctrl Ignored Types", "Ctrl Ignored Picked", "Pad"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        ClickItem(Item(c.grid, "Bass"));
        ClickItem(Item(c.grid, "Keys"));
        EXPECT_EQ(Text(c.picked), "Keys") << "a click picks one type";
        mKeyboard.Hold("Control_L");
        EXPECT_TRUE(RunUntil([] { return juce::ModifierKeys::getCurrentModifiersRealtime().isCtrlDown(); }));
        ClickItem(Item(c.grid, "Pad"));
        mKeyboard.LetGo("Control_L");
        EXPECT_TRUE(RunUntil([] { return !juce::ModifierKeys::getCurrentModifiersRealtime().isCtrlDown(); }));
        EXPECT_EQ(Text(c.picked), c.afterCtrlClick);
        EXPECT_EQ(Item(c.grid, "Keys").GetToggleState(), std::string(c.afterCtrlClick) != "Pad");
    }
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// "Keys" is picked from the start, shown so and announced; a click adds another.
TEST_F(GalleryFilterGridSettingsTest, TheDefaultTypeIsPickedFromTheStart)
{
    EditableButton& keys = Item("Default Types", "Keys");
    EXPECT_TRUE(keys.GetToggleState());
    EXPECT_EQ(Text("Default Picked"), "Keys");
    const juce::Point<int> beside{4, keys.getHeight() / 2};
    EXPECT_TRUE(Shows(keys, beside, PageColour("COLOR_ACCENT")));
    EXPECT_TRUE(Shows(Item("Default Types", "Bass"), beside, PageColour("COLOR_BUTTON")));
    SaveWhenAsked("Filter grid settings");
    ClickItem(Item("Default Types", "Lead"));
    EXPECT_EQ(Text("Default Picked"), "Keys,Lead");
}

// A tag typed into the " + " shows in the grid's edit colour, then joins the grid.
TEST_F(GalleryFilterGridSettingsTest, ATagTypedIntoThePlusShowsInTheEditColour)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    EditableButton& plus = Item("Edit Coloured Tags", " + ");
    ClickItem(plus);
    ASSERT_TRUE(
        RunUntil([&] { return plus.IsEditing() && plus.GetEditor()->GetEditor().hasKeyboardFocus(true); }));
    for (const char* key : {"g", "o", "l", "d"})
        mKeyboard.TypeChord({key});
    juce::TextEditor& editor = plus.GetEditor()->GetEditor();
    ASSERT_TRUE(RunUntil([&] { return editor.getText() == "gold"; }));
    EXPECT_TRUE(ShowsNear(editor, PageColour("COLOR_SOLO"), 24)) << "the typed text";
    mKeyboard.TypeChord({"Return"});
    const Names joined{"Red", "Orange", "Blue", "gold", " + "};
    EXPECT_TRUE(RunUntil([&] { return ShownItems(Grid("Edit Coloured Tags")) == joined; }))
        << ::testing::PrintToString(ShownItems(Grid("Edit Coloured Tags")));
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
