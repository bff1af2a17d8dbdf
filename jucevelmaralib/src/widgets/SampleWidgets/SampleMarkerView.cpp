// What the sample marker paints and how the mouse moves its markers.

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleMarker.h"

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/OpenGLPresence.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

constexpr std::uint32_t kNoForeground = 0x33D3D3D3u;

bool IsSampleKind(MarkerKind kind)
{
    return kind == MarkerKind::sampleStart || kind == MarkerKind::sampleEnd;
}

// A drag of one marker can push others along, so the moves are asked for each loop end separately.
bool MovesLoop(MarkerMoves moves)
{
    return moves.test(IndexOf(MarkerKind::loopStart)) || moves.test(IndexOf(MarkerKind::loopEnd));
}

ColouredVertex MarkerVertex(MarkerPoint point, std::uint32_t argb)
{
    const juce::Colour colour(argb);
    return {point.x, point.y, colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha()};
}

// Each shape as triangles: a rectangle as two.
std::vector<ColouredVertex> SceneTriangles(const std::vector<MarkerShape>& scene)
{
    // Corners are fanned out from corner 0, so four corners give triangles 0-1-2 and 0-2-3. This
    // fills the shape properly only if it is convex, and a shape with fewer than three corners
    // adds nothing.
    std::vector<ColouredVertex> vertices;
    for (const MarkerShape& shape : scene)
        for (std::size_t corner = 1; corner + 1 < shape.corners.size(); ++corner)
            for (const std::size_t i : {std::size_t{0}, corner, corner + 1})
                vertices.push_back(MarkerVertex(shape.corners[i], shape.argb));
    return vertices;
}

}  // namespace

void SampleMarker::LayoutOwnedChildren()
{
    // The axis has to know the new width first, because the handles are placed through its PixelX.
    mAxis.margin = 0.0f;
    mAxis.width = static_cast<float>(getWidth());
    RebuildHandles();
}

// The handles are kept in pixels and serve both painting and hit testing, so they go stale
// whenever the size, the positions, the height ratio or the loop shape change. The loop index
// doubles as the MarkerKind and as the index into the positions.
void SampleMarker::RebuildHandles()
{
    const auto height = static_cast<float>(getHeight());
    for (std::size_t k = 0; k < kMarkerCount; ++k)
        mHandles[k] = BuildHandle(static_cast<MarkerKind>(k), mAxis.PixelX(mPositions.values[k]), height,
                                  mHeightRatio, mFullLoopShape);
    Refresh();
}

float SampleMarker::LineWidth() const
{
    const auto* state = dynamic_cast<const OpenGLGraphicalUtility*>(GetRenderContext());
    const float renderScale = state != nullptr && state->GetRenderScale() > 0.0f ? state->GetRenderScale()
                                                                                 : 1.0f;
    return std::max(2.0f * GetScaleFactor(), 1.0f / renderScale);
}

std::vector<MarkerShape> SampleMarker::BuildScene() const
{
    MarkerSceneInput in;
    in.width = static_cast<float>(getWidth());
    in.height = static_cast<float>(getHeight());
    in.lineWidth = LineWidth();
    in.axis = mAxis;
    in.positions = mPositions;
    in.handles = mHandles;
    in.colours = mColours;
    const juce::Colour foreground = Foreground().GetColour();
    // A fully transparent foreground counts as no colour given, and the shade outside the markers
    // falls back to the default.
    in.colours.outside = foreground.getAlpha() != 0 ? foreground.getARGB() : kNoForeground;
    in.hovered = mHovered;
    in.loopActive = mLoopActive;
    in.hideLoopWhenInactive = mHideLoopWhenInactive;
    in.fillOutside = mFillOutside;
    in.bottomLine = mBottomLine;
    in.tuneShown = mRoleIds[tunePositionRole] != -1;
    in.tune = mTune;
    in.feedback = mFeedback;
    return BuildMarkerScene(in);
}

