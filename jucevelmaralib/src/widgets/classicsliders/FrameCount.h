#pragma once

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The frame count an image strip's file name carries after its last "_" and before its extension
// ("knob_64.png" gives 64); nothing when there is no such number or it does not fit an int.
std::optional<int> FrameCountFromFileName(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib
