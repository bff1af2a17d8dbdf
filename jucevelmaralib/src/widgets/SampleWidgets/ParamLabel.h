#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The value of its one parameter ("param") as a whole number of a range of its own, followed by a
// space and the "unit" (element "param-label"): "min-val" + ("max-val" - "min-val") x the normalised
// value, truncated toward zero; both bounds are required, and a minimum above the maximum counts
// down.
class ParamLabel : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    struct Range {
        int minimum = 0;
        int maximum = 0;
    };

    // An unbound parameter throws CException.
    ParamLabel(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator, int paramId,
               Range range, std::string unit);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // "<number> <unit>" of a normalised value.
    static std::string Format(float value, Range range, const std::string& unit);

    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    void ShowValue();

    int mParamId;
    std::string mUnit;
    Range mRange;
};

}  // namespace Velmara::JuceVelmaraLib
