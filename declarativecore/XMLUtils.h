#pragma once

#include "declarativecore/BasicShared.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Attribute readers of GUI XML elements (the element first, then its predefined style) and the
// operations on the build context's constant tables.
namespace Velmara::JuceVelmaraLib {

// The attribute on the node, else on the style node; null when neither has it. A null node
// throws "Node null when accessing to attribute " + name.
XmlAttribute* FindStyledAttribute(const XmlNode* style, const XmlNode* node, std::string_view name);
XmlAttribute* FindStyledPrefixedAttribute(std::string_view name, std::string_view prefix, const XmlNode* node,
                                          const XmlNode* style);
// True when the node (else the style) has an attribute whose name begins with the prefix.
bool HasStyledAttribute(const XmlNode* node, const XmlNode* style, std::string_view prefix);

std::string GetStyledStringAttribute(const XmlNode* node, std::string_view name, const XmlNode* style,
                                     const std::string& defaultText);
std::string GetRequiredStyledStringAttribute(const XmlNode* node, std::string_view name, const XmlNode* style,
                                             std::string_view context);
std::optional<std::string> GetStyledOptionalStringAttribute(const BasicShared& shared, std::string_view name,
                                                            const XmlNode* node, const XmlNode* style);

// Reads "0", "false", "1", "true", or the name (or "${name}") of a numeric constant whose value
// rounds to 0 or 1; anything else throws the "Invalid argument for attribute" error.
bool ParseBoolValue(std::string_view value, const ConstantTable& constants, std::string_view attributeName);
// "0", "1", "true" and "false" exactly; else string constants substituted, then ParseBoolValue.
bool ParseBoolWithConstants(std::string_view value, const StringConstants& strings, bool dollarSyntax,
                            const ConstantTable& numbers, std::string_view nodeName);

bool GetStyledBoolAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                            bool defaultValue, const ConstantTable& constants);
bool GetStyledPlainBoolAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                 bool defaultValue);
std::optional<bool> GetStyledOptionalBoolAttribute(const XmlNode* node, std::string_view name,
                                                   const XmlNode* style, const ConstantTable& constants);
// The prefixed forms look up the attribute named prefix + name.
bool GetStyledPrefixedBoolAttribute(std::string_view prefix, std::string_view name, const XmlNode* node,
                                    const XmlNode* style, const ConstantTable& constants);
std::optional<bool> GetStyledPrefixedOptionalBoolAttribute(std::string_view prefix, std::string_view name,
                                                           const XmlNode* node, const XmlNode* style,
                                                           const ConstantTable& constants);

// The attribute evaluated as an arithmetic expression over the numeric constants.
std::optional<double> GetStyledNumberAttribute(const XmlNode* node, std::string_view name,
                                               const XmlNode* style, const ConstantTable& constants);
std::optional<double> GetStyledPrefixedNumberAttribute(std::string_view prefix, std::string_view name,
                                                       const XmlNode* node, const XmlNode* style,
                                                       const ConstantTable& constants);
std::optional<double> GetStyledPlainNumberAttribute(const XmlNode* node, const XmlNode* style,
                                                    std::string_view name);
// The default when absent (not checked); above the maximum throws
// "attribute <name> too big: <value> (max <maximum>)".
double GetBoundedNumberAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                 const ConstantTable& constants, double defaultValue, double maximum);
double GetRequiredBoundedNumberAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                         std::string_view context, const ConstantTable& constants,
                                         double maximum);

// Inserts unless present; a present name keeps its value and, unless ignoring, throws.
void AddColourConstant(ColourConstants& constants, const std::string& name, std::uint32_t colour,
                       bool ignoreIfExists);
void AddDoubleConstant(BasicShared& shared, double value, const std::string& name, bool ignoreIfExists);
// Every name of the alias map must be a string constant; each takes its alias text with
// constants substituted.
void OverrideStringConstants(StringConstants& constants, const StringConstants& aliases, bool dollarSyntax);
const std::string& GetConstStringAlias(const BasicShared& shared, const std::string& name);

// A constant saved when a scope (a template) began.
struct SavedConstant {
    enum class Kind { Double, Text, Colour };
    std::string name;
    Kind kind = Kind::Text;
    double number = 0.0;
    std::string text{};
    std::uint32_t colour = 0;
};
// Puts a saved constant back into its table when that name is absent.
void RestoreSavedConstant(BasicShared& shared, const SavedConstant& saved);

