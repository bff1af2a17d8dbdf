/*
 * Fills the factory with the creators of the two combobox elements, each wrapped by
 * WithMidiAssignment, so both can be built from their element names.
 */
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"

#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxCustom.h"

namespace Velmara::JuceVelmaraLib {

void RegisterComboboxComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("combobox", DeclarativeUI::WithMidiAssignment(Combobox::Create), true);
    factory.Register("combobox-custom", DeclarativeUI::WithMidiAssignment(ComboboxCustom::Create), true);
}

}  // namespace Velmara::JuceVelmaraLib
