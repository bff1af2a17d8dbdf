#include "jucevelmaralib/src/actions/TabbedGroup/CreateTabbedGroup.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroupControlled.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::SShared;

SmartComponent* OptionalComponent(XmlNode& node, const char* attribute, SShared& shared,
                                  const std::string& title)
{
    const XmlAttribute* name = node.first_attribute(attribute);
    return name ? shared.GetRequiredComponent(shared.ResolveConstants(ValueOf(*name)), title) : nullptr;
}

void BuildControllerGroup(XmlNode& controller, TabbedGroup& group, SShared& shared, const std::string& title)
{
    ButtonBase* button = nullptr;
    if (SmartComponent* control = OptionalComponent(controller, "control", shared, title)) {
        button = dynamic_cast<ButtonBase*>(control);
        if (!button)
            VELMARA_THROW("Controller (" + control->GetName() + ") on group " + title +
                          " should be a ButtonBase object (button, ibutton)");
    }
    std::vector<SmartComponent*> components;
    for (XmlAttribute* list = controller.first_attribute("component"); list;
         list = list->next_attribute("component")) {
        const std::string names = shared.ResolveConstants(ValueOf(*list));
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

void SelectDefaultPage(XmlNode& defaults, TabbedGroup& group, SShared& shared, const std::string& title)
{
    if (SmartComponent* component = OptionalComponent(defaults, "component", shared, title)) {
        const auto& pages = group.GetPages();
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
    const XmlAttribute* index = defaults.first_attribute("idx");
    group.SetActive(index ? std::atoi(shared.ResolveConstants(ValueOf(*index)).c_str()) : -1, false);
}

}  // namespace

DeclarativeUI::RegisteredListener CreateTabbedGroup(const DeclarativeUI::ActionCreation& creation)
{
    SShared& shared = creation.shared;
    const std::string& title = creation.title;
    XmlNode* defaults = creation.node.first_node("default");
    std::unique_ptr<TabbedGroup> group;
    if (defaults && defaults->first_attribute("param")) {
        DeclarativeUI::ParametersAttributes parameters;
        DeclarativeUI::ReadParametersAttributes(*defaults, parameters, title, shared, "param");
        group =
            std::make_unique<TabbedGroupControlled>(title, shared.controllerGenerator, parameters.paramId);
    } else {
        group = std::make_unique<TabbedGroup>(title);
    }
    group->Init(creation.node, title, shared);
    DeclarativeUI::ProcessChildNodes(
        creation.node, shared, "controller",
        [&](XmlNode* controller) { BuildControllerGroup(*controller, *group, shared, title); },
        DeclarativeUI::kNoControlNodeFlags);
    if (defaults)
        SelectDefaultPage(*defaults, *group, shared, title);
    if (creation.builder.GetOptionFlags() & DeclarativeUI::UIBuilder::kCheckActions)
        group->Validate();
    return DeclarativeUI::MakeRegisteredListener(std::move(group));
}

}  // namespace Velmara::JuceVelmaraLib
