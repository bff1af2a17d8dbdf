#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A text meter that shows its parameter as a whole percentage, "45%" (element "cpumeter"). It
// draws its background colour, border and text only.
class CpuMeter : public SmartComponent, public IViewControlled {
public:
    CpuMeter(const std::string& name, IParameterControllerGenerator* generator, int paramId);
    static std::unique_ptr<SmartComponent> Create(const ComponentCreation& creation);

    // Sets the text only when the whole percentage changed.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;

private:
    int mShownPercent = -1;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
