/*
 * Turns colour texts into juce::Colour and keeps a table of named theme colours. ParseColourString
 * chooses the form of a text in a fixed order, and a mix calls it again for its two parts. The XML
 * readers find an attribute and pass its value to that same parser; they differ in how they look
 * it up and in what an absent attribute means: an error, a default or no value.
 * InstallColourParser hands the parser to a build context, so that the context can use the same
 * grammar.
 */
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <stdexcept>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// Values are ARGB with alpha in the top byte, so 0x00ffffff is fully transparent. SetColour
// refuses names that are not in the table, so a new theme colour has to be added here first.
constexpr std::pair<const char*, std::uint32_t> kDefaultColours[] = {
    {"combobox-text", 0xffffffff},
    {"combobox-bg", 0xff050505},
    {"popupmenu-bg", 0xff2e3033},
    {"popupmenu-active-bg", 0xff1b1c1f},
    {"popupmenu-text", 0xfff0f0f0},
    {"popupmenu-active-text", 0xffffffff},
    {"popupmenu-separator-color", 0xfff0f0f0},
    {"popupmenu-header-color", 0xfff0f0f0},
    {"scrollbar-bg", 0x00ffffff},
    {"scrollbar-thumb", 0xff878584},
    {"label-passive", 0xff7aacde},
    {"label-active-blue", 0xffbfdfff},
    {"label-active-orange", 0xffff9900},
    {"bg-darkblue", 0xff0f1d2a},
    {"flint-darkgrey", 0xff1a1a1a},
    {"flint-grey", 0xffd1d1d1},
    {"flint-blue", 0xff008ff7},
    {"sc-default-text", 0xff000000},
    {"sc-hover", 0x00ffffff},
    {"window-bg", 0xff27272d},
    {"window-title-text", 0xffb3b3b3},
    {"window-title-text-inactive", 0xffb3b3b3},
    {"window-title-bg", 0xff111015},
};

constexpr const char* kOrigin = "jucevelmaralib/src/graphics/AColour";

// Removes one layer of "${...}" or "{...}" and returns other text unchanged: "${A}" and "{A}" both
// give "A". The result is a view into the argument, whose characters must outlive it.
std::string_view StripReference(std::string_view text)
{
    if (text.size() >= 3 && text.starts_with("${") && text.ends_with("}"))
        return text.substr(2, text.size() - 3);
    if (text.size() >= 2 && text.starts_with("{") && text.ends_with("}"))
        return text.substr(1, text.size() - 2);
    return text;
}

std::optional<juce::Colour> LookUpConstant(const BasicShared& context, std::string_view name)
{
    const auto found = context.colourConstants.find(std::string(name));
    if (found == context.colourConstants.end())
        return std::nullopt;
    return juce::Colour(found->second);
}

juce::Colour ParseMix(BasicShared& context, const std::string& text)
{
    // The first group is greedy, so the last two commas do the splitting:
    // "mix(mix(red,blue,0.5),green,0.25)" gives "mix(red,blue,0.5)", "green" and "0.25". The
    // pattern is static so that it is compiled once.
    static const std::regex mix(R"(mix\((.*),(.*),([+-]?([0-9]*[.])?[0-9]+)\))", std::regex::ECMAScript);
    std::smatch match;
    if (!std::regex_match(text, match, mix))
        throw CException("Attribute color malformed " + text +
                             ". Expecting color formated as mix(colorA,colorB,amountOfB).",
                         kOrigin, __LINE__);
    // Each part goes through the full grammar again, so it may be a constant, a hex value or a
    // constant with alpha.
    const juce::Colour a = AColour::ParseColourString(context, match[1].str());
    const juce::Colour b = AColour::ParseColourString(context, match[2].str());
    // Amounts outside the range are clamped, not refused: 1.5 counts as 1, which gives B, and -0.2
    // as 0, which gives A.
    const float amount = std::clamp(std::stof(match[3].str()), 0.0f, 1.0f);
    return a.interpolatedWith(b, amount);
}

