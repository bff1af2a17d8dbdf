/*
 * Lets the user draw a curve parameter with mouse tools and paints the result. A press stores the
 * starting point, each drag runs the tool chosen by mMode, and the release commits, sends and
 * records the curve. Freehand and erase change the parameter's storage during the drag, while the
 * segment tools fill mWork, which is merged on release. BuildPaths combines both sources for Draw.
 * UpdateViewFromModel refreshes the view and records a state, unless a freehand stroke or a
 * history step is in progress.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::uint32_t kAnyParam = 0xFFFFFFFFu;

// The fallback covers a missing attribute only; text that does not start with a number reads as 0.
float FloatAttribute(const XmlNode& node, const XmlNode* style, const char* name, float fallback)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, &node, name);
    return attribute == nullptr ? fallback : std::strtof(attribute->value(), nullptr);
}

// The limits are handled before the cast, since a value above 255 would wrap in 8 bits. An alpha
// of 0.2 gives 51.
juce::uint8 FillAlpha(float alpha)
{
    if (alpha <= 0.0f)
        return 0;
    return alpha >= 1.0f ? 255 : static_cast<juce::uint8>(juce::roundToInt(alpha * 255.0f));
}

bool Drawable(juce::Graphics& g, const juce::Path& path)
{
    return !path.isEmpty() && !g.getClipBounds().isEmpty();
}

}  // namespace

CurveEditor::CurveEditor(const std::string& name, const std::vector<int>& ids,
                         const std::vector<std::string>& titles, const CurveEditorAttributes& attributes,
                         DeclarativeUI::IParameterControllerGenerator* generator)
    : CurveSmallView(name, generator, ids, titles, attributes.colour),
      mGlowSize(attributes.glowSize),
      mAlphaValue(attributes.alphaValue)
{
    RegisterEditorSlots();
}

CurveEditor::~CurveEditor() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> CurveEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const CurveEditorAttributes attributes = ReadAttributes(creation.shared, creation.node);
    return std::make_unique<CurveEditor>(creation.title, parameters.paramIds, parameters.paramNames,
                                         attributes, parameters.builder);
}

CurveEditorAttributes CurveEditor::ReadAttributes(DeclarativeUI::SShared& shared, const XmlNode& node)
{
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(shared, &node);
    CurveEditorAttributes attributes;
    if (const XmlAttribute* colour = FindStyledAttribute(style, &node, "color"))
        attributes.colourText = colour->value();
    attributes.colour = AColour::ReadColourAttribute(&node, "color", style, attributes.colour, shared);
    attributes.glowSize = FloatAttribute(node, style, "glow-size", 1.0f);
    attributes.alphaValue = FloatAttribute(node, style, "alpha-value", 1.0f);
    return attributes;
}

// The slots capture this, so they must not be called after the editor is gone. A mode that
// ApplyTool does not know leaves the curve as it is.
void CurveEditor::RegisterEditorSlots()
{
    RegisterSlot<void(int)>("SetActive", [this](int mode) { mMode = mode; });
    RegisterSlot<void()>("Undo", [this] { Undo(); });
    RegisterSlot<void()>("Redo", [this] { Redo(); });
}

// Maps pixels to -1 .. 1 with y pointing up: in a 200 x 100 component the pixel (50, 25) becomes
// (-0.5, 0.5). The clamp holds drags that leave the component at its edge.
juce::Point<float> CurveEditor::Normalised(const juce::MouseEvent& e) const
{
    const float x = 2.0f * static_cast<float>(e.x) / static_cast<float>(getWidth()) - 1.0f;
    const float y = 1.0f - 2.0f * static_cast<float>(e.y) / static_cast<float>(getHeight());
    return {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
}

// Returns a copy, so tools can change it freely and hand it back through WriteCurve. It is empty
// without a controller or data, and bytes beyond the last whole float are dropped.
std::vector<float> CurveEditor::CurveValues()
{
    IParameterController* curve = RoleController(kCurve);
    const IParameterController::RawValue raw = curve ? curve->GetRawValue()
                                                     : IParameterController::RawValue{};
    std::vector<float> values(raw.data ? raw.size / sizeof(float) : 0);
    if (!values.empty())
        std::memcpy(values.data(), raw.data, values.size() * sizeof(float));
    return values;
}

// Overwrites the parameter's storage in place; the change is announced separately by SendCurve.
void CurveEditor::WriteCurve(const std::vector<float>& values)
{
    if (IParameterController* curve = RoleController(kCurve)) {
        const IParameterController::RawValue raw = curve->GetRawValue();
        CurveDrawing::CopyState(values, raw.data, raw.size);
    }
}

// The record points at the parameter's storage instead of carrying a copy, so WriteCurve has to
// run first. The length is passed along because the float bytes can contain zeros, which would end
// a plain C string.
void CurveEditor::SendCurve(bool source)
{
    IParameterController* curve = RoleController(kCurve);
    if (curve == nullptr)
        return;
    const IParameterController::RawValue raw = curve->GetRawValue();
    ParameterValueRecord record;
    record.isText = true;
    record.text = reinterpret_cast<const char*>(raw.data);
    record.textLength = raw.size;
    SetAllParamsValueWithSource(record, source);
}

// Opens the change gesture when `begin` is true and closes it when false.
void CurveEditor::EndEdit(bool begin)
{
    if (IParameterController* curve = RoleController(kCurve))
        begin ? curve->BeginChangeGesture() : curve->EndChangeGesture();
}

void CurveEditor::mouseDown(const juce::MouseEvent& e)
{
    mPrevious = mPress = Normalised(e);
    // Mode 7 is what the release of an exponential stroke leaves behind; a new press goes back to
    // drawing one.
    if (mMode == 7)
        mMode = 2;
    EndEdit(true);
}

void CurveEditor::mouseDrag(const juce::MouseEvent& e)
{
    if (!IsDrawingAllowed() || !IsCurveParamDataValid())
        return;
    const juce::Point<float> d = Normalised(e);
    // The segment is kept left end first, and each height moves with its end when the drag runs
    // leftwards.
    mSegment = {mPress.x, d.x, mPress.y, d.y};
    if (mPress.x > d.x)
        mSegment = {d.x, mPress.x, d.y, mPress.y};
    ApplyTool(d.x, d.y);
    // Called directly so that the paths follow the pointer. While a segment tool is dragged the
    // stored curve does not change, so the history drops the equal state.
    UpdateViewFromModel(kAnyParam);
    repaint();
}

void CurveEditor::mouseUp(const juce::MouseEvent& e)
{
    if (!IsDrawingAllowed() || !IsCurveParamDataValid())
        return;
    const juce::Point<float> release = Normalised(e);
    // Taken before the span is reset below, because mode 7 reshapes this segment later.
    mSaved = {mSegment.x0, mSegment.x1, release.x, release.y};
    if (mSegmentActive)
        CommitSegment();  // only a segment tool filled the work buffer
    if (mMode == 2)
        mMode = 7;
    mSegment.x0 = mSegment.x1 = 0.0f;
    mPress = {};
    mSegmentActive = false;
    // The order matters: the segment is already in the storage that is sent, and the history then
    // reads the same storage. The freehand flag is cleared after that, so a view update during the
    // send records no state of its own.
    SendCurve(false);
    PushUndoState();
    mFreehandPending = false;
    EndEdit(false);
    BuildPaths();  // the parameter tells the others, not the writer: the stroke shows as committed
    repaint();
}

// Copies the span from the work buffer into the curve, limited to indices both hold. It starts one
// past the left index, as BuildPaths does, so the committed curve matches the one shown during the
// drag.
void CurveEditor::CommitSegment()
{
    std::vector<float> curve = CurveValues();
    const int hi = std::min(Hi(), static_cast<int>(std::min(curve.size(), mWork.size())) - 1);
    for (int i = Lo() + 1; i <= hi; ++i)
        curve[static_cast<std::size_t>(i)] = mWork[static_cast<std::size_t>(i)];
    WriteCurve(curve);
}

void CurveEditor::ApplyTool(float x, float y)
{
    switch (mMode) {
        case 0:
            ApplyFreehand(x, y);
            break;
        case 6:
            ApplyErase(x, y);
            break;
        case 7:
            // mouseDrag has just replaced the span, so the saved one is put back; the pointer now
            // changes only the curvature.
            mSegment.x0 = mSaved.x0;
            mSegment.x1 = mSaved.x1;
            // Pointer heights from -1 to 1 give curvatures from 0 to 25, with 12.5 at the middle.
            mCurvature = (y + 1.0f) * 12.5f;
            // At the bottom edge the curvature would be 0 and FillExponential would divide 0 by 0.
            // The negated test also catches a NaN.
            if (!(mCurvature > 0.0f))
                mCurvature = 0.001f;
            CurveDrawing::FillExponential(mWork, Lo(), Hi(), mCurvature, mSaved.y1);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            ApplySegmentTool(y);
            break;
        default:
            break;
    }
}

void CurveEditor::ApplyFreehand(float x, float y)
{
    // Freehand has no segment, so the span that mouseDrag set is emptied.
    mSegment.x0 = mSegment.x1 = 0.0f;
    std::vector<float> curve = CurveValues();
    // Joining the previous point to this one leaves no gaps when the pointer moves fast. A move
    // straight up or down writes nothing, as the line has no width.
    CurveDrawing::FillLinear(curve, IndexScale(), mPrevious.x, mPrevious.y, x, y);
    WriteCurve(curve);
    mPrevious = {x, y};
    // Set before the send and the view update that follows in mouseDrag, so the moves of a stroke
    // are not recorded one by one; the release records the result.
    mFreehandPending = true;
    SendCurve(false);
}

void CurveEditor::ApplyErase(float x, float y)
{
    mSegment.x0 = mSegment.x1 = 0.0f;
    std::vector<float> curve = CurveValues();
    // Both ends are at height 0, so only the pointer's x matters. Unlike freehand, nothing is sent
    // until the release.
    CurveDrawing::FillLinear(curve, IndexScale(), mPrevious.x, 0.0f, x, 0.0f);
    WriteCurve(curve);
    mPrevious = {x, y};
}

void CurveEditor::ApplySegmentTool(float y)
{
    // Tells BuildPaths to show the work buffer and mouseUp to commit it.
    mSegmentActive = true;
    // Resizing keeps earlier contents and sets new elements to 0; the fills below do not grow the
    // buffer themselves.
    mWork.resize(static_cast<std::size_t>(GetPointCount()), 0.0f);
    switch (mMode) {
        case 1:
            CurveDrawing::FillLinear(mWork, IndexScale(), mSegment.x0, mSegment.y0, mSegment.x1, mSegment.y1);
            break;
        case 2:
            // The pointer height sets the amplitude; the curvature is the one already stored.
            CurveDrawing::FillExponential(mWork, Lo(), Hi(), mCurvature, y);
            break;
        case 3:
            CurveDrawing::FillSine(mWork, Lo(), Hi(), y);
            break;
        case 4:
            // The noise is added to the stored curve, not to the previous preview, so it does not
            // build up during a drag. The state carries on, so each move draws a new pattern.
            CurveDrawing::FillNoise(mWork, CurveValues(), Lo(), Hi(), y, mNoiseState);
            break;
        default:
            CurveDrawing::FillSquare(mWork, Lo(), Hi(), y);
            break;
    }
}

void CurveEditor::PushUndoState()
{
    if (IsCurveParamDataValid())
        mHistory.Push(CurveValues());
}

void CurveEditor::Undo()
{
    ApplyState(mHistory.Undo());
}

void CurveEditor::Redo()
{
    ApplyState(mHistory.Redo());
}

// A null state means that there is nothing to undo or redo, and the curve stays as it is.
void CurveEditor::ApplyState(const std::vector<float>* state)
{
    if (state == nullptr)
        return;
    // Set before the send, so that the next UpdateViewFromModel, which clears it again, does not
    // record the restored curve.
    mHistoryApplying = true;
    WriteCurve(*state);
    SendCurve(true);
}

void CurveEditor::UpdateViewFromModel(std::uint32_t /*paramId*/)
{
    UpdateQuantization();
    if (RoleId(kCurve) != -1)
        BuildPaths();
    UpdateRemanence();
    // Any other update is recorded as a state, including one that did not come from the mouse; the
    // history drops it if the curve is unchanged.
    if (!mFreehandPending && !mHistoryApplying)
        PushUndoState();
    mHistoryApplying = false;
    repaint();
}

