#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "jucevelmaralib/src/windows/StatusBarComponents.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "jucevelmaralib/src/windows/Window.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::ComponentCreation;

void RegisterWindowComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("toplevel", [](const ComponentCreation& c) {
        return ATopLevelComponent::Create(c.node, c.title, c.shared);
    });
    factory.Register("window",
                     [](const ComponentCreation& c) { return AWindow::Create(c.node, c.title, c.shared); });
}

}  // namespace Velmara::JuceVelmaraLib
