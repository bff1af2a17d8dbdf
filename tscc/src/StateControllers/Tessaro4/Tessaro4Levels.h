#pragma once

#include "basictools/math/Fixed8_8.h"

#include <cstdint>

// Level words of the 0xE504 unit: signed 8.8 fixed-point dB, 0x8000 for silence where the register
// knows silence.
namespace Velmara::Tessaro::TS4 {

constexpr std::uint16_t kSilence = 0x8000;

// A level in dB as a word: minus infinity gives 0x8000 with the silence flag, else 0.
std::uint16_t LevelWord(float levelDb, bool silenceFlag);
// A level of a register with a floor: silence below the floor (and at it with the flag).
std::uint16_t EncodeLevel(float levelDb, float floorDb, bool silenceFlag);
// Rounded to 0.1 dB.
float RoundTenth(float levelDb);

struct PanLevel {
    float pan = 0.5f;     // 0 left .. 1 right
    float levelDb = 0.f;  // rounded to 0.1 dB
};

struct GainPair {
    std::uint16_t left = kSilence;
    std::uint16_t right = kSilence;
    bool operator==(const GainPair&) const = default;
};

// A mixer channel's two gain words as pan and level, and back.
PanLevel DecodeGains(GainPair gains);
GainPair EncodeGains(float pan, float levelDb);

}  // namespace Velmara::Tessaro::TS4
