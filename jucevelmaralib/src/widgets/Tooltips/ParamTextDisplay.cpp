/*
 * Keeps a drawable's text equal to the text of one parameter: ShowValue runs once at construction
 * and again on each model update.
 */
#include "jucevelmaralib/src/widgets/Tooltips/ParamTextDisplay.h"

namespace Velmara::JuceVelmaraLib {

ParamTextDisplay::ParamTextDisplay(const std::string& name,
                                   DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : SmartComponent(name), IViewControlled(generator, {paramId}, this)
{
    ShowValue();
}

std::unique_ptr<DeclarativeUI::SmartComponent> ParamTextDisplay::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // The generator and the parameter id must be read from the attributes first, since the
    // constructor already asks for the value.
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto display = std::make_unique<ParamTextDisplay>(creation.title, attributes.builder, attributes.paramId);
    display->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return display;
}

// The id is ignored, as the display is bound to a single parameter.
void ParamTextDisplay::UpdateViewFromModel(std::uint32_t)
{
    ShowValue();
}

void ParamTextDisplay::ShowValue()
{
    IParameterController* controller = GetParamController(-1);
    // Without a controller the text shown so far stays.
    if (controller == nullptr)
        return;
    // A data parameter (a status or a name) is its text; a number is shown as its value text.
    ADrawable::SetText(controller->IsRawData() ? controller->GetValueAsString() : controller->GetValueText());
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
