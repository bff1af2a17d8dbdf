#pragma once

#include "basictools/math/Fixed8_8.h"

#include <cstdint>

// The pan law of the mixers driven control by control: a channel's level and pan become a left and
// a right gain (cos and sin of the pan angle), each stored as a signed 8.8 dB word.
namespace Velmara::Tessaro {

struct GainWords {
    std::int16_t left = 0;
    std::int16_t right = 0;
    bool operator==(const GainWords&) const = default;
};

struct PanAmplitude {
    float pan = 0.5f;        // 0 left .. 1 right
    float amplitude = 0.0f;  // linear
};

// A level in dB as a linear amplitude.
float DbToAmplitude(float levelDb);
// The words of a channel at the amplitude and pan: a pan of exactly 1 silences the left side, one of
// exactly 0 the right side; silence is the word -32768.
GainWords PanLawWords(float pan, float amplitude);
// The pan and amplitude of two linear side amplitudes (left above 0).
PanAmplitude PanLawFromSides(float left, float right);

}  // namespace Velmara::Tessaro
