#pragma once

#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteSignalConverter.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A discrete converter that converts its "constant" index once each time its output is
// connected, so that a fixed value reaches a slot at start-up.
class DiscreteConstantConverter : public DiscreteSignalConverter {
public:
    DiscreteConstantConverter(const std::string& title, ConverterType type,
                              std::vector<ConverterChild> children, int constant);

    // The type, the children and the required "constant" (0..number of children).
    static std::unique_ptr<DiscreteConstantConverter> Create(XmlNode& node, const std::string& title,
                                                             BasicShared& shared);

    bool ConnectOutput(DeclarativeUI::Slots& destination, const std::string& slotName) override;

private:
    int mConstant;
};

}  // namespace Velmara::JuceVelmaraLib
