/*
 * Tests how mappings are built from tags and numbers, then the curves of the built mappings and
 * the table mapping. Factory errors are checked by message prefix, because the text of a
 * CException goes on after the message. Curves are pinned at known points in both directions, and
 * a round trip over many tags covers positions between them. The tests share helpers and case
 * structs but no state.
 */
#include "basictools/math/mapping/MappingFactory.h"

#include "basictools/core/CException.h"
#include "basictools/math/mapping/TablePotardMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Velmara::MappingTools;

namespace {

constexpr float kTolerance = 1e-5f;

// Returns the message thrown for a tag, or an empty string when construction succeeds, which then
// fails the prefix checks of the callers.
std::string ErrorOf(const std::string& tag)
{
    try {
        CreatePotardMapping(tag);
    } catch (const Velmara::CException& error) {
        return error.what();
    }
    return "";
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

struct TagCase {
    std::string tag;
    float order;
    float center;
};

TEST(CreatePotardMapping, ReadsOrderAndCenterOfWellFormedTags)
{
    // A space before the center does no harm, as std::stof skips leading blanks. Inverse and
    // StToFreq report their two numbers back as order and center.
    const std::vector<TagCase> cases = {
        {"X(2)", 2.0f, 0.0f},  // X reports no center
        {"X", 1.0f, 0.0f},
        {"BipolarVariableCenterInvPow(2,0.3)", 2.0f, 0.3f},
        {"BipolarVariableCenterInvPow(2, 0.3)", 2.0f, 0.3f},
        {"X(2)junk", 2.0f, 0.0f},  // the inner text "2)jun" reads as 2
        {"Inverse(1,10)", 1.0f, 10.0f},
        {"StToFreq(440,13)", 440.0f, 13.0f},
        {"Harmonic(4)", 4.0f, 0.0f},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.tag);
        MappingHolder holder = CreatePotardMapping(c.tag);
        ASSERT_NE(holder.Get(), nullptr);
        EXPECT_FLOAT_EQ(holder.Get()->GetOrder(), c.order);
        EXPECT_FLOAT_EQ(holder.Get()->GetCenter(), c.center);
    }
}

TEST(CreatePotardMapping, BuildsFixedKindsWithoutReadingNumbers)
{
    // The text after the parenthesis would be refused for other types; these names match before
    // any number is read.
    for (const std::string tag : {"PotA", "PotA(abc)", "EnveloppeTime(", "MixerTime", "VuMeter"}) {
        SCOPED_TRACE(tag);
        EXPECT_NE(CreatePotardMapping(tag).Get(), nullptr);
    }
    EXPECT_NEAR(CreatePotardMapping("PotA(abc)").Get()->GetOrder(), 4.4294891357421875f, 0.0f);
}

TEST(CreatePotardMapping, RefusesMalformedAndUnknownTags)
{
    const std::string malformed = "Not well formed mapping tag ";
    const std::string expected = " - Expected: Type(Order,Center), where order is a float and type "
                                 "can be X,InvX,Exp,BipolarExp,BipolarX";
    // "X(2" loses its last character as if that were the parenthesis, which leaves nothing to
    // read. "X(1e99)" exceeds the float range, and "X(2,)" has an empty center.
    for (const std::string tag : {"X()", "X(abc)", "X(2", "linear(abc)", "Foo(abc)", "X(1e99)", "X(2,)"}) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(StartsWith(ErrorOf(tag), malformed + tag + expected)) << ErrorOf(tag);
    }
    // Names are compared by exact case. "Linear" gets the default numbers first, so it fails in
    // the lookup and not as malformed.
    EXPECT_TRUE(StartsWith(ErrorOf("Linear"), "Potard Mapping not found Linear("));
    EXPECT_TRUE(StartsWith(ErrorOf("Foo(1)"), "Potard Mapping not found Foo(1)("));
}

