/*
 * Reads attributes of XML elements as text, booleans and numbers, using the element's own
 * attribute first and that of its style when the element has none. The text found then goes
 * through constant substitution, boolean parsing or expression evaluation, and the bounded readers
 * check the number before narrowing it to the result type. An absent attribute becomes an empty
 * optional, the caller's default or, in the required readers, an error that names the attribute.
 * The remaining functions add, override, look up and restore the named constants that such values
 * refer to.
 */
#include "declarativecore/XMLUtils.h"

#include "declarativecore/ConstantSubstitution.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"

#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib {

namespace {

// The length goes along with the pointer because a string_view need not end in a null character. A
// null node yields null, which is what lets callers pass no style.
XmlAttribute* FindAttribute(const XmlNode* node, std::string_view name)
{
    return node ? node->first_attribute(name.data(), name.size()) : nullptr;
}

std::string FixedNumber(double value)
{
    // The largest double has 309 digits before the point; with a sign, the point and six decimals
    // that makes 317 characters, so the text is not cut off.
    char text[400];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// The rounding done by the format does not show, because the values printed this way are already
// truncated and their maxima are integers.
std::string WholeNumber(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// How a bounded reader takes the number: as it is (printed with "%f"), or truncated toward zero
// before it is compared (printed as a whole decimal).
enum class Precision { Fixed, Whole };

std::string NumberText(double value, Precision precision)
{
    return precision == Precision::Whole ? WholeNumber(value) : FixedNumber(value);
}

// A value of 300 for width against 255 reads "attribute width too big: 300 (max 255)" when whole,
// and 300.000000 against 255.000000 when fixed.
std::string TooBigMessage(std::string_view name, double value, double maximum, Precision precision)
{
    return "attribute " + std::string(name) + " too big: " + NumberText(value, precision) + " (max " +
           NumberText(maximum, precision) + ")";
}

// The table is a pointer so that the plain number reader can pass null and evaluate without
// constants.
double EvaluateAttribute(const XmlAttribute& attribute, const ConstantTable* constants)
{
    return DeclarativeUI::EvaluateExpression(constants, ValueOf(attribute));
}

// The attribute's number, checked against the maximum (and, for integers, against the
// smallest value of the type); nothing when absent.
std::optional<double> BoundedNumber(const XmlNode* node, const XmlNode* style, std::string_view name,
                                    double maximum, double minimum, const ConstantTable& constants,
                                    const std::string& tooBigPrefix, Precision precision = Precision::Fixed)
{
    std::optional<double> value = GetStyledNumberAttribute(node, name, style, constants);
    if (!value)
        return std::nullopt;
    // Truncating before the comparisons decides the edge cases: 255.9 becomes 255 and passes a
    // maximum of 255, and -0.5 becomes zero and passes a minimum of 0. With fixed precision both
    // would be refused.
    if (precision == Precision::Whole)
        value = std::trunc(*value);
    if (*value > maximum)
        THROW_XMLUTILS_ERROR(tooBigPrefix + TooBigMessage(name, *value, maximum, precision));
    // The comparison is negated on purpose: a NaN is not greater than the maximum and slips past
    // the check above, but it is not at least the minimum either, so it is refused here. Writing
    // it as value < minimum would let NaN reach the integer casts of the callers.
    if (!(*value >= minimum))
        THROW_XMLUTILS_ERROR("attribute " + std::string(name) +
                             " out of range: " + NumberText(*value, precision));
    return value;
}

}  // namespace

// The style comes before the node here, unlike in most readers below. Both have the same pointer
// type, so swapped arguments compile and silently reverse the precedence. The node is mandatory,
// while the style may be null.
XmlAttribute* FindStyledAttribute(const XmlNode* style, const XmlNode* node, std::string_view name)
{
    if (!node)
        THROW_XMLUTILS_ERROR("Node null when accessing to attribute " + std::string(name));
    // Presence decides, not content: an empty attribute on the element still hides the one of the
    // style.
    if (XmlAttribute* own = FindAttribute(node, name))
        return own;
    return FindAttribute(style, name);
}

XmlAttribute* FindStyledPrefixedAttribute(std::string_view name, std::string_view prefix, const XmlNode* node,
                                          const XmlNode* style)
{
    // Most look-ups have no prefix: the name is then used as it is, without a copy.
    const std::string prefixed = prefix.empty() ? std::string() : std::string(prefix) + std::string(name);
    // The view refers to the named local string above, which lives until the function returns; a
    // view of a temporary would dangle.
    const std::string_view fullName = prefix.empty() ? name : std::string_view(prefixed);
    if (!node)
        THROW_XMLUTILS_ERROR("Node null when accessing to attribute " + std::string(fullName));
    return FindStyledAttribute(style, node, fullName);
}

// Unlike the look-ups above, this accepts a null node. An empty prefix matches every name, so the
// result then tells whether either element has any attribute at all.
bool HasStyledAttribute(const XmlNode* node, const XmlNode* style, std::string_view prefix)
{
    const auto hasPrefixed = [prefix](const XmlNode* element) {
        if (!element)
            return false;
        for (const XmlAttribute* a = element->first_attribute(); a; a = a->next_attribute())
            if (NameOf(*a).substr(0, prefix.size()) == prefix)
                return true;
        return false;
    };
    return hasPrefixed(node) || hasPrefixed(style);
}

// The text is returned as written, without replacing constants; GetStyledOptionalStringAttribute
// is the variant that resolves them.
std::string GetStyledStringAttribute(const XmlNode* node, std::string_view name, const XmlNode* style,
                                     const std::string& defaultText)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    return attribute ? std::string(ValueOf(*attribute)) : defaultText;
}

std::string GetRequiredStyledStringAttribute(const XmlNode* node, std::string_view name, const XmlNode* style,
                                             std::string_view context)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    // The next line dereferences the attribute and depends on this call not returning when it is
    // null.
    XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, attribute, name, context);
    return std::string(ValueOf(*attribute));
}

