#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A modulation as a destination's widgets show it while a quick editor points at it.
struct ShownModulation {
    int amountParamId = -1;
    int activatedParamId = -1;
    bool hasActivated = false;
    std::uint32_t colour = 0;  // ARGB of the source
    bool bipolar = false;
};

// A destination's value as the first visible widget displaying its modulation shows it.
struct ShownDestinationValue {
    float value = 0.0f;                           // normalised, 1 - the value on a reversed widget
    std::function<std::string(float)> valueText;  // the widget's text of a normalised value
};

// What the quick editors need of a drop destination: show a modulation on its widgets, end that
// display, and the value those widgets show. Drop destinations register with the source editor by
// destination index.
class IModulationDisplayTarget {
public:
    virtual ~IModulationDisplayTarget() = default;
    virtual void ShowModulationDisplay(const ShownModulation& modulation) = 0;
    virtual void ClearModulationDisplay() = 0;
    // Nothing without a visible widget.
    virtual std::optional<ShownDestinationValue> GetShownValue() const { return std::nullopt; }
};

}  // namespace Velmara::JuceVelmaraLib
