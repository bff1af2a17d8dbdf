/*
 * Converts between levels in dB and the unit's level words, and between a mixer channel's left and
 * right gains and a pan with one level. Both directions go through linear amplitude, where zero
 * stands for silence and becomes minus infinity on the way back to dB.
 */
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Levels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Velmara::Tessaro::TS4 {

namespace {

constexpr float kGainFloorDb = -127.0f;
constexpr float kGainCeilingDb = 12.0f;

float Amplitude(float levelDb)
{
    return std::pow(10.0f, levelDb / 20.0f);
}

float ToDb(float amplitude)
{
    return amplitude > 0.0f ? 20.0f * std::log10(amplitude) : -std::numeric_limits<float>::infinity();
}

}  // namespace

std::uint16_t LevelWord(float levelDb, bool silenceFlag)
{
    return static_cast<std::uint16_t>(DbToFixed8_8(levelDb, silenceFlag));
}

std::uint16_t EncodeLevel(float levelDb, float floorDb, bool silenceFlag)
{
    // With a floor of -76 and the flag set, -76 itself is encoded as silence; without the flag it
    // is still an audible level.
    const bool audible = levelDb > floorDb || (levelDb == floorDb && !silenceFlag);
    return LevelWord(ToDb(audible ? Amplitude(levelDb) : 0.0f), silenceFlag);
}

float RoundTenth(float levelDb)
{
    return std::round(levelDb * 10.0f) / 10.0f;
}

PanLevel DecodeGains(GainPair gains)
{
    const float leftDb = Fixed8_8ToDb(static_cast<std::int16_t>(gains.left), kGainFloorDb, kGainCeilingDb);
    const float rightDb = Fixed8_8ToDb(static_cast<std::int16_t>(gains.right), kGainFloorDb, kGainCeilingDb);
    float pan = 0.0f;
    float amplitude = 0.0f;
    // The left word is tested first, so a pair with both words silent decodes to pan 1.
    if (gains.left == kSilence) {
        pan = 1.0f;
        amplitude = Amplitude(rightDb);
    } else if (gains.right == kSilence) {
        pan = 0.0f;
        amplitude = Amplitude(leftDb);
    } else {
        const float left = Amplitude(leftDb);
        const float right = Amplitude(rightDb);
        // Equal gains give atan(1) = pi/4 and so pan 0.5; dividing by cos(pi/4) then puts the
        // level about 3 dB above either gain.
        pan = std::atan(right / left) * 2.0f / std::numbers::pi_v<float>;
        amplitude = left / std::cos(pan * std::numbers::pi_v<float> / 2.0f);
    }
    return {pan, RoundTenth(ToDb(amplitude))};
}

GainPair EncodeGains(float pan, float levelDb)
{
    const float amplitude = levelDb > kGainFloorDb ? Amplitude(levelDb) : 0.0f;
    const float angle = pan * std::numbers::pi_v<float> / 2.0f;
    // The end positions are compared exactly so that the far side is a true zero and becomes
    // silence, not the cosine of a rounded angle.
    const float left = pan == 1.0f ? 0.0f : std::cos(angle) * amplitude;
    const float right = pan == 0.0f ? 0.0f : std::sin(angle) * amplitude;
    return {LevelWord(ToDb(left), true), LevelWord(ToDb(right), true)};
}

}  // namespace Velmara::Tessaro::TS4
