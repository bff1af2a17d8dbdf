#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Velmara::Simulator {

// The level one meter of a simulated unit shows over time, as the units file's "meters" sets it.
// Levels are in dBFS: 0 dBFS is full scale.
struct SimMeterSignal {
    enum class Kind { Constant, Sweep, Noise };

    std::size_t channel = 0;  // the index of the meter word in the model's meter block
    Kind kind = Kind::Constant;
    double dbfs = 0.0;             // constant: the level; noise: the level it stays around
    double spreadDb = 3.0;         // noise: the level stays within dbfs - spreadDb ... dbfs + spreadDb
    double fromDbfs = 0.0;         // sweep: the level at the start of each period
    double toDbfs = 0.0;           // sweep: the level half a period later
    std::int64_t periodMs = 1000;  // sweep: above 0
};

// How often a noise signal takes a new level.
constexpr std::chrono::milliseconds kNoiseStep{50};

// The linear level of the signal at the time: 10^(dBFS / 20), levels above 0 dBFS clamped to 1.
// A sweep's dB level follows a sine, from fromDbfs at the start of each period to toDbfs half a
// period later and back. Noise takes a new level every kNoiseStep, drawn from the seed, the
// channel and the time alone, so equal arguments answer equal levels.
double SignalLevel(const SimMeterSignal& signal, std::uint64_t seed, std::chrono::milliseconds now);

// The noise seed of a unit: a hash of its serial, the same on every run and machine.
std::uint64_t SignalSeed(std::string_view serial);

}  // namespace Velmara::Simulator