std::optional<std::string> GetStyledOptionalStringAttribute(const BasicShared& shared, std::string_view name,
                                                            const XmlNode* node, const XmlNode* style)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    // An empty optional means absent; an attribute that is present gives a value even if its text
    // is empty.
    if (!attribute)
        return std::nullopt;
    return ResolveConstantsInString(shared, ValueOf(*attribute));
}

bool ParseBoolValue(std::string_view value, const ConstantTable& constants, std::string_view attributeName)
{
    // The look-up holds the table by reference and is used just for the duration of the call
    // below. An unknown name is reported as nullopt, so that the parser decides what to do with
    // it.
    const xml_tools::NumericConstants lookup = [&constants](std::string_view name) -> std::optional<double> {
        const auto found = constants.Find(name);
        if (found == constants.end())
            return std::nullopt;
        return found->second;
    };
    return xml_tools::ParseBoolWithConstants(lookup, value, attributeName, attributeName);
}

bool ParseBoolWithConstants(std::string_view value, const StringConstants& strings, bool dollarSyntax,
                            const ConstantTable& numbers, std::string_view nodeName)
{
    // These four exact spellings are settled before any substitution, which saves the string work
    // for plain values. Other text, True included, has its string constants replaced first and is
    // then parsed with the numeric ones.
    if (value == "0" || value == "false")
        return false;
    if (value == "1" || value == "true")
        return true;
    return ParseBoolValue(SubstituteStringConstants(strings, dollarSyntax, value), numbers, nodeName);
}

bool GetStyledPrefixedBoolAttribute(std::string_view prefix, std::string_view name, const XmlNode* node,
                                    const XmlNode* style, const ConstantTable& constants)
{
    // An absent attribute counts as false; callers that must tell absent from false need the
    // optional variant.
    return GetStyledPrefixedOptionalBoolAttribute(prefix, name, node, style, constants).value_or(false);
}

std::optional<bool> GetStyledPrefixedOptionalBoolAttribute(std::string_view prefix, std::string_view name,
                                                           const XmlNode* node, const XmlNode* style,
                                                           const ConstantTable& constants)
{
    const XmlAttribute* attribute = FindStyledPrefixedAttribute(name, prefix, node, style);
    if (!attribute)
        return std::nullopt;
    // The joined name is a temporary that lives until the call ends, which is enough because the
    // result is a plain bool.
    return ParseBoolValue(ValueOf(*attribute), constants, std::string(prefix) + std::string(name));
}

