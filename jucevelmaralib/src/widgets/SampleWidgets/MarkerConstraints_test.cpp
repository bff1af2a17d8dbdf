/*
 * Checks the marker rules with tables of moves and the gap functions with single values. Each
 * table row holds the positions before a move, the move with its rules, and all four positions
 * expected after it. ExpectEachMove runs a table through either DragMarker or ConstrainMarker,
 * which share a signature, so drags and parameter values are tested the same way. The returned set
 * of pushed markers is checked in a test of its own.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerConstraints.h"

#include <gtest/gtest.h>

#include <span>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::array<bool, kMarkerCount> kAllBound{true, true, true, true};
// Stands for a sample whose loop markers have no parameter, so a push must leave them alone.
constexpr std::array<bool, kMarkerCount> kSampleOnly{true, true, false, false};

// The argument order is that of MarkerKind, because the values fill the array by index.
MarkerPositions At(float start, float end, float loopStart, float loopEnd)
{
    return MarkerPositions{{start, end, loopStart, loopEnd}};
}

// One row of a table. Rules left out of a row's initializer keep their defaults, so the loop size
// is preserved only where the row says so.
struct MoveCase {
    const char* what;
    MarkerPositions before;
    MarkerKind kind;
    float to;
    MarkerRules rules;
    MarkerPositions after;
};

// Compares all four markers, so an unwanted push of a marker the case is not about fails too. The
// float comparison tolerates the rounding of sums such as 0.55 + 0.1.
void ExpectPositions(const MarkerPositions& actual, const MarkerPositions& expected, const char* what)
{
    for (std::size_t k = 0; k < kMarkerCount; ++k)
        EXPECT_FLOAT_EQ(actual.values[k], expected.values[k]) << what << ", marker " << k;
}

using MoveFunction = MarkerMoves (*)(MarkerPositions&, MarkerKind, float, const MarkerRules&);

void ExpectEachMove(std::span<const MoveCase> cases, MoveFunction move)
{
    for (const MoveCase& c : cases) {
        // The move changes positions in place, so it works on a copy of the constant row.
        MarkerPositions positions = c.before;
        move(positions, c.kind, c.to, c.rules);
        ExpectPositions(positions, c.after, c.what);
    }
}

// Covers both directions of pushing, the gap at each end, unbound loop markers and the preserved
// loop size.
TEST(DragMarker, KeepsTheMarkersInOrder)
{
    // In the first row the loop end goes to 0.65, since 0.6 is less than a gap past the new start.
    // In the row that preserves the loop size, 0.7 + 0.3 is cut to the end at 0.9, and the loop
    // start may stay at 0.7 because 0.9 - 0.1 leaves it room.
    const MoveCase cases[] = {
        {"the start dragged past the loop start pushes it, and the loop end a gap past it",
         At(0, 1, 0.2f, 0.6f),
         MarkerKind::sampleStart,
         0.55f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0.55f, 1, 0.55f, 0.65f)},
        {"the start stops a gap before the end",
         At(0, 1, 0, 1),
         MarkerKind::sampleStart,
         0.95f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0.9f, 1, 0.9f, 1)},
        {"loop markers without parameters stay",
         At(0, 1, 0.2f, 0.6f),
         MarkerKind::sampleStart,
         0.7f,
         {.gap = 0.1f, .bound = kSampleOnly},
         At(0.7f, 1, 0.2f, 0.6f)},
        {"the end dragged below the loop end pulls both loop markers",
         At(0, 1, 0.5f, 0.8f),
         MarkerKind::sampleEnd,
         0.55f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0, 0.55f, 0.45f, 0.55f)},
        {"the end stops a gap after the start",
         At(0.5f, 1, 0.5f, 1),
         MarkerKind::sampleEnd,
         0.2f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0.5f, 0.6f, 0.5f, 0.6f)},
        {"the loop start stays a gap before the loop end",
         At(0, 1, 0.2f, 0.6f),
         MarkerKind::loopStart,
         0.9f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0, 1, 0.5f, 0.6f)},
        {"the loop start stays after the start",
         At(0.3f, 1, 0.4f, 0.6f),
         MarkerKind::loopStart,
         0.1f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0.3f, 1, 0.3f, 0.6f)},
        {"preserving the loop size carries the loop end, at most to the end",
         At(0, 0.9f, 0.2f, 0.5f),
         MarkerKind::loopStart,
         0.7f,
         {.gap = 0.1f, .bound = kAllBound, .preserveLoopSize = true, .preservedLength = 0.3f},
         At(0, 0.9f, 0.7f, 0.9f)},
        {"the loop end stays a gap after the loop start and before the end",
         At(0, 0.8f, 0.2f, 0.6f),
         MarkerKind::loopEnd,
         0.95f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0, 0.8f, 0.2f, 0.8f)},
        {"the loop end never goes below a gap after the loop start",
         At(0, 1, 0.2f, 0.6f),
         MarkerKind::loopEnd,
         0.0f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0, 1, 0.2f, 0.3f)},
    };
    ExpectEachMove(cases, DragMarker);
}

// A marker counts as moved only when its value changes, and the dragged marker is not reported at
// all.
TEST(DragMarker, TellsWhichOtherMarkersMoved)
{
    MarkerPositions positions = At(0, 1, 0.2f, 0.6f);
    const MarkerMoves moves =
        DragMarker(positions, MarkerKind::sampleStart, 0.3f, {.gap = 0.1f, .bound = kAllBound});
    // The start at 0.3 has passed the loop start at 0.2 and takes it along.
    EXPECT_TRUE(moves.test(IndexOf(MarkerKind::loopStart)));
    EXPECT_FALSE(moves.test(IndexOf(MarkerKind::loopEnd))) << "0.6 is already past 0.3 + 0.1";
    EXPECT_FALSE(moves.test(IndexOf(MarkerKind::sampleStart)));
}

// These rows differ from a drag in how far the loop markers are pushed: to the moved marker
// itself, without a gap.
TEST(ConstrainMarker, AParameterValueKeepsTheSameLimitsButPushesOnlyToItself)
{
    // In the first row a drag would put the loop end at 0.6 instead of 0.5. In the third, a drag
    // would pull the loop start down to 0.4 instead of 0.5.
    const MoveCase cases[] = {
        {"the start pushes the loop end only to itself",
         At(0, 1, 0.2f, 0.4f),
         MarkerKind::sampleStart,
         0.5f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0.5f, 1, 0.5f, 0.5f)},
        {"the start stops a gap before the end",
         At(0, 0.5f, 0, 0.5f),
         MarkerKind::sampleStart,
         0.8f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0.4f, 0.5f, 0.4f, 0.5f)},
        {"the end pulls the loop start only to itself",
         At(0, 1, 0.6f, 0.8f),
         MarkerKind::sampleEnd,
         0.5f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0, 0.5f, 0.5f, 0.5f)},
        {"the loop start between the start and a gap before the loop end",
         At(0.2f, 1, 0.3f, 0.5f),
         MarkerKind::loopStart,
         0.9f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0.2f, 1, 0.4f, 0.5f)},
        {"the loop end between a gap after the loop start and the end",
         At(0, 0.7f, 0.3f, 0.5f),
         MarkerKind::loopEnd,
         0.9f,
         {.gap = 0.1f, .bound = kAllBound},
         At(0, 0.7f, 0.3f, 0.7f)},
    };
    ExpectEachMove(cases, ConstrainMarker);
}

// Both functions give 0 below one frame, where a division would be meaningless or by zero, and
// stop at 1 when the minimum is longer than the sample.
TEST(MarkerGap, FollowsTheSampleLength)
{
    EXPECT_FLOAT_EQ(GapFromMilliseconds(1.0f, 44100.0, 44100.0), 0.001f);
    EXPECT_FLOAT_EQ(GapFromMilliseconds(1.0f, 0.5, 44100.0), 0.0f) << "under one frame";
    // 100 ms are 4410 frames here, 441 times the sample, before the cap.
    EXPECT_FLOAT_EQ(GapFromMilliseconds(100.0f, 10.0, 44100.0), 1.0f) << "at most the whole sample";
    EXPECT_FLOAT_EQ(GapFromFrames(100, 1000.0), 0.1f);
    EXPECT_FLOAT_EQ(GapFromFrames(100, 0.0), 0.0f);
    // The uncapped ratio would be 5.
    EXPECT_FLOAT_EQ(GapFromFrames(5000, 1000.0), 1.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
