#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Velmara::JuceVelmaraLib {

// The kind an attribute table records for an attribute; an owned text and a text reference are
// both String.
enum class AttributeKind : int { Bool = 0, Int = 1, UInt = 2, Double = 3, String = 4, Colour = 5 };

// The run-time value of a named attribute of a widget or drawable. Conversions that cannot hold
// throw std::invalid_argument (wrong kind) or std::out_of_range (does not fit), with fixed texts.
class AttributeValue {
public:
    // In this order: the alternative's index gives the kind.
    using Variant = std::variant<bool, std::int64_t, std::uint64_t, double, std::string, const std::string*,
                                 juce::Colour>;

    AttributeValue(bool value) : mValue(value) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) AttributeValue(T value)
    {
        if constexpr (std::is_signed_v<T>)
            mValue = static_cast<std::int64_t>(value);
        else
            mValue = static_cast<std::uint64_t>(value);
    }
    AttributeValue(double value) : mValue(value) {}
    AttributeValue(float value) : mValue(static_cast<double>(value)) {}
    AttributeValue(std::string text) : mValue(std::move(text)) {}
    AttributeValue(const char* text) : mValue(std::string(text)) {}
    // The text must outlive the value (a text member of the attribute's owner).
    AttributeValue(const std::string* text) : mValue(text) {}
    AttributeValue(juce::Colour colour) : mValue(colour) {}

    AttributeKind Kind() const;
    std::size_t Index() const { return mValue.index(); }

    bool ToBool() const;
    std::int64_t ToInt64() const;
    std::uint64_t ToUInt64() const;
    double ToDouble() const;
    int ToInt() const;
    unsigned ToUnsigned() const;
    float ToFloat() const;
    const std::string& AsString() const;
    std::string_view AsStringView() const { return AsString(); }
    juce::Colour AsColour() const;
    // A colour, or a text whose hexadecimal digits, read left to right, make the ARGB value.
    juce::Colour ToColour() const;

    // The left operand's kind decides how the right one is read.
    bool operator==(const AttributeValue& other) const;

private:
    Variant mValue;
};

}  // namespace Velmara::JuceVelmaraLib
