/*
 * Turns band parameters into one smooth closed curve whose shape and opacity follow the values.
 * Create builds the viewer from its XML element; from then on parameter changes and layout raise
 * mRebuild and ask for a frame. The next paint, Draw in software or RenderOpenGL with a context,
 * calls RebuildIfNeeded, which reads the bound values and refills mShape. Both paths fill and
 * outline that same mShape, so a change of look has to be made in both.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/CircularBandsViewer.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <cfloat>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

constexpr float kPi = 3.14159265f;

// Angle 0 leads to smaller y and pi / 2 to larger x, so with y up angles start straight down and
// grow counter-clockwise.
juce::Point<float> Along(juce::Point<float> from, float angle, float distance)
{
    return {from.x + std::sin(angle) * distance, from.y - std::cos(angle) * distance};
}

// Replaces the colour's own alpha: 0x80FF0000 at x = 1 becomes 0xFFFF0000.
std::uint32_t WithAlpha(std::uint32_t colour, float x)
{
    return (colour & 0x00FFFFFFu) | (std::uint32_t{BandAlpha(x)} << 24);
}

// Cubic ease in and out. Both halves give 0.5 at level 0.5, so there is no jump between them.
float Eased(float level)
{
    return level < 0.5f ? 4.0f * level * level * level : 4.0f * std::pow(level - 1.0f, 3.0f) + 1.0f;
}

}  // namespace

juce::uint8 BandAlpha(float x)
{
    if (x <= 0.0f)
        return 0;
    if (x >= 1.0f)
        return 255;
    return static_cast<juce::uint8>(std::lround(x * 255.0f));
}

// Four bands give 45, 135, 225 and 315 degrees; a count of 0 gives an empty list without dividing.
std::vector<float> CircularBandAngles(unsigned count)
{
    std::vector<float> angles;
    for (unsigned j = 0; j < count; ++j)
        angles.push_back(static_cast<float>(j) * 6.2831855f / static_cast<float>(count) +
                         3.14159265f / static_cast<float>(count));
    return angles;
}

CircularBandsShape BuildCircularBands(const std::vector<float>& values, float width, float height)
{
    const auto n = static_cast<unsigned>(values.size());
    const float side = std::min(width, height);
    const float inner = 0.035f * side;
    const float outer = 0.46f * side;
    // Handle length per unit of radius: 4/3 tan(theta / 4) for an arc of theta = 2 pi / n, the
    // usual cubic fit of a circle. With n = 4 it is about 0.552, so equal values draw a near
    // circle.
    const float handle = std::tan(kPi / (2.0f * static_cast<float>(n))) * 4.0f / 3.0f;
    const std::vector<float> angles = CircularBandAngles(n);
    const juce::Point<float> centre(width / 2.0f, height / 2.0f);
    std::vector<CubicSegment> segments(n);
    float sum = 0.0f;
    for (unsigned i = 0; i < n; ++i) {
        sum += values[i];
        const float radius = values[i] * (outer - inner) + inner;
        const juce::Point<float> point = Along(centre, angles[i], radius);
        segments[i].start = point;
        segments[i].control1 = Along(point, angles[i] + kPi / 2.0f, handle * radius);
        // Each band also ends the segment before it; the modulo lets band 0 close the last
        // segment, and adding n keeps the unsigned index from wrapping.
        CubicSegment& previous = segments[(i + n - 1) % n];
        previous.end = point;
        previous.control2 = Along(point, angles[i] - kPi / 2.0f, handle * radius);
    }
    // A mean of 0.5 gives (-0.5)^3 + 1 = 0.875, so the curve is nearly opaque well before the
    // bands are full.
    const float mean = n == 0 ? 0.0f : sum / static_cast<float>(n);
    return {OpenGLGraphicalUtility::FlattenBezier(segments), std::pow(mean - 1.0f, 3.0f) + 1.0f};
}

CircularBandsViewer::CircularBandsViewer(const std::string& title,
                                         DeclarativeUI::IParameterControllerGenerator* generator,
                                         const DeclarativeUI::ParamList& params, unsigned bands,
                                         std::uint32_t colour)
    : SmartComponent(title),
      IViewControlledWithParamList(generator, this, params, bands),
      mBands(bands),
      mColour(colour)
{
    SetUsesOpenGL(true);
}

std::unique_ptr<DeclarativeUI::SmartComponent> CircularBandsViewer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(creation.shared, &creation.node);
    const auto bands = static_cast<unsigned>(XMLUtils::GetBoundedFloatAttribute(
        &creation.node, style, "nb-bands", 0.0f, FLT_MAX, creation.shared.numericConstants));
    // A missing nb-bands is refused by this check too.
    if (bands < 4)
        VELMARA_THROW(creation.title + ": You must have at least 4 bands");
    // Looked up on the element alone, unlike nb-bands, which the predefined style may supply.
    const XmlAttribute* colour = creation.node.first_attribute("curve-color");
    const std::uint32_t argb =
        colour != nullptr ? AColour::ColourFromXmlAttribute(colour, creation.shared).getARGB() : 0xFFFF0000u;
    std::vector<std::string> names;
    for (unsigned i = 0; i < bands; ++i)
        names.push_back("Band" + std::to_string(i));
    return std::make_unique<CircularBandsViewer>(
        creation.title, attributes.builder, DeclarativeUI::MakeParamList(attributes, names), bands, argb);
}

void CircularBandsViewer::UpdateViewFromModel(std::uint32_t /*paramId*/)
{
    // Which band changed does not matter, as the whole shape is rebuilt. Both repaint requests are
    // made because either painting path may be in use.
    mRebuild = true;
    repaint();
    TriggerOpenGLRepaint();
}

