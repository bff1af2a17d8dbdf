/*
 * Lets one slider edit two parameters by changing which of them is the main one and leaving the
 * rest to Slider. The press selects the parameter before the base class sees it, and the release
 * returns to the first once the base class has finished.
 */
#include "jucevelmaralib/src/widgets/classicsliders/DoubleSlider.h"

namespace Velmara::JuceVelmaraLib {

DoubleSlider::~DoubleSlider() = default;

std::unique_ptr<DoubleSlider> DoubleSlider::Create(const XmlNode* node, const std::string& title,
                                                   DeclarativeUI::IMidiAssignmentManager* midiManager,
                                                   DeclarativeUI::SShared* shared)
{
    DeclarativeUI::ParametersAttributes parameters;
    SliderAttribute attributes;
    auto slider = Construct<DoubleSlider>(node, title, *shared, parameters, attributes);
    slider->InitFromElement(*node, shared->GetPredefinedStyleNode(node), attributes, parameters, midiManager,
                            *shared, "double slider", false);
    // Both parameters pass the discreteness check now, so that no press throws it.
    const int count = std::min(static_cast<int>(slider->GetParams().size()), 2);
    // Counts down so that the first parameter is the main one at the end.
    for (int index = count - 1; index >= 0; --index)
        slider->SelectParam(index);
    return slider;
}

void DoubleSlider::SelectParam(int index)
{
    SetDefaultParamIndex(index);
    ReadDiscreteness(-1);
}

void DoubleSlider::SelectForGesture(const juce::MouseEvent& e)
{
    // The right button is reported to the parameter that is main before the switch, Shift to the
    // second after it. Neither branch goes back to the first, so a Shift let go during the drag
    // does not change the parameter.
    const bool rightButton = e.mods.isRightButtonDown();
    if (rightButton) {
        GetParamController(-1)->HandleMouseDown(1);
        SelectParam(1);
    }
    if (e.mods.isShiftDown()) {
        SelectParam(1);
        GetParamController(-1)->HandleMouseDown(rightButton ? 1 : 0);
    }
}

void DoubleSlider::mouseDown(const juce::MouseEvent& e)
{
    SelectForGesture(e);
    Slider::mouseDown(e);
}

void DoubleSlider::mouseUp(const juce::MouseEvent& e)
{
    SelectForGesture(e);
    Slider::mouseUp(e);
    // Comes after the base class, which has to end its gesture on the parameter it was begun on.
    SelectParam(0);
}

void DoubleSlider::mouseDoubleClick(const juce::MouseEvent&)
{
    ResetAllParams(true);
}

float DoubleSlider::GetDragRange(const juce::MouseEvent& e)
{
    if (e.mods.isCtrlDown())
        return Slider::GetDragRange(e);
    // Slider's own range function is skipped here, so the fine mode is cleared by hand.
    mFineActive = false;
    return 250.0f;
}

}  // namespace Velmara::JuceVelmaraLib
