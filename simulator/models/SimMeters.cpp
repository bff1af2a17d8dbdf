/*
 * Works out meter levels as fractions of full scale and packs them into the word formats of the
 * models. MeterLevels picks the source, either the unit's signal list or the swinging pattern, and
 * MeterWord turns each level into a whole number. The 32-bit form looks first for words stored in
 * the unit's memory, which replace the levels entirely.
 */
#include "simulator/models/SimMeters.h"

#include "simulator/models/SimWords.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmara::Simulator {

namespace {

// A level of 0 ... 0.5 that meter number index shows at the time.
double SwingingLevel(std::size_t index, std::chrono::milliseconds now)
{
    const double seconds = static_cast<double>(now.count()) / 1000.0;
    // Meter 0 swings in 1.5 s and meter 10 in 2.5 s; with the phase shift below, neighbours do not
    // move in step.
    const double period = 1.5 + 0.1 * static_cast<double>(index);
    return 0.25 *
           (1.0 + std::sin(2.0 * std::numbers::pi * seconds / period + 0.37 * static_cast<double>(index)));
}

std::vector<double> SignalLevels(const std::vector<SimMeterSignal>& signals, std::uint64_t seed,
                                 std::size_t count, std::chrono::milliseconds now)
{
    std::vector<double> levels(count, 0.0);
    // A channel beyond the block is skipped, and of two signals on one channel the later one
    // counts.
    for (const SimMeterSignal& signal : signals)
        if (signal.channel < count)
            levels[signal.channel] = SignalLevel(signal, seed, now);
    return levels;
}

std::vector<double> MeterLevels(const SimUnit& unit, std::size_t count, std::chrono::milliseconds now)
{
    // An empty list is still a list: all meters are then silent instead of swinging.
    if (unit.meterSignals)
        return SignalLevels(*unit.meterSignals, SignalSeed(unit.serial), count, now);
    std::vector<double> levels(count);
    for (std::size_t i = 0; i < count; ++i)
        levels[i] = SwingingLevel(i, now);
    return levels;
}

// The word of a level of 0 ... 1: the level times fullScale rounded down, at most largest.
std::int64_t MeterWord(double level, double fullScale, std::int64_t largest)
{
    return std::min(static_cast<std::int64_t>(std::floor(level * fullScale)), largest);
}

}  // namespace

std::vector<std::uint8_t> Int32MeterBytes(const SimUnit& unit, const MemoryKey& key, std::size_t count,
                                          std::chrono::milliseconds now)
{
    constexpr std::int64_t Steps = 1 << 23;  // a level of 1.0, in steps of 2^8
    std::vector<std::int32_t> words(count, 0);
    if (const auto found = unit.memory.find(key); found != unit.memory.end()) {
        Int32FromBytes(found->second, words);
    } else {
        const std::vector<double> levels = MeterLevels(unit, count, now);
        // A level of 1.0 gives 2^23, which times 256 would not fit a signed 32-bit word. The limit
        // of Steps - 1 makes it 0x7FFFFF00, while 0.5 gives 0x40000000.
        for (std::size_t i = 0; i < count; ++i)
            words[i] =
                static_cast<std::int32_t>(MeterWord(levels[i], static_cast<double>(Steps), Steps - 1) * 256);
    }
    return Int32ToBytes(words);
}

std::vector<std::uint8_t> Word16MeterBytes(const SimUnit& unit, std::size_t count, std::uint16_t fullScale,
                                           std::chrono::milliseconds now)
{
    const std::vector<double> levels = MeterLevels(unit, count, now);
    std::vector<std::uint16_t> words(count);
    // Here full scale is itself the largest word: with 32767 a level of 1.0 reads 32767 and 0.5
    // reads 16383, rounded down.
    for (std::size_t i = 0; i < count; ++i)
        words[i] = static_cast<std::uint16_t>(MeterWord(levels[i], fullScale, fullScale));
    return WordsToBytes(words);
}

}  // namespace Velmara::Simulator