namespace XMLUtils {

// The mandatory-attribute check: a null attribute throws
// (context + ": " when given) + "Attribute (" + name + ") required not defined".
void GetAttributeRequired(const char* origin, int line, const XmlAttribute* attribute, std::string_view name,
                          std::string_view context);

// The attribute on the node or its style, constants resolved; the default when absent.
std::string GetAttributeString(const BasicShared& shared, std::string_view name, const XmlNode* node,
                               const XmlNode* style, const std::string& defaultText);
// The same, required: absent throws the mandatory-attribute error naming the context.
std::string GetRequiredStringAttribute(const BasicShared& shared, std::string_view name, const XmlNode* node,
                                       const XmlNode* style, std::string_view context);

// A number read from an attribute, limited to [minimum, maximum]; a NaN takes the minimum. A value
// outside is logged at warning level on "gui" with the attribute, the limit it took and the
// reason for the limit.
double ClampAttributeNumber(double value, double minimum, double maximum, std::string_view attribute,
                            std::string_view reason);

// Bounded readers: the attribute evaluated as a number; the default when absent; above the maximum
// throws "attribute <name> too big: <value> (max <maximum>)". The integer readers truncate toward
// zero before they compare, and print both numbers as whole decimals; the float reader prints them
// with "%f".
int GetBoundedIntAttribute(const XmlNode* node, const XmlNode* style, std::string_view name, int defaultValue,
                           int maximum, const ConstantTable& constants);
float GetBoundedFloatAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                               float defaultValue, float maximum, const ConstantTable& constants);
// A default of -1 stands for the largest unsigned value.
std::uint32_t GetBoundedUnsignedAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                          std::int64_t defaultValue, std::uint32_t maximum,
                                          const ConstantTable& constants);
// Required: absent throws the mandatory-attribute error; too big throws
// context + ": attribute <name> too big: ..." (": attribute" with an empty context).
int GetRequiredBoundedAttribute(const XmlNode* node, const XmlNode* style, std::string_view name, int maximum,
                                const ConstantTable& constants, std::string_view context);
// Required 8-bit reader: the attribute evaluated and truncated toward zero, compared whole with the
// maximum before it is narrowed. Absent throws the mandatory-attribute error; above the maximum
// throws (context + ": " when given) + "attribute <name> too big: <value> (max <maximum>)"; below 0
// throws "attribute <name> out of range: <value>".
std::uint8_t GetRequiredByteAttribute(const XmlNode* node, const XmlNode* style, std::string_view name,
                                      const ConstantTable& constants, std::string_view context,
                                      std::uint8_t maximum);

// Required unsigned reader: the attribute evaluated and truncated toward zero. Absent throws the
// mandatory-attribute error; above the maximum throws context + ": attribute <name> too big: ..."
// (": attribute" with an empty context); below 0 throws "attribute <name> out of range: <value>".
std::uint32_t GetRequiredBoundedUnsignedAttribute(const XmlNode* node, const XmlNode* style,
                                                  std::string_view name, std::uint32_t maximum,
                                                  const ConstantTable& constants, std::string_view context);

// The bounded readers for small integer types: the attribute truncated toward zero to a 32-bit
// integer, the default when absent, above the maximum throws "attribute <name> too big: <value>
// (max <maximum>)"; the value is then converted to T.
template <typename T>
T GetAttributeWithMax(const XmlNode* node, const XmlNode* style, std::string_view name, T defaultValue,
                      const ConstantTable& constants, T maximum)
{
    static_assert(std::is_integral_v<T> && std::numeric_limits<T>::max() <= std::numeric_limits<int>::max());
    return static_cast<T>(GetBoundedIntAttribute(node, style, name, defaultValue, maximum, constants));
}

// Required, for unsigned types of at most 32 bits: absent throws (context + ": " when given) +
// "Attribute (<name>) required not defined"; too big throws context + ": attribute <name> too big:
// <value> (max <maximum>)".
template <typename T>
T GetRequiredAttributeWithMax(const XmlNode* node, const XmlNode* style, const ConstantTable& constants,
                              T maximum, std::string_view name, std::string_view context)
{
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= sizeof(std::uint32_t));
    return static_cast<T>(
        GetRequiredBoundedUnsignedAttribute(node, style, name, maximum, constants, context));
}

// Walks the child elements of one name.
class NamedChildIterator {
public:
    NamedChildIterator(const XmlNode* parent, std::string name);
    XmlNode* Current() const { return mCurrent; }
    void Next();

private:
    std::string mName;
    XmlNode* mCurrent = nullptr;
};

}  // namespace XMLUtils
}  // namespace Velmara::JuceVelmaraLib
