/*
 * Implements the lookups of the UI build context: components, actions, sample memories, styles and
 * parameter ids by name, with the error texts for those that fail. Component lookups first consult
 * the registry and then ask deferredChildren to build waiting children that hold the name, so a
 * lookup can trigger building and change the registries even from a const method. The Find methods
 * return null for an unknown name, the Required ones wrap them and throw. Style lookups and
 * GetParamIdByName throw on an unknown name too.
 */
#include "declarativecore/SShared.h"

#include "declarativecore/ISamplesProvider.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/core/CException.h"
#include "basictools/stlutils/stlutils.h"

#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The origins handed to ThrowXmlError along with the message; the wrong-type one serves components
// and listeners alike.
constexpr const char* kRequiredComponentOrigin =
    "Velmara::JuceVelmaraLib::DeclarativeUI::SShared::GetRequiredComponent";
constexpr const char* kRequiredListenerOrigin =
    "Velmara::JuceVelmaraLib::DeclarativeUI::SShared::GetRequiredComponentListener";
constexpr const char* kWrongTypeOrigin =
    "Velmara::JuceVelmaraLib::DeclarativeUI::SShared::GetRequiredComponentAs";

// Kind brings its own trailing space and ending its leading one. Kind "Mandatory component ", name
// "knob", context "Tab", detail "in row 2" and ending " not found." give "[Tab] Mandatory
// component knob not found. in row 2". Empty context or detail leave no brackets or spaces behind.
std::string ComposeLookupFailure(std::string_view kind, std::string_view name, std::string_view context,
                                 std::string_view detail, std::string_view ending)
{
    std::string text;
    if (!context.empty())
        text += "[" + std::string(context) + "] ";
    text += std::string(kind) + std::string(name) + std::string(ending);
    if (!detail.empty())
        text += " " + std::string(detail);
    return text;
}

// Gives a pointer into the map, or null. A robin_map moves its entries when it grows, so the
// pointer must not be kept across an insertion; callers look up again after each build for that
// reason.
template <typename Map>
auto* FindIn(const Map& map, std::string_view name)
{
    const auto found = map.find(std::string(name));
    return found == map.end() ? nullptr : &found->second;
}

// A missing style is an error here and not null; the callers return null only where no style was
// asked for.
const XmlNode* LookUpStyle(const tsl::robin_map<std::string, StyleEntry>& styles, const std::string& name)
{
    const StyleEntry* entry = FindIn(styles, name);
    if (!entry)
        THROW_UIBUILDER_ERROR("Style " + name + " not existing");
    return entry->node;
}

// Includes the bracket, so its length is also the position where the parameter name starts.
constexpr std::string_view kItemListOpening = "item_list(";

}  // namespace

SShared::SShared() = default;
SShared::~SShared() = default;

const RegisteredComponent* SShared::FindRegisteredComponent(std::string_view name) const
{
    const RegisteredComponent* component = FindIn(components, name);
    // One build need not register the name at once, so the search repeats after each successful
    // build and ends when the name is found or no waiting children hold it. BuildHolding throws
    // while the actions section runs, and that passes through to the caller.
    while (!component && deferredChildren && deferredChildren->BuildHolding(name))
        component = FindIn(components, name);
    return component;
}

// Searches components, then actions, then sample memories, and the first match wins, so a
// component hides an action of the same name. An action without signals is an error, while a
// component's pointer is returned as registered, even if null.
Signals* SShared::GetSignalsByName(const std::string& name)
{
    if (const RegisteredComponent* component = FindRegisteredComponent(name))
        return component->signals;
    if (const RegisteredListener* listener = FindIn(listeners, name)) {
        if (!listener->signals)
            THROW_UIBUILDER_ERROR("Action '" + name + "' can't send signals.");
        return listener->signals;
    }
    for (const RegisteredSampleMemory& memory : sampleMemories)
        if (memory.title == name)
            return memory.signals;
    THROW_UIBUILDER_ERROR("'" + name + "' not found in components and actions.");
}

