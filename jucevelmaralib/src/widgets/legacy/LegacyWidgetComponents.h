#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// Registers "browsablevelocityeditor" and makes "velocitycurveeditor" build the older editor in
// the builder's compatibility mode (after RegisterEnvelopeEditorComponents).
void RegisterLegacyComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
