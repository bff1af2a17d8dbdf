#pragma once

#include "basictools/math/mapping/MappedRange.h"

#include <optional>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The axis of a graduation scale in pixels: where value position 0 lies, its length, and whether
// positions grow with the normalised value (top-to-bottom, left-to-right) or fall (bottom-to-top,
// right-to-left).
struct GraduationAxis {
    float start = 0.0f;
    float length = 0.0f;
    bool ascending = false;
};

// The steps of a scale in values, the label factor, and the least distances in pixels between
// graduations and between sub-graduations. Without a sub-step there are no sub-graduations.
struct GraduationSteps {
    float step = 0.1f;
    std::optional<float> subStep{};
    float factor = 1.0f;
    float minDistance = 15.0f;
    float subMinDistance = 5.0f;
};

struct Graduation {
    float position = 0.0f;
    float value = 0.0f;  // times the factor
};

struct GraduationMarks {
    std::vector<Graduation> graduations;
    std::vector<float> subGraduations;
};

// The position on the axis of a value of the range (clamped to it).
float GraduationPosition(const MappingTools::MappedRange& range, const GraduationAxis& axis, float value);

// The labelled graduations of the range: both ends always, the step's multiples between them unless
// closer than the least distance to the previous one (then a sub-graduation), the one before the
// end dropped when too close to it; sub-graduations at the sub-step after the start and after each
// graduation, each farther than its least distance from the previous one.
GraduationMarks ComputeGraduations(const MappingTools::MappedRange& range, const GraduationSteps& steps,
                                   const GraduationAxis& axis);

}  // namespace Velmara::JuceVelmaraLib
