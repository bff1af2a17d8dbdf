/*
 * Recovers the drag interface from a JUCE component by a runtime cast, which also passes null
 * through.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/IDragSource.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib {

IDragSource* AsDragSource(juce::Component* dragged)
{
    return dynamic_cast<IDragSource*>(dragged);
}

}  // namespace Velmara::JuceVelmaraLib
