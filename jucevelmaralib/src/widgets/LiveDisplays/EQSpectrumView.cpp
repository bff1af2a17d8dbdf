// The equaliser spectrum's control points, mouse handling and drawing.

#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

// One frame's overlay in component pixels with y counted up from the bottom edge. BuildScene fills
// it; Draw flips y before painting, while RenderOpenGL uses the coordinates as they stand. Both
// renderers share it, so a change to a curve's geometry or visibility belongs in BuildScene and
// not in either of them.
struct EQSpectrum::Scene {
    struct Line {
        std::vector<juce::Point<float>> points;
        juce::Colour colour;
        float thickness = 0.0f;
    };
    std::vector<Line> lines;
    std::vector<std::pair<std::vector<juce::Point<float>>, std::vector<juce::Point<float>>>> fills;
    juce::Colour fillColour;
    std::vector<juce::Point<float>> points;
};

namespace {

// The frequency role and the hit order of each mode's points.
int FrequencyRole(EQSpectrum::Mode mode, int point)
{
    // Roles index mRoles.bands, which holds frequency, gain and curve or Q per band for force-eq,
    // and frequency and resonance per filter for force-filter. Point 2 of force-eq thus gives role
    // 6, the high shelf's frequency. In simple-hp-lp each point has its frequency alone, so point
    // and role are equal.
    switch (mode) {
        case EQSpectrum::Mode::ForceEq:
            return 3 * point;
        case EQSpectrum::Mode::ForceFilter:
            return 2 * point;
        default:
            return point;
    }
}

// The length of this list is also the number of points that ControlPoints makes, so each index
// must occur exactly once. The order matters where points overlap: in simple-hp-lp the low-pass
// point is tried first and wins when both frequencies are equal. Feedback mode has no points, so
// nothing can be hit there.
std::vector<int> HitOrder(EQSpectrum::Mode mode)
{
    switch (mode) {
        case EQSpectrum::Mode::ForceEq:
            return {0, 1, 2};
        case EQSpectrum::Mode::ForceFilter:
            return {0, 1};
        case EQSpectrum::Mode::SimpleHpLp:
            return {1, 0};
        default:
            return {};
    }
}

}  // namespace

std::vector<juce::Point<float>> EQSpectrum::ControlPoints()
{
    // The height of a point shows the second parameter of its band. In force-eq a normalised gain
    // of 0.5 sits at mid-height. In force-filter a resonance of 0 sits at mid-height and 1 at the
    // top, so the lower half stays unused. Simple-hp-lp has no second parameter and uses a fixed
    // 0.8 of the height, shifted right by the padding.
    const auto height = static_cast<float>(getHeight());
    std::vector<juce::Point<float>> points;
    for (int k = 0; k < static_cast<int>(HitOrder(mRoles.mode).size()); ++k) {
        const float x = FrequencyToPosition(Physical(FrequencyRole(mRoles.mode, k)));
        if (mRoles.mode == Mode::ForceEq)
            points.emplace_back(x, Normalised(3 * k + 1) * height);
        else if (mRoles.mode == Mode::ForceFilter)
            points.emplace_back(x, (Normalised(2 * k + 1) + 1.0f) * 0.5f * height);
        else
            points.emplace_back(x + static_cast<float>(getWidth()) * GetPaddingRatio(), 0.8f * height);
    }
    return points;
}

bool EQSpectrum::Hovered(juce::Point<float> point) const
{
    // The mouse position counts y down from the top and the points count it up, so the pointer is
    // flipped before measuring. With a height of 200, a mouse at y 40 is compared as 160.
    const juce::Point<float> pointer(static_cast<float>(mMouse.x),
                                     static_cast<float>(getHeight() - mMouse.y));
    return pointer.getDistanceFrom(point) < 20.0f * GetScaleFactor();
}

int EQSpectrum::HitPoint()
{
    // This tests against mMouse, so a handler must store the event's position before calling it.
    // Points are tested in HitOrder, not by distance: the first within reach is taken even if
    // another is nearer.
    const std::vector<juce::Point<float>> points = ControlPoints();
    for (const int k : HitOrder(mRoles.mode))
        if (Hovered(points[static_cast<std::size_t>(k)]))
            return k;
    return -1;
}

void EQSpectrum::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    // Hover is not stored as a state: Hovered derives it from mMouse during painting. The new
    // position therefore has to be followed by a repaint on both rendering paths.
    mMouse = e.getPosition();
    repaint();
    TriggerOpenGLRepaint();
}

