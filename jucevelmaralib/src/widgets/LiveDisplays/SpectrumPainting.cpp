// The spectrum's drawing: the grid and the curves in software or through OpenGL from one
// geometry, and the labels, always in software.

#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// Here y is the lower edge and grows upwards, so getBottom() of such a rectangle returns its upper
// edge. FromBottom relies on that: with height 100, Rect(0, 20, 10, 5) has getBottom() 25 and
// lands at y = 75, covering 75 to 80 from the top.
juce::Rectangle<float> Rect(float left, float bottom, float width, float height)
{
    return {left, bottom, width, height};
}

// A rectangle given with y up from the bottom edge, as the component's graphics see it.
juce::Rectangle<float> FromBottom(juce::Rectangle<float> rect, float height)
{
    return rect.withY(height - rect.getBottom());
}

}  // namespace

// Returns the lines in drawing order with y up from the bottom edge. Draw converts them with
// FromBottom, while RenderOpenGL uses them as they are, so a change here moves both outputs
// together.
std::vector<std::pair<juce::Rectangle<float>, std::uint32_t>> Spectrum::GridRectangles() const
{
    std::vector<std::pair<juce::Rectangle<float>, std::uint32_t>> rects;
    const auto height = static_cast<float>(getHeight());
    const float scale = GetScaleFactor();
    const float fontSize = LabelFontSize();
    // The gradient mode shows levels as alpha and not as height, so dB lines would have no meaning
    // there.
    if (mMode != SpectrumDisplayMode::Gradient) {
        const DbRange range = GridRange(mMinDb, mMaxDb);
        // The lines begin right of the dB labels, with a gap of 0.2 font sizes, so they don't run
        // through the text.
        const float labels = mAmplitudeLabels ? AmplitudeLabelWidth() + 0.2f * fontSize : 0.0f;
        const auto right = static_cast<float>(mAnalysis->GetPointCount());
        for (const int level : DbLineLevels(range, mDbInterval)) {
            // Height of the level above the bottom: for a range of 0 to -100 dB and 200 pixels,
            // -48 dB gives 52 / 100 x 200 = 104.
            const float d = (static_cast<float>(level) - range.bottom) / (range.top - range.bottom) * height;
            // Drops a line closer than 1.1 font sizes to the loud end of the range; PaintLabels
            // applies the same limit, so lines and labels vanish together. When flipped, the line
            // is mirrored, with its thickness taken off as well.
            if (height - d > 1.1f * fontSize)
                rects.push_back(
                    {Rect(labels, mFlip ? height - d - scale : d, right - labels, scale), mGridColour});
        }
    }
    if (!mVerticalLines)
        return rects;
    const SpectrumGrid& grid = mAnalysis->GetGrid();
    const float band = mFrequencyLabels ? fontSize : 0.0f;
    for (std::size_t i = 0; i < grid.minorPositions.size(); ++i) {
        // A minor line gives up only its own share of the label band. With y up, starting at 0
        // leaves the gap at the top, starting at the cut leaves it at the bottom.
        const float cut = band * grid.minorShortening[i];
        rects.push_back(
            {Rect(grid.minorPositions[i], mLabelsOnTop ? 0.0f : cut, scale, height - cut), mGridColour});
    }
    // Major lines are twice as wide, clear the whole band and come last, so they cover minor lines
    // they touch.
    for (const float position : grid.majorPositions)
        rects.push_back(
            {Rect(position, mLabelsOnTop ? 0.0f : band, 2.0f * scale, height - band), mBoldColour});
    return rects;
}

bool Spectrum::IsDrawn(std::size_t stream) const
{
    // The check for empty bands also protects the later calls of front() in the painting and
    // rendering methods.
    if (!mAnalysis->HasData(stream) || !mAnalysis->IsDisplayed(stream) || mBands[stream].empty())
        return false;
    // The modes that fill with the first band's colour skip a transparent one.
    const bool firstColourOnly = mMode == SpectrumDisplayMode::Gradient ||
                                 mMode == SpectrumDisplayMode::PlainCurve ||
                                 mMode == SpectrumDisplayMode::CurveGradient;
    // Curve is exempt because a later band may be visible, and PlainCurveOutlined because its
    // outline has a colour of its own.
    return !firstColourOnly || (mBands[stream].front().colour >> 24) != 0;
}

// Not const: with auto scale on, fetching the levels widens the range. This happens before
// BuildScene maps them, so the heights are computed with a range that already includes these
// levels.
std::vector<float> Spectrum::DrawnLevels(std::size_t stream)
{
    std::vector<float> levels = mAnalysis->SmoothedLevels(stream);
    if (mAutoScale)
        WidenAutoScale(levels, mMinDb, mMaxDb);
    return levels;
}

