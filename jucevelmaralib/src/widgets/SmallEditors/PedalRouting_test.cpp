/*
 * Checks the slot list and the cables drawn from it, for a chain of slots and for an empty board.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/PedalRouting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using PedalKind = PedalCable::Kind;

TEST(PedalRouting, TheActiveSlotsAreChainedFromTheInputToTheOutput)
{
    // The effects at positions 1 and 2 are on, giving slots 2 and 3 after the pedal's 0. The
    // unused slot 1 is skipped, so a link runs from 0 straight to 2.
    const std::vector<int> active = ActivePedalSlots(1, {0, 3, 2, 0});
    EXPECT_THAT(active, ElementsAre(0, 2, 3));
    EXPECT_THAT(VisiblePedalCables(active, true),
                ElementsAre(PedalCable{PedalKind::kIn, 0}, PedalCable{PedalKind::kLink, 0, 2},
                            PedalCable{PedalKind::kLink, 2, 3}, PedalCable{PedalKind::kOut, 3}));
    // A single slot has no link, only its input and output.
    EXPECT_EQ(VisiblePedalCables({2}, false).back(), (PedalCable{PedalKind::kDirectOut, 2}));
}

TEST(PedalRouting, AnEmptyBoardShowsOnlyTheNoStompCableOfItsRouting)
{
    EXPECT_THAT(ActivePedalSlots(0, {0, 0}), ElementsAre());
    EXPECT_THAT(VisiblePedalCables({}, true), ElementsAre(PedalCable{PedalKind::kNoStomp}));
    EXPECT_THAT(VisiblePedalCables({}, false), ElementsAre(PedalCable{PedalKind::kNoStompDirect}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
