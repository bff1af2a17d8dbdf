#pragma once

// The cycle an LFO screen draws, without drawing: a morph through a list of basic waveforms,
// warped by a symmetry, shifted by a phase and optionally smoothed.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

enum class LfoWaveform { Sine = 0, Triangle, Square, SampleAndHold, Saw, Ramp };

// "Sine", "Triangle", "Square", "SampleAndHold", "Saw" or "Ramp"; none for any other text.
std::optional<LfoWaveform> ParseLfoWaveform(std::string_view name);

// One cycle of each waveform, n samples each; x grows by 1 / n from 0. The sine starts at -1;
// the square and the sample-and-hold are 1 up to the middle, then -1.
using LfoWaveTable = std::array<std::vector<float>, 6>;
LfoWaveTable MakeLfoWaveTable(int n);

struct LfoShapeSettings {
    std::vector<LfoWaveform> waveforms;  // in morph order, not empty
    float position = 0.0f;               // 0 .. waveforms - 1
    float symmetry = 0.5f;               // 0.5 leaves the cycle unwarped
    float phase = 0.0f;                  // a fraction of the cycle
    float smoothSeconds = 0.0f;          // the smoothing time; 0 or less for none
};

struct LfoShape {
    std::vector<float> samples;        // -1 .. 1, as many as the table's
    float sampleAndHoldWeight = 0.0f;  // how much of it is sample-and-hold, 0 .. 1
};

// The displayed cycle over the table.
LfoShape BuildLfoShape(const LfoShapeSettings& settings, const LfoWaveTable& table);

// Where the cycle starts so that centred waveforms (sine, triangle) line up with the others when
// morphing from a to b by frac, in samples of a cycle of n.
float LfoAlignmentOffset(LfoWaveform a, LfoWaveform b, float frac, int n);

}  // namespace Velmara::JuceVelmaraLib
