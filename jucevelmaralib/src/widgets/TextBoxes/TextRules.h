#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What a text box accepts, by its "data-type".
enum class TextDataType { String = 0, Filename = 1, LimitedString = 2, Dec = 3, Hex = 4 };

// "string", "filename", "limited-string", "dec" or "hex"; nothing for another name.
std::optional<TextDataType> ParseTextDataType(const std::string& name);
inline bool IsNumberType(TextDataType type)
{
    return type == TextDataType::Dec || type == TextDataType::Hex;
}

// The characters names may hold.
inline constexpr const char* kLimitedStringCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._- (){}[]&'";

// The typing rule of a data type: characters kept (all when empty) or dropped, and a length limit
// (0: none). Text set by code passes the same rule as typed text.
class TextInputRule : public juce::TextEditor::InputFilter {
public:
    TextInputRule(TextDataType type, int maxLength);

    // The text as typed into an editor that already holds `keptLength` characters.
    juce::String Apply(const juce::String& text, int keptLength) const;
    juce::String filterNewText(juce::TextEditor& editor, const juce::String& newInput) override;

private:
    juce::String mAllowed;
    juce::String mForbidden;
    int mMaxLength;
};

// A number typed into a "dec" or "hex" box: an unsigned 32-bit value, parsed like strtoul (leading
// blanks, a sign, "0x" in base 16); `tooBig` when it was above 4294967295 and was capped there.
struct ParsedNumber {
    std::optional<std::uint32_t> value;  // nothing when the text does not start with a number
    bool tooBig = false;
};
ParsedNumber ParseBoxNumber(const std::string& text, TextDataType type);
// ParseBoxNumber, logged on "gui": a text that is no number at error level naming the site, a
// capped one as a warning.
std::optional<std::uint32_t> ParseLoggedBoxNumber(const std::string& text, TextDataType type,
                                                  const char* site);
// Decimal, or "0x" with lower-case digits.
std::string FormatBoxNumber(std::uint32_t value, TextDataType type);

// The parameter bytes of a committed text and back: texts as their bytes, numbers as four bytes
// least significant first.
std::vector<std::uint8_t> NumberBytes(std::uint32_t value);
std::string DecodeBoxText(const std::vector<std::uint8_t>& data, TextDataType type);

}  // namespace Velmara::JuceVelmaraLib
