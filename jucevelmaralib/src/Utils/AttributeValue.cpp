/*
 * Converts a tagged value to the bool, number, text or colour a caller asks for, or throws with a
 * message that quotes the value. A conversion looks at the index of the stored alternative and
 * range-checks numbers where the target is narrower. The int, unsigned and float conversions go
 * through their 64-bit or double counterparts first, so a failure may come from, and name, the
 * wider type. Equality is built on the same conversions and throws as they do.
 */
#include "jucevelmaralib/src/Utils/AttributeValue.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

// The order must match AttributeValue::Variant, because these constants are compared with the
// variant's index(). A new or moved alternative has to be carried over here and into the table in
// Kind().
enum Alternative : std::size_t { kBool, kInt64, kUInt64, kDouble, kText, kTextReference, kColour };

// The value as the error messages show it.
std::string TextOf(const AttributeValue::Variant& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "1" : "0";
            } else if constexpr (std::is_same_v<T, double>) {
                // %f writes no exponent, so the largest double has 309 digits before the point;
                // with sign, point, six decimals and terminator that makes 318 characters.
                char text[400];
                std::snprintf(text, sizeof text, "%f", v);
                return text;
            } else if constexpr (std::is_integral_v<T>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, const std::string*>) {
                return *v;
            } else {
                char text[16];
                std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(v.getARGB()));
                return text;
            }
        },
        value);
}

[[noreturn]] void WrongKind(const char* prefix, const AttributeValue::Variant& value, const char* suffix)
{
    throw std::invalid_argument(prefix + TextOf(value) + suffix);
}

[[noreturn]] void DoesNotFit(const AttributeValue::Variant& value, const char* type)
{
    throw std::out_of_range("Attribute value '" + TextOf(value) + "' doesn't fit in " + type + ".");
}

bool IsText(std::size_t index)
{
    return index == kText || index == kTextReference;
}

constexpr const char* kTextPrefix = "std::string attribute '";
constexpr const char* kColourPrefix = "Colour attribute '";
constexpr const char* kNumberPrefix = "Number attribute '";

// The conversions to numbers share their failures for texts and colours.
[[noreturn]] void NotANumber(const AttributeValue::Variant& value, const char* textSuffix,
                             const char* colourSuffix)
{
    // WrongKind does not return, so the colour message is reached only when the value is no text.
    // Callers come here from the default of their switch, after the bool and number cases.
    if (IsText(value.index()))
        WrongKind(kTextPrefix, value, textSuffix);
    WrongKind(kColourPrefix, value, colourSuffix);
}

// Both powers of two are exact as doubles, while the largest int64 and uint64 are not and would
// round up to them. Hence the range checks use a strict < against these constants.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

}  // namespace

AttributeKind AttributeValue::Kind() const
{
    // Indexed by alternative, so String stands twice: index 4 is the owned text, index 5 the
    // reference.
    static constexpr AttributeKind kKinds[] = {
        AttributeKind::Bool,   AttributeKind::Int,    AttributeKind::UInt,  AttributeKind::Double,
        AttributeKind::String, AttributeKind::String, AttributeKind::Colour};
    return kKinds[mValue.index()];
}

bool AttributeValue::ToBool() const
{
    switch (mValue.index()) {
        case kBool:
            return std::get<bool>(mValue);
        case kInt64:
            return std::get<std::int64_t>(mValue) != 0;
        case kUInt64:
            return std::get<std::uint64_t>(mValue) != 0;
        case kDouble:
            return std::get<double>(mValue) != 0.0;
        default:
            NotANumber(mValue, "' can't convert to bool.", "' can't convert to bool");
    }
}

std::int64_t AttributeValue::ToInt64() const
{
    switch (mValue.index()) {
        case kBool:
            return std::get<bool>(mValue) ? 1 : 0;
        case kInt64:
            return std::get<std::int64_t>(mValue);
        case kUInt64: {
            const std::uint64_t value = std::get<std::uint64_t>(mValue);
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                DoesNotFit(mValue, "an int64");
            return static_cast<std::int64_t>(value);
        }
        case kDouble: {
            // 2^63 itself and NaN do not fit either.
            const double value = std::get<double>(mValue);
            // Negating an in-range test catches NaN, whose comparisons are false. The cast below
            // is undefined for a double outside the range, so the check has to come first; inside
            // the range the fraction is dropped towards zero.
            if (!(value < kTwoTo63 && value >= -kTwoTo63))
                DoesNotFit(mValue, "an int64");
            return static_cast<std::int64_t>(value);
        }
        default:
            NotANumber(mValue, "' can't implicitly convert to int. Use ToInt()", "' can't convert to int");
    }
}

