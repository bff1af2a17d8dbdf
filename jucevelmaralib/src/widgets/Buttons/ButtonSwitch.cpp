/*
 * Reads, places and paints the knob of a switch button. Read turns the XML attributes into a plain
 * value object, KnobBounds works out the rectangle for a state from the component's size, and Draw
 * combines the two on a graphics context. Sizes are stored for scale 1 and multiplied by the scale
 * factor when used, so the attributes need no new reading when the scale changes.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonSwitch.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/DrawableOutline.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>

namespace Velmara::JuceVelmaraLib {

ButtonSwitchAttributes ButtonSwitchAttributes::Read(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    // Each reader takes the node and its predefined style, and gets the member's present value as
    // the default, so an absent attribute leaves the struct's initial value in place.
    const auto number = [&](const char* name, float current) {
        return static_cast<float>(
            GetBoundedNumberAttribute(&node, style, name, shared.numericConstants, current, FLT_MAX));
    };
    const auto colour = [&](const char* name, juce::Colour current) {
        return AColour::ReadColourAttribute(&node, name, style, current, shared);
    };
    const auto sides = [&](const char* name, int current) {
        const std::string text = GetStyledStringAttribute(&node, name, style, "");
        return text.empty() ? current : GetSidesFromAttribute(text, name, 4);
    };
    ButtonSwitchAttributes knob;
    knob.enabled = true;
    knob.width = number("switch-w", knob.width);
    knob.height = number("switch-h", knob.height);
    knob.colour = colour("switch-color", knob.colour);
    // Presence is recorded apart from the colour, since the colour alone could not show whether
    // the attribute was given. The fallback for the inactive colour is knob.colour, so
    // switch-color has to be read first.
    knob.hasInactiveColour = FindStyledAttribute(style, &node, "switch-inactive-color") != nullptr;
    knob.inactiveColour = colour("switch-inactive-color", knob.colour);
    knob.positionOff = sides("switch-position", knob.positionOff);
    knob.positionOn = sides("switch-active", knob.positionOn);
    knob.shadowRadius = number("switch-shadow-radius", knob.shadowRadius);
    if (knob.shadowRadius > 0.0f) {
        knob.shadowX = number("switch-shadow-x", knob.shadowX);
        knob.shadowY = number("switch-shadow-y", knob.shadowY);
        knob.shadowColour = colour("switch-shadow-color", knob.shadowColour);
    }
    knob.borderThickness = number("switch-border-thickness", knob.borderThickness);
    if (knob.borderThickness > 0.0f)
        knob.borderColour = colour("switch-border-color", knob.borderColour);
    return knob;
}

juce::Rectangle<float> ButtonSwitchAttributes::KnobBounds(bool on, juce::Rectangle<float> component,
                                                          float scale) const
{
    const float kw = scale * width;
    const float kh = scale * height;
    const float w = component.getWidth();
    const float h = component.getHeight();
    // The smaller of the two centring gaps serves both axes, so the knob is centred across the
    // narrow side and keeps that same distance from the end it rests on. A knob larger than the
    // component gives a negative margin.
    const float margin = std::min((w - kw) / 2.0f, (h - kh) / 2.0f);
    switch (on ? positionOn : positionOff) {
        case 1:
        case 4:
            return {margin, margin, kw, kh};
        case 2:
            return {margin, h - kh - margin, kw, kh};
        case 8:
            return {w - kw - margin, margin, kw, kh};
        default:
            return {0.0f, 0.0f, kw, kh};
    }
}

void ButtonSwitchAttributes::Draw(juce::Graphics& g, const DeclarativeUI::SmartComponent& button,
                                  bool on) const
{
    const float scale = button.GetScaleFactor();
    const juce::Rectangle<float> knob = KnobBounds(on, button.getLocalBounds().toFloat(), scale);
    const int corners = button.GetRoundedCorners();
    const float cornerSize = corners != 0 ? button.GetRoundedCornersSize() : 0.0f;
    juce::Path shape;
    // A corner is rounded when either side that meets there is in the mask, so a mask of just the
    // top side rounds both top corners.
    shape.addRoundedRectangle(
        knob.getX(), knob.getY(), knob.getWidth(), knob.getHeight(), cornerSize, cornerSize,
        (corners & (SideTop | SideLeft)) != 0, (corners & (SideTop | SideRight)) != 0,
        (corners & (SideBottom | SideLeft)) != 0, (corners & (SideBottom | SideRight)) != 0);
    // The shadow goes first so that the knob covers its inner part. The radius is cut to a whole
    // number and held at 1 or more, as JUCE expects a positive one: scale 0.5 with radius 1 would
    // otherwise give 0.
    if (shadowRadius > 0.0f) {
        const juce::DropShadow shadow(shadowColour, std::max(1, static_cast<int>(scale * shadowRadius)),
                                      {static_cast<int>(scale * shadowX), static_cast<int>(scale * shadowY)});
        shadow.drawForPath(g, shape);
    }
    g.setColour(!on && hasInactiveColour ? inactiveColour : colour);
    g.fillPath(shape);
    if (borderThickness > 0.0f) {
        g.setColour(borderColour);
        // The stroke is centred on the outline, so half of the thickness lies outside the knob
        // bounds.
        g.strokePath(shape, juce::PathStrokeType(scale * borderThickness));
    }
}

}  // namespace Velmara::JuceVelmaraLib
