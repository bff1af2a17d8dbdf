#pragma once

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// A modulation as a destination's widgets show it while a quick editor points at it.
struct ShownModulation {
    int amountParamId = -1;
    int activatedParamId = -1;
    bool hasActivated = false;
    std::uint32_t colour = 0;  // ARGB of the source
    bool bipolar = false;
};

// What the quick editors need of a drop destination: show a modulation on its widgets, and end
// that display. Drop destinations register with the source editor by destination index.
class IModulationDisplayTarget {
public:
    virtual ~IModulationDisplayTarget() = default;
    virtual void ShowModulationDisplay(const ShownModulation& modulation) = 0;
    virtual void ClearModulationDisplay() = 0;
};

}  // namespace Velmara::JuceVelmaraLib
