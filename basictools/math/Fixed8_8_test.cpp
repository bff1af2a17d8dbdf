/*
 * Pins both conversions with tables of literal inputs and results, compared exactly: 256 is a
 * power of two, so scaling by it adds no rounding error and no tolerance is needed.
 */
#include "basictools/math/Fixed8_8.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Velmara::DbToFixed8_8;
using Velmara::Fixed8_8ToDb;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Fixed8_8, LevelsAreTruncatedTowardZeroAndLimitedToSixteenBits)
{
    // 127.99 x 256 is about 32765.4, so truncation gives 32765; -0.001 x 256 is -0.256 and becomes
    // 0, where rounding down would give -1.
    const struct {
        float db;
        bool minusInfinityIsMinimum;
        std::int16_t word;
    } cases[] = {
        {12.0f, true, 3072},    {-26.0f, true, -6656},    {-0.5f, true, -128},
        {-0.001f, true, 0},     {200.0f, true, 32767},    {-200.0f, true, -32768},
        {-6.5f, true, -1664},   {127.99f, false, 32765},  {-kInfinity, true, -32768},
        {-kInfinity, false, 0}, {kInfinity, true, 32767}, {kInfinity, false, 32767},
        {kNaN, true, -32768},   {kNaN, false, -32768},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(DbToFixed8_8(entry.db, entry.minusInfinityIsMinimum), entry.word)
            << entry.db << " " << entry.minusInfinityIsMinimum;
}

TEST(Fixed8_8, WordsAreReadAsSignedLevelsWithinTheirRange)
{
    // -2560 / 256 is -10 and lies inside its range; 256 / 256 is 1 and is cut to the maximum 0.
    const struct {
        std::int16_t word;
        float minimum;
        float maximum;
        float db;
    } cases[] = {
        {-2560, -76.0f, 0.0f, -10.0f},   // 0xF600
        {256, -76.0f, 0.0f, 0.0f},       // above the maximum
        {-32768, -76.0f, 0.0f, -76.0f},  // silence at the floor
        {-128, -20.0f, 12.0f, -0.5f},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Fixed8_8ToDb(entry.word, entry.minimum, entry.maximum), entry.db) << entry.word;
}

}  // namespace
