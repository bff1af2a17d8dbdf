/*
 * Shared base of the filter screens: a derived class computes a response over a frequency grid,
 * and this code turns it into a line, paints it in software or with OpenGL, and turns drags into
 * parameter writes. Layout, attributes and model updates just mark the curve as dirty; the next
 * paint or GetCurve rebuilds it. Drags write the edit entries and leave the curve alone, which
 * moves when a shown entry reports a new value. Curve points use half pixels for x and count y
 * upwards from the bottom edge.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/IFilterScreen.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/opengl/GlowRenderer.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenDrawing.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenOpenGL.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterAxes.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kFilterDragStep = 0.0013333333f;  // one full range per 750 pixels
// The margin beyond pi keeps a phase of exactly -pi or pi inside the axis; CurveHeight would draw
// values outside it beyond the edge.
constexpr float kPhaseLimit = 3.2986722f;         // 1.05 x pi

}  // namespace

// Returns the position of the first match, which serves as the mode index, or -1 when the name is
// not in the list.
int FindMode(std::span<const char* const> names, std::string_view name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return -1;
}

IFilterScreen::IFilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                             const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mIds(paramIds),
      mDbAxis(LinearRange(-80.0f, 60.0f)),
      mPhaseAxis(LinearRange(-kPhaseLimit, kPhaseLimit))
{
    SetUsesOpenGL(true);
    // The resonance range depends on the bound parameters alone and can be read here. The cutoff
    // range also depends on an attribute, so it waits for ReadExtraAttributes.
    ReadResonanceRange();
    // A new colour changes no geometry, so both paint paths are triggered without marking the
    // curve as dirty.
    RegisterSlot<void(const std::string&)>("SetAlphaColor", [this](const std::string& text) {
        mAlphaColour = AColour::HexToColourOrTransparent(text);
        repaint();
        TriggerOpenGLRepaint();
    });
}

IFilterScreen::~IFilterScreen() = default;

// Gives -1 both for a position past the end of the list and for one filled with -1, so callers
// need a single test for "no parameter".
int IFilterScreen::Entry(std::size_t index) const
{
    return index < mIds.size() ? mIds[index] : -1;
}

// Prefers the range of the edit entry and falls back to the shown one. When neither is bound,
// mResonanceRange keeps the value it had.
void IFilterScreen::ReadResonanceRange()
{
    const int id = Entry(kResonanceEdit) != -1 ? Entry(kResonanceEdit) : Entry(kResonanceDisplay);
    if (const MappingTools::MappedRange* range = RangeOf(id))
        mResonanceRange = *range;
}

// Takes the built-in 20 Hz to 20 kHz range when the attribute asks for it or when no parameter is
// bound. For the ids {1, -1, 3} there is no edit entry, so the range of id 1 is used.
void IFilterScreen::ReadCutoffRange(bool useDefault)
{
    const int id = Entry(kCutoffEdit) != -1 ? Entry(kCutoffEdit) : Entry(kCutoffDisplay);
    const MappingTools::MappedRange* range = RangeOf(id);
    mCutoffRange = useDefault || range == nullptr ? MakeExponentialRange(20.0f, 20000.0f, 6.0f) : *range;
}

void IFilterScreen::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                        DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    ReadCutoffRange(GetStyledBoolAttribute(&element, style, "default-cutoff-mapping", false, constants));
    mDrawShadows = GetStyledBoolAttribute(&element, style, "draw-shadows", false, constants);
    mDrawGlow = GetStyledBoolAttribute(&element, style, "draw-glow", false, constants);
    ReadAxes(element, style, shared);
    mLineThickness = XMLUtils::GetBoundedFloatAttribute(&element, style, "line-thickness", mLineThickness,
                                                        FLT_MAX, constants);
    mPrettyAlphaAmount = XMLUtils::GetBoundedFloatAttribute(&element, style, "pretty-alpha-amount",
                                                            mPrettyAlphaAmount, FLT_MAX, constants);
    // When the attribute is absent the colour stays as it is, and FillColour decides what that
    // means.
    if (const XmlAttribute* colour = FindStyledAttribute(style, &element, "alpha-color"))
        mAlphaColour = AColour::ColourFromXmlAttribute(colour, shared);
    // The element's bounds were laid out before its frequency axis was read.
    LayoutOwnedChildren();
}

void IFilterScreen::ReadAxes(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const float top =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "dB-scale-max", 60.0f, FLT_MAX, constants);
    const float bottom =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "dB-scale-min", -80.0f, FLT_MAX, constants);
    SetDbRange(bottom, top);
    mAdaptive = GetStyledBoolAttribute(&element, style, "adaptative-y-axis", false, constants);
    // Read back from the axis after SetDbRange, so the base is a top that was accepted. If the two
    // limits are in the wrong order, the former axis stays and its top becomes the base.
    if (mAdaptive)
        mAdaptiveBase = mDbAxis.mMax;
    mFrequencyMax =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "freq-max", 20000.0f, FLT_MAX, constants);
    mFrequencyMin =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "freq-min", 20.0f, FLT_MAX, constants);
}

// Ignores an empty or reversed range, such as 10 to 10, and one with a NaN limit, since the
// comparison is then false. The axis therefore keeps a positive span to divide by.
void IFilterScreen::SetDbRange(float min, float max)
{
    if (max > min)
        mDbAxis = LinearRange(min, max);
}

// The pointer refers to the controller's own range, so callers copy what they want to keep. It is
// null when no controller is bound to the id.
const MappingTools::MappedRange* IFilterScreen::RangeOf(int paramId)
{
    const IParameterController* controller = FindBoundController(paramId);
    return controller != nullptr ? &controller->GetMappedRange() : nullptr;
}

// An unbound parameter reads as 0, the bottom of its range, so derived screens can ask for
// optional entries without checking first.
float IFilterScreen::NormalisedValue(int paramId)
{
    const IParameterController* controller = FindBoundController(paramId);
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

int IFilterScreen::DiscreteIndex(int paramId)
{
    const IParameterController* controller = FindBoundController(paramId);
    return controller != nullptr ? controller->GetDiscreteIndex() : 0;
}

// Moves the resonance from its parameter's range to a Q range at the same normalised position. A
// resonance of 0.25 on a linear 0 to 1 range becomes 0.5 + 0.25 x 9.5 = 2.875 on a linear Q range
// from 0.5 to 10.
float IFilterScreen::ResonanceAsQ(const MappingTools::MappedRange& qRange) const
{
    return qRange.ToValue(mResonanceRange.ToNormalised(mResonance));
}

// Leaves a request that the next rebuild uses up. It does not mark the curve as dirty, so a
// rebuild has to be caused separately.
void IFilterScreen::RequestReRange()
{
    if (mAdaptive)
        mReRangePending = true;
}

// Does no computing itself, so several parameter changes before the next paint cost one rebuild.
void IFilterScreen::RefreshCurve()
{
    mCurveDirty = true;
    repaint();
    TriggerOpenGLRepaint();
}

// Sorts a changed parameter by its position in the id list. The edit entries are skipped because
// the curve shows the other pair; ids beyond the four go to the derived class, which reports
// through the flag whether the curve is affected.
void IFilterScreen::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto id = static_cast<int>(paramId);
    bool changed = false;
    if (id == Entry(kCutoffDisplay)) {
        const float cutoff = mCutoffRange.ToValue(NormalisedValue(id));
        // Exact comparison is enough here: an update that repeats the old value maps to the same
        // float and causes no rebuild.
        changed = cutoff != mCutoff;
        mCutoff = cutoff;
    } else if (id == Entry(kResonanceDisplay)) {
        const float resonance = mResonanceRange.ToValue(NormalisedValue(id));
        changed = resonance != mResonance;
        // Keeps a request that is still waiting from an earlier change. A cutoff change makes no
        // such request, so the adaptive axis stays still while the cutoff moves.
        mReRangePending = mReRangePending || changed;
        mResonance = resonance;
    } else if (id != Entry(kCutoffEdit) && id != Entry(kResonanceEdit)) {
        OnFilterParameterChanged(id, changed);
    }
    if (changed)
        RefreshCurve();
}

// Fetches the starting cutoff and resonance once the children exist. Entries after the first four
// are not fetched here.
void IFilterScreen::UpdateAfterChildrenLoading()
{
    for (const std::size_t entry : {std::size_t{kCutoffDisplay}, std::size_t{kResonanceDisplay}})
        if (Entry(entry) != -1)
            UpdateViewFromModel(static_cast<std::uint32_t>(Entry(entry)));
}

// Two frequencies per pixel: a width of 200 gives 400 points. It also runs after the attributes
// are read, since the grid depends on the frequency limits.
void IFilterScreen::LayoutOwnedChildren()
{
    mGrid = LogFrequencyGrid(2 * getWidth(), mFrequencyMin, mFrequencyMax);
    RefreshCurve();
}

void IFilterScreen::RebuildIfDirty()
{
    // An empty curve is rebuilt even when it is not marked as dirty. At width 0 this repeats on
    // each call, over an empty grid.
    if (!mCurveDirty && !mCurve.empty())
        return;
    RebuildCurve();
    mCurveDirty = false;
}

// The order matters. Values that are not finite must be cleared before AdaptiveTop and CurveHeight
// see them, and the axis is chosen after ComputeResponse and after any change of range.
void IFilterScreen::RebuildCurve()
{
    std::vector<float> response(mGrid.size(), 0.0f);
    ComputeResponse(mGrid, response);
    ZeroLineWhenNotFinite(response);
    // Starts from the base maximum, not from the current top, so the axis can shrink again after a
    // peak has gone.
    if (mAdaptive && mReRangePending)
        SetDbRange(mDbAxis.mMin, AdaptiveTop(response, mAdaptiveBase));
    // Cleared even when the axis is not adaptive, as a resonance change sets the flag in either
    // case.
    mReRangePending = false;
    const MappingTools::MappedRange& axis = mShowPhase ? mPhaseAxis : mDbAxis;
    const auto height = static_cast<float>(getHeight());
    mCurve.resize(response.size());
    for (std::size_t i = 0; i < response.size(); ++i)
        mCurve[i] = {static_cast<float>(i), CurveHeight(response[i], axis, height)};
}

// The reference stays bound to the member, so its contents change with a later rebuild; copy it to
// compare two states.
const std::vector<juce::Point<float>>& IFilterScreen::GetCurve()
{
    RebuildIfDirty();
    return mCurve;
}

juce::Colour IFilterScreen::Foreground() const
{
    return GetCurrentStateStyle().Foreground().GetColour();
}

juce::Colour IFilterScreen::FillColour() const
{
    // 0x00FFFFFF stands for "no colour set". The comparison covers all four channels, so a
    // transparent black would count as a real fill colour.
    return mAlphaColour == juce::Colour(0x00FFFFFFu) ? Foreground() : mAlphaColour;
}

// Limits the amount to 0 to 1 before the conversion, since a larger product would not fit into
// eight bits. An amount of 0.5 gives 127.5, rounded to 128.
juce::uint8 IFilterScreen::TopAlpha() const
{
    if (mPrettyAlphaAmount <= 0.0f)
        return 0;
    return mPrettyAlphaAmount >= 1.0f ? 255
                                      : static_cast<juce::uint8>(std::lround(mPrettyAlphaAmount * 255.0f));
}

float IFilterScreen::ZeroLineHeight() const
{
    return mDbAxis.ToNormalised(0.0f) * static_cast<float>(getHeight());
}

// Two points share a pixel: painting in software, the line takes one of them, the fill's edge
// (under the line) every other pixel and the blurred glow every fourth.
juce::Path IFilterScreen::CurvePath(std::size_t stride) const
{
    // The factor 0.5 turns the half-pixel x values into pixels, so point 200 lands at x = 100; the
    // height is needed to flip y for painting from the top.
    return UpwardPolyline(mCurve, static_cast<float>(getHeight()), 0.5f, stride);
}

void IFilterScreen::Draw(juce::Graphics& g)
{
    // With an OpenGL context RenderOpenGL draws the same content, and painting here as well would
    // show it twice.
    if (GetRenderContext() != nullptr && GetRenderContext()->HasOpenGLContext())
        return;
    RebuildIfDirty();
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    g.setColour(GetCurrentStateStyle().Background().GetColour());
    // Drawn first so that the fill and the curve lie over it, and before the empty check so that
    // it appears even without a curve.
    g.fillRect(0.0f, height - ZeroLineHeight(), width, 1.0f);
    if (mCurve.empty())
        return;
    DrawFill(g);
    DrawCurve(g);
    if (mDrawShadows)
        DrawEdgeShadows(g, getLocalBounds().toFloat(), 30.0f * GetScaleFactor());
}

void IFilterScreen::DrawFill(juce::Graphics& g) const
{
    const auto height = static_cast<float>(getHeight());
    juce::Path area = CurvePath(4);
    // Closes the area along the bottom edge; the fade ends at 85 % of the height, above that edge.
    area.lineTo(static_cast<float>(getWidth()), height);
    area.lineTo(0.0f, height);
    area.closeSubPath();
    FillFading(g, area, FillColour(), TopAlpha(), 0.0f, 0.85f * height);
}

void IFilterScreen::DrawCurve(juce::Graphics& g) const
{
    const float thickness = GetScaleFactor() * mLineThickness;
    // Under a look-and-feel of another type the cast gives null and the glow is left out, while
    // the line itself is still drawn.
    if (auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel()); look != nullptr && mDrawGlow)
        look->DrawGlow(g, CurvePath(8), 3.0f * thickness, Foreground());
    g.setColour(Foreground());
    g.strokePath(CurvePath(2), juce::PathStrokeType(thickness, juce::PathStrokeType::beveled));
}

void IFilterScreen::RenderOpenGL()
{
    auto* gl = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (gl == nullptr)
        return;
    RebuildIfDirty();
    // The projection is twice as wide as the component, so the half-pixel x values can be used
    // without scaling.
    const auto width = 2.0f * static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    UseUpwardProjection(width, height);
    // Heights count upwards here, so the line starts one unit below the zero height. At 57.14 of
    // 100 it covers 56.14 to 57.14, the same strip that Draw fills from the top.
    OpenGLGraphicalUtility::MakeQuadVertices({0.0f, ZeroLineHeight() - 1.0f, width, 1.0f},
                                             GetCurrentStateStyle().Background().GetColour().getARGB());
    if (mCurve.empty())
        return;
    // A copy, because the corner points added to close the area must not end up in the stored
    // curve. Reading front() relies on the empty check above.
    PointList area = mCurve;
    area.insert(area.end(), {{width, 0.0f}, {0.0f, 0.0f}, {0.0f, mCurve.front().y}});
    FillFadingGL(area, FillColour(), TopAlpha(), width, height, 0.15f * height);
    if (mDrawGlow)
        RenderGlow(*gl, width, height);
    FloatList strip;
    OpenGLGraphicalUtility::MakeThickPolyline(mCurve, strip, GetScaleFactor() * mLineThickness);
    DrawTriangleStrip(strip, Foreground());
    if (mDrawShadows) {
        const float depth = 30.0f * GetScaleFactor();
        // The horizontal depth is doubled because one pixel is two units wide in this projection;
        // the shade then looks equally deep on all sides.
        OpenGLGraphicalUtility::DrawEdgeShade(width, height, 2.0f * depth, depth);
    }
}

// The wider line blurred through the glow's frame buffers.
void IFilterScreen::RenderGlow(OpenGLGraphicalUtility& gl, float width, float height)
{
    FloatList strip;
    OpenGLGraphicalUtility::MakeThickPolyline(mCurve, strip, GetScaleFactor() * 3.0f * mLineThickness);
    // Created on first use, when a context is sure to be active, and again after
    // OnOpenGLContextClosing has dropped it.
    if (mGlow == nullptr)
        mGlow = std::make_unique<GlowRenderer>(8.0f, 1.0f);
    mGlow->Render(gl, {0.0f, 0.0f, width, height}, [&] {
        UseUpwardProjection(width, height);
        DrawTriangleStrip(strip, Foreground());
    });
}

// The glow's OpenGL resources belong to the context, so they are released while it still exists.
void IFilterScreen::OnOpenGLContextClosing()
{
    SmartComponent::OnOpenGLContextClosing();
    mGlow.reset();
}

void IFilterScreen::mouseDown(const juce::MouseEvent& e)
{
    mDrag.Press(e.getPosition().x, e.getPosition().y);
    StartUnboundedDrag(e);
}

// Nothing happens until the pointer has left the dead zone, after which AxisDrag names one axis
// and the distance since the last step. The distance is added to the parameter's current value: 75
// pixels add 75/750 = 0.1.
void IFilterScreen::mouseDrag(const juce::MouseEvent& e)
{
    const std::optional<AxisDrag::Step> step = mDrag.Move(e.getPosition().x, e.getPosition().y);
    if (!step)
        return;
    const int id = step->axis == AxisDrag::Axis::Horizontal ? GetHorizontalDragParamId()
                                                            : GetVerticalDragParamId();
    // A derived screen returns -1 to switch an axis off. The binding is checked as well, because
    // NormalisedValue gives 0 for an unbound id and the drag would start from there.
    if (id != -1 && FindBoundController(id) != nullptr)
        SetParamValue(id, DraggedValue(NormalisedValue(id), step->delta, kFilterDragStep), true);
}

void IFilterScreen::mouseUp(const juce::MouseEvent& e)
{
    // Ends the gesture so that the next press starts with a new dead zone and a free choice of
    // axis.
    mDrag.Release();
    EndUnboundedDrag(e);
}

}  // namespace Velmara::JuceVelmaraLib
