/*
 * Checks the stepping rules for rows and banks with small fixed counts. The bank-stepping tests
 * pass a recorder as the choose callback, so they verify both the result and which banks were
 * tried on the way.
 */
#include "jucevelmaralib/src/SampleBrowser/BrowserSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(BrowserSteps, WrapStepFollowsTheSelection)
{
    struct Case {
        const char* what;
        int selected, target, count;
        std::size_t expected;
    };
    // The last case pins the one answer outside the list: from row 0 the target comes back
    // unchanged, and -1 as a size_t is the largest value, far above the count.
    const Case cases[] = {
        {"none selected, next", -1, 1, 5, 0},
        {"none selected, to the last", -1, 5, 5, 4},
        {"none selected, back", -1, -1, 5, 0},
        {"first, to the count", 0, 5, 5, 4},
        {"first, next", 0, 1, 5, 1},
        {"middle, next", 2, 1, 5, 3},
        {"last, next wraps", 4, 1, 5, 0},
        {"middle, back", 2, -1, 5, 1},
        {"first, back is out of range", 0, -1, 5, static_cast<std::size_t>(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WrapStep(c.selected, c.target, c.count), c.expected);
    }
}

TEST(BrowserSteps, NeighbourBanksWrapBothWays)
{
    EXPECT_EQ(NeighbourBank(-1, 4, -1), 0);
    EXPECT_EQ(NeighbourBank(-1, 4, +1), 0);
    EXPECT_EQ(NeighbourBank(0, 4, -1), 3);
    EXPECT_EQ(NeighbourBank(2, 4, -1), 1);
    EXPECT_EQ(NeighbourBank(3, 4, +1), 0);
    // With a single bank the next one is that bank itself: (0 + 1) % 1 is 0.
    EXPECT_EQ(NeighbourBank(0, 1, +1), 0);
}

// Banks 0..4 where only the ones listed hold samples; records the banks chosen.
struct Banks {
    std::vector<int> full;
    std::vector<int> chosen{};
    bool Choose(int bank)
    {
        chosen.push_back(bank);
        return std::find(full.begin(), full.end(), bank) != full.end();
    }
};

TEST(BrowserSteps, SteppingSkipsEmptyBanksInEitherDirection)
{
    Banks next{.full = {0, 3}};
    EXPECT_EQ(StepToBankWithSamples(0, 5, +1, [&](int b) { return next.Choose(b); }), 3);
    EXPECT_EQ(next.chosen, (std::vector<int>{1, 2, 3}));

    Banks previous{.full = {0, 3}};
    // Bank 0 holds samples as well, but the step leaves it first and reaches 3 before coming
    // round.
    EXPECT_EQ(StepToBankWithSamples(0, 5, -1, [&](int b) { return previous.Choose(b); }), 3);
    EXPECT_EQ(previous.chosen, (std::vector<int>{4, 3}));
}

TEST(BrowserSteps, SteppingGivesUpWhenEveryBankIsEmpty)
{
    Banks empty;
    EXPECT_EQ(StepToBankWithSamples(2, 5, +1, [&](int b) { return empty.Choose(b); }), std::nullopt);
    // One choice more than the five banks: 3, 4, 0, 1, 2, 3.
    EXPECT_EQ(empty.chosen.size(), 6u);
    // A count of 0 returns before choosing, so the record stays at six.
    EXPECT_EQ(StepToBankWithSamples(-1, 0, +1, [&](int b) { return empty.Choose(b); }), std::nullopt);
    EXPECT_EQ(empty.chosen.size(), 6u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
