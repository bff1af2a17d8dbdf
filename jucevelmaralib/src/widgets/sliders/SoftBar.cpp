/*
 * Draws a slider value as a bar inside a centred inner rectangle and provides the spans,
 * intervals, markers and bands that features paint on it. ReadXml stores sizes as written;
 * UpdateAfterChildrenLoading turns them into fractions once the component has its size, and
 * GetInnerBar, the base of the drawing and hit testing, multiplies them back. Mouse moves sort the
 * pointer into a zone that picks the hover colours, the cursor and the parameter to act on. Slots
 * and table attributes change the same fields at run time and repaint.
 */
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include "jucevelmaralib/src/Utils/AttributeValueAs.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/Gradient.h"

#include "basictools/log/CLog.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <type_traits>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

// Stands for "no colour given": white with zero alpha.
constexpr juce::uint32 kNoColour = 0x00FFFFFF;

// Compares the full value, so just that one colour is unset. Another invisible colour such as
// 0x00000000 counts as set and replaces the normal colour where it is used.
bool IsSet(juce::Colour colour)
{
    return colour.getARGB() != kNoColour;
}

}  // namespace

// Copies what colour parsing needs, so that gradient text arriving long after ReadXml can be
// parsed without keeping a pointer to the shared object.
ColourParsingContext::ColourParsingContext(const BasicShared& source)
{
    stringConstants = source.stringConstants;
    colourConstants = source.colourConstants;
    numericConstants = source.numericConstants;
    syntaxVersion = source.syntaxVersion;
    useDollarSyntax = source.useDollarSyntax;
    colourParser = source.colourParser;
}

// Exact and case-sensitive; an empty text throws too. A missing attribute does not get here as
// empty, since ReadXml supplies "all".
BarShadowPosition SoftBar::ReadShadowPosition(const std::string& text, const XmlNode& node)
{
    if (text == "all")
        return BarShadowPosition::All;
    if (text == "foreground")
        return BarShadowPosition::Foreground;
    if (text == "background")
        return BarShadowPosition::Background;
    ThrowXmlError(std::string(NameOf(node)) + ": unknown shadow position : '" + text + "'",
                  "widgets/sliders/SoftBar", __LINE__);
}

void SoftBar::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    // Both attributes share one field, told apart by sign: inner-width 80 is stored as 80 and
    // margin-width 20 as -20, and on a component 100 wide both end up as 0.8. Zero counts as not
    // given, so the field then keeps its value and no conflict is reported.
    const auto readSize = [&](const char* innerName, const char* marginName, float& field) {
        const int inner = XMLUtils::GetBoundedIntAttribute(node, style, innerName, 0, INT_MAX, constants);
        const int margin = XMLUtils::GetBoundedIntAttribute(node, style, marginName, 0, INT_MAX, constants);
        if (inner != 0 && margin != 0)
            ThrowXmlError(std::string("Can't have both ") + innerName + " and " + marginName +
                              " for slider " + GetName(),
                          "widgets/sliders/SoftBar", __LINE__);
        if (inner != 0)
            field = static_cast<float>(inner);
        else if (margin != 0)
            field = -static_cast<float>(margin);
    };
    // The field's current value is the default, so a missing attribute leaves the member's initial
    // value in place.
    const auto readFloat = [&](const char* name, float& field) {
        field = XMLUtils::GetBoundedFloatAttribute(node, style, name, field, FLT_MAX, constants);
    };
    const auto readColour = [&](const char* name, juce::Colour& field) {
        field = AColour::ReadColourAttribute(node, name, style, field, shared);
    };
    readSize("inner-width", "margin-width", mInnerWidth);
    readSize("inner-height", "margin-height", mInnerHeight);
    readFloat("marker-size", mMarkerSize);
    readFloat("main-param-handle-size", mMainHandleSize);
    readFloat("span-thickness", mSpanThickness);
    readFloat("span-gap", mSpanGap);
    mBipolar = GetStyledBoolAttribute(node, style, "bipolar", false, constants);
    mBipolarEqualThickness = GetStyledBoolAttribute(node, style, "bipolar-equal-thickness", false, constants);
    mFullPosition = GetStyledBoolAttribute(node, style, "full-position", true, constants);
    mInnerCentre = GetStyledBoolAttribute(node, style, "inner-center", false, constants);
    readFloat("center-thickness", mCentreThickness);
    readColour("bar-hover-color", mBarHoverColour);
    readColour("center-color", mCentreColour);
    readColour("border-hover-color", mBorderHoverColour);
    mHoverBehaviour = XMLUtils::GetBoundedIntAttribute(node, style, "hover-behavior", 0, INT_MAX, constants);
    mReverseBarDrawing = GetStyledBoolAttribute(node, style, "reverse-bar-drawing", false, constants);
    mInnerShadowPosition = ReadShadowPosition(
        XMLUtils::GetAttributeString(shared, "bar-inner-shadow-position", node, style, "all"), *node);
    mDropShadowPosition = ReadShadowPosition(
        XMLUtils::GetAttributeString(shared, "bar-drop-shadow-position", node, style, "all"), *node);
    // The two shadows use the same attribute names behind different prefixes, such as
    // "bar-inner-shadow" and "bar-drop-shadow". The switch is read here, the other settings by
    // InitFromXML.
    for (auto [shadow, prefix] :
         {std::pair{&mInnerShadow, "bar-inner-"}, std::pair{&mDropShadow, "bar-drop-"}}) {
        shadow->enabled =
            GetStyledBoolAttribute(node, style, std::string(prefix) + "shadow", false, constants);
        shadow->InitFromXML(node, style, shared, prefix);
    }
    // SetForegroundGradientColour parses with this copy later on.
    mColourContext = std::make_unique<ColourParsingContext>(shared);
}

