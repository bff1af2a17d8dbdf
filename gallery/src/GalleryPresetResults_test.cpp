// The preset results page driven through the window, over the gallery's fixture library: a column
// title sorts the list, a click selects a row, its heart likes it, and a right click opens the
// list's menu with the library's tags and playlist; the colour buttons recolour the selected and
// the hovered rows.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using ::testing::IsSupersetOf;

// Turns row numbers into points and areas in the list's own coordinates, so the tests follow the
// list's measured width, columns and row height instead of fixed positions.
class GalleryPresetResultsTest : public GalleryTest {
protected:
    JuceVelmaraLib::PresetsResultList& OpenList()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset results");
        // The cast is to a reference, so a component of another type throws here and no test runs
        // on with a null list.
        return dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    }

    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }

    // The middle of the row's name, or its heart.
    static juce::Point<int> NameOf(const JuceVelmaraLib::PresetsResultList& list, int row)
    {
        // Half a row is added to reach the middle of the row: with rows 30 pixels high, row 2
        // gives (2 + 0.5) * 30 = 75. Rows count from 0 at the top of the list, with no scroll
        // offset.
        return {list.getWidth() / 2 - 40,
                static_cast<int>((static_cast<float>(row) + 0.5f) * list.GetRowHeight())};
    }
    static juce::Point<int> HeartOf(const JuceVelmaraLib::PresetsResultList& list, int row)
    {
        const JuceVelmaraLib::ResultListColumn& name = list.Columns().front();
        // Halfway between the column's left edge and the start of its text: a column at 0 whose
        // text starts at 30 gives 15.
        return {(name.x + name.textX) / 2, NameOf(list, row).y};
    }

    // The pixels in the area of the picture within a small distance of the colour (text is smoothed).
    static int PixelsNear(const juce::Image& picture, juce::Rectangle<int> area, juce::Colour colour)
    {
        int count = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x) {
                const juce::Colour at = picture.getPixelAt(x, y);
                // The three channel differences are added and must stay below 48, with alpha
                // ignored. Against 00A000, the colour (10, 170, 20) differs by 10 + 10 + 20 = 40
                // and counts; (16, 176, 16) differs by exactly 48 and does not.
                count += std::abs(at.getRed() - colour.getRed()) +
                                     std::abs(at.getGreen() - colour.getGreen()) +
                                     std::abs(at.getBlue() - colour.getBlue()) <
                                 48
                             ? 1
                             : 0;
            }
        return count;
    }
    void ClickAt(juce::Component& component, juce::Point<int> at,
                 juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        // The pointer arrives without a button first, so the press lands on a component that
        // already has the mouse over it.
        Mouse(component, at, false);
        Mouse(component, at, true, button);
        Mouse(component, at, false, button);
    }
    // A click with Shift held: the release, where the list selects, still carries the key.
    void ShiftClickAt(juce::Component& component, juce::Point<int> at)
    {
        Mouse(component, at, false);
        Mouse(component, at, true,
              juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
        // The release goes straight to the window's peer, because it must carry Shift but no mouse
        // button. The point is converted from the component to the screen and then to the peer,
        // which expects its own coordinates.
        juce::ComponentPeer& peer = *component.getPeer();
        const juce::ModifierKeys shift(juce::ModifierKeys::shiftModifier);
        // The global modifiers must agree with the event while it is handled; they are cleared
        // afterwards so that the next click is not taken as a Shift click.
        juce::ModifierKeys::currentModifiers = shift;
        peer.handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse,
                              peer.globalToLocal(component.localPointToGlobal(at.toFloat())), shift,
                              juce::MouseInputSource::defaultPressure,
                              juce::MouseInputSource::defaultOrientation, mTime += 20);
        juce::ModifierKeys::currentModifiers = {};
    }
};

