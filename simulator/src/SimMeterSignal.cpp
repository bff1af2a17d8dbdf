/*
 * Computes a meter's level from its signal settings and the time, keeping no state between calls.
 * SignalLevel picks the dB value by kind and converts it to a linear level at the end, so clamping
 * is the same for all kinds. SignalSeed supplies the seed that noise mixes with channel and time
 * step.
 */
#include "simulator/src/SimMeterSignal.h"

#include <cmath>
#include <numbers>

namespace Velmara::Simulator {

namespace {

// splitmix64's finaliser: every bit of the answer depends on every bit of x.
std::uint64_t MixBits(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The time in whole steps, rounded down also before 0.
std::int64_t StepsOf(std::chrono::milliseconds now, std::int64_t stepMs)
{
    const std::int64_t ms = now.count();
    // Division truncates towards 0, so a negative remainder takes one step off: -1 ms in steps of
    // 50 gives 0 - 1 = -1.
    return ms / stepMs - (ms % stepMs < 0 ? 1 : 0);
}

double SweepDb(const SimMeterSignal& signal, std::chrono::milliseconds now)
{
    const std::int64_t intoPeriod = now.count() - StepsOf(now, signal.periodMs) * signal.periodMs;
    const double phase = static_cast<double>(intoPeriod) / static_cast<double>(signal.periodMs);
    // Runs from 0 at phase 0 through 0.5 at a quarter to 1 at half a period, then back.
    const double rise = (1.0 - std::cos(2.0 * std::numbers::pi * phase)) / 2.0;
    return signal.fromDbfs + (signal.toDbfs - signal.fromDbfs) * rise;
}

double NoiseDb(const SimMeterSignal& signal, std::uint64_t seed, std::chrono::milliseconds now)
{
    const auto step = static_cast<std::uint64_t>(StepsOf(now, kNoiseStep.count()));
    // Mixing between the inputs keeps seed, channel and step from cancelling out, as they could in
    // one plain XOR.
    const std::uint64_t bits = MixBits(MixBits(MixBits(seed) ^ signal.channel) ^ step);
    const double unit = static_cast<double>(bits >> 11) * 0x1.0p-53;  // 0 <= unit < 1
    return signal.dbfs + signal.spreadDb * (2.0 * unit - 1.0);
}

double LevelOfDb(double dbfs)
{
    return dbfs >= 0.0 ? 1.0 : std::pow(10.0, dbfs / 20.0);
}

}  // namespace

double SignalLevel(const SimMeterSignal& signal, std::uint64_t seed, std::chrono::milliseconds now)
{
    switch (signal.kind) {
        case SimMeterSignal::Kind::Sweep:
            return LevelOfDb(SweepDb(signal, now));
        case SimMeterSignal::Kind::Noise:
            return LevelOfDb(NoiseDb(signal, seed, now));
        case SimMeterSignal::Kind::Constant:
            break;
    }
    return LevelOfDb(signal.dbfs);
}

std::uint64_t SignalSeed(std::string_view serial)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    for (char c : serial)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return hash;
}

}  // namespace Velmara::Simulator
