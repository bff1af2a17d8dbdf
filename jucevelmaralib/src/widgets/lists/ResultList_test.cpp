/*
 * Tests the result list and its header by handing them made-up mouse events and key presses and
 * comparing the calls their listeners receive. The fixtures do by hand what loading a GUI would
 * do: fill the columns, call UpdateAfterChildrenLoading, then lay out where needed. Time comes
 * from two sources that a test moves separately, the time stamp in each mouse event and the manual
 * clock that drives the widget timers. Rows are 20 pixels high throughout, so positions and row
 * numbers convert by that factor.
 */
#include "jucevelmaralib/src/widgets/lists/ResultList.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/lists/ResultListHeader.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <gmock/gmock.h>

#include <array>
#include <numeric>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two-column rows that a test can change in place. The list keeps a pointer to them, so a later
// Fill or edit of a cell is seen without handing them over again.
class Rows : public ISRows {
public:
    int GetRowCount() const override { return static_cast<int>(cells.size()); }
    std::string GetCellText(int row, int column) const override
    {
        if (row < 0 || row >= GetRowCount() || column < 0 || column >= 2)
            return {};
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void Fill(int count)
    {
        cells.clear();
        for (int i = 0; i < count; ++i)
            cells.push_back({"row " + std::to_string(i), "info"});
    }
    std::vector<std::array<std::string, 2>> cells;
};

// Writes the calls of both listener interfaces into one vector as short texts, so a test checks
// their order as well as their content. Selection and hover changes are not overridden and leave
// no entry.
class Journal : public ResultList::IListener, public ResultListHeader::IListener {
public:
    void OnRowClicked(int row, int kind) override
    {
        events.push_back("row " + std::to_string(row) + " kind " + std::to_string(kind));
    }
    void OnDeleteRequested(const std::vector<int>& rows) override
    {
        events.push_back("delete " + std::to_string(rows.size()));
    }
    void OnColumnTitleChanged(int column, int title, bool) override
    {
        events.push_back("title " + std::to_string(column) + " " + std::to_string(title));
    }
    void OnSortChanged(int column, int, bool ascending) override
    {
        events.push_back("sort " + std::to_string(column) + (ascending ? " up" : " down"));
    }
    std::vector<std::string> events;
};

// The drag container that a list's drags need.
class DragHost : public juce::Component, public juce::DragAndDropContainer {};

// Font sizes and the row height are in pixels, as they are before UpdateAfterChildrenLoading.
ResultListAttributes Attributes()
{
    ResultListAttributes attributes;
    attributes.font = "<Sans-Serif>";
    attributes.fontTitle = attributes.font;
    attributes.fontSize = 12.0f;
    attributes.fontSizeTitle = 14.0f;
    attributes.rowHeight = 20.0f;
    attributes.bgActiveColour = juce::Colours::blue;
    attributes.textActiveColour = juce::Colours::white;
    return attributes;
}

// A list of ten rows in two equal columns, 200 pixels wide. The members are destroyed in reverse
// order, so the list goes before the host, the journal, the rows it points to and the clock, and
// JUCE itself goes after all of these.
class ResultListTest : public ::testing::Test {
protected:
    ResultListTest()
    {
        rows.Fill(10);
        host.setSize(200, 400);
        host.addAndMakeVisible(list);
        list.setBounds(0, 0, 200, 220);
        // The columns must exist before the two calls below, which prepare and lay out the list.
        list.Columns().resize(2);
        list.Columns()[0].relativeWidth = 0.5f;
        list.Columns()[1].relativeWidth = 0.5f;
        list.UpdateAfterChildrenLoading();
        list.LayoutOwnedChildren();
        list.AddListener(&journal);
    }
    ~ResultListTest() override
    {
        list.RemoveListener(&journal);
        AFont::DestroyInstance();  // the fonts the rows were measured with go before JUCE does
    }

