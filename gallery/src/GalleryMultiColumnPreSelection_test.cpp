// The multi-column browsers page's pre-selecting browser under the X server's pointer and keyboard:
// a click (select-on-click off) or an arrow key pre-selects a row, which shows the pre-selected
// caption, background and border colours and keeps its normal glyph; a row the pre-selection leaves
// shows its normal look again, and Return selects the pre-selected row, which shows the selected look.
#include "gallery/src/testing/ColumnTexts.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"

#include "basictools/testing/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::IMCBBrowserItem;
using JuceVelmaraLib::Testing::LargestColourDifference;

// A row's caption, background and border colours, as the page gives them (the default skin's).
struct PreSelectionLook {
    const char* name;
    juce::Colour text, background, border;
};
const PreSelectionLook kNormalRow{"normal", juce::Colour(0xFFE8E8EEu), juce::Colour(0xFF30303Cu),
                                  juce::Colour(0xFF3A3A46u)};
const PreSelectionLook kPreSelectedRow{"pre-selected", juce::Colour(0xFFFFD54Fu), juce::Colour(0xFF5A2D82u),
                                       juce::Colour(0xFFFF6EC7u)};
const PreSelectionLook kSelectedRow{"selected", juce::Colour(0xFF101014u), juce::Colour(0xFF4FA3E0u),
                                    juce::Colour(0xFFE8E8EEu)};

// Where a leaf row draws its glyph ("o", "*" while on), left of its centred caption.
const juce::Rectangle<int> kLeafGlyphArea{3, 3, 27, 18};

// The pixels of the area nearer to the look's caption colour than to its background: the ink of
// what the row draws there, whatever its colours.
std::vector<bool> GlyphInkOf(const juce::Image& shown, juce::Rectangle<int> area,
                             const PreSelectionLook& look)
{
    std::vector<bool> ink;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x) {
            const juce::Colour pixel = shown.getPixelAt(x, y);
            ink.push_back(LargestColourDifference(pixel, look.text) <
                          LargestColourDifference(pixel, look.background));
        }
    return ink;
}

class GalleryMultiColumnPreSelectionTest : public GalleryPointerTest {
protected:
    GalleryMultiColumnPreSelectionTest() : GalleryPointerTest("Multi-column browsers") {}

    JuceVelmaraLib::IMCBBrowser& Browser()
    {
        return dynamic_cast<JuceVelmaraLib::IMCBBrowser&>(PageComponent("Pre-selecting Browser"));
    }
    // The row clicked with the pointer, which then moves off the rows onto the browser's empty
    // corner (inside it, so that the browser keeps the keyboard focus).
    void ClickRow(std::size_t column, const std::string& row)
    {
        ASSERT_TRUE(PointerClick(ColumnRow(Browser(), column, row))) << PointerState();
        PointerTo(Browser(), {Browser().getWidth() - 10, Browser().getHeight() - 10});
    }
    // The key typed on the X server's keyboard, into the browser that holds the window's focus.
    void TypeKey(const std::string& key)
    {
        ASSERT_TRUE(
            RunUntil([this] { return mView->getPeer()->isFocused() && Browser().hasKeyboardFocus(true); }));
        mKeyboard.TypeChord({key});
    }
    // Whether the display shows the row in the look: its background beside the caption, its border
    // on the left edge, and caption pixels of the look's text colour; once it does, within
    // RunUntil's wait.
    ::testing::AssertionResult ShowsLook(std::size_t column, const std::string& row,
                                         const PreSelectionLook& look)
    {
        std::string seen;
        const bool shown = RunUntil([&] {
            const IMCBBrowserItem& item = ColumnRow(Browser(), column, row);
            const juce::Image picture = mScreen.Grab(item);
            if (!picture.isValid())
                return false;
            const int middle = item.getHeight() / 2;
            const juce::Colour background = picture.getPixelAt(40, middle);
            const juce::Colour border = picture.getPixelAt(1, middle);
            const int caption = JuceVelmaraLib::Testing::PixelsNear(
                picture, item.getLocalBounds().reduced(50, 3), look.text, 4);
            seen = "background " + background.toDisplayString(true).toStdString() + ", border " +
                   border.toDisplayString(true).toStdString() + ", " + std::to_string(caption) +
                   " caption pixels of " + look.text.toDisplayString(true).toStdString();
            return LargestColourDifference(background, look.background) <= 2 &&
                   LargestColourDifference(border, look.border) <= 2 && caption >= 3;
        });
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << row << " is not " << look.name << ": " << seen;
    }
    // Whether the two rows of the column, in their looks, draw the same glyph.
    bool SameGlyph(std::size_t column, const std::string& row, const PreSelectionLook& look,
                   const std::string& other, const PreSelectionLook& otherLook)
    {
        const juce::Image first = mScreen.Grab(ColumnRow(Browser(), column, row));
        const juce::Image second = mScreen.Grab(ColumnRow(Browser(), column, other));
        return GlyphInkOf(first, kLeafGlyphArea, look) == GlyphInkOf(second, kLeafGlyphArea, otherLook);
    }