TEST_F(GalleryPresetResultsTest, ATitleSortsAClickSelectsAndTheHeartLikes)
{
    JuceVelmaraLib::PresetsResultList& list = OpenList();
    const int rows = list.GetRowCount();
    ASSERT_GE(rows, 16);
    EXPECT_EQ(TextOf("Result Count"), std::to_string(rows) + " presets");
    const std::string first = list.GetCellText(0, 0);
    Click(PageComponent("PRL Header Header Component 1"));
    // The title click turns the order round, so the name that was in row 0 is now in the last row.
    EXPECT_EQ(list.GetCellText(rows - 1, 0), first);

    ClickAt(list, NameOf(list, 2));
    EXPECT_EQ(list.GetSelection(), std::vector<int>{2});
    // Read before the click, so the check holds whether or not the fixture has this preset liked.
    const bool liked = list.GetRows()[2].isLiked;
    ClickAt(list, HeartOf(list, 2));
    EXPECT_NE(list.GetRows()[2].isLiked, liked);
    EXPECT_EQ(list.GetSelection(), std::vector<int>{2});
    SaveWhenAsked("Preset results");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The buttons recolour the selected row's background and text and a hovered row's text.
TEST_F(GalleryPresetResultsTest, TheColourButtonsRecolourTheSelectedAndTheHoveredRows)
{
    JuceVelmaraLib::PresetsResultList& list = OpenList();
    ClickAt(list, NameOf(list, 2));
    ASSERT_EQ(list.GetSelection(), std::vector<int>{2});
    // Hovers row 5 while row 2 stays selected, so each kind of colour has a row of its own.
    Mouse(list, NameOf(list, 5), false);
    const int rowHeight = static_cast<int>(list.GetRowHeight());
    const auto row = [&](int index) {
        return juce::Rectangle<int>(0, index * rowHeight, list.getWidth(), rowHeight);
    };
    const struct {
        const char* button;
        int row;
        juce::uint32 colour;
    } cases[] = {
        {"Green Selection", 2, 0xFF00A000},
        {"Red Selected Text", 2, 0xFFFF0000},
        {"Blue Hover Text", 5, 0xFF0000FF},
    };
    for (const auto& c : cases) {
        const juce::Colour colour(c.colour);
        // The colour must be absent before the click, or finding it afterwards would not show that
        // the button brought it.
        ASSERT_EQ(PixelsNear(ScreenPicture(list), row(c.row), colour), 0) << c.button;
        Click(PageComponent(c.button));
        // Clicking the button took the pointer off the list, so row 5 has to be hovered again
        // before its text can show the hover colour.
        Mouse(list, NameOf(list, 5), false);
        // The repaint comes through the message loop, so the picture is taken again until the
        // colour appears or the wait gives up.
        EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
            return PixelsNear(ScreenPicture(list), row(c.row), colour) > 0;
        })) << c.button;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetResultsTest, ARightClickOffersTheTagsAndThePlaylist)
{
    JuceVelmaraLib::PresetsResultList& list = OpenList();
    std::vector<std::string> texts;
    JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            // The true makes the iterator enter submenus, so the texts of nested items are
            // collected as well.
            for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
                texts.push_back(it.getItem().text.toStdString());
            // Zero is the menu result for nothing chosen, so no preset is deleted or tagged.
            return 0;
        });
    ClickAt(list, NameOf(list, 1), juce::ModifierKeys::rightButtonModifier);
    EXPECT_THAT(texts, IsSupersetOf({"Delete Preset", "Tags...", "Red", "Orange", "Blue", "Add To Playlist",
                                     "Live Set", "+ New Playlist"}));
    // The right click also selects its row; a single selected row adds nothing to the count text
    // below.
    EXPECT_EQ(list.GetSelection(), std::vector<int>{1});
    EXPECT_EQ(TextOf("Result Count"), std::to_string(list.GetRowCount()) + " presets");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The header's two count texts and the list's own follow the selection and the favourites filter.
TEST_F(GalleryPresetResultsTest, TheCountsFollowTheSelectionAndTheFavouritesFilter)
{
    JuceVelmaraLib::PresetsResultList& list = OpenList();
    const std::string all = std::to_string(list.GetRowCount());
    EXPECT_EQ(TextOf("List Count"), all + " presets");
    EXPECT_EQ(TextOf("Show Results"), "Show results (" + all + ")");

    ClickAt(list, NameOf(list, 1));
    EXPECT_EQ(TextOf("Result Count"), all + " presets");
    // Extends the selection from row 1, picked by the plain click before it, through row 3.
    ShiftClickAt(list, NameOf(list, 3));
    ASSERT_EQ(list.GetSelection(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TextOf("Result Count"), all + " presets ( 3 selected )");
    // The selection shows up in the header's count only; this text still gives the number of rows.
    EXPECT_EQ(TextOf("Show Results"), "Show results (" + all + ")");

    // One favourite shown alone: the singular count, in the list's text and the header's.
    ClickAt(list, NameOf(list, 0));
    // Clicks only the hearts that differ from the wanted state, since a click toggles. A liked row
    // 4 is clicked off, a liked row 0 is left alone and an unliked row 0 is clicked on, so row 0
    // ends as the only favourite.
    for (int row = 0; row < list.GetRowCount(); ++row)
        if (list.GetRows()[static_cast<std::size_t>(row)].isLiked != (row == 0))
            ClickAt(list, HeartOf(list, row));
    // The filter reaches the browser and comes back as a new set of rows, so all three texts must
    // follow from the refresh.
    Click(PageComponent("PRL Header Favorites Button"));
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(TextOf("List Count"), "1 preset");
    EXPECT_EQ(TextOf("Result Count"), "1 preset");
    EXPECT_EQ(TextOf("Show Results"), "Show results (1)");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
