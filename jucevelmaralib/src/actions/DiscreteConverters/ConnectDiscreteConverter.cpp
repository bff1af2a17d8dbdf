#include "jucevelmaralib/src/actions/DiscreteConverters/ConnectDiscreteConverter.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteConstantConverter.h"
#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteParamConverter.h"

#include "basictools/core/CException.h"
#include "declarativecore/ConnectorAttributes.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

std::unique_ptr<DiscreteSignalConverter> MakeConverter(const DeclarativeUI::ActionCreation& creation,
                                                       bool parameterConverter)
{
    XmlNode& node = creation.node;
    if (creation.elementName == "discrete_constant_converter")
        return DiscreteConstantConverter::Create(node, creation.title, creation.shared);
    ConverterType type = ConverterType::String;
    std::vector<ConverterChild> children;
    if (!parameterConverter) {
        DiscreteSignalConverter::GetTypeAndChildrenInfo(node, creation.title, creation.shared,
                                                        "discrete_signal_converter", type, children);
        return std::make_unique<DiscreteSignalConverter>(creation.title, type, std::move(children));
    }
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, creation.title, creation.shared, "param");
    DiscreteSignalConverter::GetTypeAndChildrenInfo(node, creation.title, creation.shared,
                                                    "discrete_param_converter", type, children);
    auto converter = std::make_unique<DiscreteParamConverter>(
        creation.title, creation.shared.controllerGenerator, parameters.paramId, type, std::move(children));
    converter->SetSignalOnParamChanged(GetStyledBoolAttribute(&node, nullptr, "signal_on_param_changed", true,
                                                              creation.shared.numericConstants));
    return converter;
}

}  // namespace

DeclarativeUI::RegisteredListener ConnectDiscreteConverter(const DeclarativeUI::ActionCreation& creation,
                                                           bool parameterConverter)
{
    std::unique_ptr<DiscreteSignalConverter> converter = MakeConverter(creation, parameterConverter);
    std::string signal;
    std::string source;
    if (DeclarativeUI::Signals* signals =
            ReadSignalConnectorAttributes(creation.shared, creation.node, signal, source);
        signals && !converter->ConnectInput(*signals, signal))
        VELMARA_THROW("Cannot connect signal " + signal + " from component (" + source +
                      ") to discrete converter (" + creation.title + ")");
    std::string slot;
    std::string destination;
    if (DeclarativeUI::Slots* slots =
            ReadSlotConnectorAttributes(creation.shared, creation.node, slot, destination);
        slots && !converter->ConnectOutput(*slots, slot))
        VELMARA_THROW("Cannot connect discrete converter (" + creation.title + ") to slot " + slot +
                      " for component (" + destination + ")");
    return DeclarativeUI::MakeRegisteredListener(std::move(converter));
}

}  // namespace Velmara::JuceVelmaraLib