    // Builds a left-button event on the list. A negative x in `down` means that the button was
    // pressed where the event happens; drag tests pass the real press position.
    juce::MouseEvent Event(juce::Point<float> at, std::int64_t ms, juce::ModifierKeys mods = {},
                           juce::Point<float> down = {-1, -1})
    {
        const juce::Point<float> pressed = down.x < 0 ? at : down;
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at,
                                mods.withFlags(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f,
                                0.0f, 0.0f, &list, &list, juce::Time(ms), pressed, juce::Time(ms), 1, false);
    }
    void ReleaseOnRow(int row, std::int64_t ms, juce::ModifierKeys mods = {})
    {
        // Five pixels below the row's top edge: row 2 is released at y = 45. No press comes first,
        // as mouseUp is called directly.
        list.mouseUp(Event({10.0f, row * 20.0f + 5.0f}, ms, mods));
    }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    DeclarativeUI::Testing::ManualWidgetClock clock;
    Rows rows;
    Journal journal;
    DragHost host;
    ResultList list{"List", Attributes(), &rows, ""};
};

TEST(ResultListColumns, ScaleIntoTheAvailableWidth)
{
    // 200 * 0.25 gives the width of 50 and 200 * 0.05 the inset of 10, so the text starts at 10 +
    // 10 = 20 and the second column at 10 + 50 = 60.
    std::vector<ResultListColumn> columns(2);
    columns[0].relativeWidth = 0.25f;
    columns[0].relativeInset = 0.05f;
    columns[1].relativeWidth = 0.75f;
    ScaleColumns(columns, 200, 10);
    EXPECT_EQ(columns[0].width, 50);
    EXPECT_EQ(columns[0].textX, 20);
    EXPECT_EQ(columns[0].textWidth, 40);
    EXPECT_EQ(columns[1].x, 60);
    EXPECT_EQ(columns[1].width, 150);
    ResultListColumn column;
    column.title = "kept";
    column.SetTitles({});
    EXPECT_EQ(column.title, "kept");
    column.SetTitles({"Name", "Type"});
    EXPECT_EQ(column.title, "Name");
}

TEST_F(ResultListTest, RowsAndExtraRowsHaveTheirPlaces)
{
    EXPECT_EQ(list.getHeight(), (10 + 1) * 20) << "one extra row below the rows";
    EXPECT_EQ(list.GetRowAtY(0), 0);
    // The extra row counts as row 10 and covers y from 200 to 219; 220 is the first pixel below
    // it.
    EXPECT_EQ(list.GetRowAtY(219), 10);
    EXPECT_EQ(list.GetRowAtY(220), -1);
    EXPECT_EQ(list.GetRowAtY(-1), -1);
}

TEST_F(ResultListTest, ReleasesLessThan400MsApartOnTheSameRowAreADoubleClick)
{
    ReleaseOnRow(2, 1000);
    // 399 ms after the first release is still a double click, reported in place of a second click.
    // The later pair is exactly 400 ms apart and counts as two clicks, which pins the limit as
    // exclusive.
    ReleaseOnRow(2, 1399);
    ReleaseOnRow(2, 3000);
    ReleaseOnRow(2, 3400);
    EXPECT_THAT(journal.events, ElementsAre("row 2 kind 1", "row 2 kind 0", "row 2 kind 1", "row 2 kind 1"));
}

TEST_F(ResultListTest, ADelayedClickIsNeverReportedForADoubleClick)
{
    list.SetDelayedClick(true);
    ReleaseOnRow(4, 1000);
    ReleaseOnRow(4, 1200);
    // Runs the clock well past the delay to show that the double click cancelled the waiting click
    // and did not merely overtake it.
    clock.Advance(1000);
    EXPECT_THAT(journal.events, ElementsAre("row 4 kind 0"));
    // A single release reports nothing until the clock has moved on by the full 400 ms.
    ReleaseOnRow(5, 5000);
    EXPECT_THAT(journal.events, ElementsAre("row 4 kind 0"));
    clock.Advance(400);
    EXPECT_THAT(journal.events, ElementsAre("row 4 kind 0", "row 5 kind 1"));
}

TEST_F(ResultListTest, AReleaseOverNoRowOrOnTheExtraRowIsIgnored)
{
    // Above the rows, on the extra row (205 / 20 = 10) and below everything. The times lie 2000 ms
    // apart so that no two releases can pass for a double click.
    list.mouseUp(Event({10.0f, -5.0f}, 1000));
    list.mouseUp(Event({10.0f, 205.0f}, 3000));
    list.mouseUp(Event({10.0f, 500.0f}, 5000));
    EXPECT_THAT(journal.events, IsEmpty());
    EXPECT_THAT(list.GetSelection(), IsEmpty());
}

TEST_F(ResultListTest, ShiftClickSelectsTheRangeInAscendingOrder)
{
    // The plain click on row 7 sets the starting point of the range. Shift-clicking above it must
    // still give the rows in ascending order.
    ReleaseOnRow(7, 1000);
    ReleaseOnRow(3, 3000, juce::ModifierKeys::shiftModifier);
    EXPECT_THAT(list.GetSelection(), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(journal.events, ElementsAre("row 7 kind 1")) << "a Shift click reports no click";
}

TEST_F(ResultListTest, UpAndDownWrapAround)
{
    // SetSelection reports no click, so the journal starts with the row that the Up key reaches.
    list.SetSelection({0}, false);
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    EXPECT_THAT(list.GetSelection(), ElementsAre(9));
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    EXPECT_THAT(list.GetSelection(), ElementsAre(0));
    EXPECT_THAT(journal.events, ElementsAre("row 9 kind 1", "row 0 kind 1"));
    // Delete asks the listeners and names the one selected row; the rows themselves stay.
    EXPECT_TRUE(list.keyPressed(juce::KeyPress(juce::KeyPress::deleteKey)));
    EXPECT_THAT(journal.events.back(), "delete 1");
}

TEST_F(ResultListTest, ADragStartsAfterMoreThanSixPixels)
{
    list.SetDragEnabled(true);
    // y = 25 lies in row 1, the row that is dragged although it was not selected. Moving from x =
    // 10 to 16 is exactly the threshold of 6 and not enough; 17 starts the drag.
    const juce::Point<float> press{10.0f, 25.0f};
    list.mouseDrag(Event({16.0f, 25.0f}, 1000, {}, press));
    EXPECT_FALSE(list.IsDragging());
    list.mouseDrag(Event({17.0f, 25.0f}, 1010, {}, press));
    EXPECT_TRUE(list.IsDragging());
    EXPECT_THAT(list.GetDragSelection(), ElementsAre(1));
    EXPECT_THAT(list.GetSelection(), IsEmpty()) << "the selection is restored after the image";
    // The release lies on row 1 and would be reported as a click if no drag were under way.
    list.mouseUp(Event({17.0f, 25.0f}, 1020, {}, press));
    EXPECT_FALSE(list.IsDragging());
    EXPECT_THAT(journal.events, IsEmpty()) << "the release ends the drag only";
}

TEST_F(ResultListTest, TheDragImageShowsAtMost25Rows)
{
    // More rows than the image may hold. The list reads the new count from the rows, so no new
    // layout is needed for the image.
    rows.Fill(40);
    std::vector<int> all(40);
    std::iota(all.begin(), all.end(), 0);
    const juce::Image image = list.CreateDragImage(all);
    EXPECT_EQ(image.getHeight(), 25 * 20);
    EXPECT_EQ(image.getWidth(), 195);
    EXPECT_EQ(list.CreateDragImage({1, 2}).getHeight(), 40);
}

TEST_F(ResultListTest, AnOverLongTextScrollsBetweenTwoPauses)
{
    list.SetMarqueeEnabled(true);
    // The same 12-pixel font as the rows': the list makes the size a fraction of its width, 200,
    // and multiplies it by that width again.
    const juce::Font font = juce::Font(12.0f);
    rows.cells[3][0] = "A rather long first cell text that does not fit";
    const int textWidth = static_cast<int>(std::ceil(font.getStringWidthFloat(rows.cells[3][0])));
    // Leaves the text exactly 50 pixels too wide. At 20 ms per pixel that makes the 1000 ms of
    // scrolling expected below.
    list.Columns()[0].textWidth = textWidth - 50;
    // y = 65 lies in row 3, whose text was lengthened; hovering it starts the marquee.
    list.mouseMove(Event({10.0f, 65.0f}, 0));
    EXPECT_EQ(list.GetMarqueeDuration(), 1000.0f);
    clock.Advance(510);
    EXPECT_EQ(list.GetMarqueeOffsets().at(0), 0) << "still in the first pause";
    // 1600 ms in all: 500 of pause and 1000 of scrolling are over, and the second pause of 500 has
    // begun, so the text rests at its far end.
    clock.Advance(1090);
    EXPECT_EQ(list.GetMarqueeOffsets().at(0), -50) << "at the end after 1000 ms of scrolling";
    EXPECT_EQ(list.GetMarqueeOffsets().at(1), 0) << "a fitting column does not move";
}

// A header with a sort button and a title button for each of two columns, but no header
// components. The buttons carry the names that the header builds from its own name "H" and the
// column numbers from 1.
class ResultListHeaderTest : public ::testing::Test {
protected:
    ResultListHeaderTest()
    {
        // The width has to be set before UpdateAfterChildrenLoading, which divides the font sizes
        // by it.
        header.setBounds(0, 0, 300, 20);
        header.Columns().resize(2);
        for (int k = 1; k <= 2; ++k)
            for (const char* kind : {"H Sort Button ", "H Sel Button "}) {
                auto button = std::make_unique<Button>(kind + std::to_string(k), false);
                // Shown first, because the pointer is empty once ownership has moved to the
                // header.
                header.addAndMakeVisible(*button);
                header.AddOwnedChild(std::move(button));
            }
        header.UpdateAfterChildrenLoading();
        header.AddListener(&journal);
    }
    void ClickSort(int k) { ClickOn(header.Columns()[static_cast<std::size_t>(k)].sortButton); }
    // Calls the header's handler directly instead of clicking the button. The header looks at
    // which component was clicked and not at the event, so an empty position and time will do.
    void ClickOn(DeclarativeUI::SmartComponent* button)
    {
        const juce::MouseEvent e(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, button, button, juce::Time(), {}, juce::Time(), 1, false);
        header.ComponentClicked(button, e);
    }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    Journal journal;
    ResultListHeader header{"H", Attributes()};
};

TEST_F(ResultListHeaderTest, TheSortButtonFlipsTheCurrentColumnAndSelectsAnother)
{
    ASSERT_NE(header.Columns()[1].sortButton, nullptr);
    // Column 0 is the sort column from the start and ascending, so the first click already turns
    // it to descending and the second back. Column 1 was not the sort column, so its first click
    // keeps its ascending order.
    ClickSort(0);
    ClickSort(0);
    ClickSort(1);
    EXPECT_THAT(journal.events, ElementsAre("sort 0 down", "sort 0 up", "sort 1 up"));
    EXPECT_EQ(header.GetSortColumn(), 1);
    EXPECT_EQ(header.Columns()[0].sortButton->Text().GetText(), ResultListHeader::kAscendingGlyph);
}

TEST_F(ResultListHeaderTest, AChosenTitleSortsByItsColumn)
{
    header.Columns()[1].SetTitles({"Name", "Date"});
    // Menu id 2 is title index 1. Column 0 was the sort column until now, so a sort is reported
    // after the title.
    header.ApplyTitleChoice(1, 2);
    EXPECT_EQ(header.Columns()[1].title, "Date");
    EXPECT_THAT(journal.events, ElementsAre("title 1 1", "sort 1 up"));
    header.ApplyTitleChoice(1, 0);
    EXPECT_THAT(journal.events, testing::SizeIs(2)) << "a dismissed menu changes nothing";
}

TEST_F(ResultListHeaderTest, TheTitleButtonShowsTheTitlesAsAMenuAndAppliesTheChoice)
{
    header.Columns()[1].SetTitles({"Name", "Date", "Size"});
    std::vector<std::string> shown;
    // Makes a presenter that notes the menu's texts, with a star for the ticked one, and answers
    // with the given id at once. It writes to `shown` by reference, so `shown` is declared first
    // and outlives it.
    const auto answer = [&](int chosen) {
        return Testing::ScopedMenuPresenter(
            [&shown, chosen](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                shown.clear();
                for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
                    shown.push_back(it.getItem().text.toStdString() + (it.getItem().isTicked ? "*" : ""));
                return chosen;
            });
    };
    {
        // The presenter lives in its own block so that it is gone before the next one, with
        // another answer, is made.
        const auto presenter = answer(3);
        ClickOn(header.Columns()[1].titleButton);
    }
    EXPECT_THAT(shown, ElementsAre("Name*", "Date", "Size"));
    EXPECT_EQ(header.Columns()[1].title, "Size");
    EXPECT_THAT(journal.events, ElementsAre("title 1 2", "sort 1 up"));
    {
        // The second menu shows that the tick has moved to the title chosen before.
        const auto presenter = answer(0);
        ClickOn(header.Columns()[1].titleButton);
    }
    EXPECT_THAT(shown, ElementsAre("Name", "Date", "Size*"));
    EXPECT_EQ(header.Columns()[1].title, "Size") << "dismissed: nothing changes";
}

// The list is the view's own content: the viewport moves the list itself.
TEST(ResultListInAViewTest, TheVisibleRowsFollowTheScrolledViewport)
{
    // There is no fixture here, so the order counts: JUCE is set up before the components and goes
    // after them, and the rows outlive the list that points to them.
    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI gui;
    Rows rows;
    rows.Fill(50);
    ZoomableComponent view("View", ZoomableSettings{.attachedName = "List"});
    view.setSize(200, 100);
    auto owned = std::make_unique<ResultList>("List", Attributes(), &rows, "");
    // Taken before the pointer is moved into the view; the list itself stays where it is in
    // memory.
    ResultList& list = *owned;
    list.setSize(200, 100);
    // The list must be in the view before the view's UpdateAfterChildrenLoading, and bears the
    // name given as attachedName.
    view.AddOwnedChild(std::move(owned));
    view.UpdateAfterChildrenLoading();
    view.LayoutOwnedChildren();
    list.UpdateAfterChildrenLoading();
    list.LayoutOwnedChildren();
    ASSERT_EQ(list.GetContainer(), &view);
    view.GetViewport().setViewPosition(0, 400);
    // The end is one past the last visible row. Scrolled by 400, the 100-pixel view reaches down
    // to y = 500, where row 25 begins, so the end is 26; from the top it reaches y = 100 and row
    // 5, giving 6.
    EXPECT_EQ(list.GetVisibleRowEnd(), 26);  // rows 20 to 24 shown, and the one at the bottom edge
    view.GetViewport().setViewPosition(0, 0);
    EXPECT_EQ(list.GetVisibleRowEnd(), 6);
    // Three rows end at y = 60, above the view's bottom edge at 100, so the end is held at the row
    // count and the extra row is left out.
    rows.Fill(3);
    list.LayoutOwnedChildren();
    EXPECT_EQ(list.GetVisibleRowEnd(), 3) << "rows ending above the view's bottom are all shown";
    AFont::DestroyInstance();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