// Bends the share exponentially while keeping the ends: 0 stays 0 and 1 stays 1. With order 1, a
// share of 0.5 becomes 0.649 / 1.718 = 0.38. The order must not be 0, which would divide by zero.
float Spectrum::GradientShare(float share) const
{
    if (!mExpAlpha)
        return share;
    return (std::exp(share * mAlphaOrder) - 1.0f) / (std::exp(mAlphaOrder) - 1.0f);
}

// Points are one pixel apart, with y as height above the base whatever the flip; PaintCurve and
// RenderOpenGL apply the flip themselves. DrawnLevels has to run first, as it may change the range
// used below.
Spectrum::CurveScene Spectrum::BuildScene(std::size_t stream)
{
    const std::vector<float> levels = DrawnLevels(stream);
    CurveScene scene;
    const std::vector<float> heights =
        CurveHeights(levels, mMinDb, mMaxDb, static_cast<float>(getHeight()), mClip);
    for (std::size_t i = 0; i < heights.size(); ++i)
        scene.points.emplace_back(static_cast<float>(i), heights[i]);
    for (const float share : GradientShares(levels, mMinDb, mMaxDb))
        scene.shares.push_back(GradientShare(share));
    return scene;
}

bool Spectrum::RendersThroughOpenGL() const
{
    const IOpenGLRenderContext* context = GetRenderContext();
    return context != nullptr && context->HasOpenGLContext();
}

// While a context exists, the grid and the curves are left to RenderOpenGL, otherwise they would
// be drawn twice. The labels come last and so lie over the software curves.
void Spectrum::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    if (!RendersThroughOpenGL()) {
        const auto height = static_cast<float>(getHeight());
        for (const auto& [rect, colour] : GridRectangles()) {
            g.setColour(juce::Colour(colour));
            g.fillRect(FromBottom(rect, height));
        }
        for (std::size_t stream = 0; stream < mBands.size(); ++stream)
            if (IsDrawn(stream))
                PaintCurve(g, stream, BuildScene(stream));
    }
    PaintLabels(g);
}

void Spectrum::PaintCurve(juce::Graphics& g, std::size_t stream, const CurveScene& scene) const
{
    const auto height = static_cast<float>(getHeight());
    std::vector<juce::Point<float>> points = scene.points;
    // Graphics has y down, so a height h becomes height - h. A flipped curve hangs from the top
    // edge, where h is already the right coordinate.
    for (juce::Point<float>& point : points)
        point.y = mFlip ? point.y : height - point.y;
    const float base = mFlip ? 0.0f : height;
    juce::Path area = PolylinePath(points);
    // Closes the area one pixel past the last point, so the last column is filled too: 200 points
    // end at x = 199, the area at 200.
    area.lineTo(static_cast<float>(points.size()), base);
    area.lineTo(0.0f, base);
    area.closeSubPath();
    // Some modes reduce the clip region; without restoring it, the next stream and the labels
    // would be cut to this curve.
    juce::Graphics::ScopedSaveState saved(g);
    switch (mMode) {
        case SpectrumDisplayMode::Curve:
            PaintBandsAlong(g, stream, points);
            break;
        case SpectrumDisplayMode::Gradient:
            PaintColumns(g, stream, scene.shares);
            break;
        case SpectrumDisplayMode::CurveGradient:
            g.reduceClipRegion(area);
            PaintColumns(g, stream, scene.shares);
            break;
        case SpectrumDisplayMode::PlainCurve:
        case SpectrumDisplayMode::PlainCurveOutlined:
            PaintArea(g, stream, area, base);
            // The outline is stroked after the fill, or the fill would cover its inner half.
            if (mMode == SpectrumDisplayMode::PlainCurveOutlined) {
                g.setColour(juce::Colour(mOutlineColours[stream]));
                g.strokePath(PolylinePath(points), juce::PathStrokeType(GetScaleFactor() * mCurveThickness));
            }
            break;
    }
}

// The thick line filled with the stream's colour bands.
void Spectrum::PaintBandsAlong(juce::Graphics& g, std::size_t stream,
                               const std::vector<juce::Point<float>>& points) const
{
    const auto height = static_cast<float>(getHeight());
    juce::Path stroke;
    // The line is turned into a shape and used as the clip, so that the full-height rectangles
    // below colour just the line.
    juce::PathStrokeType(GetScaleFactor() * mCurveThickness).createStrokedPath(stroke, PolylinePath(points));
    g.reduceClipRegion(stroke);
    for (const BandStretch& stretch :
         BandStretches(mBands[stream], GetScaleFactor(), static_cast<float>(getWidth()))) {
        g.setColour(juce::Colour(stretch.colour));
        g.fillRect(stretch.left, 0.0f, stretch.right - stretch.left, height);
    }
}

