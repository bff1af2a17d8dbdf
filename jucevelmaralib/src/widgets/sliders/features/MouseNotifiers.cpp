/*
 * Turns mouse events on a slider into writes to a second parameter found by its title. ReadXml
 * looks the title up once and keeps the index, so it has to run before the hooks, which turn the
 * index into a parameter id at each event. A hook that returns true has handled the event in full;
 * one that returns false leaves the slider's own handling to follow.
 */
#include "jucevelmaralib/src/widgets/sliders/features/MouseNotifiers.h"

#include "declarativecore/XmlErrors.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// The index of the titled parameter; a missing one fails the slider's creation.
int RequiredParamIndex(const DeclarativeUI::ParametersAttributes& parameters, const std::string& title,
                       const char* feature, const char* paramTitle, const char* origin, int line)
{
    // -1 means no such title. The caller passes its own origin and line, so the error points at
    // the feature and not at this helper.
    const int index = parameters.GetParamIndexByName(paramTitle);
    if (index == -1)
        ThrowXmlError(
            "(" + title + ") " + feature + " requires a multiple-param with title \"" + paramTitle + "\" ",
            origin, line);
    return index;
}

}  // namespace

void WithNotifyOnMouseUp::ReadXml(const XmlNode*, const std::string& title, DeclarativeUI::SShared&,
                                  const DeclarativeUI::ParametersAttributes& parameters)
{
    mSecondaryIndex = RequiredParamIndex(parameters, title, "WithNotifyOnMouseUp", "secondary",
                                         "widgets/sliders/features/WithNotifyOnMouseUp", __LINE__);
}

void WithNotifyOnMouseUp::WriteSecondary(float value)
{
    ISlider& slider = *GetSlider();
    const int secondary = slider.GetParamIdFromIdx(mSecondaryIndex);
    // The value is in slider space: on a reversed slider a displayed 0.7 is stored as 0.3.
    slider.ApplyValue(value, secondary, slider.GetRange(secondary), false);
}

bool WithNotifyOnMouseUp::HandleMouseHook(int eventKind, const juce::MouseEvent&, int& paramId)
{
    ISlider& slider = *GetSlider();
    if (eventKind == ISlider::kRelease) {
        // Returning true keeps the slider's own release from running, so the gesture must be ended
        // here or it would stay open.
        WriteSecondary(slider.GetDisplayedValue(paramId));
        slider.GetParamController(paramId)->EndChangeGesture();
        return true;
    }
    if (eventKind == ISlider::kDoubleClick) {
        const float defaultValue = slider.GetParamDefaultValue(paramId);
        // The default is in parameter space. Reversed, 0.25 becomes 0.75 here and ApplyValue turns
        // it back to 0.25. The slider's own reset still follows.
        WriteSecondary(slider.mReverse ? 1.0f - defaultValue : defaultValue);
    }
    return false;
}

void WithMouseDownParam::ReadXml(const XmlNode*, const std::string& title, DeclarativeUI::SShared&,
                                 const DeclarativeUI::ParametersAttributes& parameters)
{
    mMouseDownIndex = RequiredParamIndex(parameters, title, "WithMouseDownParam", "mouse-down-param",
                                         "widgets/sliders/features/WithMouseDownParam", __LINE__);
}

bool WithMouseDownParam::HandleMouseHook(int eventKind, const juce::MouseEvent&, int&)
{
    ISlider& slider = *GetSlider();
    if (slider.GetParams().size() < 2 || (eventKind != ISlider::kPress && eventKind != ISlider::kRelease))
        return false;
    // The parameter itself reads 1 while the button is down, on a reversed slider too.
    const bool down = eventKind == ISlider::kPress;
    // The written value is in slider space, so reversing swaps it: a press writes 0 there, which
    // the parameter stores as 1.
    slider.SetNormalizedValue(down != slider.mReverse ? 1.0f : 0.0f,
                              slider.GetParamIdFromIdx(mMouseDownIndex));
    return false;
}

}  // namespace Velmara::JuceVelmaraLib