// Turns a stored size into a share of the component. With 100 pixels, -20 first becomes 80 and
// then 0.8, and 80 becomes 0.8 directly. Values from 0 to 1 pass unchanged, so 1 means the whole
// component. A component size of 0 skips the division.
float SoftBar::ToFraction(float size, int componentSize)
{
    // The margin has to be resolved before the division, since the next test looks at the
    // resulting pixel size.
    if (size < 0.0f)
        size += static_cast<float>(componentSize);
    if (size > 1.0f && componentSize > 0)
        size /= static_cast<float>(componentSize);
    return size;
}

// Needs the component's final size, which is why ReadXml leaves the fields in pixels. Running it
// again does no harm to fractions between 0 and 1.
void SoftBar::UpdateAfterChildrenLoading()
{
    ISlider::UpdateAfterChildrenLoading();
    mInnerWidth = ToFraction(mInnerWidth, getWidth());
    mInnerHeight = ToFraction(mInnerHeight, getHeight());
}

// The space left over is split evenly between both sides, so a margin is the sum of the two. A
// width of 100 and a fraction of 0.8 give x = 10 and a width of 80.
juce::Rectangle<float> SoftBar::GetInnerBar() const
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const float iw = w * mInnerWidth;
    const float ih = h * mInnerHeight;
    return {(w - iw) / 2.0f, (h - ih) / 2.0f, iw, ih};
}

// The thumb travels the inner length minus its own, so it stays inside for values from 0 to 1.
// With an inner bar from 10 to 90, a thumb of 10 and value 0.5, x is 10 + 70 * 0.5 = 45.
// Vertically the value is inverted, because y grows downwards and 1 belongs at the top.
juce::Rectangle<float> SoftBar::GetValueBounds(float value, float thumbLength)
{
    if (mFullPosition)
        return ISlider::GetValueBounds(value, thumbLength);
    const juce::Rectangle<float> inner = GetInnerBar();
    if (mHorizontal == 1)
        return {inner.getX() + (inner.getWidth() - thumbLength) * value, inner.getY(), thumbLength,
                inner.getHeight()};
    if (mHorizontal == 0)
        return {inner.getX(), inner.getY() + (inner.getHeight() - thumbLength) * (1.0f - value),
                inner.getWidth(), thumbLength};
    // An orientation that is neither 0 nor 1 has no thumb area.
    return {};
}

// Fills with whatever colour or gradient is already set, so SetBarFill must come first. Returns
// the rectangle it filled, which Draw needs to put the shadows on the same shape.
juce::Rectangle<float> SoftBar::DrawValueBar(juce::Graphics& g, juce::Rectangle<float> inner, float v,
                                             float corner)
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    // A visible centre line calls for a straight edge where the bar meets it.
    const bool squareCentre = IsSet(mCentreColour) && mCentreThickness > 0.0f;
    // "Start" is the left end of a horizontal bar and the top of a vertical one. The end at the
    // centre gets square corners when the centre line shows, and the outer end stays rounded.
    const auto fillBipolar = [&](juce::Rectangle<float> bar, bool centreAtStart, bool horizontal) {
        juce::Path path;
        const bool startRounded = !squareCentre || !centreAtStart;
        const bool endRounded = !squareCentre || centreAtStart;
        if (horizontal)
            path.addRoundedRectangle(bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight(), corner, corner,
                                     startRounded, endRounded, startRounded, endRounded);
        else
            path.addRoundedRectangle(bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight(), corner, corner,
                                     startRounded, startRounded, endRounded, endRounded);
        g.fillPath(path);
        return bar;
    };
    if (mHorizontal == 1) {
        if (mBipolar) {
            // The bar runs from the component's middle towards the value. With an inner width of
            // 80 in a component of 100, v = 0.75 gives a length of 20 from 50 to 70, and v = 0.25
            // the same length from 30 to 50. At 0.5 the length is 0.
            const float length = std::abs(v - 0.5f) * inner.getWidth();
            if (v > 0.5f)
                return fillBipolar({w / 2.0f, inner.getY(), length, inner.getHeight()}, true, true);
            return fillBipolar({w / 2.0f - length, inner.getY(), length, inner.getHeight()}, false, true);
        }
        // Reverse drawing fills the other part of the bar. For an inner bar from 10 to 90 and v =
        // 0.25, the normal bar covers 10 to 30 and the reversed one 30 to 90.
        const float length = inner.getWidth() * v;
        const juce::Rectangle<float> bar =
            mReverseBarDrawing
                ? juce::Rectangle<float>{inner.getX() + length, inner.getY(), inner.getWidth() - length,
                                         inner.getHeight()}
                : juce::Rectangle<float>{inner.getX(), inner.getY(), length, inner.getHeight()};
        g.fillRoundedRectangle(bar, corner);
        return bar;
    }
    // Values above 0.5 lie above the middle, so such a bar touches the centre with its bottom end,
    // and the flag is the opposite of the horizontal case.
    if (mBipolar) {
        const float length = std::abs(v - 0.5f) * inner.getHeight();
        if (v > 0.5f)
            return fillBipolar({inner.getX(), h / 2.0f - length, inner.getWidth(), length}, false, false);
        return fillBipolar({inner.getX(), h / 2.0f, inner.getWidth(), length}, true, false);
    }
    // The normal bar stands on the bottom edge and grows upwards; the reversed one hangs from the
    // top and ends where the normal one would begin.
    const float length = inner.getHeight() * v;
    const juce::Rectangle<float> bar =
        mReverseBarDrawing
            ? juce::Rectangle<float>{inner.getX(), inner.getY(), inner.getWidth(), inner.getHeight() - length}
            : juce::Rectangle<float>{inner.getX(), inner.getBottom() - length, inner.getWidth(), length};
    g.fillRoundedRectangle(bar, corner);
    return bar;
}

