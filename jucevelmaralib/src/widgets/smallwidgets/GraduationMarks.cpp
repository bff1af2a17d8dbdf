/*
 * Walks a range from its normalised start to its normalised end and turns the steps into pixel
 * positions. ComputeGraduations places the labelled marks and has AddSubGraduations fill the gap
 * after each one it adds ahead of the end. An inverted range is walked with negated steps, so the
 * same loops serve both directions.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationMarks.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Velmara::JuceVelmaraLib {

namespace {

// Adds the sub-graduations at value + u for u = subStep, 2 subStep, ... strictly between 0 and
// step, clamped to [lo, hi].
void AddSubGraduations(GraduationMarks& marks, float value, float step, float subStep, float lo, float hi,
                       float minDistance, const std::function<float(float)>& position)
{
    // A zero sub-step would never reach the step and loop forever; one of opposite sign would lead
    // away from the next graduation.
    if (subStep == 0.0f || (subStep > 0.0f) != (step > 0.0f))
        return;
    for (int k = 1;; ++k) {
        const float u = static_cast<float>(k) * subStep;
        if (std::abs(u) >= std::abs(step))
            return;
        const float p = position(std::clamp(value + u, lo, hi));
        // The distance is measured from the previous sub-graduation, not from the graduation
        // beside it, and the first one is taken without a check.
        if (marks.subGraduations.empty() || std::abs(p - marks.subGraduations.back()) > minDistance)
            marks.subGraduations.push_back(p);
    }
}

}  // namespace

float GraduationPosition(const MappingTools::MappedRange& range, const GraduationAxis& axis, float value)
{
    // At normalised 0.3, an axis from 0 of length 100 gives 30 ascending and 70 otherwise.
    const float n = range.ToNormalised(value);
    return axis.ascending ? axis.start + n * axis.length : axis.start + axis.length - n * axis.length;
}

GraduationMarks ComputeGraduations(const MappingTools::MappedRange& range, const GraduationSteps& steps,
                                   const GraduationAxis& axis)
{
    GraduationMarks marks;
    const float a = range.ToValue(0.0f);
    const float b = range.ToValue(1.0f);
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    const float step = b < a ? -steps.step : steps.step;
    const auto position = [&](float value) { return GraduationPosition(range, axis, value); };
    marks.graduations.push_back({position(a), a * steps.factor});
    const std::optional<float> subStep =
        steps.subStep ? std::optional<float>(b < a ? -*steps.subStep : *steps.subStep) : std::nullopt;
    if (subStep)
        AddSubGraduations(marks, a, step, *subStep, lo, hi, steps.subMinDistance, position);
    // A zero step would divide by zero below and never advance the loop.
    if (step == 0.0f)
        return marks;
    // The nearest multiple may lie before the start: from -67 in steps of 12 it is -72, which
    // clamps to normalised 0 and moves on to -60.
    float first = std::round(a / step) * step;
    if (range.ToNormalised(first) <= 0.0f)
        first += step;
    // Multiples of the step counted from the first, so that no error adds up.
    for (int k = 0;; ++k) {
        const float v = first + static_cast<float>(k) * step;
        // Strict bounds leave both ends to their own code; written as a negation, the test also
        // stops on NaN.
        if (!(lo < v && v < hi))
            break;
        const float p = position(v);
        if (std::abs(p - marks.graduations.back().position) > steps.minDistance) {
            marks.graduations.push_back({p, v * steps.factor});
            if (subStep)
                AddSubGraduations(marks, v, step, *subStep, lo, hi, steps.subMinDistance, position);
        } else if (subStep) {
            marks.subGraduations.push_back(p);
        }
    }
    const float end = position(b);
    // The size check protects the start, which stays however short the axis is.
    if (marks.graduations.size() > 1 && std::abs(marks.graduations.back().position - end) < steps.minDistance)
        marks.graduations.pop_back();
    marks.graduations.push_back({end, b * steps.factor});
    return marks;
}

}  // namespace Velmara::JuceVelmaraLib
