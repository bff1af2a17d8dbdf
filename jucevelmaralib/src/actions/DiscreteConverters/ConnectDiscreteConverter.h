#pragma once

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

namespace Velmara::JuceVelmaraLib {

// Builds the converter of a "discrete_param_converter" (parameter flag set),
// "discrete_constant_converter" or "discrete_signal_converter" element and joins its "src"/"signal"
// to its input and its output to "dest"/"slot"; a connection that fails throws CException.
DeclarativeUI::RegisteredListener ConnectDiscreteConverter(const DeclarativeUI::ActionCreation& creation,
                                                           bool parameterConverter);

}  // namespace Velmara::JuceVelmaraLib