void CircularBandsViewer::LayoutOwnedChildren()
{
    // The outline is stored in pixels, so a new size needs a rebuild even when no value changed.
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void CircularBandsViewer::RebuildIfNeeded()
{
    if (!mRebuild)
        return;
    mRebuild = false;
    std::vector<float> values;
    for (unsigned band = 0; band < mBands; ++band) {
        // An unbound band counts as 0 instead of being skipped, which keeps value i at band i.
        const IParameterController* controller = FindBoundController(GetRoleParamId(band));
        values.push_back(controller != nullptr ? controller->GetValue() : 0.0f);
    }
    mShape = BuildCircularBands(values, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
}

void CircularBandsViewer::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    // With a context the curve is left to RenderOpenGL.
    const IOpenGLRenderContext* context = GetRenderContext();
    if (context != nullptr && context->HasOpenGLContext())
        return;
    RebuildIfNeeded();
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    juce::Path curve = PolylinePath(mShape.outline, height);
    curve.closeSubPath();
    const float eased = Eased(mShape.level);
    // Radial, from the centre to half the smaller side, just past the longest band at 46 %; the
    // fill grows denser outwards.
    juce::ColourGradient gradient(juce::Colour(WithAlpha(mColour, eased * 0.1f)), width / 2.0f, height / 2.0f,
                                  juce::Colour(WithAlpha(mColour, eased * 0.8f)), width / 2.0f,
                                  height / 2.0f - std::min(width, height) * 0.5f, true);
    g.setGradientFill(gradient);
    g.fillPath(curve);
    g.setColour(juce::Colour(WithAlpha(mColour, mShape.level)));
    g.strokePath(curve, juce::PathStrokeType(2.0f * GetScaleFactor()));
}

void CircularBandsViewer::RenderOpenGL()
{
    RebuildIfNeeded();
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    SetPixelProjection(width, height);
    const float eased = Eased(mShape.level);
    FloatList outline;
    OpenGLGraphicalUtility::MakeThickPolyline(mShape.outline, outline, 2.0f * GetScaleFactor());
    // The disc painted in the callback carries the same fade as the gradient in Draw, with the
    // outer colour given first.
    OpenGLGraphicalUtility::FillPolygonEvenOdd(mShape.outline, GL_TRIANGLE_FAN, [&] {
        OpenGLGraphicalUtility::DrawArcBand(
            40, std::min(width, height) * 0.5f, 0.0f, WithAlpha(mColour, eased * 0.8f),
            WithAlpha(mColour, eased * 0.1f), 0.0f, 6.2831855f, width / 2.0f, height / 2.0f);
    });
    OpenGLGraphicalUtility::SetColour(WithAlpha(mColour, mShape.level));
    DrawVertices(outline, GL_TRIANGLE_STRIP);
}

}  // namespace Velmara::JuceVelmaraLib