// Prepares the fill for DrawValueBar: a plain colour, the foreground's own gradient stops, or an
// automatic fade when a gradient is wanted but has no stops. Gradients are laid over the whole
// inner bar and not the filled part, so the colour at a given place does not move with the value.
void SoftBar::SetBarFill(juce::Graphics& g, juce::Rectangle<float> inner, juce::Colour c)
{
    if (!Foreground().GetUseGradient()) {
        g.setColour(c);
        return;
    }
    const Gradient& gradient = Foreground().GetGradient();
    if (!gradient.stops.empty()) {
        SetGradientFill(g, gradient.ToColourGradient(inner, c), inner);
        return;
    }
    juce::ColourGradient automatic;
    if (mHorizontal == 1) {
        const juce::Point<float> end{inner.getRight(), inner.getY()};
        const juce::Point<float> start{inner.getX(), inner.getY()};
        const bool swap = mReverseBarDrawing;
        automatic =
            juce::ColourGradient(c, swap ? start : end, juce::Colour(kNoColour), swap ? end : start, false);
    } else {
        const juce::Point<float> bottom{inner.getX(), inner.getBottom()};
        const juce::Point<float> top{inner.getX(), inner.getY()};
        const bool swap = mReverseBarDrawing;
        automatic = juce::ColourGradient(c, swap ? top : bottom,
                                         Foreground().GetColour().withAlpha(juce::uint8(51)),
                                         swap ? bottom : top, false);
    }
    // A size between 0 and 1 bends the linear fade by adding nine stops. Size 0.5 gives power 2:
    // the stop at 0.1 gets alpha 0.9 squared, 0.81, and the one at 0.9 gets 0.01. Smaller sizes
    // fade faster, up to power 8, which is reached at size 0.125.
    const float size = Background().GetGradient().size;
    if (size > 0.0f && size < 1.0f) {
        const float power = std::min(1.0f / size, 8.0f);
        for (int i = 1; i <= 9; ++i) {
            const float fraction = static_cast<float>(i) / 10.0f;
            automatic.addColour(1.0 - fraction, c.withAlpha(std::pow(fraction, power)));
        }
    }
    g.setGradientFill(automatic);
}

// Called once for the track and once for the value bar; valueBar says which, and each shadow's
// position setting decides whether it takes part in that call.
void SoftBar::DrawBarShadows(juce::Graphics& g, juce::Rectangle<float> area, float corner,
                             bool valueBar) const
{
    const auto allows = [valueBar](BarShadowPosition position) {
        return position == BarShadowPosition::All ||
               (position == BarShadowPosition::Foreground && valueBar) ||
               (position == BarShadowPosition::Background && !valueBar);
    };
    // Both shadows follow the same rounded outline as the fill, so area and corner must be the
    // ones used for filling.
    juce::Path path;
    path.addRoundedRectangle(area, corner);
    if (mInnerShadow.enabled && allows(mInnerShadowPosition))
        mInnerShadow.DrawForPath(GetScaleFactor(), g, path);
    if (mDropShadow.enabled && allows(mDropShadowPosition))
        mDropShadow.DrawForPath(GetScaleFactor(), g, path);
}

// The shadows come after the fill so that the inner shadow is not painted over.
void SoftBar::DrawBackground(juce::Graphics& g, juce::Rectangle<float> inner, float corner,
                             juce::Colour colour)
{
    g.setColour(colour);
    g.fillRoundedRectangle(inner, corner);
    DrawBarShadows(g, inner, corner, false);
}

// Decides when the hover colours of track and bar apply: behaviour 0 while the pointer is in the
// main zone, 1 while it is in a feature's zone, and any other number while the slider is hovered
// or dragged, whatever the zone.
bool SoftBar::HoverLookApplies() const
{
    switch (mHoverBehaviour) {
        case 0:
            return mMouseZone == BarMouseZone::Main;
        case 1:
            return mMouseZone == BarMouseZone::Feature;
        default:
            return IsHovered() || mDragged;
    }
}

