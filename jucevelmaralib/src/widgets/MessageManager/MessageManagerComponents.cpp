#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerComponents.h"

#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"

namespace Velmara::JuceVelmaraLib {

void RegisterMessageManagerComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.GetSharedServiceHooks().makeMessageManager =
        [](XmlNode& element, const std::string& name,
           DeclarativeUI::SShared& shared) -> std::unique_ptr<DeclarativeUI::SmartComponent> {
        std::unique_ptr<DeclarativeUI::MessageManager> manager =
            DeclarativeUI::MessageManager::Create(element, name, shared);
        shared.messageManager = manager.get();
        return manager;
    };
}

}  // namespace Velmara::JuceVelmaraLib
