// The function editor's layout and software painting: the grid, the curve and the selection.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

void VerticalLine(juce::Graphics& g, float x, float top, float height)
{
    // A border of thickness 1 on a box 2 wide fills it completely. The given x is the left edge of
    // the line, not its centre.
    g.drawRect(juce::Rectangle<float>(x, top, 2.0f, height), 1.0f);
}

void HorizontalLine(juce::Graphics& g, float left, float y, float width)
{
    g.drawRect(juce::Rectangle<float>(left, y, width, 2.0f), 1.0f);
}

}  // namespace

void FunctionEditor::LayoutOwnedChildren()
{
    // Half a scaled point size is kept free on each side, so a point centred on the edge of the
    // function's range is not cut off. A point size of 40 at scale 1 gives a margin of 20.
    const float margin = static_cast<float>(mAttributes.pointSize) * GetScaleFactor() * 0.5f;
    // The screen mapping has to be current before the steps below: the pin size comes from its
    // draw height, and the curve and grid use its margins.
    mScreen = {static_cast<float>(getWidth()), static_cast<float>(getHeight()), margin};
    SyncViews();
    const auto pin = static_cast<int>(mScreen.DrawHeight() * mAttributes.pinSize);
    mStartPin.setSize(pin, pin);
    mEndPin.setSize(pin, pin);
    PlacePins();
    RefreshTracer();
    SmartComponent::LayoutOwnedChildren();
    repaint();
}

void FunctionEditor::Draw(juce::Graphics& g)
{
    // Later calls paint over earlier ones: the grid lies under the curve, and the half-transparent
    // selection covers both without hiding them.
    SmartComponent::Draw(g);
    DrawGrid(g);
    DrawCurve(g);
    if (!mSelection.isEmpty()) {
        g.setColour(juce::Colours::white.withAlpha(0.5f));
        g.fillRect(mSelection);
    }
}

void FunctionEditor::DrawGrid(juce::Graphics& g) const
{
    const float m = mScreen.margin, w = mScreen.DrawWidth(), h = mScreen.DrawHeight();
    const juce::Colour grid = mAttributes.gridColour;
    const unsigned columns = mPoints.horizontalDivisions, rows = mPoints.verticalDivisions;
    // The inclusive bound draws both outer edges, so 4 columns over a width of 360 with a margin
    // of 20 give five lines, at 20, 110, 200, 290 and 380. The second condition skips the loop for
    // zero columns, which would otherwise divide by zero.
    for (unsigned i = 0; i <= columns && columns > 0; ++i) {
        g.setColour(grid.withAlpha(VerticalGridLineAlpha(columns, i, grid.getAlpha())));
        VerticalLine(g, static_cast<float>(i) * w / static_cast<float>(columns) + m, m, h);
    }
    g.setColour(grid);
    HorizontalLine(g, m, m, w);
    HorizontalLine(g, m, h + m, w);
    if (mBipolar)
        HorizontalLine(g, m, h * 0.5f + m, w);
    // The inner rows use their own alpha, set after the frame and middle lines are drawn in the
    // full grid colour. Starting at 1 and stopping before the row count avoids painting over the
    // top and bottom lines; 0 or 1 rows draw nothing here.
    g.setColour(grid.withAlpha(HorizontalGridLineAlpha(grid.getAlpha())));
    for (unsigned i = 1; i < rows; ++i)
        HorizontalLine(g, m, static_cast<float>(i) * h / static_cast<float>(rows) + m, w);
}