void CurveEditor::UpdateAfterChildrenLoading()
{
    CurveSmallView::UpdateAfterChildrenLoading();
    mLaidOut = true;
}

void CurveEditor::LayoutOwnedChildren()
{
    CurveSmallView::LayoutOwnedChildren();
    // Until the children are loaded only the base class lays out; the paths wait for mLaidOut.
    if (!mLaidOut)
        return;
    UpdateQuantization();
    UpdateRemanence();
    BuildPaths();
}

// The value is read at the quantised index, but x comes from m itself, so quantising gives flat
// steps of full width. The clamp catches a quantised index past the end; `source` must hold at
// least one value.
juce::Point<float> CurveEditor::PointOf(const std::vector<float>& source, int m) const
{
    const int last = static_cast<int>(source.size()) - 1;
    const int index = std::clamp(CurveView::Quantize(m, Step()), 0, std::max(last, 0));
    const float xs = static_cast<float>(getWidth()) / static_cast<float>(GetPointCount());
    return {static_cast<float>(m) * xs,
            CurveView::CurveY(source[static_cast<std::size_t>(index)], static_cast<float>(getHeight()))};
}

// Draws the stored curve up to the segment, the work buffer across it and the stored curve after
// it. The curve and the segment get separate paths because Draw gives them different colours,
// while the fill path runs through all three parts.
void CurveEditor::BuildPaths()
{
    juce::Path& curvePath = CurvePath();
    curvePath.clear();
    mFillPath.clear();
    mSegmentPath.clear();
    if (!IsCurveParamDataValid())
        return;
    const std::vector<float> curve = CurveValues();
    const int count = static_cast<int>(curve.size());
    // PointOf reads the work buffer at curve indices, so both must have the same size.
    mWork.resize(curve.size(), 0.0f);
    const int a = Lo();
    const int b = Hi();
    const float xs = static_cast<float>(getWidth()) / static_cast<float>(count);
    const float middle = std::trunc(static_cast<float>(getHeight()) / 2.0f);
    juce::Point<float> last{0.0f, CurveView::CurveY(curve[0], static_cast<float>(getHeight()))};
    curvePath.startNewSubPath(last);
    mFillPath.startNewSubPath(0.0f, middle);
    for (int m = 0; m <= a && m < count; ++m) {
        last = PointOf(curve, m);
        curvePath.lineTo(last);
        mFillPath.lineTo(last);
    }
    mSegmentPath.startNewSubPath(static_cast<float>(a) * xs, last.y);
    // Without a segment in progress or mode 7 the work buffer holds nothing to show, and the loop
    // is skipped.
    for (int m = a + 1; (mSegmentActive || mMode == 7) && m <= b && m < count; ++m) {
        last = PointOf(mWork, m);
        mSegmentPath.lineTo(last);
        mFillPath.lineTo(last);
    }
    // Starts again at the height where the previous part ended, so the strokes meet without a gap.
    curvePath.startNewSubPath(static_cast<float>(b) * xs, last.y);
    for (int m = b + 1; m < count; ++m) {
        const juce::Point<float> point = PointOf(curve, m);
        curvePath.lineTo(point);
        mFillPath.lineTo(point);
    }
    // Ends on the middle line where the path began, so the filled area lies between the curve and
    // that line.
    mFillPath.lineTo(static_cast<float>(getWidth()), middle);
}

