#pragma once

// Test support: the product the sound-design tests register, "Synth" in the preset folder
// "SynthFolder".

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

namespace Velmara::JuceVelmaraLib::Testing {

inline constexpr int kTestProduct = 7;

inline InstrumentInfo TestSynth()
{
    InstrumentInfo info;
    info.InstrumentName = "Synth";
    info.PresetFolderName = "SynthFolder";
    return info;
}

}  // namespace Velmara::JuceVelmaraLib::Testing
