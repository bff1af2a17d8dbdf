/*
 * Converts an attribute value from its stored kind to the one a caller asks for, and throws when
 * the kinds don't go together or the number is out of range. The switches use the position in
 * Storage: 0 bool, 1 signed, 2 unsigned, 3 double, 4 owned text, 5 referenced text, 6 colour, so
 * reordering the variant would break them. ToInt, ToUnsigned and ToFloat go through the wide
 * conversions and then check their own range. Errors are raised by Fail and OutOfRange with the
 * text from Describe.
 */
#include "jucevelmaralib/src/graphics/AttributeValue.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

std::string ColourText(juce::Colour colour)
{
    // Eight digits and the terminator; the zero padding keeps the alpha digits, so 0x00112233
    // prints as 00112233.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(colour.getARGB()));
    return text;
}

// Being noreturn, it can end a switch branch that has no return value.
[[noreturn]] void Fail(const std::string& prefix, const std::string& text, const char* suffix)
{
    throw std::invalid_argument(prefix + text + suffix);
}

[[noreturn]] void OutOfRange(const std::string& text, const char* what)
{
    throw std::out_of_range("Attribute value '" + text + "' doesn't fit in " + what + ".");
}

}  // namespace

// The index can't simply be cast to the kind: both text forms, 4 and 5, become String, and a
// colour is index 6 but kind 5.
AttributeKind AttributeValue::Kind() const
{
    switch (Index()) {
        case 0:
            return AttributeKind::Bool;
        case 1:
            return AttributeKind::Int;
        case 2:
            return AttributeKind::UInt;
        case 3:
            return AttributeKind::Double;
        case 6:
            return AttributeKind::Colour;
        default:
            return AttributeKind::String;
    }
}

std::string AttributeValue::Describe() const
{
    switch (Index()) {
        case 0:
            return std::get<bool>(mValue) ? "1" : "0";
        case 1:
            return std::to_string(std::get<std::int64_t>(mValue));
        case 2:
            return std::to_string(std::get<std::uint64_t>(mValue));
        case 3: {
            // %f writes the integer part in full. The largest double needs 309 digits, which with
            // sign, point, six decimals and terminator makes 318 characters.
            char text[400];
            std::snprintf(text, sizeof text, "%f", std::get<double>(mValue));
            return text;
        }
        case 6:
            return ColourText(std::get<juce::Colour>(mValue));
        // Only text may arrive here. AsString calls Describe to word its errors, so another kind
        // falling through to this branch would recurse without end.
        default:
            return AsString();
    }
}

bool AttributeValue::ToBool() const
{
    switch (Index()) {
        case 0:
            return std::get<bool>(mValue);
        case 1:
            return std::get<std::int64_t>(mValue) != 0;
        case 2:
            return std::get<std::uint64_t>(mValue) != 0;
        case 3:
            // NaN differs from zero and therefore reads as true.
            return std::get<double>(mValue) != 0.0;
        case 6:
            Fail("Colour attribute '", Describe(), "' can't convert to bool");
        default:
            Fail("std::string attribute '", Describe(), "' can't convert to bool.");
    }
}

std::int64_t AttributeValue::ToInt64() const
{
    switch (Index()) {
        case 0:
            return std::get<bool>(mValue) ? 1 : 0;
        case 1:
            return std::get<std::int64_t>(mValue);
        case 2: {
            const std::uint64_t value = std::get<std::uint64_t>(mValue);
            // Tested before the cast, which would otherwise turn a value such as
            // 9223372036854775808 negative.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                OutOfRange(Describe(), "an int64");
            return static_cast<std::int64_t>(value);
        }
        case 3: {
            const double value = std::get<double>(mValue);
            // The limits are plus and minus 2^63. The upper one is excluded because the largest
            // int64 is one less, while the lower one fits exactly. The negated form also catches
            // NaN, for which each comparison is false. What passes is truncated toward zero: 2.9
            // gives 2 and -2.9 gives -2.
            if (!(value <= 9223372036854775808.0 && value >= -9223372036854775808.0) ||
                value == 9223372036854775808.0)
                OutOfRange(Describe(), "an int64");
            return static_cast<std::int64_t>(value);
        }
        case 6:
            Fail("Colour attribute '", Describe(), "' can't convert to int");
        default:
            Fail("std::string attribute '", Describe(), "' can't implicitly convert to int. Use ToInt()");
    }
}

