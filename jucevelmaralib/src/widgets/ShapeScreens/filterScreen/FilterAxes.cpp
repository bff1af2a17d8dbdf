/*
 * Turns frequencies and response values into positions on the screens' axes, with stateless
 * functions on plain numbers.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterAxes.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

std::vector<float> LogFrequencyGrid(int count, float minHz, float maxHz)
{
    std::vector<float> grid(static_cast<std::size_t>(std::max(count, 0)));
    const float logMin = std::log10(minHz);
    const float logSpan = std::log10(maxHz) - logMin;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Dividing by the size, not by size - 1, leaves maxHz out: 3 points over 20 .. 20000 Hz
        // give 20, 200 and 2000. minHz must be above 0 for the logarithm.
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(grid.size()), 0.0f, 1.0f);
        grid[i] = std::clamp(std::pow(10.0f, logMin + t * logSpan), minHz, maxHz);
    }
    return grid;
}

float CurveHeight(float value, const MappingTools::MappedRange& axis, float height)
{
    if (value < axis.mMin)
        return -10.0f;
    if (value > axis.mMax)
        return height + 10.0f;
    return axis.ToNormalised(value) * height;
}

float AdaptiveTop(std::span<const float> response, float baseMaximum)
{
    // For an empty span max_element returns end, which must not be dereferenced. With a base of
    // 12, a peak of 5 gives 12 and a peak of 14 gives 17.
    if (response.empty())
        return baseMaximum;
    return std::max(*std::max_element(response.begin(), response.end()) + 3.0f, baseMaximum);
}

MappingTools::MappedRange LinearRange(float min, float max)
{
    MappingTools::MappedRange range;
    range.mMin = min;
    range.mMax = max;
    return range;
}

}  // namespace Velmara::JuceVelmaraLib
