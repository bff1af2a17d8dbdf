/*
 * Reads named layouts from markup, stores each component's position as fractions of a parent's
 * size, and later places the components from those fractions. Create resolves the parent first,
 * then reads the layouts and the item list, and picks the plain or the parameter-driven class.
 * Items refer to layouts by name, so an index goes from item to name to layout in UseLayout. Both
 * classes share that path; the controlled one takes its index from a parameter. Component pointers
 * are not owned and are cleared through the listener callback when a component is deleted.
 */
#include "jucevelmaralib/src/actions/Positionner/Positionner.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/Layout/Layout.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::SShared;

// What the reading functions share during one Create call. It holds references to the title and
// the shared state, so it must not outlive that call. The sizes are floats so that the divisions
// by them are not integer ones; a size of 0 gives a non-finite fraction instead of a trap.
struct LayoutReader {
    const std::string& title;
    SShared& shared;
    float parentWidth;
    float parentHeight;
};

// The edge given by "x" (or "y"), else by the centre minus half the size, else the current edge.
float ReadEdge(const XmlNode& node, SShared& shared, const char* edge, const char* centre, int current,
               int size)
{
    // Values are expressions, not plain numbers: with a parent 200 wide, "PW / 2" gives 100.
    const auto evaluate = [&](const XmlAttribute& attribute) {
        return static_cast<float>(
            DeclarativeUI::EvaluateExpression(&shared.numericConstants, ValueOf(attribute)));
    };
    if (const XmlAttribute* given = node.first_attribute(edge))
        return evaluate(*given);
    // A centre of 50 with a size of 20 gives the edge 40. The half is taken in float, so a size of
    // 15 gives 42.5 rather than losing the fraction.
    if (const XmlAttribute* given = node.first_attribute(centre))
        return evaluate(*given) - static_cast<float>(size) / 2.0f;
    return static_cast<float>(current);
}

// Resolves one "component" child to a live component and its fractions. Attributes that are left
// out fall back on the component's position at this moment, so the result depends on where it
// stands during the build.
PositionnerEntry ReadEntry(XmlNode& node, const LayoutReader& reader)
{
    const XmlNode* style = reader.shared.GetPredefinedStyleNode(&node);
    PositionnerEntry entry;
    entry.componentName = XMLUtils::GetRequiredStringAttribute(reader.shared, "name", &node, style, "");
    entry.component = reader.shared.FindComponent(entry.componentName);
    if (!entry.component)
        VELMARA_THROW("Component " + entry.componentName + " not found for Positionner " + reader.title);
    SmartComponent& component = *entry.component;
    // The divisor is the size of the named parent, whereas Place multiplies by the size of the
    // component's direct parent. For an edge of 100 in a parent 200 wide the fraction is 0.5.
    entry.relativeX = ReadEdge(node, reader.shared, "x", "center-x", component.getX(), component.getWidth()) /
                      reader.parentWidth;
    entry.relativeY =
        ReadEdge(node, reader.shared, "y", "center-y", component.getY(), component.getHeight()) /
        reader.parentHeight;
    // The attribute is the opposite of the field. Without "hide" the entry is visible, so applying
    // the layout also shows a component that another layout had hidden.
    entry.visible = !GetStyledBoolAttribute(&node, style, "hide", false, reader.shared.numericConstants);
    return entry;
}

PositionnerLayout ReadLayout(XmlNode& node, const LayoutReader& reader)
{
    PositionnerLayout layout;
    layout.name = XMLUtils::GetRequiredStringAttribute(reader.shared, "name", &node, nullptr, "");
    DeclarativeUI::ProcessChildNodes(
        node, reader.shared, "component",
        [&](XmlNode* child) {
            PositionnerEntry entry = ReadEntry(*child, reader);
            const auto same = [&](const PositionnerEntry& e) {
                return e.componentName == entry.componentName;
            };
            // A component may occur in several layouts but once in each; otherwise the later entry
            // would override the earlier one when the layout is applied.
            if (std::any_of(layout.entries.begin(), layout.entries.end(), same))
                VELMARA_THROW("[Positionner] " + reader.title + " - layout " + layout.name + " - component " +
                              entry.componentName + " already found");
            layout.entries.push_back(std::move(entry));
        },
        DeclarativeUI::kNoControlNodeFlags);
    return layout;
}

