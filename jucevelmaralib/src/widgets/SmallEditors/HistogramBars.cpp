/*
 * Holds the histogram's arithmetic as functions without state: pixel geometry, lock masks,
 * presets, the mapping between levels and parameter values, and the animation curve. Levels run
 * from 0 to 1, and bar index i stands for harmonic i + 1 throughout.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/HistogramBars.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

BarPoint HistogramBarAt(float x, float y, int width, int height, int bars)
{
    if (bars < 1 || width < 1 || height < 1)
        return {};
    // With 16 bars over 160 pixels, x = 79 gives 1264 / 160 = 7 and x = 80 gives 8. At x = width
    // the quotient equals the bar count, hence the limit to the last bar below.
    const int quotient =
        x < 0.0f
            ? 0
            : static_cast<int>(static_cast<float>(bars) * std::min(x, static_cast<float>(width))) / width;
    const float h = static_cast<float>(height);
    return {std::min(bars - 1, quotient), (h - std::clamp(y, 0.0f, h)) / h};
}

BarPlace HistogramBarPlace(int bar, int bars, int width, int height, float value, bool isSigned)
{
    const float column = static_cast<float>(width) / static_cast<float>(bars);
    BarPlace place;
    // One pixel is left free on each side of the column: with columns of 10, bar 3 starts at 31
    // and is 8 wide.
    place.x = static_cast<int>(std::round(static_cast<float>(bar) * column)) + 1;
    place.width = static_cast<int>(column - 2.0f);
    const float h = static_cast<float>(height);
    if (isSigned && value >= 0.5f) {
        // d is zero or negative, the distance from the top. At height 100, a value of 0.75 gives d
        // = -25, so top 26 and height 25.
        const int d = static_cast<int>((value - 1.0f) * h);
        place.top = 1 - d;
        place.height = height / 2 + d;
    } else if (isSigned) {
        place.top = height / 2;
        place.height = static_cast<int>((0.5f - value) * h);
        place.upwards = false;
    } else {
        place.top = std::max(0, static_cast<int>((1.0f - value) * h));
        place.height = height - place.top;
    }
    return place;
}

namespace {

bool IsPowerOfTwo(int k)
{
    // A power of two has a single bit set, and k & (k - 1) clears the lowest one.
    return k > 0 && (k & (k - 1)) == 0;
}

}  // namespace

std::vector<bool> LockedHarmonics(int bars, int restriction)
{
    std::vector<bool> locked(static_cast<std::size_t>(std::max(0, bars)), false);
    for (int i = 0; i < bars; ++i) {
        const int k = i + 1;
        const bool lock = restriction == 1   ? k % 2 == 0
                          : restriction == 2 ? k % 2 == 1
                          : restriction == 3 ? !IsPowerOfTwo(k)
                          : restriction == 4 ? !(k % 3 == 0 && IsPowerOfTwo(k / 3))
                                             : false;
        locked[static_cast<std::size_t>(i)] = lock;
    }
    return locked;
}

// A name without a branch, such as "Reset", leaves all values at 0. An even index is an odd
// harmonic, so the third triangle bar gets 1/9.
std::vector<float> HarmonicPreset(const std::string& name, int bars)
{
    std::vector<float> values(static_cast<std::size_t>(std::max(0, bars)), 0.0f);
    for (int i = 0; i < bars; ++i) {
        const float k = static_cast<float>(i + 1);
        const bool even = i % 2 == 0;
        float& v = values[static_cast<std::size_t>(i)];
        if (name == "SineHarmonics")
            v = i == 0 ? 1.0f : 0.0f;
        else if (name == "SawtoothHarmonics")
            v = 1.0f / k;
        else if (name == "TriangleHarmonics")
            v = even ? 1.0f / (k * k) : 0.0f;
        else if (name == "SquareHarmonics")
            v = even ? 1.0f / k : 0.0f;
        else if (name == "TrianglePhases")
            v = i % 4 == 2 ? 0.5f : 0.0f;
    }
    return values;
}

namespace {

int ItemOf(float v, int items)
{
    // Needs at least one item. The clamp matters at v = 1, where the product equals the item
    // count.
    return std::clamp(static_cast<int>(static_cast<float>(items) * v), 0, items - 1);
}

float Normalised(int index, int items)
{
    // A single item would otherwise divide by zero.
    return items - 1 == 0 ? 0.0f : static_cast<float>(index) / static_cast<float>(items - 1);
}

}  // namespace

float BarMapping::ToParameter(float v, int items) const
{
    if (items < 1)
        return shift == 0.0f ? v : std::fmod(v + shift, 1.0f);
    const int index = ItemOf(v, items);
    // Rotates back by half the count, which FromParameter undoes by adding it: of 4 items, item 0
    // is stored as item 2. Adding items first keeps the remainder non-negative.
    return Normalised(shift == 0.0f ? index : (index + items - items / 2) % items, items);
}

float BarMapping::ShownAfterWrite(float written, float previous) const
{
    if (shift == 0.0f)
        return written;
    const float shown = std::fmod(written + shift, 1.0f);
    // Modulo 1 makes a full bar and an empty one both 0, so the previous level decides: with shift
    // 0.5, a written 0.5 shows as 1 after 0.9.
    return shown == 0.0f && previous > baseLevel ? 1.0f : shown;
}

float BarMapping::FromParameter(float v, int items, float previous) const
{
    if (shift == 0.0f)
        return v;
    if (items < 1)
        return ShownAfterWrite(v, previous);
    return Normalised((ItemOf(v, items) + items / 2) % items, items);
}

BarRise RiseAt(int step, float target, float baseLevel, bool isSigned)
{
    const float t = static_cast<float>(step) * 0.1f;
    // Two quartic halves that meet at 0.5 when t = 0.5, slow at both ends.
    const float ease = t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * std::pow(t - 1.0f, 4.0f);
    if (isSigned && target < 0.5f) {
        // The distance aimed for exceeds the gap to the target, so the bar can arrive early and is
        // held there: from 0.5 to 0.3 it arrives at step 5.
        const float reached = baseLevel - (1.0f - target) * ease;
        return {std::max(reached, target), reached <= target};
    }
    const float reached = target * ease + baseLevel;
    return {std::min(reached, target), reached >= target};
}

}  // namespace Velmara::JuceVelmaraLib