juce::Colour ParseAlpha(BasicShared& context, const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Splits at slashes and drops empty pieces. For "A/50" the first pass takes "A" and moves
    // start to 2; the second finds no slash, takes "50" up to the end and sets start to 5, past
    // the size of 4, which ends the loop. "A/" yields one piece and is refused below.
    while (start <= text.size()) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        if (slash > start)
            parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    if (parts.size() != 2)
        throw CException(
            "Attribute color malformed " + text + ". Expecting color formated as COLOR_NAME/alpha_value.",
            kOrigin, __LINE__);
    // The left side is looked up as a colour constant only and is not tried as a hex value.
    const std::optional<juce::Colour> constant = AColour::FindColourConstant(context, parts[0]);
    if (!constant)
        throw CException(parts[0] + " is not a valid color constant name.", kOrigin, __LINE__);
    // The right side is an expression that may use the context's numeric constants; its result is
    // limited to 0 to 100 percent.
    const double percentage =
        std::clamp(DeclarativeUI::EvaluateExpression(&context.numericConstants, parts[1]), 0.0, 100.0);
    // The percentage scales the constant's own alpha instead of replacing it: 50 percent of 255 is
    // 127.5, rounded to 128, while 50 percent of 128 is 64. The result therefore never exceeds the
    // constant's alpha.
    const double alpha = std::round(percentage * 0.01 * constant->getAlpha());
    return constant->withAlpha(static_cast<juce::uint8>(std::min(alpha, 255.0)));
}

}  // namespace

AColour::AColour()
{
    for (const auto& [name, argb] : kDefaultColours)
        mColours.emplace(name, juce::Colour(argb));
}

juce::Colour AColour::GetColour(const std::string& name) const
{
    const auto found = mColours.find(name);
    if (found != mColours.end())
        return found->second;
    LOG_LOCATED(ELogLevel::error, "gui", "Colour ", name, " not found.");
    return juce::Colour(0xffff0000);
}

void AColour::SetColour(const std::string& name, juce::Colour colour)
{
    // find is used because operator[] would add an unknown name to the table.
    const auto found = mColours.find(name);
    if (found == mColours.end())
        throw CException("Colour " + name + " not defined.", kOrigin, __LINE__);
    found->second = colour;
}

juce::Colour AColour::ParseColourString(BasicShared& context, std::string_view view)
{
    const std::string text(view);
    if (text.empty())
        throw CException("Attribute color empty", kOrigin, __LINE__);
    // Tested before the slash because a part of a mix may contain one, as in "mix(A/50,B,0.5)".
    if (text.find("mix") != std::string::npos)
        return ParseMix(context, text);
    if (text.find('/') != std::string::npos)
        return ParseAlpha(context, text);
    // Constants come before literals, so a constant with the name of a JUCE colour takes
    // precedence over that colour.
    if (const auto constant = FindColourConstant(context, text))
        return *constant;
    if (const auto literal = TryParseHexColour(text))
        return *literal;
    // Last attempt: constants inside the text are resolved and the result must be a literal
    // colour, otherwise ParseHexColour throws.
    return ParseHexColour(context.ResolveConstants(text));
}

// The name as written is tried first and its translation second, so a direct match wins. Brackets
// are stripped in both rounds, since the translated text may carry them too.
std::optional<juce::Colour> AColour::FindColourConstant(const BasicShared& context, std::string_view text)
{
    if (const auto found = LookUpConstant(context, StripReference(text)))
        return found;
    const std::string resolved = context.Translate(text);
    return LookUpConstant(context, StripReference(resolved));
}