std::vector<PositionnerLayout> ReadLayouts(XmlNode& node, const LayoutReader& reader)
{
    std::vector<PositionnerLayout> layouts;
    DeclarativeUI::ProcessChildNodes(
        node, reader.shared, "layout",
        [&](XmlNode* child) {
            PositionnerLayout layout = ReadLayout(*child, reader);
            const auto same = [&](const PositionnerLayout& l) { return l.name == layout.name; };
            // Names must be unique because UseLayout looks a layout up by name and takes the first
            // match. A layout that no item names is accepted.
            if (std::any_of(layouts.begin(), layouts.end(), same))
                VELMARA_THROW("[Positionner] " + reader.title + " - layout " + layout.name +
                              " already found");
            layouts.push_back(std::move(layout));
        },
        DeclarativeUI::kNoControlNodeFlags);
    return layouts;
}

// Returns the names in list order, which is the order UseLayout indexes. The same name may appear
// more than once, and an empty list is accepted; a missing "layouts" node is not.
std::vector<std::string> ReadItems(XmlNode& node, SShared& shared)
{
    XmlNode* list = node.first_node("layouts");
    // Has to come before the list is dereferenced below.
    xml_tools::RequireNode(list, __FILE__, __LINE__, "layouts");
    std::vector<std::string> items;
    DeclarativeUI::ProcessChildNodes(
        *list, shared, "item",
        [&](XmlNode* item) {
            items.push_back(XMLUtils::GetRequiredStringAttribute(shared, "name", item, nullptr, ""));
        },
        DeclarativeUI::kNoControlNodeFlags);
    return items;
}

// Never returns null: a name that matches no component throws.
SmartComponent* ReadParent(XmlNode& node, const std::string& title, SShared& shared)
{
    const std::string name = XMLUtils::GetRequiredStringAttribute(shared, "parent", &node,
                                                                  shared.GetPredefinedStyleNode(&node), "");
    SmartComponent* parent = shared.FindComponent(name);
    if (!parent)
        VELMARA_THROW(title + ": Component " + name + " not found.");
    return parent;
}

}  // namespace

std::unique_ptr<Positionner> Positionner::Create(const DeclarativeUI::ActionCreation& creation)
{
    SShared& shared = creation.shared;
    SmartComponent* parent = ReadParent(creation.node, creation.title, shared);
    // Must be set before the layouts are read, since their expressions may use both names.
    shared.numericConstants.Set("PW", parent->getWidth());
    shared.numericConstants.Set("PH", parent->getHeight());
    const LayoutReader reader{creation.title, shared, static_cast<float>(parent->getWidth()),
                              static_cast<float>(parent->getHeight())};
    std::vector<PositionnerLayout> layouts = ReadLayouts(creation.node, reader);
    std::vector<std::string> items = ReadItems(creation.node, shared);
    // The presence of "param" alone chooses the class; its value is read only for the controlled
    // one.
    if (!creation.node.first_attribute("param"))
        return std::make_unique<Positionner>(creation.title, std::move(layouts), std::move(items), parent);
    return std::make_unique<PositionnerControlled>(
        creation.title, std::move(layouts), std::move(items), parent, shared.controllerGenerator,
        DeclarativeUI::ReadBoundParamIds(creation.node, creation.title, shared));
}

Positionner::Positionner(const std::string& title, std::vector<PositionnerLayout> layouts,
                         std::vector<std::string> items, SmartComponent* parent)
    : ISmartComponentListener(title), mLayouts(std::move(layouts)), mItems(std::move(items)), mParent(parent)
{
    // Checks the members, as the parameters have been moved from. It runs before any listener is
    // added, so a throw here leaves no component registered with this object. The parent may be
    // null, but each entry's component must not be, as it is dereferenced below.
    for (const std::string& item : mItems)
        if (std::none_of(mLayouts.begin(), mLayouts.end(),
                         [&](const auto& layout) { return layout.name == item; }))
            VELMARA_THROW("[Positionner] " + title + " - layout " + item + " not found");
    if (mParent)
        mParent->AddListener(this);
    // Heard so that a deleted component is never placed.
    for (const PositionnerLayout& layout : mLayouts)
        for (const PositionnerEntry& entry : layout.entries)
            entry.component->AddListener(this);
}