void SoftBar::DrawBorder(juce::Graphics& g, juce::Rectangle<float> inner)
{
    const float thickness = HasBorder() ? Border().GetThickness() : 0.0f;
    // Written as a negation so that a thickness that is not a number also draws no border.
    if (!(thickness > 0.0f))
        return;
    // The border's hover colour depends on the main zone alone, not on the hover behaviour.
    const juce::Colour colour = mMouseZone == BarMouseZone::Main && IsSet(mBorderHoverColour)
                                    ? mBorderHoverColour
                                    : Border().GetColour();
    // A positive but very thin border is raised to 0.1, whereas exactly 0 has already returned
    // above.
    DrawBorderWith(g, std::max(thickness, 0.1f), colour, inner);
}

// Paints from back to front: track, value bar, centre line, border, learn highlight, disabled
// cover. Later layers hide earlier ones, so the order decides what stays visible.
void SoftBar::Draw(juce::Graphics& g)
{
    const int painted = GetPaintedParameterId();
    // A negative value would give a bar of negative length, so it is drawn as 0.
    const float v = std::max(0.0f, GetDisplayedValue(painted));
    const juce::Rectangle<float> inner = GetInnerBar();
    const float corner = GetRoundedCornersSize();
    const bool hover = HoverLookApplies();

    const juce::Colour hoverColour = HoverDrawable().Background().GetColour();
    const juce::Colour background = Background().GetColour();
    DrawBackground(g, inner, corner, hover && IsSet(hoverColour) ? hoverColour : background);
    if (inner.getWidth() > 0.0f && inner.getHeight() > 0.0f)
        DrawBackground(g, inner, corner,
                       mMouseZone == BarMouseZone::Feature && IsSet(hoverColour) ? hoverColour : background);

    // Must stand directly before the value bar: the track has just set its own colour on the same
    // graphics context, and DrawValueBar sets none.
    SetBarFill(g, inner, hover && IsSet(mBarHoverColour) ? mBarHoverColour : Foreground().GetColour());
    // The argument is evaluated first, so the bar is filled and then gets its shadows on exactly
    // the rectangle it covered. Display state 2 leaves out the bar and its shadows but keeps the
    // other layers.
    if (mDisplayState != 2)
        DrawBarShadows(g, DrawValueBar(g, inner, v, corner), corner, true);

    // The line is centred on the component's middle, half its thickness to each side. With
    // inner-center it is as long as the inner bar is deep, otherwise it crosses the whole
    // component. An unset centre colour has zero alpha, so nothing shows.
    const float s = GetScaleFactor() * mCentreThickness;
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    g.setColour(mCentreColour);
    if (mHorizontal == 1)
        g.fillRoundedRectangle(w / 2.0f - s / 2.0f, mInnerCentre ? inner.getY() : 0.0f, s,
                               mInnerCentre ? inner.getHeight() : h, corner);
    else
        g.fillRoundedRectangle(mInnerCentre ? inner.getX() : 0.0f, h / 2.0f - s / 2.0f,
                               mInnerCentre ? inner.getWidth() : w, s, corner);

    DrawBorder(g, inner);
    if (ReactsToMouse() && DeclarativeUI::PaintLearnHighlight(GetMidiAssignable(painted), g))
        g.fillRect(inner);
    // Comes last so that the disabled colour lies over everything painted inside the inner bar.
    if (!isEnabled() && IsSet(GetDisabledColour())) {
        g.setColour(GetDisabledColour());
        g.fillRect(inner);
    }
}

// Feature hooks. The alpha argument scales the colour's opacity.

void SoftBar::DrawValueSpan(juce::Graphics& g, float start, float length, juce::Colour colour, float alpha,
                            bool mirrored)
{
    g.setColour(colour.withMultipliedAlpha(alpha));
    // A span without length has no bar to show, so a marker takes its place, unless a gap is set.
    if (length == 0.0f) {
        if (mSpanGap == 0.0f)
            DrawValueMarker(g, start, colour, alpha, -1.0f);
    } else {
        DrawSpanBar(g, start, length, mSpanThickness);
        // The mirrored half runs from the same start in the opposite direction, at half the
        // thickness unless equal thickness is asked for.
        if (mirrored)
            DrawSpanBar(g, start, -length, mBipolarEqualThickness ? mSpanThickness : mSpanThickness / 2.0f);
    }
    if (mShowSpanOutline)
        DrawSpanOutline(g, start, length);
}