    Velmara::Testing::IsolatedHome home;
    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
    JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

// From the first file chosen (Bass/Sub/Deep.wav): Keys and Organ.wav clicked, then Down, Return
// and Up typed; each step's rows as the display shows them, and the sub-menu icon of the folder Keys
// while it is pre-selected. Piano.wav pre-selected draws the glyph of Organ.wav in its normal look
// ("o"), selected the other one ("*").
TEST_F(GalleryMultiColumnPreSelectionTest, APreSelectedRowShowsThePreSelectedColoursUntilItIsLeftOrSelected)
{
    ASSERT_TRUE(RunUntil([&] { return Columns(Browser()).size() == 3; }));
    struct Shown {
        std::size_t column;
        const char* row;
        const PreSelectionLook* look;
        bool subMenuIconShows = false;
    };
    enum class PianoGlyph { Unchecked, AsOrgan, Other };
    // A click on the row of that text in the column, or the key of that name typed (column -1).
    const struct {
        int column;
        const char* what;
        std::vector<Shown> rows;
        PianoGlyph glyph;
    } steps[] = {
        {0, "Keys", {{0, "Bass", &kSelectedRow}, {0, "Keys", &kPreSelectedRow, true}}, PianoGlyph::Unchecked},
        {1,
         "Organ.wav",
         {{0, "Keys", &kPreSelectedRow, true}, {1, "Organ.wav", &kPreSelectedRow}},
         PianoGlyph::Unchecked},
        {-1,
         "Down",
         {{1, "Organ.wav", &kNormalRow}, {1, "Piano.wav", &kPreSelectedRow}},
         PianoGlyph::AsOrgan},
        {-1,
         "Return",
         {{0, "Bass", &kNormalRow},
          {0, "Keys", &kSelectedRow},
          {1, "Organ.wav", &kNormalRow},
          {1, "Piano.wav", &kSelectedRow}},
         PianoGlyph::Other},
        {-1,
         "Up",
         {{1, "Organ.wav", &kPreSelectedRow}, {1, "Piano.wav", &kSelectedRow}},
         PianoGlyph::Unchecked},
    };
    for (const auto& step : steps) {
        if (step.column < 0)
            TypeKey(step.what);
        else
            ClickRow(static_cast<std::size_t>(step.column), step.what);
        for (const Shown& row : step.rows) {
            EXPECT_TRUE(ShowsLook(row.column, row.row, *row.look)) << "after " << step.what;
            if (row.subMenuIconShows) {
                EXPECT_TRUE(ColumnRow(Browser(), row.column, row.row).GetSubMenuIcon()->isShowing())
                    << row.row << " after " << step.what;
            }
        }
        if (step.glyph != PianoGlyph::Unchecked) {
            EXPECT_EQ(SameGlyph(1, "Piano.wav", *step.rows.back().look, "Organ.wav", kNormalRow),
                      step.glyph == PianoGlyph::AsOrgan)
                << "after " << step.what;
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
