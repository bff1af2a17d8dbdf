#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The steps between ticks a ruler may take, ascending.
const std::vector<float>& DefaultRulerLevels();

// The tick step, the step of the labels and whether labels are sparse (a label is wider than the
// gap between ticks).
struct RulerSteps {
    float tick = 1.0f;
    float label = 1.0f;
    bool sparse = false;
};

// The first level whose two gaps are wider than a label, and the next one (the last level after
// the last) for the labels; 1 and 1 when no level is wide enough or there are none.
RulerSteps ChooseRulerSteps(const std::vector<float>& levels, double pixelsPerUnit, double labelWidth);

struct RulerTick {
    double value = 0.0;
    bool labelled = true;
};

// The ticks at origin + k x tick step that lie within lowest .. highest; with sparse labels only
// those on a multiple of the label step are labelled.
std::vector<RulerTick> ListRulerTicks(double origin, double lowest, double highest, const RulerSteps& steps);

// The label of a tick: no decimals for a whole value, two for a multiple of 0.25, three otherwise.
std::string FormatRulerLabel(double value);

}  // namespace Velmara::JuceVelmaraLib
