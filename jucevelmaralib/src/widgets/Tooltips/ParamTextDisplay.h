#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A text that shows its parameter's value text, or the text of a data parameter (element
// "paramtext").
class ParamTextDisplay : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    ParamTextDisplay(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     int paramId);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    void ShowValue();
};

}  // namespace Velmara::JuceVelmaraLib
