#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib {

// The colours a push button takes per state: caption, background and border, each with its hover
// look. White with zero alpha is "not set" throughout: an unset colour leaves the look as it is.
struct ButtonColours {
    static constexpr juce::uint32 kUnset = 0x00ffffffu;
    static bool IsSet(juce::Colour colour) { return colour != juce::Colour(kUnset); }

    bool customText = false;
    juce::Colour textInactive{kUnset};
    juce::Colour textActive{kUnset};
    juce::Colour textHover{kUnset};
    juce::Colour textHoverActive{kUnset};
    bool customBackground = false;
    bool customBorder = false;
    juce::Colour backgroundActive{kUnset};
    juce::Colour backgroundInactive{0u};
    juce::Colour enabledForeground{0u};
    juce::Colour borderActive{kUnset};
    juce::Colour borderInactive{0u};
    juce::Colour borderHover{kUnset};
    juce::Colour borderHoverActive{kUnset};
    juce::Colour hoverBackgroundInactive{kUnset};
    bool hoverBackgroundCaptured = false;
    juce::Colour hoverBackgroundActive{kUnset};

    // The caption colour of the state, and the hover caption colour when a hover colour is set
    // (a disabled button's hover look is left alone).
    void ApplyText(DeclarativeUI::SmartComponent& button, bool on) const;
    // The same scheme for the border.
    void ApplyBorder(DeclarativeUI::SmartComponent& button, bool on) const;
    // With custom backgrounds: the state's background and hover background (the hover background
    // of the off state is taken from the component the first time).
    void ApplyBackground(DeclarativeUI::SmartComponent& button, bool on);
    // The unset inactive colours are taken from the component as the children left it; the
    // active ones default to them.
    void CaptureDefaults(const DeclarativeUI::SmartComponent& button);
    // Whether a hover colour (caption, border or background) of the state is set.
    bool HasHoverColour(bool on) const;
};

}  // namespace Velmara::JuceVelmaraLib
