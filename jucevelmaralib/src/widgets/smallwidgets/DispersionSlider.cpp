/*
 * Passes a voice's new value on to its text, its drawing and the panel that owns the whole list.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/DispersionSlider.h"

#include "jucevelmaralib/src/widgets/smallwidgets/DispersionFile.h"
#include "jucevelmaralib/src/widgets/smallwidgets/DispersionPanel.h"

namespace Velmara::JuceVelmaraLib {

DispersionSlider::DispersionSlider(const std::string& name, DispersionPanel* panel)
    : IUncontrolledSlider(name), mPanel(panel)
{
    mVertical = 1;
    mBipolar = true;
    mColour = juce::Colour(0xff555555);
}

void DispersionSlider::SetValue(float value)
{
    mValue = value;
    SetText(FormatDispersionValue(value));
    repaint();
    // Comes last, because the panel collects the sliders' values and must find the new one already
    // stored here.
    if (mPanel != nullptr)
        mPanel->WriteVoices();
}

void DispersionSlider::mouseDoubleClick(const juce::MouseEvent&)
{
    SetValue(0.0f);
}

}  // namespace Velmara::JuceVelmaraLib
