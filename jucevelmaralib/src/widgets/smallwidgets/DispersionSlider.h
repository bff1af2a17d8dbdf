#pragma once

#include "jucevelmaralib/src/widgets/classicsliders/IUncontrolledSlider.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

class DispersionPanel;

// One voice's spread in a dispersion panel: a vertical bipolar slider (-1 .. 1) showing its value
// with six decimals; a change the user makes writes the panel's selected parameter, a double-click
// sets 0. The panel, not owned, may be null.
class DispersionSlider : public IUncontrolledSlider {
public:
    DispersionSlider(const std::string& name, DispersionPanel* panel);

    float GetValue() override { return mValue; }
    void SetValue(float value) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;

private:
    DispersionPanel* mPanel;
};

}  // namespace Velmara::JuceVelmaraLib
