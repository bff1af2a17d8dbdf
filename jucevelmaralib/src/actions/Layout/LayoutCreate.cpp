/*
 * Turns a "layout" element into Layout::Attributes. GetLayoutAttribute reads the element's own
 * attributes first, because the container and direction it finds are needed to read the children.
 * ReadItem then builds one item per "smartcomponent" child from an ItemReader, which looks each
 * attribute up on the node and its predefined style. Configuration errors throw before a Layout
 * exists, so a failed element leaves no listener behind.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/Layout/Layout.h"
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroup.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <optional>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::SShared;

// Bundles what each attribute lookup of one item needs. It holds references, so it must not
// outlive the node or the shared state.
struct ItemReader {
    XmlNode& node;
    const XmlNode* style;
    SShared& shared;
    bool horizontal;

    std::optional<bool> Flag(const char* name) const
    {
        return GetStyledOptionalBoolAttribute(&node, name, style, shared.numericConstants);
    }
    std::optional<double> Number(const char* name) const
    {
        return GetStyledNumberAttribute(&node, name, style, shared.numericConstants);
    }
    // An attribute along the other axis: its presence throws.
    void Refuse(const char* name, bool allowed, const std::string& message) const
    {
        // Presence alone counts, on the node or in its style: "fixed-width" set to false in a
        // column throws as well.
        if (!allowed && FindStyledAttribute(style, &node, name) != nullptr)
            VELMARA_THROW(message);
    }
};

// Searches one level only, so a component nested deeper counts as not found. The first child with
// the name wins.
SmartComponent* FindDirectChild(SmartComponent& container, const std::string& name)
{
    for (std::size_t i = 0; i < container.GetOwnedChildCount(); ++i)
        if (SmartComponent* child = container.GetOwnedChildAt(i); child->GetName() == name)
            return child;
    VELMARA_THROW("The layout child component " + name +
                  " has not been found. Must be a DIRECT child of layout component " + container.GetName());
}

void ReadFixed(const ItemReader& reader, Layout::Item& item)
{
    reader.Refuse(
        "fixed-width", reader.horizontal,
        "Can't have items with fixed-width in a vertical layout. Prefer to use fixed-length instead of "
        "fixed-width or fixed-height.");
    reader.Refuse(
        "fixed-height", !reader.horizontal,
        "Can't have items with fixed-height in an horizontal layout. Prefer to use fixed-length instead "
        "of fixed-width or fixed-height.");
    // The first attribute present decides, even when it is false: "fixed-length" false with
    // "fixed-height" true in a column leaves the item flexible.
    for (const char* name : {"fixed-length", "fixed-width", "fixed-height"})
        if (const auto fixed = reader.Flag(name)) {
            item.fixed = *fixed;
            break;
        }
    // The two refinements are read for fixed items only; on others they stay false.
    if (item.fixed) {
        item.forceUpdate = reader.Flag("force-update").value_or(false);
        item.neverResize = reader.Flag("never-resize").value_or(false);
    }
}

void ReadBounds(const ItemReader& reader, Layout::Item& item)
{
    reader.Refuse("min-width", reader.horizontal,
                  "Can't have items with min-width in a vertical layout. Prefer to use min-length instead of "
                  "min-width or min-height.");
    reader.Refuse(
        "min-height", !reader.horizontal,
        "Can't have items with min-height in an horizontal layout. Prefer to use min-length instead of "
        "min-width or min-height.");
    const auto maximum = reader.Number("max-length");
    // "max-length" keeps "min-width" and "min-height" from being read, while "min-length" is read
    // in any case. In a row, "min-length" 10 with "min-width" 20 gives a minimum of 20; adding
    // "max-length" 50 gives 10 to 50. Fractions are cut off.
    const auto minWidth = maximum ? std::nullopt : reader.Number("min-width");
    const auto minHeight = maximum || minWidth ? std::nullopt : reader.Number("min-height");
    if (const auto minimum = reader.Number("min-length"))
        item.min = static_cast<int>(*minimum);
    if (maximum)
        item.max = static_cast<int>(*maximum);
    if (minWidth)
        item.min = static_cast<int>(*minWidth);
    if (minHeight)
        item.min = static_cast<int>(*minHeight);
}

Layout::Item ReadItem(XmlNode& node, SShared& shared, SmartComponent& container, bool horizontal)
{
    const ItemReader reader{node, shared.GetPredefinedStyleNode(&node), shared, horizontal};
    const std::string title =
        XMLUtils::GetRequiredStringAttribute(shared, "title", &node, reader.style, "layout");
    Layout::Item item;
    item.component = FindDirectChild(container, title);
    ReadFixed(reader, item);
    ReadBounds(reader, item);
    item.keepRatio = reader.Flag("keep-ratio").value_or(false);
    // Checked after ReadFixed and ReadBounds, whose results it needs. A minimum of 0 is accepted,
    // since it equals the default.
    if (item.keepRatio && (item.fixed || item.min > 0))
        VELMARA_THROW("Layout item  " + title +
                      R"(: can't have both "keep-ratio" and ("fixed-length" or "min-length"))");
    // A first value; Layout measures the item again once the whole GUI is loaded.
    item.length = static_cast<float>(horizontal ? item.component->getWidth() : item.component->getHeight());
    return item;
}

SmartComponent* FindContainer(SShared& shared, const std::string& name)
{
    // No name means the root component. It is returned unchecked, so callers test the result for
    // null.
    if (name.empty())
        return shared.rootComponent;
    SmartComponent* container = shared.FindComponent(name);
    if (container == nullptr)
        VELMARA_THROW("The layout component " + name + " has not been found.");
    return container;
}

}  // namespace

Layout::Attributes Layout::GetLayoutAttribute(const DeclarativeUI::ActionCreation& creation,
                                              const std::string& unknownTag)
{
    XmlNode& node = creation.node;
    SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledOptionalBoolAttribute(&node, name, style, shared.numericConstants).value_or(fallback);
    };
    Attributes attributes;
    // Returns the defaults, with no container and no items, which makes the layout do nothing.
    // This comes first, so the rest of the element is not checked when hosted.
    if (flag("ignore-if-hosted", false) && shared.hosted)
        return attributes;
    attributes.container =
        FindContainer(shared, XMLUtils::GetAttributeString(shared, "component", &node, style, ""));
    if (const std::string group = XMLUtils::GetAttributeString(shared, "tabbed-group", &node, style, "");
        !group.empty())
        attributes.tabbedGroup = shared.GetRequiredComponentListenerAs<TabbedGroup>(group, creation.title);
    attributes.horizontal = flag("horizontal", false);
    attributes.listenComps = flag("listen-comps", true);
    // Takes the container's height at this moment as the fixed one. Without the flag it stays -1,
    // which Layout reads as not fixed.
    if (attributes.container != nullptr && flag("fixed-height", false))
        attributes.fixedHeight = attributes.container->getHeight();
    if (attributes.container != nullptr && flag("fixed-width", false))
        attributes.fixedWidth = attributes.container->getWidth();
    for (XmlNode* child = node.first_node(); child != nullptr; child = child->next_sibling()) {
        // Built from pointer and size, so the name needs no terminating zero.
        const std::string name(child->name(), child->name_size());
        if (name == "group" || name == "replace")
            continue;
        if (name != "smartcomponent")
            VELMARA_THROW(unknownTag + " " + name);
        // Without a container the items are skipped, but the child element names are still
        // checked.
        if (attributes.container != nullptr)
            attributes.items.push_back(
                ReadItem(*child, shared, *attributes.container, attributes.horizontal));
    }
    return attributes;
}

std::unique_ptr<Layout> Layout::Create(const DeclarativeUI::ActionCreation& creation)
{
    return std::make_unique<Layout>(creation.title, GetLayoutAttribute(creation));
}

}  // namespace Velmara::JuceVelmaraLib
