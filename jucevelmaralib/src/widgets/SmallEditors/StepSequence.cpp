/*
 * Does the arithmetic behind a step sequencer, apart from any drawing or widget, in functions that
 * share no state. Some turn normalized parameter values into whole steps, some work on step
 * values, and others map between pixels and steps. Step counts are taken as given: the clamp in
 * PlayingStep, for example, needs at least one step.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequence.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

StepParameterIndices StepParameterIndices::For(int steps, bool links, bool accents)
{
    StepParameterIndices indices;
    // With 16 steps and links alone, the links take 2 to 17 and the grids 18 and 19, while
    // firstAccent keeps its -1.
    int next = 2;
    if (links) {
        indices.firstLink = next;
        next += steps;
    }
    if (accents) {
        indices.firstAccent = next;
        next += steps;
    }
    indices.horizontalGrid = next;
    indices.verticalGrid = next + 1;
    return indices;
}

int SequenceLength(float value, int steps, int smallest)
{
    return static_cast<int>(
        std::round(value * static_cast<float>(steps - smallest) + static_cast<float>(smallest)));
}

int PlayingStep(float value, int steps)
{
    // A value of 1 gives steps itself, one past the end, which the clamp pulls back to the last
    // step.
    return std::clamp(static_cast<int>(static_cast<float>(steps) * value), 0, steps - 1);
}

float GridLineFactor(int divisions, int line)
{
    constexpr float kFaint = 0.35f;
    if (divisions <= 11)
        return 1.0f;
    if (divisions == 12)
        return line % 3 == 0 ? 1.0f : kFaint;
    if (divisions == 16)
        return line % 4 == 0 ? 1.0f : kFaint;
    if (line % 8 == 0)
        return 1.0f;
    return divisions == 32 && line % 4 == 0 ? 0.675f : kFaint;
}

std::vector<float> RotateByOne(std::vector<float> values, bool left)
{
    // Rotating the reversed range by one moves the last value to the front: {1, 2, 3} becomes {3,
    // 1, 2}. The size test keeps begin() + 1 valid for an empty list.
    if (values.size() > 1) {
        if (left)
            std::rotate(values.begin(), values.begin() + 1, values.end());
        else
            std::rotate(values.rbegin(), values.rbegin() + 1, values.rend());
    }
    return values;
}

std::vector<std::pair<int, float>> LineBetween(int anchorStep, float anchorValue, int step, float value)
{
    // Equal steps must leave here, since the slope below divides by last - first.
    if (anchorStep == step)
        return {{step, value}};
    const bool anchorFirst = anchorStep < step;
    const int first = anchorFirst ? anchorStep : step;
    const int last = anchorFirst ? step : anchorStep;
    const float from = anchorFirst ? anchorValue : value;
    const float to = anchorFirst ? value : anchorValue;
    std::vector<std::pair<int, float>> line;
    for (int k = 0; k <= last - first; ++k)
        line.emplace_back(first + k,
                          from + static_cast<float>(k) * (to - from) / static_cast<float>(last - first));
    return line;
}

int StepAt(std::span<const int> lefts, int x)
{
    // A gap between two steps counts to the step on its left, and an x before the first edge gives
    // step 0.
    for (std::size_t i = 0; i + 1 < lefts.size(); ++i)
        if (lefts[i + 1] > x)
            return static_cast<int>(i);
    return lefts.empty() ? 0 : static_cast<int>(lefts.size()) - 1;
}

std::vector<std::uint8_t> GridChoices(const std::vector<std::string>& items)
{
    std::vector<std::uint8_t> choices;
    for (const std::string& item : items) {
        try {
            choices.push_back(static_cast<std::uint8_t>(std::stoi(item)));
        } catch (const std::invalid_argument&) {
            throw CException("invalid stoi argument", "GridChoices", __LINE__);
        } catch (const std::out_of_range&) {
            throw CException("stoi argument out of range", "GridChoices", __LINE__);
        }
    }
    return choices;
}

std::vector<std::pair<int, int>> EvenStepPlaces(float width, int steps, int margin, float border)
{
    const float usable = width - 2.0f * border;
    if (usable - 2.0f * border <= static_cast<float>(margin * (steps - 1) + steps))
        return {};
    std::vector<std::pair<int, int>> places;
    int x = static_cast<int>(border);
    for (int i = 0; i < steps; ++i) {
        const float left = static_cast<float>(steps - i);
        // Each width is the remaining space shared among the remaining steps, so rounding errors
        // do not pile up at the right end. A width of 101 with 4 steps, margin 4 and no border
        // gives 22, 22, 23 and 22, ending exactly at 101.
        const int w = static_cast<int>(std::lround(
            (usable - static_cast<float>(x) - static_cast<float>((steps - 1 - i) * margin)) / left));
        places.emplace_back(x, w);
        x += margin + w;
    }
    return places;
}

}  // namespace Velmara::JuceVelmaraLib
