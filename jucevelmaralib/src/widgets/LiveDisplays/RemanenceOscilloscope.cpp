/*
 * Draws a captured waveform period as a glowing line over three older, wider and fainter copies of
 * itself. PeriodCaptured advances the trail and stores the drawn layers twice: as points for Draw
 * and as tracer curves for RenderOpenGL. Both drawing paths take colour, width and glow from
 * FrameOf and stretch the same middle band of the height over the view. The line colour is atomic
 * because the slot can change it while the render thread reads it.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceOscilloscope.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

constexpr float kBandTop = 0.2f;
constexpr float kBandBottom = 0.8f;
// A margin of 0.4 on both sides leaves the curve the range from 0.4 to 0.6 of the height, well
// inside the band, so the older layers have room to spread.
constexpr float kCurveMargin = 0.4f;

// The age of a layer as a fraction of the whole trail: layer 12 of 16 gives 0.75, and layer 0
// gives 0.
float LayerShare(int layer)
{
    return static_cast<float>(layer) / RemanenceTrail::kLayers;
}

// Appends black vertices whose alpha alone differs, so blending between the corners gives the
// fade. The corners must go round the quad in order, as GL_QUADS joins them in sequence.
void AddQuad(std::vector<ColouredVertex>& vertices,
             std::initializer_list<std::pair<juce::Point<float>, bool>> corners)
{
    for (const auto& [corner, opaque] : corners)
        vertices.push_back({corner.x, corner.y, 0, 0, 0, static_cast<std::uint8_t>(opaque ? 255 : 0)});
}

}  // namespace

// For a view of 200 x 100 the side quads are 10 wide and the top and bottom ones 10 high. They
// overlap in the corners, where both fades darken the view.
std::vector<ColouredVertex> BuildEdgeFades(float w, float h)
{
    std::vector<ColouredVertex> vertices;
    vertices.reserve(16);
    AddQuad(vertices, {{{0, 0}, true}, {{0, h}, true}, {{0.05f * w, h}, false}, {{0.05f * w, 0}, false}});
    AddQuad(vertices, {{{0.95f * w, 0}, false}, {{0.95f * w, h}, false}, {{w, h}, true}, {{w, 0}, true}});
    AddQuad(vertices, {{{0, 0}, true}, {{w, 0}, true}, {{w, 0.1f * h}, false}, {{0, 0.1f * h}, false}});
    AddQuad(vertices, {{{0, 0.9f * h}, false}, {{w, 0.9f * h}, false}, {{w, h}, true}, {{0, h}, true}});
    return vertices;
}

RemanenceOscilloscope::RemanenceOscilloscope(const std::string& title,
                                             const DeclarativeUI::ParametersAttributes& parameters)
    : FreePhaseOscilloscopeBase(title, parameters)
{
    // The layer numbers run 12, 8, 4, 0, and both drawing loops follow this order, so the current
    // line is painted last and lies on top of its trail.
    for (std::size_t i = 0; i < mDrawn.size(); ++i)
        mDrawn[i].layer = RemanenceTrail::kDrawnLayers[i];
    SetUsesOpenGL(true);
}

std::unique_ptr<DeclarativeUI::SmartComponent> RemanenceOscilloscope::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    auto scope = std::make_unique<RemanenceOscilloscope>(creation.title, parameters);
    scope->ReadAttributes(creation);
    return scope;
}

// The padding attribute is only checked: the curve always keeps 0.4 of the height as its margin.
void RemanenceOscilloscope::ReadAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* node = &creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = creation.shared.numericConstants;
    const double padding =
        GetStyledNumberAttribute(node, "y-relative-padding", nullptr, constants).value_or(0.05);
    // Written as a negated range so that a NaN, for which both comparisons are false, is rejected
    // too.
    if (!(padding >= 0.0 && padding < 0.5))
        VELMARA_THROW("y-relative-padding attribute value must be 0 <= x < 0.5, but is instead " +
                      std::to_string(padding));
    mLineColour =
        AColour::ReadColourAttribute(node, "line-color", style, juce::Colour(0xffffffffu), creation.shared)
            .getARGB();
    mThickness =
        static_cast<float>(GetStyledNumberAttribute(node, "thickness", style, constants).value_or(4.0));
    mHasOverlay = GetStyledBoolAttribute(node, style, "has-overlay", true, constants);
    SetMarginFraction(kCurveMargin);
}

bool RemanenceOscilloscope::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "SetLineColor")
        return SmartComponent::RegisterSlotOnDemand(name);
    RegisterSlot<void(const std::string&)>(name, [this](const std::string& text) {
        // Text that can't be parsed as a colour gives white with zero alpha, so the line
        // disappears and the old colour isn't kept.
        mLineColour = AColour::TryParseHexColour(text).value_or(juce::Colour(0x00ffffffu)).getARGB();
        repaint();
        // Both repaints are requested because the line may be drawn by Draw or by RenderOpenGL.
        TriggerOpenGLRepaint();
    });
    return true;
}

// Turns the new period into points, moves the trail on by one step and refreshes the four drawn
// layers. Layers the trail hasn't reached yet come back empty; they are still handed over, and the
// drawing code skips them.
void RemanenceOscilloscope::PeriodCaptured()
{
    ResamplePoints();
    mTrail.Advance(GetPoints());
    const auto height = static_cast<float>(getHeight());
    for (DrawnLayer& drawn : mDrawn) {
        drawn.points.clear();
        for (const ScopePoint& point : mTrail.Drawn(drawn.layer, height))
            drawn.points.emplace_back(point.x, point.y);
        // The tracer gets its own curve through SetCurve, so the render thread doesn't have to
        // touch drawn.points, which this method rewrites.
        drawn.tracer.SetCurve(drawn.points, height);
    }
    // Marks the period as taken, so the same samples don't advance the trail again.
    ClearNewData();
    ClearColumnsToRefresh();
    repaint();
}

// Layer 0 is the line itself; the older layers glow wider and fainter.
FunctionTracerFrame RemanenceOscilloscope::FrameOf(int layer) const
{
    const float scale = GetScaleFactor();
    FunctionTracerFrame frame;
    frame.fillUnderCurve = false;
    frame.alphaFill = false;
    frame.feedbackWidth = 0.0f;
    // This is half the line width: PaintLayer doubles it, so a thickness of 4 at scale 1 is
    // stroked 4 pixels wide.
    frame.thickness = mThickness * scale * 0.5f;
    const juce::Colour line = GetLineColour();
    frame.colour = line;
    frame.glowSize = scale * mThickness;
    if (layer > 0) {
        const float share = LayerShare(layer);
        frame.glowSize = share * 20.0f * scale;
        // The opacity falls with age. For an opaque line, layer 4 keeps 0.475 of it (alpha 121)
        // and layer 12 keeps 0.225 (alpha 57), while their glow sizes at scale 1 are 5 and 15.
        const float alpha = static_cast<float>(line.getAlpha()) * ((1.0f - share) * 0.5f + 0.1f);
        frame.colour = line.withAlpha(static_cast<juce::uint8>(std::min(255, juce::roundToInt(alpha))));
    }
    frame.feedbackColour = frame.colour;
    return frame;
}

void RemanenceOscilloscope::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    const auto height = static_cast<float>(getHeight());
    // The band from 0.2 to 0.8 of the height fills the view.
    const juce::Graphics::ScopedSaveState state(g);
    // Shifts first and scales second, so y becomes (y - 0.2h) / 0.6. In a view 100 high, 20 goes
    // to 0, 50 stays at 50 and 80 goes to 100.
    g.addTransform(juce::AffineTransform::translation(0.0f, -kBandTop * height)
                       .scaled(1.0f, 1.0f / (kBandBottom - kBandTop)));
    for (const DrawnLayer& drawn : mDrawn)
        PaintLayer(g, drawn);
    g.resetToDefaultState();
    PaintOverlay(g);
}

void RemanenceOscilloscope::PaintLayer(juce::Graphics& g, const DrawnLayer& drawn) const
{
    // A layer that is still empty, or has a single point, has no segment to stroke.
    if (drawn.points.size() < 2)
        return;
    const FunctionTracerFrame frame = FrameOf(drawn.layer);
    const juce::Path path = PolylinePath(drawn.points);
    const juce::PathStrokeType::JointStyle joint = juce::PathStrokeType::curved;
    // The glow goes down first as one wide, weak stroke, and the core covers its middle. With
    // thickness 4 at scale 1, layer 0 gets a glow 12 pixels wide under a core of 4.
    g.setColour(frame.colour.withMultipliedAlpha(0.3f));
    g.strokePath(path, juce::PathStrokeType(2.0f * (frame.thickness + frame.glowSize), joint));
    g.setColour(frame.colour);
    g.strokePath(path, juce::PathStrokeType(2.0f * frame.thickness, joint));
}

void RemanenceOscilloscope::PaintOverlay(juce::Graphics& g) const
{
    if (!mHasOverlay)
        return;
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const juce::Colour black(0xff000000u);
    const juce::Colour clear(0x00000000u);
    const auto fade = [&](juce::Rectangle<float> area, juce::Point<float> from, juce::Point<float> to) {
        g.setGradientFill(juce::ColourGradient(black, from, clear, to, false));
        g.fillRect(area);
    };
    fade({0, 0, 0.05f * w, h}, {0, 0}, {0.05f * w, 0});
    fade({0.95f * w, 0, 0.05f * w, h}, {w, 0}, {0.95f * w, 0});
    fade({0, 0, w, 0.1f * h}, {0, 0}, {0, 0.1f * h});
    fade({0, 0.9f * h, w, 0.1f * h}, {0, h}, {0, 0.9f * h});
}

void RemanenceOscilloscope::RenderOpenGL()
{
    auto* gl = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (gl == nullptr)
        return;
    const auto w = static_cast<double>(getWidth());
    const auto h = static_cast<double>(getHeight());
    gl->UseShaderProgram(FunctionTracer::kProgram);
    for (DrawnLayer& drawn : mDrawn) {
        // Takes over the latest curve before the count is read, so the test below and DrawChunks
        // see the same data.
        drawn.tracer.TakeCurve();
        if (drawn.tracer.GetPairCount() < 1)
            continue;
        // The tracer's curves are y up; the band from 0.2 to 0.8 of the height fills the view.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // With y up, a view 100 high shows 20 to 80 from bottom to top. A point at 40 from the top
        // is at 60 here, and so lands a third of the way down, as in Draw.
        glOrtho(0.0, w, (1.0 - kBandBottom) * h, (1.0 - kBandTop) * h, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        drawn.tracer.DrawChunks(gl->GetCurrentProgram(), getLocalBounds(), FrameOf(drawn.layer));
    }
    gl->UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    // The fades are built in pixels of the whole view, so the band projection has to be replaced
    // before they are drawn.
    SetPixelProjection(static_cast<float>(w), static_cast<float>(h), true);
    if (mHasOverlay)
        OpenGLGraphicalUtility::DrawColouredVertices(
            BuildEdgeFades(static_cast<float>(w), static_cast<float>(h)), GL_QUADS);
}

}  // namespace Velmara::JuceVelmaraLib
