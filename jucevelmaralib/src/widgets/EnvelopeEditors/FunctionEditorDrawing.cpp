// The function editor's layout and software painting: the grid, the curve and the selection.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionGrid.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

void VerticalLine(juce::Graphics& g, float x, float top, float height)
{
    g.drawRect(juce::Rectangle<float>(x, top, 2.0f, height), 1.0f);
}

void HorizontalLine(juce::Graphics& g, float left, float y, float width)
{
    g.drawRect(juce::Rectangle<float>(left, y, width, 2.0f), 1.0f);
}

}  // namespace

void FunctionEditor::LayoutOwnedChildren()
{
    const float margin = static_cast<float>(mAttributes.pointSize) * GetScaleFactor() * 0.5f;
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
    for (unsigned i = 0; i <= columns && columns > 0; ++i) {
        g.setColour(grid.withAlpha(VerticalGridLineAlpha(columns, i, grid.getAlpha())));
        VerticalLine(g, static_cast<float>(i) * w / static_cast<float>(columns) + m, m, h);
    }
    g.setColour(grid);
    HorizontalLine(g, m, m, w);
    HorizontalLine(g, m, h + m, w);
    if (mBipolar)
        HorizontalLine(g, m, h * 0.5f + m, w);
    g.setColour(grid.withAlpha(HorizontalGridLineAlpha(grid.getAlpha())));
    for (unsigned i = 1; i < rows; ++i)
        HorizontalLine(g, m, static_cast<float>(i) * h / static_cast<float>(rows) + m, w);
}

PointList FunctionEditor::CurvePoints() const
{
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
        for (float x = std::max(std::floor(from.x) + 1.0f, left); x < std::min(to.x, right); x += 1.0f)
            curve.emplace_back(x, value(from, to, x, bend));
        if (to.x <= right)
            curve.push_back(to);
    };
    const float period = mScreen.DrawWidth();
    if (mPoints.edgeContinuity) {
        const juce::Point<float> last = pixel(n - 1, -period), first = pixel(0, 0.0f);
        curve.emplace_back(left, value(last, first, left, mPoints[n - 1].bend));
        sample(last, first, mPoints[n - 1].bend);
    } else {
        curve.push_back(pixel(0, 0.0f));
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        sample(pixel(i, 0.0f), pixel(i + 1, 0.0f), mPoints[i].bend);
    if (mPoints.edgeContinuity)
        sample(pixel(n - 1, 0.0f), pixel(0, period), mPoints[n - 1].bend);
    return curve;
}

namespace {

// The tracer's fill: 40 % of the colour at the edge, nothing at the base line (the middle when
// bipolar, else the bottom).
juce::ColourGradient FadeToBase(juce::Colour colour, float height, bool bipolar)
{
    const juce::Colour edge = colour.withMultipliedAlpha(0.4f);
    juce::ColourGradient fade(edge, 0.0f, 0.0f, bipolar ? edge : colour.withAlpha(0.0f), 0.0f, height, false);
    if (bipolar)
        fade.addColour(0.5, colour.withAlpha(0.0f));
    return fade;
}

}  // namespace

// As the tracer draws it through OpenGL: a fill fading from the curve down to its base line (the
// middle when bipolar), a glow of 6 pixels around the line, the line.
void FunctionEditor::DrawCurve(juce::Graphics& g) const
{
    const PointList points = CurvePoints();
    if (points.empty())
        return;
    const float scale = GetScaleFactor();
    const juce::Colour colour = mAttributes.curveColour;
    juce::Path curve;
    curve.startNewSubPath(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        curve.lineTo(points[i]);
    const auto height = static_cast<float>(getHeight());
    const float base = mBipolar ? height * 0.5f : height;
    juce::Path fill(curve);
    fill.lineTo(points.back().x, base);
    fill.lineTo(points.front().x, base);
    fill.closeSubPath();
    g.setGradientFill(FadeToBase(colour, height, mBipolar));
    g.fillPath(fill);
    if (auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel()))
        look->DrawGlow(g, curve, 14.0f * scale, colour);
    g.setColour(colour);
    g.strokePath(curve, juce::PathStrokeType(2.0f * scale));
}

}  // namespace Velmara::JuceVelmaraLib
