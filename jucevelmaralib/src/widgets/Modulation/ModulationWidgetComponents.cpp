/*
 * Ties element names to the static Create functions of the modulation widgets, so that a factory
 * can build them from markup. Only function addresses are handed over; no widget is made here.
 */
#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"

#include "jucevelmaralib/src/widgets/Modulation/DraggableModulationContainer.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragDest.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragTarget.h"
#include "jucevelmaralib/src/widgets/Modulation/StackableCables.h"
#include "jucevelmaralib/src/widgets/Modulation/VoiceModulator.h"

namespace Velmara::JuceVelmaraLib {

// Has to run on a factory before it builds markup that uses these names; the test fixtures call it
// while registering their elements.
void RegisterModulationWidgetComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("stackable_cableinput", &StackableCableInput::Create);
    factory.Register("stackable_cableoutput", &StackableCableOutput::Create);
    factory.Register("voicemodulator", &VoiceModulator::Create);
    // Spelled with hyphens, unlike the underscores of its neighbours; markup has to use the same
    // spelling.
    factory.Register("modulation-drag-target", &ModulationDragTarget::Create);
    factory.Register("draggable_modulation_container", &DraggableModulationContainer::Create);
    factory.Register("modulation_drag_source", &ModulationDragSource::Create);
    factory.Register("modulation_drag_source_display", &ModulationDragSourceDisplay::Create);
    factory.Register("modulation_drag_dest", &ModulationDragDestComponent::Create);
}

}  // namespace Velmara::JuceVelmaraLib
