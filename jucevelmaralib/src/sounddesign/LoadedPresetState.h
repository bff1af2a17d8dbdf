#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The sound state of a product that can load a preset and reset its macros live; the macro reset
// asks the preset manager for it and, when the manager offers none, keeps the preset as its own
// edits left it. Called from the task's thread.
class ILoadedPresetState {
public:
    virtual ~ILoadedPresetState() = default;

    // Loads the preset into the sound state; false when it could not.
    virtual bool LoadPresetData(const PresetData& preset) = 0;
    // Resets macro macroIndex (onlyOne) or all macros of a part of a complete multi preset, or of
    // the loaded part of any other preset.
    virtual void ResetPartMacros(int part, unsigned macroIndex, bool onlyOne) = 0;
    virtual void ResetLoadedMacros(int part, unsigned macroIndex, bool onlyOne) = 0;
    // The loaded state as a preset; an empty record when there is none.
    virtual PresetData GetLoadedPresetData() = 0;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
