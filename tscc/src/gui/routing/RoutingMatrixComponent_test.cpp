/*
 * Exercises the routing grid from attribute text through to parameter writes. The group parser is
 * checked on its own. The fixture registers a parameter for each crossing of names, builds a
 * matrix from markup, and lets a test drive it through slots, mouse events or parameter changes.
 * Results are read back from cell bounds and states, a journal of emitted signals, the log and the
 * recorded writes. Parameters have to exist before the matrix is built, because a cell without its
 * parameter makes the build fail.
 */
#include "tscc/src/gui/routing/RoutingMatrixComponent.h"

#include "tscc/src/gui/routing/MatrixButton.h"
#include "tscc/src/gui/routing/testing/RoutingTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/windows/CustomShapedComponent.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using DUI::Testing::CallSlot;
using DUI::Testing::RecordSignal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Names of entries and groups of one side of a routing attribute.
std::vector<std::string> NamesOf(const std::string& text)
{
    // The total is not used here; the parser just needs somewhere to count. Each group name
    // precedes its entries, so "A:1,2" gives A, 1, 2.
    int count = 0;
    std::vector<std::string> names;
    for (const RoutingGroup& group : BuildRoutingGroups(text, count)) {
        names.push_back(group.name);
        for (const RoutingEntry& entry : group.entries)
            names.push_back(entry.name);
    }
    return names;
}

TEST(RoutingGroups, AttributeTextsGiveGroupsWithRunningEntryIndexes)
{
    // A comparable copy of what the parser returns, holding names and global indexes only. The
    // positions within a group are left out because the loop below checks them against the running
    // sizes.
    struct Group {
        std::string name;
        std::vector<std::pair<std::string, int>> entries;  // name, global index
        bool operator==(const Group&) const = default;
    };
    // Global indexes run on across groups, so in the first case B's only entry gets 2, not 0. A
    // group with nothing after its colon is still kept, with an empty entry list.
    const struct {
        const char* text;
        std::vector<Group> groups;
    } cases[] = {
        {"A:1,2;B:3", {{"A", {{"1", 0}, {"2", 1}}}, {"B", {{"3", 2}}}}},
        {";;A:1;", {{"A", {{"1", 0}}}}},
        {"X,Y", {{"X,Y", {{"X", 0}, {"Y", 1}}}}},
        {"A:", {{"A", {}}}},
    };
    for (const auto& c : cases) {
        int count = 0;
        std::vector<Group> groups;
        for (const RoutingGroup& group : BuildRoutingGroups(c.text, count)) {
            // The check comes before the append, so the number of groups read so far is the index
            // expected. The entries below are checked the same way.
            EXPECT_EQ(group.index, static_cast<int>(groups.size())) << c.text;
            Group& read = groups.emplace_back(Group{group.name, {}});
            for (const RoutingEntry& entry : group.entries) {
                EXPECT_EQ(entry.indexInGroup, static_cast<int>(read.entries.size())) << c.text;
                read.entries.emplace_back(entry.name, entry.globalIndex);
            }
        }
        EXPECT_EQ(groups, c.groups) << c.text;
    }
}

