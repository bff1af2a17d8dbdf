#pragma once

// Test support of the gallery: whether a component's text lays out whole in its box.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/TextDrawable.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace Velmara::Gallery::Testing {

// The characters the component's text places, blanks left out.
inline juce::String PlacedCharacters(const JuceVelmaraLib::DeclarativeUI::SmartComponent& component)
{
    juce::GlyphArrangement glyphs = component.Text().GetLayout();
    juce::String placed;
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        placed << juce::String::charToString(glyphs.getGlyph(i).getCharacter());
    return placed.removeCharacters(" ");
}

// Success when the component's text places every character (case aside: the text may be shown in
// capitals) and its glyphs end inside the text's box.
inline ::testing::AssertionResult ShowsWholeText(
    const JuceVelmaraLib::DeclarativeUI::SmartComponent& component)
{
    const juce::String text = juce::String::fromUTF8(component.Text().GetDisplayText().c_str());
    if (text.isEmpty())
        return ::testing::AssertionFailure() << "no text";
    if (!PlacedCharacters(component).equalsIgnoreCase(text.removeCharacters(" ")))
        return ::testing::AssertionFailure()
               << "places \"" << PlacedCharacters(component) << "\" of \"" << text << "\"";
    const float right = component.Text().GetLayout().getBoundingBox(0, -1, true).getRight();
    const float box = component.Text().GetLayoutBounds().getRight();
    if (right > box + 0.5f)
        return ::testing::AssertionFailure() << "\"" << text << "\" ends at " << right << " past " << box;
    return ::testing::AssertionSuccess();
}

}  // namespace Velmara::Gallery::Testing
