/*
 * Draws and edits an envelope whose five handles stand for time and level parameters. Parameter
 * values flow through UpdateSlotValue, which turns each into pixels or a plain number in mValues,
 * and PlacePointsFromSlot, which moves the handles; the curve, its fill and the playing marker are
 * then worked out from the handle positions. Dragging runs the other way: ConstrainDrag and
 * TimeValue turn the mouse position back into parameter values that WriteDrag sends out. Handles
 * must have their size before values are converted, because the level formulas use the handle
 * height. With a feedback type set, RefreshTracer also prepares a snapshot under mFrameMutex that
 * RenderOpenGL copies and draws.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/CurveInterpolation.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionTracer.h"

#include "basictools/core/CException.h"
#include "basictools/math/mapping/MappedRange.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// The editor looks its parameters up by slot number, so the order of these names matters: moving
// one would tie a parameter to another slot.
const std::vector<std::string> kRoleNames = {"attack",
                                             "decay",
                                             "sustain",
                                             "release",
                                             "delay",
                                             "att_curve",
                                             "dec_curve",
                                             "rel_curve",
                                             "peak",
                                             "initialPeak",
                                             "releaseLevel",
                                             "feedback_current_phase",
                                             "feedback_phase_position",
                                             "edited_point",
                                             "amplitudeStart",
                                             "feedback_value"};

// The slots a dragged point writes: the time of the segment ending there, the one starting there
// (taken from it with Shift) and its level; -1 for none.
struct DragSlots {
    int before;
    int after;
    int level;
};
// Indexed by handle number. Handle 2, for example, writes attack and peak, and with Shift also
// decay. Handle 4 has no segment after it, so Shift has no second time to write there.
constexpr DragSlots kDragSlots[] = {{-1, -1, ADSREnvelope::amplitudeStart},
                                    {ADSREnvelope::delay, ADSREnvelope::attack, ADSREnvelope::initialPeak},
                                    {ADSREnvelope::attack, ADSREnvelope::decay, ADSREnvelope::peak},
                                    {ADSREnvelope::decay, ADSREnvelope::release, ADSREnvelope::sustain},
                                    {ADSREnvelope::release, -1, ADSREnvelope::releaseLevel}};

// The kinds of playing-position drawing this editor knows: none for an empty text.
std::optional<FeedbackType> ReadFeedbackType(const std::string& text)
{
    // No text means no feedback, which later leaves OpenGL drawing off. It is kept apart from an
    // unknown word, which throws.
    if (text.empty())
        return std::nullopt;
    const std::optional<FeedbackType> kind = ParseFeedbackType(text);
    // Point is a kind the parser can return, but this editor refuses it with the same error as an
    // unknown word.
    if (!kind || *kind == FeedbackType::Point)
        VELMARA_THROW("[ADSR] Unknown feedback type " + text);
    return kind;
}

}  // namespace

// The parameter list is bound before the body runs, so the checks below can ask which slots are in
// use. A failed check throws, and no editor is created.
ADSREnvelope::ADSREnvelope(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const DeclarativeUI::ParamList& params)
    : SmartComponent(name), IViewControlledWithParamList(generator, this, params, slotCount)
{
    // Decay is needed in every setup, which is why TimeSegments does not ask for it and ShowPoints
    // treats handle 3 as present. A delay also demands an attack.
    CheckRequiredParam(decay);
    if (Has(delay))
        CheckRequiredParam(attack);
    // GetFeedbackMarker finds the marker either from a level or from a fraction of the segment, so
    // having both would be ambiguous.
    if (Has(feedbackPosition) && Has(feedbackValue))
        VELMARA_THROW("(" + name + ") can't use both feedback_value and feedback_phase_position");
    // UpdateSlotValue reads the phase with GetDiscreteIndex, so a continuous parameter cannot
    // serve here.
    if (Has(feedbackPhase) && !FindBoundController(GetRoleParamId(feedbackPhase))->IsDiscrete())
        VELMARA_THROW("[ADSR] Feedback Current Phase must be discrete");
    RegisterEditorSlots();
    // All five handles exist even when their parameters do not, because the placing and curve code
    // reads every one of them. ShowPoints hides those that have nothing to edit.
    for (int i = 0; i < 5; ++i) {
        mPoints[static_cast<std::size_t>(i)] =
            std::make_unique<DraggablePoint>(*this, i, 26, "Point " + std::to_string(i));
        addAndMakeVisible(GetPoint(i));
    }
}

// mPoints owns the handles and the component tree only points at them, so they are detached before
// the members are destroyed.
ADSREnvelope::~ADSREnvelope()
{
    for (const auto& point : mPoints)
        removeChildComponent(point.get());
}

// Parameters are read first because the constructor needs them; the look is read afterwards on the
// finished object. An error thrown in either step frees what was built so far.
std::unique_ptr<DeclarativeUI::SmartComponent> ADSREnvelope::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<ADSREnvelope>(creation.title, attributes.builder,
                                                 DeclarativeUI::MakeParamList(attributes, kRoleNames));
    editor->ReadAttributes(creation.node, creation.shared);
    return editor;
}

// Reads each setting from the node or its predefined style, with the last argument as fallback.
// Order matters in places: widgets-scale comes before point-size and the feedback attributes,
// whose defaults are multiples of it.
void ADSREnvelope::ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* name, bool value) {
        return GetStyledBoolAttribute(&node, style, name, value, constants);
    };
    const auto number = [&](const char* name, float value) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, value, FLT_MAX, constants);
    };
    mIndex = static_cast<int>(number("index", -1.0f));
    const std::string sustainStyle =
        XMLUtils::GetAttributeString(shared, "sustain-style", &node, style, "none");
    mLineSustain = sustainStyle == "line";
    mImageSustain = sustainStyle == "img";
    // The size counts only for the line style. With any other style it stays zero, so no plateau
    // is laid out between handles 3 and 4.
    mSustainSize = mLineSustain ? number("sustain-size", 1.0f) : 0.0f;
    mUsingRates = flag("using-rates", false);
    mLinearTime = flag("linear-time", true);
    mShiftDragEnable = flag("shift-drag-enable", false);
    mDrawGlow = flag("draw-glow", true);
    mFillBelow = flag("fill-below", true);
    mPrettyAlpha = flag("pretty-alpha", false);
    mBipolar = flag("bipolar", false);
    mLineThickness = number("line-thickness", 4.0f);
    mPrettyAlphaAmount = number("pretty-alpha-amount", 0.3f);
    GetStyleFromXML(&node, shared);
    mDefaultColour = AColour::ReadColourAttribute(&node, "default-color", style, mDefaultColour, shared);
    mHighlightColour = AColour::ReadColourAttribute(&node, "hl-color", style, mHighlightColour, shared);
    mFakeDecayReleaseCurve = number("fake-decay-release-curve", mFakeDecayReleaseCurve);
    // Zero here means no separate release bend: SegmentBend then falls back to the bend shared
    // with decay.
    mFakeReleaseCurve = number("fake-release-curve", 0.0f);
    mWidgetsScale = number("widgets-scale", mWidgetsScale);
    mPointSize = number("point-size", mWidgetsScale * 64.0f);
    mAllowCurveEdition = flag("allow-curve-edition", false);
    mSegmentColour = AColour::ReadColourAttribute(&node, "seg-pt-color", style, mSegmentColour, shared);
    ReadFeedbackAttributes(node, style, shared);
}

void ADSREnvelope::ReadFeedbackAttributes(const XmlNode& node, const XmlNode* style,
                                          DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto number = [&](const char* name, float value) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, value, FLT_MAX, constants);
    };
    // The result is at least 1 because the grid code divides by it.
    const auto divisions = [&](const char* name) {
        return std::max(XMLUtils::GetBoundedIntAttribute(&node, style, name, 1, INT_MAX, constants), 1);
    };
    mGridColour = AColour::ReadColourAttribute(&node, "grid-color", style, mGridColour, shared);
    mHorizontalGrid = divisions("horizontal-grid");
    mVerticalGrid = divisions("vertical-grid");
    mFeedbackColour = AColour::ReadColourAttribute(&node, "feedback-color", style, mFeedbackColour, shared);
    // A negative width asks RefreshTracer for a quarter of the editor's width instead of a scaled
    // size.
    mFeedbackWidth = number("feedback-width", -1.0f);
    mFeedbackPointSize = number("feedback-point-size", mWidgetsScale * 25.6f);
    mFeedback = ReadFeedbackType(XMLUtils::GetAttributeString(shared, "feedback-type", &node, style, ""));
}

// Half the width serves both axes because LayoutOwnedChildren makes the handles square. An index
// outside the array throws through at().
juce::Point<int> ADSREnvelope::GetPointCentre(int index) const
{
    const DraggablePoint& point = *mPoints.at(static_cast<std::size_t>(index));
    return {point.getX() + point.getWidth() / 2, point.getY() + point.getWidth() / 2};
}

int ADSREnvelope::TimeSegments() const
{
    return AdsrTimeSegments(Has(delay), Has(attack), Has(release));
}

// Built afresh on each call, so it follows the current width and need not be invalidated after a
// resize.
AdsrLayout ADSREnvelope::Layout() const
{
    return {static_cast<float>(getWidth()), TimeSegments(), mLineSustain ? mSustainSize : 0.0f};
}

// These slots are kept in mValues as a height in pixels measured up from the bottom edge.
// LayoutOwnedChildren also uses the test to pick a resting level for unbound slots.
bool ADSREnvelope::IsLevelSlot(int slot) const
{
    return slot == sustain || slot == peak || slot == initialPeak || slot == releaseLevel ||
           slot == amplitudeStart || slot == feedbackValue;
}

// Converts one bound parameter to the unit the drawing code wants: pixels for levels and times,
// the real value for curves, a segment number for the phase and the raw fraction for the position.
// Returns whether the stored value changed, so callers can skip moving handles. An unbound slot
// returns false and keeps what is stored.
bool ADSREnvelope::UpdateSlotValue(int slot)
{
    if (slot < 0 || slot >= slotCount || !Has(slot))
        return false;
    IParameterController& controller = *FindBoundController(GetRoleParamId(static_cast<std::size_t>(slot)));
    const float n = controller.GetValue();
    const auto height = static_cast<float>(getHeight());
    const auto h = static_cast<float>(GetPoint(0).getHeight());
    float value = 0.0f;
    if (IsLevelSlot(slot)) {
        // The margins keep the handle inside the editor. With a height of 200 and a handle of 20,
        // a full unipolar level gives 190, so the handle's centre is 10 below the top; a bipolar
        // 0.5 gives 0.5 * 180 + 10 = 100, the middle.
        value = mBipolar ? n * (height - h) + h / 2.0f : n * (height - h / 2.0f);
    } else if (slot == attack || slot == decay || slot == release || slot == delay) {
        const MappingTools::MappedRange& range = controller.GetMappedRange();
        // In linear time the length is proportional to the real value, measured against the larger
        // end of the range since a range may run backwards. With a range of 0 to 10 and a value of
        // 2.5, the segment takes a quarter of the span. With rates the value is mirrored, so 2.5
        // takes three quarters.
        const float most = mLinearTime ? std::max(range.ToValue(0.0f), range.ToValue(1.0f)) : 1.0f;
        float v = mLinearTime ? range.ToValue(n) : n;
        if (mUsingRates)
            v = most - v;
        // A range whose larger end is zero would divide by zero, so its segment gets no length.
        value = most == 0.0f ? 0.0f : v / most * Layout().segmentSpan;
    } else if (slot == attackCurve || slot == decayCurve || slot == releaseCurve) {
        value = controller.GetMappedRange().ToValue(n);
        // Tiny bends become exactly zero because the curve code tests for zero to draw a straight
        // line, and its formula divides by a term that vanishes with the bend.
        value = std::abs(value) < 0.00001f ? 0.0f : value;
    } else if (slot == feedbackPhase) {
        const int phase = controller.GetDiscreteIndex();
        // Phases are stored in handle numbering, where 1 is the delay segment. Without a delay
        // parameter the phases above zero move up by one, so 1 becomes 2, the segment ending at
        // handle 2. Zero stays zero and means no marker.
        value = static_cast<float>(phase != 0 && !Has(delay) ? phase + 1 : phase);
    } else if (slot == feedbackPosition) {
        value = n;
    }
    const bool changed = value != mValues[static_cast<std::size_t>(slot)];
    mValues[static_cast<std::size_t>(slot)] = value;
    return changed;
}

// Level slots move a handle vertically, and the other slots go to the time chain. The stored level
// is subtracted from the height because y grows downwards. onlyThis keeps the later handles where
// they are.
void ADSREnvelope::PlacePointsFromSlot(int slot, bool onlyThis)
{
    const auto level = [&](int point, int from) {
        GetPoint(point).SetCentreY(
            static_cast<int>(static_cast<float>(getHeight()) - mValues[static_cast<std::size_t>(from)]));
    };
    if (slot == sustain)
        level(3, sustain);
    else if (slot == peak)
        level(2, peak);
    else if (slot == initialPeak)
        level(1, initialPeak);
    else if (slot == releaseLevel) {
        level(4, releaseLevel);
        // Without a start point of its own, handle 0 takes the release level, so the curve begins
        // at the height where it ends.
        if (!HasStartPoint())
            level(0, releaseLevel);
    } else if (slot == amplitudeStart) {
        level(0, amplitudeStart);
        PlaceChainFrom(delay, onlyThis);
    } else {
        // Curve and feedback slots also arrive here. They match no step of the chain, so no handle
        // moves, but the bend handles and the picture are still refreshed.
        PlaceChainFrom(slot, onlyThis);
    }
    // Each bend handle sits halfway along its segment, so it has to be placed after the points
    // have moved.
    for (int segment = 0; segment < 3; ++segment)
        PlaceSegmentHandle(segment);
    repaint();
}

// Every handle's x is the previous handle's x plus its segment length, so a change pushes the
// later ones along. With lengths 0, 30 and 50, handles 1 to 3 stand at 0, 30 and 80; an attack of
// 40 moves them to 0, 40 and 90. A slot that is not in the chain starts at its end and does
// nothing.
void ADSREnvelope::PlaceChainFrom(int slot, bool onlyThis)
{
    // Each time slot places the point its segment ends at, from the point before.
    struct Step {
        int slot;
        int point;
    };
    constexpr Step kChain[] = {{delay, 1}, {attack, 2}, {decay, 3}, {release, 4}};
    const auto start =
        std::find_if(std::begin(kChain), std::end(kChain), [&](Step s) { return s.slot == slot; });
    for (auto step = start; step != std::end(kChain); ++step) {
        const int before = step->point == 1 ? 0 : GetPointCentre(step->point - 1).x;
        // Only the release segment starts after the sustain plateau, and the bool acts as a factor
        // of 0 or 1.
        const float plateau = step->point == 4 ? Layout().sustainWidth * static_cast<float>(mLineSustain)
                                               : 0.0f;
        GetPoint(step->point)
            .SetCentreX(static_cast<int>(static_cast<float>(before) + plateau +
                                         mValues[static_cast<std::size_t>(step->slot)]));
        // Used for a Shift drag, where the next segment has already taken up the difference and
        // the following handles must stay put.
        if (onlyThis)
            return;
    }
}

// Recomputes the stored values and handles for the current size. Handles are sized first since
// UpdateSlotValue reads their height. Each slot is placed as soon as it is known; a handle placed
// from an old length is corrected when that length's slot comes round, because the chain runs on
// to the end.
void ADSREnvelope::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    const int size = static_cast<int>(GetScaleFactor() * mPointSize);
    for (const auto& point : mPoints)
        point->setSize(size, size);
    const auto height = static_cast<float>(getHeight());
    for (int slot = 0; slot < slotCount; ++slot) {
        if (Has(slot))
            UpdateSlotValue(slot);
        else if (slot == peak)
            mValues[peak] = height - GetScaleFactor() * mPointSize / 2.0f;
        else
            mValues[static_cast<std::size_t>(slot)] = IsLevelSlot(slot) && mBipolar ? height / 2.0f : 0.0f;
        PlacePointsFromSlot(slot, false);
    }
    GetPoint(0).SetCentreX(0);
    RefreshTracer();
    repaint();
}

// The loop does not stop at the first match because one parameter may be bound to several slots.
// Handles move only if the stored value changed, which lets WriteDrag update a slot beforehand and
// keep the chain still.
void ADSREnvelope::UpdateViewFromModel(std::uint32_t paramId)
{
    for (int slot = 0; slot < slotCount; ++slot)
        if (GetRoleParamId(static_cast<std::size_t>(slot)) == static_cast<int>(paramId) &&
            UpdateSlotValue(slot))
            PlacePointsFromSlot(slot, false);
    RefreshTracer();
    repaint();
}

// The order matters: bend handles must exist and OpenGL must be decided before the final layout,
// which places the handles and fills the tracer. RefreshTracer does nothing while OpenGL is off.
void ADSREnvelope::UpdateAfterChildrenLoading()
{
    for (const auto& point : mPoints)
        point->ApplyStyle(GetPointStyle());
    GetPoint(3).SetImage(mImageSustain);
    if (mAllowCurveEdition)
        AddSegmentHandles();
    // This is the reference height for scaling line and glow in Draw. The minimum of 1 keeps that
    // division valid for an editor that has no size yet.
    mHeightAtLoad = std::max(getHeight(), 1);
    SetUsesOpenGL(mFeedback.has_value());
    SetStatus(3);
    SendLastPointPosition();
    LayoutOwnedChildren();
}

// Handles can be seen and used only in status 3. A handle whose parameter is missing stays hidden
// but keeps its place in the curve.
void ADSREnvelope::ShowPoints()
{
    const bool shown[] = {HasStartPoint(), Has(delay), Has(attack), true, Has(release)};
    for (int i = 0; i < 5; ++i) {
        GetPoint(i).setVisible(mStatus == 3 && shown[i]);
        GetPoint(i).setEnabled(mStatus == 3);
    }
}

// Status 0 goes behind its siblings and 1 to 3 come to the front without taking keyboard focus; a
// higher status leaves the stacking order alone. Status 3 is the one that can be edited, and the
// drawing code picks colours and fill by the same number.
void ADSREnvelope::SetStatus(int status)
{
    mStatus = status;
    if (status == 0)
        toBack();
    else if (status <= 3)
        toFront(false);
    if (status == 3)
        SendLastPointPosition();
    ShowPoints();
    repaint();
}

// Only spots on a handle count as hits, and only in status 3. JUCE offers any other click to the
// component behind, so editors can be stacked.
bool ADSREnvelope::hitTest(int x, int y)
{
    if (mStatus != 3)
        return false;
    const bool onPoint = std::any_of(mPoints.begin(), mPoints.end(),
                                     [&](const auto& point) { return point->getBounds().contains(x, y); });
    return onPoint || std::any_of(mSegments.begin(), mSegments.end(), [&](const BendableSegment* segment) {
               return segment != nullptr && segment->getBounds().contains(x, y);
           });
}

juce::Component* ADSREnvelope::GetAutoScrollPosition(int index)
{
    return index >= 1 && index <= 4 ? &GetPoint(index) : nullptr;
}

void ADSREnvelope::OnPointPressed(DraggablePoint&, int index, int, int, const juce::MouseEvent&)
{
    if (index == 0 && !HasStartPoint())
        return;
    if (Has(editedPoint)) {
        // Without a start point the numbering begins at handle 1, so handle 1 is reported as 0.
        const int k = HasStartPoint() ? index : index - 1;
        SetParamValue(GetRoleParamId(editedPoint), EditedPointValue(k, TimeSegments()), false);
    }
    // The start of the segment is remembered at the press, and ConstrainDrag measures the new
    // length from it for the whole drag.
    if (index > 0)
        mPressAnchorX = GetPointCentre(index - 1).x;
}

// Limits a drag to the positions the handle may take and returns the segment length as a fraction.
// The index must be at least 1, since the handle before is read. With Shift, handles 1 to 3 are
// held between their neighbours by DragWithShift; handle 4 has none after it and may go at most
// one segment span beyond handle 3.
AdsrShiftDrag ADSREnvelope::ConstrainDrag(int index, int x, bool shift) const
{
    const AdsrLayout layout = Layout();
    const int previous = index == 1 ? 0 : GetPointCentre(index - 1).x;
    if (shift && index <= 3)
        return DragWithShift(layout, x, previous, GetPointCentre(index + 1).x);
    AdsrShiftDrag drag;
    const int upper = shift ? std::max(previous + static_cast<int>(layout.segmentSpan), previous)
                            : getWidth();
    drag.x = std::min(std::max(x, previous), std::max(upper, previous));
    // PlaceChainFrom adds the plateau in front of the release segment, so it is taken off here.
    // Otherwise the handle would jump by its width on the first drag.
    const float plateau = index == 4 && mLineSustain ? layout.sustainWidth : 0.0f;
    drag.before = layout.TimeFraction(static_cast<float>(drag.x - mPressAnchorX) - plateau);
    return drag;
}

// The inverse of the time branch in UpdateSlotValue, and the two must change together. For a range
// of 0 to 10, a fraction of 0.25 becomes the normalised form of 2.5, or of 7.5 when rates are
// used.
float ADSREnvelope::TimeValue(int slot, float fraction)
{
    if (mUsingRates)
        fraction = 1.0f - fraction;
    if (!mLinearTime)
        return fraction;
    const MappingTools::MappedRange& range =
        FindBoundController(GetRoleParamId(static_cast<std::size_t>(slot)))->GetMappedRange();
    return range.ToNormalised(fraction * std::max(range.ToValue(0.0f), range.ToValue(1.0f)));
}

void ADSREnvelope::OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e)
{
    if (index == 0 && !HasStartPoint())
        return;
    const bool shift = mShiftDragEnable && e.mods.isShiftDown();
    const AdsrShiftDrag drag = index == 0 ? AdsrShiftDrag{} : ConstrainDrag(index, x, shift);
    const int previous = index <= 1 ? 0 : GetPointCentre(index - 1).x;
    RecordDrag(static_cast<int>(static_cast<float>(getWidth()) * 0.25f * drag.before) + previous, index, e);
    const auto h = static_cast<float>(point.getHeight());
    // Reverses the level formulas of UpdateSlotValue. With a height of 200 and a handle of 20, y =
    // 10 gives 190 / 190 = 1 when unipolar, and y = 100 gives 90 / 180 = 0.5 when bipolar. The
    // clamp holds the level while the mouse is outside the editor.
    const float offset = mBipolar ? h / 2.0f : 0.0f;
    const float room = static_cast<float>(getHeight()) - (mBipolar ? h : h / 2.0f);
    const float level = std::clamp((static_cast<float>(getHeight() - y) - offset) / room, 0.0f, 1.0f);
    WriteDrag(index, drag, level, shift);
    ForEachListener(
        [&](DeclarativeUI::ISmartComponentListener& listener) { listener.MouseDragged(this, e); });
}

// Sends a drag to the parameters in the handle's row of kDragSlots. A Shift drag writes two times,
// the segment after and the one before, so that the handles further on can stay where they are.
void ADSREnvelope::WriteDrag(int index, const AdsrShiftDrag& drag, float level, bool shift)
{
    const DragSlots slots = kDragSlots[index];
    const bool trades = shift && slots.after >= 0;
    if (slots.before >= 0 && Has(slots.before)) {
        if (trades) {
            SetParamValue(GetRoleParamId(static_cast<std::size_t>(slots.after)),
                          TimeValue(slots.after, drag.after), false);
            // Storing the value now means that a later UpdateViewFromModel with the same value
            // finds no change and does not push the chain along.
            UpdateSlotValue(slots.after);
        }
        SetParamValue(GetRoleParamId(static_cast<std::size_t>(slots.before)),
                      TimeValue(slots.before, drag.before), !trades);
        if (trades) {
            UpdateSlotValue(slots.before);
            // Moves the dragged handle alone. If attack goes from 30 to 40 and decay from 50 to
            // 40, handle 3 stays at 80.
            PlacePointsFromSlot(slots.before, true);
        }
    }
    if (Has(slots.level))
        SetParamValue(GetRoleParamId(static_cast<std::size_t>(slots.level)), level, true);
    RefreshTracer();
}

void ADSREnvelope::OnPointReleased(DraggablePoint&, int index, int, int, const juce::MouseEvent& e)
{
    if (index != 0)
        ForEachListener([&](DeclarativeUI::ISmartComponentListener& listener) { listener.MouseUp(this, e); });
}

// Takes the number of the handle where the segment ends. The delay segment is straight, as is an
// attack without a curve parameter. Decay and release without one use the fixed bends from the
// attributes, release preferring its own when it is not zero.
float ADSREnvelope::SegmentBend(int point) const
{
    if (point == 2)
        return Has(attackCurve) ? mValues[attackCurve] : 0.0f;
    if (point == 3)
        return Has(decayCurve) ? mValues[decayCurve] : mFakeDecayReleaseCurve;
    if (point == 4) {
        if (Has(releaseCurve))
            return mValues[releaseCurve];
        return mFakeReleaseCurve != 0.0f ? mFakeReleaseCurve : mFakeDecayReleaseCurve;
    }
    return 0.0f;
}

// Returns the curve as a polyline, with one vertex per pixel column on bent segments and just the
// end on straight ones. The first vertex is handle 0, so the list is never empty.
PointList ADSREnvelope::CurvePoints() const
{
    juce::Point<float> from = GetPointCentre(0).toFloat();
    PointList points{from};
    for (int i = 1; i <= 4; ++i) {
        const juce::Point<float> to = GetPointCentre(i).toFloat();
        if (i == 4 && mLineSustain) {
            from = {GetPointCentre(3).toFloat().x + Layout().sustainWidth, GetPointCentre(3).toFloat().y};
            points.push_back(from);
        }
        const float bend = SegmentBend(i);
        const auto columns = static_cast<int>(to.x - from.x);
        // The height follows expm1(bend * t) / expm1(bend), which runs from 0 to 1. With a bend of
        // 1, halfway along gives about 0.38, so a 100 pixel change has covered 38. A zero bend
        // would be 0 / 0, and a segment under one pixel wide has no column to fill.
        if (bend != 0.0f && columns > 0)
            for (int j = 1; j <= columns; ++j)
                points.emplace_back(from.x + static_cast<float>(j),
                                    from.y + (to.y - from.y) *
                                                 std::expm1(bend * static_cast<float>(j) / (to.x - from.x)) /
                                                 std::expm1(bend));
        points.push_back(to);
        from = to;
    }
    return points;
}

// The counterpart of CurvePoints for the tracer, started half a scaled line thickness to the
// right. A change to the curve formula has to be made in both.
PointList ADSREnvelope::TracerVertices() const
{
    const float t = GetScaleFactor() * mLineThickness / 2.0f;
    const juce::Point<float> shift(t, 0.0f);
    PointList vertices{GetPointCentre(0).toFloat() + shift};
    for (int i = 1; i <= 4; ++i) {
        const juce::Point<float> to = GetPointCentre(i).toFloat();
        if (i == 4 && mLineSustain)
            vertices.push_back(GetPointCentre(3).toFloat() +
                               juce::Point<float>(Layout().sustainWidth + t, 0.0f));
        const juce::Point<float> from = vertices.back();
        const float bend = SegmentBend(i);
        const auto columns = static_cast<int>(to.x - from.x);
        for (int j = 1; bend != 0.0f && j <= columns; ++j)
            vertices.emplace_back(from.x + static_cast<float>(j) + t,
                                  from.y + (to.y - from.y) *
                                               std::expm1(bend * static_cast<float>(j) / (to.x - from.x)) /
                                               std::expm1(bend));
        vertices.push_back(to + shift);
    }
    return vertices;
}

// Finds where the playing marker lies, using the phase numbering stored by UpdateSlotValue. Phases
// 1 to 3 run towards the handle of that number, 4 is the sustain and 5 runs from handle 3 to
// handle 4. Any other phase, or no phase parameter, gives no marker.
std::optional<AdsrMarker> ADSREnvelope::GetFeedbackMarker() const
{
    const auto phase = static_cast<int>(mValues[feedbackPhase]);
    if (!Has(feedbackPhase) || phase < 1 || phase > 5)
        return std::nullopt;
    const float levelY = static_cast<float>(getHeight()) - mValues[feedbackValue];
    if (phase == 4) {
        const juce::Point<int> sustainPoint = GetPointCentre(3);
        // Sustain has no length to travel, so the marker waits at handle 3, at the reported level
        // if there is one.
        return AdsrMarker{static_cast<float>(sustainPoint.x),
                          Has(feedbackValue) ? levelY : static_cast<float>(sustainPoint.y)};
    }
    const int to = phase == 5 ? 4 : phase;
    const juce::Point<int> a = GetPointCentre(to - 1);
    const juce::Point<int> b = GetPointCentre(to);
    const AdsrPhaseSegment segment{static_cast<float>(a.x),
                                   static_cast<float>(a.y),
                                   static_cast<float>(b.x),
                                   static_cast<float>(b.y),
                                   phase == 5 && mLineSustain ? Layout().sustainWidth : 0.0f,
                                   SegmentBend(to)};
    return Has(feedbackValue) ? FeedbackAtLevel(segment, levelY)
                              : FeedbackAtFraction(segment, mValues[feedbackPosition]);
}

juce::Path ADSREnvelope::CurvePath() const
{
    const PointList points = CurvePoints();
    juce::Path path;
    path.startNewSubPath(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

// Called after each change to handles or values so that the OpenGL picture follows. The frame and
// backdrop are built before the lock is taken, which keeps it short.
void ADSREnvelope::RefreshTracer()
{
    if (!UsesOpenGL())
        return;
    mTracer.SetCurve(TracerVertices(), static_cast<float>(getHeight()));
    const float scale = GetScaleFactor();
    FunctionTracerFrame frame;
    frame.thickness = scale * mLineThickness;
    // The glow is at least as wide as the line, even when glow is turned off.
    frame.glowSize = std::max(mDrawGlow ? 6.0f * scale : 0.0f, frame.thickness);
    frame.colour = Foreground().GetColour();
    frame.curveFeedback = true;
    frame.fillFeedback = true;
    frame.feedbackWidth = mFeedbackWidth < 0.0f ? static_cast<float>(getWidth()) / 4.0f
                                                : scale * mFeedbackWidth;
    if (const std::optional<AdsrMarker> marker = GetFeedbackMarker()) {
        frame.feedbackX0 = marker->x;
        frame.feedbackX1 = marker->x;
    }
    frame.feedbackColour = mFeedbackColour;
    frame.feedbackType = mFeedback.value_or(FeedbackType::SmoothScanner);
    frame.marginBottom = 1.0f;
    std::vector<BackdropRect> backdrop = OpenGLBackdrop();
    const std::lock_guard lock(mFrameMutex);
    mFrame = frame;
    mFrameBounds = getLocalBounds();
    mFrameBackdrop = std::move(backdrop);
}

// The rectangles are drawn in list order, so the background comes first and the grid lies over it.
// With four divisions each way and a size of 200 by 200, upright lines stand at 0, 50, 100, 150
// and 200, while level lines appear only inside, at 50, 100 and 150.
std::vector<ADSREnvelope::BackdropRect> ADSREnvelope::OpenGLBackdrop() const
{
    std::vector<BackdropRect> rects{{getLocalBounds().toFloat(), Background().GetColour()}};
    if (mGridColour.getAlpha() == 0)
        return rects;
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    for (int i = 0; i <= mHorizontalGrid; ++i)
        rects.push_back({{static_cast<float>(i * getWidth() / mHorizontalGrid), 0.0f, 2.0f, height},
                         GridColour(AdsrGridLineFactor(i, mHorizontalGrid))});
    for (int i = 1; i < mVerticalGrid; ++i)
        rects.push_back(
            {{0.0f, static_cast<float>(i * getHeight() / mVerticalGrid), width, 2.0f}, GridColour(0.35f)});
    return rects;
}

// Draws from copies, so the mutex is held only while copying and RefreshTracer need not wait for
// the drawing. A render context of another kind draws nothing.
void ADSREnvelope::RenderOpenGL()
{
    auto* gl = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (gl == nullptr)
        return;
    FunctionTracerFrame frame;
    juce::Rectangle<int> bounds;
    std::vector<BackdropRect> backdrop;
    {
        const std::lock_guard lock(mFrameMutex);
        frame = mFrame;
        bounds = mFrameBounds;
        backdrop = mFrameBackdrop;
    }
    FunctionTracer::UseBottomLeftProjection(bounds);
    for (const BackdropRect& rect : backdrop)
        OpenGLGraphicalUtility::MakeQuadVertices(rect.area, rect.colour.getARGB());
    // Time is read at each draw rather than in the snapshot, so it advances even when no parameter
    // changes.
    frame.time = gl->GetTime();
    mTracer.Render(*gl, bounds, frame);
}

juce::Colour ADSREnvelope::CurveColour() const
{
    const juce::Colour drawable = Foreground().GetColour();
    switch (mStatus) {
        case 0:
            return mDefaultColour;
        case 1:
            // The cast selects JUCE's alpha scale of 0 to 255: 76 is about 30 percent, and 153
            // below is 60.
            return drawable.withAlpha(static_cast<juce::uint8>(76));
        case 2:
            return mHighlightColour.withAlpha(static_cast<juce::uint8>(153));
        default:
            return drawable;
    }
}

void ADSREnvelope::Draw(juce::Graphics& g)
{
    // The foreground colour is the curve's: only the background is painted as such.
    g.fillAll(Background().GetColour());
    DrawGrid(g);
    const juce::Path curve = CurvePath();
    const juce::Colour colour = CurveColour();
    const auto height = static_cast<float>(getHeight());
    if (mFillBelow && mStatus >= 1 && mStatus <= 3) {
        // The open curve is closed along the bottom edge, from under the last handle back to the
        // left side, to make an area that can be filled.
        juce::Path fill(curve);
        fill.lineTo(static_cast<float>(GetPointCentre(4).x), height);
        fill.lineTo(0.0f, height);
        fill.closeSubPath();
        const float alpha = mPrettyAlpha ? mPrettyAlphaAmount : (mStatus == 3 ? 0.1f : 0.2f);
        const juce::Colour base =
            (mStatus == 2 ? mHighlightColour : Foreground().GetColour()).withAlpha(alpha);
        if (mPrettyAlpha)
            g.setGradientFill(
                juce::ColourGradient(base, 0.0f, 0.0f, base.withAlpha(0.0f), 0.0f, 0.9f * height, false));
        else
            g.setColour(base);
        g.fillPath(fill);
    }
    // Line, glow and marker grow with the editor. A height of 300 against 200 at load gives 1.5,
    // so a thickness of 4 is drawn as 6.
    const float k = height / static_cast<float>(mHeightAtLoad);
    if (auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel());
        look != nullptr && mStatus == 3 && mDrawGlow)
        look->DrawGlow(g, curve, k * 32.0f, colour);
    g.setColour(colour);
    g.strokePath(curve, juce::PathStrokeType(k * mLineThickness));
    DrawFeedbackDot(g, k);
}

// The software counterpart of the grid in OpenGLBackdrop, inset by one pixel. A width of 202 with
// four divisions puts the lines at 1, 51, 101, 151 and 201.
void ADSREnvelope::DrawGrid(juce::Graphics& g) const
{
    const int width = getWidth();
    const int height = getHeight();
    for (int i = 0; i <= mHorizontalGrid; ++i) {
        g.setColour(GridColour(AdsrGridLineFactor(i, mHorizontalGrid)));
        g.drawRect(i * (width - 2) / mHorizontalGrid + 1, 1, 2, height - 2, 1);
    }
    g.setColour(GridColour(0.35f));
    for (int i = 1; i < mVerticalGrid; ++i)
        g.drawRect(1, i * (height - 2) / mVerticalGrid + 1, width - 2, 2, 1);
}

juce::Colour ADSREnvelope::GridColour(float factor) const
{
    const float alpha = std::round(static_cast<float>(mGridColour.getAlpha()) * factor);
    // The cap keeps a factor above 1 from wrapping round in the 8-bit alpha.
    return mGridColour.withAlpha(static_cast<juce::uint8>(std::min(alpha, 255.0f)));
}

void ADSREnvelope::DrawFeedbackDot(juce::Graphics& g, float scale) const
{
    const std::optional<AdsrMarker> marker = GetFeedbackMarker();
    if (!marker)
        return;
    const juce::Colour drawable = Foreground().GetColour();
    if (mStatus == 2)
        g.setColour(mHighlightColour.withMultipliedAlpha(0.4f));
    else
        g.setColour(mStatus == 3 ? drawable : drawable.withMultipliedAlpha(0.4f));
    const float diameter = scale * mFeedbackPointSize;
    g.fillEllipse(marker->x - diameter / 2.0f, marker->y - diameter / 2.0f, diameter, diameter);
}

// Adds a bend handle for each curve parameter that is bound. It relies on the three curve slots
// being consecutive, in the same order as the segments.
void ADSREnvelope::AddSegmentHandles()
{
    // Fully transparent white is taken to mean that no colour was chosen, so the handles borrow
    // the points' colour.
    if (mSegmentColour == juce::Colour(0x00FFFFFFu))
        mSegmentColour = GetPointStyle().colour;
    for (int i = 0; i < 3; ++i) {
        if (!Has(attackCurve + i))
            continue;
        auto handle = std::make_unique<BendableSegment>(
            *this, i, getName().toStdString() + " Segments " + std::to_string(i));
        handle->setSize(50, 50);
        handle->SetColour(mSegmentColour);
        handle->SetArrowsOnHoverOnly(true);
        IParameterController& controller =
            *FindBoundController(GetRoleParamId(static_cast<std::size_t>(attackCurve + i)));
        handle->SetResetBend(std::clamp(controller.GetMappedRange().ToValue(controller.GetDefaultValue()),
                                        GetMinBend(), GetMaxBend()));
        // AddOwnedChild takes ownership below and mSegments keeps a plain pointer. Entries without
        // a curve parameter stay unset, which is why users of the array test for null.
        mSegments[static_cast<std::size_t>(i)] = handle.get();
        addAndMakeVisible(*handle);
        AddOwnedChild(std::move(handle));
    }
}

// The first bound curve decides the limits for all three bend handles. The ends are sorted because
// a range may run from high to low, and without any curve the callers use 0.95 either way.
std::optional<std::pair<float, float>> ADSREnvelope::BendRange()
{
    for (const int slot : {attackCurve, decayCurve, releaseCurve})
        if (Has(slot)) {
            const MappingTools::MappedRange& range =
                FindBoundController(GetRoleParamId(static_cast<std::size_t>(slot)))->GetMappedRange();
            const float a = range.ToValue(0.0f);
            const float b = range.ToValue(1.0f);
            return std::pair(std::min(a, b), std::max(a, b));
        }
    return std::nullopt;
}

float ADSREnvelope::GetMaxBend()
{
    const auto range = BendRange();
    return range ? range->second : 0.95f;
}

float ADSREnvelope::GetMinBend()
{
    const auto range = BendRange();
    return range ? range->first : -0.95f;
}

// Segment 0 starts at handle 1, so an index up to 2 gives the height where that segment starts.
// Beyond that the bottom edge is returned.
int ADSREnvelope::GetSegmentPointY(int index)
{
    return index <= 2 ? GetPointCentre(index + 1).y : getHeight();
}

// The bend is read from the handle, so it must be updated before this call. The handle and its
// curve parameter must both exist for this index.
void ADSREnvelope::CommitSegmentBend(int index)
{
    const int slot = attackCurve + index;
    IParameterController& controller = *FindBoundController(GetRoleParamId(static_cast<std::size_t>(slot)));
    SetParamValue(GetRoleParamId(static_cast<std::size_t>(slot)),
                  controller.GetMappedRange().ToNormalised(GetSegment(index)->GetBend()), true);
}

// Copies the stored bend to the handle and centres it on the curve, halfway between the two points
// in x. Points at 30 and 80 put it at 55. Limiting the bend first keeps the handle within the
// range it can be dragged through.
void ADSREnvelope::PlaceSegmentHandle(int index)
{
    BendableSegment* handle = GetSegment(index);
    if (handle == nullptr)
        return;
    const float bend =
        std::clamp(mValues[static_cast<std::size_t>(attackCurve + index)], GetMinBend(), GetMaxBend());
    handle->SetBend(bend);
    const juce::Point<int> a = GetPointCentre(index + 1);
    const juce::Point<int> b = GetPointCentre(index + 2);
    const int x = a.x + (b.x - a.x) / 2;
    const float y = DeclarativeUI::InterpolateCurve(static_cast<float>(a.x), static_cast<float>(a.y),
                                                    static_cast<float>(b.x), static_cast<float>(b.y),
                                                    static_cast<float>(x), bend);
    handle->setCentrePosition(x, static_cast<int>(y));
}

void ADSREnvelope::OnSegmentDragged(BendableSegment& segment, int index, int, int, const juce::MouseEvent& e)
{
    // Ctrl or the right button asks for fine steps. Only the vertical distance from the start of
    // the drag counts, so moving sideways does not change the bend.
    const bool fine = e.mods.isCtrlDown() || e.mods.isRightButtonDown();
    segment.UpdateBend(fine, std::round(static_cast<float>(e.getDistanceFromDragStartY())));
    CommitSegmentBend(index);
}

}  // namespace Velmara::JuceVelmaraLib
