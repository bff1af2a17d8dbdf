// How the multi-segment editor follows its parameters: the roles, the random amounts and the
// points.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

#include "declarativecore/IParameterController.h"

#include <algorithm>
#include <utility>

namespace Velmara::JuceVelmaraLib {

// The loop does not stop at the first match, so an id listed at two positions updates both. Each
// match goes to the role handler first, then to the random amounts, and reaches the point and
// curve handler only when both return false. That last handler works from the bare position, so it
// must not see one that has a role.
void BasicMultiPointEnvelopEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    // The handlers below write corrected values back to parameters; without this guard those
    // writes would start the handlers again.
    if (mWriting)
        return;
    for (int position = 0; position < static_cast<int>(mParamIds.size()); ++position) {
        if (ParamAt(position) != static_cast<int>(paramId))
            continue;
        if (!OnRoleChanged(position, paramId, ValueAt(position)) && !OnRandomParamChanged(position))
            OnPointParamChanged(position);
    }
    repaint();
}

// mRoles stores a list position for each role, so the offset of the match is the role itself.
// Returning true ends the handling of that position, also for the roles that the default branch
// leaves without effect.
bool BasicMultiPointEnvelopEditor::OnRoleChanged(int position, std::uint32_t paramId, float value)
{
    const int* found = std::find(std::begin(mRoles), std::end(mRoles), position);
    if (found == std::end(mRoles))
        return false;
    switch (static_cast<Role>(found - std::begin(mRoles))) {
        case lastActive:
            SetNumberOfPoints(GetNumberOfPoints());
            break;
        case editedPoint:
            OnEditedPointChanged(paramId);
            break;
        case editedX:
            OnEditedXChanged(paramId);
            break;
        case editedY:
            OnEditedYChanged(paramId);
            break;
        case feedbackPhase:
            mPlayheadSegment = FindBoundController(static_cast<int>(paramId))->GetDiscreteIndex();
            break;
        case phasePosition:
            mPlayheadPosition = value;
            break;
        case bipolar:
            SetBipolar(value > 0.0f);
            break;
        case link:
            OnLinkChanged(value);
            break;
        case snapToGrid:
            mSnapActive = value > 0.0f;
            break;
        case scale:
            if (std::exchange(mDisplayScale, 2.0f * value - 1.0f) != mDisplayScale)
                PositionSegmentHandlesFrom(0);
            RebuildCurvePath();
            break;
        default:
            break;
    }
    return true;
}

// An index past the shown points selects a nearby one instead: with 3 points, index 3 becomes
// clamp(2, 0, 2) = 2, the last point, and a negative index becomes 0. Only such a corrected choice
// is followed by WriteEditedPoint.
void BasicMultiPointEnvelopEditor::OnEditedPointChanged(std::uint32_t paramId)
{
    const int m = FindBoundController(static_cast<int>(paramId))->GetDiscreteIndex();
    const bool inside = m >= 0 && m < mValues.count;
    SelectPoint(inside ? m : std::clamp(m - 1, 0, mValues.count - 1), false);
    if (!inside)
        WriteEditedPoint();
}

void BasicMultiPointEnvelopEditor::OnEditedXChanged(std::uint32_t paramId)
{
    const int s = mSelectedPoint;
    // A block switch sends every parameter again: the edited point's values are no edit of the
    // block now shown.
    if (!isShowing() || mUpdatingParamBlock || s < 0 || s >= mValues.count)
        return;
    const int last = mValues.count - 1;
    const float v = GetXFromParam(paramId);
    float x = v;
    // The fixed ends come first: the first point stays at 0 and a constrained last point at 1.
    // Other points are held between their neighbours, an unconstrained last one between its
    // predecessor and 1. Relative rates skip the clamp, because x is then a distance from the
    // previous point and the neighbours' values are no bounds for it.
    if (s == 0)
        x = 0.0f;
    else if (s == last && mConstrainedLastPoint)
        x = 1.0f;
    else if (!(mXRelative && mUsingRates))
        x = std::clamp(v, mValues.x[static_cast<std::size_t>(s - 1)],
                       s == last ? 1.0f : mValues.x[static_cast<std::size_t>(s + 1)]);
    mValues.x[static_cast<std::size_t>(s)] = x;
    // The edited parameter is corrected too, or it would go on showing a value the point did not
    // take.
    if (x != v)
        WriteAt(mRoles[editedX], x);
    UpdatePoint(s);
    EmitPointMoved(s);
    WriteAt(XPosition(s), x);
    // With relative rates the later points are placed from this one, so their places change
    // although their own values do not.
    if (mXRelative && mUsingRates)
        UpdatePointsFrom(s);
}

void BasicMultiPointEnvelopEditor::OnEditedYChanged(std::uint32_t paramId)
{
    const int s = mSelectedPoint;
    if (!isShowing() || mUpdatingParamBlock || s < 0 || s >= mValues.count)
        return;
    // A pinned end ignores the parameter's value and takes the resting level, 0.5 when bipolar and
    // 0 otherwise.
    const bool pinned = mZeroFirstLast && IsEnd(s);
    const float y = pinned ? (mBipolar ? 0.5f : 0.0f) : GetYFromParam(paramId);
    mValues.y[static_cast<std::size_t>(s)] = y;
    UpdatePoint(s);
    if (mWithLevel)
        WriteAt(XPosition(s) + 1, y);
}