void EQSpectrum::mouseDown(const juce::MouseEvent& e)
{
    Spectrum::mouseDown(e);
    mMouse = e.getPosition();
    // mSelected lasts for this drag only and becomes -1 on a miss, while mEditedBand keeps the
    // last point pressed.
    mSelected = HitPoint();
    mDragOffset = {};
    if (mSelected >= 0) {
        const juce::Point<float> point = ControlPoints()[static_cast<std::size_t>(mSelected)];
        mEditedBand = mSelected;
        // The distance from pointer to point is kept so that the point does not jump to the
        // pointer when a drag starts. The y part is arranged so that adding it to the mouse's y
        // gives the point's distance from the top. With height 200, a point at 160 and a press at
        // y 45, it is 155 - 160 = -5, and 45 - 5 = 40.
        mDragOffset = {static_cast<int>(point.x) - mMouse.x,
                       (getHeight() - mMouse.y) - static_cast<int>(point.y)};
    }
    // Force-eq spreads its three bands over 0, 0.5 and 1; the other modes send the index itself. A
    // press that misses the points writes the earlier band again, since mEditedBand is kept.
    if (mEditedBand >= 0 && mRoles.editedBandId != -1)
        SetParamValue(mRoles.editedBandId,
                      mRoles.mode == Mode::ForceEq ? static_cast<float>(mEditedBand) / 2.0f
                                                   : static_cast<float>(mEditedBand),
                      false);
}

void EQSpectrum::mouseDrag(const juce::MouseEvent& e)
{
    // The old position is saved before it is overwritten because the right-button drag works on
    // the difference between two events. mMouse is updated even when no point is held, so hovering
    // follows the pointer.
    const juce::Point<int> previous = mMouse;
    mMouse = e.getPosition();
    if (mSelected < 0 || !isEnabled())
        return;
    const float width = static_cast<float>(getWidth());
    const float padding = width * GetPaddingRatio();
    const auto x = static_cast<float>(mMouse.x + mDragOffset.x);
    // The column is an index into the band edges, not a screen position. Simple-hp-lp draws its
    // points shifted by the padding, so x is clamped between the margins and the padding is taken
    // off again. For a padding of 30 in a width of 300, x = 290 is clamped to 269 and gives column
    // 239.
    const int column =
        mRoles.mode == Mode::SimpleHpLp
            ? static_cast<int>(std::clamp(x, padding, (1.0f - GetPaddingRatio()) * width - 1.0f) - padding)
            : static_cast<int>(std::clamp(x, 0.0f, width - 1.0f));
    // The third parameter of a band, its curve or Q, has no place on screen, so it changes
    // relative to its current value. Moving up 20 pixels in a height of 200 adds 0.1. Frequency
    // and gain stay untouched because of the early return.
    if (e.mods.isRightButtonDown() && mRightClick && mRoles.mode == Mode::ForceEq) {
        const int role = 3 * mSelected + 2;
        const float moved = static_cast<float>(previous.y - mMouse.y) / static_cast<float>(getHeight());
        SetParamValue(mRoles.bands[static_cast<std::size_t>(role)],
                      std::clamp(Normalised(role) + moved, 0.0f, 1.0f), true);
        return;
    }
    Drag(column, static_cast<float>(mMouse.y + mDragOffset.y));
}

// Moves the selected point to the column and the height Y (measured down from the top).
void EQSpectrum::Drag(int column, float y)
{
    // The band edges translate a column to its frequency. A column outside them counts as 0 Hz,
    // which the writes below then clamp to the bottom of the parameter's range.
    const std::vector<float>& edges = GetAnalysis().GetBandEdges();
    const float frequency = column >= 0 && static_cast<std::size_t>(column) < edges.size()
                                ? edges[static_cast<std::size_t>(column)]
                                : 0.0f;
    const float up = std::clamp(1.0f - y / static_cast<float>(getHeight()), 0.0f, 1.0f);
    // Clamping here lets the callers pass values outside 0 .. 1. In force-filter a pointer at 0.8
    // of the height gives a resonance of 0.6, and one at 0.3 gives -0.4, which becomes 0 and
    // leaves the point at mid-height.
    const auto write = [this](int role, float normalised) {
        SetParamValue(mRoles.bands[static_cast<std::size_t>(role)], std::clamp(normalised, 0.0f, 1.0f), true);
    };
    const auto normalisedFrequency = [this](int role, float hz) { return Range(role).ToNormalised(hz); };
    if (mRoles.mode == Mode::ForceEq) {
        write(3 * mSelected, normalisedFrequency(3 * mSelected, frequency));
        write(3 * mSelected + 1, up);
    } else if (mRoles.mode == Mode::ForceFilter) {
        write(2 * mSelected, normalisedFrequency(2 * mSelected, frequency));
        // The point shows at (r + 1) / 2 of the height: the resonance that keeps it under the pointer.
        write(2 * mSelected + 1, 2.0f * up - 1.0f);
    } else {
        // Neither point can be dragged past the other: the high pass stops at the low-pass
        // frequency and the low pass at the high-pass frequency. Equal frequencies are allowed.
        const float bounded = mSelected == 0 ? std::min(frequency, Physical(1))
                                             : std::max(frequency, Physical(0));
        write(mSelected, normalisedFrequency(mSelected, bounded));
    }
}