// One column per point in the first band's colour, its alpha the point's share.
void Spectrum::PaintColumns(juce::Graphics& g, std::size_t stream, const std::vector<float>& shares) const
{
    const std::uint32_t first = mBands[stream].front().colour;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // The share scales the band's own alpha: a share of 0.5 on a half-transparent colour
        // leaves about a quarter.
        g.setColour(juce::Colour(ScaleAlpha(first, shares[i])));
        g.fillRect(static_cast<float>(i), 0.0f, 1.0f, static_cast<float>(getHeight()));
    }
}

// The area under the curve, plain or fading towards its base.
void Spectrum::PaintArea(juce::Graphics& g, std::size_t stream, const juce::Path& area, float base) const
{
    const juce::Colour first(mBands[stream].front().colour);
    // The gradient starts at the edge opposite the base: y = 0 when the base is at the height, y =
    // height when flipped and the base is 0. Its alpha reaches 0 at the base.
    if (mFillPrettyAlpha)
        g.setGradientFill(juce::ColourGradient(first, 0.0f, static_cast<float>(getHeight()) - base,
                                               first.withAlpha(0.0f), 0.0f, base, false));
    else
        g.setColour(first);
    g.fillPath(area);
}

void Spectrum::PaintLabels(juce::Graphics& g) const
{
    const float fontSize = LabelFontSize();
    const auto height = static_cast<float>(getHeight());
    g.setFont(Text().GetFont());
    if (mFrequencyLabels) {
        g.setColour(juce::Colour(mHighlightColour));
        const SpectrumGrid& grid = mAnalysis->GetGrid();
        const int y = mLabelsOnTop ? 0 : static_cast<int>(height - 0.8f * fontSize);
        const auto justification = mLabelsOnTop ? juce::Justification::centred
                                                : juce::Justification::centredBottom;
        // Each label is centred in a box 100 pixels wide around its line: position 120 gives 70 to
        // 170.
        for (std::size_t j = 0; j < grid.majorPositions.size(); ++j)
            g.drawText(grid.majorLabels[j], static_cast<int>(grid.majorPositions[j] - 50.0f), y, 100,
                       static_cast<int>(fontSize), justification, false);
    }
    if (mMode == SpectrumDisplayMode::Gradient || !mAmplitudeLabels)
        return;
    g.setColour(juce::Colour(mAmplitudeColour));
    const DbRange range = GridRange(mMinDb, mMaxDb);
    const auto width = static_cast<int>(AmplitudeLabelWidth());
    for (const int level : DbLabelLevels(range, mDbInterval)) {
        // Distance from the loud end of the range, equal to height - d in GridRectangles, so each
        // label meets its line.
        float y = (range.top - static_cast<float>(level)) / (range.top - range.bottom) * height;
        if (y <= 1.1f * fontSize)
            continue;
        // Half a font size up centres the text on the line. Flipping mirrors the whole box: with
        // height 200 and font size 10, a line at 96 gives top 91, or 99 when flipped, centred on
        // 104.
        y -= 0.5f * fontSize;
        const int top = static_cast<int>(mFlip ? height - y - fontSize : y);
        g.drawText(AmplitudeLabel(level), 0, top, width, static_cast<int>(fontSize),
                   juce::Justification::centredRight, false);
    }
}

std::string Spectrum::AmplitudeLabel(int level)
{
    return std::to_string(level) + "dB";
}

// Three font sizes, widened to the longest label in the font, which a narrow font's three sizes
// would cut ("-12d").
float Spectrum::AmplitudeLabelWidth() const
{
    const juce::Font font = Text().GetFont();
    // Both candidates are whole numbers, so the cast to int in PaintLabels cuts nothing off.
    // GridRectangles uses the same width, which keeps the lines clear of the widened labels.
    float width = std::trunc(3.0f * LabelFontSize());
    for (const int level : DbLabelLevels(GridRange(mMinDb, mMaxDb), mDbInterval))
        width = std::max(width, std::ceil(font.getStringWidthFloat(AmplitudeLabel(level))));
    return width;
}

