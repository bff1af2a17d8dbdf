#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"

#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPresetWidgetComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("droppresetcomponent", DropPresetComponent::Create);
}

}  // namespace Velmara::JuceVelmaraLib
