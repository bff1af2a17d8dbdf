/*
 * Checks the parameter layout arithmetic and the knob grid geometry with small numbers that can be
 * worked out by hand. The slot tests share kFourByThree, whose two accepted id counts are 6 and
 * 13. The grid tests start from Grid, which fills in a complete input, and change just the fields
 * they are about. Expected sizes are written as sums of knobs, gaps and margins, so a failure
 * shows which term is off.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamLayout.h"
#include "jucevelmaralib/src/ModulationQuickEdit/KnobGridLayout.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Two per slot needs 2 * 3 = 6 ids, three per slot 4 + 3 * 3 = 13.
const ModulationCounts kFourByThree{.nbSrc = 4, .nbDest = 3, .srcLimit = 2};

TEST(SlotsLayout, TheDeclaredCountChoosesTheLayout)
{
    const SlotsLayout three = SlotsLayout::Choose(13, kFourByThree);
    EXPECT_TRUE(three.threePerSlot);
    EXPECT_EQ(three.AmountPosition(2, 1), 19) << "4 + (2 + 1 * 3) * 3";
    EXPECT_THAT(three.DeclaredNames(),
                ElementsAre("src0-activated", "src1-activated", "src2-activated", "src3-activated",
                            "dest0-amount-first", "dest0-src-first", "dest0-activated-first",
                            "dest1-amount-first", "dest1-src-first", "dest1-activated-first",
                            "dest2-amount-first", "dest2-src-first", "dest2-activated-first"));

    const SlotsLayout two = SlotsLayout::Choose(6, kFourByThree);
    EXPECT_FALSE(two.threePerSlot);
    EXPECT_EQ(two.AmountPosition(2, 1), 10) << "(2 + 1 * 3) * 2";
    EXPECT_THAT(two.DeclaredNames(),
                ElementsAre("dest0-amount-first", "dest0-src-first", "dest1-amount-first", "dest1-src-first",
                            "dest2-amount-first", "dest2-src-first"));
}

TEST(SlotsLayout, AnyOtherCountIsRefusedNamingBoth)
{
    // The neighbours of 6 and 13, and zero. ADD_FAILURE doesn't end the test, so the remaining
    // counts are still tried.
    for (std::size_t count : {0, 5, 7, 12, 14}) {
        try {
            SlotsLayout::Choose(count, kFourByThree);
            ADD_FAILURE() << count << " accepted";
        } catch (const CException& e) {
            EXPECT_THAT(e.what(),
                        StartsWith("[ModulationSlotsParamController] Must declare 6 or  13 param ids"))
                << count;
        }
    }
}

TEST(SlotsLayout, FurtherSlotsDeriveFromTheFirstSlotSlotMajor)
{
    const std::vector<DerivedSlotParam> derived =
        DerivedSlotParams(SlotsLayout::Choose(13, {.nbSrc = 4, .nbDest = 3, .srcLimit = 3}));
    // Slots 1 and 2, three destinations, three parameters each.
    ASSERT_EQ(derived.size(), 2u * 3u * 3u);
    EXPECT_EQ(derived[0].name, "dest0-INTERNAL-amount-1");
    EXPECT_EQ(derived[0].firstName, "dest0-amount-first");
    EXPECT_EQ(derived[2].name, "dest0-INTERNAL-bypass-1");
    EXPECT_EQ(derived[2].firstName, "dest0-activated-first");
    // Slot 1 fills entries 0 to 8 for its three destinations, so slot 2 starts at 9.
    EXPECT_EQ(derived[9].name, "dest0-INTERNAL-amount-2");
    EXPECT_EQ(derived[9].idOffset, 2);
    // With one slot per destination, the declared parameters are the whole list.
    EXPECT_TRUE(DerivedSlotParams(SlotsLayout::Choose(6, {.nbSrc = 4, .nbDest = 3, .srcLimit = 1})).empty());
}

TEST(MatrixCellId, AddressesBasePlusDestTimesSourcesPlusSource)
{
    // Eight sources make each destination a run of 8 ids: source 2 on destination 5 is 100 + 5 * 8
    // + 2 = 142.
    const ModulationCounts eight{.nbSrc = 8, .nbDest = 8, .srcLimit = 8};
    struct Case {
        const char* what;
        int first;
        std::uint32_t source, dest;
        int id;
        MatrixCellFault fault;
    };
    for (const Case& c : {
             Case{"source 2 on destination 5", 100, 2, 5, 142, MatrixCellFault::none},
             Case{"last cell", 100, 7, 7, 163, MatrixCellFault::none},
             Case{"absent first", -1, 2, 5, -1, MatrixCellFault::none},
             Case{"source out of range", 100, 8, 0, -1, MatrixCellFault::sourceOutOfRange},
             Case{"destination out of range", 100, 0, 8, -1, MatrixCellFault::destOutOfRange},
         }) {
        MatrixCellFault fault = MatrixCellFault::none;
        EXPECT_EQ(MatrixCellId(c.first, c.source, c.dest, eight, &fault), c.id) << c.what;
        EXPECT_EQ(fault, c.fault) << c.what;
    }
}

TEST(SourceSelector, ZeroIsNoSourceAndKIsSourceKMinusOne)
{
    EXPECT_EQ(SourceSelectorValue(-1, 4), 0.0f);
    EXPECT_EQ(SourceSelectorValue(2, 4), 0.75f);
    EXPECT_EQ(SourceSelectorIndex(0.75f, 4), 3);
    // A third has no exact float form, so this checks the rounding to the nearest index.
    EXPECT_EQ(SourceSelectorIndex(1.0f / 3.0f, 3), 1);
    EXPECT_EQ(SourceSelectorIndex(0.0f, 4), 0);
}

// Knobs of 60 with a space of 4 give a pitch of 64, and a margin of 10 puts the first knob at 10 +
// 4 = 14. The sidechain flags set the number of modulations, all without a sidechain here.
KnobGridInput Grid(int modulations)
{
    KnobGridInput in;
    in.knobSize = 60;
    in.sidechainKnobSize = 30;
    in.space = 4;
    in.margin = 10;
    in.backgroundMargin = 15;
    in.maxPerRow = 4;
    in.sidechains.assign(static_cast<std::size_t>(modulations), false);
    in.sidechainFeatures = true;
    in.dropArea = {200, 100, 40, 20};
    in.parentWidth = 800;
    in.parentHeight = 600;
    return in;
}

TEST(KnobGrid, SevenModulationsMakeFourThenThreeCentred)
{
    const KnobGrid grid = LayOutKnobGrid(Grid(7));
    const int pitch = 64;
    const int first = 10 + 4;
    std::vector<GridPoint> expected;
    for (int c = 0; c < 4; ++c)
        expected.push_back({first + c * pitch, first});
    // The second row has one knob fewer than the first, so it is shifted by half a pitch: its
    // knobs start at 14 + 32 = 46.
    for (int c = 1; c < 4; ++c)
        expected.push_back({first + c * pitch - pitch / 2, first + pitch});
    EXPECT_EQ(grid.knobs, expected);
    // Four knobs have five gaps, counting the outer two, and a margin of 10 on either side: 240 +
    // 20 + 20 = 280.
    const int width = 4 * 60 + 5 * 4 + 20;
    const int height = 2 * 60 + 3 * 4 + 20;
    EXPECT_EQ(grid.background, (GridRect{15, 15, width, height}));
    // The background is centred on the drop area and the editor is larger by 15 on each side, so x
    // is 200 - 120 - 15 = 65. Its y of 104 puts the background's top at 119, one pixel above the
    // drop area's bottom edge at 120.
    EXPECT_EQ(grid.editor,
              (GridRect{200 - (width - 40) / 2 - 15, 100 + 20 - 15 - 1, width + 30, height + 30}));
}

TEST(KnobGrid, TheWidthFollowsTheNumberOfKnobs)
{
    const KnobGrid grid = LayOutKnobGrid(Grid(2));
    EXPECT_EQ(grid.background.width, 2 * 60 + 3 * 4 + 20);
    EXPECT_EQ(grid.knobs, (std::vector<GridPoint>{{14, 14}, {78, 14}}));
}

TEST(KnobGrid, OpensAboveWithoutRoomBelowAndStaysInsideTheParent)
{
    KnobGridInput in = Grid(1);
    // One knob makes an editor of 60 + 8 + 20 + 30 = 118 square. Below the drop area it would
    // start at 564 and end at 682, past the parent's 600.
    in.dropArea = {-50, 560, 40, 20};
    const KnobGrid grid = LayOutKnobGrid(in);
    EXPECT_EQ(grid.editor.y, 560 - grid.editor.height + 1);
    // Centring alone would give -50 - 24 - 15 = -89, which is held at the left edge.
    EXPECT_EQ(grid.editor.x, 0);
    in.dropArea.x = 790;
    // Centring gives 790 - 24 - 15 = 751, and 751 + 118 passes 800, so x becomes 682.
    EXPECT_EQ(LayOutKnobGrid(in).editor.x, 800 - grid.editor.width);
}

TEST(KnobGrid, SidechainBandsGoUnderTheRowsThatNeedThem)
{
    KnobGridInput in = Grid(6);
    // Index 5 is in the second row, as the first holds indices 0 to 3.
    in.sidechains[5] = true;
    KnobGrid grid = LayOutKnobGrid(in);
    EXPECT_EQ(grid.background.height, 2 * 60 + 3 * 4 + 20 + 30) << "one band, for row 1";
    EXPECT_EQ(grid.knobs[4].y, 14 + 64) << "no band above row 1";

    in.sidechains[5] = false;
    in.sourceDragInProgress = true;
    grid = LayOutKnobGrid(in);
    EXPECT_EQ(grid.background.height, 2 * 60 + 3 * 4 + 20 + 2 * 30)
        << "every row reserves a band while dragging";
    // The first row's band now pushes the second row down by the sidechain knob size.
    EXPECT_EQ(grid.knobs[4].y, 14 + 64 + 30);

    // The drag is still on, so this shows that the missing features alone remove the bands.
    in.sidechainFeatures = false;
    EXPECT_EQ(LayOutKnobGrid(in).background.height, 2 * 60 + 3 * 4 + 20) << "no drop zones, no bands";
}

TEST(KnobGrid, PlaceholdersFollowTheModulations)
{
    KnobGridInput in = Grid(1);
    in.placeholders = 1;
    // The placeholder takes the cell that a second modulation would have.
    EXPECT_EQ(LayOutKnobGrid(in).knobs, (std::vector<GridPoint>{{14, 14}, {78, 14}}));
    // A single modulation counts as forced together with a provisional one, and an empty editor
    // even without it.
    EXPECT_TRUE(IsLayoutForced(1, true));
    EXPECT_TRUE(IsLayoutForced(0, false));
    EXPECT_FALSE(IsLayoutForced(2, true));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
