#pragma once

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The composed kind of "ibutton" named by its "type" ("mousegroup", "toggle-switch", "icon",
// "increment", compared exactly), bound like a plain IButton and with its attributes read; null
// for any other type.
std::unique_ptr<IButton> CreateComposedButton(const std::string& type,
                                              const DeclarativeUI::ComponentCreation& creation);

}  // namespace Velmara::JuceVelmaraLib
