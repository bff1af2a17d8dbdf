#pragma once

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

namespace Velmara::JuceVelmaraLib {

// The group of a "tabbed_group" element: controlled by the parameter of its "default" child when
// that child has a "param", then its options, one page per "controller" child and the default
// page; with the builder's kCheckActions option the group checks its set-up.
DeclarativeUI::RegisteredListener CreateTabbedGroup(const DeclarativeUI::ActionCreation& creation);
// "resizable_tabbed_group": the same choice; the plain group also reads its base component.
DeclarativeUI::RegisteredListener CreateResizableTabbedGroup(const DeclarativeUI::ActionCreation& creation);
// "sliding_tabbed_group": always controlled; the "default" child must have a "param" (CException).
DeclarativeUI::RegisteredListener CreateSlidingTabbedGroup(const DeclarativeUI::ActionCreation& creation);

}  // namespace Velmara::JuceVelmaraLib
