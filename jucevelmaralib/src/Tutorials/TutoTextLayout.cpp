/*
 * Turns a tutorial text format into a font, a text height or the look of a component. Measuring
 * and drawing agree only if both use the same scale: the caller measures with a font from
 * MakeTutoFont, and ApplyTutoTextFormat builds its font the same way.
 */
#include "jucevelmaralib/src/Tutorials/TutoTextLayout.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AFont.h"

namespace Velmara::JuceVelmaraLib {

juce::Font MakeTutoFont(const TutoTextFormat& format, float scale)
{
    juce::Font font = format.font.empty() ? juce::Font()
                                          : CSingleton<AFont>::GetInstance()->GetFont(format.font);
    // The size stored in the format is unscaled: 26 at scale 1.5 gives a height of 39.
    return font.withHeight(format.fontSize * scale);
}

float MeasureTutoText(const std::string& text, const juce::Font& font, float width,
                      juce::Justification justification)
{
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText(font, juce::String::fromUTF8(text.c_str()), 0.0f, 0.0f, width, justification);
    // A count of -1 takes the glyphs from index 0 to the end.
    return glyphs.getBoundingBox(0, -1, true).getHeight();
}

void ApplyTutoTextFormat(DeclarativeUI::SmartComponent& target, const std::string& text,
                         const TutoTextFormat& format, float scale, juce::Justification justification)
{
    TextDrawable& layer = target.Text();
    target.SetText(text);
    layer.SetFontBase(MakeTutoFont(format, scale));
    layer.SetFontSize(format.fontSize * scale);
    layer.SetJustification(justification.getFlags());
    layer.SetFitMode(TextDrawable::MultiLine);
    layer.SetTextColour(juce::Colour(format.textColour));
    layer.SetCaseMode(format.uppercase ? 1 : 0);
}

}  // namespace Velmara::JuceVelmaraLib