// The same order as GetSignalsByName but without sample memories, which have no slots; their
// titles end in the "not found" error.
Slots* SShared::GetSlotsByName(const std::string& name)
{
    if (const RegisteredComponent* component = FindRegisteredComponent(name))
        return component->slots;
    if (const RegisteredListener* listener = FindIn(listeners, name)) {
        if (!listener->slots)
            THROW_UIBUILDER_ERROR("Action '" + name + "' can't receive signals.");
        return listener->slots;
    }
    THROW_UIBUILDER_ERROR("'" + name + "' not found in components and actions.");
}

std::string SShared::ResolveConstants(const char* text, std::size_t length)
{
    // Substitution runs first, so the parameter name inside the brackets may itself come from a
    // constant.
    std::string resolved = BasicShared::ResolveConstants(text, length);
    // Without a generator the "item_list(...)" text is returned unchanged. The size test comes
    // before back() and also keeps the length computed below from wrapping around.
    if (!controllerGenerator || resolved.size() <= kItemListOpening.size() ||
        resolved.compare(0, kItemListOpening.size(), kItemListOpening) != 0 || resolved.back() != ')')
        return resolved;
    // For "item_list(osc)" the size is 14 and the opening 10, so 14 - 10 - 1 = 3 characters
    // remain: "osc".
    const std::string parameterName =
        resolved.substr(kItemListOpening.size(), resolved.size() - kItemListOpening.size() - 1);
    const std::uint32_t paramId = GetParamIdByName(parameterName, "with");
    // The controller is created just to read its item names and is released when this method
    // returns.
    const std::unique_ptr<IParameterController> controller(
        controllerGenerator->CreateParameterController(paramId, nullptr, nullptr));
    // A null controller is treated as an empty list, so it ends in the same "not discrete" error.
    const std::vector<std::string> items = controller ? controller->GetItemList()
                                                      : std::vector<std::string>();
    if (items.empty())
        THROW_UIBUILDER_ERROR("item_list(param) needs a discrete parameter. " + parameterName +
                              " is not discrete.");
    return stlutils::join(",", items.begin(), items.end());
}

// Like FindComponent, but BuildHoldingNow also builds while the actions section runs, where
// BuildHolding would throw.
SmartComponent* SShared::FindComponentNow(std::string_view name) const
{
    const RegisteredComponent* component = FindIn(components, name);
    while (!component && deferredChildren && deferredChildren->BuildHoldingNow(name))
        component = FindIn(components, name);
    return component ? component->component : nullptr;
}

SmartComponent* SShared::FindComponent(std::string_view name) const
{
    const RegisteredComponent* component = FindRegisteredComponent(name);
    return component ? component->component : nullptr;
}

JuceVelmaraLib::ISamplesManager* SShared::GetSamplesManager() const
{
    return samplesProvider ? samplesProvider->GetSamplesManager() : nullptr;
}

std::string SShared::GetSamplesFolder() const
{
    return samplesProvider ? samplesProvider->GetSamplesFolder() : std::string();
}

JuceVelmaraLib::MultiSampleMemory* SShared::FindSampleMemory(std::uint32_t memoryIndex) const
{
    // The returned memory stays owned by its registry entry.
    for (const RegisteredSampleMemory& memory : sampleMemories)
        if (memory.memoryIndex == memoryIndex)
            return memory.memory.get();
    return nullptr;
}

ISmartComponentListener* SShared::FindComponentListener(std::string_view name) const
{
    const RegisteredListener* listener = FindIn(listeners, name);
    // Building children may register new listeners, so the listener registry is read again after
    // each build. The result stays owned by that registry.
    while (!listener && deferredChildren && deferredChildren->BuildHolding(name))
        listener = FindIn(listeners, name);
    return listener ? listener->listener.get() : nullptr;
}

// Never returns null: a failed lookup throws, with context put before the message and detail after
// it.
SmartComponent* SShared::GetRequiredComponent(std::string_view name, std::string_view context,
                                              std::string_view detail) const
{
    SmartComponent* component = FindComponent(name);
    if (!component)
        ThrowXmlError(ComposeLookupFailure(kComponentKind, name, context, detail, " not found."),
                      kRequiredComponentOrigin, __LINE__);
    return component;
}

