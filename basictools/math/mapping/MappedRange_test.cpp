/*
 * Checks ranges through their public conversions, then the text made from values. Expected numbers
 * follow from the range arithmetic: the mapped position times the span, plus the minimum. Limits
 * and precisions are set directly in the public fields, while mappings go in through SetMapping,
 * which also refreshes the cached pointer and flag.
 */
#include "basictools/math/mapping/MappedRange.h"

#include "basictools/math/mapping/FormatFloat.h"
#include "basictools/math/mapping/MappingFactory.h"
#include "basictools/math/mapping/TablePotardMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmara::MappingTools;
using Velmara::JuceVelmaraLib::FormatFloat;
using Velmara::JuceVelmaraLib::FormatRangeValue;

TEST(MappedRange, DefaultRangeIsTheIdentity)
{
    const MappedRange range;
    for (float x : {0.0f, 0.25f, 1.0f}) {
        EXPECT_FLOAT_EQ(range.ToValue(x), x);
        EXPECT_FLOAT_EQ(range.ToNormalised(x), x);
    }
    EXPECT_FLOAT_EQ(range.ToValue(1.5f), 1.0f);
    EXPECT_EQ(FormatRangeValue(range, 0.25f, 0), "0.250");
}

TEST(MappedRange, ScalesClampsAndInverts)
{
    // A zero-width range has no position to recover, so 0 is expected.
    MappedRange flat;
    flat.mMin = flat.mMax = 10.0f;
    EXPECT_FLOAT_EQ(flat.ToNormalised(3.0f), 0.0f);

    MappedRange descending;
    descending.mMin = 1.0f;
    descending.mMax = 0.0f;
    EXPECT_FLOAT_EQ(descending.ToNormalised(0.25f), 0.75f);
    // -3 is first limited to the lower bound 0, which is the mMax end and so position 1.
    EXPECT_FLOAT_EQ(descending.ToNormalised(-3.0f), 1.0f);

    MappedRange inverted;
    inverted.mMin = -10.0f;
    inverted.mMax = 10.0f;
    inverted.mInverted = true;
    EXPECT_FLOAT_EQ(inverted.ToValue(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(inverted.ToNormalised(10.0f), 0.0f);

    MappedRange squared;
    squared.mMin = 0.0f;
    squared.mMax = 100.0f;
    squared.SetMapping(CreatePotardMapping("X(2)"));
    // 0.5 squared is 0.25, and 0.25 of the 0..100 span is 25.
    EXPECT_FLOAT_EQ(squared.ToValue(0.5f), 25.0f);
    EXPECT_FLOAT_EQ(squared.ToNormalised(25.0f), 0.5f);
}

TEST(MappedRange, AbsoluteMappingsAreNotScaled)
{
    TablePotardMapping table({1.0f, 2.0f, 4.0f});
    MappedRange range;
    range.mMin = 100.0f;
    range.mMax = 200.0f;
    range.SetMapping(MappingHolder(&table));
    EXPECT_TRUE(range.IsAbsolute());
    // 0.75 of the table's two intervals is 1.5, halfway between 2 and 4; scaling that to 100..200
    // would have given 400.
    EXPECT_FLOAT_EQ(range.ToValue(0.75f), 3.0f);
    EXPECT_FLOAT_EQ(range.ToNormalised(5.0f), 1.0f);  // the table's infinite result, clamped
}

TEST(MappedRange, CopiesOwnTheirMappingAndMovesLeaveLinear)
{
    MappedRange source;
    source.mMin = 2.0f;
    source.mMax = 4.0f;
    source.SetMapping(CreatePotardMapping("X(2)"));

    MappedRange copy(source);
    EXPECT_NE(&copy.GetMapping(), &source.GetMapping());
    // Replacing the source's mapping shows whether the copy still depends on it.
    source.SetMapping(CreatePotardMapping("reverse"));
    EXPECT_FLOAT_EQ(copy.ToValue(0.5f), 2.5f);  // still X(2)

    MappedRange target;
    target = std::move(copy);
    // Range and mapping both arrived: 0.25 x (4 - 2) + 2 = 2.5.
    EXPECT_FLOAT_EQ(target.ToValue(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(copy.ToValue(0.5f), 3.0f);  // linear over its old 2..4
    EXPECT_FLOAT_EQ(copy.mMin, 2.0f);
    EXPECT_FLOAT_EQ(copy.mMax, 4.0f);
}

struct FormatCase {
    float value;
    int precision;
    std::string text;
};

TEST(FormatFloat, RoundsAndChoosesPrecision)
{
    // -2.5 expects -3, where rounding halves to even would give -2. 1e30 prints the exact value of
    // the nearest float, 31 digits, which fits the 64-byte buffer.
    const std::vector<FormatCase> cases = {
        {0.0004f, -1, "0.00"}, {0.5f, -1, "0.500"},
        {5.0f, -1, "5.00"},    {50.0f, -1, "50.0"},
        {500.0f, -1, "500"},   {-0.0001f, 2, "0.00"},
        {2.345f, 2, "2.35"},   {-2.5f, 0, "-3"},
        {-12.25f, 1, "-12.3"}, {1e30f, 0, "1000000015047466219876688855040"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatFloat(c.value, c.precision), c.text) << c.value << " " << c.precision;
}

struct RangeFormatCase {
    int precision;
    int finePrecision;
    float value;
    int mode;
    std::string text;
};

TEST(FormatRangeValue, UsesThePrecisionOfItsMode)
{
    // Precision -1 with 5.0 resolves to two decimals, so "5.000" loses one zero. With 2 and 1 the
    // fine precision is the smaller, so nothing is trimmed and two decimals are printed.
    const std::vector<RangeFormatCase> cases = {
        {1, 3, 1.2f, 2, "1.2"}, {1, 3, 1.25f, 2, "1.250"}, {0, 2, 3.0f, 2, "3"},     {2, 1, 3.0f, 2, "3.00"},
        {1, 3, 1.2f, 0, "1.2"}, {1, 3, 1.2f, 1, "1.200"},  {-1, 3, 5.0f, 2, "5.00"}, {0, 2, 3.5f, 2, "3.50"},
    };
    for (const RangeFormatCase& c : cases) {
        MappedRange range;
        range.mPrecision = c.precision;
        range.mFinePrecision = c.finePrecision;
        EXPECT_EQ(FormatRangeValue(range, c.value, c.mode), c.text)
            << c.precision << "/" << c.finePrecision << " " << c.value << " mode " << c.mode;
    }
}
