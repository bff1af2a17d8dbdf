/*
 * Turns template instances in the GUI XML into the content of their definition. A
 * ComponentTemplateDefinition holds the declared attributes and the node with the body.
 * ExpandTemplateInstance matches an instance's values to these declarations, publishes them as
 * constants in the shared tables and then processes the body's child nodes. A
 * TemplateConstantsScope does the publishing and withdraws the constants at the end of the
 * expansion, also when an exception ends it. InstallTemplateExpander makes all this reachable
 * through the shared context.
 */
#include "jucevelmaralib/src/UIBuilder/ComponentTemplate.h"

#include "declarativecore/ControlNodes.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/log/CLog.h"

#include <cmath>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kOrigin = "jucevelmaralib/src/DeclarativeUI/ComponentTemplate";
constexpr const char* kInstancePrefix = "template:";

// Callers pass their own __LINE__, so the error names the place of the check and not this helper.
// Being noreturn, it also lets ParseType end without a return value.
[[noreturn]] void Fail(const std::string& message, int line)
{
    ThrowXmlError(message, kOrigin, line);
}

TemplateAttributeType ParseType(const std::string& text, int line)
{
    if (text == "double")
        return TemplateAttributeType::Double;
    if (text == "string")
        return TemplateAttributeType::String;
    if (text == "color")
        return TemplateAttributeType::Colour;
    if (text == "index")
        return TemplateAttributeType::Index;
    Fail("<attribute>: type " + text + " is not supported. Supported types: 'double', 'string', 'color'",
         line);
}

// Text and comment nodes do not count, so an element holding only those passes as childless.
bool HasChildElement(const XmlNode& node)
{
    for (const XmlNode* child = node.first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            return true;
    return false;
}

// A null node counts as one without attributes, so the result of a style lookup can be passed in
// unchecked.
template <typename Visit>
void ForEachAttribute(const XmlNode* node, Visit visit)
{
    if (!node)
        return;
    for (const XmlAttribute* attribute = node->first_attribute(); attribute;
         attribute = attribute->next_attribute())
        visit(*attribute);
}

// Text constants are stored under the form the XML uses for them: "caption" stays "caption" with
// the dollar syntax and becomes "${caption}" without it.
std::string StringKey(const SShared& shared, const std::string& name)
{
    return shared.useDollarSyntax ? name : "${" + name + "}";
}

// The value is worked out before the constant is stored, so inside another template size="size*2"
// reads the outer size: with 10 outside, 20 is published. Values may also use numeric attributes
// published before them, which makes the order of declaration matter.
void Publish(const TemplateAttribute& attribute, const std::string& value, SShared& shared,
             TemplateConstantsScope& published)
{
    const std::string& name = attribute.name;
    switch (attribute.type) {
        case TemplateAttributeType::Double:
            published.StoreNumber(name,
                                  EvaluateExpression(&shared.numericConstants, shared.Translate(value)));
            break;
        case TemplateAttributeType::String:
            published.StoreText(StringKey(shared, name), name, shared.Translate(value));
            break;
        case TemplateAttributeType::Colour:
            if (!shared.colourParser)
                Fail("Template colour attribute " + name + " needs the colour parser of the look and feel.",
                     __LINE__);
            published.StoreColour(name, shared.colourParser(shared, value));
            break;
        case TemplateAttributeType::Index: {
            // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. The index is published both
            // as a number for expressions and as text for string substitution.
            const auto index =
                static_cast<std::int32_t>(std::trunc(EvaluateExpression(&shared.numericConstants, value)));
            published.StoreNumber(name, index);
            published.StoreText(StringKey(shared, name), name, std::to_string(index));
            break;
        }
    }
}

}  // namespace

TemplateConstantsScope::TemplateConstantsScope(SShared& shared, bool alwaysHide)
    : mShared(shared), mAlwaysHide(alwaysHide), mWasInsideTemplate(shared.insideTemplate)
{}

