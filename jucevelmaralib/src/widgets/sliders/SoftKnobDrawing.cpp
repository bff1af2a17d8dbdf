// How a softknob draws: its geometry, the arc primitive of every ring element, the layers, the
// centre disc and the value operations that features call.

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kPi = juce::MathConstants<float>::pi;
constexpr float kTwoPi = juce::MathConstants<float>::twoPi;
// The gap a mirrored span leaves on each side of its start.
constexpr float kMirrorGap = 0.0125f;

// Tells whether drawing with the colour would leave a mark. This differs from being set: a fully
// transparent colour can be a deliberate choice.
bool IsKnobColourVisible(juce::Colour colour)
{
    return colour.getAlpha() != 0;
}

// Compares the whole ARGB value with the marker for no colour, so an attribute given exactly that
// value reads as not set.
bool IsKnobColourSet(juce::Colour colour)
{
    return colour.getARGB() != SoftKnob::kNoColour;
}

// `top` composited over `bottom`.
juce::Colour Over(juce::Colour top, juce::Colour bottom)
{
    return bottom.overlaidWith(top);
}

juce::Colour WithAlphaTimes(juce::Colour colour, float factor)
{
    return colour.withAlpha(
        static_cast<juce::uint8>(std::min(255, juce::roundToInt(colour.getAlpha() * factor))));
}

}  // namespace

// Geometry.

bool SoftKnob::IsHoveredOrDragged() const
{
    // A drag keeps the hovered look when the pointer leaves the knob.
    return IsHovered() || mDragged;
}

float SoftKnob::HoverBlend(float plain, float hovered) const
{
    if (mHoverAnimation)
        return (1.0f - mHoverLevel) * plain + mHoverLevel * hovered;
    return IsHoveredOrDragged() ? hovered : plain;
}

// The halves are integer divisions, so a knob 81 pixels square has a base radius of 40 while
// Centre() lies at 40.5. Most other lengths here are shares of this radius, so they follow its
// hover change too.
float SoftKnob::KnobRadius() const
{
    return static_cast<float>(std::min(getWidth() / 2, getHeight() / 2)) * HoverBlend(mRadius, mHoverRadius);
}

float SoftKnob::CurrentRingThickness() const
{
    return HoverBlend(mRingThickness, mHoverRingThickness);
}

float SoftKnob::CurrentCenterSize() const
{
    return HoverBlend(mCenterSize, mHoverCenterSize);
}

// Maps 0 to -mLeftAngle and 1 to mAngle in a straight line, without limiting, so values outside 0
// to 1 land beyond the ends. With equal angles 0.5 is the top.
float SoftKnob::AngleOf(float value) const
{
    return (mAngle + mLeftAngle) * value - mLeftAngle;
}

// std::clamp requires -mLeftAngle not to exceed mAngle.
float SoftKnob::ClampedAngleOf(float value) const
{
    return std::clamp(AngleOf(value), -mLeftAngle, mAngle);
}

juce::Point<float> SoftKnob::Centre() const
{
    return {getWidth() / 2.0f, getHeight() / 2.0f};
}

// Angle 0 is the top and angles grow clockwise: half pi gives the point to the right. The cosine
// is negated because y grows downwards.
juce::Point<float> SoftKnob::PointAtAngle(float angle, float radius) const
{
    return Centre() + juce::Point<float>(radius * std::sin(angle), -radius * std::cos(angle));
}

juce::Point<float> SoftKnob::PointAt(float value, float radius) const
{
    return PointAtAngle(AngleOf(value), radius);
}

// The painted parameter drives the value arc and the centre text, while MainValue drives the
// needle, the icon and the outline gradient that follows the value. The two can differ when they
// come from different parameters.
float SoftKnob::PaintedValue()
{
    return std::clamp(GetDisplayedValue(GetPaintedParameterId()), 0.0f, 1.0f);
}

float SoftKnob::MainValue()
{
    return std::clamp(GetDisplayedValue(GetMainParameterId()), 0.0f, 1.0f);
}

// Growth since the initial height was recorded: 50 then and 100 now give 2. Without a recorded
// height the scale is 1, which also avoids a division by zero.
float SoftKnob::LoadScale() const
{
    return mInitialHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mInitialHeight) : 1.0f;
}

// Leaves the colour unchanged on an enabled knob or when the disabled colour is fully transparent.
juce::Colour SoftKnob::WithDisabledOverlay(juce::Colour colour) const
{
    if (!isEnabled() && IsKnobColourVisible(GetDisabledColour()))
        return Over(GetDisabledColour(), colour);
    return colour;
}

juce::Colour SoftKnob::LearnColour()
{
    return DeclarativeUI::GetLearnHighlightColour(GetMidiAssignable(GetPaintedParameterId()));
}

juce::Colour SoftKnob::ForegroundColour()
{
    return Foreground().GetColour();
}

juce::Colour SoftKnob::BackgroundColour()
{
    return Background().GetColour();
}

// Null when the current look and feel is of another class; callers then draw the same shape
// without its glow.
BaseLookAndFeel* SoftKnob::GlowLookAndFeel()
{
    return dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel());
}

// The arc primitive.