// Start and length are fractions of the inner bar, and a negative length runs towards lower
// values. With an inner width of 100, scale 1 and a span gap of 4, the gap is 0.02: start 0.5 and
// length 0.3 fill 52 to 80, and length -0.3 fills 20 to 48.
void SoftBar::DrawSpanBar(juce::Graphics& g, float start, float length, float thickness)
{
    const juce::Rectangle<float> inner = GetInnerBar();
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const bool horizontal = mHorizontal == 1;
    // Half the span gap, converted from pixels to a fraction of the inner bar, because start and
    // length are fractions too.
    const float gap = GetScaleFactor() * mSpanGap * 0.5f /
                      (horizontal ? inner.getWidth() : inner.getHeight());
    float s = start;
    float l = length;
    if (l > 0.0f) {
        // The gap is taken from the start side, so the far end stays where it was. At least 0.01
        // remains, which keeps a short span visible and its direction intact.
        l = std::max(l - gap, 0.01f);
        s += gap;
    } else {
        l = std::min(l + gap, -0.01f);
        s -= gap;
    }
    // Turns a backward span into a forward one over the same stretch, so that the lower end comes
    // first in the calculations below.
    if (l < 0.0f) {
        s += l;
        l = -l;
    }
    juce::Rectangle<float> band;
    if (horizontal) {
        const float bh = inner.getHeight() * thickness;
        // The two ends are clamped separately, so a span reaching past the bar is cut at the edge
        // and not shifted or squeezed.
        const float x1 = std::clamp(inner.getWidth() * s, 0.0f, inner.getWidth());
        const float x2 = std::clamp(inner.getWidth() * (s + l), 0.0f, inner.getWidth());
        band = {inner.getX() + x1, (h - bh) / 2.0f, x2 - x1, bh};
    } else {
        const float bw = inner.getWidth() * thickness;
        // The higher value lies nearer the top, so the span's end gives the upper edge and its
        // start the lower one.
        const float y1 = std::clamp(inner.getHeight() * (1.0f - s - l), 0.0f, inner.getHeight());
        const float y2 = std::clamp(inner.getHeight() * (1.0f - s), 0.0f, inner.getHeight());
        band = {(w - bw) / 2.0f, inner.getY() + y1, bw, y2 - y1};
    }
    g.fillRoundedRectangle(band, GetRoundedCornersSize());
}

// Draws a line one pixel high at half the component's height, from each end of the inner bar up to
// the span. With an inner bar from 0 to 100, start 0.3 and length 0.4, the lines cover 0 to 30 and
// 70 to 100. A side with no room gets no line.
void SoftBar::DrawSpanOutline(juce::Graphics& g, float start, float length)
{
    const juce::Rectangle<float> inner = GetInnerBar();
    const float m = length <= 0.0f ? GetScaleFactor() * mSpanGap * 0.5f : 0.0f;
    const float y = static_cast<float>(getHeight()) / 2.0f - 0.5f;
    const float leftEnd = inner.getX() + inner.getWidth() * start - m;
    if (leftEnd > inner.getX())
        g.fillRect(inner.getX(), y, leftEnd - inner.getX(), 1.0f);
    const float rightStart = inner.getX() + (start + length) * inner.getWidth() + m;
    if (rightStart < inner.getRight())
        g.fillRect(rightStart, y, inner.getRight() - rightStart, 1.0f);
}

void SoftBar::DrawValueInterval(juce::Graphics& g, float from, float to, juce::Colour colour, float alpha,
                                bool)
{
    // A reversed interval draws nothing; the ends are not swapped.
    if (from > to)
        return;
    // Parts outside 0 to 1 are cut off, so the frame stays on the inner bar.
    const float f = std::clamp(from, 0.0f, 1.0f);
    const float t = std::clamp(to, 0.0f, 1.0f);
    const juce::Rectangle<float> inner = GetInnerBar();
    if (inner.getWidth() <= 0.0f || inner.getHeight() <= 0.0f)
        return;
    const float border = Border().GetThickness();
    // The frame takes the border's thickness, at least 0.1; without a border it is 1, so the
    // interval can still be seen.
    const float thickness = border > 0.0f ? std::max(border, 0.1f) : 1.0f;
    juce::Colour shown = colour.withMultipliedAlpha(alpha);
    if (!isEnabled())
        shown = shown.overlaidWith(GetDisabledColour());
    g.setColour(shown);
    // For an inner bar from 0 to 100, an interval of 0.2 to 0.6 frames 20 to 60 horizontally.
    // Vertically it frames 40 to 80 from the top, since the upper value gives the top edge.
    const juce::Rectangle<float> area =
        mHorizontal == 1 ? juce::Rectangle<float>::leftTopRightBottom(
                               inner.getX() + inner.getWidth() * f, inner.getY(),
                               inner.getX() + inner.getWidth() * t, inner.getBottom())
                         : juce::Rectangle<float>::leftTopRightBottom(
                               inner.getX(), inner.getY() + (1.0f - t) * inner.getHeight(), inner.getRight(),
                               inner.getY() + (1.0f - f) * inner.getHeight());
    g.drawRect(area, thickness);
}

// The marker's own size is taken off its travel, so it does not stick out: on an inner bar from 0
// to 100 a marker of 4 lies at 96 to 100 for value 1. Values outside the range stop at the ends.
// Drawing and repainting both use these bounds and so agree on the area.
juce::Rectangle<float> SoftBar::GetMarkerBounds(float value) const
{
    const juce::Rectangle<float> inner = GetInnerBar();
    const float m = GetScaleFactor() * mMarkerSize;
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (mHorizontal == 1)
        return {inner.getX() + (inner.getWidth() - m) * v, inner.getY(), m, inner.getHeight()};
    return {inner.getX(), inner.getY() + (inner.getHeight() - m) * (1.0f - v), inner.getWidth(), m};
}