class RoutingMatrixTest : public RoutingBuilderTest {
protected:
    // Every parameter the matrix may bind: each destination name with each source name.
    void AddParameters(const std::string& sources, const std::string& destinations)
    {
        // Group names take part as well as entry names, since group cells are bound to parameters
        // too: "A:1,2" with "D:O1" gives 2 x 3 = 6 names. Existing names are skipped, which keeps
        // values a test set before calling Make and copes with a group named like its entry.
        for (const std::string& destination : NamesOf(destinations))
            for (const std::string& source : NamesOf(sources))
                if (!params.IdOf("Matrix_" + destination + "_" + source))
                    params.Add("Matrix_" + destination + "_" + source);
    }
    RoutingMatrixComponent& Make(const std::string& sources, const std::string& destinations,
                                 const std::string& extra = "")
    {
        // The parameters come first because the build looks them up. The extra text is pasted in
        // as further attributes. The w and h given here do not fix the final size, which follows
        // from the cells.
        AddParameters(sources, destinations);
        const bool built =
            BuildComponents(R"(<routing-matrix title="M" x="0" y="0" w="300" h="200" routing-sources=")" +
                            sources + "\" routing-dests=\"" + destinations + "\" " + extra + "/>");
        EXPECT_TRUE(built) << builder->GetLastError();
        return dynamic_cast<RoutingMatrixComponent&>(Component("M"));
    }
    std::vector<std::pair<std::string, float>> WritesOf(const std::string& text) const
    {
        // Keeps just names and values, so that tests can compare whole lists, including the order
        // of the writes.
        std::vector<std::pair<std::string, float>> found;
        for (const ParamWrite& write : params.WritesTo(text))
            found.emplace_back(write.name, write.value);
        return found;
    }
    // Presses the cell at `from` (cell-local), drags to `to` (matrix coordinates) and releases.
    static void Drag(RoutingMatrixComponent& matrix, MatrixButton& cell, juce::Point<float> from,
                     juce::Point<float> to)
    {
        // Mouse events carry cell-local positions, so the target is shifted by the cell's origin:
        // (95,60) for a cell at (10,10) becomes (85,50). The press point stays in `from` for all
        // three events, as a real drag would report it.
        const juce::Point<float> local = to - cell.getPosition().toFloat();
        cell.mouseDown(MouseEventOf(cell, from, from, false));
        cell.mouseDrag(MouseEventOf(cell, local, from, true));
        EXPECT_TRUE(matrix.GetDragLine().isVisible());
        cell.mouseUp(MouseEventOf(cell, local, from, true));
        // The line belongs to the matrix and may show only between the first drag and the release.
        EXPECT_FALSE(matrix.GetDragLine().isVisible());
    }
};

int CountCells(const std::function<MatrixButton*(int, int)>& find)
{
    // Probes indexes 0 to 7 on both axes, so a null result must be given for missing cells, and
    // cells at index 8 or above would not be counted.
    int count = 0;
    for (int first = 0; first < 8; ++first)
        for (int second = 0; second < 8; ++second)
            count += find(first, second) != nullptr ? 1 : 0;
    return count;
}

