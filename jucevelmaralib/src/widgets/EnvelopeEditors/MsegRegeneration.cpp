/*
 * Draws a random target for each envelope level at switch-on, blends the stored base towards it by
 * an amount, and separately does the pixel arithmetic for a column grid and a polyline. SwitchOn
 * has to run before Morph, which reads the base and targets it stored. Morph changes neither, so
 * successive amounts don't accumulate.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegeneration.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

void MsegRegeneration::SwitchOn(const std::vector<float>& levels, bool linkedEnds)
{
    if (mOn)
        return;
    mOn = true;
    mBase = levels;
    mTargets.clear();
    std::uniform_real_distribution<float> offset(-1.0f, 1.0f);
    for (const float base : mBase)
        mTargets.push_back(base + offset(mGenerator));
    // The last draw is made and then replaced, so linked and free ends advance the generator
    // equally.
    if (linkedEnds && !mTargets.empty())
        mTargets.back() = mBase.front();
}

std::optional<std::vector<float>> MsegRegeneration::Morph(float amount, bool linkedEnds)
{
    if (!mOn || amount == mLastAmount)
        return std::nullopt;
    mLastAmount = amount;
    std::vector<float> levels(mBase.size());
    // Only the blend is clamped, not the target: base 0.75, target 1.25 and amount 0.8 give 1.15,
    // returned as 1.
    for (std::size_t i = 0; i < mBase.size(); ++i)
        levels[i] = std::clamp(mBase[i] + (mTargets[i] - mBase[i]) * amount, 0.0f, 1.0f);
    if (linkedEnds && !levels.empty())
        levels.back() = levels.front();
    return levels;
}

MsegCell MsegCellAt(float x, int width, int columns)
{
    const auto n = static_cast<float>(columns);
    const auto w = static_cast<float>(width);
    const int c = std::clamp(static_cast<int>(std::floor(x / w * n)), 0, columns - 1);
    // The right edge uses the same formula as the next cell's left one, so neighbours leave no
    // gap.
    return {c, static_cast<int>(static_cast<float>(c) / n * w),
            static_cast<int>(static_cast<float>(c + 1) / n * w)};
}

std::pair<int, int> MsegToolRows(int tool, int y, int height)
{
    switch (tool) {
        case 1:
            return {y, y};
        case 2:
            return {height, y};
        case 3:
            return {y, height};
        default:
            return {height, height};
    }
}

int MsegRowAt(const std::vector<std::pair<int, int>>& centres, int x, int fallback)
{
    if (centres.empty())
        return fallback;
    // Strictly greater, so an x exactly on a centre takes that centre as the left one and yields
    // its row.
    const auto right =
        std::find_if(centres.begin(), centres.end(), [x](const auto& c) { return c.first > x; });
    if (right == centres.begin())
        return right->second;
    if (right == centres.end())
        return centres.back().second;
    const auto& [x0, y0] = *(right - 1);
    const auto& [x1, y1] = *right;
    if (x1 == x0)
        return y1;
    return y0 + static_cast<int>(std::lround(static_cast<double>(y1 - y0) * (x - x0) / (x1 - x0)));
}

}  // namespace Velmara::JuceVelmaraLib
