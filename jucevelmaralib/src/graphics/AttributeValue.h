#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Velmara::JuceVelmaraLib {

// The coarse kind an attribute table records for an attribute; both text forms are String.
enum class AttributeKind : std::int32_t { Bool = 0, Int = 1, UInt = 2, Double = 3, String = 4, Colour = 5 };

// The value through which named attributes of widgets and drawables are read and written.
// Conversions throw std::invalid_argument for a wrong kind and std::out_of_range for a value that
// does not fit; a failed conversion changes nothing.
class AttributeValue {
public:
    using Storage = std::variant<bool, std::int64_t, std::uint64_t, double, std::string, const std::string*,
                                 juce::Colour>;

    AttributeValue(bool value) : mValue(value) {}
    AttributeValue(int value) : mValue(static_cast<std::int64_t>(value)) {}
    AttributeValue(std::int64_t value) : mValue(value) {}
    AttributeValue(std::uint32_t value) : mValue(static_cast<std::uint64_t>(value)) {}
    AttributeValue(std::uint64_t value) : mValue(value) {}
    AttributeValue(float value) : mValue(static_cast<double>(value)) {}
    AttributeValue(double value) : mValue(value) {}
    AttributeValue(std::string value) : mValue(std::move(value)) {}
    AttributeValue(const char* value) : mValue(std::string(value)) {}
    // A reference to a text its owner keeps alive for as long as the value is used.
    AttributeValue(const std::string* reference) : mValue(reference) {}
    AttributeValue(juce::Colour value) : mValue(value) {}

    std::size_t Index() const { return mValue.index(); }
    AttributeKind Kind() const;

    bool ToBool() const;
    std::int64_t ToInt64() const;
    std::uint64_t ToUInt64() const;
    double ToDouble() const;
    int ToInt() const;
    std::uint32_t ToUnsigned() const;
    float ToFloat() const;
    const std::string& AsString() const;
    std::string_view AsStringView() const { return AsString(); }
    juce::Colour AsColour() const;
    // A text is read as its hexadecimal digits (others skipped) into a 32-bit ARGB value.
    juce::Colour ToColour() const;

    // The right operand is read in the left operand's kind.
    bool operator==(const AttributeValue& other) const;

    // The text form used in error messages.
    std::string Describe() const;

private:
    bool IsText() const { return Index() == 4 || Index() == 5; }

    Storage mValue;
};

}  // namespace Velmara::JuceVelmaraLib
