/*
 * Converts between a pan with a linear amplitude and two side gains: cosine and sine split the
 * amplitude, and each side becomes a dB word.
 */
#include "tscc/src/StateControllers/PanLaw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Velmara::Tessaro {

namespace {

std::int16_t SideWord(float amplitude)
{
    const float db = amplitude > 0.0f ? 20.0f * std::log10(amplitude)
                                      : -std::numeric_limits<float>::infinity();
    return DbToFixed8_8(db, true);
}

}  // namespace

float DbToAmplitude(float levelDb)
{
    return std::pow(10.0f, levelDb * 0.05f);
}

GainWords PanLawWords(float pan, float amplitude)
{
    const float angle = pan * std::numbers::pi_v<float> / 2.0f;
    // In float, the cosine of half pi is tiny but not zero, so the end position is set to exact
    // silence.
    const float left = pan == 1.0f ? 0.0f : std::cos(angle) * amplitude;
    const float right = pan == 0.0f ? 0.0f : std::sin(angle) * amplitude;
    return {SideWord(left), SideWord(right)};
}

PanAmplitude PanLawFromSides(float left, float right)
{
    const float pan = std::atan(right / left) * 2.0f / std::numbers::pi_v<float>;
    // Dividing by the cosine undoes the left side's share.
    return {pan, left / std::cos(pan * std::numbers::pi_v<float> / 2.0f)};
}

}  // namespace Velmara::Tessaro
