#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"

#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

namespace Velmara::JuceVelmaraLib {

void RegisterComboboxComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("combobox", Combobox::Create, true);
}

}  // namespace Velmara::JuceVelmaraLib