TEST(MakePotardMapping, KnowsKindsUpTo16)
{
    EXPECT_FLOAT_EQ(MakePotardMapping(0, 3.0f).Get()->ToValue(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(MakePotardMapping(13, 3.0f).Get()->ToValue(0.3f), 0.7f);
    for (int kind : {-1, 17}) {
        try {
            MakePotardMapping(kind, 1.0f);
            ADD_FAILURE() << kind;
        } catch (const Velmara::CException& error) {
            EXPECT_TRUE(StartsWith(error.what(), "Potard Mapping not found.("));
        }
    }
}

TEST(MakePotardMapping, ChecksTheInverseRange)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Inverse(-1,1)", "Inverse Mapping range should not cross 0 value("},
        {"Inverse(0,5)", "Inverse Mapping range should not cross 0 value("},
        {"Inverse(10,1)", "Max value must be bigger than min value("},
    };
    for (const auto& [tag, message] : cases)
        EXPECT_TRUE(StartsWith(ErrorOf(tag), message)) << tag << ": " << ErrorOf(tag);
    // Wholly negative bounds are accepted, as -10 is below -1 and 0 lies outside.
    EXPECT_NO_THROW(CreatePotardMapping("Inverse(-10,-1)"));
}

struct PointCase {
    std::string tag;
    float position;
    float value;
};

TEST(PotardMappingKinds, MapKnownPoints)
{
    // Some expected values by hand: "InvX(2)" at 0.5 is 1 - 0.5^2 = 0.75; "BipolarX(2)" at 0.75 is
    // 0.5 + 0.5 x 0.5^2 = 0.625; with center 0.25, position 0.125 gives 0.25 x 0.5^2 = 0.0625.
    // "StToFreq(440,13)" spans 12 semitones, one octave, so it ends at 880.
    const std::vector<PointCase> cases = {
        {"X(2)", 0.5f, 0.25f},
        {"InvX(2)", 0.5f, 0.75f},
        {"PotA", 0.0f, 0.0f},
        {"PotA", 1.0f, 1.0f},
        {"PotA", 0.5f, 0.0984f},
        {"BipolarExp(3)", 0.5f, 0.5f},
        {"BipolarX(2)", 0.5f, 0.5f},
        {"BipolarX(2)", 0.75f, 0.625f},
        {"BipolarVariableCenterInvPow(2,0.25)", 0.25f, 0.25f},
        {"BipolarVariableCenterInvPow(2,0.25)", 0.125f, 0.0625f},
        {"Inverse(1,10)", 0.0f, 1.0f},
        {"Inverse(1,10)", 1.0f, 0.0f},
        {"StToFreq(440,13)", 0.0f, 440.0f},
        {"StToFreq(440,13)", 1.0f, 880.0f},
        {"Harmonic(4)", 0.0f, 0.25f},
        {"Harmonic(4)", 0.5f, 1.0f},
        {"Harmonic(4)", 1.0f, 4.0f},
        {"PiecewiseLinear(0.5)", 0.75f, 0.5f},
        {"EnveloppeTime", 0.5f, 0.037835404f},
        {"EnveloppeTime", 0.025f, 0.00027507564f / 2},
        {"MixerTime", 0.5f, (0.019222703f + 0.03842073f) / 2},
        {"MixerTime", -0.1f, 0.0f},
        {"VuMeter", 0.5f, 0.0f},
        {"VuMeter", 1.0f, 1.0f},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.tag + " at " + std::to_string(c.position));
        // The bound grows with values above 1, so 880 is allowed an error of 0.0088. PotA gets a
        // wider one because its midpoint is given to four decimals.
        const float tolerance = c.tag == "PotA" ? 1e-4f : kTolerance * std::fmax(1.0f, c.value);
        EXPECT_NEAR(CreatePotardMapping(c.tag).Get()->ToValue(c.position), c.value, tolerance);
    }
}

TEST(PotardMappingKinds, MapKnownValuesBack)
{
    // Here value is the input and position the expected result. 660 / 440 is 1.5, and log2(1.5) is
    // 0.5849625 of an octave. VuMeter gives 0.95 for value 1 although position 1 also maps to 1,
    // so it is no exact inverse and is absent from the round-trip list below.
    const std::vector<PointCase> cases = {
        {"X(2)", 0.5f, 0.25f},
        {"StToFreq(440,13)", 0.5849625f, 660.0f},
        {"PiecewiseLinear(0.5)", 1.0f, 2.0f},  // clamped by the mapping itself
        {"MixerTime", 3.0f / 9.0f, 0.008587291f},
        {"VuMeter", 0.0f, 0.0f},
        {"VuMeter", 0.95f, 1.0f},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.tag + " of " + std::to_string(c.value));
        EXPECT_NEAR(CreatePotardMapping(c.tag).Get()->ToNormalised(c.value), c.position, 1e-5f);
    }
}

