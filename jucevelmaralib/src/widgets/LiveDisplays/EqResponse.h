#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Squared magnitudes of the equaliser sections at w2 = (f / f0)^2 for A = 10^(gain / 40) and
// K = 1 / Q^2.
float BellPower(float w2, float a, float k);
float LowShelfPower(float w2, float a, float k);
float HighShelfPower(float w2, float a, float k);

// The three-band equaliser: low shelf, bell and high shelf, each (frequency Hz, gain dB) with the
// shelves' curves normalised 0 .. 1 and the bell's Q.
struct ForceEqBands {
    float lowFrequency = 100.0f, lowGain = 0.0f, lowCurve = 0.0f;
    float bellFrequency = 1000.0f, bellGain = 0.0f, bellQ = 1.0f;
    float highFrequency = 10000.0f, highGain = 0.0f, highCurve = 0.0f;
};
// The bell Q of a normalised position: 0.1 .. 12 along an exponential of order 5.
float BellQ(float normalised);
// dB at each frequency: the five sections summed (a shelf comes with a bell at its frequency that
// trims its overshoot by its curve).
std::vector<float> ForceEqCurve(const ForceEqBands& bands, const std::vector<float>& frequencies);

// A low-pass and a high-pass with resonance 0 .. 1 (Q 0.5 to about 27.5); each counts only when
// it is not fully open (flags given by the caller).
struct ForceFilterBands {
    float lowPassFrequency = 20000.0f, lowPassResonance = 0.0f;
    float highPassFrequency = 20.0f, highPassResonance = 0.0f;
    bool lowPassActive = false;
    bool highPassActive = false;
};
// The resonance of a normalised position: an exponential of order -2.26 over 0 .. 1.
float FilterResonance(float normalised);
std::vector<float> ForceFilterCurve(const ForceFilterBands& bands, const std::vector<float>& frequencies);

// The frequencies the curves are evaluated at: band edge i of the axis for point i, 0 Hz past the
// last edge.
std::vector<float> EdgeFrequencies(const std::vector<float>& edges, std::size_t points);

}  // namespace Velmara::JuceVelmaraLib
