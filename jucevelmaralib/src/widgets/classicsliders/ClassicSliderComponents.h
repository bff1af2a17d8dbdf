#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names of this library: "knob", "hoverable_knob", "double_fader", "double_knob" and
// "joystick".
void RegisterClassicSliderComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