// Removal has to come before restoring. Both use the same key, so in the other order Remove would
// erase the value that was just put back.
TemplateConstantsScope::~TemplateConstantsScope()
{
    mShared.insideTemplate = mWasInsideTemplate;
    for (const SavedConstant& published : mPublished)
        Remove(published);
    for (const SavedConstant& saved : mSaved)
        RestoreSavedConstant(mShared, saved);
}

// Save runs before the table changes. If it throws, the old value is still in place and mPublished
// has no entry for it, so the destructor does not erase a constant this scope never set.
void TemplateConstantsScope::StoreNumber(const std::string& name, double value)
{
    SavedConstant entry{name, SavedConstant::Kind::Double};
    if (const auto found = mShared.numericConstants.Find(name); found != mShared.numericConstants.end()) {
        entry.number = found->second;
        Save(name, entry);
    }
    mShared.numericConstants.Set(name, value);
    mPublished.push_back(entry);
}

// The key is what the table and the saved entry use; the bare name serves only the error message
// in Save.
void TemplateConstantsScope::StoreText(const std::string& key, const std::string& name, std::string value)
{
    SavedConstant entry{key, SavedConstant::Kind::Text};
    if (const auto found = mShared.stringConstants.find(key); found != mShared.stringConstants.end()) {
        entry.text = found->second;
        Save(name, entry);
    }
    mShared.stringConstants[key] = std::move(value);
    mPublished.push_back(entry);
}

void TemplateConstantsScope::StoreColour(const std::string& name, std::uint32_t colour)
{
    SavedConstant entry{name, SavedConstant::Kind::Colour};
    if (const auto found = mShared.colourConstants.find(name); found != mShared.colourConstants.end()) {
        entry.colour = found->second;
        Save(name, entry);
    }
    mShared.colourConstants[name] = colour;
    mPublished.push_back(entry);
}

// Outside a template body an existing constant of the same name is an error, unless the scope was
// made with alwaysHide. Inside a body it is hidden for the life of the scope, so nested templates
// can reuse attribute names.
void TemplateConstantsScope::Save(const std::string& name, const SavedConstant& previous)
{
    if (!mAlwaysHide && !mShared.insideTemplate)
        Fail(std::string(kInstancePrefix) + ": attribute " + name +
                 " is already defined in the map, probably declared twice in the definition node",
             __LINE__);
    mSaved.push_back(previous);
}

void TemplateConstantsScope::Remove(const SavedConstant& published)
{
    switch (published.kind) {
        case SavedConstant::Kind::Double:
            mShared.numericConstants.Erase(published.name);
            break;
        case SavedConstant::Kind::Text:
            mShared.stringConstants.erase(published.name);
            break;
        case SavedConstant::Kind::Colour:
            mShared.colourConstants.erase(published.name);
            break;
    }
}

// Keeps only a pointer to the definition node, so the XML document must outlive this object.
// Defaults are translated here, with the constants known at the definition and not those at the
// instance.
ComponentTemplateDefinition::ComponentTemplateDefinition(XmlNode& definition, SShared& shared)
    : definitionNode(&definition)
{
    for (XMLUtils::NamedChildIterator it(&definition, "attribute"); it.Current(); it.Next()) {
        const XmlNode* declaration = it.Current();
        TemplateAttribute attribute;
        attribute.type = ParseType(
            XMLUtils::GetRequiredStringAttribute(shared, "type", declaration, nullptr, {}), __LINE__);
        attribute.name = GetRequiredResolvedAttribute(shared, "name", declaration, nullptr);
        // ExpandTemplateInstance filters this name out of an instance's values, so an attribute
        // called that could not be set.
        if (attribute.name == "predefined-style")
            Fail("Template: attribute name '" + attribute.name + "' is not allowed.", __LINE__);
        if (const XmlAttribute* defaultValue = Attribute(*declaration, "default"))
            attribute.defaultValue = shared.Translate(ValueOf(*defaultValue));
        attributes.push_back(std::move(attribute));
    }
}