void EQSpectrum::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    // Further drags do nothing until the next press on a point. mEditedBand is left alone, so the
    // point keeps its highlighted look.
    mSelected = -1;
}

void EQSpectrum::mouseDoubleClick(const juce::MouseEvent& e)
{
    mMouse = e.getPosition();
    // JUCE delivers the double click after mouseUp, which has already cleared mSelected, so the
    // point is looked up afresh.
    const int point = HitPoint();
    if (point >= 0)
        ResetPoint(point, e.mods.isRightButtonDown());
}

void EQSpectrum::ResetPoint(int point, bool rightButton)
{
    // A role without a controller, or with one that cannot be reset, is skipped without a write,
    // so the other roles of the point are still reset.
    const auto reset = [this](int role) {
        const int id = mRoles.bands[static_cast<std::size_t>(role)];
        IParameterController* controller = FindBoundController(id);
        if (controller != nullptr && controller->IsResetable())
            SetParamValue(id, controller->GetDefaultValue(), true);
    };
    if (mRoles.mode == Mode::SimpleHpLp) {
        reset(point);
        return;
    }
    // The stride is the number of parameters per point. Point 1 of force-eq resets roles 3 and 4,
    // or role 5 alone with the right button when that control is enabled. The frequency is left
    // out when mResetFrequency is off, a setting that simple-hp-lp does not consult.
    const int stride = mRoles.mode == Mode::ForceEq ? 3 : 2;
    if (rightButton && mRightClick && mRoles.mode == Mode::ForceEq) {
        reset(stride * point + 2);
        return;
    }
    if (mResetFrequency)
        reset(stride * point);
    reset(stride * point + 1);
}

std::vector<juce::Point<float>> EQSpectrum::CurvePoints(std::size_t filter) const
{
    const auto height = static_cast<float>(getHeight());
    std::vector<juce::Point<float>> points;
    // There is one point per pixel column, and the dB range maps linearly to the height. With -30
    // .. 20 dB and a height of 200, 0 dB lands at 30 / 50 * 200 = 120. Levels outside the range
    // are not clamped and fall outside the component.
    for (std::size_t j = 0; j < mCurves[filter].size(); ++j)
        points.emplace_back(static_cast<float>(j),
                            (mCurves[filter][j] - mFilterMinDb) / (mFilterMaxDb - mFilterMinDb) * height);
    return points;
}

std::vector<juce::Point<float>> EQSpectrum::TrapezoidPoints()
{
    // This relies on the two points of simple-hp-lp, high pass first. The slopes reach the bottom
    // edge one padding width outside their points. With a padding of 30 and a height of 160, a
    // high pass at x 140 and a low pass at x 100 put the feet at 110 and 130, and the slopes cross
    // at x 120, about 53 pixels up.
    const std::vector<juce::Point<float>> points = ControlPoints();
    const juce::Point<float> high = points[0];
    const juce::Point<float> low = points[1];
    const float border = static_cast<float>(getWidth()) * GetPaddingRatio();
    const juce::Point<float> start(high.x - border, 0.0f);
    const juce::Point<float> end(low.x + border, 0.0f);
    std::vector<juce::Point<float>> line{start};
    if (Physical(1) < Physical(0)) {
        // The rising and the falling edge cross below the two points.
        const juce::Line<float> rising(start, high);
        const juce::Line<float> falling(low, end);
        line.push_back(rising.getIntersection(falling));
    } else if (Physical(1) == Physical(0)) {
        line.push_back(high);
    } else {
        line.push_back(high);
        line.push_back(low);
    }
    line.push_back(end);
    return line;
}

