/*
 * Holds the rules for the text of a box: which characters a data type takes, how long the text may
 * be, and how numbers turn into text and bytes and back. TextInputRule filters input as it
 * arrives, while the number functions work on a whole text. ParseBoxNumber and FormatBoxNumber
 * together give a number its standard form, and NumberBytes and DecodeBoxText share one byte
 * order.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextRules.h"

#include "basictools/log/CLog.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

std::string NotANumberMessage(const std::string& text, TextDataType type)
{
    return std::string("the text entered in textbox is non ") + (type == TextDataType::Hex ? "hexa" : "") +
           "decimal : " + text;
}

std::string TooBigMessage(const std::string& text)
{
    return "the integer entered in textbox is too big : " + text + ".";
}

}  // namespace

// Names must match exactly, including case; an unknown one gives no value, which leaves the
// reaction to the caller.
std::optional<TextDataType> ParseTextDataType(const std::string& name)
{
    if (name == "string")
        return TextDataType::String;
    if (name == "filename")
        return TextDataType::Filename;
    if (name == "limited-string")
        return TextDataType::LimitedString;
    if (name == "dec")
        return TextDataType::Dec;
    if (name == "hex")
        return TextDataType::Hex;
    return std::nullopt;
}

// A type sets either the allowed or the forbidden characters, and String sets neither. An empty
// set means that Apply skips that check.
TextInputRule::TextInputRule(TextDataType type, int maxLength) : mMaxLength(maxLength)
{
    switch (type) {
        case TextDataType::Filename:
            mForbidden = "\\/:*?\"<>|";
            break;
        case TextDataType::LimitedString:
            mAllowed = kLimitedStringCharacters;
            break;
        case TextDataType::Dec:
            mAllowed = "0123456789";
            break;
        case TextDataType::Hex:
            // The "x" is there for the prefix "0x"; its place in the text is not checked here.
            mAllowed = "0123456789ABCDEFabcdefx";
            break;
        case TextDataType::String:
            break;
    }
}

juce::String TextInputRule::Apply(const juce::String& text, int keptLength) const
{
    juce::String result = text;
    if (mAllowed.isNotEmpty())
        result = result.retainCharacters(mAllowed);
    if (mForbidden.isNotEmpty())
        result = result.removeCharacters(mForbidden);
    // Cutting after filtering means that dropped characters use up no room. With a limit of 5 and
    // 3 characters kept, "d/efg" becomes "defg" and then "de". The max keeps the length at 0 when
    // the kept text is already over the limit.
    if (mMaxLength > 0)
        result = result.substring(0, std::max(0, mMaxLength - keptLength));
    return result;
}

juce::String TextInputRule::filterNewText(juce::TextEditor& editor, const juce::String& newInput)
{
    // The input replaces the selection, so selected characters do not count: 10 characters with 4
    // selected keep 6.
    return Apply(newInput, editor.getTotalNumChars() - editor.getHighlightedRegion().getLength());
}

ParsedNumber ParseBoxNumber(const std::string& text, TextDataType type)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoull sets errno on overflow but never clears it, so an old ERANGE would make a small
    // number look too big.
    errno = 0;
    const unsigned long long parsed = std::strtoull(begin, &end, type == TextDataType::Hex ? 16 : 10);
    // No digit was read, so the result has no value; digits followed by other text still count, as
    // "12a" gives 12.
    if (end == begin)
        return {};
    constexpr unsigned long long kMax = std::numeric_limits<std::uint32_t>::max();
    if (errno == ERANGE || parsed > kMax)
        return {static_cast<std::uint32_t>(kMax), true};
    return {static_cast<std::uint32_t>(parsed), false};
}

// Text without a number logs an error and gives no value. A number that is too large logs a
// warning, and its clamped value is still returned.
std::optional<std::uint32_t> ParseLoggedBoxNumber(const std::string& text, TextDataType type,
                                                  const char* site)
{
    const ParsedNumber number = ParseBoxNumber(text, type);
    if (!number.value)
        LOG_AT_LEVEL(::ELogLevel::error, "gui", VELMARA_LOG_FILE_NAME, ':', __LINE__, " [", site, "] ",
                     NotANumberMessage(text, type));
    else if (number.tooBig)
        LOG_WARNING("gui", TooBigMessage(text));
    return number.value;
}

std::string FormatBoxNumber(std::uint32_t value, TextDataType type)
{
    if (type == TextDataType::Hex)
        return "0x" + juce::String::toHexString(static_cast<juce::int64>(value)).toStdString();
    return std::to_string(value);
}

// The lowest byte comes first whatever the machine's own order: 0x12345678 gives 78 56 34 12.
std::vector<std::uint8_t> NumberBytes(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::string DecodeBoxText(const std::vector<std::uint8_t>& data, TextDataType type)
{
    // Text bytes are taken as they are, zeros at the end included.
    if (!IsNumberType(type))
        return std::string(data.begin(), data.end());
    std::uint32_t value = 0;
    // Missing bytes count as zero and those after the fourth are ignored: {0x1f, 0x01} gives
    // 0x11f, and empty data gives 0.
    for (std::size_t i = 0; i < data.size() && i < 4; ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return FormatBoxNumber(value, type);
}

}  // namespace Velmara::JuceVelmaraLib