void SoftBar::DrawValueMarker(juce::Graphics& g, float value, juce::Colour colour, float alpha, float)
{
    const juce::Rectangle<float> marker = GetMarkerBounds(value);
    g.setColour(colour.withMultipliedAlpha(alpha));
    // A corner radius above half the shorter side would not fit a thin marker, so it is limited to
    // that.
    g.fillRoundedRectangle(
        marker, std::min(GetRoundedCornersSize(), std::min(marker.getWidth(), marker.getHeight()) / 2.0f));
}

// Both places need painting: the old one to remove the marker, the new one to show it. The bounds
// are rounded outwards so that partly covered pixels are included.
void SoftBar::RepaintValueChange(float oldValue, float newValue)
{
    repaint(GetMarkerBounds(oldValue).getSmallestIntegerContainer());
    repaint(GetMarkerBounds(newValue).getSmallestIntegerContainer());
}

void SoftBar::DrawValueBand(juce::Graphics& g, const ValueBand& band, juce::Colour colour, float alpha,
                            float value2)
{
    // A reversed band is skipped altogether, its marker included.
    if (band.from > band.to)
        return;
    // Limited to 255 before the cast, because a larger number would wrap around in eight bits:
    // alpha 200 with factor 1.5 is 300 and becomes 255, not 44.
    const auto scaledAlpha = [&colour](float factor) {
        return static_cast<juce::uint8>(std::min(255, juce::roundToInt(colour.getAlpha() * factor)));
    };
    const juce::Rectangle<float> inner = GetInnerBar();
    // Cuts the two ends off an extent and returns what remains, with the first cut in offset. For
    // extent 200 and a band from 0.25 to 0.75, offset is 50 and the result is 150 - 50 = 100. The
    // limits keep the result from going below zero when an end lies outside 0 to 1.
    const auto along = [&](float extent, float& offset) {
        const float startCut = std::min(extent * band.from, extent);
        offset = startCut;
        return (extent - startCut) - std::min(extent * (1.0f - band.to), extent - startCut);
    };
    juce::Rectangle<float> area;
    juce::Point<float> startPoint;
    juce::Point<float> endPoint;
    float offset = 0.0f;
    if (mHorizontal == 1) {
        const float width = along(inner.getWidth(), offset);
        area = {inner.getX() + offset, inner.getY(), width, inner.getHeight()};
        startPoint = area.getTopLeft();
        endPoint = area.getTopRight();
    } else {
        const float height = along(inner.getHeight(), offset);
        // The offset returned above belongs to the lower end, so the top edge is worked out from
        // the upper end of the band.
        const float y = inner.getY() +
                        std::min(inner.getHeight() * (1.0f - band.to), inner.getHeight() - offset);
        area = {inner.getX(), y, inner.getWidth(), height};
        // The gradient starts at the bottom, so alpha1 stays with the band's lower value, as on
        // the left of a horizontal bar.
        startPoint = {inner.getX(), area.getBottom()};
        endPoint = {inner.getX(), area.getY()};
    }
    g.setGradientFill(juce::ColourGradient(colour.withAlpha(scaledAlpha(band.alpha1)), startPoint,
                                           colour.withAlpha(scaledAlpha(band.alpha2)), endPoint, false));
    g.fillRoundedRectangle(
        area, std::min(GetRoundedCornersSize(), std::min(area.getWidth(), area.getHeight()) / 2.0f));
    // Drawn after the band so that the marker lies on top of it.
    DrawValueMarker(g, band.value, colour, alpha, value2);
}

// Mouse zones.

bool SoftBar::HandleMouseHook(int, const juce::MouseEvent&, int& paramId)
{
    // While the pointer is in the main zone, the mouse acts on the main parameter whatever id came
    // in. In the other zones the id is left as it is.
    if (mMouseZone == BarMouseZone::Main)
        paramId = GetMainParameterId();
    return false;
}

// The zone is worked out on each move, since the position alone can change it.
void SoftBar::mouseMove(const juce::MouseEvent& e)
{
    ISlider::mouseMove(e);
    UpdateMouseZone(e);
}

void SoftBar::mouseExit(const juce::MouseEvent& e)
{
    ISlider::mouseExit(e);
    // Must be cleared before the cursor update, which reads the zone and also repaints without the
    // hover look.
    mMouseZone = BarMouseZone::None;
    UpdateMouseCursor();
}