void SampleMarker::Draw(juce::Graphics& g)
{
    // RenderOpenGL draws the same scene in that case, and painting here as well would lay the
    // translucent shapes on twice.
    if (RendersThroughOpenGL(*this))
        return;
    for (const MarkerShape& shape : BuildScene()) {
        juce::Path path;
        path.startNewSubPath(shape.corners[0].x, shape.corners[0].y);
        for (std::size_t i = 1; i < shape.corners.size(); ++i)
            path.lineTo(shape.corners[i].x, shape.corners[i].y);
        path.closeSubPath();
        g.setColour(juce::Colour(shape.argb));
        g.fillPath(path);
    }
}

void SampleMarker::RenderOpenGL()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is the height and top is 0, so y grows downwards as in JUCE and one scene suits both
    // ways of painting.
    glOrtho(0.0, getWidth(), getHeight(), 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    OpenGLGraphicalUtility::DrawColouredVertices(SceneTriangles(BuildScene()), GL_TRIANGLES);
}

MarkerHitScene SampleMarker::HitScene() const
{
    MarkerHitScene scene;
    scene.height = static_cast<float>(getHeight());
    scene.ratio = mHeightRatio;
    for (std::size_t k = 0; k < kMarkerCount; ++k)
        scene.x[k] = mAxis.PixelX(mPositions.values[k]);
    scene.handles = mHandles;
    // Loop markers drop out of hit testing only when the loop is inactive and hiding is asked for.
    scene.loopShown = mLoopActive || !mHideLoopWhenInactive;
    return scene;
}

bool SampleMarker::hitTest(int x, int y)
{
    // Answering false lets JUCE offer the mouse event to the components underneath.
    return HitTestMarker(HitScene(), {static_cast<float>(x), static_cast<float>(y)}) != MarkerKind::none;
}

void SampleMarker::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    // The marker found here is also the one a following drag or double click acts on.
    SetHovered(HitTestMarker(HitScene(), {e.position.x, e.position.y}));
    setMouseCursor(mHovered != MarkerKind::none ? juce::MouseCursor::LeftRightResizeCursor
                                                : juce::MouseCursor::NormalCursor);
}

void SampleMarker::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    setMouseCursor(juce::MouseCursor::NormalCursor);
    SetHovered(MarkerKind::none);
}

void SampleMarker::SetHovered(MarkerKind kind)
{
    mHovered = kind;
    Refresh();
}

// The drag does not hit test again: it moves the marker left in mHovered, so the pointer may run
// ahead of a marker held back by its limits.
void SampleMarker::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    // A marker without a parameter has nowhere to keep a new place.
    if (mHovered == MarkerKind::none || !mRules.bound[IndexOf(mHovered)])
        return;
    // DragMarker changes this copy and reports which markers moved; mPositions still holds the old
    // places until the commit.
    MarkerPositions next = mPositions;
    const MarkerMoves moves =
        DragMarker(next, mHovered, SnapPosition(mAxis.PositionAt(e.position.x)), mRules);
    // Remembers that a sample marker pushed the loop while it was off. A drag that leaves the loop
    // alone keeps the earlier answer, and one made with the loop active clears it.
    if (IsSampleKind(mHovered) && MovesLoop(moves))
        mLoopMovedWhileInactive = !mLoopActive;
    CommitPositions(next, moves, mHovered, true);
    KeepPreservedLength();
}

void SampleMarker::mouseDoubleClick(const juce::MouseEvent& e)
{
    SmartComponent::mouseDoubleClick(e);
    if (mHovered == MarkerKind::none || !mRules.bound[IndexOf(mHovered)])
        return;
    const int paramId = mRoleIds[IndexOf(mHovered)];
    SetMarkerValue(GetParamDefaultValue(paramId), paramId, true);
}

void SampleMarker::Refresh()
{
    // Both are requested because the marker may be shown by Draw or by RenderOpenGL.
    repaint();
    TriggerOpenGLRepaint();
}

}  // namespace Velmara::JuceVelmaraLib
