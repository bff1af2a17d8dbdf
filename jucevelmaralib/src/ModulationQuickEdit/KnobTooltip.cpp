/*
 * Builds the text of a quick-editor knob's tooltip and the value range it reports. KnobTooltip
 * starts the string and AppendValueLine adds a second line to it, so they are called in that
 * order.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/KnobTooltip.h"

#include "jucevelmaralib/src/graphics/AFont.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kGlyphFont = "Velmara.ttf";
constexpr juce::juce_wchar kRangeGlyph = 0xEB4F;
constexpr float kGlyphHeight = 38.0f;
// The popup gives opaque black its own text colour.
const juce::Colour kPopupColour = juce::Colours::black;

juce::String Utf8(const std::string& text)
{
    return juce::String::fromUTF8(text.c_str());
}

}  // namespace

ModulatedRange ModulatedRangeOf(float value, float depth, bool bipolar)
{
    const float extent = std::abs(depth);
    float low = value;
    float high = value;
    if (bipolar || depth < 0.0f)
        low = value - extent;
    if (bipolar || depth >= 0.0f)
        high = value + extent;
    return {std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f)};
}

juce::AttributedString KnobTooltip(const std::string& name, bool sidechain, juce::Colour sourceColour)
{
    juce::AttributedString tooltip;
    tooltip.append(Utf8(name) + (sidechain ? " SC" : ""), juce::Font(), kPopupColour);
    tooltip.append(" @", juce::Font(), sourceColour);
    return tooltip;
}

void AppendValueLine(juce::AttributedString& tooltip, const std::string& low, const std::string& high,
                     juce::Colour colour, float scale)
{
    // The lower bound keeps the font height positive: a scale of 0 gives 0.1 instead of 0.
    const float height = std::clamp(kGlyphHeight * scale, 0.1f, 10000.0f);
    const juce::Font glyphFont = CSingleton<AFont>::GetInstance()->GetFont(kGlyphFont).withHeight(height);
    tooltip.append("\n" + Utf8(low), juce::Font(), colour);
    // The glyph gets its own font, while the texts on both sides keep the default one.
    tooltip.append(juce::String::charToString(kRangeGlyph), glyphFont, colour);
    tooltip.append(Utf8(high), juce::Font(), colour);
}

}  // namespace Velmara::JuceVelmaraLib