bool GetStyledBoolAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                            bool defaultValue, const ConstantTable& constants)
{
    // The default stands in for an absent attribute, not for one whose text is present.
    return GetStyledOptionalBoolAttribute(node, name, style, constants).value_or(defaultValue);
}

// Takes no constant table, so the text is parsed without any look-up of constant names.
bool GetStyledPlainBoolAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                 bool defaultValue)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    return attribute ? xml_tools::ParseBool(ValueOf(*attribute), name, name) : defaultValue;
}

std::optional<bool> GetStyledOptionalBoolAttribute(const XmlNode* node, std::string_view name,
                                                   const XmlNode* style, const ConstantTable& constants)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    if (!attribute)
        return std::nullopt;
    return ParseBoolValue(ValueOf(*attribute), constants, name);
}

std::optional<double> GetStyledNumberAttribute(const XmlNode* node, std::string_view name,
                                               const XmlNode* style, const ConstantTable& constants)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    if (!attribute)
        return std::nullopt;
    // The text is evaluated as an expression and returned without a range check; BoundedNumber
    // adds the limits on top of this.
    return EvaluateAttribute(*attribute, &constants);
}

std::optional<double> GetStyledPrefixedNumberAttribute(std::string_view prefix, std::string_view name,
                                                       const XmlNode* node, const XmlNode* style,
                                                       const ConstantTable& constants)
{
    const XmlAttribute* attribute = FindStyledPrefixedAttribute(name, prefix, node, style);
    if (!attribute)
        return std::nullopt;
    return EvaluateAttribute(*attribute, &constants);
}

std::optional<double> GetStyledPlainNumberAttribute(const XmlNode* node, const XmlNode* style,
                                                    std::string_view name)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    if (!attribute)
        return std::nullopt;
    // Null stands for no constants, so the expression is evaluated without a table.
    return EvaluateAttribute(*attribute, nullptr);
}

// The minimum of minus infinity leaves just the upper limit in force, though NaN is still refused.
// The default is returned as given, without being compared with the maximum.
double GetBoundedNumberAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                 const ConstantTable& constants, double defaultValue, double maximum)
{
    return BoundedNumber(node, style, name, maximum, -HUGE_VAL, constants, {}).value_or(defaultValue);
}

double GetRequiredBoundedNumberAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                         std::string_view context, const ConstantTable& constants,
                                         double maximum)
{
    const auto value =
        BoundedNumber(node, style, name, maximum, -HUGE_VAL, constants, std::string(context) + ": ");
    // An empty result means that the attribute is absent, since values out of range have thrown
    // already. The null attribute makes the call raise the error, so the dereference below is
    // reached with a value.
    if (!value)
        XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, nullptr, name, context);
    return *value;
}

void AddColourConstant(ColourConstants& constants, const std::string& name, std::uint32_t colour,
                       bool ignoreIfExists)
{
    // emplace leaves an existing entry alone, so with ignoreIfExists the first colour stays and
    // the new one is dropped.
    if (!constants.emplace(name, colour).second && !ignoreIfExists)
        THROW_XMLUTILS_ERROR("Color constant " + name + " already exists !");
}

void AddDoubleConstant(BasicShared& shared, double value, const std::string& name, bool ignoreIfExists)
{
    if (!shared.numericConstants.Insert(name, value) && !ignoreIfExists)
        THROW_XMLUTILS_ERROR("Double constant " + name + " already exists !");
}

// Replaces values of constants that must already exist; an unknown name throws, and the aliases
// handled before it stay changed. Each value is expanded against the table as it stands at that
// moment, so it sees the new values of aliases visited earlier and the old values of later ones.
void OverrideStringConstants(StringConstants& constants, const StringConstants& aliases, bool dollarSyntax)
{
    for (const auto& [name, value] : aliases) {
        const auto found = constants.find(name);
        if (found == constants.end())
            THROW_XMLUTILS_ERROR("Constant " + name + " has not been defined in string constants");
        // The expansion is finished before the assignment, so an alias that mentions its own name
        // is expanded with its former value.
        found->second = SubstituteStringConstants(constants, dollarSyntax, value);
    }
}