EQSpectrum::Scene EQSpectrum::BuildScene()
{
    // Building a scene also moves the fades on, so it must happen once per rendered frame; a
    // second call would speed them up.
    Scene scene;
    const float scale = GetScaleFactor();
    const auto width = static_cast<std::size_t>(getWidth());
    for (std::size_t i = 0; i < mCurves.size(); ++i) {
        // A hidden curve is still drawn while its fade runs. A curve whose length differs from the
        // width was computed for another size and is left out until it matches.
        if (!mValid[i] || (!mDisplayed[i] && !mFades[i].Running()) || mCurves[i].size() != width)
            continue;
        mFades[i].Advance();
        scene.lines.push_back({CurvePoints(i), mFades[i].current, scale * mThicknesses[i]});
    }
    for (const auto& [a, b] : mFillPairs) {
        const auto index = [](int filter) { return static_cast<std::size_t>(filter); };
        // The negative test must come first, because the cast to an unsigned index would turn -1
        // into a huge number. The bounds are checked before mValid is read with the same index.
        if (a < 0 || b < 0 || index(a) >= mCurves.size() || index(b) >= mCurves.size() || !mValid[index(a)] ||
            !mValid[index(b)])
            continue;
        if (!(mDisplayed[index(a)] && mDisplayed[index(b)]) && !mFillFade.Running())
            continue;
        mFillFade.Advance();
        scene.fills.emplace_back(CurvePoints(index(a)), CurvePoints(index(b)));
    }
    // Read after the loop, so that the fill uses the colour of this frame's fade step.
    scene.fillColour = mFillFade.current;
    if (mRoles.mode == Mode::SimpleHpLp)
        scene.lines.push_back({TrapezoidPoints(), juce::Colour(mColours[0]), scale * mThicknesses[0]});
    if (mRoles.mode != Mode::Feedback)
        scene.points = ControlPoints();
    return scene;
}

void EQSpectrum::Draw(juce::Graphics& g)
{
    Spectrum::Draw(g);
    const auto height = static_cast<float>(getHeight());
    // When OpenGL renders, RenderOpenGL builds the scene itself, and building it here too would
    // advance the fades twice. The dB labels further down are drawn in both cases.
    if (!RendersThroughOpenGL()) {
        const Scene scene = BuildScene();
        for (const auto& [a, b] : scene.fills) {
            g.setColour(scene.fillColour);
            // Each quad spans two neighbouring columns, going along one curve and back along the
            // other. The bound is written as j + 1 < size because size - 1 would wrap around for
            // an empty curve.
            for (std::size_t j = 0; j + 1 < std::min(a.size(), b.size()); ++j) {
                juce::Path quad = PolylinePath({a[j], a[j + 1], b[j + 1], b[j]}, height);
                quad.closeSubPath();
                g.fillPath(quad);
            }
        }
        for (const Scene::Line& line : scene.lines) {
            g.setColour(line.colour);
            g.strokePath(PolylinePath(line.points, height), juce::PathStrokeType(line.thickness));
        }
        for (std::size_t k = 0; k < scene.points.size(); ++k)
            PaintPoint(g, {scene.points[k].x, height - scene.points[k].y}, static_cast<int>(k));
    }
    const float fontSize = Text().GetFontSize();
    g.setColour(juce::Colour(mLegendColour));
    g.setFont(Text().GetFont());
    for (const int level : LabelLevels()) {
        // Measured down from the top, unlike the curves: with -30 .. 20 dB and a height of 200,
        // the 12 dB label is at 8 / 50 * 200 = 32. Labels too close to the top edge are skipped.
        const float y = (mFilterMaxDb - static_cast<float>(level)) / (mFilterMaxDb - mFilterMinDb) * height;
        if (y <= 1.1f * fontSize)
            continue;
        // The box widens leftwards to a label wider than three font sizes, which drawText would cut.
        const std::string label = std::to_string(level) + "dB";
        const float box = std::max(3.0f * fontSize, std::ceil(g.getCurrentFont().getStringWidthFloat(label)));
        g.drawText(
            label,
            juce::Rectangle<float>(static_cast<float>(getWidth()) - box, y - fontSize / 2.0f, box, fontSize),
            juce::Justification::centredRight, false);
    }
}

