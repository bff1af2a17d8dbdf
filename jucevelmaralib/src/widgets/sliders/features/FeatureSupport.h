#pragma once

// Small helpers the feature mixins share.

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include <juce_graphics/juce_graphics.h>

namespace Velmara::JuceVelmaraLib {

// The colour a feature hands to the kind's drawing hooks: its own colour with the parameter's
// MIDI-learn highlight laid over it while the parameter is in a learn or assignment state.
inline juce::Colour WithLearnOverlay(juce::Colour colour, const DeclarativeUI::MidiAssignable& assignable)
{
    constexpr juce::uint32 kUnset = 0x00FFFFFF;
    const juce::Colour learn = DeclarativeUI::GetLearnHighlightColour(assignable);
    return learn.getARGB() == kUnset ? colour : colour.overlaidWith(learn);
}

// The tooltip entry of one of the slider's parameters: its display name and value text.
inline DeclarativeUI::ParameterDescription DescribeFeatureParameter(ISlider& slider, int paramId)
{
    DeclarativeUI::ParameterDescription description;
    description.controller = slider.GetParamController(paramId);
    description.displayName = slider.GetParamDisplayName(paramId);
    description.valueText = slider.GetParamValueText(paramId);
    return description;
}

}  // namespace Velmara::JuceVelmaraLib
