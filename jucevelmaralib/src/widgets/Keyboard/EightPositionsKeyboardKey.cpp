#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboardKey.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyPositions.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

EightPositionsKeyboardKey::EightPositionsKeyboardKey(const std::string& name, int note,
                                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                                     int paramId)
    : ButtonControlled(name, true, generator, paramId), mNote(note)
{
    const IParameterController* controller = GetParamController(paramId);
    if (controller != nullptr && controller->IsDiscrete())
        throw CException(
            "Do not use a discrete parameter for EightPositionsKeyboard keys - it makes the top part of "
            "the keys inactive due to a velocity < 0.5",
            "Velmara::JuceVelmaraLib::EightPositionsKeyboardKey::EightPositionsKeyboardKey", 30);
    SetClickOnMouseDown(true);
    UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
}

std::string EightPositionsKeyboardKey::GetKeyPositionImagePath(int position) const
{
    if (position < 0 || position >= static_cast<int>(mPositionPaths.size())) {
        LOG_ERROR("internal",
                  "[EightPositionsKeyboard] Trying to access an element at an invalid position, "
                  "mPositionPaths size : ",
                  mPositionPaths.size(), " , position : ", position);
        return {};
    }
    std::string path = mPositionPaths[static_cast<std::size_t>(position)];
    if (path.empty())
        LOG_ERROR("internal", "[EightPositionsKeyboard] Position path is an empty string");
    const std::string size = VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    for (std::size_t at = path.find("__SIZE__"); at != std::string::npos;
         at = path.find("__SIZE__", at + size.size()))
        path.replace(at, 8, size);
    return path;
}

void EightPositionsKeyboardKey::SetLeftPressed(bool black, bool pressed)
{
    (black ? mLeftBlackPressed : mLeftWhitePressed) = pressed;
}

int EightPositionsKeyboardKey::UpdatePosition()
{
    const int position = KeyPositionIndex(GetToggleState(), mLeftBlackPressed, mLeftWhitePressed);
    if (position != mPosition || !mPicture.isValid()) {
        mPosition = position;
        LoadPicture();
    }
    return mPosition;
}

void EightPositionsKeyboardKey::LoadPicture()
{
    if (static_cast<std::size_t>(mPosition) >= mPositionPaths.size())
        return;
    mPicture = VelmaraImageManager::GetInstance()->LoadImage(GetKeyPositionImagePath(mPosition));
    repaint();
}

void EightPositionsKeyboardKey::SetVelocity(int velocity)
{
    const float value = static_cast<float>(velocity) / 127.0f;
    IParameterController* controller = GetParamController(GetParamIdFromIdx(0));
    if (controller == nullptr)
        return;
    LOG_NOTICE("gui_event", "EightPositionsKeyboard key clicked, param:", controller->GetName(),
               " velocity:", value);
    controller->BeginChangeGesture();
    SetAllParamsValue(value, true);
    controller->EndChangeGesture();
}

void EightPositionsKeyboardKey::UpdateViewFromModel(std::uint32_t paramId)
{
    if (const IParameterController* controller = GetParamController(static_cast<int>(paramId)))
        Button::SetToggleState(controller->GetValue() > 0.0f);
}

void EightPositionsKeyboardKey::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
}

void EightPositionsKeyboardKey::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
}

void EightPositionsKeyboardKey::Draw(juce::Graphics& g)
{
    if (mPicture.isValid())
        g.drawImage(mPicture, getLocalBounds().toFloat());
}

bool EightPositionsKeyboardKey::hitTest(int x, int y)
{
    LOG_NOTICE("gui_event", "Down  on component ", GetName());
    if (!mPicture.isValid() || getWidth() <= 0 || getHeight() <= 0)
        return false;
    const int px = x * mPicture.getWidth() / getWidth();
    const int py = y * mPicture.getHeight() / getHeight();
    return mPicture.getPixelAt(px, py).getAlpha() > 63;
}

}  // namespace Velmara::JuceVelmaraLib
