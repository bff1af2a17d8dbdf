/*
 * Ties a multi-point envelope editor to its bound parameters. At build time parameter names are
 * matched to roles, and what is stored is a position in the parameter list, which ParamAt turns
 * into the id bound at the moment of use. Edits change the working copy in mValues first, then
 * WritePoint and its relatives send it out through WriteAt, while the Get methods read back
 * through ValueAt. The pixel conversions come in pairs that must stay inverse to each other.
 * SetStatus decides whether the editor takes the mouse and how strongly it is drawn.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/PresetManager/PresetUndoStep.h"
#include "jucevelmaralib/src/UIBuilder/CurveInterpolation.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// Names tested in this order; the first match wins.
struct RoleName {
    // Looked for anywhere in the parameter's name, not just at its start.
    const char* text;
    // The slot of mRoles that receives the parameter's position.
    int role;
};

// The 1-based number after `prefix` at the start of `name`, or 0.
int NumberAfter(const std::string& name, const char* prefix)
{
    const std::size_t length = std::char_traits<char>::length(prefix);
    // "RandX12" gives 12, while a bare "RandX" or another start gives 0, which callers take as no
    // match because the numbers begin at 1.
    if (name.compare(0, length, prefix) != 0 || name.size() == length)
        return 0;
    return std::atoi(name.c_str() + length);
}

}  // namespace

BasicMultiPointEnvelopEditor::BasicMultiPointEnvelopEditor(
    const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, IPresetManager* presetManager)
    : IMultiPointEnvelopeEditor(name),
      IViewControlled(generator, paramIds, this),
      mParamIds(paramIds),
      mPresetManager(presetManager)
{
    // A role stays -1 when no parameter fills it. ParamAt passes that on as -1, so reads give 0
    // and writes do nothing.
    std::fill(std::begin(mRoles), std::end(mRoles), -1);
    setMouseCursor(juce::MouseCursor::CrosshairCursor);
    RegisterSignal("IsFirstPointSelected", &mIsFirstPointSelected);
    RegisterSignal("IsLastPointSelected", &mIsLastPointSelected);
    RegisterSignal("SendLastPtPosition", &mSendLastPtPosition);
    RegisterEditorSlots();
    SetStatus(3);
}

std::unique_ptr<DeclarativeUI::SmartComponent> BasicMultiPointEnvelopEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<BasicMultiPointEnvelopEditor>(
        creation.title, attributes.builder, attributes.paramIds, creation.builder.GetPresetManager());
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    editor->InitFromNode(creation.node, creation.shared);
    return editor;
}

void BasicMultiPointEnvelopEditor::InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    ReadEditorAttributes(node, shared);
    // Has to come before ReadBasicAttributes, which reads the grid sizes only if a snap parameter
    // was found.
    FindRoles();
    ReadBasicAttributes(node, shared);
}

void BasicMultiPointEnvelopEditor::ReadBasicAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    const auto number = [&](const char* name, float value) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, value, FLT_MAX, constants);
    };
    mIndex = static_cast<int>(number("index", 1.0f));
    mHasTension = GetStyledBoolAttribute(&node, style, "has-tension", true, constants);
    mDisplayColour = AColour::ReadColourAttribute(&node, "display-color", style, juce::Colour(), shared);
    mHighlightColour = AColour::ReadColourAttribute(&node, "hl-color", style, juce::Colour(), shared);
    mDisplayGrid = GetStyledBoolAttribute(&node, style, "display-grid", true, constants);
    mDisplayFeedbackLine = GetStyledBoolAttribute(&node, style, "display-feedback-line", false, constants);
    ReadLinkAttributes(node, style, constants);
    // A value outside 0 to 0.5 is ignored rather than clamped, leaving the magnetism as it was.
    if (const float magnetism = number("magnetism", 0.2f); magnetism >= 0.0f && magnetism <= 0.5f)
        mMagnetism = magnetism;
    // The grid size is a required attribute only for an editor with a snap parameter; the row
    // count is optional and -1 stands for no rows.
    if (mRoles[snapToGrid] >= 0) {
        mGridSize = XMLUtils::GetRequiredBoundedAttribute(&node, style, "grid-size", INT_MAX, constants,
                                                          getName().toStdString());
        mGridSizeY = XMLUtils::GetBoundedIntAttribute(&node, style, "grid-size-y", -1, INT_MAX, constants);
    }
    mGridAlpha = number("grid-color-alpha", 0.08f);
    mGridAlphaSnapFactor = number("grid-color-alpha-snap-to-grid-factor", 2.5f);
    mQuarterLineFactor = number("grid-color-alpha-quarter-line-factor", 2.8f);
    // SetStatus overwrites mSegmentColour, so the colour from the attributes is kept here for the
    // return to status 3.
    mConfiguredSegmentColour = mSegmentColour;
}

void BasicMultiPointEnvelopEditor::ReadLinkAttributes(const XmlNode& node, const XmlNode* style,
                                                      const ConstantTable& constants)
{
    const auto flag = [&](const char* name) {
        return GetStyledBoolAttribute(&node, style, name, false, constants);
    };
    mLinked = flag("link-first-last");
    mZeroFirstLast = flag("zero-first-last");
    mZeroLastY = flag("zero-last-y");
    mShowRandom = flag("show-random");
    mInvertLink = flag("invert-link-param");
}

// Stores positions rather than ids, so the roles remain valid when a block selector binds the
// editor to other parameters. If two names match the same role, the later one replaces the
// earlier.
void BasicMultiPointEnvelopEditor::FindRoles()
{
    static constexpr RoleName kNames[] = {{"Edited Point", editedPoint},
                                          {"Edited X", editedX},
                                          {"Edited Y", editedY},
                                          {"Feedback Current Phase", feedbackPhase},
                                          {"Current Phase Position", phasePosition},
                                          {"Bipolar", bipolar},
                                          {"Added Point", addedPoint},
                                          {"Removed Point", removedPoint},
                                          {"LinkFirstAndLast", link},
                                          {"Scale", scale},
                                          {"Snap To Grid", snapToGrid}};
    for (int position = 0; position < static_cast<int>(mParamIds.size()); ++position) {
        const std::string name = GetParamName(mParamIds[static_cast<std::size_t>(position)]);
        // This name is compared whole, unlike the names in the table.
        if (name == "EnvelopLastActivePointIndex") {
            mRoles[lastActive] = position;
            continue;
        }
        // Table order matters for a name that contains two of the texts: "Feedback Current Phase
        // Position" would become the feedback phase, not the phase position.
        const auto found = std::find_if(std::begin(kNames), std::end(kNames), [&](const RoleName& role) {
            return name.find(role.text) != std::string::npos;
        });
        if (found != std::end(kNames))
            mRoles[found->role] = position;
        else
            FindRandomParam(name, position);
    }
}

// Files a parameter such as "RandX3" under point 2. With levels the x and y entries alternate, so
// it takes entry 4 and "RandY3" entry 5; without levels it takes entry 2 and the y names are
// ignored.
void BasicMultiPointEnvelopEditor::FindRandomParam(const std::string& name, int position)
{
    const int x = NumberAfter(name, "RandX");
    const int y = mWithLevel ? NumberAfter(name, "RandY") : 0;
    const int point = std::max(x, y) - 1;
    if (point < 0 || point >= GetMaxPoints())
        return;
    // Filled only when the first random parameter turns up, so without any the list stays empty
    // and RandomPosition answers -1.
    if (mRandomParams.empty())
        mRandomParams.assign(static_cast<std::size_t>(GetMaxPoints() * (mWithLevel ? 2 : 1)), -1);
    const int entry = mWithLevel ? 2 * point + (y > 0 ? 1 : 0) : point;
    mRandomParams[static_cast<std::size_t>(entry)] = position;
}

int BasicMultiPointEnvelopEditor::RandomPosition(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(mRandomParams.size()))
        return -1;
    return mRandomParams[static_cast<std::size_t>(entry)];
}

float BasicMultiPointEnvelopEditor::RandomEntryValue(int entry)
{
    // A point without a random parameter counts as having no randomness.
    const int position = RandomPosition(entry);
    return position < 0 ? 0.0f : ValueAt(position);
}

float BasicMultiPointEnvelopEditor::GetPointRandomX(int index)
{
    return RandomEntryValue(mWithLevel ? 2 * index : index);
}

float BasicMultiPointEnvelopEditor::GetPointRandomY(int index)
{
    return mWithLevel ? RandomEntryValue(2 * index + 1) : 0.0f;
}

void BasicMultiPointEnvelopEditor::WritePointRandomness(int index)
{
    const auto slot = static_cast<std::size_t>(index);
    // A missing entry gives position -1, which WriteAt ignores, so a point may have just one of
    // its two random parameters.
    WriteAt(RandomPosition(mWithLevel ? 2 * index : index), mValues.randomX[slot]);
    if (mWithLevel)
        WriteAt(RandomPosition(2 * index + 1), mValues.randomY[slot]);
}

void BasicMultiPointEnvelopEditor::RegisterEditorSlots()
{
    RegisterSlot<void(int, int)>("Status", [this](int index, int status) {
        // The signal counts editors from 0 and mIndex from 1, so index 0 addresses the editor
        // whose index is 1.
        if (index + 1 == mIndex)
            SetStatus(status);
    });
    // Only the first of the two sizes is used; the rows keep the count read from the attributes.
    RegisterSlot<void(double, double)>("SetGridSize", [this](double size, double) {
        mGridSize = GridColumnsForSize(size);
        repaint();
    });
    RegisterSlot<void()>("ResetEditedPoint", [this] { SelectPoint(0, true); });
    RegisterSlot<void(int)>("SetEditedPoint", [this](int index) { SelectPoint(index, true); });
    // Any positive number marks an update of the parameter block in progress, and 0 ends it.
    RegisterSlot<void(int)>("UpdatingParamBlock",
                            [this](int updating) { mUpdatingParamBlock = updating > 0; });
    RegisterSlot<void(int)>("ShowRandom", [this](int shown) {
        if (std::exchange(mShowRandom, shown != 0) != mShowRandom)
            RebuildWidgets();
    });
    RegisterSlot<void()>("LastPtPositionAsked", [this] { SendLastPointPosition(); });
}

int BasicMultiPointEnvelopEditor::ParamAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(mParamIds.size()))
        return -1;
    // The binding now: a block selector moves the editor to another block's parameters.
    return GetParamIdFromIdx(position);
}

// Reads the controller rather than mValues, and gives 0 for an unfilled role or a parameter
// without a controller.
float BasicMultiPointEnvelopEditor::ValueAt(int position)
{
    const int id = ParamAt(position);
    IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
    return controller == nullptr ? 0.0f : controller->GetValue();
}

void BasicMultiPointEnvelopEditor::WriteAt(int position, float value)
{
    const int id = ParamAt(position);
    if (id < 0 || FindBoundController(id) == nullptr)
        return;
    // Marks the change as the editor's own while it is being sent. Putting back the former value
    // instead of false keeps the mark set for an outer write when writes are nested.
    const bool writing = std::exchange(mWriting, true);
    SetParamValue(id, std::clamp(value, 0.0f, 1.0f), false);
    mWriting = writing;
}

int BasicMultiPointEnvelopEditor::GetNumberOfPoints()
{
    const int id = ParamAt(mRoles[lastActive]);
    IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
    // The parameter holds the zero-based index of the last active point, so index 3 means four
    // points. Without it every point the editor can have is active.
    return controller == nullptr ? GetMaxPoints() : controller->GetDiscreteIndex() + 1;
}

float BasicMultiPointEnvelopEditor::GetPointX(int index)
{
    return ValueAt(XPosition(index));
}

float BasicMultiPointEnvelopEditor::GetPointY(int index)
{
    // The level parameter directly follows its x parameter in the list. An editor without levels
    // keeps its points at half height.
    return mWithLevel ? ValueAt(XPosition(index) + 1) : 0.5f;
}

float BasicMultiPointEnvelopEditor::GetSegmentCurve(int index)
{
    // Without tension a segment has the middle value 0.5 and no parameter is consulted.
    return mHasTension ? ValueAt(CurvePosition(index)) : 0.5f;
}

float BasicMultiPointEnvelopEditor::SnapCells(float cells) const
{
    return SnapToGrid(cells, mMagnetism);
}

int BasicMultiPointEnvelopEditor::RatePixels() const
{
    // The pixels a full rate covers: 400 pixels and five points give 100. At least 1, because
    // PixelToX divides by it.
    return std::max(getWidth() / (GetMaxPoints() - 1), 1);
}

// Turns a pixel into a parameter value in one of three ways: snapped to a grid column, as a share
// of the width, or as a rate measured from the previous point. With the previous point at 100 and
// 100 pixels per rate, x = 125 gives 0.25, or 0.75 with inverted rates.
float BasicMultiPointEnvelopEditor::PixelToX(int x, int previousIndex)
{
    const auto width = static_cast<float>(std::max(getWidth(), 1));
    if (mSnapActive && mGridSize > 0) {
        // Snapping works in units of columns: pixel 100 of 400 with 8 columns is cell 2, which
        // divides back to 0.25.
        const auto columns = static_cast<float>(mGridSize);
        return SnapCells(static_cast<float>(x) / width * columns) / columns;
    }
    if (!(mXRelative && mUsingRates))
        return static_cast<float>(x) / width;
    // The first point sits at pixel 0 in this mode, so its x value is not looked up.
    const int previous = previousIndex <= 0 ? 0 : PointXToPixel(previousIndex);
    const float rate = static_cast<float>(x - previous) / static_cast<float>(RatePixels());
    return std::clamp(mInvertedRates ? 1.0f - rate : rate, 0.0f, 1.0f);
}

// Inverse of PointYToPixel. Half a point is left free at the top and the bottom so that a point
// stays fully visible: with height 210 and size 10, y = 5 gives 1, 105 gives 0.5 and 205 gives 0.
float BasicMultiPointEnvelopEditor::PixelToY(int y)
{
    const int size = PointSize();
    const int room = std::max(getHeight() - size, 1);
    return 1.0f - static_cast<float>(y - size / 2) / static_cast<float>(room);
}

int BasicMultiPointEnvelopEditor::PointXToPixel(int index)
{
    const float x = mValues.x[static_cast<std::size_t>(index)];
    if (!(mXRelative && mUsingRates))
        return static_cast<int>(static_cast<float>(getWidth()) * x);
    if (index < 1 || index >= mValues.count)
        return 0;
    const float rate = mInvertedRates ? 1.0f - x : x;
    // Starts from the previous point's centre on screen, so in rate mode points have to be placed
    // from left to right, and moving one shifts those after it.
    return GetPointCentre(index - 1).x + static_cast<int>(static_cast<float>(RatePixels()) * rate);
}

int BasicMultiPointEnvelopEditor::PointYToPixel(int index)
{
    const int size = PointSize();
    const float y = mValues.y[static_cast<std::size_t>(index)];
    return size / 2 + static_cast<int>((1.0f - y) * static_cast<float>(getHeight() - size));
}

void BasicMultiPointEnvelopEditor::WritePoint(int index)
{
    WriteAt(XPosition(index), mValues.x[static_cast<std::size_t>(index)]);
    if (mWithLevel)
        WriteAt(XPosition(index) + 1, mValues.y[static_cast<std::size_t>(index)]);
    // Keeps the "Edited X" and "Edited Y" parameters in step while the selected point moves.
    if (index == mSelectedPoint)
        WriteEditedXY();
}

void BasicMultiPointEnvelopEditor::WriteEditedXY()
{
    // The selection may be empty or lie beyond the active points, and then there is nothing to
    // copy.
    if (mSelectedPoint < 0 || mSelectedPoint >= mValues.count)
        return;
    WriteAt(mRoles[editedX], mValues.x[static_cast<std::size_t>(mSelectedPoint)]);
    WriteAt(mRoles[editedY], mValues.y[static_cast<std::size_t>(mSelectedPoint)]);
}

void BasicMultiPointEnvelopEditor::WritePointCount()
{
    // Writes the last index, not the count, to match the + 1 in GetNumberOfPoints.
    WriteAt(mRoles[lastActive], DiscreteValue(mValues.count - 1, GetMaxPoints()));
}

void BasicMultiPointEnvelopEditor::WriteSegmentCurve(int index)
{
    if (mHasTension && index >= 0)
        WriteAt(CurvePosition(index), mValues.curves[static_cast<std::size_t>(index)]);
}

void BasicMultiPointEnvelopEditor::NotifyPointAdded(int index)
{
    WriteAt(mRoles[addedPoint], DiscreteValue(index + 1, GetMaxPoints()));
}

void BasicMultiPointEnvelopEditor::NotifyPointRemoved(int index)
{
    WriteAt(mRoles[removedPoint], DiscreteValue(index + 1, GetMaxPoints()));
}

void BasicMultiPointEnvelopEditor::InUndoStep(const std::string& what, const std::function<void()>& writes)
{
    IPresetUndoRecorder* recorder = mPresetManager == nullptr ? nullptr : mPresetManager->GetUndoRecorder();
    // The step object has to live until the writes are done, since its lifetime spans the undo
    // step. It gets no recorder when a transaction is already open, so that no second one is
    // started inside it.
    const PresetUndoStep step(recorder != nullptr && !recorder->IsInTransaction() ? recorder : nullptr,
                              getName().toStdString() + what);
    writes();
}

void BasicMultiPointEnvelopEditor::OnPointAdded(int index)
{
    // The base class does the parameter writes, so its call has to run inside the step to be
    // undone as one.
    InUndoStep(" : Adding Point", [&] { IMultiPointEnvelopeEditor::OnPointAdded(index); });
}

void BasicMultiPointEnvelopEditor::OnPointRemoved(int index)
{
    InUndoStep(" : Removing Point", [&] { IMultiPointEnvelopeEditor::OnPointRemoved(index); });
}

void BasicMultiPointEnvelopEditor::SelectPoint(int index, bool notify)
{
    IMultiPointEnvelopeEditor::SelectPoint(index, notify);
    // Both signals are cleared before one is raised, so a listener never keeps the flag of the
    // previous selection. With a single point it counts as the first, not the last.
    mIsFirstPointSelected(0);
    mIsLastPointSelected(0);
    if (index == 0)
        mIsFirstPointSelected(1);
    else if (index == mValues.count - 1)
        mIsLastPointSelected(1);
    if (notify)
        WriteEditedPoint();
    // A selection made while the editor is hidden leaves the edited X and Y parameters untouched.
    if (isShowing())
        WriteEditedXY();
}

bool BasicMultiPointEnvelopEditor::CanRemoveEdgePoint()
{
    // Each of these options puts a condition on an end point, so while one is on the ends have to
    // stay.
    return !(mConstrainedLastPoint || mLinked || mZeroFirstLast || mZeroLastY);
}

void BasicMultiPointEnvelopEditor::WriteEditedPoint()
{
    const int id = ParamAt(mRoles[editedPoint]);
    IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
    if (controller == nullptr)
        return;
    // Scaled by the parameter's own number of items, which need not be the editor's maximum of
    // points. An unchanged value is not written, which spares a needless parameter change.
    const float value = DiscreteValue(mSelectedPoint, controller->GetNbItems());
    if (value != controller->GetValue())
        WriteAt(mRoles[editedPoint], value);
}

int BasicMultiPointEnvelopEditor::ClampPointXPixel(int index, int x, bool relative)
{
    if (mSnapActive && mGridSize > 0) {
        const auto width = static_cast<float>(std::max(getWidth(), 1));
        const auto columns = static_cast<float>(mGridSize);
        // Snaps the pixel before the base class limits it, so the limits have the last word. With
        // 400 pixels and 8 columns, cell 2 puts the point at pixel 100.
        x = static_cast<int>(width * SnapCells(static_cast<float>(x) / width * columns) / columns);
    }
    return IMultiPointEnvelopeEditor::ClampPointXPixel(index, x, relative);
}

void BasicMultiPointEnvelopEditor::MovePoint(int x, int y, int index, bool write, bool relative)
{
    const int last = mValues.count - 1;
    // These ends do not move at all, not even sideways.
    if (mZeroFirstLast && IsEnd(index))
        return;
    IMultiPointEnvelopeEditor::MovePoint(x, y, index, write, relative);
    if (!mWithLevel)
        return;
    // Runs after the base class has moved the point, so the level copied is the new one.
    if (mLinked && IsEnd(index))
        CopyLevelToOtherEnd(index);
    // The last point may still move sideways; only its level is put back to 0, and written again
    // only if the move changed it.
    if (mZeroLastY && index == last && mValues.y[static_cast<std::size_t>(last)] != 0.0f) {
        mValues.y[static_cast<std::size_t>(last)] = 0.0f;
        WritePoint(last);
        UpdatePoint(last);
    }
}

void BasicMultiPointEnvelopEditor::CopyLevelToOtherEnd(int index)
{
    // Expects one of the two ends: index 0 copies to the last point, and anything else copies to
    // the first.
    const int other = index == 0 ? mValues.count - 1 : 0;
    mValues.y[static_cast<std::size_t>(other)] = mValues.y[static_cast<std::size_t>(index)];
    WritePoint(other);
    UpdatePoint(other);
}

void BasicMultiPointEnvelopEditor::SetBipolar(bool bipolar)
{
    IMultiPointEnvelopeEditor::SetBipolar(bipolar);
    // With fewer than two points there is no separate first and last point to reset.
    if (!mZeroFirstLast || mValues.count < 2)
        return;
    for (const int end : {0, mValues.count - 1}) {
        // The zero line of a bipolar envelope is the middle of the value range, so the ends move
        // to 0.5 there and to 0 otherwise.
        mValues.y[static_cast<std::size_t>(end)] = bipolar ? 0.5f : 0.0f;
        WritePoint(end);
        UpdatePoint(end);
    }
}

void BasicMultiPointEnvelopEditor::OnPointDoubleClicked(DraggablePoint&, int index, const juce::MouseEvent&)
{
    // Returns the point to its neutral level, which is the middle for a bipolar envelope or one
    // without levels, and the bottom otherwise.
    mValues.y[static_cast<std::size_t>(index)] = mBipolar || !mWithLevel ? 0.5f : 0.0f;
    WritePoint(index);
    UpdatePoint(index);
    if (mLinked && mWithLevel && IsEnd(index))
        CopyLevelToOtherEnd(index);
}

float BasicMultiPointEnvelopEditor::GetXFromParam(std::uint32_t paramId)
{
    IParameterController* controller = FindBoundController(static_cast<int>(paramId));
    return controller == nullptr ? 0.0f : controller->GetValue();
}

float BasicMultiPointEnvelopEditor::GetYFromParam(std::uint32_t paramId)
{
    return GetXFromParam(paramId);
}

// Status 0 sends the editor to the back with a faint highlight colour, 1 and 2 show it in the
// display or highlight colour without editing, and 3 makes it editable with its own colour and a
// glow. Another number leaves the segment colour and the fill as they were.
void BasicMultiPointEnvelopEditor::SetStatus(int status)
{
    mStatus = status;
    if (status == 0)
        toBack();
    else
        toFront(false);
    SetEditable(status == 3);
    mDrawGlow = status == 3;
    mDrawAlpha = status != 0;
    if (status == 0)
        mSegmentColour = mHighlightColour.withAlpha(static_cast<juce::uint8>(51));
    else if (status == 1 || status == 2)
        mSegmentColour = status == 1 ? mDisplayColour : mHighlightColour;
    else if (status == 3)
        mSegmentColour = mConfiguredSegmentColour;
    if (status >= 1 && status <= 3)
        mFillAlpha = mAlphaMultiplier * (status == 3 ? 0.1f : 0.2f);
    // Outside status 3 the editor and its children let the mouse through, so a component lying
    // behind it can receive the events.
    setInterceptsMouseClicks(status == 3, status == 3);
    repaint();
}

void BasicMultiPointEnvelopEditor::SetEditable(bool editable)
{
    mAddOnClick = editable;
    // Applies to the widgets that exist now; points and segments are separate components with
    // their own mouse setting.
    for (const auto& point : mPointWidgets)
        point->setInterceptsMouseClicks(editable, editable);
    for (const auto& segment : mSegmentWidgets)
        segment->setInterceptsMouseClicks(editable, editable);
}

void BasicMultiPointEnvelopEditor::SendLastPointPosition()
{
    // Only the highlighted or editable status answers, and the width check guards the division
    // below.
    if ((mStatus != 2 && mStatus != 3) || !isVisible() || mPointWidgets.empty() || getWidth() <= 0)
        return;
    const int right = mPointWidgets[static_cast<std::size_t>(mValues.count - 1)]->getRight();
    // Sends the right edge of the last point, not its centre, as a share of the width: 200 of 400
    // pixels gives 0.5.
    mSendLastPtPosition(static_cast<double>(right) / static_cast<double>(getWidth()));
}

void BasicMultiPointEnvelopEditor::DrawUnderCurve(juce::Graphics& g)
{
    if (mGridSize <= 0 || !mDisplayGrid)
        return;
    // The lines grow stronger while snapping is on: with the defaults 0.08 x 2.5 = 0.2, so an
    // opaque border colour gives an alpha of 51.
    const float alpha = mGridAlpha * (mSnapActive ? mGridAlphaSnapFactor : 1.0f);
    const juce::Colour border = Border().GetColour();
    const auto scaled = [&](float factor) {
        const float a = std::round(static_cast<float>(border.getAlpha()) * alpha * factor);
        // The factors come from attributes and can push the product past 255, which would not fit
        // the byte.
        return border.withAlpha(static_cast<juce::uint8>(std::clamp(a, 0.0f, 255.0f)));
    };
    // Multiplying before dividing spreads the rounding evenly instead of adding it up. The line at
    // f = mGridSize falls on the right edge, just outside the drawable area.
    for (int f = 1; f <= mGridSize; ++f) {
        // Every fourth line is emphasised except the closing one: with 16 columns these are 4, 8
        // and 12.
        g.setColour(scaled(f % 4 == 0 && f != mGridSize ? mQuarterLineFactor : 1.0f));
        g.fillRect(getWidth() * f / mGridSize, 0, 1, getHeight());
    }
    g.setColour(scaled(1.0f));
    // The default of -1 rows skips the loop, so the division is never reached without a positive
    // count.
    for (int f = 1; f <= mGridSizeY; ++f)
        g.fillRect(0, getHeight() * f / mGridSizeY, getWidth(), 1);
}

}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {

void BasicMultiPointEnvelopEditor::Draw(juce::Graphics& g)
{
    IMultiPointEnvelopeEditor::Draw(g);
    // Segment k joins point k - 1 to point k, so 0 means no playhead, and a segment past the
    // active points is not drawn.
    if (mPlayheadSegment >= 1 && mPlayheadSegment < mValues.count)
        DrawPlayhead(g);
}

void BasicMultiPointEnvelopEditor::DrawPlayhead(juce::Graphics& g)
{
    const int k = mPlayheadSegment;
    const juce::Point<int> a = GetPointCentre(k - 1);
    const juce::Point<int> b = GetPointCentre(k);
    const float ay = DrawnY(static_cast<float>(a.y));
    const float by = DrawnY(static_cast<float>(b.y));
    // The playhead's x in pixels: a quarter of the way from 100 to 200 is 125.
    const float t = static_cast<float>(a.x) + static_cast<float>(b.x - a.x) * mPlayheadPosition;
    const float curve = mValues.curves[static_cast<std::size_t>(k - 1)];
    // Uses the tension of the segment's starting point, limited on both sides so that the marker
    // keeps to the permitted bend.
    const float bend = std::clamp(BendOfCurve(curve, mMaxTension), -mMaxTension, mMaxTension);
    float y =
        DeclarativeUI::InterpolateCurve(static_cast<float>(a.x), ay, static_cast<float>(b.x), by, t, bend);
    // At the ends the level is taken from the points directly, which lands exactly on them and
    // also gives a definite y when both points share the same x.
    if (t == static_cast<float>(a.x))
        y = ay;
    else if (t == static_cast<float>(b.x))
        y = by;
    // The marker is 40 percent of a point's height, so it scales along with the points: a 20-pixel
    // point gives 8 pixels.
    const float v = 0.4f * static_cast<float>(GetPoint(0).getHeight());
    g.setColour(mSegmentColour.withAlpha(static_cast<juce::uint8>(mDrawGlow ? 255 : 102)));
    // The line starts at the curve and is as tall as the editor, so it reaches the bottom from any
    // level and the excess is clipped.
    if (mDisplayFeedbackLine)
        g.fillRect(t - v / 2.0f, y, 1.0f, static_cast<float>(getHeight()));
    else
        g.fillEllipse(t - v / 2.0f, y - v / 2.0f, v, v);
}

}  // namespace Velmara::JuceVelmaraLib
