#pragma once

#include "jucevelmaralib/src/SoundStore/PresetPackInfo.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The icon file of a pack: "<icons folder>/<product id>.png", else "<icons folder>/default.png",
// whichever exists first; empty when neither does. An empty icons folder looks beside the
// program's working folder.
std::string GetPackIconPath(const PresetPackShortInfo& pack);

}  // namespace Velmara::JuceVelmaraLib
