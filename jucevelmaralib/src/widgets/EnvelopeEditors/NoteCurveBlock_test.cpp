/*
 * Checks the block format, the repair of bad counts and sizes, and the sampling of a curve at the
 * notes. Blocks are made with the writer and then altered in place, so that a failing read points
 * at the count or size alone.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

// Builds a valid three-point block and then overwrites its first four bytes, so the points are the
// same whatever count is asked for.
std::vector<std::uint8_t> BlockWithCount(std::uint32_t count)
{
    NoteCurve curve;
    curve.count = 3;
    curve.x[1] = 0.25f;
    curve.x[2] = 1.0f;
    curve.y[2] = 0.75f;
    curve.bend[1] = -4.0f;
    std::vector<std::uint8_t> bytes = WriteNoteCurve(curve);
    std::memcpy(bytes.data(), &count, sizeof(count));
    return bytes;
}

TEST(NoteCurveBlockTest, ABlockReadsBackAsWritten)
{
    const std::vector<std::uint8_t> bytes = BlockWithCount(3);
    ASSERT_EQ(bytes.size(), 384u);
    const NoteCurveLoad load = ReadNoteCurve(bytes.data(), bytes.size(), 32);
    EXPECT_FALSE(load.corrupted);
    EXPECT_EQ(load.curve.count, 3u);
    EXPECT_FLOAT_EQ(load.curve.x[1], 0.25f);
    EXPECT_FLOAT_EQ(load.curve.y[2], 0.75f);
    EXPECT_FLOAT_EQ(load.curve.bend[1], -4.0f);
    float y2 = 0.0f;
    // The y array starts at 4 + 32 x 4 = 132, and point 2 lies 2 x 4 bytes into it. Reading it
    // directly pins the layout, which a round trip alone would not.
    std::memcpy(&y2, bytes.data() + 132 + 8, sizeof(y2));
    EXPECT_FLOAT_EQ(y2, 0.75f) << "the y of point 2 at its offset";
}

TEST(NoteCurveBlockTest, ACountOutsideTheSlotsIsPulledInAndReportedAsCorrupted)
{
    struct Case {
        std::uint32_t stored;
        int maxPoints;
        std::uint32_t count;
    };
    // The last case has a limit above the 32 slots, so the slots decide and 1000 becomes 32.
    for (const Case c :
         {Case{0, 32, 2}, Case{1, 8, 2}, Case{40, 32, 32}, Case{9, 8, 8}, Case{1000, 64, 32}}) {
        const std::vector<std::uint8_t> bytes = BlockWithCount(c.stored);
        const NoteCurveLoad load = ReadNoteCurve(bytes.data(), bytes.size(), c.maxPoints);
        EXPECT_TRUE(load.corrupted) << c.stored;
        EXPECT_EQ(load.curve.count, c.count) << c.stored;
        EXPECT_FLOAT_EQ(load.curve.x[1], 0.25f) << "the points stay";
    }
}

TEST(NoteCurveBlockTest, ABlockOfAnotherSizeLoadsAsTheFlatTwoPointCurve)
{
    // Had the count been read from these bytes it would be pulled down to 32; the result of 2
    // shows that the size is checked first.
    const std::vector<std::uint8_t> bytes(100, 0xFF);
    const NoteCurveLoad load = ReadNoteCurve(bytes.data(), bytes.size(), 32);
    EXPECT_TRUE(load.corrupted);
    EXPECT_EQ(load.curve.count, 2u);
    EXPECT_FLOAT_EQ(load.curve.x[1], 1.0f);
    EXPECT_FLOAT_EQ(load.curve.y[0], 0.5f);
    EXPECT_TRUE(ReadNoteCurve(nullptr, 0, 32).corrupted);
}

TEST(NoteCurveBlockTest, NoteValuesFollowTheSegmentsAndKeepTheLastLevelPastTheLastPoint)
{
    // 127 x 100 pixels: one pixel per note. A straight fall from the top to the middle over
    // notes 0..50, then a bent rise to a quarter from the top at note 100.
    const std::vector<NotePoint> points{{0.0f, 0.0f}, {50.0f, 50.0f}, {100.0f, 25.0f}};
    const float bend = 3.0f;
    const std::array<float, kNoteCount> values = ComputeNoteValues(points, {0.0f, bend}, 127, 100);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[25], 0.75f);
    const float t = 0.5f;
    // Note 75 is halfway along the second segment: the bent fraction is about 0.182, so the row is
    // 50 - 25 x 0.182 = 45.44 and the value about 0.546.
    EXPECT_NEAR(values[75], 1.0f - (50.0f - 25.0f * std::expm1(bend * t) / std::expm1(bend)) / 100.0f, 1e-5f);
    EXPECT_FLOAT_EQ(values[100], 0.75f);
    // Note 127 is past the last point, at pixel 100, and keeps its row of 25.
    EXPECT_FLOAT_EQ(values[127], 0.75f);

    const std::vector<std::uint8_t> out = WriteNoteValues(values);
    ASSERT_EQ(out.size(), 512u);
    float note25 = 0.0f;
    std::memcpy(&note25, out.data() + 25 * 4, sizeof(note25));
    EXPECT_FLOAT_EQ(note25, 0.75f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
