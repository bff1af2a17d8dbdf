/*
 * Fills the two shared factory tables with element and action names and registers the debug
 * window, all in one guarded step that later calls skip.
 */
#include "tscc/src/gui/WidgetLibraries.h"

#include "jucevelmaralib/src/WidgetFamilies/WidgetFamilies.h"
#include "jucevelmaralib/src/debug/DebugController.h"
#include "tscc/src/gui/SoftwareMixerToolbar.h"
#include "tscc/src/gui/TessaroPresetComponent.h"
#include "tscc/src/gui/httpapi/HttpApiPortTextBox.h"
#include "tscc/src/gui/mixers/MixerElements.h"
#include "tscc/src/gui/routing/RoutingElements.h"
#include "tscc/src/gui/sliders/TessaroSliders.h"

namespace Velmara::Tessaro {

void RegisterWidgetLibraries()
{
    // A function-local static is initialised once, and a second thread arriving meanwhile waits
    // until it is done, so a caller that returns from here finds the tables filled.
    static const bool registered = [] {
        auto& factory = JuceVelmaraLib::DeclarativeUI::ComponentFactory::Standard();
        auto& actions = JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard();
        JuceVelmaraLib::RegisterWidgetFamilies(factory, actions, ApplicationSliderTagSet());
        RegisterMixerComponents(factory, actions);
        RegisterHttpApiPortComponents(factory);
        RegisterPresetComponent(factory);
        RegisterRoutingComponents(factory);
        RegisterSoftwareMixerToolbar(factory);
        JuceVelmaraLib::Debug::RegisterDebugWindow();
        // The value only gives the static something to hold.
        return true;
    }();
    (void)registered;
}

}  // namespace Velmara::Tessaro
