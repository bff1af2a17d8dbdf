// The stream tracer's columns turned into pictures: the grid is painted; the streams are painted
// in software or drawn through OpenGL from the same column points.

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumGeometry.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// Keeps the point order, which the closed bands and strips built from it depend on.
std::vector<juce::Point<float>> ToJuce(const std::vector<StreamColumns::Point>& points)
{
    std::vector<juce::Point<float>> out;
    out.reserve(points.size());
    for (const StreamColumns::Point& point : points)
        out.emplace_back(point.x, point.y);
    return out;
}

// A cover over the whole widget, its alpha factors given per row from the bottom (left, right).
void DrawCover(float width, float height, std::uint32_t colour,
               const std::vector<std::pair<float, std::pair<float, float>>>& rows)
{
    std::vector<ColouredVertex> vertices;
    const juce::Colour base(colour);
    // Red, green and blue come from the unscaled colour, so the corners differ in alpha alone and
    // the blend between them changes opacity, not hue.
    const auto vertex = [&](float x, float y, float factor) {
        const juce::Colour c(ScaleAlpha(colour, factor));
        return ColouredVertex{x, y, base.getRed(), base.getGreen(), base.getBlue(), c.getAlpha()};
    };
    // Each row adds a left and then a right vertex, the zigzag a triangle strip needs. Rows must
    // run in one direction: three rows at shares 0, 0.5 and 1 give 6 vertices, forming two stacked
    // bands of two triangles.
    for (const auto& [share, factors] : rows) {
        vertices.push_back(vertex(0.0f, share * height, factors.first));
        vertices.push_back(vertex(width, share * height, factors.second));
    }
    OpenGLGraphicalUtility::DrawColouredVertices(vertices, GL_TRIANGLE_STRIP);
}

}  // namespace

bool StreamFeedbackTracer::RendersThroughOpenGL() const
{
    // Decides which path draws the streams: Draw leaves them to RenderOpenGL when this holds.
    const IOpenGLRenderContext* context = GetRenderContext();
    return context != nullptr && context->HasOpenGLContext();
}

// Only the columns that scrolled in are computed again.
void StreamFeedbackTracer::UpdateColumns()
{
    // Hidden streams are updated too. The pending count is shared and reset below, so a stream
    // left out would miss those columns and show a gap when made visible again.
    for (Stream& stream : mStreams)
        stream.columns.Update(stream.history, mPending);
    mPending = 0;
}

// Audio: the closed band; values: the line.
std::vector<juce::Point<float>> StreamFeedbackTracer::Vertices(std::size_t k) const
{
    std::vector<juce::Point<float>> points =
        ToJuce(IsAudio(k) ? mStreams[k].columns.Outline() : mStreams[k].columns.Upper());
    // The first point is repeated to close the band: an outline of 600 points becomes 601. An
    // empty outline has no front and stays empty.
    if (IsAudio(k) && !points.empty())
        points.push_back(points.front());
    return points;
}

void StreamFeedbackTracer::Draw(juce::Graphics& g)
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    const float thickness = std::round(GetScaleFactor() * mGridThickness);
    g.setColour(juce::Colour(mGridColour));
    // Seconds count from the left edge: at width 300 with 3 seconds shown, a line at 1 lies at x =
    // 100.
    for (const float seconds : mXGrid)
        g.fillRect(std::floor(width * seconds / mShape.secondsShown), 0.0f, thickness, height);
    // The bipolar range -1 to 1 and the range 0 to 1 both map onto the usable height. With padding
    // 10 and 180 usable, bipolar 0 gives 190 - 1 * 180 * 0.5 = 100, the middle of 200; otherwise
    // 0.25 gives 190 - 45 = 145.
    const float base = mBipolar ? -1.0f : 0.0f;
    const float k = mBipolar ? 0.5f : 1.0f;
    for (const float value : mYGrid)
        g.fillRect(0.0f, std::floor(mPadding + mUsable - (value - base) * mUsable * k), width, thickness);
    // The grid above is painted on both paths. The pending columns are left untouched here,
    // because RenderOpenGL does its own update.
    if (RendersThroughOpenGL())
        return;
    UpdateColumns();
    for (std::size_t stream = 0; stream < mStreams.size(); ++stream) {
        if (mStreams[stream].shown == 0 || mStreams[stream].history.empty())
            continue;
        PaintStream(g, stream, false);
        if (mStreams[stream].mirror)
            PaintStream(g, stream, true);
    }
}

