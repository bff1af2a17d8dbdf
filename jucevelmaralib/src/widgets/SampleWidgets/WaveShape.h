#pragma once

#include <optional>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The basic waveforms of the waveform display, in the order of their parameter's indices.
enum class BasicWave { sine, triangle, risingSaw, fallingSaw, square };

// The wave of a parameter index (0 sine ... 4 square); none for any other index.
std::optional<BasicWave> BasicWaveAt(int index);
// The index a normalised "WaveForm" value selects: trunc(v x 4), so that 1 selects the square.
int BasicWaveIndexOf(float normalised);

// One cycle of the wave over `width` columns: column i at x = i / width shifted by `phase` cycles.
// Centred, the sine starts on the middle going positive and the other shapes are half a cycle
// later than uncentred (the uncentred sine is mirrored). Empty for a width below 1.
std::vector<float> SampleWaveCycle(BasicWave wave, float phase, bool centred, int width);

// The pixel rows of the values in a component of that height: each value divided by the peak
// (the largest magnitude, at least 1, so a weak wave is not stretched) and laid in [5, height - 5],
// positive values below the middle.
std::vector<int> WaveRows(const std::vector<float>& values, int height);

}  // namespace Velmara::JuceVelmaraLib
