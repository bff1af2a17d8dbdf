/*
 * Binds GUI widgets to the process-wide parameter table: names are resolved to ids there, and
 * controllers are created for an id and a view or moved to another id.
 */
#include "jucevelmaralib/src/debug/BasicUIBuilder.h"

#include "jucevelmaralib/src/PresetManager/BasicParameterController.h"
#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"

namespace Velmara::JuceVelmaraLib::Debug {

IParameterController* BasicUIBuilder::CreateParameterController(std::uint32_t paramId,
                                                                DeclarativeUI::SmartComponent*,
                                                                DeclarativeUI::IParameterView* view)
{
    return new BasicParameterController(static_cast<int>(paramId), view);
}

void BasicUIBuilder::ParameterControllerHook(IParameterController* controller, std::int32_t paramId)
{
    // A null controller or one of another kind fails the cast and is left as it is.
    if (auto* basic = dynamic_cast<BasicParameterController*>(controller))
        basic->Rebind(paramId);
}

void BasicUIBuilder::DumpParameters()
{
    BasicParametersDescriptors::GetInstance()->LogAllParameters();
}

std::optional<std::uint32_t> BasicUIBuilder::GetParameterId(const std::string& name)
{
    // An unknown name leaves by the exception, so the optional returned here always holds an id.
    return static_cast<std::uint32_t>(BasicParametersDescriptors::GetInstance()->GetParamIdFromName(name));
}

}  // namespace Velmara::JuceVelmaraLib::Debug
