#pragma once

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The preset host: its multi presets hold plug-in presets in parts 1 and 2.
inline constexpr int kPresetHostProduct = 60;

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
