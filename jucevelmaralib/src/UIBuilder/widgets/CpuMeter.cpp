#include "jucevelmaralib/src/UIBuilder/widgets/CpuMeter.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

CpuMeter::CpuMeter(const std::string& name, IParameterControllerGenerator* generator, int paramId)
    : SmartComponent(name), IViewControlled(generator, {paramId}, this)
{}

std::unique_ptr<SmartComponent> CpuMeter::Create(const ComponentCreation& creation)
{
    ParametersAttributes attributes;
    ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto meter = std::make_unique<CpuMeter>(creation.title, attributes.builder, attributes.paramId);
    meter->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return meter;
}

void CpuMeter::UpdateViewFromModel(std::uint32_t)
{
    IParameterController* controller = GetParamController(-1);
    if (controller == nullptr)
        return;
    const int percent = static_cast<int>(controller->GetValue() * 100.0f);
    if (percent == mShownPercent)
        return;
    mShownPercent = percent;
    ADrawable::SetText(std::to_string(percent) + "%");
    repaint();
}

void CpuMeter::Draw(juce::Graphics& g)
{
    FillShapeWithColour(g, Background().GetColour());
    DrawBorder(g);
    DrawText(g);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