// The result refers to the entry inside the table, so it follows later overrides and must not be
// used after the entry is removed.
const std::string& GetConstStringAlias(const BasicShared& shared, const std::string& name)
{
    const auto found = shared.stringConstants.find(name);
    if (found == shared.stringConstants.end())
        ThrowXmlError("String constant is missing : " + name, "Velmara::JuceVelmaraLib::GetConstStringAlias",
                      __LINE__);
    return found->second;
}

// Puts a saved constant back into the table of its kind. The text and colour tables keep an entry
// that already has the name, so the temporary constant must be removed first, or its value stays
// and the saved one is lost without an error.
void RestoreSavedConstant(BasicShared& shared, const SavedConstant& saved)
{
    switch (saved.kind) {
        case SavedConstant::Kind::Double:
            shared.numericConstants.Insert(saved.name, saved.number);
            break;
        case SavedConstant::Kind::Text:
            shared.stringConstants.emplace(saved.name, saved.text);
            break;
        case SavedConstant::Kind::Colour:
            shared.colourConstants.emplace(saved.name, saved.colour);
            break;
    }
}

namespace XMLUtils {

// Limits a number and logs a warning where the bounded readers throw. Both ends belong to the
// range: with 0 to 10, 10 passes unchanged and 12 becomes 10.
double ClampAttributeNumber(double value, double minimum, double maximum, std::string_view attribute,
                            std::string_view reason)
{
    if (value >= minimum && value <= maximum)
        return value;
    // NaN fails the range test above and is not greater than the maximum, so it ends up as the
    // minimum.
    const double limited = value > maximum ? maximum : minimum;
    const auto text = [](double number) {
        char written[32];
        // Fifteen significant digits keep 0.1 readable as 0.1, and sign, point and exponent still
        // fit the buffer.
        std::snprintf(written, sizeof written, "%.15g", number);
        return std::string(written);
    };
    LOG_WARNING("gui", "[XML] Attribute ", attribute, " = ", text(value), " limited to ", text(limited), ": ",
                reason);
    return limited;
}

// The caller passes its own origin and line so that the error points to the reader and not to this
// helper. With the context Panel and the name width the text is "Panel: Attribute (width) required
// not defined"; an empty context leaves out the prefix and its colon.
void GetAttributeRequired(const char* origin, int line, const XmlAttribute* attribute, std::string_view name,
                          std::string_view context)
{
    if (attribute)
        return;
    std::string message;
    if (!context.empty())
        message = std::string(context) + ": ";
    ThrowXmlError(message + "Attribute (" + std::string(name) + ") required not defined", origin, line);
}

// Constants are resolved in the attribute's text but not in the default, which is returned as it
// is.
std::string GetAttributeString(const BasicShared& shared, std::string_view name, const XmlNode* node,
                               const XmlNode* style, const std::string& defaultText)
{
    return GetStyledOptionalStringAttribute(shared, name, node, style).value_or(defaultText);
}

std::string GetRequiredStringAttribute(const BasicShared& shared, std::string_view name, const XmlNode* node,
                                       const XmlNode* style, std::string_view context)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    // Must come before the dereference below, which has no null check of its own.
    GetAttributeRequired(kXMLUtilsOrigin, __LINE__, attribute, name, context);
    return ResolveConstantsInString(shared, ValueOf(*attribute));
}

int GetBoundedIntAttribute(const XmlNode* node, const XmlNode* style, std::string_view name, int defaultValue,
                           int maximum, const ConstantTable& constants)
{
    // The limits keep the truncated number within the range of int, which the cast below needs, as
    // converting a double outside that range is undefined. 7.9 gives 7 and -7.9 gives -7.
    const auto value = BoundedNumber(node, style, name, maximum, INT32_MIN, constants, {}, Precision::Whole);
    return value ? static_cast<int>(*value) : defaultValue;
}

float GetBoundedFloatAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                               float defaultValue, float maximum, const ConstantTable& constants)
{
    const std::optional<double> value = GetStyledNumberAttribute(node, name, style, constants);
    if (!value)
        return defaultValue;
    // The number is narrowed before it is compared, so that both sides carry the same rounding. As
    // a float 0.7 is slightly below the double 0.7, so comparing doubles would refuse an attribute
    // of 0.7 against a maximum of 0.7f.
    const auto number = static_cast<float>(*value);
    if (number > maximum)
        THROW_XMLUTILS_ERROR(TooBigMessage(name, number, maximum, Precision::Fixed));
    return number;
}

std::uint32_t GetBoundedUnsignedAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                          std::int64_t defaultValue, std::uint32_t maximum,
                                          const ConstantTable& constants)
{
    // The limits apply to the number with its fraction: for a maximum of 10, 10.5 and -0.5 are
    // refused, while 9.7 passes and is cut to 9 by the cast.
    const auto value = BoundedNumber(node, style, name, maximum, 0.0, constants, {});
    // The default is a signed 64-bit number so that it can hold -1 as well as the full unsigned
    // range; -1 is turned into the largest unsigned value. The default is not checked against the
    // maximum.
    if (!value)
        return defaultValue == -1 ? UINT32_MAX : static_cast<std::uint32_t>(defaultValue);
    return static_cast<std::uint32_t>(*value);
}

int GetRequiredBoundedAttribute(const XmlNode* node, const XmlNode* style, std::string_view name, int maximum,
                                const ConstantTable& constants, std::string_view context)
{
    // The context goes in front of the message for a value that is too big, and the same context
    // is used below when the attribute is absent.
    const auto value = BoundedNumber(node, style, name, maximum, INT32_MIN, constants,
                                     std::string(context) + ": ", Precision::Whole);
    if (!value)
        GetAttributeRequired(kXMLUtilsOrigin, __LINE__, nullptr, name, context);
    return static_cast<int>(*value);
}

std::uint32_t GetRequiredBoundedUnsignedAttribute(const XmlNode* node, const XmlNode* style,
                                                  std::string_view name, std::uint32_t maximum,
                                                  const ConstantTable& constants, std::string_view context)
{
    // Whole precision makes this more lenient than the optional unsigned reader: against a maximum
    // of 10, 10.5 counts as 10 and -0.5 as 0.
    const auto value = BoundedNumber(node, style, name, maximum, 0.0, constants, std::string(context) + ": ",
                                     Precision::Whole);
    if (!value)
        GetAttributeRequired(kXMLUtilsOrigin, __LINE__, nullptr, name, context);
    return static_cast<std::uint32_t>(*value);
}

std::uint8_t GetRequiredByteAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                      const ConstantTable& constants, std::string_view context,
                                      std::uint8_t maximum)
{
    // The maximum is itself a byte, so a number that passes fits the cast below: with 255, 255.9
    // is read as 255 and 256 throws. The separator is added for a non-empty context alone, so that
    // the message does not start with a colon.
    const auto whole = BoundedNumber(node, style, name, maximum, 0.0, constants,
                                     context.empty() ? std::string() : std::string(context) + ": ",
                                     Precision::Whole);
    if (!whole)
        GetAttributeRequired(kXMLUtilsOrigin, __LINE__, nullptr, name, context);
    return static_cast<std::uint8_t>(*whole);
}

// The search uses the stored name, since the parameter has been moved from by then. This depends
// on mName being declared before mCurrent, because members are initialised in declaration order. A
// null parent gives an iterator that is already at its end.
NamedChildIterator::NamedChildIterator(const XmlNode* parent, std::string name)
    : mName(std::move(name)), mCurrent(parent ? parent->first_node(mName.c_str(), mName.size()) : nullptr)
{}

// Moves on to the next sibling of the same name, skipping others in between. At the end the
// current node is null and further calls change nothing.
void NamedChildIterator::Next()
{
    if (mCurrent)
        mCurrent = mCurrent->next_sibling(mName.c_str(), mName.size());
}

}  // namespace XMLUtils
}  // namespace Velmara::JuceVelmaraLib
