#pragma once

#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

namespace Velmara::JuceVelmaraLib {

// A classic slider on two parameters (elements "double_fader" and "double_knob"): a gesture that
// starts with the right button or Shift edits the second, every other gesture the first; a
// double-click resets both.
class DoubleSlider : public Slider {
public:
    using Slider::Slider;
    ~DoubleSlider() override;

    // A "discrete-value-offset" that either parameter is continuous for throws here, not at a press.
    static std::unique_ptr<DoubleSlider> Create(const XmlNode* node, const std::string& title,
                                                DeclarativeUI::IMidiAssignmentManager* midiManager,
                                                DeclarativeUI::SShared* shared);

    // Makes the parameter at the index (0 or 1) the main one.
    void SelectParam(int index);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    // The classic ranges only with Ctrl held; otherwise 250 pixels.
    float GetDragRange(const juce::MouseEvent& e) override;

private:
    // Selects the second parameter for a right-button or Shift gesture.
    void SelectForGesture(const juce::MouseEvent& e);
};

}  // namespace Velmara::JuceVelmaraLib
