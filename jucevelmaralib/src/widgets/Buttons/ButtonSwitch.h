#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib {

// The sliding knob of a switch button: drawn at one side while off and at another while on.
struct ButtonSwitchAttributes {
    bool enabled = false;
    // Pixels at scale 1.
    float width = 0.0f;
    float height = 0.0f;
    juce::Colour colour{0x00ffffffu};
    juce::Colour inactiveColour{0x00ffffffu};
    bool hasInactiveColour = false;
    // Side masks: top 1, bottom 2, left 4, right 8.
    int positionOff = 4;
    int positionOn = 8;
    float shadowRadius = 0.0f;
    juce::Colour shadowColour{0x80000000u};
    float shadowX = 0.0f;
    float shadowY = 0.0f;
    float borderThickness = 0.0f;
    juce::Colour borderColour{0x00ffffffu};

    // "switch-w", "switch-h", "switch-color", "switch-inactive-color", "switch-position",
    // "switch-active", "switch-shadow-radius" (then "-x", "-y", "-color" when positive) and
    // "switch-border-thickness" (then "switch-border-color" when positive). Faults throw CException.
    static ButtonSwitchAttributes Read(const XmlNode& node, DeclarativeUI::SShared& shared);
    // Where the knob of the state sits in a component of that size, at the scale.
    juce::Rectangle<float> KnobBounds(bool on, juce::Rectangle<float> component, float scale) const;
    // The shadow, the knob (rounded on the component's rounded corners) and its border.
    void Draw(juce::Graphics& g, const DeclarativeUI::SmartComponent& button, bool on) const;
};

}  // namespace Velmara::JuceVelmaraLib
