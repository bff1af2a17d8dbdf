#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteConstantConverter.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

DiscreteConstantConverter::DiscreteConstantConverter(const std::string& title, ConverterType type,
                                                     std::vector<ConverterChild> children, int constant)
    : DiscreteSignalConverter(title, type, std::move(children)), mConstant(constant)
{}

std::unique_ptr<DiscreteConstantConverter> DiscreteConstantConverter::Create(XmlNode& node,
                                                                             const std::string& title,
                                                                             BasicShared& shared)
{
    ConverterType type = ConverterType::String;
    std::vector<ConverterChild> children;
    GetTypeAndChildrenInfo(node, title, shared, "discrete_signal_converter", type, children);
    const int constant = XMLUtils::GetRequiredBoundedAttribute(
        &node, nullptr, "constant", static_cast<int>(children.size()), shared.numericConstants, title);
    if (constant < 0)
        VELMARA_THROW(title + ": attribute constant must be positive.");
    return std::make_unique<DiscreteConstantConverter>(title, type, std::move(children), constant);
}

bool DiscreteConstantConverter::ConnectOutput(DeclarativeUI::Slots& destination, const std::string& slotName)
{
    const bool connected = DiscreteSignalConverter::ConnectOutput(destination, slotName);
    Convert(mConstant);
    return connected;
}

}  // namespace Velmara::JuceVelmaraLib