void CurveEditor::Draw(juce::Graphics& g)
{
    // Scales strokes and glow with the height: 150 pixels against a reference of 100 turn the
    // stroke of 3 into 4.5. Without a reference height the factor is 1.
    const float k = ReferenceHeight() > 0
                        ? static_cast<float>(getHeight()) / static_cast<float>(ReferenceHeight())
                        : 1.0f;
    if (isEnabled())
        DrawEnabled(g, 3.0f * k, mGlowSize * 50.0f * k);
    else
        DrawDisabled(g, 6.0f * k);
}

// Later parts cover earlier ones: curve, fill, segment, position dots, then the remanence paths.
void CurveEditor::DrawEnabled(juce::Graphics& g, float stroke, float glow)
{
    ALookAndFeel* look = ALookAndFeel::GetInstance();
    look->StrokePathWithGlow(g, CurvePath(), stroke, glow, CurveColour());
    if (Drawable(g, mFillPath)) {
        // The fill has at most 0.3 of full opacity while alpha-value is at most 1; FillAlpha
        // limits larger products.
        g.setColour(CurveColour().withAlpha(FillAlpha(mAlphaValue * 0.3f)));
        g.fillPath(mFillPath);
    }
    look->StrokePathWithGlow(g, mSegmentPath, stroke, glow, mSegmentColour);
    if (Drawable(g, PositionDots())) {
        g.setColour(GetTrailColour());
        g.fillPath(PositionDots());
        look->StrokePathWithGlow(g, PositionDots(), stroke, glow, GetTrailColour());
    }
    int alpha = 255;
    for (const juce::Path& path : GetRemanencePaths()) {
        g.setColour(GetTrailColour().withAlpha(static_cast<juce::uint8>(alpha)));
        g.strokePath(path, juce::PathStrokeType(2.0f * stroke, juce::PathStrokeType::mitered,
                                                juce::PathStrokeType::butt));
        // Each further path is fainter by a fifth: 255, 204, 163, 130 and so on.
        alpha = juce::roundToInt(static_cast<float>(alpha) * 0.8f);
    }
}

// Shows only the curve and its fill, both in the curve colour at 13 of 255, about 5 percent; the
// segment, dots and trails are left out.
void CurveEditor::DrawDisabled(juce::Graphics& g, float stroke)
{
    g.setColour(CurveColour().withAlpha(static_cast<juce::uint8>(13)));
    g.strokePath(CurvePath(),
                 juce::PathStrokeType(stroke, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    if (Drawable(g, mFillPath))
        g.fillPath(mFillPath);
}

}  // namespace Velmara::JuceVelmaraLib
