// TextSlider: the value text's decorations, spans, markers and bands.

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

void TextSlider::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    DrawValueText(g);
}

// Paints what surrounds the value, not its characters: the focus brackets, the arrow glyph, the
// learn highlight and, last so that it covers them, the disabled colour.
void TextSlider::DrawValueText(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    // With a marker the value keeps the upper half, rounded up, and DrawValueMarker takes the
    // lower one: a height of 21 splits into 11 and 10.
    const int textHeight = mValueMarker ? (h + 1) / 2 : h;
    if (mFocused && !mEditing && Border().GetThickness() == 0.0f) {
        const auto W = static_cast<float>(w);
        const auto H = static_cast<float>(textHeight);
        const float L = 0.15f * H;
        juce::Path corners;
        // Each bracket is a sub-path of its own, so no line joins one corner to the next; at a
        // height of 20 the arms are 3 long.
        const auto bracket = [&corners](juce::Point<float> a, juce::Point<float> corner,
                                        juce::Point<float> b) {
            corners.startNewSubPath(a);
            corners.lineTo(corner);
            corners.lineTo(b);
        };
        bracket({0.0f, L}, {0.0f, 0.0f}, {L, 0.0f});
        bracket({W - L, 0.0f}, {W, 0.0f}, {W, L});
        bracket({W, H - L}, {W, H}, {W - L, H});
        bracket({L, H}, {0.0f, H}, {0.0f, H - L});
        g.setColour(Text().GetTextColour());
        g.strokePath(corners, juce::PathStrokeType(1.0f));
    }
    // The hover colour counts only if one was set; kNoColour falls back to the normal one.
    const juce::Colour arrows = IsHovered() && mArrowsHoverColour.getARGB() != kNoColour ? mArrowsHoverColour
                                                                                         : mArrowsColour;
    if (mDisplayArrows && arrows.getAlpha() > 0) {
        const float a = ArrowSize();
        const juce::Font font = mArrowsFont.withHeight(a);
        const float b = std::max(font.getStringWidthFloat(mArrowIcon), a);
        const int width = static_cast<int>(b);
        g.setColour(arrows);
        g.setFont(font);
        g.drawText(mArrowIcon, juce::Rectangle<int>(w - width, 0, width, h), juce::Justification::left,
                   false);
    }
    if (!IsMouseDisabled() &&
        DeclarativeUI::PaintLearnHighlight(GetMidiAssignable(GetPaintedParameterId()), g))
        g.fillRect(0, 0, w, textHeight);
    if (!isEnabled() && GetDisabledColour().getARGB() != kNoColour)
        FillShapeWithColour(g, GetDisabledColour());
}

// The bar grows from the centre whatever the span's start, which is ignored. A bipolar span adds a
// second bar with the length negated, at half the thickness unless both are to be equal.
void TextSlider::DrawValueSpan(juce::Graphics& g, float, float length, juce::Colour colour, float alpha,
                               bool bipolar)
{
    g.setColour(colour.withMultipliedAlpha(alpha));
    DrawSpanBar(g, mSpanHeight, length);
    if (bipolar)
        DrawSpanBar(g, mBipolarSpanEqualThickness ? mSpanHeight : mSpanHeight * 0.5f, -length);
}

// A signed length runs from the centre: in a width of 100 without rounding, 1 gives x 50 to 99 and
// -0.5 gives 25.5 to 50. Rounded ends reach f past the centre, so a length of 0 still shows a dot.
void TextSlider::DrawSpanBar(juce::Graphics& g, float share, float length)
{
    const auto H = static_cast<float>(getHeight());
    const float e = H * share;
    const float f = mRoundedSpan ? e * 0.5f : 0.0f;
    const float c = static_cast<float>(getWidth()) * 0.5f;
    const float a = c - 2.0f * f;
    float m = (a - 1.0f) * length;
    float x = c - f;
    if (m < 0.0f) {
        m = (1.0f - a) * length;
        x = c - f - m;
    }
    const juce::Rectangle<float> bar(x, H - e - 1.0f, 2.0f * f + m, e);
    if (mRoundedSpan)
        g.fillRoundedRectangle(bar, f);
    else
        g.fillRect(bar);
}

// The position is ignored: the marker is the value of paramId written as text, under the slider's
// own mapping, unit and precision settings.
void TextSlider::DrawValueMarker(juce::Graphics& g, float, juce::Colour colour, float alpha, float paramId)
{
    if (!mValueMarker)
        return;
    g.setFont(Text().GetFont());
    g.setColour(colour.withMultipliedAlpha(alpha));
    const std::string text =
        GetValueDisplayText(static_cast<int>(paramId), mDisplayMapping, mDisplayUnit, mPrecisionDisplayed);
    g.drawText(text, juce::Rectangle<int>(0, getHeight() / 2, getWidth(), getHeight() / 2),
               juce::Justification(JustificationOfValueText()), true);
}

void TextSlider::DrawValueBand(juce::Graphics& g, const ValueBand& band, juce::Colour colour, float alpha,
                               float paramId)
{
    if (!mFuzzyMarkerSpan) {
        DrawValueMarker(g, band.value, colour, alpha, paramId);
        return;
    }
    if (band.from > band.to)
        return;
    // Limited before the cast, which would wrap: 255 times 1.2 is 306 and would become 50.
    const auto scaledAlpha = [&colour](float factor) {
        return static_cast<juce::uint8>(std::min(255, juce::roundToInt(colour.getAlpha() * factor)));
    };
    const auto H = static_cast<float>(getHeight());
    const float e = H * mSpanHeight;
    const float f = mRoundedSpan ? e * 0.5f : 0.0f;
    const float y = H - e - 1.0f;
    const float u = static_cast<float>(getWidth()) - 2.0f * f;
    // From 0.2 to 0.6 in a width of 100, unrounded, leaves out 20 on the left and 40 on the right,
    // so the band is 40 wide.
    const float t = std::min(u * band.from, u);
    const float x = t + f;
    const float o = (1.0f - band.to) * u;
    const float width = u - t - std::min(o, u - t);
    g.setGradientFill(juce::ColourGradient(colour.withAlpha(scaledAlpha(band.alpha1)), x, y,
                                           colour.withAlpha(scaledAlpha(band.alpha2)), x + width, y, false));
    const juce::Rectangle<float> area(x, y, width, e);
    if (mRoundedSpan)
        g.fillRoundedRectangle(area, f);
    else
        g.fillRect(area);
}

}  // namespace Velmara::JuceVelmaraLib