// A derived template has the base's body and a copy of its attributes, and can change nothing but
// default values. The base object itself stays as it was.
ComponentTemplateDefinition::ComponentTemplateDefinition(const ComponentTemplateDefinition& base,
                                                         XmlNode& derived, SShared& shared)
    : definitionNode(base.definitionNode), attributes(base.attributes)
{
    const auto overrideDefault = [&](const XmlAttribute& attribute) {
        const std::string_view name = NameOf(attribute);
        if (name == "id" || name == "predefined-style" || name == "title")
            return;
        for (TemplateAttribute& declared : attributes)
            if (declared.name == name) {
                declared.defaultValue = std::string(ValueOf(attribute));
                return;
            }
        // An undeclared name is only logged; it does not become a new attribute.
        LOG_WARNING("gui", "Inherited template defines an attribute \"", name,
                    "\" but this attribute is not defined in the base template.");
    };
    // The style goes first so that the element's own attributes win: with a base default of 10, 12
    // in the style and 14 on the element, the default becomes 14.
    ForEachAttribute(shared.GetPredefinedStyleNode(&derived), overrideDefault);
    ForEachAttribute(&derived, overrideDefault);
    // The body comes from the base's node, so child elements written here would never be built.
    if (HasChildElement(derived))
        Fail("Template: defining extra XML nodes is not supported when inheriting from a base template.",
             __LINE__);
}

void ExpandTemplateInstance(XmlNode& instance, std::string_view name, SShared& shared,
                            std::string_view filter, const ChildNodeCallback& callback,
                            ControlNodeFlags flags)
{
    const auto found = shared.templates.find(std::string(name));
    // An entry without a definition is treated like an unknown id.
    if (found == shared.templates.end() || !found->second.definition)
        ThrowXmlError(std::string(kInstancePrefix) + " invalid id: '" + std::string(name) +
                          "' not found in the component template map",
                      kUIBuilderUtilsOrigin, __LINE__);
    const ComponentTemplateDefinition& definition = *found->second.definition;

    // The views point into the XML document and are valid only while its nodes stay unchanged.
    std::unordered_map<std::string_view, std::string_view> values;
    const auto collect = [&](const XmlAttribute& attribute) {
        if (ValueOf(attribute).empty())
            Fail(std::string(kInstancePrefix) + ": attribute has no value", __LINE__);
        const std::string_view attributeName = NameOf(attribute);
        if (attributeName != "id" && attributeName != "predefined-style")
            values[attributeName] = ValueOf(attribute);
    };
    // Same order as for inherited defaults: a value on the instance replaces the one from its
    // style.
    ForEachAttribute(shared.GetPredefinedStyleNode(&instance), collect);
    ForEachAttribute(&instance, collect);

    TemplateConstantsScope published(shared);
    for (const TemplateAttribute& attribute : definition.attributes) {
        const auto given = values.find(attribute.name);
        std::string value = given != values.end() ? std::string(given->second) : attribute.defaultValue;
        // An empty value passes only for a string, which is then published as empty text; a
        // number, colour or index has no meaning without one.
        if (given == values.end() && value.empty() && attribute.type != TemplateAttributeType::String)
            Fail(std::string(kInstancePrefix) + ": attribute " + attribute.name +
                     " must be defined or have a default value",
                 __LINE__);
        Publish(attribute, value, shared, published);
    }
    // Follows the publishing loop because Save reads insideTemplate: name clashes are judged by
    // where the instance stands, not by its own body.
    published.EnterBody();
    // The constants exist only during this call, so the callback has to resolve a node's
    // attributes before it returns.
    ProcessChildNodes(*definition.definitionNode, shared, filter, callback, flags);
}

void InstallTemplateExpander(SShared& shared)
{
    // The function refers to the object it is stored in, so shared must stay at its address while
    // the expander is in use.
    shared.templateExpander = [&shared](XmlNode& instance, std::string_view id, std::string_view filter,
                                        const ChildNodeCallback& callback, ControlNodeFlags flags) {
        ExpandTemplateInstance(instance, id, shared, filter, callback, flags);
    };
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
