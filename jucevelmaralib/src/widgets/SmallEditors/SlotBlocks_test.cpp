/*
 * Pins down the block conversions and the reordering with small literal cases. The table-driven
 * tests label their cases, so a failure names the input, while the colour test follows one value
 * through writing, reading and printing.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/SlotBlocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Order = std::vector<std::uint8_t>;

TEST(SlotBlocks, APermutationIsTheOrderAndAnythingElseIsRejected)
{
    struct Case {
        const char* what;
        Order block;
        bool valid;
    };
    // The empty block counts as a valid permutation: no byte breaks a rule, so the result holds an
    // empty order rather than no value. In {0, 3, 1} the 3 fails because three bytes allow 0 to 2.
    for (const Case& c : {Case{"permutation", {2, 0, 1}, true}, Case{"repeat", {0, 0, 1}, false},
                          Case{"out of range", {0, 3, 1}, false}, Case{"empty", {}, true}}) {
        const auto order = ReadSlotOrder(c.block.data(), c.block.size());
        EXPECT_EQ(order.has_value(), c.valid) << c.what;
        if (order) {
            EXPECT_EQ(*order, c.block) << c.what;
        }
    }
}

TEST(SlotBlocks, AMovedSlotGoesAfterAFollowingTargetAndBeforeAPrecedingOne)
{
    struct Case {
        const char* what;
        std::uint8_t dragged;
        std::uint8_t target;
        Order expected;
    };
    const Order order{0, 1, 2, 3};
    // Neighbours swap: taking 1 out of {0, 1, 2, 3} and putting it after 2 gives {0, 2, 1, 3}.
    // Slot 7 is not in the order, which therefore comes back unchanged.
    for (const Case& c :
         {Case{"forward", 0, 2, {1, 2, 0, 3}}, Case{"backward", 3, 1, {0, 3, 1, 2}},
          Case{"neighbour", 1, 2, {0, 2, 1, 3}}, Case{"itself", 2, 2, order}, Case{"unknown", 7, 1, order}})
        EXPECT_EQ(MoveInOrder(order, c.dragged, c.target), c.expected) << c.what;
}

TEST(SlotBlocks, PositionValuesSpanZeroToOne)
{
    EXPECT_FLOAT_EQ(SlotPositionValue(1, 3), 0.5f);
    EXPECT_FLOAT_EQ(SlotPositionValue(2, 3), 1.0f);
    EXPECT_FLOAT_EQ(SlotPositionValue(0, 1), 0.0f) << "one slot divides by nothing";
}

TEST(SlotBlocks, AColourTravelsLittleEndianAndPrintsWithoutLeadingZeros)
{
    const std::vector<std::uint8_t> block = WriteColourBlock(0x80123456u);
    EXPECT_EQ(block, (std::vector<std::uint8_t>{0x56, 0x34, 0x12, 0x80}));
    EXPECT_EQ(ReadColourBlock(block.data(), block.size()), 0x80123456u);
    // The size passed in decides, so three bytes are refused although the block holds four.
    EXPECT_EQ(ReadColourBlock(block.data(), 3), std::nullopt);
    EXPECT_EQ(ColourHexText(0xff000000u), "ff000000");
    EXPECT_EQ(ColourHexText(0x00000000u), "0");
    EXPECT_EQ(ColourHexText(0x0000ff00u), "ff00");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