TEST_F(RoutingMatrixTest, EveryCrossingOfEntriesAndGroupsHasItsCellAndParameter)
{
    RoutingMatrixComponent& matrix = Make("A:1,2;B:3,4", "OUT:OUT1,OUT2");
    // Four source entries in two groups cross two destination entries in one group: 4 x 2 entry
    // cells, 2 x 2 source group cells, 4 x 1 destination group cells and 2 x 1 pairs.
    EXPECT_EQ(CountCells([&](int s, int d) { return matrix.FindCell(s, d); }), 8);
    EXPECT_EQ(CountCells([&](int s, int d) { return matrix.FindSourceGroupCell(s, d); }), 4);
    EXPECT_EQ(CountCells([&](int s, int d) { return matrix.FindDestinationGroupCell(s, d); }), 4);
    EXPECT_EQ(CountCells([&](int s, int d) { return matrix.FindGroupPairCell(s, d); }), 2);

    MatrixButton* first = matrix.FindCell(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Cell0,0");
    EXPECT_EQ(first->GetParamName(-1), "Matrix_OUT1_1");
    // Entry indexes are global, so source 3 is "4" in group B. The lookups below mix the two
    // kinds: a group index picks a group name and an entry index an entry name.
    EXPECT_EQ(matrix.FindCell(3, 1)->GetParamName(-1), "Matrix_OUT2_4");
    EXPECT_EQ(matrix.FindSourceGroupCell(1, 0)->GetParamName(-1), "Matrix_OUT1_B");
    EXPECT_EQ(matrix.FindDestinationGroupCell(2, 0)->GetParamName(-1), "Matrix_OUT_3");
    EXPECT_EQ(matrix.FindGroupPairCell(1, 0)->GetParamName(-1), "Matrix_OUT_B");
    EXPECT_FALSE(first->IsGroupCell());
    EXPECT_TRUE(matrix.FindGroupPairCell(1, 0)->IsGroupCell());
}

TEST_F(RoutingMatrixTest, DefaultsPlaceTheCellsAfterTheGroupMarginsAndSizeTheMatrix)
{
    RoutingMatrixComponent& matrix = Make("A:1,2", "D:O1");
    // The first cell starts one group margin (10) in from both edges. The second follows at 10 +
    // 20 + 5 = 35, a cell width and a cell margin further.
    EXPECT_EQ(matrix.FindCell(0, 0)->getBounds(), juce::Rectangle<int>(10, 10, 20, 10));
    EXPECT_EQ(matrix.FindCell(1, 0)->getBounds(), juce::Rectangle<int>(35, 10, 20, 10));
    // The last cell ends at 35 + 20 = 55 and a closing group margin makes 65; the height is 10 +
    // 10 + 10.
    EXPECT_EQ(matrix.getWidth(), 65);
    EXPECT_EQ(matrix.getHeight(), 30);
    EXPECT_TRUE(matrix.FindCell(0, 0)->isVisible());
    EXPECT_FALSE(matrix.FindGroupPairCell(0, 0)->isVisible());
}

TEST_F(RoutingMatrixTest, CollapsedGroupsTakeOneWideColumnOneMarginApart)
{
    RoutingMatrixComponent& matrix = Make("A:1;B:2;C:3", "D:O1", R"(sources-groups-collapsed-at-init="1,2")");
    // Group A's cell ends at 30, so the next group starts at 40 after a margin of 10. A collapsed
    // cell is 60 wide, which puts the third at 40 + 60 + 10 = 110 and the right edge at 110 + 60 +
    // 10 = 180.
    EXPECT_EQ(matrix.FindCell(0, 0)->getBounds(), juce::Rectangle<int>(10, 10, 20, 10));
    EXPECT_EQ(matrix.FindSourceGroupCell(1, 0)->getBounds(), juce::Rectangle<int>(40, 10, 60, 10));
    EXPECT_EQ(matrix.FindSourceGroupCell(2, 0)->getBounds(), juce::Rectangle<int>(110, 10, 60, 10));
    EXPECT_FALSE(matrix.FindCell(1, 0)->isVisible());
    EXPECT_EQ(matrix.getWidth(), 180);
}

TEST_F(RoutingMatrixTest, AHiddenGroupLeavesTheGridAtTheNextLayout)
{
    RoutingMatrixComponent& matrix = Make("A:1;B:2", "D:O1");
    // Hiding alone does not move or hide cells; the collapse below is a change that lays the grid
    // out again, and only then does group A go.
    CallSlot<void(int)>(matrix, "HideSrcGroup", 0);
    EXPECT_TRUE(matrix.FindCell(0, 0)->isVisible());
    CallSlot<void(int)>(matrix, "CollapseDestGroup", 0);
    EXPECT_FALSE(matrix.FindCell(0, 0)->isVisible());
    EXPECT_FALSE(matrix.FindDestinationGroupCell(0, 0)->isVisible());
    // With A gone, B's entry takes the first column, but it keeps its global index 1.
    EXPECT_EQ(matrix.FindDestinationGroupCell(1, 0)->getBounds(), juce::Rectangle<int>(10, 10, 20, 10));
}

TEST_F(RoutingMatrixTest, ExpandSignalsTellOnlyChanges)
{
    RoutingMatrixComponent& matrix = Make("A:1;B:2", "D:O1,O2");
    std::vector<std::string> journal;
    RecordSignal<void(int)>(matrix, "ExpandOrCollapseSrcGroup_1", journal);
    RecordSignal<void(int)>(matrix, "ExpandOrCollapseDestGroup_0", journal);
    // The group starts out expanded, so this changes nothing and must stay silent.
    CallSlot<void(int)>(matrix, "ExpandSrcGroup", 1);
    EXPECT_THAT(journal, IsEmpty());
    CallSlot<void(int)>(matrix, "CollapseSrcGroup", 1);
    // The order of the words in the slot name matters: value 1 collapses here and value 2 expands,
    // while value 3 expands through the slot named the other way round.
    CallSlot<void(int, int)>(matrix, "CollapseOrExpandDestGroup", 0, 1);
    CallSlot<void(int, int)>(matrix, "CollapseOrExpandDestGroup", 0, 2);
    CallSlot<void(int, int)>(matrix, "ExpandOrCollapseSrcGroup", 1, 3);
    EXPECT_THAT(journal, ElementsAre("ExpandOrCollapseSrcGroup_1(0)", "ExpandOrCollapseDestGroup_0(0)",
                                     "ExpandOrCollapseDestGroup_0(1)", "ExpandOrCollapseSrcGroup_1(1)"));
    // An index without a group is logged once and otherwise ignored.
    CallSlot<void(int)>(matrix, "CollapseSrcGroup", 7);
    EXPECT_THAT(Lines("Invalid index 7"), ::testing::SizeIs(1));
}

TEST_F(RoutingMatrixTest, DisabledEntriesShowAtTheUpdateAndEnablingLeavesNoRecord)
{
    RoutingMatrixComponent& matrix = Make("A:1,2", "D:O1,O2");
    // Only a record is made here, so the cells stay enabled until the update slot runs.
    CallSlot<void(int, int)>(matrix, "DisableSource", 0, 1);
    EXPECT_TRUE(matrix.FindCell(1, 0)->isEnabled());
    CallSlot<void()>(matrix, "UpdateDisabledEntries");
    // Source entry 1 is a column, so its cells in both rows go off while column 0 stays on.
    EXPECT_FALSE(matrix.FindCell(1, 0)->isEnabled());
    EXPECT_FALSE(matrix.FindCell(1, 1)->isEnabled());
    EXPECT_TRUE(matrix.FindCell(0, 1)->isEnabled());
    CallSlot<void(int, int)>(matrix, "EnableSource", 0, 1);
    CallSlot<void()>(matrix, "UpdateDisabledEntries");
    EXPECT_TRUE(matrix.FindCell(1, 0)->isEnabled());
    // The enabling record is used up: a later disable of a destination stands alone.
    CallSlot<void(int, int, int)>(matrix, "EnableOrDisableDest", 0, 0, 0);
    // A last value of 0 means disable. Only row 0 is affected now, and cell (1,1) shows that
    // source 1 is no longer held back.
    CallSlot<void()>(matrix, "UpdateDisabledEntries");
    EXPECT_FALSE(matrix.FindCell(0, 0)->isEnabled());
    EXPECT_TRUE(matrix.FindCell(1, 1)->isEnabled());
    CallSlot<void(int, int)>(matrix, "DisableSource", 0, 5);
    EXPECT_THAT(Lines("Slot DisableSource called with invalid entry index 5"), ::testing::SizeIs(1));
}

TEST_F(RoutingMatrixTest, ADiagonalDragSetsTheRunUpToTheFirstDisabledCell)
{
    const struct {
        const char* name;
        int disabledDestination;  // -1: none
        std::vector<std::pair<std::string, float>> writes;
    } cases[] = {
        {"all reachable",
         -1,
         {{"Matrix_O1_1", 1.0f}, {"Matrix_O2_2", 1.0f}, {"Matrix_O3_3", 1.0f}, {"Matrix_O4_4", 1.0f}}},
        {"third row disabled", 2, {{"Matrix_O1_1", 1.0f}, {"Matrix_O2_2", 1.0f}}},
    };
    for (const auto& c : cases) {
        // Each case needs fresh parameters, or values and writes from the previous drag would leak
        // into its list.
        ResetWithNewParameters();
        RoutingMatrixComponent& matrix = Make("S:1,2,3,4", "D:O1,O2,O3,O4");
        if (c.disabledDestination >= 0) {
            // The record must be applied before the drag, which looks at the cells' enabled state.
            CallSlot<void(int, int)>(matrix, "DisableDest", 0, c.disabledDestination);
            CallSlot<void()>(matrix, "UpdateDisabledEntries");
        }
        // From the middle of the first cell (10,10) to the last cell's box (85,55).
        Drag(matrix, *matrix.FindCell(0, 0), {10.0f, 5.0f}, {95.0f, 60.0f});
        // Setting entries also updates the source group cells, whose names end in the group name
        // S. They are dropped here to leave the entry writes; in the second case the run stops at
        // row 3, so O4_4 is absent although its cell is enabled.
        std::vector<std::pair<std::string, float>> entryWrites;
        for (const auto& write : WritesOf("Matrix_O"))
            if (write.first.back() != 'S')
                entryWrites.push_back(write);
        EXPECT_EQ(entryWrites, c.writes) << c.name;
    }
}

TEST_F(RoutingMatrixTest, AStraightDownDragReachesTheColumnsTheDistanceCovers)
{
    RoutingMatrixComponent& matrix = Make("S:1,2,3", "D:O1,O2,O3");
    // 30 pixels down from the first cell: the columns up to x = 20 + 30 = 50 are reached.
    Drag(matrix, *matrix.FindCell(0, 0), {10.0f, 5.0f}, {20.0f, 45.0f});
    // Columns start at 10, 35 and 60, so a reach of 50 takes in two of them. The third cell of the
    // diagonal stays unset even though the pointer ends in the third row.
    std::vector<std::pair<std::string, float>> entryWrites;
    for (const auto& write : WritesOf("Matrix_O"))
        if (write.first.back() != 'S')
            entryWrites.push_back(write);
    EXPECT_THAT(entryWrites, ElementsAre(std::pair<std::string, float>{"Matrix_O1_1", 1.0f},
                                         std::pair<std::string, float>{"Matrix_O2_2", 1.0f}));
}

TEST_F(RoutingMatrixTest, GroupCellsFollowTheEntryCellsTheyStandFor)
{
    RoutingMatrixComponent& matrix = Make("A:1,2", "D:O1", R"(sources-groups-collapsed-at-init="0")");
    // One entry change turns on three cells: its source group, its destination group and the pair
    // of both.
    params.Change("Matrix_O1_2", 1.0f);
    EXPECT_TRUE(matrix.FindSourceGroupCell(0, 0)->GetToggleState());
    EXPECT_THAT(WritesOf("_A"), ElementsAre(std::pair<std::string, float>{"Matrix_O1_A", 1.0f},
                                            std::pair<std::string, float>{"Matrix_D_A", 1.0f}));
    EXPECT_THAT(WritesOf("Matrix_D_"), ElementsAre(std::pair<std::string, float>{"Matrix_D_2", 1.0f},
                                                   std::pair<std::string, float>{"Matrix_D_A", 1.0f}));
    // Clearing the log leaves only what comes next. The group cells for A are already on, so the
    // second entry writes nothing but its own destination group cell.
    params.writes.clear();
    params.Change("Matrix_O1_1", 1.0f);
    EXPECT_THAT(WritesOf("Matrix_"), ElementsAre(std::pair<std::string, float>{"Matrix_D_1", 1.0f}));
    params.writes.clear();
    // Turning off entry 2 clears D_2 alone, because entry 1 still holds A's cells on. Those go off
    // with the last entry.
    params.Change("Matrix_O1_2", 0.0f);
    params.Change("Matrix_O1_1", 0.0f);
    EXPECT_FALSE(matrix.FindSourceGroupCell(0, 0)->GetToggleState());
    EXPECT_THAT(WritesOf("Matrix_"), ElementsAre(std::pair<std::string, float>{"Matrix_D_2", 0.0f},
                                                 std::pair<std::string, float>{"Matrix_O1_A", 0.0f},
                                                 std::pair<std::string, float>{"Matrix_D_1", 0.0f},
                                                 std::pair<std::string, float>{"Matrix_D_A", 0.0f}));
}

TEST_F(RoutingMatrixTest, AtStartAGroupCellIsWrittenOnlyWhenItDiffersFromItsEntries)
{
    // Values are set before the build, so the matrix meets them at its start; Make leaves these
    // existing parameters as they are.
    AddParameters("A:1,2", "D:O1");
    params["Matrix_D_1"].value = 1.0f;  // stale: the entry below it is not connected
    params["Matrix_O1_2"].value = 1.0f;
    Make("A:1,2", "D:O1");
    // O1_2 is on, so D_2, O1_A and the pair D_A must become 1, while D_1 has no connected entry
    // and drops to 0.
    EXPECT_THAT(WritesOf("Matrix_"), ElementsAre(std::pair<std::string, float>{"Matrix_D_A", 1.0f},
                                                 std::pair<std::string, float>{"Matrix_D_1", 0.0f},
                                                 std::pair<std::string, float>{"Matrix_D_2", 1.0f},
                                                 std::pair<std::string, float>{"Matrix_O1_A", 1.0f}));
}

TEST_F(RoutingMatrixTest, ClickingAGroupCellExpandsItsGroupsWithoutToggling)
{
    RoutingMatrixComponent& matrix = Make("A:1,2", "D:O1,O2", R"(sources-groups-collapsed-at-init="0")");
    std::vector<std::string> journal;
    RecordSignal<void(int)>(matrix, "ExpandOrCollapseSrcGroup_0", journal);
    MatrixButton& cell = *matrix.FindSourceGroupCell(0, 0);
    // Press and release at the same point make a click and not a drag.
    cell.mouseDown(MouseEventOf(cell, {5.0f, 5.0f}, {5.0f, 5.0f}, false));
    cell.mouseUp(MouseEventOf(cell, {5.0f, 5.0f}, {5.0f, 5.0f}, false));
    EXPECT_THAT(journal, ElementsAre("ExpandOrCollapseSrcGroup_0(1)"));
    EXPECT_TRUE(matrix.FindCell(0, 0)->isVisible());
    // The click changes the layout only; the routing parameters stay as they were.
    EXPECT_THAT(WritesOf("Matrix_"), IsEmpty());
}

TEST_F(RoutingMatrixTest, EntryCellsTellTheirColumnAndRowOfTheHover)
{
    RoutingMatrixComponent& matrix = Make("A:1;B:2,3", "C:O1;D:O2,O3");
    std::vector<std::string> journal;
    RecordSignal<void(int)>(matrix, "MouseHoverCol_1_2", journal);
    RecordSignal<void(int)>(matrix, "MouseHoverRow_1_1", journal);
    // Source entry 2 is the second of group 1 and destination entry 1 the first of group 1. The
    // signal names count groups from 0 but entries from 1, hence Col_1_2 and Row_1_1.
    MatrixButton& cell = *matrix.FindCell(2, 1);
    cell.mouseEnter(MouseEventOf(cell, {1.0f, 1.0f}, {1.0f, 1.0f}, false));
    cell.mouseExit(MouseEventOf(cell, {1.0f, 1.0f}, {1.0f, 1.0f}, false));
    // A cell for whole groups has no single row or column, so entering it must add nothing to the
    // journal.
    MatrixButton& group = *matrix.FindGroupPairCell(1, 1);
    group.mouseEnter(MouseEventOf(group, {1.0f, 1.0f}, {1.0f, 1.0f}, false));
    EXPECT_THAT(journal, ElementsAre("MouseHoverCol_1_2(1)", "MouseHoverRow_1_1(1)", "MouseHoverCol_1_2(0)",
                                     "MouseHoverRow_1_1(0)"));
}

TEST_F(RoutingMatrixTest, MalformedElementsAreRefusedWithTheirReason)
{
    const struct {
        std::string element;
        std::string error;
    } cases[] = {
        {R"(<routing-matrix title="M" routing-sources="A:1"/>)",
         "RoutingMatrixComponent must have routing-dests attribute."},
        {R"(<routing-matrix title="M" routing-dests="D:O1" routing-sources=""/>)",
         "RoutingMatrixComponent must have routing-sources attribute."},
        {R"(<routing-matrix title="M" routing-dests="D:O1" routing-sources="A:9"/>)",
         "Parameter name \"Matrix_O1_9\" not found for component M"},
        {R"(<routing-matrix title="M" routing-dests="D:O1" routing-sources="A:1" sources-groups-collapsed-at-init="x"/>)",
         "stoi"},
    };
    // One valid crossing is registered, so the element naming source 9 fails on the missing
    // parameter and the last one on its non-numeric group index.
    AddParameters("A:1", "D:O1");
    for (const auto& c : cases) {
        // A fresh builder for each element keeps an earlier error from being matched; the
        // parameters survive it.
        Reset();
        EXPECT_FALSE(BuildComponents(c.element)) << c.element;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error)) << c.element;
    }
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
