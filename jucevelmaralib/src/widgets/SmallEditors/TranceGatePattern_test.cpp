/*
 * Checks the pattern edits and the drag logic on plain data, with no component or mouse event
 * involved. Patterns are written and compared as text, one character per step, while ties are set
 * and read separately because the text does not show them. The drag tests play a press, moves and
 * a release by step number; the last test covers the byte blocks in which patterns are stored.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGatePattern.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

// "x" on, "." off for the first `count` steps.
std::string Steps(const TranceGatePattern& pattern)
{
    std::string text;
    for (int i = 0; i < pattern.count; ++i)
        text += pattern.IsOn(i) ? 'x' : '.';
    return text;
}

// A character other than "x" is an off step; ties start clear and the count is the length of the
// text.
TranceGatePattern Pattern(const std::string& steps)
{
    TranceGatePattern pattern;
    pattern.count = static_cast<int>(steps.size());
    for (int i = 0; i < pattern.count; ++i)
        pattern.Set(i, steps[static_cast<std::size_t>(i)] == 'x');
    return pattern;
}

TEST(TranceGatePattern, TheStepCountRunsFromTwoToThirtyTwo)
{
    struct Case {
        float value;
        int count;
    };
    // Items 0, 1, 14, 29 and 30 of 31, each as index / 30. For 29 the product with 31 is 29.97,
    // truncated to 29, which means 31 steps.
    for (const Case& c : {Case{0.0f, 2}, Case{1.0f / 30.0f, 3}, Case{14.0f / 30.0f, 16},
                          Case{29.0f / 30.0f, 31}, Case{1.0f, 32}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TranceGatePattern::CountFromValue(c.value), c.count);
    }
}

TEST(TranceGatePattern, RotatesWithinTheStepCount)
{
    TranceGatePattern pattern = Pattern("xx..");
    pattern.Set(4, true);  // beyond the count: untouched
    pattern.Rotate(false);
    EXPECT_EQ(Steps(pattern), ".xx.");
    EXPECT_TRUE(pattern.IsOn(4));
    // Two left turns: ".xx." becomes "xx.." and then "x..x", the first step wrapping to the end.
    pattern.Rotate(true);
    pattern.Rotate(true);
    EXPECT_EQ(Steps(pattern), "x..x");
}

TEST(TranceGatePattern, DuplicatingRepeatsThePatternWithoutATieAcrossTheSeam)
{
    TranceGatePattern pattern = Pattern("x..xx..x");
    // Steps 7 and 8 are both on after the copy, so tie 7 would merge the two halves if it were
    // kept. Tie 3 reappears at 3 + 8 = 11.
    pattern.Tie(7, true);
    pattern.Tie(3, true);
    ASSERT_TRUE(pattern.Duplicate());
    EXPECT_EQ(pattern.count, 16);
    EXPECT_EQ(Steps(pattern), "x..xx..xx..xx..x");
    EXPECT_EQ(pattern.ties[7], 0);
    EXPECT_EQ(pattern.ties[11], 1);
    TranceGatePattern wide = Pattern(std::string(20, 'x'));
    EXPECT_FALSE(wide.Duplicate());
    EXPECT_EQ(wide.count, 20);
}

TEST(TranceGatePattern, TiedOnStepsFormOneRun)
{
    TranceGatePattern pattern = Pattern("xxx.x");
    pattern.Tie(0, true);
    pattern.Tie(1, true);
    pattern.Tie(3, true);  // from an off step: no run
    EXPECT_EQ(pattern.Runs(), (std::vector<std::pair<int, int>>{{0, 2}, {3, 3}, {4, 4}}));
}

TEST(GateDrag, PaintsNeighboursUndoesThemBackwardsAndPaintsOnPastThePress)
{
    TranceGatePattern pattern = Pattern("........");
    GateDrag drag;
    EXPECT_TRUE(drag.Press(pattern, 3, false));
    for (const int step : {4, 5, 6})
        EXPECT_TRUE(drag.Move(pattern, step, false));
    EXPECT_EQ(Steps(pattern), "...xxxx.");
    // Going back from 6 to 5 undoes step 6, the one left, and keeps step 5.
    EXPECT_TRUE(drag.Move(pattern, 5, false));
    EXPECT_EQ(Steps(pattern), "...xxx..");
    drag.Move(pattern, 4, false);
    drag.Move(pattern, 3, false);
    EXPECT_EQ(Steps(pattern), "...x....");
    // The undo ended at the pressed step 3, so moving on in the same direction paints again.
    drag.Move(pattern, 2, false);
    EXPECT_EQ(Steps(pattern), "..xx....");
    EXPECT_FALSE(drag.Release(pattern, 2, false));
}

TEST(GateDrag, AJumpAcrossTheRingOnlyMovesTheAnchor)
{
    TranceGatePattern pattern = Pattern("........");
    GateDrag drag;
    drag.Press(pattern, 1, false);
    // Step 5 is no neighbour of 1: it stays off but becomes the place the next move is measured
    // from.
    EXPECT_FALSE(drag.Move(pattern, 5, false));
    EXPECT_EQ(Steps(pattern), ".x......");
    EXPECT_TRUE(drag.Move(pattern, 6, false)) << "a neighbour of the new anchor";
    EXPECT_EQ(Steps(pattern), ".x....x.");
}

TEST(GateDrag, ALeftDragFromAnOnStepTiesAndARightDragErasesWithTheTies)
{
    TranceGatePattern pattern = Pattern("xx.x....");
    GateDrag drag;
    // The press changes nothing; the moves tie 0 to 1, switch step 2 on and tie 1 to 2. Step 3 is
    // on as well, but tie 2 is clear, so the run ends at 2.
    EXPECT_FALSE(drag.Press(pattern, 0, false));
    drag.Move(pattern, 1, false);
    drag.Move(pattern, 2, false);
    drag.Release(pattern, 2, false);
    EXPECT_EQ(drag.GetMode(), 0);
    EXPECT_EQ(pattern.Runs().front(), (std::pair<int, int>{0, 2}));
    EXPECT_TRUE(drag.Press(pattern, 2, true));
    drag.Move(pattern, 3, true);
    EXPECT_EQ(Steps(pattern), "xx......");
    EXPECT_EQ(pattern.ties[1], 0);
    EXPECT_EQ(pattern.ties[2], 0);
}

TEST(GateDrag, AClickOnAnOnStepSwitchesItOffAtTheRelease)
{
    TranceGatePattern pattern = Pattern("xx..");
    pattern.Tie(0, true);
    GateDrag drag;
    // The press leaves the on step alone; the release switches it off and drops tie 0, which led
    // into it.
    EXPECT_FALSE(drag.Press(pattern, 1, false));
    EXPECT_TRUE(drag.Release(pattern, 1, false));
    EXPECT_EQ(Steps(pattern), "x...");
    EXPECT_EQ(pattern.ties[0], 0);
}

TEST(PatternBlocks, OnlyBlocksOfTheirSizeDecode)
{
    // A 17-byte block is the length followed by 16 steps, so byte 16 is steps[15].
    std::vector<std::uint8_t> block(17, 0);
    block[0] = 8;
    block[16] = 1;
    const std::optional<RhythmicPattern> pattern = DecodePattern(block);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->length, 8);
    EXPECT_EQ(pattern->steps[15], 1);
    EXPECT_EQ(EncodePattern(*pattern)[16], 1);
    EXPECT_TRUE(DecodePattern(std::vector<std::uint8_t>(65, 1)));
    for (const std::size_t size : {0u, 16u, 66u})
        EXPECT_FALSE(DecodePattern(std::vector<std::uint8_t>(size, 1))) << size;
    EXPECT_TRUE(DecodeGateBytes(std::vector<std::uint8_t>(32, 1)));
    EXPECT_FALSE(DecodeGateBytes(std::vector<std::uint8_t>(31, 1)));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
