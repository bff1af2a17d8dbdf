/*
 * Turns the parameter attributes and child nodes of an XML element into parameter ids, names and
 * tooltip settings. ReadParametersAttributes drives the work: it resets the result, expands
 * multi-param, gathers the multiple_params nodes and then picks the main parameter. Ids and names
 * grow side by side, but an untitled node adds an id without a name, after which the two lists no
 * longer pair up. Constants live in the shared context, and multi-param changes them there.
 */
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/ControlNodes.h"
#include "declarativecore/ForLoop.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#define THROW_PARAMETERS_ERROR(message) ThrowXmlError((message), kParametersOrigin, __LINE__)

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kParametersOrigin = "jucevelmaralib/src/DeclarativeUI/ParametersAttributes";
constexpr const char* kParamIndexConstant = "PARAM_IDX";

// The C library's reading of a leading decimal integer: blanks, a sign, digits; 0 without digits.
long LeadingInteger(std::string_view text)
{
    const std::string copy(text);
    // strtol leaves errno alone on success, so an old ERANGE would otherwise be taken for this
    // call's.
    errno = 0;
    const long value = std::strtol(copy.c_str(), nullptr, 10);
    // ERANGE covers overflow of long itself, the clamp a 64-bit long that does not fit an int;
    // "3000000000" gives INT_MAX either way.
    return errno == ERANGE ? (value < 0 ? INT_MIN : INT_MAX) : std::clamp<long>(value, INT_MIN, INT_MAX);
}

// Gives null when the shared object is not an SShared; callers then do without the controller
// generator and the strict check.
const SShared* BuildContextOf(const BasicShared& shared)
{
    return dynamic_cast<const SShared*>(&shared);
}

// The "multi-param" expansion: one parameter per value of PARAM_IDX from min to max.
void ReadMultiParam(const XmlNode& element, const XmlAttribute& multiParam, ParametersAttributes& attributes,
                    const std::string& componentName, BasicShared& shared)
{
    long bounds[2] = {};
    const char* names[2] = {"param-idx-min", "param-idx-max"};
    const char* constants[2] = {"PARAM_MIN", "PARAM_MAX"};
    for (int i = 0; i < 2; ++i) {
        const XmlAttribute* bound = Attribute(element, names[i]);
        // The dereference below relies on this call not returning for a null bound.
        XMLUtils::GetAttributeRequired(kParametersOrigin, __LINE__, bound, names[i], {});
        bounds[i] = LeadingInteger(ValueOf(*bound));
        shared.numericConstants.Set(constants[i], static_cast<double>(bounds[i]));
    }
    const auto index = shared.stringConstants.find(kParamIndexConstant);
    if (index == shared.stringConstants.end())
        THROW_PARAMETERS_ERROR(std::string(kParamIndexConstant) +
                               " need to be defined as string when using multi-param");
    if (bounds[1] - bounds[0] >= kMaxLoopValues)
        THROW_PARAMETERS_ERROR("Component " + componentName + " : multi-param runs over more than " +
                               std::to_string(kMaxLoopValues) + " parameters");
    // Both ends are included: bounds 2 and 4 add three parameters, equal bounds add one.
    for (long v = bounds[0]; v <= bounds[1]; ++v) {
        // Changing the constant in place makes the same attribute text resolve to a new name on
        // each turn. The iterator is held across ReadParameterAttribute, so resolving must not
        // invalidate it. After the loop the constant keeps the last value.
        index->second = std::to_string(v);
        auto [name, id] = ReadParameterAttribute(componentName, &multiParam, shared);
        attributes.paramIds.push_back(id);
        attributes.paramNames.push_back(std::move(name));
    }
}

// Tells where a node's id went in the id list and whether it took over an entry that already had
// the same title.
struct ReadResult {
    std::size_t index = 0;
    bool replaced = false;
};

// Appends the node's id, or overwrites the id stored under the same title. With names A, B and ids
// 3, 5, a node titled A with id 9 gives ids 9, 5, so the position is kept.
ReadResult ReadOneMultipleParam(const XmlNode& child, const std::string& componentName, BasicShared& shared,
                                std::vector<int>& ids, std::vector<std::string>& names)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&child);
    const XmlAttribute* param = FindStyledAttribute(style, &child, "param");
    const int id = ReadParameterAttribute(componentName, param, shared).second;
    const XmlAttribute* title = Attribute(child, "title");
    if (!title) {
        ids.push_back(id);
        return {ids.size() - 1, false};
    }
    const std::string text = shared.ResolveConstants(ValueOf(*title));
    // Titles and ids must pair by index before k can address both. One earlier untitled node makes
    // ids longer, and then even a repeated title throws.
    if (names.size() != ids.size())
        THROW_PARAMETERS_ERROR(
            "Component " + componentName +
            " : You cannot add multiple_params with a title after multiple_params without title.");
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) {
        names.push_back(text);
        ids.push_back(id);
        return {ids.size() - 1, false};
    }
    const auto k = static_cast<std::size_t>(found - names.begin());
    ids[k] = id;
    return {k, true};
}