// Simple circles: the edited band filled, outlined; the others discs. Double circles: two rings, or
// a wide ring round a disc when hovered or edited.
void EQSpectrum::PaintPoint(juce::Graphics& g, juce::Point<float> at, int index) const
{
    const float scale = GetScaleFactor();
    // The point arrives with y down for painting, while Hovered expects y up, so it is flipped
    // back.
    const bool hovered = Hovered({at.x, static_cast<float>(getHeight()) - at.y});
    const auto disc = [&](float radius, juce::Colour colour) {
        g.setColour(colour);
        g.fillEllipse(juce::Rectangle<float>(2.0f * radius, 2.0f * radius).withCentre(at));
    };
    const auto ring = [&](float radius, juce::Colour colour) {
        g.setColour(colour);
        g.drawEllipse(juce::Rectangle<float>(2.0f * radius, 2.0f * radius).withCentre(at), 2.0f * scale);
    };
    if (mSimpleCircle && index == mEditedBand) {
        disc(16.0f * scale, juce::Colour(hovered ? mSelectedFill : ScaleAlpha(mSelectedFill, 0.5f)));
        ring(16.0f * scale, juce::Colour(mSelectedBorder));
    } else if (mSimpleCircle) {
        disc((hovered ? 16.0f : 9.0f) * scale, juce::Colour(mPointColour));
    } else if (hovered || index == mEditedBand) {
        ring(20.0f * scale, juce::Colour(mPointColour));
        disc(8.0f * scale, juce::Colour(mPointColour));
    } else {
        ring(14.0f * scale, juce::Colour(mPointColour));
        ring(8.0f * scale, juce::Colour(mPointColour));
    }
}

// The OpenGL counterpart of PaintPoint, with the same cases, radii and colours; a change to one
// needs the same change in the other. Here the point keeps y up, so Hovered takes it directly.
void EQSpectrum::RenderPoint(juce::Point<float> at, int index) const
{
    const float scale = GetScaleFactor();
    const bool hovered = Hovered(at);
    const auto disc = [&](float radius, std::uint32_t colour) {
        OpenGLGraphicalUtility::FillEllipse(radius, radius, colour, at.x, at.y);
    };
    const auto ring = [&](float radius, std::uint32_t colour) {
        OpenGLGraphicalUtility::DrawEllipseOutline(radius, radius, at.x, at.y, colour, 2.0f * scale);
    };
    if (mSimpleCircle && index == mEditedBand) {
        disc(16.0f * scale, hovered ? mSelectedFill : ScaleAlpha(mSelectedFill, 0.5f));
        ring(16.0f * scale, mSelectedBorder);
    } else if (mSimpleCircle) {
        disc((hovered ? 16.0f : 9.0f) * scale, mPointColour);
    } else if (hovered || index == mEditedBand) {
        ring(20.0f * scale, mPointColour);
        disc(8.0f * scale, mPointColour);
    } else {
        ring(14.0f * scale, mPointColour);
        ring(8.0f * scale, mPointColour);
    }
}

void EQSpectrum::RenderOpenGL()
{
    Spectrum::RenderOpenGL();
    // With a projection in component pixels, the scene's coordinates can be passed on without
    // conversion.
    SetPixelProjection(static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    const Scene scene = BuildScene();
    for (const auto& [a, b] : scene.fills) {
        OpenGLGraphicalUtility::SetColour(scene.fillColour.getARGB());
        glBegin(GL_QUADS);
        // GL_QUADS takes four vertices at a time in outline order, hence the way back along the
        // second curve.
        for (std::size_t j = 0; j + 1 < std::min(a.size(), b.size()); ++j)
            for (const juce::Point<float>& corner : {a[j], a[j + 1], b[j + 1], b[j]})
                glVertex2f(corner.x, corner.y);
        glEnd();
    }
    // Fills come first, then lines, then points, so that the control points stay visible on top,
    // as in Draw.
    for (const Scene::Line& line : scene.lines) {
        FloatList strip;
        OpenGLGraphicalUtility::MakeThickPolyline(line.points, strip, line.thickness);
        OpenGLGraphicalUtility::SetColour(line.colour.getARGB());
        DrawVertices(strip, GL_TRIANGLE_STRIP);
    }
    for (std::size_t k = 0; k < scene.points.size(); ++k)
        RenderPoint(scene.points[k], static_cast<int>(k));
}

}  // namespace Velmara::JuceVelmaraLib
