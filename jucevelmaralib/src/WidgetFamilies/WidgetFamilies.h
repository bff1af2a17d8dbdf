#pragma once

#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class ActionFactory;
class ComponentFactory;
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::JuceVelmaraLib {

// Adds the element names of every widget family of the library (sliders with the given tags, which
// must outlive the factory) and the library's action names. Registering again replaces the entries.
void RegisterWidgetFamilies(DeclarativeUI::ComponentFactory& factory, DeclarativeUI::ActionFactory& actions,
                            const SliderTagSet& sliderTags = LibrarySliderTagSet());

}  // namespace Velmara::JuceVelmaraLib