void ReadPass(const std::string& componentName, const XmlNode& parent, BasicShared& shared,
              std::vector<int>& ids, std::vector<std::string>& names, bool ownPass)
{
    // Entries from this index on were added during this pass. If a style supplied two titles, the
    // threshold is 2: replacing index 0 or 1 is an override, while replacing index 2 in the
    // element's own pass is a duplicate and throws.
    const std::size_t threshold = names.size();
    // The walker takes elements as mutable for the control nodes it expands; it leaves them as they are.
    ForEachChildNode(const_cast<XmlNode&>(parent), shared, kNoControlNodeFlags, [&](XmlNode* child) {
        const std::string_view name = NameOf(*child);
        if (name == "multiple_params") {
            const ReadResult result = ReadOneMultipleParam(*child, componentName, shared, ids, names);
            if (ownPass && result.replaced && result.index >= threshold)
                THROW_PARAMETERS_ERROR(
                    "Component " + componentName +
                    " : There are multiple_params nodes sharing the same title, this seems to be a typo.");
        } else if (name == "params") {
            // The nested call takes a new threshold from the names read so far, so titles inside
            // this node may replace entries that came before it.
            ReadMultipleParams(componentName, *child, shared, ids, names);
        }
    });
}

}  // namespace

// The first match wins. The index is also valid for paramIds only while each id has a name.
int ParametersAttributes::GetParamIndexByName(const std::string& title) const
{
    const auto found = std::find(paramNames.begin(), paramNames.end(), title);
    return found == paramNames.end() ? -1 : static_cast<int>(found - paramNames.begin());
}

std::pair<std::string, int> ReadParameterAttribute(const std::string& componentName,
                                                   const XmlAttribute* attribute, BasicShared& shared)
{
    if (!attribute)
        THROW_PARAMETERS_ERROR("No parameter attribute for node " + componentName);
    std::string name = shared.ResolveConstants(ValueOf(*attribute));
    const int id = ResolveParamId(componentName, shared, name);
    return {std::move(name), id};
}

int ResolveParamId(const std::string& componentName, BasicShared& shared, const std::string& name)
{
    // Returning before the lookup keeps an explicit "no parameter" clear of the strict check;
    // another name that yields -1 throws under strictParameters and otherwise passes through as
    // -1.
    if (name == "NO_PARAM")
        return -1;
    const auto id = static_cast<int>(shared.GetParamIdByName(name, componentName));
    const SShared* context = BuildContextOf(shared);
    if (id == -1 && context && context->strictParameters)
        THROW_PARAMETERS_ERROR("Param id not found " + name);
    return id;
}

void ReadMultipleParams(const std::string& componentName, const XmlNode& element, BasicShared& shared,
                        std::vector<int>& ids, std::vector<std::string>& names)
{
    // The style goes first so that the element's own nodes find its titles and replace their ids;
    // swapped, the style would override the element.
    if (const XmlNode* style = shared.GetPredefinedStyleNode(&element))
        ReadPass(componentName, *style, shared, ids, names, false);
    ReadPass(componentName, element, shared, ids, names, true);
}

void ReadParametersAttributes(const XmlNode& element, ParametersAttributes& attributes,
                              const std::string& componentName, BasicShared& shared,
                              std::string_view mainAttribute)
{
    attributes = ParametersAttributes();
    if (const SShared* context = BuildContextOf(shared))
        attributes.builder = context->controllerGenerator;
    // Expanded first, so its names lie below the threshold of the next step and a multiple_params
    // title equal to one of them replaces that id.
    if (const XmlAttribute* multiParam = Attribute(element, "multi-param"))
        ReadMultiParam(element, *multiParam, attributes, componentName, shared);
    ReadMultipleParams(componentName, element, shared, attributes.paramIds, attributes.paramNames);

    // A main attribute wins even when it resolves to -1. Without one, the first listed id is taken
    // and the name stays as reset.
    if (const XmlAttribute* main = Attribute(element, mainAttribute)) {
        std::tie(attributes.name, attributes.paramId) = ReadParameterAttribute(componentName, main, shared);
    } else if (!attributes.paramIds.empty()) {
        attributes.paramId = attributes.paramIds.front();
    }

    const XmlNode* style = shared.GetPredefinedStyleNode(&element);
    // Read as a number: "2" turns the tooltip on, while "0" and text without leading digits, such
    // as "true", turn it off. Without the attribute the default stays.
    if (const XmlAttribute* tooltip = FindStyledAttribute(style, &element, "param-tooltip"))
        attributes.showTooltip = LeadingInteger(shared.ResolveConstants(ValueOf(*tooltip))) > 0;
    if (const XmlAttribute* popup = FindStyledAttribute(style, &element, "param-tooltip-popup"))
        attributes.tooltipPopup = shared.ReadBoolAttribute(popup, componentName) ? 1 : 0;
    attributes.tooltipDescription =
        GetStyledBoolAttribute(&element, style, "param-tooltip-desc", true, shared.numericConstants);
}

std::vector<int> ReadBoundParamIds(const XmlNode& element, const std::string& componentName,
                                   BasicShared& shared)
{
    ParametersAttributes parameters;
    ReadParametersAttributes(element, parameters, componentName, shared);
    // The list takes precedence: with ids 4, 7 and a main id of 9, the result is 4, 7. A main id
    // of -1 with no list gives an empty result, though the list itself may hold -1 entries.
    if (parameters.paramIds.empty() && parameters.paramId >= 0)
        return {parameters.paramId};
    return parameters.paramIds;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
