#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Whether the developer feature `name` is switched on on this machine: a file named
// "<name>mode.txt" exists (and opens) in the user data folder. Never throws.
bool IsDeveloperModeEnabled(const std::string& name);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
