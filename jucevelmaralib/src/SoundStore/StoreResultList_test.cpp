/*
 * Tests the list and the header as elements built from XML, without a whole store page. SetUp
 * builds both and registers the journal as listener; Show then replaces the rows as an owner
 * would, and each test reads back cells, columns, selection or recorded events. Mouse events go
 * straight to the list's handlers, and a point at y = 25 lands on row 1.
 */
#include "jucevelmaralib/src/SoundStore/StoreResultList.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/SoundStore/testing/StoreWidgetsFixture.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

StoreResultListRow Row(const std::string& name)
{
    // Each text gets its own suffix, so a cell that reads the wrong field shows up: Row("Bass")
    // has the designer "Bass designer". The key is 1 in each row, so rows differ by their texts
    // alone.
    return {.presetName = name,
            .packName = name + " pack",
            .typeName = name + " type",
            .soundDesignerName = name + " designer",
            .instrumentName = name + " instrument",
            .filePath = "/" + name,
            .presetKey = 1};
}

class Journal : public ResultList::IListener {
public:
    void OnRowClicked(int row, int kind) override
    {
        events.push_back("row " + std::to_string(row) + " kind " + std::to_string(kind));
    }
    void OnDeleteRequested(const std::vector<int>& rows) override
    {
        // Keeps just the number of rows, for example "delete 2".
        events.push_back("delete " + std::to_string(rows.size()));
    }
    std::vector<std::string> events;
};

class StoreResultListTest : public Testing::StoreWidgetsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(BuildElements(
            R"(<zoomablecomponent title="Scroller" x="0" y="0" w="300" h="100" attached_comp="Store PRL Body">)"
            R"(<storeresultlist title="Store PRL Body" )" +
            Testing::ResultListXmlAttributes(100) +
            R"(/></zoomablecomponent><storeresultlistheader title="Store PRL Header" )" +
            Testing::ResultListXmlAttributes(20) + "/>"))
            << builder->GetLastError();
        // Registered after the build, because List() finds the element by its title.
        List().AddListener(&journal);
    }
    // The journal is a member of this class and is destroyed before the base destructor deletes
    // the widgets, so the list must let go of it here.
    void TearDown() override { List().RemoveListener(&journal); }
    StoreResultList& List() { return Built<StoreResultList>("Store PRL Body"); }
    StoreResultListHeader& Header() { return Built<StoreResultListHeader>("Store PRL Header"); }
    void Show(std::vector<StoreResultListRow> rows)
    {
        List().SetRows(std::move(rows));
        // SetRows alone does not tell the list; RowsChanged must follow it, or hover and the
        // "ListChanged" signal would not react to the new rows.
        List().RowsChanged();
    }

    Journal journal;
};

TEST_F(StoreResultListTest, TheColumnsShowNameDesignerInstrumentTypeAndThePackNameIsKept)
{
    Show({Row("Bass")});
    // Column 5 is past the last case of GetCellText and so gives an empty text; row 1 below is
    // past the single row.
    const std::vector<std::pair<int, std::string>> cells = {
        {0, "Bass"},      {1, "Bass designer"}, {2, "Bass instrument"},
        {3, "Bass type"}, {4, "Bass pack"},     {5, ""}};
    for (const auto& [column, text] : cells)
        EXPECT_EQ(List().GetCellText(0, column), text) << "column " << column;
    EXPECT_EQ(List().GetCellText(1, 0), "");
    EXPECT_EQ(List().RowAt(1), StoreResultListRow{});
}

TEST_F(StoreResultListTest, TheListsColumnsFillItsWidthAndTheHeadersFifthColumnFollowsTheFourth)
{
    const std::vector<ResultListColumn>& columns = List().Columns();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_FLOAT_EQ(
        std::accumulate(columns.begin(), columns.end(), 0.0f,
                        [](float sum, const ResultListColumn& c) { return sum + c.relativeWidth; }),
        1.0f);
    std::vector<ResultListColumn>& header = Header().Columns();
    ASSERT_EQ(header.size(), 5u);
    std::vector<std::string> titles;
    for (const ResultListColumn& column : header)
        titles.push_back(column.title);
    EXPECT_THAT(titles, ElementsAre("Name", "Designer", "Instrument", "Type", ""));
    // With a width of 1000 the fifth column's 0.5 becomes 500 pixels.
    ScaleColumns(header, 1000, 0);
    EXPECT_EQ(header[4].x, header[3].x + header[3].width);
    EXPECT_EQ(header[4].width, 500);
}

TEST_F(StoreResultListTest, ARefreshWithoutRowsEmptiesTheTableAndForgetsTheHoveredRow)
{
    Show({Row("Bass"), Row("Lead")});
    List().mouseMove(Testing::MouseAt(List(), {10.0f, 25.0f}));
    ASSERT_EQ(List().GetHoveredRow(), 1);
    // Recording starts after the first Show, so the one expected "ListChanged" comes from the
    // empty refresh.
    std::vector<std::string> changes;
    DeclarativeUI::Testing::RecordSignal<void()>(List(), "ListChanged", changes);

    Show({});

    EXPECT_EQ(List().GetRowCount(), 0);
    EXPECT_EQ(List().GetHoveredRow(), -1);
    EXPECT_THAT(changes, ElementsAre("ListChanged"));
}

TEST_F(StoreResultListTest, OneRowIsSelectedAtATimeAndDeleteAsksForNothing)
{
    Show({Row("Bass"), Row("Lead")});
    List().SetSelection({0}, false);
    // A command-click would add row 1 to the selection if several rows could be selected; here it
    // has to replace row 0.
    List().mouseUp(
        Testing::MouseAt(List(), {10.0f, 25.0f},
                         juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::commandModifier));
    EXPECT_THAT(List().GetSelection(), ElementsAre(1));

    EXPECT_FALSE(List().keyPressed(juce::KeyPress(juce::KeyPress::deleteKey)));
    // The click is the only event: neither SetSelection nor the refused Delete key may reach the
    // listener.
    EXPECT_THAT(journal.events, ElementsAre("row 1 kind 1"));
}

TEST_F(StoreResultListTest, EveryPresentRowCanBeActivated)
{
    Show({Row("Bass"), Row("Lead")});
    // Row 2 lies past the two rows, so activating it must leave no event.
    for (const int row : {0, 1, 2})
        List().OnRowClicked(ResultList::click, row, 0, {});
    EXPECT_THAT(journal.events, ElementsAre("row 0 kind 1", "row 1 kind 1"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