// The grid goes first, under the unflipped projection, because GridRectangles has already mirrored
// its dB lines. Only then does the projection turn over for the curves, whose points are still
// measured from their base.
void Spectrum::RenderOpenGL()
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    SetPixelProjection(width, height);
    for (const auto& [rect, colour] : GridRectangles())
        OpenGLGraphicalUtility::MakeQuadVertices(rect, colour);
    if (mFlip)
        SetPixelProjection(width, height, true);
    for (std::size_t stream = 0; stream < mBands.size(); ++stream)
        if (IsDrawn(stream))
            RenderCurve(stream, BuildScene(stream));
}

void Spectrum::RenderCurve(std::size_t stream, const CurveScene& scene) const
{
    FloatList line;
    OpenGLGraphicalUtility::MakeThickPolyline(scene.points, line, GetScaleFactor() * mCurveThickness);
    // The same closing as in PaintCurve, but with the base at y = 0, as the projection takes care
    // of the flip.
    PointList area = scene.points;
    area.emplace_back(static_cast<float>(scene.points.size()), 0.0f);
    area.emplace_back(0.0f, 0.0f);
    const auto columns = [&] { RenderColumns(stream, scene.shares); };
    switch (mMode) {
        case SpectrumDisplayMode::Curve:
            // The thick line's triangles can overlap at bends, where an even-odd rule would cancel
            // them out.
            OpenGLGraphicalUtility::FillPolygonCover(ToPoints(line), GL_TRIANGLE_STRIP,
                                                     [&] { RenderBands(stream); });
            break;
        case SpectrumDisplayMode::Gradient:
            columns();
            break;
        case SpectrumDisplayMode::CurveGradient:
            // A fan over a curve with dips also covers places outside the area, but an even number
            // of times, so the even-odd rule leaves them out.
            OpenGLGraphicalUtility::FillPolygonEvenOdd(area, GL_TRIANGLE_FAN, columns);
            break;
        case SpectrumDisplayMode::PlainCurve:
        case SpectrumDisplayMode::PlainCurveOutlined:
            OpenGLGraphicalUtility::FillPolygonEvenOdd(area, GL_TRIANGLE_FAN,
                                                       [&] { RenderAreaFill(stream); });
            if (mMode == SpectrumDisplayMode::PlainCurveOutlined) {
                OpenGLGraphicalUtility::SetColour(mOutlineColours[stream]);
                DrawVertices(line, GL_TRIANGLE_STRIP);
            }
            break;
    }
}

// Full-height quads, cut to the thick line by the fill that calls this, as PaintBandsAlong does
// with its clip region.
void Spectrum::RenderBands(std::size_t stream) const
{
    const auto height = static_cast<float>(getHeight());
    for (const BandStretch& stretch :
         BandStretches(mBands[stream], GetScaleFactor(), static_cast<float>(getWidth())))
        OpenGLGraphicalUtility::MakeQuadVertices(
            Rect(stretch.left, 0.0f, stretch.right - stretch.left, height), stretch.colour);
}

void Spectrum::RenderColumns(std::size_t stream, const std::vector<float>& shares) const
{
    const std::uint32_t first = mBands[stream].front().colour;
    for (std::size_t i = 0; i < shares.size(); ++i)
        OpenGLGraphicalUtility::MakeQuadVertices(
            Rect(static_cast<float>(i), 0.0f, 1.0f, static_cast<float>(getHeight())),
            ScaleAlpha(first, shares[i]));
}

// The cover of the area under the curve: plain, or fading from the top to nothing at the bottom.
void Spectrum::RenderAreaFill(std::size_t stream) const
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    const juce::Colour colour(mBands[stream].front().colour);
    // The quad spans the whole component; the caller's even-odd fill limits it to the area.
    if (!mFillPrettyAlpha) {
        OpenGLGraphicalUtility::MakeQuadVertices(Rect(0.0f, 0.0f, width, height), colour.getARGB());
        return;
    }
    // The vertices share red, green and blue and differ in alpha alone, so the fade doesn't shift
    // the hue.
    const auto vertex = [&](float x, float y, juce::uint8 alpha) {
        return ColouredVertex{x, y, colour.getRed(), colour.getGreen(), colour.getBlue(), alpha};
    };
    // Bottom pair first, then the top pair, left before right, which makes the strip's two
    // triangles fill the rectangle. The alpha is 0 at the base, matching PaintArea.
    OpenGLGraphicalUtility::DrawColouredVertices(
        {vertex(0.0f, 0.0f, 0), vertex(width, 0.0f, 0), vertex(0.0f, height, colour.getAlpha()),
         vertex(width, height, colour.getAlpha())},
        GL_TRIANGLE_STRIP);
}

}  // namespace Velmara::JuceVelmaraLib
