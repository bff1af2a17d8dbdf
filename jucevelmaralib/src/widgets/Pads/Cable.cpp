/*
 * Joins a cable's simulation to its drawing. Reset, MoveEnd and Step change only the simulated
 * points, and the drawing follows when Refresh is called after them.
 */
#include "jucevelmaralib/src/widgets/Pads/Cable.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

Cable::Cable(const std::string& name, juce::Point<int> from, juce::Point<int> to, const CablePhysics& physics)
    : mStyle(name), mSimulation(physics)
{
    mStyle.setVisible(false);
    Reset(from, to);
}

void Cable::Reset(juce::Point<int> from, juce::Point<int> to)
{
    mSimulation.Reset(from.x, from.y, to.x, to.y);
}

void Cable::MoveEnd(juce::Point<int> end)
{
    mSimulation.MoveEnd(end.x, end.y);
}

void Cable::Step(std::int64_t nowMs)
{
    const int steps = mSimulation.TakeDueSteps(nowMs);
    Fade(nowMs);
    mSimulation.Run(steps);
}

// The alpha is kept as JUCE keeps it, in 1/255 steps; it is set only when that byte changes.
void Cable::Fade(std::int64_t nowMs)
{
    const std::optional<float> alpha = mSimulation.FadedAlpha(mStyle.getAlpha(), nowMs);
    // Comparing the rounded bytes avoids needless changes: 0.500 and 0.501 both round to 128, so
    // nothing is set.
    if (!alpha || std::lround(*alpha * 255.0f) == std::lround(mStyle.getAlpha() * 255.0f))
        return;
    mStyle.setAlpha(*alpha);
}

void Cable::Refresh()
{
    if (CableMovedEnough(mSimulation.GetPoints(), mStyle.GetScreenPoints()))
        mStyle.SetPoints(mSimulation.GetPoints());
}

}  // namespace Velmara::JuceVelmaraLib