// Only the change from unlinked to linked copies anything; a repeated value writes nothing, and
// unlinking leaves both levels as they are. On linking the first point wins: with levels 0.5 and
// 0.25 the last one becomes 0.5, and its vertical random amount is copied the same way.
void BasicMultiPointEnvelopEditor::OnLinkChanged(float value)
{
    const bool linked = (value > 0.0f) != mInvertLink;
    const bool starts = linked && !mLinked;
    mLinked = linked;
    if (!starts || mValues.count < 2)
        return;
    const int last = mValues.count - 1;
    mValues.randomY[static_cast<std::size_t>(last)] = mValues.randomY[0];
    mValues.y[static_cast<std::size_t>(last)] = mValues.y[0];
    WritePoint(0);
    WritePoint(last);
    WritePointRandomness(0);
    WritePointRandomness(last);
    UpdatePoint(last);
}

bool BasicMultiPointEnvelopEditor::OnRandomParamChanged(int position)
{
    const auto found = std::find(mRandomParams.begin(), mRandomParams.end(), position);
    if (found == mRandomParams.end())
        return false;
    const int entry = static_cast<int>(found - mRandomParams.begin());
    // With levels the entries alternate x and y, so entry 5 is the y amount of point 2. Without
    // levels each entry is an x amount and the entry number is the point.
    const int index = mWithLevel ? entry / 2 : entry;
    // The position is still a random amount although its point is not shown, so it counts as
    // handled and is kept away from OnPointParamChanged.
    if (index >= mValues.count)
        return true;
    const auto slot = static_cast<std::size_t>(index);
    const int last = mValues.count - 1;
    mValues.randomX[slot] = GetPointRandomX(index);
    mValues.randomY[slot] = GetPointRandomY(index);
    const bool yAmount = mWithLevel && entry % 2 == 1;
    if (yAmount && mLinked && IsEnd(index) && last > 0) {
        const int other = index == 0 ? last : 0;
        mValues.randomY[static_cast<std::size_t>(other)] = mValues.randomY[slot];
        WritePointRandomness(other);
        UpdatePoint(other);
    }
    // The first point and a constrained last point cannot move sideways, so a random x amount on
    // them is reset to 0 and written back. The test for nonzero avoids a needless write.
    if (!yAmount && (index == 0 || (index == last && mConstrainedLastPoint)) &&
        mValues.randomX[slot] != 0.0f) {
        mValues.randomX[slot] = 0.0f;
        WritePointRandomness(index);
    }
    UpdatePoint(index);
    return true;
}

void BasicMultiPointEnvelopEditor::OnPointParamChanged(int position)
{
    // Curves start after the two positions of each slot: with 4 slots, position 9 is curve 1,
    // which is used only while at least 3 points are shown.
    const int curve = position - CurvePosition(0);
    if (curve >= 0 && curve < mValues.count - 1) {
        mValues.curves[static_cast<std::size_t>(curve)] = ValueAt(position);
        PositionSegmentHandle(curve);
        RebuildCurvePath();
        return;
    }
    const int index = mWithLevel ? position / 2 : position;
    if (position >= CurvePosition(0) || index >= mValues.count)
        return;
    const bool xParam = !mWithLevel || position % 2 == 0;
    mValues.x[static_cast<std::size_t>(index)] = GetPointX(index);
    mValues.y[static_cast<std::size_t>(index)] = GetPointY(index);
    // The order matters: the point is corrected first, so the linked end, the drawing and the
    // edited parameters receive the corrected values.
    KeepPointInOrder(index);
    if (mLinked && mWithLevel && !xParam && IsEnd(index))
        CopyLevelToOtherEnd(index);
    UpdatePoint(index);
    if (mUsingRates || mXRelative)
        UpdatePointsFrom(index);
    if (!mUpdatingParamBlock)
        ReportEditedValue(index, xParam);
}

// Only inner points are checked, and only against the point before: with that one at 0.6, an x of
// 0.5 is raised to 0.6 and written back. The check needs absolute positions and a constrained last
// point.
void BasicMultiPointEnvelopEditor::KeepPointInOrder(int index)
{
    const auto slot = static_cast<std::size_t>(index);
    const int last = mValues.count - 1;
    const bool absolute = !mXRelative && !mUsingRates;
    if (absolute && mConstrainedLastPoint && index > 0 && index < last &&
        mValues.x[slot] < mValues.x[slot - 1]) {
        mValues.x[slot] = mValues.x[slot - 1];
        WriteAt(XPosition(index), mValues.x[slot]);
    }
    if (mWithLevel && mZeroLastY && index == last && mValues.y[slot] != 0.0f) {
        mValues.y[slot] = 0.0f;
        WriteAt(XPosition(index) + 1, 0.0f);
    }
}

void BasicMultiPointEnvelopEditor::ReportEditedValue(int index, bool xParam)
{
    const int role = mRoles[xParam ? editedX : editedY];
    if (index != mSelectedPoint || role < 0)
        return;
    const auto slot = static_cast<std::size_t>(index);
    const float value = xParam ? mValues.x[slot] : mValues.y[slot];
    // Writing only a differing value keeps an edit that came from the same control from being
    // echoed.
    if (ValueAt(role) != value)
        WriteAt(role, value);
}

}  // namespace Velmara::JuceVelmaraLib
