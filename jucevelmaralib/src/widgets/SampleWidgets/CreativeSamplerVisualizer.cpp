/*
 * Adds trim colouring, a loop region with fade ramps and a playhead to the discrete bar viewer.
 * Parameter changes enter through UpdateViewFromModel, and Apply writes them into mMarks, the
 * state that all drawing reads. Each layer exists twice, as Paint methods for software and Draw
 * methods for OpenGL; both take their geometry from the same helpers, so a change to one has to be
 * matched in the other.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/CreativeSamplerVisualizer.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"

#include "declarativecore/SShared.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// Has to equal the number of names in RoleNames, as it bounds the loop that casts indexes to Role.
constexpr std::size_t kRoleCount = 8;

ColouredVertex VertexOf(float x, float y, juce::Colour colour)
{
    return {x, y, colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha()};
}

}  // namespace

// The position of a name is its role number, so the order has to follow the Role enumeration:
// playhead is 0, loop-mode 5 and reverse 7.
std::vector<std::string> CreativeSamplerVisualizer::RoleNames()
{
    return {"playhead",  "trim-start", "trim-stop", "loop-start",
            "loop-stop", "loop-mode",  "loop-fade", "reverse"};
}

CreativeSamplerVisualizer::CreativeSamplerVisualizer(const std::string& name, MultiSampleMemory* memory,
                                                     int slot,
                                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                                     const DeclarativeUI::ParamList& params)
    : DiscreteSampleViewer(name, memory, slot),
      IViewControlledWithParamList(generator, this, params, kRoleCount)
{
    // Defaults, in force until ReadExtraAttributes reads the matching colour attributes.
    mLoopColour.normal = juce::Colour(0xFFFFA500);
    mLoopColour.component = this;
    mLoopFadeColour.normal = juce::Colour(0xFFFF0000);
    mLoopFadeColour.component = this;
    // The current values, not the defaults, show from the start.
    RefreshAllParams();
}

// Gathers from the XML node what the constructor needs: the parameter source, the sample memory
// with its slot, and the parameter ids arranged by role name.
std::unique_ptr<DeclarativeUI::SmartComponent> CreativeSamplerVisualizer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    MultiSampleMemory* memory = FindListenedMemory(creation.node, creation.shared, creation.title);
    return std::make_unique<CreativeSamplerVisualizer>(
        creation.title, memory, ReadListenSlot(creation.node, creation.shared), attributes.builder,
        DeclarativeUI::MakeParamList(attributes, RoleNames()));
}

void CreativeSamplerVisualizer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                                    DeclarativeUI::SShared& shared)
{
    DiscreteSampleViewer::ReadExtraAttributes(element, style, shared);
    // The present colour is passed in as the fallback, so an element without the attribute keeps
    // it.
    mPlayheadColour =
        AColour::ReadColourAttribute(&element, "playhead-color", style, mPlayheadColour, shared);
    mOutOfTrimColour =
        AColour::ReadColourAttribute(&element, "curve-color-out-of-trim", style, mOutOfTrimColour, shared);
    mLoopColour.InitFromXML(&element, style, shared, this, "loop-color");
    mLoopFadeColour.InitFromXML(&element, style, shared, this, "loop-fade-color");
}

void CreativeSamplerVisualizer::UpdateViewFromModel(std::uint32_t paramId)
{
    // An id with no bound controller has no value to read and is ignored.
    const IParameterController* controller = FindBoundController(static_cast<int>(paramId));
    if (controller == nullptr)
        return;
    bool redraw = false;
    // One parameter may serve several roles, so the loop goes on after a match. Apply stands left
    // of the || on purpose: the other way round, a redraw already due would skip it and leave the
    // later role's mark stale.
    for (std::size_t role = 0; role < kRoleCount; ++role)
        if (GetRoleParamId(role) == static_cast<int>(paramId))
            redraw = Apply(static_cast<Role>(role), *controller) || redraw;
    if (redraw)
        Refresh();
}

// Stores one role's value and returns whether the view has to be redrawn. Loop mode and reverse
// are choices and read the item index; the other roles read the controller's value.
bool CreativeSamplerVisualizer::Apply(Role role, const IParameterController& controller)
{
    const ViewWindow window = Window();
    const float value = controller.GetValue();
    switch (role) {
        case Role::playhead:
            return mMarks.SetPlayhead(value, window);
        case Role::trimStart:
            return mMarks.SetTrimStart(value, window);
        case Role::trimStop:
            return mMarks.SetTrimStop(value, window);
        case Role::loopStart:
            return mMarks.SetLoopStart(value, window);
        case Role::loopStop:
            return mMarks.SetLoopStop(value, window);
        case Role::loopMode:
            return mMarks.SetLoopMode(controller.GetDiscreteIndex(), window);
        case Role::loopFade:
            return mMarks.SetLoopFade(value, window);
        case Role::reverse:
            return mMarks.SetReverse(controller.GetDiscreteIndex() > 0);
    }
    // Reached for a value outside the enumeration; nothing was stored, so no redraw is due.
    return false;
}

// The bands give the bars their colours by position rather than per bar, so a bar crossed by a
// trim edge shows both colours.
std::vector<DiscreteSampleViewer::CoverBand> CreativeSamplerVisualizer::CoverBands() const
{
    std::vector<CoverBand> bands;
    for (const TrimBand& band : TrimBands(mMarks, Window()))
        bands.push_back({band.left, band.right, band.kept ? GetCurrentCurveColour() : mOutOfTrimColour});
    return bands;
}

void CreativeSamplerVisualizer::PaintBackground(juce::Graphics& g)
{
    const std::optional<LoopDrawing> loop = ComputeLoopDrawing(mMarks, Window());
    if (!loop)
        return;
    const auto height = static_cast<float>(getHeight());
    g.setColour(mLoopColour.Get());
    // The region goes down first so that the ramps filled afterwards lie on top of it.
    g.fillRect(juce::Rectangle<float>(loop->left, 0.0f, loop->width, height));
    juce::Path ramps;
    // Every three points form a triangle, and the bound drops an incomplete last one. The points
    // have y growing upwards while JUCE paints downwards, hence height - y: at height 100, y = 10
    // is painted at 90.
    for (std::size_t i = 0; i + 2 < loop->ramps.size(); i += 3)
        ramps.addTriangle(loop->ramps[i].x, height - loop->ramps[i].y, loop->ramps[i + 1].x,
                          height - loop->ramps[i + 1].y, loop->ramps[i + 2].x, height - loop->ramps[i + 2].y);
    g.setColour(mLoopFadeColour.Get());
    g.fillPath(ramps);
}

void CreativeSamplerVisualizer::DrawBackground()
{
    const std::optional<LoopDrawing> loop = ComputeLoopDrawing(mMarks, Window());
    if (!loop)
        return;
    // The region fills the whole height, so it needs no flip, and the ramp points below are used
    // as they come because y grows upwards here.
    OpenGLGraphicalUtility::MakeQuadVertices({loop->left, 0.0f, loop->width, static_cast<float>(getHeight())},
                                             mLoopColour.Get().getARGB());
    std::vector<ColouredVertex> ramps;
    for (const Vertex2D& vertex : loop->ramps)
        ramps.push_back(VertexOf(vertex.x, vertex.y, mLoopFadeColour.Get()));
    OpenGLGraphicalUtility::DrawColouredVertices(ramps, GL_TRIANGLES);
}

// Shared by both drawing paths. The playhead is 3 units wide before scaling, so 6 at a scale
// factor of 2, and there is no rectangle when PlayheadLeft finds no position for it.
std::optional<juce::Rectangle<float>> CreativeSamplerVisualizer::PlayheadBounds() const
{
    const float width = 3.0f * GetScaleFactor();
    const std::optional<float> left = PlayheadLeft(mMarks, Window(), width);
    if (!left)
        return std::nullopt;
    return juce::Rectangle<float>(*left, 0.0f, width, static_cast<float>(getHeight()));
}

void CreativeSamplerVisualizer::PaintForeground(juce::Graphics& g)
{
    if (const auto playhead = PlayheadBounds()) {
        g.setColour(mPlayheadColour);
        g.fillRect(*playhead);
    }
}

void CreativeSamplerVisualizer::DrawForeground()
{
    if (const auto playhead = PlayheadBounds())
        OpenGLGraphicalUtility::MakeQuadVertices(*playhead, mPlayheadColour.getARGB());
}

}  // namespace Velmara::JuceVelmaraLib