std::optional<juce::Colour> AColour::TryParseHexColour(std::string_view text)
{
    // findColourForName returns this default for an unknown name, so white as a result can mean
    // "not found". That is why the text "white" is tested separately.
    const juce::Colour white(0xffffffff);
    const juce::Colour named = juce::Colours::findColourForName(juce::String(std::string(text)), white);
    if (named != white || text == "white")
        return named;
    if (text.starts_with("#"))
        text.remove_prefix(1);
    else if (text.size() >= 2 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    // With only hex digits left, stoul below can't meet a sign, a space or a stray letter.
    if (text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    // Eight digits fill exactly 32 bits, so the cast below loses nothing. Empty text, which passes
    // the digit test, is refused here.
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    const auto value = static_cast<std::uint32_t>(std::stoul(std::string(text), nullptr, 16));
    // Six digits carry no alpha and become opaque: "ff9900" gives 0xffff9900. Eight digits keep
    // their own alpha.
    return juce::Colour(text.size() == 6 ? (0xff000000u | value) : value);
}

juce::Colour AColour::ParseHexColour(std::string_view text)
{
    if (const auto colour = TryParseHexColour(text))
        return *colour;
    throw CException("Attribute color malformed " + std::string(text), kOrigin, __LINE__);
}

juce::Colour AColour::HexToColour(const std::string& text)
{
    // stoul is 64 bits wide here: a value above 32 bits is out of range for an ARGB colour.
    const unsigned long value = std::stoul(text, nullptr, 16);
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw std::out_of_range("stoul argument out of range");
    // No alpha is added for short input, unlike in TryParseHexColour: "ff9900" gives 0x00ff9900,
    // which is fully transparent.
    return juce::Colour(static_cast<std::uint32_t>(value));
}

juce::Colour AColour::HexToColourOrTransparent(const std::string& text)
{
    try {
        return HexToColour(text);
    } catch (const std::exception&) {
        // Reached for text that is not a number, empty text included, and for values that are too
        // large.
        return juce::Colour(0x00ffffffu);
    }
}

juce::Colour AColour::ColourFromXmlAttribute(const XmlAttribute* attribute, BasicShared& context)
{
    if (attribute == nullptr)
        throw CException("Attribute color empty - should be tested before calling function", kOrigin,
                         __LINE__);
    return ParseColourString(context, ValueOf(*attribute));
}

juce::Colour AColour::ReadRequiredColourAttribute(const XmlNode* node, std::string_view name,
                                                  const XmlNode* style, BasicShared& context)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    // The attribute's name is passed along here, whereas the null check in ColourFromXmlAttribute
    // has no name to report.
    XMLUtils::GetAttributeRequired("jucevelmaralib/src/Utils/XMLUtils", __LINE__, attribute, name, "");
    return ColourFromXmlAttribute(attribute, context);
}

juce::Colour AColour::ReadColourAttribute(const XmlNode* node, std::string_view name, const XmlNode* style,
                                          juce::Colour defaultColour, BasicShared& context)
{
    // The default stands in only for an absent attribute. One that is present but empty or
    // malformed still throws.
    return ReadOptionalColourAttribute(node, name, style, context).value_or(defaultColour);
}

juce::Colour AColour::ReadPrefixedColourAttribute(const XmlNode* node, std::string_view name,
                                                  std::string_view prefix, const XmlNode* style,
                                                  juce::Colour defaultColour, BasicShared& context)
{
    return ReadOptionalPrefixedColourAttribute(node, name, prefix, style, context).value_or(defaultColour);
}

std::optional<juce::Colour> AColour::ReadOptionalColourAttribute(const XmlNode* node, std::string_view name,
                                                                 const XmlNode* style, BasicShared& context)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    // No value means that the attribute is absent, which lets callers tell this apart from any
    // colour that was really given.
    if (attribute == nullptr)
        return std::nullopt;
    return ColourFromXmlAttribute(attribute, context);
}

std::optional<juce::Colour> AColour::ReadOptionalPrefixedColourAttribute(const XmlNode* node,
                                                                         std::string_view name,
                                                                         std::string_view prefix,
                                                                         const XmlNode* style,
                                                                         BasicShared& context)
{
    const XmlAttribute* attribute = FindStyledPrefixedAttribute(name, prefix, node, style);
    if (attribute == nullptr)
        return std::nullopt;
    return ColourFromXmlAttribute(attribute, context);
}

void AColour::InstallColourParser(BasicShared& context)
{
    // The lambda captures nothing and works on the context it is called with. It returns the
    // colour as a 32-bit ARGB number, and errors from the grammar pass through to its caller as
    // exceptions.
    context.colourParser = [](BasicShared& shared, std::string_view text) {
        return static_cast<std::uint32_t>(ParseColourString(shared, text).getARGB());
    };
}

}  // namespace Velmara::JuceVelmaraLib
