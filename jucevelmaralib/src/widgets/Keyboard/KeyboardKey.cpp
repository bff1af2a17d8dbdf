#include "jucevelmaralib/src/widgets/Keyboard/KeyboardKey.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

KeyboardKey::KeyboardKey(const std::string& name, int note,
                         DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : ButtonControlled(name, true, generator, paramId), mNote(note)
{
    const IParameterController* controller = GetParamController(paramId);
    if (controller != nullptr && controller->IsDiscrete())
        throw CException(
            "Do not use a discrete parameter for Keyboard keys - it makes the top part of the keys "
            "inactive due to a velocity < 0.5",
            "Velmara::JuceVelmaraLib::KeyboardKey::KeyboardKey", 29);
    SetClickOnMouseDown(true);
    SetLayoutMode(DeclarativeUI::LayoutMode::scaled);
    UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
}

void KeyboardKey::SetVelocity(int velocity)
{
    const float value = static_cast<float>(velocity) / 127.0f;
    IParameterController* controller = GetParamController(GetParamIdFromIdx(0));
    if (controller == nullptr)
        return;
    LOG_NOTICE("gui_event", "Keyboard key clicked, param:", controller->GetName(), " velocity:", value);
    controller->BeginChangeGesture();
    SetAllParamsValue(value, true);
    controller->EndChangeGesture();
}

void KeyboardKey::UpdateViewFromModel(std::uint32_t paramId)
{
    if (const IParameterController* controller = GetParamController(static_cast<int>(paramId)))
        Button::SetToggleState(controller->GetValue() > 0.0f);
}

void KeyboardKey::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
}

void KeyboardKey::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
}

}  // namespace Velmara::JuceVelmaraLib
