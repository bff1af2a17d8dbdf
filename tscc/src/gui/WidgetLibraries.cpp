#include "tscc/src/gui/WidgetLibraries.h"

#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/graphics/effects/EffectComponents.h"
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponents.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterComponents.h"
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayersManager.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/widgets/smallwidgets/SmallWidgetsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"
#include "tscc/src/gui/SoftwareMixerToolbar.h"
#include "tscc/src/gui/TessaroPresetComponent.h"
#include "tscc/src/gui/httpapi/HttpApiPortTextBox.h"
#include "tscc/src/gui/mixers/MixerElements.h"
#include "tscc/src/gui/routing/RoutingElements.h"

namespace Velmara::Tessaro {

void RegisterWidgetLibraries()
{
    static const bool registered = [] {
        auto& factory = JuceVelmaraLib::DeclarativeUI::ComponentFactory::Standard();
        auto& actions = JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard();
        JuceVelmaraLib::RegisterEffectComponents(factory);
        JuceVelmaraLib::RegisterWindowComponents(factory);
        JuceVelmaraLib::RegisterTooltipsComponents(factory);
        JuceVelmaraLib::RegisterMessageManagerComponents(factory);
        JuceVelmaraLib::RegisterButtonsComponents(factory);
        JuceVelmaraLib::RegisterDialogsComponents(factory);
        JuceVelmaraLib::RegisterTextBoxComponents(factory);
        JuceVelmaraLib::RegisterVuMeterComponents(factory);
        JuceVelmaraLib::RegisterPresetWidgetComponents(factory);
        JuceVelmaraLib::RegisterComboboxComponents(factory);
        JuceVelmaraLib::RegisterSmallWidgetsComponents(factory);
        JuceVelmaraLib::RegisterListsComponents(factory);
        JuceVelmaraLib::RegisterUIActions(actions);
        JuceVelmaraLib::RegisterClassicSliderComponents(factory);
        JuceVelmaraLib::RegisterAccessibilityComponents(factory);
        JuceVelmaraLib::RegisterSampleMemoryComponents(factory);
        RegisterMixerComponents(factory, actions);
        RegisterHttpApiPortComponents(factory);
        RegisterPresetComponent(factory);
        RegisterRoutingComponents(factory);
        RegisterSoftwareMixerToolbar(factory);
        return true;
    }();
    (void)registered;
}

}  // namespace Velmara::Tessaro
