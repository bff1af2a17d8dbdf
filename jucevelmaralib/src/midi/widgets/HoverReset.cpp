/*
 * Builds an artificial mouse event at the origin, with the component as both target and
 * originator, and hands it straight to the component's mouseExit handler.
 */
#include "jucevelmaralib/src/midi/widgets/HoverReset.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib {

void SendMouseExit(juce::Component& component)
{
    const juce::Time now = juce::Time::getCurrentTime();
    component.mouseExit(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f,
                                         0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, {}, now, 0,
                                         false));
}

}  // namespace Velmara::JuceVelmaraLib