// ToNormalised(ToValue(x)) gives x back within the tolerance over the inner positions.
TEST(PotardMappingKinds, RoundTripWithinTolerance)
{
    for (const std::string tag :
         {"linear", "reverse", "X(2)", "X(0.5)", "InvX(3)", "Exp(3)", "PotA", "BipolarExp(3)", "BipolarX(2)",
          "BipolarVariableCenterInvPow(2,0.25)", "EnveloppeTime", "MixerTime", "Harmonic(4)",
          "PiecewiseLinear(0.3)", "Inverse(1,10)", "Inverse(-10,-2)", "StToFreq(440,25)"}) {
        SCOPED_TRACE(tag);
        const MappingHolder holder = CreatePotardMapping(tag);
        // Runs over positions 0.05 to 0.95; the two ends are left out.
        for (int step = 1; step < 20; ++step) {
            const float x = static_cast<float>(step) / 20.0f;
            EXPECT_NEAR(holder.Get()->ToNormalised(holder.Get()->ToValue(x)), x, 1e-4f) << x;
        }
    }
}

TEST(PotardMappingKinds, BipolarExpIsSymmetric)
{
    const MappingHolder holder = CreatePotardMapping("BipolarExp(3)");
    for (float x : {0.1f, 0.2f, 0.35f})
        EXPECT_NEAR(holder.Get()->ToValue(1.0f - x), 1.0f - holder.Get()->ToValue(x), 1e-6f);
}

TEST(PotardMappingKinds, BlockFormsMapWholeGroupsOfFourOrEveryElement)
{
    // Six elements make one group of four and a rest of two, so "X(2)" shows that the rest is left
    // as it was.
    const std::vector<float> input = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    struct BlockCase {
        std::string tag;
        std::size_t mapped;  // how many leading elements the block form maps
    };
    for (const BlockCase& c : std::vector<BlockCase>{
             {"X(2)", 4}, {"BipolarX(2)", 6}, {"linear", 0}, {"Inverse(1,10)", 0}, {"MixerTime", 6}}) {
        SCOPED_TRACE(c.tag);
        const MappingHolder holder = CreatePotardMapping(c.tag);
        std::vector<float> block = input;
        holder.Get()->ToValueBlock(block.data(), static_cast<std::uint32_t>(block.size()));
        for (std::size_t i = 0; i < input.size(); ++i) {
            // Elements past the mapped count must keep their input. For linear the check holds
            // either way, since mapped and input values are equal.
            const float expected = i < c.mapped ? holder.Get()->ToValue(input[i]) : input[i];
            EXPECT_FLOAT_EQ(block[i], expected) << i;
        }
    }
}

TEST(TablePotardMapping, InterpolatesAndInverts)
{
    const TablePotardMapping table({1.0f, 2.0f, 4.0f});
    EXPECT_FLOAT_EQ(table.ToValue(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(table.ToValue(0.75f), 3.0f);
    EXPECT_FLOAT_EQ(table.ToValue(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(table.ToNormalised(3.0f), 0.75f);
    EXPECT_FLOAT_EQ(table.ToNormalised(0.5f), 0.0f);
    // A value above the last entry gives infinity, while one below the first gives 0, so a caller
    // that needs 0..1 must limit the result as MappedRange does.
    EXPECT_TRUE(std::isinf(table.ToNormalised(5.0f)));
    EXPECT_FLOAT_EQ(table.GetMinValue(), 1.0f);
    EXPECT_FLOAT_EQ(table.GetMaxValue(), 4.0f);
    EXPECT_TRUE(table.IsAbsolute());
}

TEST(TablePotardMapping, RefusesBadTables)
{
    // Equal neighbours are refused as well as falling ones. Unlike the factory's errors, these are
    // std::invalid_argument.
    const std::vector<std::pair<std::vector<float>, std::string>> cases = {
        {{}, "TablePotardMapping: empty table."},
        {{1.0f, 1.0f}, "TablePotardMapping: table is not striclty increasing."},
        {{1.0f, 3.0f, 2.0f}, "TablePotardMapping: table is not striclty increasing."},
    };
    for (const auto& [values, message] : cases) {
        try {
            TablePotardMapping table(values);
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(TablePotardMapping, OneEntryTableMapsEveryPositionToItsValue)
{
    // There is no interval to interpolate in, so position 0.3 gives the sole entry; that value
    // maps back to 0 and a larger one to infinity.
    const TablePotardMapping table({7.0f});
    EXPECT_FLOAT_EQ(table.ToValue(0.3f), 7.0f);
    EXPECT_FLOAT_EQ(table.ToNormalised(7.0f), 0.0f);
    EXPECT_TRUE(std::isinf(table.ToNormalised(8.0f)));
}
