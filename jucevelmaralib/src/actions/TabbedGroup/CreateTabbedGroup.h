#pragma once

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

namespace Velmara::JuceVelmaraLib {

// The group of a "tabbed_group" element: controlled by the parameter of its "default" child when
// that child has a "param", then its options, one page per "controller" child and the default
// page; with the builder's kCheckActions option the group checks its set-up.
DeclarativeUI::RegisteredListener CreateTabbedGroup(const DeclarativeUI::ActionCreation& creation);

}  // namespace Velmara::JuceVelmaraLib
