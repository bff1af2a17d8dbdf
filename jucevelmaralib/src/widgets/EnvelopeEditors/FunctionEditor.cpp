/*
 * Carries out the edits of a curve editor and keeps its child views in line with the points. Slots
 * and point edits change mPoints, SyncViews matches the views to it, and Changed refreshes the
 * tracer, stores the function and repaints. Bound parameters act the other way, through
 * UpdateViewFromModel and ApplyRole, with mUpdatingFromParameter raised; that flag makes
 * AddPointAt return before anything is stored. Selection, sustain and loop start are point
 * indices, so inserting or removing points has to settle them too. mBatch holds back the Changed
 * of single point edits.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/SaveAsMenuItem.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// The extra choices follow the run 1..upTo, so they should be larger than it to keep the list
// ascending: {16, 24, 32} with 12 gives fifteen choices, 1 to 12 and then those three.
std::vector<unsigned> Choices(std::initializer_list<unsigned> extra, unsigned upTo)
{
    std::vector<unsigned> choices;
    for (unsigned d = 1; d <= upTo; ++d)
        choices.push_back(d);
    choices.insert(choices.end(), extra);
    return choices;
}

// The whole label has to be a plain decimal number from 1 to 255. The check on `end` refuses
// trailing text such as "8 bars", which from_chars alone would read as 8.
unsigned GridChoice(const std::string& owner, const std::string& label)
{
    unsigned divisions = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), divisions);
    if (error != std::errc() || end != label.data() + label.size() || divisions == 0 || divisions > 255)
        VELMARA_THROW(owner + " : grid choice \"" + label + "\" is not a number of divisions");
    return divisions;
}

// Splits 0..1 into equal steps, one per choice. With fifteen choices 0.5 gives 7.5, so entry 7; a
// value of 1 gives 15 and is limited to the last entry, 14. `choices` must not be empty.
unsigned Choose(const std::vector<unsigned>& choices, float value)
{
    const auto n = static_cast<int>(choices.size());
    return choices[static_cast<std::size_t>(
        std::clamp(static_cast<int>(static_cast<float>(n) * value), 0, n - 1))];
}

// The pen of the draw modes: the icon font's pen glyph, its tip at the bottom left; a pointing hand
// under a look and feel without the icon font.
juce::MouseCursor DrawCursor(juce::LookAndFeel& lookAndFeel)
{
    auto* base = dynamic_cast<BaseLookAndFeel*>(&lookAndFeel);
    if (base == nullptr)
        return juce::MouseCursor::PointingHandCursor;
    constexpr int kSide = 30;
    juce::Image pen(juce::Image::ARGB, kSide, kSide, true);
    juce::Graphics g(pen);
    g.setFont(base->GetIconFont().withHeight(static_cast<float>(kSide)));
    g.setColour(juce::Colours::black);
    g.drawSingleLineText(juce::String::charToString(static_cast<juce::juce_wchar>(0xE9FE)), 0, kSide);
    return juce::MouseCursor(pen, 0, kSide - 1);
}

}  // namespace

// The position of a name is its role number: CheckStereoFeedbackRoles indexes this list with the
// role constants, so a new name in the middle would shift the roles after it. Extra names go
// behind the fixed ones for that reason.
std::vector<std::string> FunctionEditor::RoleNames(const std::vector<std::string>& extra)
{
    std::vector<std::string> names{"horizontal-grid",
                                   "vertical-grid",
                                   "snap-to-grid",
                                   "sustain-point",
                                   "loopstart-point",
                                   "tension-mode",
                                   "feedback-phase",
                                   "feedback-next-segment-index",
                                   "feedback-phase-additional",
                                   "feedback-next-segment-index-additional",
                                   "bipolar",
                                   "draw-mode",
                                   "current-preset-path"};
    names.insert(names.end(), extra.begin(), extra.end());
    return names;
}

FunctionEditor::FunctionEditor(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               const DeclarativeUI::ParamList& params, std::size_t roleCount,
                               const FunctionEditorAttributes& attributes)
    : SmartComponent(name),
      IViewControlledWithParamList(generator, this, params, roleCount),
      mAttributes(attributes),
      mHorizontalChoices(Choices({16, 24, 32}, 12)),
      mVerticalChoices(Choices({}, 24)),
      mStartPin(name + "StartPin", 0, *this),
      mEndPin(name + "EndPin", 1, *this)
{
    mPoints.edgeContinuity = attributes.edgeContinuity;
    mPoints.maxTension = attributes.maxTension;
    // A starting value; ApplyRole replaces it when the "bipolar" parameter reports one.
    mBipolar = attributes.resetValue == 0.5f;
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::CrosshairCursor);
    SetUsesOpenGL(true);
    // Has to follow the edgeContinuity assignment, which decides whether the "Shift" slot exists.
    RegisterEditorSlots();
}

// The pins are members of this object, so they are detached before they are destroyed. JUCE
// ignores the removal of a component that is not a child, so this also holds when the children
// were never loaded.
FunctionEditor::~FunctionEditor()
{
    removeChildComponent(&mStartPin);
    removeChildComponent(&mEndPin);
}

void FunctionEditor::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // Added without being made visible. Always-on-top keeps the pins above the points and segments
    // that SyncViews adds later.
    addChildComponent(mStartPin);
    addChildComponent(mEndPin);
    mStartPin.setAlwaysOnTop(true);
    mEndPin.setAlwaysOnTop(true);
    // The look and feel is inherited from the parent, so the pen is built here and not in the
    // constructor. A draw mode that arrived earlier had no pen to show, hence the second
    // setMouseCursor.
    mDrawCursor = DrawCursor(getLookAndFeel());
    if (mDrawMode != 0)
        setMouseCursor(mDrawCursor);
    // The first child of each kind is kept; further ones are ignored.
    for (juce::Component* child : getChildren()) {
        if (mCopyBlock == nullptr)
            mCopyBlock = dynamic_cast<CopyBlockComponent*>(child);
        if (mSaveAs == nullptr)
            mSaveAs = dynamic_cast<ISaveAsMenuItem*>(child);
    }
}

void FunctionEditor::RegisterEditorSlots()
{
    RegisterSlot<void()>("DoubleCurve", [this] { DoubleCurve(); });
    if (mPoints.edgeContinuity)
        RegisterSlot<void(int)>("Shift", [this](int direction) { Shift(direction); });
    RegisterSlot<void()>("Clear", [this] { Clear(true); });
    RegisterSlot<void()>("MirrorHorizontal", [this] { MirrorHorizontal(); });
    RegisterSlot<void()>("MirrorVertical", [this] { MirrorVertical(); });
    RegisterSlot<void(int)>("SetFunctionMode", [this](int mode) { SetFunctionMode(mode); });
    RegisterSlot<void(const std::string&)>("SetCurrentPresetRelativeToPresetRootFolder",
                                           [this](const std::string& path) { WriteCurrentPresetPath(path); });
    RegisterColourSlot("SetCurveColor", mAttributes.curveColour);
    RegisterColourSlot("SetPointColor", mAttributes.pointColour);
    RegisterColourSlot("SetSpecificPointColor", mAttributes.specificPointColour);
    RegisterColourSlot("SetLoopColor", mAttributes.loopColour);
    RegisterColourSlot("SetPinColor", mAttributes.pinColour);
}

// Does nothing when the role is not assigned or has no controller. The root folder and the path
// are joined as they are, so any separator has to be part of one of them.
void FunctionEditor::WriteCurrentPresetPath(const std::string& path)
{
    const int id = GetRoleParamId(kCurrentPresetPath);
    if (id < 0 || FindBoundController(id) == nullptr)
        return;
    const std::string text = mAttributes.rootFolder + path;
    ParameterValueRecord record;
    record.isText = true;
    // The record points into `text` and does not own it, so `text` has to live until the call
    // below returns.
    record.text = text.c_str();
    record.textLength = text.size();
    SetParamValueWithSource(id, record, false);
}

// Before ReadExtraAttributes has run there is no shared state to resolve a colour with, so just
// hex text is understood. A colour that fails to parse is logged and becomes transparent instead
// of letting the exception leave the slot.
juce::Colour FunctionEditor::SlotColour(const std::string& text) const
{
    if (mShared == nullptr)
        return AColour::HexToColourOrTransparent(text);
    try {
        return AColour::ParseColourString(*mShared, text);
    } catch (const CException& error) {
        LOG_ERROR("gui", getName().toStdString(), ": ", error.what());
        return juce::Colour(0x00ffffffu);
    }
}

void FunctionEditor::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                         DeclarativeUI::SShared& shared)
{
    SmartComponent::ReadExtraAttributes(element, style, shared);
    // A borrowed pointer that SlotColour uses later, so `shared` has to outlive the slots of this
    // editor.
    mShared = &shared;
}

// The slot keeps a reference to `colour`, which therefore has to live as long as the editor, as
// the fields of mAttributes do. One handler serves every colour, so it refreshes segments and
// points whichever of them changed.
void FunctionEditor::RegisterColourSlot(const std::string& name, juce::Colour& colour)
{
    RegisterSlot<void(const std::string&)>(name, [this, &colour](const std::string& text) {
        colour = SlotColour(text);
        for (const auto& segment : mSegmentViews)
            segment->SetColour(mAttributes.curveColour);
        UpdatePointColours();
        repaint();
    });
}

// The signal object is created on the first request for "FunctionReset", so mFunctionReset stays
// null until someone asks. A repeated request goes to the base class like any other name.
bool FunctionEditor::RegisterSignalOnDemand(const std::string& name)
{
    if (name != "FunctionReset" || mFunctionReset)
        return SmartComponent::RegisterSignalOnDemand(name);
    mFunctionReset = std::make_unique<boost::signals2::signal<void()>>();
    RegisterSignal(name, mFunctionReset.get());
    return true;
}

// Replaces the built-in divisions with the item labels of the bound grid parameter, in item order,
// since Choose turns the parameter value into a position in this list. An unbound role or an empty
// item list keeps the defaults, so the lists do not become empty.
void FunctionEditor::ReadGridChoices()
{
    for (const auto& [role, choices] :
         {std::pair{kHorizontalGrid, &mHorizontalChoices}, std::pair{kVerticalGrid, &mVerticalChoices}}) {
        const int id = GetRoleParamId(role);
        const IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
        if (controller == nullptr || controller->GetItemList().empty())
            continue;
        choices->clear();
        for (const std::string& label : controller->GetItemList())
            choices->push_back(GridChoice(getName().toStdString(), label));
    }
}

void FunctionEditor::CheckStereoFeedbackRoles() const
{
    const std::vector<std::string> names = RoleNames({});
    for (const std::size_t role : {kFeedbackPhaseAdditional, kFeedbackSegmentAdditional})
        if (GetRoleParamId(role) < 0)
            VELMARA_THROW("Mandatory param " + names[role] + " not found ");
}

// An unbound role reads as 0, the same as a bound one at 0; where the difference matters,
// GetRoleParamId has to be asked.
float FunctionEditor::RoleValue(std::size_t role) const
{
    const int id = GetRoleParamId(role);
    const IParameterController* controller =
        id < 0 ? nullptr : const_cast<FunctionEditor*>(this)->FindBoundController(id);
    return controller == nullptr ? 0.0f : controller->GetValue();
}

// Does not stop at the first match, because one parameter may be bound to several roles. The
// previous flag is restored rather than cleared, so a nested call does not end the outer update
// early.
void FunctionEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    const bool updating = std::exchange(mUpdatingFromParameter, true);
    for (std::size_t role = 0; role < kRoleCount; ++role)
        if (GetRoleParamId(role) == static_cast<int>(paramId))
            ApplyRole(role, RoleValue(role));
    mUpdatingFromParameter = updating;
}

// Grid and switch roles use `value`; index roles read their number again through RoleIndex. A role
// without a case returns at once and skips the tracer refresh and the repaint.
void FunctionEditor::ApplyRole(std::size_t role, float value)
{
    switch (role) {
        case kHorizontalGrid:
            mPoints.horizontalDivisions = Choose(mHorizontalChoices, value);
            break;
        case kVerticalGrid:
            mPoints.verticalDivisions = Choose(mVerticalChoices, value);
            break;
        case kSnapToGrid:
            mSnap = value >= 0.5f;
            break;
        case kTensionMode:
            mPoints.tensionMode = value > 0.5f;
            // The handles sit on the curve, and its shape depends on the tension mode, so they
            // have to be placed again.
            for (std::size_t i = 0; i < mPoints.Count(); ++i)
                UpdateSegment(i);
            break;
        case kBipolar:
            mBipolar = value >= 0.5f;
            break;
        case kSustainPoint:
            mSustain = static_cast<std::size_t>(RoleIndex(kSustainPoint));
            PlacePins();
            UpdatePointColours();
            break;
        case kLoopStartPoint:
            mLoopStart = static_cast<std::size_t>(RoleIndex(kLoopStartPoint));
            PlacePins();
            UpdatePointColours();
            break;
        case kFeedbackPhase:
        case kFeedbackSegment:
            // Phase and segment are read as a pair whichever of them arrived, so the tracer does
            // not combine a new phase with an old segment.
            mFeedbackPhase[0] = RoleValue(kFeedbackPhase);
            mFeedbackSegment[0] = RoleIndex(kFeedbackSegment);
            break;
        case kFeedbackPhaseAdditional:
        case kFeedbackSegmentAdditional:
            mFeedbackPhase[1] = RoleValue(kFeedbackPhaseAdditional);
            mFeedbackSegment[1] = mAttributes.stereoFeedback ? RoleIndex(kFeedbackSegmentAdditional) : 0;
            break;
        case kDrawMode:
            mDrawMode = RoleIndex(kDrawMode);
            setMouseCursor(mDrawMode != 0 ? mDrawCursor : juce::MouseCursor::CrosshairCursor);
            break;
        default:
            return;
    }
    RefreshTracer();
    repaint();
}

// Takes over a function from outside without calling Changed, so it is not stored back. The
// selection and mCreating refer to the old points and are dropped.
void FunctionEditor::ShowFunction(const std::vector<FunctionPoint>& points)
{
    const bool updating = std::exchange(mUpdatingFromParameter, true);
    ClearSelection();
    mPoints.SetPoints(points);
    mCreating = -1;
    SyncViews();
    mUpdatingFromParameter = updating;
}

// Takes view pixels and returns the index of the new point, or -1 at the points limit. Clamping
// comes before snapping, so a click in the margin snaps from the nearest spot inside it.
int FunctionEditor::AddPointAt(float x, float y, bool ignoreSnap)
{
    if (mPoints.Count() >= mAttributes.pointsLimit)
        return -1;
    x = std::clamp(x, mScreen.margin, mScreen.width - mScreen.margin);
    y = std::clamp(y, mScreen.margin, mScreen.height - mScreen.margin);
    if (mSnap && !ignoreSnap && !mUpdatingFromParameter)
        mScreen.Snap(x, y, mPoints.horizontalDivisions, mPoints.verticalDivisions);
    const std::size_t index =
        mPoints.InsertNormalisedPoint(mScreen.NormalisedX(x), mScreen.NormalisedY(y), 0.0f, false);
    // The new point shifts the indices behind it, so a kept selection would name other points.
    ClearSelection();
    SyncViews();
    // During an update from a parameter the indices of sustain and loop start come from the model,
    // so the steps for a user's edit are skipped.
    if (mUpdatingFromParameter)
        return static_cast<int>(index);
    AfterInsert({index});
    PlacePins();
    if (!mBatch)
        Changed();
    return static_cast<int>(index);
}

void FunctionEditor::DeletePoint(std::size_t index)
{
    if (index >= mPoints.Count())
        return;
    // The last point is not removed; the default function takes its place, so deleting does not
    // leave the editor empty.
    if (mPoints.Count() == 1) {
        Clear(true);
        return;
    }
    if (!mPoints.RemovePoint(index))
        return;
    mSelectedPoints.clear();
    mSelectedSegments.clear();
    mCreating = -1;
    AfterRemove(index);
    SyncViews();
    PlacePins();
    if (!mBatch)
        Changed();
}

void FunctionEditor::DeleteSelectedPoints()
{
    // Taken out of the member first, since DeletePoint clears mSelectedPoints and would invalidate
    // the loop.
    const std::set<std::size_t> selected = std::exchange(mSelectedPoints, {});
    mBatch = true;
    // Highest index first, so that the remaining ones stay valid: for {1, 3}, deleting 1 first
    // would move point 3 to index 2.
    for (auto index = selected.rbegin(); index != selected.rend(); ++index)
        DeletePoint(*index);
    mBatch = false;
    ClearSelection();
    Changed();
}

void FunctionEditor::ClearSelection()
{
    mSelectedPoints.clear();
    mSelectedSegments.clear();
    for (const auto& segment : mSegmentViews)
        segment->SetArrowsOnHoverOnly(true);
    UpdatePointColours();
}

// Without the default the function is left with no points. Otherwise the level is resetValue,
// raised from 0 to 0.5 when the bipolar parameter is on; a MIDI curve ignores both and passes 0
// and 1 to SetDefault.
void FunctionEditor::Clear(bool withDefault)
{
    ClearSelection();
    mPoints.Clear();
    mCreating = -1;
    if (withDefault) {
        float level = mAttributes.resetValue;
        if (level == 0.0f && GetRoleParamId(kBipolar) >= 0 && RoleValue(kBipolar) > 0.5f)
            level = 0.5f;
        if (mAttributes.midiCurve)
            level = 0.0f;
        mPoints.SetDefault(level, mAttributes.midiCurve ? 1.0f : level);
    }
    // While a parameter update runs, sustain and loop start belong to the model and keep their
    // values.
    if (!mUpdatingFromParameter)
        mSustain = mLoopStart = 0;
    SyncViews();
    Changed();
}

void FunctionEditor::Shift(int direction)
{
    const int wraps = mPoints.Shift(direction == -1);
    const auto n = static_cast<int>(mPoints.Count());
    if (n > 0) {
        const bool updating = std::exchange(mUpdatingFromParameter, true);
        // Adding n before the second remainder keeps the index in 0..n-1, since % keeps the sign
        // in C++: with 4 points, index 0 and -1 wraps, -1 % 4 is -1, and -1 + 4 gives 3.
        SetSustain(static_cast<std::size_t>(((static_cast<int>(mSustain) + wraps) % n + n) % n));
        SetLoopStart(static_cast<std::size_t>(((static_cast<int>(mLoopStart) + wraps) % n + n) % n));
        mUpdatingFromParameter = updating;
    }
    SyncViews();
    PlacePins();
    Changed();
}

void FunctionEditor::DoubleCurve()
{
    // Leaves room for twice the count. The division rounds down: a limit of 5 lets 2 points
    // through but not 3.
    if (mPoints.Count() > mAttributes.pointsLimit / 2)
        return;
    mPoints.Duplicate();
    ClearSelection();
    SyncViews();
    Changed();
}

void FunctionEditor::MirrorHorizontal()
{
    mPoints.MirrorHorizontal();
    ClearSelection();
    SyncViews();
    Changed();
}

// The selection is kept, unlike in MirrorHorizontal.
void FunctionEditor::MirrorVertical()
{
    mPoints.MirrorVertical();
    SyncViews();
    Changed();
}

// The common end of an edit. Call it after mPoints and the views agree.
void FunctionEditor::Changed()
{
    RefreshTracer();
    StoreFunction();
    repaint();
}

// Reuses the existing views, drops surplus ones from the end and adds missing ones there, so the
// index given to a view at construction stays its position in the vector. There are as many
// segments as points; the last one leads from the last point back to the first.
void FunctionEditor::SyncViews()
{
    const std::size_t n = mPoints.Count();
    mPointViews.resize(std::min(mPointViews.size(), n));
    mSegmentViews.resize(std::min(mSegmentViews.size(), n));
    for (std::size_t i = mPointViews.size(); i < n; ++i) {
        auto& point = mPointViews.emplace_back(
            std::make_unique<DraggablePoint>(*this, static_cast<int>(i), 26, "Point"));
        auto& segment = mSegmentViews.emplace_back(
            std::make_unique<BendableSegment>(*this, static_cast<int>(i), "Segment"));
        segment->SetArrowsOnHoverOnly(true);
        segment->SetColour(mAttributes.curveColour);
        // The segment is added before its point, so the point lies on top of it and gets the mouse
        // where they overlap.
        addAndMakeVisible(*segment);
        addAndMakeVisible(*point);
    }
    for (std::size_t i = 0; i < n; ++i) {
        mSegmentViews[i]->SetBend(mPoints[i].bend);
        PlacePoint(i);
    }
    for (std::size_t i = 0; i < n; ++i)
        UpdateSegment(i);
    if (n > 0)
        mSegmentViews.back()->setVisible(mPoints.edgeContinuity && n >= 2);
    UpdatePointColours();
}

// The view for `index` must exist already; SyncViews creates it before calling this. The centre is
// rounded to whole pixels.
void FunctionEditor::PlacePoint(std::size_t index)
{
    const float scale = GetScaleFactor();
    const int size = static_cast<int>(static_cast<float>(mAttributes.pointSize) * scale);
    DraggablePoint& point = *mPointViews[index];
    point.setSize(size, size);
    point.SetCentrePosition(std::round(mScreen.PixelX(mPoints[index].x)),
                            std::round(mScreen.PixelY(mPoints[index].y)));
}

void FunctionEditor::UpdateSegment(std::size_t index)
{
    const std::size_t n = mPoints.Count();
    // There may be points without views yet, for instance when the tension mode arrives before
    // SyncViews has run.
    if (index >= n || index >= mSegmentViews.size())
        return;
    const float x0 = mScreen.PixelX(mPoints[index].x), y0 = mScreen.PixelY(mPoints[index].y);
    const bool wraps = index + 1 == n;
    // The wrapping segment ends at the first point moved one drawing width to the right, so that
    // x1 does not fall behind x0.
    const float x1 = wraps ? mScreen.PixelX(mPoints[0].x) + mScreen.DrawWidth()
                           : mScreen.PixelX(mPoints[index + 1].x);
    const float y1 = mScreen.PixelY(mPoints[(index + 1) % n].y);
    float x = (x0 + x1) * 0.5f;
    // A vertical segment has no single value at x, so its handle takes the middle height.
    const float y = x0 == x1 ? (y0 + y1) * 0.5f
                             : FunctionCurveValue(x0, y0, x1, y1, x, mPoints[index].bend, mPoints.tensionMode,
                                                  mPoints.maxTension);
    // Brings the handle of a wrapping segment back into view. With a drawing width of 200 that
    // ends at pixel 210, a last point at 200 and a first at 40 give x1 = 240 and a middle of 220,
    // which becomes 20.
    if (x > std::ceil(mScreen.width - mScreen.margin))
        x -= mScreen.DrawWidth();
    const auto size = static_cast<int>(static_cast<float>(mAttributes.segmentHandleSize) * GetScaleFactor());
    BendableSegment& segment = *mSegmentViews[index];
    segment.setBounds(static_cast<int>(std::round(x)) - size / 2, static_cast<int>(std::round(y)) - size / 2,
                      size, size);
}

void FunctionEditor::UpdatePointColours()
{
    DraggablePoint::Style style = GetPointStyle();
    style.colour = mAttributes.pointColour;
    style.fill = true;
    style.fillColour = mAttributes.unselectedFillColour;
    style.borderThickness = mAttributes.pointBorderSize;
    for (std::size_t i = 0; i < mPointViews.size(); ++i) {
        // The sustain point is marked in any function mode but 0, the loop start in mode 2 alone.
        const bool sustain = i == mSustain && mFunctionMode != 0;
        const bool loopStart = i == mLoopStart && mFunctionMode == 2;
        style.colour = sustain || loopStart ? mAttributes.specificPointColour : mAttributes.pointColour;
        // One style object serves all points, so colour and ring are set anew for each; otherwise
        // a marked point would pass its look on to the next.
        style.ring = mSelectedPoints.contains(i) && mAttributes.selectedPointCircleAround;
        mPointViews[i]->ApplyStyle(style);
    }
}

}  // namespace Velmara::JuceVelmaraLib
