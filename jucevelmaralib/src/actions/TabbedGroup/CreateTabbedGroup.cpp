/*
 * Builds the plain, resizable and sliding tabbed groups from their XML elements. The public
 * functions choose the class, mostly by whether the "default" child has a "param", and pass the
 * new group to BuildGroup, which runs the common sequence. That order matters: options come before
 * pages, and pages before the default page that refers to them. A unique_ptr holds the group until
 * it is handed over as a listener, so an exception on the way destroys the half-built group.
 */
#include "jucevelmaralib/src/actions/TabbedGroup/CreateTabbedGroup.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/actions/TabbedGroup/ResizableTabbedGroup.h"
#include "jucevelmaralib/src/actions/TabbedGroup/SlidingTabbedGroupControlled.h"
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroupControlled.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::SShared;

// A missing attribute is allowed and gives null. One that is present goes to the required lookup
// even when its value is empty.
SmartComponent* OptionalComponent(XmlNode& node, const char* attribute, SShared& shared,
                                  const std::string& title)
{
    const XmlAttribute* name = node.first_attribute(attribute);
    return name ? shared.GetRequiredComponent(shared.ResolveConstants(ValueOf(*name)), title) : nullptr;
}

// Adds one page. The control is optional, and without it the page is added with a null button.
void BuildControllerGroup(XmlNode& controller, TabbedGroup& group, SShared& shared, const std::string& title)
{
    ButtonBase* button = nullptr;
    if (SmartComponent* control = OptionalComponent(controller, "control", shared, title)) {
        // Any component can be named here, so the cast checks its type. The check sits inside the
        // outer condition so that a missing control is not reported as a wrong one.
        button = dynamic_cast<ButtonBase*>(control);
        if (!button)
            VELMARA_THROW("Controller (" + control->GetName() + ") on group " + title +
                          " should be a ButtonBase object (button, ibutton)");
    }
    std::vector<SmartComponent*> components;
    // The attribute may be repeated, and each one may hold a comma-separated list; all the names
    // go to the same page in document order. Constants are resolved before the split, so one
    // constant may stand for several names.
    for (XmlAttribute* list = controller.first_attribute("component"); list;
         list = list->next_attribute("component")) {
        const std::string names = shared.ResolveConstants(ValueOf(*list));
        // With "P0,P1" the first pass finds the comma at 2 and takes "P0"; the second starts at 3,
        // finds no comma and takes the rest. Names are not trimmed, so a space after a comma
        // belongs to the name.
        for (std::size_t start = 0;;) {
            const std::size_t comma = names.find(',', start);
            components.push_back(shared.GetRequiredComponent(names.substr(start, comma - start), title));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    group.AddPage(button, std::move(components),
                  OptionalComponent(controller, "component_off", shared, title));
}

// A "component" attribute takes precedence over "idx", which is then not read.
void SelectDefaultPage(XmlNode& defaults, TabbedGroup& group, SShared& shared, const std::string& title)
{
    if (SmartComponent* component = OptionalComponent(defaults, "component", shared, title)) {
        const auto& pages = group.GetPages();
        // A group with one page works as a switch, so the default is on or off instead of an
        // index: naming the off component turns it off, any other component turns it on.
        if (pages.size() == 1) {
            group.SetSingleToggle(component != group.GetOffComponent());
            return;
        }
        if (!group.SetsActiveOnShow())
            return;
        for (std::size_t index = 0; index < pages.size(); ++index)
            if (std::ranges::find(pages[index].components, component) != pages[index].components.end())
                group.SetActive(static_cast<int>(index), false);
        return;
    }
    if (!group.SetsActiveOnShow())
        return;
    // Without "idx" the group gets -1. Text that does not start with a number becomes 0 through
    // atoi, which is the first page.
    const XmlAttribute* index = defaults.first_attribute("idx");
    group.SetActive(index ? std::atoi(shared.ResolveConstants(ValueOf(*index)).c_str()) : -1, false);
}

// Only the first "default" child counts. The answer decides which class is made, so it is needed
// before there is a group.
bool HasDefaultParam(const DeclarativeUI::ActionCreation& creation)
{
    XmlNode* defaults = creation.node.first_node("default");
    return defaults && defaults->first_attribute("param");
}

// The parameter of the "default" child, which has a "param".
int DefaultParamId(const DeclarativeUI::ActionCreation& creation)
{
    // The child is used without a null check, so callers must have tested HasDefaultParam first.
    XmlNode* defaults = creation.node.first_node("default");
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(*defaults, parameters, creation.title, creation.shared, "param");
    return parameters.paramId;
}

// Init, the hook, the pages of the "controller" children and the default page (the first page is
// shown only when the default is not another, unless the group slides from it); with the
// builder's kCheckActions option the group checks its set-up.
DeclarativeUI::RegisteredListener BuildGroup(const DeclarativeUI::ActionCreation& creation,
                                             std::unique_ptr<TabbedGroup> group,
                                             const std::function<void(TabbedGroup&)>& afterInit = {},
                                             bool slides = false)
{
    SShared& shared = creation.shared;
    const std::string& title = creation.title;
    group->Init(creation.node, title, shared);
    // The hook runs before any page exists, so a resizable group already knows its base component
    // when the default page is selected and fitted.
    if (afterInit)
        afterInit(*group);
    XmlNode* defaults = creation.node.first_node("default");
    // The hold must be in place before the first AddPage below, and it lasts until the default
    // page has been chosen.
    if (defaults && !slides)
        group->HoldFirstPage();
    DeclarativeUI::ProcessChildNodes(
        creation.node, shared, "controller",
        [&](XmlNode* controller) { BuildControllerGroup(*controller, *group, shared, title); },
        DeclarativeUI::kNoControlNodeFlags);
    if (defaults)
        SelectDefaultPage(*defaults, *group, shared, title);
    // Called on every normal path, even when no hold was made above.
    group->ReleaseFirstPage();
    if (creation.builder.GetOptionFlags() & DeclarativeUI::UIBuilder::kCheckActions)
        group->Validate();
    return DeclarativeUI::MakeRegisteredListener(std::move(group));
}

// "base-component" (an unknown name leaves none), "base-w", "base-h" and "resize-flags".
void ReadBaseComponent(const DeclarativeUI::ActionCreation& creation, ResizableTabbedGroup& group)
{
    SShared& shared = creation.shared;
    XmlNode& node = creation.node;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto number = [&](const char* attribute) {
        return GetStyledNumberAttribute(&node, attribute, style, shared.numericConstants);
    };
    // Without the attribute the group keeps its initial flags of 2, so only the height follows the
    // content.
    if (const auto flags = number("resize-flags"))
        group.SetResizeFlags(static_cast<int>(*flags));
    const std::string name = XMLUtils::GetAttributeString(shared, "base-component", &node, style, "");
    // A missing "base-w" or "base-h" is passed as 0, which SetBaseComponent replaces with the
    // component's own size.
    if (SmartComponent* base = name.empty() ? nullptr : shared.FindComponent(name))
        group.SetBaseComponent(base, static_cast<int>(number("base-w").value_or(0.0)),
                               static_cast<int>(number("base-h").value_or(0.0)));
}

}  // namespace

DeclarativeUI::RegisteredListener CreateTabbedGroup(const DeclarativeUI::ActionCreation& creation)
{
    if (HasDefaultParam(creation))
        return BuildGroup(creation,
                          std::make_unique<TabbedGroupControlled>(
                              creation.title, creation.shared.controllerGenerator, DefaultParamId(creation)));
    return BuildGroup(creation, std::make_unique<TabbedGroup>(creation.title));
}

DeclarativeUI::RegisteredListener CreateResizableTabbedGroup(const DeclarativeUI::ActionCreation& creation)
{
    if (HasDefaultParam(creation))
        return BuildGroup(creation,
                          std::make_unique<ResizableTabbedGroupControlled>(
                              creation.title, creation.shared.controllerGenerator, DefaultParamId(creation)));
    // The static_cast holds because BuildGroup calls the hook with the very object made here.
    return BuildGroup(
        creation, std::make_unique<ResizableTabbedGroup>(creation.title),
        [&](TabbedGroup& group) { ReadBaseComponent(creation, static_cast<ResizableTabbedGroup&>(group)); });
}

DeclarativeUI::RegisteredListener CreateSlidingTabbedGroup(const DeclarativeUI::ActionCreation& creation)
{
    // Tested before the group is made, because DefaultParamId relies on the child being there.
    if (!HasDefaultParam(creation))
        VELMARA_THROW(creation.title + ": a sliding_tabbed_group needs a \"default\" child with a \"param\"");
    return BuildGroup(creation,
                      std::make_unique<SlidingTabbedGroupControlled>(
                          creation.title, creation.shared.controllerGenerator, DefaultParamId(creation)),
                      {}, true);
}

}  // namespace Velmara::JuceVelmaraLib