void SoftKnob::SetArcFill(juce::Graphics& g, const ArcStyle& style, float a0, float a1, float r,
                          bool reversed)
{
    if (style.gradient == nullptr) {
        g.setColour(style.colour);
        return;
    }
    const juce::Rectangle<float> bounds = getLocalBounds().toFloat();
    Gradient::Fill fill = style.gradient->ToColourGradient(bounds, style.colour);
    // Without fitting, the gradient spreads over the whole component. Fitting ties it to the ends
    // of this arc, so its colours move as the value changes.
    if (style.fitGradient) {
        const juce::Point<float> start = PointAtAngle(a0, r);
        const juce::Point<float> end = PointAtAngle(a1, r);
        // Stops of an angular gradient are shares of a full turn, so they are squeezed into the
        // part the arc covers. For an arc of half pi the turn is 0.25, and a stop at 0.5 moves to
        // 0.125.
        if (fill.type == Gradient::Angular) {
            juce::ColourGradient fitted = fill.gradient;
            fitted.clearColours();
            fitted.point1 = Centre();
            fitted.point2 = start;
            const double turn = std::abs(a1 - a0) / kTwoPi;
            for (int i = 0; i < fill.gradient.getNumColours(); ++i) {
                const double position = fill.gradient.getColourPosition(i);
                // A reversed arc was swapped to run clockwise, so its stops are mirrored to keep
                // the first colour where the arc was asked to begin. addColour inserts by
                // position, so the descending order does no harm.
                fitted.addColour((reversed ? 1.0 - position : position) * turn, fill.gradient.getColour(i));
            }
            fill.gradient = fitted;
        } else {
            fill.gradient.point1 = reversed ? end : start;
            fill.gradient.point2 = reversed ? start : end;
        }
    }
    SetGradientFill(g, fill, bounds);
}

void SoftKnob::DrawDiscreteDots(juce::Graphics& g, float end, float r)
{
    // A count from the attribute wins, and zero asks the painted parameter. One value would divide
    // by zero in the spacing below, so fewer than two draw nothing.
    int count = mRingDiscreteNbValues;
    if (count == 0)
        if (IParameterController* painted = GetParamController(GetPaintedParameterId()))
            count = painted->GetNbItems();
    // The attribute table and the parameter's item list are not bounded where they are read.
    count = std::min(count, kMaxRingDiscreteValues);
    // A continuous parameter (or a count below 2) has no dots to show.
    if (count < 2)
        return;
    // The first and last dots sit on the ends of the sweep: five values are 0.25 apart, and an end
    // of 0.5 shows three dots.
    const float spacing = 1.0f / static_cast<float>(count - 1);
    const float diameter = LoadScale() * mRingDiscreteValuesRadius;
    juce::Path dots;
    for (int k = 0; k < count; ++k) {
        const float value = static_cast<float>(k) * spacing;
        // The small tolerance keeps the dot at the current value when rounding puts it a hair
        // above the end.
        if (value > end + 1.0e-5f)
            break;
        dots.addEllipse(juce::Rectangle<float>(diameter, diameter).withCentre(PointAt(value, r)));
    }
    g.fillPath(dots);
}

void SoftKnob::DrawRingShadow(juce::Graphics& g, const ShadowEffect& shadow, const juce::Path& path,
                              float width, bool roundedEnds)
{
    // The centre line is first widened into a filled outline, so the shadow takes the shape of the
    // band and not of a thin line. The end style should match the stroke that it belongs to.
    juce::Path outline;
    juce::PathStrokeType(width, juce::PathStrokeType::mitered,
                         roundedEnds ? juce::PathStrokeType::rounded : juce::PathStrokeType::butt)
        .createStrokedPath(outline, path);
    shadow.DrawForPath(GetScaleFactor(), g, outline);
}

