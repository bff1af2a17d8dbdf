#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"

#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledWithImage.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPresetWidgetComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("droppresetcomponent", DropPresetComponent::Create);
    factory.Register("editablebutton", EditableButton::Create);
    factory.Register("smartsearchbar", SmartSearchBar::Create);
    factory.Register("simplefilledcomponent", SimpleFilledComponent::Create);
    factory.Register("smartfilledcomponent", SmartFilledComponent::Create);
    factory.Register("editablesmartfilledcomponent", EditableSmartFilledComponent::Create);
    factory.Register("smartfilledicon", SmartFilledIcon::Create);
    factory.Register("smartfilledwithimage", SmartFilledWithImage::Create);
    factory.Register("activefilterscomponent", ActiveFiltersComponent::Create);
    factory.Register("smartfilledtypes", SmartFilledTypes::Create);
}

}  // namespace Velmara::JuceVelmaraLib
