#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The transfer curve tanh(drive x) of a soft clipper over four quadrants (element
// "distortion-screen"): the drive follows the first "param" through a table (0 gives 1.0, 1 gives
// 6.0). The quadrants are filled in the "bg-" colour around a cross, the curve is stroked in the
// "fg-" colour, both 3 design pixels wide.
class DistortionScreen : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    DistortionScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& paramIds);
    ~DistortionScreen() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;

    float GetValue() const { return mValue; }
    float GetLineThickness() const { return mLineThickness; }

private:
    float mLineThickness = 3.0f;
    float mValue = 0.0f;
};

}  // namespace Velmara::JuceVelmaraLib
