/*
 * Checks the conversions, failure messages and equality of AttributeValue. Failing conversions are
 * stored as lambdas beside the expected message, and a helper runs them and returns what the
 * exception said, so the exception type and the exact wording are tested together. Accepted values
 * are compared directly.
 */
#include "jucevelmaralib/src/Utils/AttributeValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

// The message of the exception of type E that the action throws; empty when it throws none.
template <typename E>
std::string FailureOf(const std::function<void()>& action)
{
    // Only E and types derived from it are caught; another exception leaves the helper. An action
    // that does not throw yields an empty text, which matches none of the expected messages.
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    return {};
}

// Neither exception type derives from the other, so a range error is not taken for a wrong kind,
// nor the reverse.
const auto kInvalid = FailureOf<std::invalid_argument>;
const auto kOutOfRange = FailureOf<std::out_of_range>;

TEST(AttributeValue, KindsFollowTheAlternatives)
{
    const std::string owned = "x";
    // The short and the float show the widening on construction: they are stored as int64 and
    // double. The two text entries differ in index but share a kind.
    const struct {
        AttributeValue value;
        std::size_t index;
        AttributeKind kind;
    } cases[] = {
        {true, 0, AttributeKind::Bool},
        {static_cast<short>(-3), 1, AttributeKind::Int},
        {7u, 2, AttributeKind::UInt},
        {1.5f, 3, AttributeKind::Double},
        {"text", 4, AttributeKind::String},
        {&owned, 5, AttributeKind::String},
        {juce::Colour(0xFF102030), 6, AttributeKind::Colour},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Index(), c.index);
        EXPECT_EQ(c.value.Kind(), c.kind);
    }
}

TEST(AttributeValue, RangeChecks)
{
    // The type in the message tells which step refused the value. NaN passed to ToInt is stopped
    // in ToInt64 and so reports an int64, while 2147483648 gets through there and fails the int
    // check. -2^128 lies just below the lowest float, -(2^128 - 2^104).
    const struct {
        std::function<void()> conversion;
        const char* message;
    } failures[] = {
        {[] { (void)AttributeValue(std::int64_t{2147483648}).ToInt(); },
         "Attribute value '2147483648' doesn't fit in an int."},
        {[] { (void)AttributeValue(std::uint64_t{4294967296}).ToUnsigned(); },
         "Attribute value '4294967296' doesn't fit in an unsigned."},
        {[] { (void)AttributeValue(std::int64_t{-1}).ToUInt64(); },
         "Attribute value '-1' doesn't fit in an uint64."},
        {[] { (void)AttributeValue(std::uint64_t{9223372036854775808u}).ToInt64(); },
         "Attribute value '9223372036854775808' doesn't fit in an int64."},
        {[] { (void)AttributeValue(1e19).ToInt64(); },
         "Attribute value '10000000000000000000.000000' doesn't fit in an int64."},
        {[] { (void)AttributeValue(9223372036854775808.0).ToInt64(); },
         "Attribute value '9223372036854775808.000000' doesn't fit in an int64."},
        {[] { (void)AttributeValue(18446744073709551616.0).ToUInt64(); },
         "Attribute value '18446744073709551616.000000' doesn't fit in an uint64."},
        {[] { (void)AttributeValue(-0.5).ToUInt64(); },
         "Attribute value '-0.500000' doesn't fit in an uint64."},
        {[] { (void)AttributeValue(std::nan("")).ToInt(); },
         "Attribute value 'nan' doesn't fit in an int64."},
        {[] { (void)AttributeValue(std::ldexp(-1.0, 128)).ToFloat(); },
         "Attribute value '-340282366920938463463374607431768211456.000000' doesn't fit in a float."},
    };
    for (const auto& f : failures)
        EXPECT_EQ(kOutOfRange(f.conversion), f.message);

    // The ends of the ranges are still accepted: the lowest int here and the largest int64 below.
    EXPECT_EQ(AttributeValue(std::int64_t{-2147483648}).ToInt(), -2147483648);
    EXPECT_EQ(AttributeValue(std::uint64_t{9223372036854775807u}).ToInt64(), 9223372036854775807);
    // Fractions are dropped towards zero; rounding down would give -3 for -2.5.
    EXPECT_EQ(AttributeValue(2.5).ToInt64(), 2);
    EXPECT_EQ(AttributeValue(-2.5).ToInt64(), -2);
    EXPECT_EQ(AttributeValue(true).ToUnsigned(), 1u);
    EXPECT_EQ(AttributeValue(std::numeric_limits<double>::max()).ToDouble(),
              std::numeric_limits<double>::max());
    // NaN has to pass the float range check, and isnan is needed because NaN equals nothing,
    // itself included.
    EXPECT_TRUE(std::isnan(AttributeValue(std::nan("")).ToFloat()));
}

