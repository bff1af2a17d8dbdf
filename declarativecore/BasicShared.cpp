/*
 * Turns attribute texts of a GUI XML build into their final values and keeps the string constants
 * they draw on. A read finds the attribute on the element or its style, substitutes constants and
 * then translates the result. The syntax flag set by SetSyntaxVersion steers both the substitution
 * and the checks on new names, so the version belongs before the first constant. Look-ups of
 * components, parameter ids and style nodes are passed on to the SShared behind the object, if it
 * is one.
 */
#include "declarativecore/BasicShared.h"

#include "declarativecore/ConstantSubstitution.h"
#include "declarativecore/SShared.h"
#include "declarativecore/TextTranslation.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/stlutils/stlutils.h"

#include <type_traits>

namespace Velmara::JuceVelmaraLib {

BasicShared::~BasicShared() = default;

std::string BasicShared::SubstituteConstants(std::string_view text) const
{
    return SubstituteStringConstants(stringConstants, useDollarSyntax, text);
}

// Translation comes last, so a translation key may itself be put together from constants.
std::string BasicShared::ResolveConstants(const char* text, std::size_t length)
{
    return TranslateIfKey(SubstituteConstants(std::string_view(text, length)));
}

// Not virtual: what a derived context adds to ResolveConstants takes no part here. Keep matters
// only with dollar syntax, as bare names have no notion of an unknown reference.
std::string BasicShared::Translate(std::string_view text) const
{
    return TranslateIfKey(
        SubstituteStringConstants(stringConstants, useDollarSyntax, text, UnknownConstant::Keep));
}

namespace {

// The builder's context behind a BasicShared; a context of another kind has no registries.
template <typename Shared>
auto* AsBuildContext(Shared* shared)
{
    using Target =
        std::conditional_t<std::is_const_v<Shared>, const DeclarativeUI::SShared, DeclarativeUI::SShared>;
    // The cast gives null for another kind of context. Target follows the constness of Shared, so
    // const methods reach only the const side of SShared.
    return dynamic_cast<Target*>(shared);
}

// Callers use their context pointer right after the null check that leads here, so this must not
// return.
[[noreturn]] void ThrowNoRegistries(const std::string& what)
{
    THROW_UIBUILDER_ERROR(what + " needs the build context of the UI builder.");
}

}  // namespace

DeclarativeUI::SmartComponent* BasicShared::FindComponent(std::string_view name) const
{
    const auto* context = AsBuildContext(this);
    return context ? context->FindComponent(name) : nullptr;
}

std::uint32_t BasicShared::GetParamIdByName(const std::string& parameterName,
                                            std::string_view componentName) const
{
    const auto* context = AsBuildContext(this);
    // An id has no null value to report a missing context with, so this throws where FindComponent
    // returns null.
    if (!context)
        ThrowNoRegistries("Parameter name " + parameterName);
    return context->GetParamIdByName(parameterName, componentName);
}

const XmlNode* BasicShared::GetPredefinedStyleNode(const XmlNode* node)
{
    if (auto* context = AsBuildContext(this))
        return context->GetPredefinedStyleNode(node);
    // Only an element that really asks for a predefined style fails; others can be built in a
    // context without registries.
    if (node->first_attribute("predefined-style"))
        ThrowNoRegistries("Predefined style");
    return nullptr;
}

const XmlNode* BasicShared::GetStyleNode(const XmlAttribute* attribute)
{
    if (auto* context = AsBuildContext(this))
        return context->GetStyleNode(attribute);
    // A null attribute means that no style was asked for, which is valid in any context.
    if (attribute)
        ThrowNoRegistries("Style");
    return nullptr;
}

void BasicShared::SetSyntaxVersion(std::int32_t version)
{
    // Version 1 replaces bare names, version 2 and up "${name}" references. Constants already in
    // the table are not checked again when the flag changes.
    syntaxVersion = version;
    useDollarSyntax = version >= 2;
}

void BasicShared::AddStringConstant(const std::string& name, const std::string& value, bool replaceAllowed)
{
    if (!useDollarSyntax) {
        // Bare names are replaced wherever they occur: no name may contain another.
        for (const auto& [existing, text] : stringConstants) {
            // With "GAIN" defined, "GAIN_MAX" is refused: replacing "GAIN" would break up the
            // longer name. An equal name also gets past this test and is settled by replaceAllowed
            // below.
            if (existing.find(name) == std::string::npos && name.find(existing) == std::string::npos)
                continue;
            if (existing != name)
                THROW_XMLUTILS_ERROR("Conflict in constant names (one is a substring of the other): " + name +
                                     " vs " + existing + " ");
            if (!replaceAllowed)
                THROW_XMLUTILS_ERROR("String constant " + name + " already exists !");
            break;
        }
    }
    // emplace leaves an existing entry alone, so changing a text takes OverrideStringConstant. The
    // throw below serves the dollar syntax; for bare names the loop has already refused a repeated
    // name.
    const bool inserted = stringConstants.emplace(name, value).second;
    if (!inserted && !replaceAllowed)
        THROW_XMLUTILS_ERROR("String constant " + name + " already exists !");
}

void BasicShared::OverrideStringConstant(const std::string& name, const std::string& value)
{
    const auto found = stringConstants.find(name);
    if (found == stringConstants.end())
        THROW_XMLUTILS_ERROR("Constant " + name + " has not been defined in string constants");
    // The value is substituted before it is stored, so it may refer to the old text: with dollar
    // syntax and A = "x", the value "${A}y" makes A "xy". If substitution throws, the old text
    // stays.
    found->second = SubstituteConstants(value);
}

bool BasicShared::ReadBoolAttribute(const XmlAttribute* attribute, std::string_view contextName) const
{
    // A caller with an optional attribute must test for it first, as there is no default to fall
    // back on.
    if (!attribute)
        ThrowXmlError("Attribute empty for node " + std::string(contextName), "basictools/xml/xml_tools",
                      __LINE__);
    return ParseBoolWithConstants(ValueOf(*attribute), stringConstants, useDollarSyntax, numericConstants,
                                  contextName);
}

bool BasicShared::IsUsingPlaylists() const
{
    const auto found = numericConstants.Find("IS_USING_PLAYLISTS");
    return found == numericConstants.end() || found->second == 1.0;
}

std::string BasicShared::GetAttributeString(const XmlNode* node, const XmlNode* style, std::string_view name,
                                            const std::string& defaultText)
{
    return GetStyledPrefixedStringAttribute({}, name, node, style, defaultText);
}

std::string BasicShared::GetStyledPrefixedStringAttribute(std::string_view prefix, std::string_view name,
                                                          const XmlNode* node, const XmlNode* style,
                                                          const std::string& defaultText)
{
    // The default stands in only for an absent attribute; one that is present but empty still
    // counts as given.
    return GetOptionalStyledPrefixedStringAttribute(prefix, name, node, style).value_or(defaultText);
}

std::optional<std::string> BasicShared::GetOptionalStyledPrefixedStringAttribute(std::string_view prefix,
                                                                                 std::string_view name,
                                                                                 const XmlNode* node,
                                                                                 const XmlNode* style)
{
    const XmlAttribute* attribute = FindStyledPrefixedAttribute(name, prefix, node, style);
    if (!attribute)
        return std::nullopt;
    // The base's substitution, whatever a derived context adds to ResolveConstants.
    return BasicShared::ResolveConstants(attribute->value(), attribute->value_size());
}

std::vector<std::string> BasicShared::GetStyledAttributeList(const XmlNode* node, const XmlNode* style,
                                                             std::string_view name,
                                                             std::string_view separators)
{
    std::vector<std::string> items;
    // Constants are resolved before the split, so one constant can supply several items: with LIST
    // = "a,b" and separator ",", "${LIST},c" gives a, b and c. This call goes through the virtual
    // ResolveConstants, so a derived context's override applies, unlike in the single-string
    // readers above.
    if (const XmlAttribute* attribute = FindStyledAttribute(style, node, name))
        stlutils::split(items, false, ResolveConstants(ValueOf(*attribute)), separators);
    return items;
}

}  // namespace Velmara::JuceVelmaraLib
