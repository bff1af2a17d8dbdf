/*
 * Draws a waveform strip twice over, once with juce::Graphics and once with immediate-mode OpenGL,
 * aiming at the same picture. Both paths draw the centre line, then the stroke through the strip's
 * points, then the glow on top, and both stop after the centre line when the strip has fewer than
 * two points. The look's line flag decides how the glow walks the strip: by overlapping segments,
 * or by separate upper and lower pairs. A change to one path's geometry or colours needs the same
 * change in the other.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformPainter.h"

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <juce_opengl/juce_opengl.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// Halves and rounds to nearest, halves upwards: an alpha of 255 becomes 128.
juce::Colour HalfAlpha(juce::Colour colour)
{
    return colour.withAlpha(static_cast<juce::uint8>(std::lround(colour.getAlpha() / 2.0)));
}

// The glow from `from` (opaque side) to `to` (transparent side), as a band of the given width.
void PaintGlowBand(juce::Graphics& g, juce::Colour glow, juce::Point<float> from0, juce::Point<float> from1,
                   float offset)
{
    // A negative offset puts the band above the edge, a positive one below it, as y grows
    // downwards.
    juce::Path band;
    band.startNewSubPath(from0);
    band.lineTo(from1);
    band.lineTo(from1.translated(0.0f, offset));
    band.lineTo(from0.translated(0.0f, offset));
    band.closeSubPath();
    // The gradient is vertical and starts at the middle of the edge, so a sloped segment has one
    // fade for its whole length. From (0, 0) to (10, 20) with an offset of 5 it runs from y = 10
    // to y = 15, with the end colours continuing beyond. The far colour keeps red, green and blue
    // and drops just the alpha, so the fade doesn't shift in hue.
    const juce::Point<float> centre = (from0 + from1) / 2.0f;
    g.setGradientFill(juce::ColourGradient(glow, centre, glow.withAlpha(juce::uint8{0}),
                                           centre.translated(0.0f, offset), false));
    g.fillPath(band);
}

void PaintGlow(juce::Graphics& g, const WaveformLook& look, const std::vector<WaveformPoint>& strip)
{
    // The alpha of look.glow is replaced here, so a caller can't change the glow's strength
    // through that colour.
    const juce::Colour glow = look.glow.withAlpha(GlowAlpha(look));
    const float g0 = look.glowThickness;
    const float half = look.lineWidth / 2.0f;
    if (look.line) {
        // Testing i + 1 against the size also holds for an empty strip, where size() - 1 would
        // wrap round.
        for (std::size_t i = 0; i + 1 < strip.size(); ++i) {
            const juce::Point<float> a(strip[i].x, strip[i].y);
            const juce::Point<float> b(strip[i + 1].x, strip[i + 1].y);
            PaintGlowBand(g, glow, a, b, g0);
            PaintGlowBand(g, glow, a, b, -g0);
        }
        return;
    }
    // Points come in pairs, upper end first, hence the step of 2; a step of 1 would also put glow
    // between columns. The upper end fades upwards and the lower end downwards, each as wide as
    // the stroke.
    for (std::size_t i = 0; i + 1 < strip.size(); i += 2) {
        PaintGlowBand(g, glow, {strip[i].x - half, strip[i].y}, {strip[i].x + half, strip[i].y}, -g0);
        PaintGlowBand(g, glow, {strip[i + 1].x - half, strip[i + 1].y},
                      {strip[i + 1].x + half, strip[i + 1].y}, g0);
    }
}

// The colour goes first because glVertex2f takes whatever colour is current. Must be called
// between glBegin and glEnd.
void GlowVertex(juce::Colour colour, float x, float y)
{
    glColor4ub(colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha());
    glVertex2f(x, y);
}

// The fades need blending enabled in the context. The current colour is left at that of the last
// vertex, so whatever is drawn next must set its own.
void RenderGlow(const WaveformLook& look, const std::vector<WaveformPoint>& strip)
{
    const juce::Colour glow = look.glow.withAlpha(GlowAlpha(look));
    const juce::Colour clear = glow.withAlpha(juce::uint8{0});
    const float g0 = look.glowThickness;
    if (look.line) {
        glBegin(GL_QUADS);
        for (std::size_t i = 0; i + 1 < strip.size(); ++i)
            for (const float offset : {g0, -g0}) {
                // The four corners go round the band: along the stroke at full glow, then back
                // along the far side at alpha 0. Another order would fold the quad over itself.
                GlowVertex(glow, strip[i].x, strip[i].y);
                GlowVertex(glow, strip[i + 1].x, strip[i + 1].y);
                GlowVertex(clear, strip[i + 1].x, strip[i + 1].y + offset);
                GlowVertex(clear, strip[i].x, strip[i].y + offset);
            }
        glEnd();
        return;
    }
    // Each two vertices make one separate line, as wide as the line width the caller last set;
    // RenderWaveform leaves it at the stroke's width.
    glBegin(GL_LINES);
    for (std::size_t i = 0; i + 1 < strip.size(); i += 2) {
        GlowVertex(glow, strip[i].x, strip[i].y);
        GlowVertex(clear, strip[i].x, strip[i].y - g0);
        GlowVertex(clear, strip[i + 1].x, strip[i + 1].y + g0);
        GlowVertex(glow, strip[i + 1].x, strip[i + 1].y);
    }
    glEnd();
}

}  // namespace

juce::uint8 GlowAlpha(const WaveformLook& look)
{
    return look.line ? 51 : 26;
}

void PaintWaveform(juce::Graphics& g, const WaveformLook& look, const std::vector<WaveformPoint>& strip)
{
    // Comes before the size check, so an empty waveform still shows its centre line, and before
    // the stroke, which then covers it.
    g.setColour(HalfAlpha(look.curve));
    g.drawLine(0.0f, look.height / 2.0f, look.width, look.height / 2.0f, look.lineWidth / 2.0f);
    if (strip.size() < 2)
        return;
    // One path runs through all points, so with column pairs it also joins each column's lower end
    // to the next one's upper end.
    juce::Path stroke;
    stroke.startNewSubPath(strip[0].x, strip[0].y);
    for (std::size_t i = 1; i < strip.size(); ++i)
        stroke.lineTo(strip[i].x, strip[i].y);
    g.setColour(look.curve);
    // OpenGL joins no segments: a bevel keeps the sharp turns of column strokes as short.
    g.strokePath(stroke, juce::PathStrokeType(look.lineWidth, juce::PathStrokeType::beveled));
    PaintGlow(g, look, strip);
}

void RenderWaveform(const WaveformLook& look, const std::vector<WaveformPoint>& strip)
{
    // Smoothing is switched off again on both ways out, so it does not leak into what the context
    // draws next.
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(look.lineWidth / 2.0f);
    OpenGLGraphicalUtility::SetColour(HalfAlpha(look.curve).getARGB());
    glBegin(GL_LINES);
    glVertex2f(0.0f, look.height / 2.0f);
    glVertex2f(look.width, look.height / 2.0f);
    glEnd();
    if (strip.size() < 2) {
        glDisable(GL_LINE_SMOOTH);
        return;
    }
    // Has to be set outside glBegin and glEnd, and stays in force for the column glow in
    // RenderGlow.
    glLineWidth(look.lineWidth);
    OpenGLGraphicalUtility::SetColour(look.curve.getARGB());
    glBegin(GL_LINE_STRIP);
    for (const WaveformPoint& point : strip)
        glVertex2f(point.x, point.y);
    glEnd();
    glDisable(GL_LINE_SMOOTH);
    RenderGlow(look, strip);
}

}  // namespace Velmara::JuceVelmaraLib
