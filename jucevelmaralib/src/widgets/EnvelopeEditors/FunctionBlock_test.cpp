/*
 * Checks the byte layout of the function block in both directions, and which damaged blocks are
 * refused. Input blocks are put together by hand in Block instead of by the writer, so a mistake
 * shared by reader and writer would still show.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

// `count` is written as given, whether or not `values` or `size` agree with it, which is how the
// damaged blocks below are made. Values that do not fit are cut off and unused bytes stay 0.
std::vector<std::uint8_t> Block(std::int32_t count, const std::vector<float>& values, std::size_t size = 868)
{
    std::vector<std::uint8_t> bytes(size, 0);
    std::memcpy(bytes.data(), &count, std::min<std::size_t>(size, 4));
    std::memcpy(bytes.data() + 4, values.data(),
                std::min(4 * values.size(), size - std::min<std::size_t>(size, 4)));
    return bytes;
}

float FloatAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    float value = 0.0f;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

TEST(FunctionBlockTest, ThreeRecordsGiveThreePointsWithTheirBends)
{
    // The third float of a record is the curve: 0.5 is straight and gives bend 0, 1 gives the
    // largest bend, 1000.
    const auto bytes = Block(3, {0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 0.0f, 0.5f});
    const FunctionBlockLoad load = ReadFunctionBlock(bytes.data(), bytes.size());
    EXPECT_FALSE(load.corrupted);
    ASSERT_EQ(load.points.size(), 3u);
    EXPECT_FLOAT_EQ(load.points[1].x, 0.5f);
    EXPECT_FLOAT_EQ(load.points[1].y, 1.0f);
    EXPECT_FLOAT_EQ(load.points[0].bend, 0.0f);
    EXPECT_FLOAT_EQ(load.points[1].bend, 1000.0f);
    EXPECT_FLOAT_EQ(load.points[2].bend, 0.0f);
}

TEST(FunctionBlockTest, ACountOfZeroIsAnEmptyFunctionNotACorruptOne)
{
    const auto bytes = Block(0, {});
    const FunctionBlockLoad load = ReadFunctionBlock(bytes.data(), bytes.size());
    EXPECT_FALSE(load.corrupted);
    EXPECT_TRUE(load.points.empty());
}

TEST(FunctionBlockTest, ABlockThatCannotHoldItsPointsIsCorrupted)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The counts fail on different limits: 10 bytes leave 6 after the count, less than one record;
    // 30 bytes leave room for 2 records, not 3; the block for 80 records is long enough for 73 but
    // passes the limit of 72. In the NaN case the first record is good, so it also shows that
    // points already read are dropped.
    const Case cases[] = {
        {"a point in 10 bytes", Block(1, {}, 10)},
        {"under the count", Block(0, {}, 3)},
        {"count 1000", Block(1000, {})},
        {"a negative count", Block(-1, {})},
        {"73 points in a larger block", Block(73, {}, 4 + 12 * 80)},
        {"3 points in 30 bytes", Block(3, {}, 30)},
        {"a NaN level", Block(2, {0.0f, 0.0f, 0.5f, 1.0f, nan, 0.5f})},
        {"an infinite curve", Block(1, {0.0f, 0.0f, inf})},
        {"a finite curve whose bend is infinite", Block(1, {0.0f, 0.5f, -1.7e38f})},
    };
    for (const Case& c : cases) {
        const FunctionBlockLoad load = ReadFunctionBlock(c.bytes.data(), c.bytes.size());
        EXPECT_TRUE(load.corrupted) << c.what;
        EXPECT_TRUE(load.points.empty()) << c.what;
    }
    EXPECT_TRUE(ReadFunctionBlock(nullptr, 868).corrupted);
}

TEST(FunctionBlockTest, AWrittenBlockHoldsTheCountTheRecordsAndZeroesAfter)
{
    const std::vector<FunctionPoint> points{{0.0f, 0.25f, 0.0f}, {0.5f, 1.0f, -1000.0f}};
    const auto bytes = WriteFunctionBlock(points, 868);
    ASSERT_EQ(bytes.size(), 868u);
    std::int32_t count = 0;
    std::memcpy(&count, bytes.data(), 4);
    EXPECT_EQ(count, 2);
    // Record 0 starts at byte 4, with y at 8 and its curve at 12; record 1 starts at 16, with its
    // curve at 24, and ends at 28.
    EXPECT_FLOAT_EQ(FloatAt(bytes, 8), 0.25f);
    EXPECT_FLOAT_EQ(FloatAt(bytes, 12), 0.5f);
    EXPECT_FLOAT_EQ(FloatAt(bytes, 24), 0.0f) << "bend -1000 is curve 0";
    EXPECT_TRUE(std::all_of(bytes.begin() + 28, bytes.end(), [](std::uint8_t b) { return b == 0; }));
    const FunctionBlockLoad load = ReadFunctionBlock(bytes.data(), bytes.size());
    ASSERT_EQ(load.points.size(), 2u);
    EXPECT_FLOAT_EQ(load.points[1].bend, -1000.0f);
}

TEST(FunctionBlockTest, AWrittenBlockNeverPassesTheBufferNorItsParameter)
{
    const std::vector<FunctionPoint> points(80, FunctionPoint{0.5f, 0.5f, 0.0f});
    struct Case {
        std::size_t size;
        std::size_t written;
        std::int32_t count;
    };
    // 80 points meet three limits: the 72-point maximum, the 36 bytes left after the count in a
    // 40-byte block, and a block that holds the count alone.
    for (const Case c : {Case{4000, 868, 72}, Case{40, 40, 3}, Case{4, 4, 0}}) {
        const auto bytes = WriteFunctionBlock(points, c.size);
        ASSERT_EQ(bytes.size(), c.written) << c.size;
        std::int32_t count = -1;
        std::memcpy(&count, bytes.data(), 4);
        EXPECT_EQ(count, c.count) << c.size;
    }
    // Three bytes cannot hold even the count, so nothing is written, not even a zeroed block.
    EXPECT_TRUE(WriteFunctionBlock(points, 3).empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