ISmartComponentListener* SShared::GetRequiredComponentListener(std::string_view name,
                                                               std::string_view context,
                                                               std::string_view detail) const
{
    ISmartComponentListener* listener = FindComponentListener(name);
    if (!listener)
        ThrowXmlError(ComposeLookupFailure(kListenerKind, name, context, detail, " not found."),
                      kRequiredListenerOrigin, __LINE__);
    return listener;
}

// Reached from CastOrThrow when the object exists but is not of the requested type; a missing
// object has already thrown "not found".
void SShared::ThrowWrongType(std::string_view kind, std::string_view name, std::string_view context,
                             std::string_view detail)
{
    ThrowXmlError(ComposeLookupFailure(kind, name, context, detail, " has wrong type."), kWrongTypeOrigin,
                  __LINE__);
}

std::uint32_t SShared::GetParamIdByName(const std::string& parameterName,
                                        std::string_view componentName) const
{
    // Calling an empty std::function would throw std::bad_function_call, so the missing lookup
    // gets its own message first.
    if (!paramIdLookup)
        THROW_UIBUILDER_ERROR("Parameter name " + parameterName + " of " + std::string(componentName) +
                              " needs the parameters of the UI builder.");
    // The optional keeps "unknown name" apart from a valid id of 0.
    const std::optional<std::uint32_t> id = paramIdLookup(parameterName);
    if (!id)
        THROW_UIBUILDER_ERROR(" Parameter name \"" + parameterName + "\" not found for component " +
                              std::string(componentName));
    return *id;
}

// Replaces any earlier lookup. Passing an empty function makes GetParamIdByName throw again.
void SShared::SetParamIdLookup(std::function<std::optional<std::uint32_t>(const std::string&)> lookup)
{
    paramIdLookup = std::move(lookup);
}

// The node must not be null; the free function of the same name accepts null. A node without the
// attribute gives null, but one that names an unknown style throws.
const XmlNode* SShared::GetPredefinedStyleNode(const XmlNode* node)
{
    const XmlAttribute* attribute = node->first_attribute("predefined-style");
    return attribute ? GetStyleNode(attribute) : nullptr;
}

const XmlNode* SShared::GetStyleNode(const XmlAttribute* attribute)
{
    if (!attribute)
        return nullptr;
    // Constants are resolved before the lookup, so the style name can depend on their current
    // values.
    return LookUpStyle(styles, ResolveConstants(ValueOf(*attribute)));
}

const XmlNode* GetPredefinedStyleNode(SShared& shared, const XmlNode* node)
{
    return node ? shared.GetPredefinedStyleNode(node) : nullptr;
}

const XmlNode* GetStyleNode(const XmlAttribute* attribute,
                            const tsl::robin_map<std::string, StyleEntry>& styles)
{
    if (!attribute)
        return nullptr;
    // The text is used as written: a name containing "${skin}" is looked up with those very
    // characters, unlike in the member function.
    return LookUpStyle(styles, std::string(ValueOf(*attribute)));
}

std::string GetRequiredResolvedAttribute(const BasicShared& shared, std::string_view name,
                                         const XmlNode* node, const XmlNode* style)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    // Has to come before the value is read, since the attribute pointer is null when neither node
    // nor style has it.
    XMLUtils::GetAttributeRequired(kXMLUtilsOrigin, __LINE__, attribute, name, {});
    return shared.Translate(ValueOf(*attribute));
}

// Starts on the first match. A null node or no match leaves Current() null, which is the end
// condition for loops. The name is copied, so the view passed in need not outlive the constructor.
XmlAttributeIterator::XmlAttributeIterator(const XmlNode* node, std::string_view name) : mName(name)
{
    // An empty name needs its own branch: rapidxml returns any attribute only when no name is
    // given, whereas an empty name would be compared as one.
    if (node)
        mCurrent = mName.empty() ? node->first_attribute()
                                 : node->first_attribute(mName.c_str(), mName.size());
}

// For attributes slot="a" x="1" slot="b" and the name "slot", Current() is the first, then the
// third, then null. Calling Next() at the end does nothing.
void XmlAttributeIterator::Next()
{
    if (mCurrent)
        mCurrent = mName.empty() ? mCurrent->next_attribute()
                                 : mCurrent->next_attribute(mName.c_str(), mName.size());
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
