/*
 * Pushes the colours of the off or on state into the component handed in, and takes missing
 * colours from it. CaptureDefaults reads the component's current look as the off look, so it has
 * to run while the button still looks off; after an Apply call for the on state it would store the
 * on colours as inactive.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonColours.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// The hover colour of the state: the hover-and-on colour, else the on colour when custom, else the
// plain hover colour.
juce::Colour HoverColourOf(bool on, juce::Colour hover, juce::Colour hoverActive, juce::Colour active,
                           bool custom)
{
    // With a hover colour set and no hover-and-on colour, an on button gets the on colour if
    // custom is true and the plain hover colour if it is false.
    if (!on)
        return hover;
    if (ButtonColours::IsSet(hoverActive))
        return hoverActive;
    return custom ? active : hover;
}

void SetHoverBackground(DeclarativeUI::SmartComponent& button, juce::Colour colour)
{
    button.SetAttributeValue("hover-color", AttributeValue(colour));
}

}  // namespace

void ButtonColours::ApplyText(DeclarativeUI::SmartComponent& button, bool on) const
{
    if (const juce::Colour caption = on ? textActive : textInactive; customText && IsSet(caption))
        button.SetTextColour(caption);
    if (IsSet(textHover) && !button.IsDisabled())
        button.HoverDrawable().SetTextColour(
            HoverColourOf(on, textHover, textHoverActive, textActive, customText));
    button.repaint();
}

void ButtonColours::ApplyBorder(DeclarativeUI::SmartComponent& button, bool on) const
{
    if (const juce::Colour border = on ? borderActive : borderInactive; customBorder && IsSet(border))
        button.Border().SetColour(border);
    // The hover look is written only when a plain hover colour is set; borderHoverActive alone
    // does not get past this test.
    if (IsSet(borderHover) && !button.IsDisabled())
        button.HoverDrawable().Border().SetColour(
            HoverColourOf(on, borderHover, borderHoverActive, borderActive, customBorder));
    button.repaint();
}

void ButtonColours::ApplyBackground(DeclarativeUI::SmartComponent& button, bool on)
{
    if (!customBackground)
        return;
    if (const juce::Colour background = on ? backgroundActive : backgroundInactive; IsSet(background))
        button.Background().SetColour(background);
    // The capture must come before the first write of "hover-color" below, or the on state's hover
    // would be read back as the off state's. A separate flag is needed because the captured colour
    // may itself equal kUnset.
    if (!hoverBackgroundCaptured) {
        hoverBackgroundInactive = button.GetAttributeValue("hover-color").ToColour();
        hoverBackgroundCaptured = true;
    }
    if (on)
        SetHoverBackground(button, IsSet(hoverBackgroundActive) ? hoverBackgroundActive : backgroundActive);
    else
        SetHoverBackground(button, hoverBackgroundInactive);
    button.repaint();
}

void ButtonColours::CaptureDefaults(const DeclarativeUI::SmartComponent& button)
{
    textInactive = button.Text().GetTextColour();
    if (!IsSet(textActive))
        textActive = textInactive;
    backgroundInactive = button.Background().GetColour();
    if (!IsSet(backgroundActive))
        backgroundActive = backgroundInactive;
    borderInactive = button.Border().GetColour();
    if (!IsSet(borderActive))
        borderActive = borderInactive;
    enabledForeground = button.Foreground().GetColour();
}

bool ButtonColours::HasHoverColour(bool on) const
{
    // ApplyBackground can fill hoverBackgroundInactive, so the answer for the off state may change
    // after its first call.
    if (on)
        return IsSet(textHoverActive) || IsSet(borderHoverActive) || IsSet(hoverBackgroundActive);
    return IsSet(textHover) || IsSet(borderHover) || IsSet(hoverBackgroundInactive);
}

}  // namespace Velmara::JuceVelmaraLib
