#pragma once

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib {

// Sends a mouse-exit event, so that a button that opened a menu drops its hover look.
void SendMouseExit(juce::Component& component);

}  // namespace Velmara::JuceVelmaraLib