// Asks the mouse hook which parameter lies under the pointer and derives the zone from the answer.
// The result steers the cursor, the hover colours and, through HandleMouseHook, later mouse
// actions.
void SoftBar::UpdateMouseZone(const juce::MouseEvent& e)
{
    const int main = GetMainParameterId();
    int paramId = main;
    const BarMouseZone kept = mMouseZone;
    // The hook answers with the main parameter while the zone is Main, so with the old zone in
    // place the pointer could never leave it. The zone is put back afterwards because the
    // comparison at the end needs the previous one.
    mMouseZone = BarMouseZone::None;
    HandleMouseHook(kMove, e, paramId);
    mMouseZone = kept;
    BarMouseZone zone = BarMouseZone::None;
    if (paramId == main) {
        // No feature claimed the position, so it is the main zone over the inner bar and no zone
        // beside it.
        if (GetInnerBar().getSmallestIntegerContainer().contains(e.getPosition()))
            zone = BarMouseZone::Main;
    } else {
        // A feature claimed the position, but the main value's handle takes precedence where it
        // lies under the pointer. A handle size of 0 turns this off.
        const float m = GetDisplayedValue(main);
        const bool onHandle = mMainHandleSize > 0.0f &&
                              GetValueBounds(m, GetScaleFactor() * mMainHandleSize).contains(e.position);
        zone = onHandle ? BarMouseZone::Main : BarMouseZone::Feature;
    }
    mLastParamId = zone == BarMouseZone::Main ? main : paramId;
    // Cursor and repaint are needed only when the zone changes, not on each mouse move.
    if (zone != mMouseZone) {
        mMouseZone = zone;
        UpdateMouseCursor();
    }
}

void SoftBar::UpdateMouseCursor()
{
    if (ReactsToMouse() && mMouseZone == BarMouseZone::Feature)
        setMouseCursor(mHorizontal == 1 ? juce::MouseCursor::LeftRightResizeCursor
                                        : juce::MouseCursor::UpDownResizeCursor);
    else
        setMouseCursor(juce::MouseCursor::NormalCursor);
    // The hover colours depend on the zone, so a new zone needs a repaint even when the cursor
    // stays the same.
    repaint();
}

// Slots and attributes.

void SoftBar::SetForegroundGradientColour(const std::string& text)
{
    // The text is parsed completely before the stops are replaced, so a bad text is logged and the
    // old gradient stays, without a repaint.
    try {
        Foreground().EditGradient().stops = Gradient::ParseColourStops(text, mColourContext.get());
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "Error on parsing gradient color ", text, " : ", error.what());
        return;
    }
    repaint();
}

bool SoftBar::RegisterSlotOnDemand(const std::string& name)
{
    using TextSlot = void(const std::string&);
    // A slot is registered when its name is first asked for. Names not handled here go on to the
    // base class, whose result is returned.
    if (name == "ShowSpanOutline") {
        RegisterSlot<void(int)>(name, [this](int show) {
            mShowSpanOutline = show != 0;
            repaint();
        });
    } else if (name == "SetBorderHoverColor" || name == "SetCenterColor") {
        // The reference is bound to the bar's member, so capturing it by reference in the slot
        // stays valid after this function returns, for as long as the bar itself exists.
        juce::Colour& field = name == "SetBorderHoverColor" ? mBorderHoverColour : mCentreColour;
        RegisterSlot<TextSlot>(name, [this, &field](const std::string& text) {
            field = AColour::HexToColourOrTransparent(text);
            repaint();
        });
    } else if (name == "SetForegroundGradientColor") {
        RegisterSlot<TextSlot>(name, [this](const std::string& text) { SetForegroundGradientColour(text); });
    } else {
        return SmartComponent::RegisterSlotOnDemand(name);
    }
    return true;
}

// A "softbar" table entry on a field that the accessor finds in the bar; a changed value is
// stored and the bar repaints.
template <typename T>
struct SoftBarField {
    template <typename Access>
    static AttributesHolder::AttributeDescriptor Make(T defaultValue, Access access)
    {
        AttributesHolder::AttributeDescriptor descriptor;
        // The kind is taken from the stored default, so the two cannot disagree.
        descriptor.defaultValue = AttributeValue(Stored(defaultValue));
        descriptor.kind = descriptor.defaultValue.Kind();
        descriptor.getter = [access](const AttributesHolder& holder) {
            // The accessor wants a bar it may change, as the setter shares it; the getter merely
            // reads, so the const_cast changes nothing. The cast to a reference throws for a
            // holder that is not a SoftBar.
            return AttributeValue(Stored(access(const_cast<SoftBar&>(dynamic_cast<const SoftBar&>(holder)))));
        };
        descriptor.setter = [access](AttributesHolder& holder, const AttributeValue& value) {
            auto& bar = dynamic_cast<SoftBar&>(holder);
            T& field = access(bar);
            // Converted to the field's type before comparing, so a value that ends up equal causes
            // no repaint.
            const T converted = AttributeValueAs<T>(value);
            if (field == converted)
                return;
            field = converted;
            bar.repaint();
        };
        return descriptor;
    }
    // Attribute values hold an enumeration as its integer, so the shadow positions go through here
    // as numbers.
    static auto Stored(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            return static_cast<int>(value);
        else
            return value;
    }
};