void Positionner::UseLayout(int index)
{
    // The cast turns a negative index into a very large one (-1 becomes 4294967295 with 32 bits),
    // so a single comparison rejects both ends. With an empty list each index is rejected.
    if (static_cast<unsigned>(index) >= mItems.size())
        return;
    const std::string& name = mItems[static_cast<std::size_t>(index)];
    const auto layout = std::find_if(mLayouts.begin(), mLayouts.end(),
                                     [&](const auto& candidate) { return candidate.name == name; });
    if (layout == mLayouts.end())
        return;
    // The component is null once it has been deleted; the remaining entries are still placed.
    for (const PositionnerEntry& entry : layout->entries)
        if (entry.component)
            Place(*entry.component, entry);
}

void Positionner::Place(SmartComponent& component, const PositionnerEntry& entry)
{
    // Visibility is set even for a component without a parent, which is then not moved.
    component.setVisible(entry.visible);
    // A component without a parent keeps its place; a parent of no size at build time gave
    // non-finite fractions, which place at 0.
    if (const juce::Component* parent = component.getParentComponent())
        component.setBounds(SaturatingTruncate(static_cast<float>(parent->getWidth()) * entry.relativeX),
                            SaturatingTruncate(static_cast<float>(parent->getHeight()) * entry.relativeY),
                            component.getWidth(), component.getHeight());
}

void Positionner::ComponentDeleted(SmartComponent* component)
{
    // No early return, because the same component can be the parent and also appear in layouts.
    // Clearing the pointer also keeps Resized from comparing against a stale address.
    if (component == mParent)
        mParent = nullptr;
    // All layouts are searched, as one component can have an entry in several. Entries are blanked
    // rather than removed, so the layouts keep their names and the item indexes their meaning.
    for (PositionnerLayout& layout : mLayouts)
        for (PositionnerEntry& entry : layout.entries)
            if (entry.component == component)
                entry.component = nullptr;
}

bool Positionner::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "UseLayout")
        return false;
    RegisterSlot<void(int)>(name, [this](int index) { UseLayout(index); });
    return true;
}

// The base classes are built first: Positionner validates the items and IViewControlled binds the
// parameter, which the body then needs to fetch the controller.
PositionnerControlled::PositionnerControlled(const std::string& title, std::vector<PositionnerLayout> layouts,
                                             std::vector<std::string> items, SmartComponent* parent,
                                             DeclarativeUI::IParameterControllerGenerator* generator,
                                             const std::vector<int>& paramIds)
    : Positionner(title, std::move(layouts), std::move(items), parent),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, paramIds, this)
{
    IParameterController* controller = GetParamController(-1);
    // A missing controller and a continuous parameter end in the same message. The null test comes
    // first because IsDiscrete is called through the pointer.
    if (!controller || !controller->IsDiscrete())
        VELMARA_THROW("[Positionner] " + title + " : associated parameter should be discrete");
    // Counts the stored items, since the parameter "items" has been moved from. The entries of the
    // list are counted, not the layouts: three items may share two layouts.
    if (controller->GetNbItems() != static_cast<int>(GetItemCount()))
        VELMARA_THROW("[Positionner] " + title + " : expected " + std::to_string(controller->GetNbItems()) +
                      " layouts children");
}

// Reads the index afresh on each call instead of caching it, so the three callers below need not
// pass anything on.
void PositionnerControlled::ApplyParameter()
{
    if (IParameterController* controller = GetParamController(-1))
        UseLayout(controller->GetDiscreteIndex());
}

void PositionnerControlled::UpdateViewFromModel(std::uint32_t)
{
    ApplyParameter();
}

void PositionnerControlled::Resized(SmartComponent* component)
{
    // The placed components are listened to as well, so without this test their own size changes
    // would reapply the layout too.
    if (component == Parent())
        ApplyParameter();
}

void PositionnerControlled::onAllGUILoaded()
{
    // Gives the initial layout. The plain Positionner applies nothing until its slot is called.
    ApplyParameter();
}

bool PositionnerControlled::RegisterSlotOnDemand(const std::string& name)
{
    // Positionner's own version is not called, so "UseLayout" is not registered through it and the
    // parameter stays in charge of the layout.
    return IViewControlled::RegisterSlotOnDemand(nullptr, name);
}

bool PositionnerControlled::RegisterSignalOnDemand(const std::string& name)
{
    return IViewControlled::RegisterSignalOnDemand(nullptr, name);
}

}  // namespace Velmara::JuceVelmaraLib
