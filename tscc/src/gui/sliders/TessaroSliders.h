#pragma once

#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

namespace Velmara::Tessaro {

// The application's slider tags: the library's, then "tsfader" and "limited-knob"; its creator
// records "custom_slider_features" for every slider.
const JuceVelmaraLib::SliderTagSet& ApplicationSliderTagSet();

}  // namespace Velmara::Tessaro
