/*
 * Turns decibel levels and colour bands into the numbers a spectrum drawing needs: grid levels,
 * curve heights, gradient shares and horizontal stretches. The functions keep no state;
 * WidenAutoScale alone changes its arguments, growing a range that GridRange can then bound.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

DbRange GridRange(float minDb, float maxDb)
{
    // Extremes that no level has widened yet get a fixed range instead of a meaningless one.
    if (maxDb == -FLT_MAX || minDb == FLT_MAX)
        return {-180.0f, -220.0f};
    return {std::min(maxDb, 36.0f), std::max(minDb, -280.0f)};
}

std::vector<int> DbLineLevels(DbRange range, int interval)
{
    std::vector<int> levels;
    const auto top = static_cast<int>(range.top);
    const auto bottom = static_cast<int>(range.bottom);
    // The interval must be above 0. From 36 to -20 in steps of 10 this gives 30, 20, 10, 0 and
    // -10; the bottom itself is left out.
    for (int level = top - top % interval; level > bottom; level -= interval)
        levels.push_back(level);
    return levels;
}

std::vector<int> DbLabelLevels(DbRange range, int interval)
{
    std::vector<int> levels = DbLineLevels(range, interval);
    const auto top = static_cast<int>(range.top);
    // Removes a label only when the top is itself a multiple of the interval.
    std::erase(levels, top);
    return levels;
}

void WidenAutoScale(const std::vector<float>& levels, float& minDb, float& maxDb)
{
    for (const float level : levels) {
        minDb = std::max(std::min(minDb, level), -280.0f);
        maxDb = std::min(std::max(maxDb, level), 36.0f);
    }
}

std::vector<float> CurveHeights(const std::vector<float>& levels, float minDb, float maxDb, float height,
                                bool clip)
{
    std::vector<float> heights(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const float level = clip ? std::clamp(levels[i], minDb, maxDb) : levels[i];
        // With -120 to 0 dB and a height of 200, -60 dB gives 100. The two limits must differ;
        // unclipped levels may land outside the height.
        heights[i] = height * (level - minDb) / (maxDb - minDb);
    }
    return heights;
}

std::vector<float> GradientShares(const std::vector<float>& levels, float minDb, float maxDb)
{
    std::vector<float> shares(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        shares[i] = (std::clamp(levels[i], minDb, maxDb) - minDb) / (maxDb - minDb);
    return shares;
}

std::uint32_t ScaleAlpha(std::uint32_t argb, float factor)
{
    const float alpha = std::round(static_cast<float>(argb >> 24) * factor);
    // Limited before the conversion, as a float outside the integer's range has no defined result.
    const auto scaled = static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 255.0f));
    return (argb & 0x00FFFFFFu) | (scaled << 24);
}

std::vector<BandStretch> BandStretches(const std::vector<SpectrumColourBand>& bands, float scale, float width)
{
    std::vector<BandStretch> stretches;
    float left = 0.0f;
    for (const SpectrumColourBand& band : bands) {
        // A fully transparent band takes no space: the next one starts at the same left edge.
        if ((band.colour >> 24) == 0)
            continue;
        const float right = band.width < 0.0f ? width : left + scale * band.width;
        stretches.push_back({left, right, band.colour});
        left = right;
    }
    return stretches;
}

}  // namespace Velmara::JuceVelmaraLib