void SoftKnob::DrawArc(juce::Graphics& g, float start, float length, const ArcStyle& style)
{
    // Stopping on a radius of zero also protects the divisions by style.radius below.
    if (style.radius <= 0.0f || !IsKnobColourVisible(style.colour))
        return;
    // A negative length runs back from start: start 0.5 with length -0.2 becomes 0.3 with 0.2. The
    // direction is remembered because the gradient still needs it.
    const bool reversed = length < 0.0f;
    if (reversed) {
        start += length;
        length = -length;
    }
    float a0 = AngleOf(start);
    float a1 = AngleOf(start + length);
    if (style.clamp) {
        a0 = std::clamp(a0, -mLeftAngle, mAngle);
        a1 = std::clamp(a1, -mLeftAngle, mAngle);
    }
    // An empty arc draws nothing, except in discrete mode, where the dot at value 0 must still
    // appear.
    if (!mRingDiscrete && a0 == a1)
        return;
    const float r = KnobRadius() * style.radius;
    // Arcs are told apart by colour alone: one whose colour equals the foreground colour counts as
    // foreground when the shadow positions are checked below.
    const bool foreground = style.colour == ForegroundColour();
    const bool fullCircle = std::abs(mAngle - kPi) < 0.001f && std::abs(mLeftAngle - kPi) < 0.001f;
    // On a closed circle with wrapping, the arc can cross the seam in one piece, so the limits
    // applied above are undone. Other sweeps have a gap there and draw the overhang separately at
    // the end.
    if (fullCircle && mValueWrap) {
        a0 = AngleOf(start);
        a1 = AngleOf(start + length);
    }

    juce::Graphics::ScopedSaveState keep(g);
    SetArcFill(g, style, a0, a1, r, reversed);
    // Dots replace the arc entirely, and the shadows and the wrapped remainder are skipped with
    // it.
    if (mRingDiscrete) {
        DrawDiscreteDots(g, start + length, r);
        return;
    }
    const float scale = LoadScale();
    const float width = r * style.thickness;
    const juce::Point<float> centre = Centre();
    // Centre line of the band. With radius 1, thickness 0.4 and r at 100 it lies at 80, and the
    // stroke of 40 covers 60 to 100.
    const float middle = r * (1.0f - style.thickness / (2.0f * style.radius));
    juce::Path arc;
    arc.addCentredArc(centre.x, centre.y, middle, middle, 0.0f, a0, a1, true);
    BaseLookAndFeel* glowing = style.glow > 0.0f ? GlowLookAndFeel() : nullptr;
    if (mRingRoundedCorners) {
        const juce::PathStrokeType stroke(width, juce::PathStrokeType::mitered,
                                          juce::PathStrokeType::rounded);
        if (glowing != nullptr) {
            glowing->StrokePathWithGlowAndStrokeType(g, arc, scale * style.glow + width, style.colour,
                                                     stroke);
            // The glow call draws with the same graphics context and may leave another fill
            // behind, so the arc's own colour or gradient is set again before the stroke.
            SetArcFill(g, style, a0, a1, r, reversed);
        }
        g.strokePath(arc, stroke);
    } else {
        // Square ends are built as a closed ring segment, which can be filled or, for the border,
        // traced around its edge.
        juce::Path ring;
        AddRingSegment(ring, centre.x - r, centre.y - r, 2.0f * r, 2.0f * r, a0, a1,
                       1.0f - style.thickness / style.radius);
        if (style.fill) {
            if (glowing != nullptr) {
                glowing->FillPathWithGlow(g, ring, scale * style.glow, style.colour);
                SetArcFill(g, style, a0, a1, r, reversed);
            }
            g.fillPath(ring);
        } else {
            if (glowing != nullptr)
                glowing->StrokePathWithGlow(g, ring, style.strokeWidth, scale * style.glow, style.colour);
            g.strokePath(ring, juce::PathStrokeType(style.strokeWidth));
        }
    }
    // kAllArcs admits all arcs and kForegroundArcs just the foreground ones; another position
    // admits the arcs that are not foreground.
    const auto allowed = [foreground](int position) {
        return position == kAllArcs || (position == kForegroundArcs) == foreground;
    };
    if (mRingInnerShadow.enabled && allowed(mRingInnerShadowPosition))
        DrawRingShadow(g, mRingInnerShadow, arc, width, mRingRoundedCorners);
    if (mRingDropShadow.enabled && allowed(mRingDropShadowPosition))
        DrawRingShadow(g, mRingDropShadow, arc, width, mRingRoundedCorners);

    // Draws what runs past one end of an open sweep at the other end. Start -0.1 with length 0.3
    // adds 0.9 to 1; start 0.9 with length 0.3 adds 0 to 0.2 through a negative length. The
    // remainder carries neither gradient nor glow.
    if (mValueWrap && !fullCircle) {
        const ArcStyle rest{style.colour, style.radius, style.thickness};
        if (start < 0.0f)
            DrawArc(g, start + 1.0f, -start, rest);
        else if (start + length > 1.0f)
            DrawArc(g, start + length - 1.0f, 1.0f - (start + length), rest);
    }
}

void SoftKnob::AddRingSegment(juce::Path& path, float x, float y, float w, float h, float fromAngle,
                              float toAngle, float innerProportion)
{
    // innerProportion is the radius of the hole as a share of the outer radius, so 0.6 leaves the
    // outer 40 percent as the band.
    path.addPieSegment(x, y, w, h, fromAngle, toAngle, innerProportion);
}

// The layers.

