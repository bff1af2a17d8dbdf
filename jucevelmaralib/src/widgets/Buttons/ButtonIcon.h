#pragma once

#include "declarativecore/SShared.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The font-glyph icon of a push button: its glyph text and font, and its place, either given
// ("icon-x", "icon-y", "icon-w", "icon-h") or laid out beside the caption with margins.
struct ButtonIconAttributes {
    bool enabled = true;
    std::string text;
    std::string fontName = "fontawesome-webfont.ttf";
    juce::Font font;
    float fontSize = 0.0f;
    // After the first layout: the font height as a fraction of the button width.
    float fontSizeRelative = 0.0f;
    // Pixels as read; fractions of the button width and height once converted.
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    // -1 means automatic; pixels until the first layout turns them into fractions of the width.
    float marginBefore = -1.0f;
    float marginAfter = -1.0f;
    float textMarginAfter = 0.0f;
    bool vertical = false;
    bool textBeforeIcon = false;
    bool marginsRelative = true;
    bool autoLayout = true;
    // Radians.
    float rotation = 0.0f;

    // "icon-font", "icon-fontsize", "icon-text", the explicit place or the margins ("icon-margin",
    // "icon-margin-before", "icon-margin-after", "text-margin-after", "vertical-icon",
    // "text-before-icon"), "icon-rotation" in degrees (at most 360). Conflicts throw CException.
    static ButtonIconAttributes Read(const XmlNode& node, DeclarativeUI::SShared& shared);

    // Converts the given place to fractions of the button's size, once its size is known.
    void ConvertGivenPlace(float width, float height);
    // The automatic layout in a button of that size: sets the icon's place and returns the caption's
    // bounds in pixels (none when the caption keeps its own). `glyphWidth` is the glyph text's width
    // in pixels.
    std::optional<juce::Rectangle<float>> LayOut(float width, float height, float scale, float glyphWidth,
                                                 bool hasCaption);
    // The icon's place in a button of that size.
    juce::Rectangle<float> Area(float width, float height) const;
    // Right-aligned for the automatic horizontal layout, centred otherwise.
    juce::Justification GetJustification() const;
};

}  // namespace Velmara::JuceVelmaraLib
