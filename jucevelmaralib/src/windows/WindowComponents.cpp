#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "jucevelmaralib/src/windows/Flex.h"
#include "jucevelmaralib/src/windows/StatusBarComponents.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "jucevelmaralib/src/windows/Window.h"
#include "jucevelmaralib/src/windows/WindowResizer.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::ComponentCreation;

namespace {

DeclarativeUI::ComponentFactory::Creator FlexCreator(bool horizontal)
{
    return [horizontal](const ComponentCreation& c) {
        auto flex = std::make_unique<DeclarativeUI::Flex>(c.title);
        flex->InitFromNode(c.node, c.shared, c.shared.GetPredefinedStyleNode(&c.node), horizontal);
        return flex;
    };
}

}  // namespace

void RegisterWindowComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("toplevel", [](const ComponentCreation& c) {
        return ATopLevelComponent::Create(c.node, c.title, c.shared);
    });
    factory.Register("window",
                     [](const ComponentCreation& c) { return AWindow::Create(c.node, c.title, c.shared); });
}

}  // namespace Velmara::JuceVelmaraLib
