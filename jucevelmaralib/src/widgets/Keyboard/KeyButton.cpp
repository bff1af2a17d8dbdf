/*
 * Binds a key to one parameter in both directions: SetVelocity writes to it, and
 * UpdateViewFromModel derives the pressed look from its value. Mouse events do not change the look
 * themselves.
 */
#include "jucevelmaralib/src/widgets/Keyboard/KeyButton.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

KeyButton::KeyButton(const std::string& name, int note,
                     DeclarativeUI::IParameterControllerGenerator* generator, int paramId,
                     const std::string& keyboardKind, const char* location, int line)
    : ButtonControlled(name, true, generator, paramId), mNote(note), mKeyboardKind(keyboardKind)
{
    // A missing controller is accepted; the key then stays without effect.
    const IParameterController* controller = GetParamController(paramId);
    if (controller != nullptr && controller->IsDiscrete())
        throw CException("Do not use a discrete parameter for " + keyboardKind +
                             " keys - it makes the top part of the keys inactive due to a velocity < 0.5",
                         location, line);
    SetClickOnMouseDown(true);
    // Takes over the present value, so a note already on shows as pressed.
    UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
}

void KeyButton::SetVelocity(int velocity)
{
    // 127 becomes 1.0 and 0, the release, becomes 0.0.
    const float value = static_cast<float>(velocity) / 127.0f;
    IParameterController* controller = GetParamController(GetParamIdFromIdx(0));
    if (controller == nullptr)
        return;
    LOG_NOTICE("gui_event", mKeyboardKind, " key clicked, param:", controller->GetName(),
               " velocity:", value);
    controller->BeginChangeGesture();
    SetAllParamsValue(value, true);
    controller->EndChangeGesture();
}

void KeyButton::UpdateViewFromModel(std::uint32_t paramId)
{
    // Any value above 0 counts as pressed, even 1/127.
    if (const IParameterController* controller = GetParamController(static_cast<int>(paramId)))
        Button::SetToggleState(controller->GetValue() > 0.0f);
}

void KeyButton::mouseDown(const juce::MouseEvent& e)
{
    // Calls SmartComponent directly, passing over the button classes between, so the press does
    // not toggle the key.
    SmartComponent::mouseDown(e);
}

void KeyButton::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
}

}  // namespace Velmara::JuceVelmaraLib