namespace {

template <typename T, typename Access>
AttributesHolder::AttributeDescriptor BarEntry(T defaultValue, Access access)
{
    return SoftBarField<T>::Make(defaultValue, access);
}

// An offset of 3 and -2 becomes "3,-2". No offset at all becomes the empty text, which is also the
// attribute's default.
std::string OffsetText(const ShadowEffect& shadow)
{
    return shadow.offsetX == 0 && shadow.offsetY == 0
               ? std::string()
               : std::to_string(shadow.offsetX) + "," + std::to_string(shadow.offsetY);
}

// The "x,y" offset text; anything else leaves the offset as it is.
void SetOffsetText(ShadowEffect& shadow, const std::string& text)
{
    // A text without a comma is ignored silently, while one that std::stoi cannot read is logged.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return;
    try {
        shadow.offsetX = std::stoi(text.substr(0, comma));
        shadow.offsetY = std::stoi(text.substr(comma + 1));
    } catch (const std::exception&) {
        LOG_ERROR("gui", "Bad shadow offset '", text, "'");
    }
}

}  // namespace

const AttributesHolder::AttributeTable& SoftBar::GetAttributesTable() const
{
    // Built on the first call and shared by later ones. The entries receive the bar as an
    // argument, so none of them is tied to the object that built the table; that object is used
    // just to get the base table.
    static const AttributeTable table = [this] {
        AttributeTable built(ISlider::GetAttributesTable(), std::string(kViewName));
        using Bar = SoftBar;
        // These entries write the fields directly. GetInnerBar multiplies the two inner sizes by
        // the component's size, so a value set after loading is a fraction, not a number of
        // pixels.
        built.AddAttribute("inner-width", BarEntry(1.0f, [](Bar& b) -> float& { return b.mInnerWidth; }))
            .AddAttribute("inner-height", BarEntry(1.0f, [](Bar& b) -> float& { return b.mInnerHeight; }))
            .AddAttribute("bipolar", BarEntry(false, [](Bar& b) -> bool& { return b.mBipolar; }))
            .AddAttribute("bipolar-equal-thickness",
                          BarEntry(false, [](Bar& b) -> bool& { return b.mBipolarEqualThickness; }))
            .AddAttribute(
                "bar-hover-color",
                BarEntry(juce::Colour(kNoColour), [](Bar& b) -> juce::Colour& { return b.mBarHoverColour; }))
            .AddAttribute("center-color", BarEntry(juce::Colour(kNoColour),
                                                   [](Bar& b) -> juce::Colour& { return b.mCentreColour; }))
            .AddAttribute("inner-center", BarEntry(false, [](Bar& b) -> bool& { return b.mInnerCentre; }))
            .AddAttribute("center-thickness",
                          BarEntry(1.0f, [](Bar& b) -> float& { return b.mCentreThickness; }))
            .AddAttribute("full-position", BarEntry(true, [](Bar& b) -> bool& { return b.mFullPosition; }))
            .AddAttribute("span-thickness", BarEntry(1.0f, [](Bar& b) -> float& { return b.mSpanThickness; }))
            .AddAttribute("border-hover-color",
                          BarEntry(juce::Colour(kNoColour),
                                   [](Bar& b) -> juce::Colour& { return b.mBorderHoverColour; }))
            .AddAttribute("hover-behavior", BarEntry(0, [](Bar& b) -> int& { return b.mHoverBehaviour; }))
            .AddAttribute("reverse-bar-drawing",
                          BarEntry(false, [](Bar& b) -> bool& { return b.mReverseBarDrawing; }))
            .AddAttribute("bar-inner-shadow-position", BarEntry(
                                                           BarShadowPosition::All, [](Bar & b) -> auto& {
                                                               return b.mInnerShadowPosition;
                                                           }))
            .AddAttribute("bar-drop-shadow-position", BarEntry(
                                                          BarShadowPosition::All, [](Bar & b) -> auto& {
                                                              return b.mDropShadowPosition;
                                                          }));
        // A pointer to member lets one set of entries serve both shadows, with the prefix making
        // the names differ.
        for (const auto& [prefix, shadowMember] :
             {std::pair{"bar-drop-", &Bar::mDropShadow}, std::pair{"bar-inner-", &Bar::mInnerShadow}}) {
            // Copied: clang 14 cannot capture a structured binding.
            const auto member = shadowMember;
            const std::string p(prefix);
            built
                .AddAttribute(p + "shadow",
                              BarEntry(false, [member](Bar& b) -> bool& { return (b.*member).enabled; }))
                .AddAttribute(
                    p + "shadow-color",
                    BarEntry(
                        juce::Colour(0xFF000000u), [member](Bar & b) -> auto& { return (b.*member).colour; }))
                .AddAttribute(p + "shadow-radius",
                              BarEntry(0.0f, [member](Bar& b) -> float& { return (b.*member).radius; }));
            // Put together by hand because one text stands for two integers, which the
            // single-field entries cannot express. Its setter repaints each time, without
            // comparing first.
            AttributeDescriptor offset;
            offset.kind = AttributeValue(std::string()).Kind();
            offset.defaultValue = std::string();
            offset.getter = [member](const AttributesHolder& holder) {
                return AttributeValue(OffsetText(dynamic_cast<const Bar&>(holder).*member));
            };
            offset.setter = [member](AttributesHolder& holder, const AttributeValue& value) {
                auto& bar = dynamic_cast<Bar&>(holder);
                SetOffsetText(bar.*member, value.AsString());
                bar.repaint();
            };
            built.AddAttribute(p + "shadow-offset", std::move(offset));
        }
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib
