#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The decoded audio of one sample slot; a channel count of 0 is an empty slot.
struct SampleData {
    int channels = 0;
    float sampleRate = 44100.0f;
    unsigned frames = 0;
    std::vector<float> first;
    std::vector<float> second;  // empty for a mono sample
};

}  // namespace Velmara::JuceVelmaraLib
