/*
 * Works out a ruler's ticks without drawing anything. ChooseRulerSteps turns the zoom and label
 * width into steps, ListRulerTicks walks the visible range with them, and FormatRulerLabel writes
 * a tick's value.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/RulerTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib {

const std::vector<float>& DefaultRulerLevels()
{
    static const std::vector<float> levels{0.125f, 0.25f, 0.5f,   1.0f,   5.0f,
                                           10.0f,  20.0f, 100.0f, 500.0f, 1000.0f};
    return levels;
}

RulerSteps ChooseRulerSteps(const std::vector<float>& levels, double pixelsPerUnit, double labelWidth)
{
    RulerSteps steps;
    // With 50 pixels a unit and labels of 60, level 0.5 gives 50 and fails, level 1 gives 100 and
    // is taken. The comparison is strict, and the levels must ascend for the first match to be the
    // smallest.
    const auto wide = std::find_if(levels.begin(), levels.end(),
                                   [&](float level) { return 2.0 * level * pixelsPerUnit > labelWidth; });
    if (wide != levels.end()) {
        steps.tick = *wide;
        steps.label = std::next(wide) == levels.end() ? *wide : *std::next(wide);
    }
    steps.sparse = labelWidth > steps.tick * pixelsPerUnit;
    return steps;
}

std::vector<RulerTick> ListRulerTicks(double origin, double lowest, double highest, const RulerSteps& steps)
{
    std::vector<RulerTick> ticks;
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(steps.tick > 0.0f) || highest < lowest)
        return ticks;
    // Counted from the origin, so that a large value cannot stall the walk.
    const double first = std::max(0.0, std::floor((lowest - origin) / steps.tick));
    for (double k = first;; ++k) {
        const double value = origin + k * steps.tick;
        if (value > highest)
            break;
        // Rounding down can start the walk one step below the range, so that value is skipped
        // here.
        if (value >= lowest)
            ticks.push_back({value, !steps.sparse || std::fmod(value, steps.label) == 0.0});
    }
    return ticks;
}

std::string FormatRulerLabel(double value)
{
    const char* format = std::fmod(value, 1.0) == 0.0    ? "%.f"
                         : std::fmod(value, 0.25) == 0.0 ? "%.2f"
                                                         : "%.3f";
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace Velmara::JuceVelmaraLib
