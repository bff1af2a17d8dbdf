#pragma once

#include "jucevelmaralib/src/widgets/Pads/CablePhysics.h"
#include "jucevelmaralib/src/widgets/Pads/CableStyle.h"

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib {

// One patch cable: its simulation and its drawing. The owner adds the style as a child component
// (hidden at first) and steps the cable from its timer; the physics are the owner's.
class Cable {
public:
    Cable(const std::string& name, juce::Point<int> from, juce::Point<int> to, const CablePhysics& physics);

    void Reset(juce::Point<int> from, juce::Point<int> to);
    void MoveEnd(juce::Point<int> end);
    // Runs the steps due since the previous call (at most 100) and fades the drawing when the
    // pointer lingers on it.
    void Step(std::int64_t nowMs);
    // Hands the positions to the drawing once they moved enough to show.
    void Refresh();

    CableStyle& GetStyle() { return mStyle; }
    CableSimulation& GetSimulation() { return mSimulation; }

private:
    void Fade(std::int64_t nowMs);

    CableStyle mStyle;
    CableSimulation mSimulation;
};

}  // namespace Velmara::JuceVelmaraLib