PointList FunctionEditor::CurvePoints() const
{
    // A segment's bend is stored with the point it starts from, so the last point's bend shapes
    // the wrap from last to first. That wrap is sampled twice, once at each side of the screen.
    // Without edge continuity the curve simply runs from the first point to the last.
    const std::size_t n = mPoints.Count();
    PointList curve;
    if (n == 0)
        return curve;
    const float left = mScreen.margin, right = mScreen.width - mScreen.margin;
    const auto pixel = [this](std::size_t i, float period) {
        return juce::Point<float>(mScreen.PixelX(mPoints[i].x) + period, mScreen.PixelY(mPoints[i].y));
    };
    const auto value = [this](juce::Point<float> from, juce::Point<float> to, float x, float bend) {
        return FunctionCurveValue(from.x, from.y, to.x, to.y, x, bend, mPoints.tensionMode,
                                  mPoints.maxTension);
    };
    const auto sample = [&](juce::Point<float> from, juce::Point<float> to, float bend) {
        // Starts at the next whole pixel after the segment's start, which the previous segment has
        // already added. From 20.5 to 23.2 this samples 21, 22 and 23, and then the end point
        // itself is added so that corners stay exact. Both limits clip the wrap segments to the
        // drawing area.
        for (float x = std::max(std::floor(from.x) + 1.0f, left); x < std::min(to.x, right); x += 1.0f)
            curve.emplace_back(x, value(from, to, x, bend));
        if (to.x <= right)
            curve.push_back(to);
    };
    const float period = mScreen.DrawWidth();
    if (mPoints.edgeContinuity) {
        // Shifting the last point left by one period places the wrap before the first point. With
        // a drawing area from 20 to 380, a last point at 290 moves to -70, so a first point at 110
        // is approached from off screen and the curve enters at 20 with the right height.
        const juce::Point<float> last = pixel(n - 1, -period), first = pixel(0, 0.0f);
        curve.emplace_back(left, value(last, first, left, mPoints[n - 1].bend));
        sample(last, first, mPoints[n - 1].bend);
    } else {
        curve.push_back(pixel(0, 0.0f));
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        sample(pixel(i, 0.0f), pixel(i + 1, 0.0f), mPoints[i].bend);
    // The same wrap again on the right, now with the first point moved one period onwards, so the
    // curve continues to the right edge.
    if (mPoints.edgeContinuity)
        sample(pixel(n - 1, 0.0f), pixel(0, period), mPoints[n - 1].bend);
    return curve;
}

namespace {

// The tracer's fill: 40 % of the colour at the edge, nothing at the base line (the middle when
// bipolar, else the bottom).
juce::ColourGradient FadeToBase(juce::Colour colour, float height, bool bipolar)
{
    // The transparent stops keep the curve's own hue and change just the alpha, so the fade does
    // not drift towards another colour. The gradient spans the component's full height, and its
    // clear stop must match the base line DrawCurve closes the fill on.
    const juce::Colour edge = colour.withMultipliedAlpha(0.4f);
    juce::ColourGradient fade(edge, 0.0f, 0.0f, bipolar ? edge : colour.withAlpha(0.0f), 0.0f, height, false);
    if (bipolar)
        fade.addColour(0.5, colour.withAlpha(0.0f));
    return fade;
}

}  // namespace

// As the tracer draws it through OpenGL: a fill fading from the curve down to its base line (the
// middle when bipolar), a glow of 6 pixels around the line, the line, the playing positions.
void FunctionEditor::DrawCurve(juce::Graphics& g) const
{
    const PointList points = CurvePoints();
    if (points.empty())
        return;
    const juce::Colour colour = mAttributes.curveColour;
    juce::Path curve;
    curve.startNewSubPath(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        curve.lineTo(points[i]);
    const auto height = static_cast<float>(getHeight());
    const float base = mBipolar ? height * 0.5f : height;
    // The fill works on a copy, because closing the shape along the base line would otherwise add
    // those edges to the stroked line.
    juce::Path fill(curve);
    fill.lineTo(points.back().x, base);
    fill.lineTo(points.front().x, base);
    fill.closeSubPath();
    g.setGradientFill(FadeToBase(colour, height, mBipolar));
    g.fillPath(fill);
    const std::vector<FeedbackSpan> spans = FeedbackSpans();
    {
        // The normal colour is stroked with the feedback columns cut out, and each span then
        // strokes the whole curve again inside its own columns. This keeps the glow and line from
        // being painted twice in a column, and the saved state undoes the clipping after each
        // pass.
        const juce::Graphics::ScopedSaveState outside(g);
        for (const FeedbackSpan& span : spans)
            g.excludeClipRegion(SpanColumns(span));
        StrokeCurve(g, curve, colour);
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const juce::Graphics::ScopedSaveState inside(g);
        g.reduceClipRegion(SpanColumns(spans[i]));
        // Where spans overlap the earlier one wins: after columns 10 to 11, a span covering 11 to
        // 12 paints just column 12.
        for (std::size_t earlier = 0; earlier < i; ++earlier)
            g.excludeClipRegion(SpanColumns(spans[earlier]));
        StrokeCurve(g, curve, spans[i].colour);
    }
    DrawFeedbackDiscs(g);
}

void FunctionEditor::StrokeCurve(juce::Graphics& g, const juce::Path& curve, juce::Colour colour) const
{
    const float scale = GetScaleFactor();
    // The glow needs BaseLookAndFeel; under another look the line is drawn without it. Its size of
    // 14 is the line's 2 plus 6 on either side, before scaling.
    if (auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel()))
        look->DrawGlow(g, curve, 14.0f * scale, colour);
    g.setColour(colour);
    g.strokePath(curve, juce::PathStrokeType(2.0f * scale));
}

juce::Rectangle<int> FunctionEditor::SpanColumns(const FeedbackSpan& span) const
{
    return {span.left, 0, span.right - span.left, getHeight()};
}

std::vector<FunctionEditor::FeedbackSpan> FunctionEditor::FeedbackSpans() const
{
    std::vector<FeedbackSpan> spans;
    const FunctionTracerFrame frame = TracerFrame();
    if (!frame.curveFeedback)
        return spans;
    // The main position goes first and so takes precedence in shared columns. The second follows
    // only in stereo and when it currently has a place on the curve.
    for (const float x0 : {frame.feedbackX0, frame.feedbackX1}) {
        AddFeedbackSpans(spans, frame, x0);
        if (!frame.stereo || !GetFeedbackRect(false))
            break;
    }
    return spans;
}

namespace {

float SmoothStep(float edge0, float edge1, float x)
{
    // The edges must differ, since their distance is the divisor. Clamping makes the result 0
    // before the first edge and 1 past the second.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How strongly the smooth scanner at x0 shows at x: fading out behind it over the width, within a
// pixel ahead of it.
float SmoothScannerWeight(float x, float x0, float width)
{
    const float behind = x0 - x;
    // With a width of 40 the weight is 1 at the scanner, 0.5 at 20 pixels behind and 0 at 40;
    // ahead it is already 0.5 after half a pixel.
    return behind >= 0.0f ? 1.0f - SmoothStep(0.0f, width, behind) : 1.0f - SmoothStep(0.0f, 1.0f, -behind);
}

// DrawCurve strokes the curve once per span, so a wider band costs fewer strokes but gives coarser
// shades.
constexpr int kScannerBand = 2;  // pixel columns of one shade of the smooth scanner's trail

}  // namespace

// The pixel columns whose centres the tracer's shader colours: within a pixel of x0 for the vertical
// bar, within half the width for the hard scanner, the smooth scanner's trail in bands of shades.
void FunctionEditor::AddFeedbackSpans(std::vector<FeedbackSpan>& spans, const FunctionTracerFrame& frame,
                                      float x0) const
{
    const juce::Colour feedback = frame.feedbackColour;
    const auto column = static_cast<int>(x0);
    if (frame.feedbackType == FeedbackType::VerticalBar) {
        spans.push_back({column - 1, column + 1, feedback});
    } else if (frame.feedbackType == FeedbackType::HardScanner) {
        const float half = frame.feedbackWidth * 0.5f;
        // Column centres lie half a pixel right of their left edges, hence the 0.5. For x0 = 100
        // and a width of 10 this gives columns 95 to 104, whose centres 95.5 to 104.5 are all
        // within 5 pixels.
        spans.push_back({static_cast<int>(std::ceil(x0 - 0.5f - half)),
                         static_cast<int>(std::floor(x0 - 0.5f + half)) + 1, feedback});
    } else {
        // The trail runs from the far end up to the band that starts at or just before the
        // scanner's column. For x0 = 100 and a width of 40 the bands start at 60, 62 and so on to
        // 100. Both columns of a band take the shade found at the centre of the first.
        for (int left = column - static_cast<int>(std::ceil(frame.feedbackWidth)); left <= column;
             left += kScannerBand) {
            const float weight =
                SmoothScannerWeight(static_cast<float>(left) + 0.5f, x0, frame.feedbackWidth);
            spans.push_back({left, left + kScannerBand, frame.colour.interpolatedWith(feedback, weight)});
        }
    }
}

// The "point" kind: a disc in the curve colour at each playing position, as RenderOpenGL draws it.
void FunctionEditor::DrawFeedbackDiscs(juce::Graphics& g) const
{
    const float radius = FeedbackDiscRadius();
    g.setColour(mAttributes.curveColour);
    // No check of the kind is needed, since the list of centres is empty for the others.
    for (const juce::Point<float> centre : FeedbackDiscCentres())
        g.fillEllipse(juce::Rectangle<float>(2.0f * radius, 2.0f * radius).withCentre(centre));
}

}  // namespace Velmara::JuceVelmaraLib