void StreamFeedbackTracer::PaintStream(juce::Graphics& g, std::size_t k, bool flipped) const
{
    const Stream& stream = mStreams[k];
    const auto height = static_cast<float>(getHeight());
    // Column points have y going up while painting has y going down, so the normal pass hands over
    // the height to turn them. The mirrored pass hands over -1 instead.
    const float fromBottom = flipped ? -1.0f : height;
    const juce::Colour colour(stream.colour);
    if (IsAudio(k)) {
        juce::Path band = PolylinePath(Vertices(k), fromBottom);
        band.closeSubPath();
        g.setColour(stream.plain ? colour : colour.withMultipliedAlpha(0.8f));
        g.fillPath(band);
        // The top byte is alpha; at zero the edge line is skipped, as with the default 0x00FFFFFF.
        if ((stream.lineColour >> 24) != 0) {
            g.setColour(juce::Colour(stream.lineColour));
            g.strokePath(PolylinePath(ToJuce(stream.columns.Upper()), fromBottom),
                         juce::PathStrokeType(GetScaleFactor() * stream.lineThickness));
        }
        return;
    }
    const std::vector<juce::Point<float>> line = Vertices(k);
    if (stream.gradient && !line.empty()) {
        std::vector<juce::Point<float>> area = line;
        const float base = mBipolar ? height / 2.0f : 0.0f;
        // The area runs along the line, down to the base at the right edge and back to below the
        // first point. Adding these two corners in the other order would make the outline cross
        // itself.
        area.emplace_back(static_cast<float>(getWidth()), base);
        area.emplace_back(line.front().x, base);
        juce::Path fill = PolylinePath(area, fromBottom);
        fill.closeSubPath();
        g.setColour(colour.withMultipliedAlpha(stream.gradientAlpha));
        g.fillPath(fill);
    }
    // Stroked after the gradient so that the line stays visible on top of it.
    g.setColour(colour);
    g.strokePath(PolylinePath(line, fromBottom),
                 juce::PathStrokeType(GetScaleFactor() * stream.lineThickness));
}

void StreamFeedbackTracer::RenderOpenGL()
{
    // Returns before the update, so pending columns are kept for the first frame that shows.
    if (!isShowing())
        return;
    UpdateColumns();
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    SetPixelProjection(width, height);
    if (!mBipolar)
        OpenGLGraphicalUtility::MakeQuadVertices({0.0f, 0.0f, width, 2.0f * GetScaleFactor()},
                                                 Border().GetColour().getARGB());
    // Audio bands go first and value lines second, so the lines are never covered by a band.
    for (const bool audio : {true, false})
        for (std::size_t stream = 0; stream < mStreams.size(); ++stream) {
            if (IsAudio(stream) != audio || mStreams[stream].shown == 0 || mStreams[stream].history.empty())
                continue;
            RenderStream(stream);
            if (mStreams[stream].mirror) {
                // The mirror image reuses the same vertices under a flipped projection. The normal
                // one must be set again afterwards, or the next stream would be drawn upside down.
                SetPixelProjection(width, height, true);
                RenderStream(stream);
                SetPixelProjection(width, height);
            }
        }
}

void StreamFeedbackTracer::RenderStream(std::size_t k) const
{
    const Stream& stream = mStreams[k];
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    const float scale = GetScaleFactor();
    if (IsAudio(k)) {
        // The polygon gives the shape and the callback a cover as large as the widget, so opacity
        // follows the position in the widget, not the height of the band.
        OpenGLGraphicalUtility::FillPolygonEvenOdd(Vertices(k), GL_TRIANGLE_FAN, [&] {
            if (stream.plain)
                OpenGLGraphicalUtility::MakeQuadVertices({0.0f, 0.0f, width, height}, stream.colour);
            else if (mBipolar)
                DrawCover(width, height, stream.colour,
                          {{0.0f, {0.4f, 0.8f}}, {0.5f, {0.5f, 1.0f}}, {1.0f, {0.4f, 0.8f}}});
            else
                DrawCover(width, height, stream.colour, {{0.0f, {0.5f, 1.0f}}, {1.0f, {0.4f, 0.8f}}});
        });
        if ((stream.lineColour >> 24) != 0) {
            FloatList outline;
            OpenGLGraphicalUtility::MakeThickPolyline(
                mBipolar ? ToJuce(stream.columns.Outline()) : ToJuce(stream.columns.Upper()), outline,
                scale * stream.lineThickness);
            OpenGLGraphicalUtility::SetColour(stream.lineColour);
            DrawVertices(outline, GL_TRIANGLE_STRIP);
        }
        return;
    }
    const std::vector<juce::Point<float>> line = Vertices(k);
    if (stream.gradient && !line.empty()) {
        PointList area = line;
        const float base = mBipolar ? height / 2.0f : 0.0f;
        area.emplace_back(width, base);
        area.emplace_back(line.front().x, base);
        const float g = stream.gradientAlpha;
        // Rows go from the bottom up. With a gradient alpha of 0.7, a bipolar fill has factor 0.7
        // at both edges and 1 in the middle; otherwise it goes from 0.7 at the bottom to 1 at the
        // top.
        OpenGLGraphicalUtility::FillPolygonEvenOdd(area, GL_TRIANGLE_FAN, [&] {
            if (mBipolar)
                DrawCover(width, height, stream.colour,
                          {{0.0f, {g, g}}, {0.5f, {1.0f, 1.0f}}, {1.0f, {g, g}}});
            else
                DrawCover(width, height, stream.colour, {{0.0f, {g, g}}, {1.0f, {1.0f, 1.0f}}});
        });
    }
    FloatList strip;
    OpenGLGraphicalUtility::MakeThickPolyline(line, strip, scale * stream.lineThickness);
    OpenGLGraphicalUtility::SetColour(stream.colour);
    DrawVertices(strip, GL_TRIANGLE_STRIP);
}

}  // namespace Velmara::JuceVelmaraLib
