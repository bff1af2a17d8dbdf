#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteSignalConverter.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A discrete converter over the position of one discrete parameter: a change of the parameter
// converts its index (unless SetSignalOnParamChanged(false)), "SetParamValue" (int) and
// "SetParamValue_<i>" write it, "ConvertAndSignalParam" converts its position now. Without
// children an "int" converter counts 0..n-1 and a "string" one takes the parameter's items.
class DiscreteParamConverter : public DiscreteSignalConverter,
                               private BindingOwner,
                               public DeclarativeUI::IViewControlled {
public:
    // Throws CException when the parameter is not discrete or its item count differs from the
    // number of children.
    DiscreteParamConverter(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                           int paramId, ConverterType type, std::vector<ConverterChild> children);

    void SetSignalOnParamChanged(bool on) { mSignalOnParamChanged = on; }
    // The parameter's index: n * value truncated, within 0..n-1 (0 without items).
    int GetParamIndex();

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

private:
    void WriteIndex(int index);

    int mParamId;
    bool mSignalOnParamChanged = true;
};

}  // namespace Velmara::JuceVelmaraLib