void SoftKnob::Draw(juce::Graphics& g)
{
    // Later calls paint over earlier ones: image, end marks, outer outlines, track, border, value
    // arc, highlight. The centre is slotted in at one of three depths between them.
    const float t = CurrentRingThickness();
    const bool hovered = IsHoveredOrDragged();
    const bool enabled = isEnabled();
    DrawBackgroundImage(g);
    if (IsKnobColourVisible(mMaxAngleColour)) {
        // These marks sit outside the ring: with t at 0.4 the outer radius is 1.75 and the
        // thickness 0.6, so they span 1.15 to 1.75 knob radii.
        ArcStyle mark{mMaxAngleColour, 1.15f + 1.5f * t, 1.5f * t};
        mark.clamp = false;
        DrawArc(g, 0.0f, 0.016f, mark);
        DrawArc(g, 0.984f, 0.016f, mark);
    }
    const bool centreHovered = enabled && hovered && mZone != MouseZone::Ring;
    const juce::Colour centreColour = hovered ? mCenterHoverColour : mCenterColour;
    // Called at three depths, and the attributes pick the one that draws. When the shadow and the
    // disc share a depth, the shadow goes first so that the disc covers it.
    const auto centreLayer = [&](int position) {
        if (mCenterShadowPosition == position)
            DrawCenterShadow(g, hovered);
        if (mCenterPosition == position)
            DrawCenter(g, centreHovered);
    };
    centreLayer(kUnderEverything);
    DrawCenterOuterOutlines(g, hovered, centreColour);
    centreLayer(kOverOutlines);
    DrawRingTrack(g);

    // The state style supplies the border and the plain colour of the value arc, while the
    // gradient switch further down is read from Foreground().
    ADrawable& look = FindStateStyle();
    if (look.IsBorderVisible()) {
        const bool hoverBorder = enabled && hovered && mZone != MouseZone::Center &&
                                 IsKnobColourSet(mBorderHoverColour);
        ArcStyle border{hoverBorder ? mBorderHoverColour : look.Border().GetColour(), 1.0f, t};
        border.fill = false;
        border.strokeWidth = look.Border().GetThickness();
        // Very thin borders are raised to 0.1, while exactly zero is left as it is.
        if (border.strokeWidth > 0.0f && border.strokeWidth < 0.1f)
            border.strokeWidth = 0.1f;
        DrawArc(g, 0.0f, 1.0f, border);
    }

    if (mDisplayState != 2) {
        const float v = PaintedValue();
        ArcStyle value{
            hovered && IsKnobColourSet(mRingHoverColour) ? mRingHoverColour : look.Foreground().GetColour(),
            1.0f, t};
        value.glow = mSpanGlow;
        value.gradient = Foreground().GetUseGradient() ? &mRingGradient : nullptr;
        value.fitGradient = mRingGradientFit;
        // The sign of the length sets the direction. With v at 0.3, the bipolar arc runs from 0.5
        // back to 0.3 and the reversed one from 1 back to 0.3, so a fitted gradient begins at 0.5
        // or at 1.
        if (mBipolar)
            DrawArc(g, 0.5f, v - 0.5f, value);
        else if (mReverseRingDrawing)
            DrawArc(g, 1.0f, v - 1.0f, value);
        else
            DrawArc(g, 0.0f, v, value);
    }

    // The learn colour is the base and the hover colour goes on top, so both can show together.
    // Hovering the centre does not tint the ring, and hovering the ring does so if
    // mHoverColourOnRing is set.
    juce::Colour highlight = enabled ? LearnColour() : juce::Colour(kNoColour);
    if (enabled && hovered && (mZone == MouseZone::None || (mZone == MouseZone::Ring && mHoverColourOnRing)))
        highlight = Over(HoverDrawable().Background().GetColour(), highlight);
    // On a disabled knob neither of the colours above applies, and the overlay itself becomes the
    // highlight that tints the ring.
    highlight = WithDisabledOverlay(highlight);
    // A knob whose ring has neither a visible foreground nor a visible background gets no
    // highlight, as there would be no ring under it.
    if (IsKnobColourVisible(highlight) &&
        (IsKnobColourVisible(ForegroundColour()) || IsKnobColourVisible(BackgroundColour())))
        DrawArc(g, 0.0f, 1.0f, ArcStyle{highlight, 1.0f, t});
    centreLayer(kOverOutlinesRing);
}