std::uint64_t AttributeValue::ToUInt64() const
{
    switch (mValue.index()) {
        case kBool:
            return std::get<bool>(mValue) ? 1 : 0;
        case kInt64: {
            const std::int64_t value = std::get<std::int64_t>(mValue);
            if (value < 0)
                DoesNotFit(mValue, "an uint64");
            return static_cast<std::uint64_t>(value);
        }
        case kUInt64:
            return std::get<std::uint64_t>(mValue);
        case kDouble: {
            // 2^64 itself and NaN do not fit either.
            const double value = std::get<double>(mValue);
            // The check sees the value before its fraction is dropped, so -0.5 throws although it
            // would truncate to 0, while -0.0 passes.
            if (!(value < kTwoTo64 && value >= 0.0))
                DoesNotFit(mValue, "an uint64");
            return static_cast<std::uint64_t>(value);
        }
        default:
            NotANumber(mValue, "' can't implicitly convert to unsigned. Use ToUnsigned()",
                       "' can't convert to int");
    }
}

double AttributeValue::ToDouble() const
{
    switch (mValue.index()) {
        case kBool:
            return std::get<bool>(mValue) ? 1.0 : 0.0;
        case kInt64:
            // Integers beyond 2^53 may be rounded here without an error: 9007199254740993 becomes
            // 9007199254740992.
            return static_cast<double>(std::get<std::int64_t>(mValue));
        case kUInt64:
            return static_cast<double>(std::get<std::uint64_t>(mValue));
        case kDouble:
            return std::get<double>(mValue);
        default:
            NotANumber(mValue, "' can't implicitly convert to double. Use ToDouble()",
                       "' can't convert to double");
    }
}

int AttributeValue::ToInt() const
{
    // A double is truncated before the int limits are applied, so 2147483647.9 still yields
    // 2147483647.
    const std::int64_t value = ToInt64();
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        DoesNotFit(mValue, "an int");
    return static_cast<int>(value);
}

unsigned AttributeValue::ToUnsigned() const
{
    const std::uint64_t value = ToUInt64();
    if (value > std::numeric_limits<unsigned>::max())
        DoesNotFit(mValue, "an unsigned");
    return static_cast<unsigned>(value);
}

float AttributeValue::ToFloat() const
{
    const double value = ToDouble();
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    if (value > largest || value < -largest)
        DoesNotFit(mValue, "a float");
    return static_cast<float>(value);  // NaN stays NaN
}

// The result refers either into this value or to the text it points to, so an owned text must not
// be used after the value is gone.
const std::string& AttributeValue::AsString() const
{
    if (const auto* text = std::get_if<std::string>(&mValue))
        return *text;
    if (const auto* reference = std::get_if<const std::string*>(&mValue))
        return **reference;
    if (mValue.index() == kColour)
        WrongKind(kColourPrefix, mValue, "' can't implicitly convert to string. Use ToString().");
    WrongKind(kNumberPrefix, mValue, "' can't implicitly convert to string. Use ToString().");
}

juce::Colour AttributeValue::AsColour() const
{
    if (const auto* colour = std::get_if<juce::Colour>(&mValue))
        return *colour;
    if (IsText(mValue.index()))
        WrongKind(kTextPrefix, mValue, "' can't implicitly convert to Colour. Use ToColour()");
    WrongKind(kNumberPrefix, mValue, "' can't convert to juce::Colour.");
}

juce::Colour AttributeValue::ToColour() const
{
    if (!IsText(mValue.index()))
        return AsColour();
    std::uint32_t argb = 0;
    for (const char c : AsString()) {
        const int digit = juce::CharacterFunctions::getHexDigitValue(static_cast<juce::juce_wchar>(c));
        // Other characters are skipped, and a digit shifts the earlier ones up by four bits: "red"
        // gives 0xE, then 0xED. Beyond eight digits the first ones fall off the top; without
        // digits the result is 0.
        if (digit >= 0)
            argb = (argb << 4) | static_cast<std::uint32_t>(digit);
    }
    return juce::Colour(argb);
}

// The comparison is not symmetric: true == 2.0 holds because 2.0 reads as true, yet 2.0 == true
// compares 2.0 with 1.0 and fails. Likewise int 2 equals 2.5, which is truncated to 2. A right
// operand that cannot be read as the left kind throws instead of giving false.
bool AttributeValue::operator==(const AttributeValue& other) const
{
    switch (mValue.index()) {
        case kBool:
            return std::get<bool>(mValue) == other.ToBool();
        case kInt64:
            return std::get<std::int64_t>(mValue) == other.ToInt64();
        case kUInt64:
            return std::get<std::uint64_t>(mValue) == other.ToUInt64();
        case kDouble:
            return std::get<double>(mValue) == other.ToDouble();
        case kColour:
            return std::get<juce::Colour>(mValue).getARGB() == other.AsColour().getARGB();
        default:
            return AsString() == other.AsString();
    }
}

}  // namespace Velmara::JuceVelmaraLib