TEST(AttributeValue, KindMismatches)
{
    // Both locals are captured by reference, so they have to outlive the loop that runs the
    // lambdas.
    const std::string five = "5";
    const AttributeValue colour(juce::Colour(0xFFFF0000));
    const struct {
        std::function<void()> conversion;
        const char* message;
    } failures[] = {
        {[] { (void)AttributeValue("yes").ToBool(); }, "std::string attribute 'yes' can't convert to bool."},
        {[&] { (void)AttributeValue(&five).ToInt(); },
         "std::string attribute '5' can't implicitly convert to int. Use ToInt()"},
        {[] { (void)AttributeValue("5").ToUnsigned(); },
         "std::string attribute '5' can't implicitly convert to unsigned. Use ToUnsigned()"},
        {[] { (void)AttributeValue("5").ToFloat(); },
         "std::string attribute '5' can't implicitly convert to double. Use ToDouble()"},
        {[] { (void)AttributeValue("red").AsColour(); },
         "std::string attribute 'red' can't implicitly convert to Colour. Use ToColour()"},
        {[&] { (void)colour.ToBool(); }, "Colour attribute 'FFFF0000' can't convert to bool"},
        {[&] { (void)colour.ToInt64(); }, "Colour attribute 'FFFF0000' can't convert to int"},
        {[&] { (void)colour.ToUnsigned(); }, "Colour attribute 'FFFF0000' can't convert to int"},
        {[&] { (void)colour.ToDouble(); }, "Colour attribute 'FFFF0000' can't convert to double"},
        {[&] { (void)colour.AsString(); },
         "Colour attribute 'FFFF0000' can't implicitly convert to string. Use ToString()."},
        {[] { (void)AttributeValue(true).AsString(); },
         "Number attribute '1' can't implicitly convert to string. Use ToString()."},
        {[] { (void)AttributeValue(0.5).AsStringView(); },
         "Number attribute '0.500000' can't implicitly convert to string. Use ToString()."},
        {[] { (void)AttributeValue(-4).ToColour(); }, "Number attribute '-4' can't convert to juce::Colour."},
    };
    for (const auto& f : failures)
        EXPECT_EQ(kInvalid(f.conversion), f.message);
}

TEST(AttributeValue, BoolsAndColourTexts)
{
    // Zero of either sign is false; NaN is true because it compares unequal to 0.0.
    EXPECT_FALSE(AttributeValue(0.0).ToBool());
    EXPECT_FALSE(AttributeValue(-0.0).ToBool());
    EXPECT_TRUE(AttributeValue(std::nan("")).ToBool());
    EXPECT_TRUE(AttributeValue(std::uint64_t{2}).ToBool());

    EXPECT_EQ(AttributeValue("80FFFFFF").ToColour().getARGB(), 0x80FFFFFFu);
    // The # is skipped and the six digits fill the low 24 bits, leaving alpha at 0.
    EXPECT_EQ(AttributeValue("#00FF00").ToColour().getARGB(), 0x0000FF00u);
    EXPECT_EQ(AttributeValue("red").ToColour().getARGB(), 0x000000EDu);
    // Nine digits exceed 32 bits, so the leading 1 is shifted out.
    EXPECT_EQ(AttributeValue("123456789").ToColour().getARGB(), 0x23456789u);
    EXPECT_EQ(AttributeValue(juce::Colour(0x11223344)).ToColour().getARGB(), 0x11223344u);
}

TEST(AttributeValue, EqualityReadsTheRightOperandAsTheLeft)
{
    const std::string text = "abc";
    EXPECT_TRUE(AttributeValue("abc") == AttributeValue(&text));
    EXPECT_TRUE(AttributeValue(&text) == AttributeValue("abc"));
    EXPECT_FALSE(AttributeValue("abc") == AttributeValue("abd"));
    EXPECT_TRUE(AttributeValue(std::int64_t{1}) == AttributeValue(true));
    EXPECT_TRUE(AttributeValue(true) == AttributeValue(2.0));
    EXPECT_FALSE(AttributeValue(std::nan("")) == AttributeValue(std::nan("")));
    EXPECT_TRUE(AttributeValue(juce::Colour(0xFF000000)) == AttributeValue(juce::Colour(0xFF000000)));
    // The left int64 reads the text through ToInt64, which throws, so mismatched kinds are not
    // simply reported as unequal.
    EXPECT_EQ(kInvalid([] { (void)(AttributeValue(1) == AttributeValue("1")); }),
              "std::string attribute '1' can't implicitly convert to int. Use ToInt()");
    EXPECT_EQ(kInvalid([] { (void)(AttributeValue(juce::Colour()) == AttributeValue("0")); }),
              "std::string attribute '0' can't implicitly convert to Colour. Use ToColour()");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