void SoftKnob::DrawBackgroundImage(juce::Graphics& g)
{
    const juce::Image image = GetBackgroundImage();
    if (image.isValid())
        g.drawImage(image, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void SoftKnob::DrawRingTrack(juce::Graphics& g)
{
    const float t = CurrentRingThickness();
    const float from = mBackgroundSpanMin;
    const float span = mBackgroundSpanMax - mBackgroundSpanMin;
    const float o = mRingOutlineThickness;
    const juce::Colour rim = mRingOutlineColour;
    // Two wider arcs are laid under the track, which then hides their middle. With t at 0.4 and o
    // at 0.05 they cover 0.55 to 1 and 0.65 to 1.05, and the track 0.6 to 1, which leaves a rim of
    // 0.05 on both sides.
    if (o > 0.0f && !mRingOutline3D) {
        DrawArc(g, from, span, ArcStyle{rim, 1.0f, t + o});
        DrawArc(g, from, span, ArcStyle{rim, 1.0f + o, t});
    } else if (o > 0.0f) {
        Gradient bevel;
        bevel.type = Gradient::Angular;
        bevel.x0 = 0.5f;
        bevel.y0 = 0.5f;
        bevel.x1 = 0.5f;
        bevel.y1 = 1.0f;
        // Angles become shares of a turn counted from the bottom, where the gradient's second
        // point lies: the top gives 0.5 and minus pi gives 0.
        const float p0 = ClampedAngleOf(from) / kTwoPi + 0.5f;
        const float p1 = ClampedAngleOf(mBackgroundSpanMax) / kTwoPi + 0.5f;
        // The rim colour fades out and back twice over the span. For ends at 0.075 and 0.925, q is
        // 0.2125, so it is clear at 0.2875 and 0.7125 and full at 0.5.
        const float q = (p1 - p0) / 4.0f;
        const juce::Colour clear = rim.withAlpha(static_cast<juce::uint8>(0));
        bevel.stops = {{0.0f, rim}, {p0, rim},  {p0 + q, clear}, {p0 + 2.0f * q, rim}, {p0 + 3.0f * q, clear},
                       {p1, rim},   {1.0f, rim}};
        ArcStyle inside{rim, 1.0f, t + o};
        // The style just points at the local gradient, which must stay alive until both arcs are
        // drawn.
        inside.gradient = &bevel;
        DrawArc(g, from, 0.75f * span, inside);
        ArcStyle outside{rim, 1.0f + o, o + t};
        outside.gradient = &bevel;
        DrawArc(g, from + 0.75f * span, 0.25f * span, outside);
    }
    // Drawn last so that it covers the inner parts of the outline arcs.
    DrawArc(g, from, span, ArcStyle{BackgroundColour(), 1.0f, t});
}

// The centre.

void SoftKnob::DrawCenterShadow(juce::Graphics& g, bool hovered)
{
    if (!mCenterShadow && !(hovered && mCenterHoverShadow))
        return;
    const float rc = KnobRadius() * CurrentCenterSize();
    const float scale = GetScaleFactor();
    const int ox = juce::roundToInt(scale * mShadowOffsetXFactor);
    const int oy = juce::roundToInt(scale * mShadowOffsetYFactor);
    // An explicit size is scaled, otherwise the blur is the mean of the two offsets: 8 and 8 give
    // 8. The lower limit of 1 matters when the offsets are zero or negative, since
    // juce::DropShadow expects a positive radius.
    const int radius = mCenterShadowSize > 0.0f ? static_cast<int>(mCenterShadowSize * scale)
                                                : std::max(1, (ox + oy) / 2);
    juce::Path disc;
    disc.addEllipse(juce::Rectangle<float>(2.0f * rc, 2.0f * rc).withCentre(Centre()));
    juce::DropShadow(hovered ? mShadowHoverColour : mShadowColour, radius, {ox, oy}).drawForPath(g, disc);
}

void SoftKnob::DrawCenter(juce::Graphics& g, bool centerHovered)
{
    const juce::Colour learn = isEnabled() ? LearnColour() : juce::Colour(kNoColour);
    const juce::Colour colour = centerHovered ? mCenterHoverColour : mCenterColour;
    // A centre without a visible colour is still painted when its gradient has at least one
    // visible stop.
    const bool gradientShows =
        mCenterGradient &&
        std::any_of(mCenterGradientFill.stops.begin(), mCenterGradientFill.stops.end(),
                    [](const Gradient::ColourStop& stop) { return IsKnobColourVisible(stop.colour); });
    if (IsKnobColourVisible(colour) || gradientShows) {
        // The learn colour and then the disabled overlay are mixed in before the disc is drawn.
        // The same result is the base for the gradient and for the shading of the outline, so all
        // three change together.
        const juce::Colour fill = WithDisabledOverlay(Over(learn, colour));
        const float rc = KnobRadius() * CurrentCenterSize();
        const juce::Rectangle<float> disc = juce::Rectangle<float>(2.0f * rc, 2.0f * rc).withCentre(Centre());
        {
            juce::Graphics::ScopedSaveState keep(g);
            if (mCenterGradient)
                SetGradientFill(g, mCenterGradientFill.ToColourGradient(disc, fill), disc);
            else
                g.setColour(fill);
            g.fillEllipse(disc);
        }
        const juce::Image texture = mCenterNoise ? GetImageFromAttribute("center-noise-texture")
                                                 : juce::Image();
        if (texture.isValid()) {
            // The texture is drawn as a rectangle, so it is clipped to the disc; the saved state
            // drops the clip and the opacity afterwards.
            juce::Graphics::ScopedSaveState keep(g);
            juce::Path clip;
            clip.addEllipse(disc);
            g.reduceClipRegion(clip);
            g.setOpacity(mCenterNoiseAlpha);
            const juce::Rectangle<int> target = disc.getSmallestIntegerContainer();
            // Takes the top left part of the texture, no larger than the target: a disc of 60
            // pixels copies 60 by 60 from a 200 pixel texture at its own size, while a smaller
            // texture is stretched to fit.
            g.drawImage(texture, target.getX(), target.getY(), target.getWidth(), target.getHeight(), 0, 0,
                        std::min(target.getWidth(), texture.getWidth()),
                        std::min(target.getHeight(), texture.getHeight()));
        }
        if (mCenterOutline.thickness > 0.0f)
            DrawCenterOutline(g, mCenterOutline, mCenterOutline.thickness, fill, centerHovered);
    }
    // The text and the value are independent of the disc and appear even when it is invisible.
    DrawCenterText(g);
    DrawCenterValue(g, learn);
}

void SoftKnob::DrawCenterOuterOutlines(juce::Graphics& g, bool hovered, juce::Colour centerColour)
{
    // All three outlines are strokes on the same circle, so the wider ones go underneath and show
    // at the edges. Thicknesses of 0.05, 0.03 and 0.02 give strokes of 0.10 for the extra and 0.08
    // for the outer outline, and DrawCenter adds the 0.05 one.
    const float inner = mCenterOutline.thickness;
    const float outer = mCenterOuterOutline.thickness;
    if (mCenterExtraOutline.thickness > 0.0f)
        DrawCenterOutline(g, mCenterExtraOutline, mCenterExtraOutline.thickness + outer + inner, centerColour,
                          hovered);
    if (outer > 0.0f)
        DrawCenterOutline(g, mCenterOuterOutline, outer + inner, centerColour, hovered);
}

void SoftKnob::DrawCenterOutline(juce::Graphics& g, const OutlineFamily& family, float thickness,
                                 juce::Colour base, bool hovered)
{
    const float rc = KnobRadius() * CurrentCenterSize();
    juce::Graphics::ScopedSaveState keep(g);
    if (family.gradient) {
        // Contrast pulls channels towards white or black: at 0.1, k is about 0.909 and a channel
        // of 100 becomes 114 or 90. Zero leaves the colour unchanged, and a negative contrast can
        // overshoot, which the clamp in channel catches.
        const float k = 1.0f / (family.contrast + 1.0f);
        const auto channel = [](float x) { return static_cast<juce::uint8>(std::clamp(x, 0.0f, 255.0f)); };
        const auto lighter = [&](juce::Colour x) {
            const auto up = [&](juce::uint8 c) {
                return channel(static_cast<float>(static_cast<int>(255 - (255 - c) * k)));
            };
            return juce::Colour(up(x.getRed()), up(x.getGreen()), up(x.getBlue()), x.getAlpha());
        };
        const auto darker = [&](juce::Colour x) {
            const auto down = [&](juce::uint8 c) {
                return channel(static_cast<float>(static_cast<int>(c * k)));
            };
            return juce::Colour(down(x.getRed()), down(x.getGreen()), down(x.getBlue()), x.getAlpha());
        };
        const juce::Colour start = IsKnobColourSet(family.gradientStartColour) ? family.gradientStartColour
                                                                               : lighter(base);
        const juce::Colour end = IsKnobColourSet(family.gradientEndColour) ? family.gradientEndColour
                                                                           : darker(base);
        // gradientAngle counts in half turns, so 0.5 is a quarter turn. The start colour sits at
        // x0 and the end colour opposite; following the value turns the pair with the knob.
        const float x0 = family.gradientAngle * kPi +
                         ClampedAngleOf(family.gradientFollowValue ? MainValue() : 0.5f);
        g.setGradientFill(
            juce::ColourGradient(end, PointAtAngle(x0 + kPi, rc), start, PointAtAngle(x0, rc), false));
    } else {
        g.setColour(hovered ? family.hoverColour : family.colour);
    }
    // The stroke is a share of the disc radius and straddles its edge, half inside and half
    // outside.
    g.drawEllipse(juce::Rectangle<float>(2.0f * rc, 2.0f * rc).withCentre(Centre()), rc * thickness);
}

void SoftKnob::DrawCenterText(juce::Graphics& g)
{
    if (!mCenterTextDisplay)
        return;
    const float w = static_cast<float>(getWidth());
    const float height = mCenterTextSize < 0.0f ? w : mCenterTextSize * GetScaleFactor();
    juce::Graphics::ScopedSaveState keep(g);
    g.setFont(mCenterTextFont.withHeight(height));
    g.setColour(mCenterTextColour);
    const int painted = GetPaintedParameterId();
    const std::string text =
        mCenterTextDisplayValue
            ? GetValueDisplayText(painted, mCenterTextValueDisplayMapping, mCenterTextValueUnitDisplay, 1)
            : mCenterText;
    // The text turns about the knob's centre. The transform stays on the context until the saved
    // state above is restored.
    if (mCenterTextAutoRotate) {
        const juce::Point<float> centre = Centre();
        g.addTransform(juce::AffineTransform::rotation(ClampedAngleOf(PaintedValue()), centre.x, centre.y));
    }
    g.drawText(juce::String(text), juce::Rectangle<float>(0.0f, (getHeight() - height) / 2.0f, w, height),
               juce::Justification::centred, false);
}

void SoftKnob::DrawCenterValue(juce::Graphics& g, juce::Colour learn)
{
    // This colour switches the whole element: the icon is drawn in its own colour but also needs
    // this one to be set.
    if (!IsKnobColourSet(mCenterValueColour))
        return;
    const float v = MainValue();
    // The reach goes 5 percent past the disc's edge.
    const float s = KnobRadius() * CurrentCenterSize() * 1.05f;
    // The plain colour belongs to 0.5. At 0.25 it is mixed halfway with the minimum colour, at
    // 0.75 halfway with the maximum one.
    juce::Colour colour = v < 0.5f
                              ? mCenterValueColour.interpolatedWith(mCenterValueMinColour, 1.0f - 2.0f * v)
                              : mCenterValueColour.interpolatedWith(mCenterValueMaxColour, 2.0f * v - 1.0f);
    colour = WithDisabledOverlay(Over(learn, colour));
    juce::Graphics::ScopedSaveState keep(g);
    if (mCenterValueDisplayAsIcon) {
        const juce::Point<float> at = PointAt(v, s * mCenterValueIconPosition);
        const float height = mCenterValueIconSize < 0.0f ? static_cast<float>(getWidth())
                                                         : mCenterValueIconSize * GetScaleFactor();
        g.setFont(mIconFont.withHeight(height));
        g.setColour(mCenterValueIconColour);
        // Rotates about the icon's own position, so the icon stays on its circle and leans with
        // the value.
        g.addTransform(juce::AffineTransform::rotation(ClampedAngleOf(v), at.x, at.y));
        g.drawText(juce::String::fromUTF8(mCenterValueIconText.c_str()),
                   juce::Rectangle<float>(height, height).withCentre(at), juce::Justification::centred,
                   false);
        return;
    }
    juce::Path needle;
    // Runs from the outer end inwards: a start of 0 and a width of 0.6 draw from s to 0.4 s.
    needle.startNewSubPath(PointAt(v, (1.0f - mCenterValueStart) * s));
    needle.lineTo(PointAt(v, (1.0f - mCenterValueStart - mCenterValueWidth) * s));
    const float width = s * mCenterValueThickness;
    g.setColour(colour);
    g.strokePath(needle, juce::PathStrokeType(width, juce::PathStrokeType::mitered,
                                              mRoundedCenterValue ? juce::PathStrokeType::rounded
                                                                  : juce::PathStrokeType::butt));
    if (mCenterValueDropShadow.enabled)
        DrawRingShadow(g, mCenterValueDropShadow, needle, width, mRoundedCenterValue);
}

// Value operations of the features.

juce::Path SoftKnob::BandArc(float from, float to) const
{
    // The centre line of the ring, so that a stroke of the ring's thickness covers it exactly. The
    // ends are limited to the sweep.
    const float r = KnobRadius() * (1.0f - CurrentRingThickness() / 2.0f);
    const juce::Point<float> centre = Centre();
    juce::Path arc;
    arc.addCentredArc(centre.x, centre.y, r, r, 0.0f, ClampedAngleOf(from), ClampedAngleOf(to), true);
    return arc;
}

juce::Path SoftKnob::MarkerPath(float value) const
{
    // The width is split around the value. At an end of the sweep the outer half is cut off by
    // BandArc, so the marker is half as long there.
    return BandArc(value - mValueMarkerWidth / 2.0f, value + mValueMarkerWidth / 2.0f);
}

void SoftKnob::DrawValueSpan(juce::Graphics& g, float start, float length, juce::Colour colour, float alpha,
                             bool mirrored)
{
    const juce::Colour shown = WithDisabledOverlay(colour.withMultipliedAlpha(alpha));
    const float glow = isEnabled() && mZone == MouseZone::Ring ? mSpanHoverGlow : mSpanGlow;
    const float t = CurrentRingThickness();
    if (length != 0.0f) {
        // Centres the thinner span within the ring: t at 0.4 and an inner thickness of 0.133 give
        // an outer radius of 0.8665 and a band from 0.7335, around the ring's middle at 0.8.
        ArcStyle span{shown, 1.0f - (t - mInnerRingThickness) / 2.0f, mInnerRingThickness};
        span.glow = glow;
        if (!mirrored) {
            DrawArc(g, start, length, span);
        } else {
            const bool up = length > 0.0f;
            // The gap is taken from the length so that the far end stays put: start 0.5 with
            // length 0.2 draws 0.5125 to 0.7, and its mirror 0.4875 to 0.3. The limit of 0.01
            // keeps short spans visible and stops the sign from flipping.
            const float drawn = up ? std::max(length - kMirrorGap, 0.01f)
                                   : std::min(length + kMirrorGap, -0.01f);
            DrawArc(g, up ? start + kMirrorGap : start - kMirrorGap, drawn, span);
            ArcStyle side = span;
            side.colour = WithAlphaTimes(shown, mBipolarSideOpacity);
            DrawArc(g, up ? start - kMirrorGap : start + kMirrorGap, -drawn, side);
        }
    }
    // The outline follows the start and not the length, so it shows even for an empty span. A side
    // with no room beyond the gap is left out.
    if (mShowSpanOutline) {
        if (start > kMirrorGap)
            DrawSpanOutline(g, shown, 0.0f, start - kMirrorGap, glow);
        if (start < 1.0f - kMirrorGap)
            DrawSpanOutline(g, shown, start + kMirrorGap, 1.0f, glow);
    }
}

void SoftKnob::DrawSpanOutline(juce::Graphics& g, juce::Colour colour, float from, float to, float glow)
{
    const juce::Path arc = BandArc(from, to);
    // Without a glow, or without a look and feel that can draw one, control falls through to the
    // plain line.
    if (BaseLookAndFeel* glowing = glow > 0.0f ? GlowLookAndFeel() : nullptr) {
        glowing->StrokePathWithGlow(g, arc, 1.0f, LoadScale() * glow, colour);
        return;
    }
    g.setColour(colour);
    g.strokePath(arc, juce::PathStrokeType(1.0f));
}

void SoftKnob::DrawValueInterval(juce::Graphics& g, float from, float to, juce::Colour colour, float alpha,
                                 bool withMarks)
{
    if (from > to)
        return;
    const juce::Colour shown = WithDisabledOverlay(colour.withMultipliedAlpha(alpha));
    const float t = CurrentRingThickness();
    if (withMarks) {
        // The halo reaches 2t beyond the ring, but no further than the component's half size,
        // which is 1 / radius in knob radii. With t at 0.2 and a radius of 0.8 the outer limit is
        // 1.25 instead of 1.4.
        const float outer = std::min(1.0f + 2.0f * t, 1.0f / HoverBlend(mRadius, mHoverRadius));
        const float inner = 1.0f - 2.0f * t;
        ArcStyle halo{shown.withMultipliedAlpha(0.5f), (outer + inner) / 2.0f, 0.0f};
        // DrawArc multiplies the glow by LoadScale, so it is divided out here to keep the width in
        // pixels.
        halo.glow = KnobRadius() * (outer - inner) / LoadScale();
        DrawArc(g, from, to - from, halo);
    }
    // With a centre, the band takes half the space between the ring and the disc: t at 0.2 and a
    // centre size of 0.5 give 0.15. Otherwise it takes half the ring's thickness.
    const float k = mHasCenter ? (1.0f - t - CurrentCenterSize()) / 2.0f : t / 2.0f;
    DrawArc(g, from, to - from, ArcStyle{shown, 0.98f - t, k});
    // The marks start at 1.1 knob radii, so they need a knob smaller than its component. Clamping
    // is off so that a mark at the end of the sweep keeps its full width of 0.02.
    if (withMarks && mRadius < 1.0f) {
        ArcStyle mark{shown, 1.5f * k + 1.1f, 1.5f * k};
        mark.clamp = false;
        DrawArc(g, from - 0.01f, 0.02f, mark);
        DrawArc(g, to - 0.01f, 0.02f, mark);
    }
}

void SoftKnob::DrawValueMarker(juce::Graphics& g, float value, juce::Colour colour, float alpha, float)
{
    // The marker is a short arc along the ring, and a stroke as wide as the ring makes it cross
    // the whole band.
    const float width = KnobRadius() * CurrentRingThickness();
    g.setColour(WithDisabledOverlay(colour.withMultipliedAlpha(alpha)));
    g.strokePath(
        MarkerPath(value),
        mValueMarkerRounded
            ? juce::PathStrokeType(width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            : juce::PathStrokeType(width, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void SoftKnob::DrawValueBand(juce::Graphics& g, const ValueBand& band, juce::Colour colour, float alpha,
                             float value2)
{
    // The marker comes first and is drawn even when the band is empty; the band then lies over it.
    DrawValueMarker(g, band.value, colour, alpha, value2);
    if (band.to < band.from)
        return;
    const float r = KnobRadius();
    const float a0 = ClampedAngleOf(band.from);
    // Converts a value to a share of a full turn counted from the start of the band. With a sweep
    // of 5.34 radians, a band from 0.2 to 0.7 puts its last value at 0.425.
    const auto position = [&](float value) {
        return static_cast<double>(std::clamp((ClampedAngleOf(value) - a0) / kTwoPi, 0.0f, 1.0f));
    };
    Gradient::Fill fill;
    fill.type = Gradient::Angular;
    fill.gradient.point1 = Centre();
    fill.gradient.point2 = PointAtAngle(a0, r);
    fill.gradient.clearColours();
    // The colour rises from alpha1 at the start to full at the value and falls to alpha2 at the
    // end. The last stop holds alpha2 for the rest of the turn.
    fill.gradient.addColour(0.0, WithAlphaTimes(colour, band.alpha1));
    fill.gradient.addColour(position(band.value), colour);
    fill.gradient.addColour(position(band.to), WithAlphaTimes(colour, band.alpha2));
    fill.gradient.addColour(1.0, WithAlphaTimes(colour, band.alpha2));
    juce::Path stroked;
    juce::PathStrokeType(r * CurrentRingThickness()).createStrokedPath(stroked, BandArc(band.from, band.to));
    juce::Graphics::ScopedSaveState keep(g);
    SetGradientFill(g, fill, stroked.getBounds());
    g.fillPath(stroked);
}

void SoftKnob::RepaintValueChange(float oldValue, float newValue)
{
    // The path bounds describe a bare line, so they are widened to take in the stroke. Both the
    // old and the new marker areas are repainted, which erases the one and shows the other.
    const float grow = KnobRadius() * CurrentRingThickness();
    for (float value : {oldValue, newValue})
        repaint(MarkerPath(value).getBounds().expanded(grow).getSmallestIntegerContainer());
}

void SoftKnob::RepaintValueRange(const float* intervalA, const float* intervalB)
{
    const float r = KnobRadius() * (1.0f - CurrentRingThickness() / 2.0f);
    const float grow = KnobRadius() * CurrentRingThickness() / 2.0f + 3.0f;
    const float turn = mAngle + mLeftAngle;
    // Values at which the arc points straight left and straight right, with 0.5 for the top of a
    // symmetric sweep. At 2.67 radians on both sides they are about 0.206, 0.5 and 0.794.
    const float extremes[] = {(-kPi / 2.0f + mLeftAngle) / turn, 0.5f, (kPi / 2.0f + mLeftAngle) / turn};
    // An interval is two floats in either order. The extremes inside it are added to the box so
    // that it takes in the bulge of the arc between its ends.
    const auto area = [&](const float* interval) {
        const float from = std::min(interval[0], interval[1]);
        const float to = std::max(interval[0], interval[1]);
        juce::Rectangle<float> box = BandArc(from, to).getBounds();
        for (float value : extremes)
            if (value >= from && value <= to)
                box = box.getUnion(juce::Rectangle<float>(1.0f, 1.0f).withCentre(PointAt(value, r)));
        return box.expanded(grow);
    };
    // The old and new areas are joined into one rectangle, which also covers what lies between
    // them.
    repaint(area(intervalA).getUnion(area(intervalB)).getSmallestIntegerContainer());
}

}  // namespace Velmara::JuceVelmaraLib