std::uint64_t AttributeValue::ToUInt64() const
{
    switch (Index()) {
        case 0:
            return std::get<bool>(mValue) ? 1 : 0;
        case 1: {
            const std::int64_t value = std::get<std::int64_t>(mValue);
            // A negative number would wrap to a huge one: -1 would become 18446744073709551615.
            if (value < 0)
                OutOfRange(Describe(), "an uint64");
            return static_cast<std::uint64_t>(value);
        }
        case 2:
            return std::get<std::uint64_t>(mValue);
        case 3: {
            const double value = std::get<double>(mValue);
            // The upper limit is 2^64, the first value that doesn't fit. NaN fails too, and so
            // does -0.5, although truncation would give 0.
            if (!(value >= 0.0 && value < 18446744073709551616.0))
                OutOfRange(Describe(), "an uint64");
            return static_cast<std::uint64_t>(value);
        }
        case 6:
            Fail("Colour attribute '", Describe(), "' can't convert to int");
        default:
            Fail("std::string attribute '", Describe(),
                 "' can't implicitly convert to unsigned. Use ToUnsigned()");
    }
}

// Large integers may be rounded without an error: above 2^53 not each integer has a double, so
// 9007199254740993 becomes 9007199254740992.
double AttributeValue::ToDouble() const
{
    switch (Index()) {
        case 0:
            return std::get<bool>(mValue) ? 1.0 : 0.0;
        case 1:
            return static_cast<double>(std::get<std::int64_t>(mValue));
        case 2:
            return static_cast<double>(std::get<std::uint64_t>(mValue));
        case 3:
            return std::get<double>(mValue);
        case 6:
            Fail("Colour attribute '", Describe(), "' can't convert to double");
        default:
            Fail("std::string attribute '", Describe(),
                 "' can't implicitly convert to double. Use ToDouble()");
    }
}

int AttributeValue::ToInt() const
{
    // Text and colours already throw in here. A double is truncated before the int range is
    // tested, so 2147483647.9 still gives 2147483647, while 3000000000 passes ToInt64 and is
    // refused below.
    const std::int64_t value = ToInt64();
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        OutOfRange(Describe(), "an int");
    return static_cast<int>(value);
}

std::uint32_t AttributeValue::ToUnsigned() const
{
    const std::uint64_t value = ToUInt64();
    if (value > std::numeric_limits<std::uint32_t>::max())
        OutOfRange(Describe(), "an unsigned");
    return static_cast<std::uint32_t>(value);
}

float AttributeValue::ToFloat() const
{
    const double value = ToDouble();
    constexpr double largest = std::numeric_limits<float>::max();
    // Infinities are refused, while NaN passes both comparisons and is returned as a float NaN.
    if (value > largest || value < -largest)
        OutOfRange(Describe(), "a float");
    return static_cast<float>(value);
}

// The reference leads into this value for an owned text and to the owner's string for a referenced
// one, so it lives only as long as that string.
const std::string& AttributeValue::AsString() const
{
    if (Index() == 4)
        return std::get<std::string>(mValue);
    if (Index() == 5)
        return *std::get<const std::string*>(mValue);
    if (Index() == 6)
        Fail("Colour attribute '", Describe(), "' can't implicitly convert to string. Use ToString().");
    Fail("Number attribute '", Describe(), "' can't implicitly convert to string. Use ToString().");
}

juce::Colour AttributeValue::AsColour() const
{
    if (Index() == 6)
        return std::get<juce::Colour>(mValue);
    if (IsText())
        Fail("std::string attribute '", Describe(), "' can't implicitly convert to Colour. Use ToColour()");
    Fail("Number attribute '", Describe(), "' can't convert to juce::Colour.");
}

juce::Colour AttributeValue::ToColour() const
{
    if (!IsText())
        return AsColour();
    std::uint32_t argb = 0;
    // Each digit shifts the earlier ones up by four bits, so "ff0000ff" gives opaque blue and only
    // the last eight digits of a longer text remain. Six digits leave the alpha at 0. A text
    // without any hexadecimal digit gives 0.
    for (const char c : AsString()) {
        const int digit = juce::CharacterFunctions::getHexDigitValue(static_cast<juce::juce_wchar>(c));
        if (digit >= 0)
            argb = (argb << 4) | static_cast<std::uint32_t>(digit);
    }
    return juce::Colour(argb);
}

// Not symmetric, and it may throw. A stored integer 2 equals 2.5, because the right side is
// truncated to 2, but 2.5 on the left doesn't equal 2. A number compared with a text throws, so
// callers with mixed kinds should compare Kind first.
bool AttributeValue::operator==(const AttributeValue& other) const
{
    switch (Index()) {
        case 0:
            return std::get<bool>(mValue) == other.ToBool();
        case 1:
            return std::get<std::int64_t>(mValue) == other.ToInt64();
        case 2:
            return std::get<std::uint64_t>(mValue) == other.ToUInt64();
        case 3:
            return std::get<double>(mValue) == other.ToDouble();
        case 6:
            return std::get<juce::Colour>(mValue).getARGB() == other.AsColour().getARGB();
        // Compares contents, so an owned text equals a referenced one with the same characters.
        default:
            return AsString() == other.AsString();
    }
}

}  // namespace Velmara::JuceVelmaraLib
