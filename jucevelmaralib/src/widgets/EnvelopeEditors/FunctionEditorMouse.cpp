// How the user edits a function editor: background presses, points, segment handles, keys and
// the two menus.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"

#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/graphics/SaveAsMenuItem.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// The ids start at 1 because a JUCE menu reports 0 when it is dismissed.
enum BackgroundItem { kReset = 1, kDuplicate, kHorizontalFlip, kVerticalFlip, kDeleteSelected };
constexpr int kCopyItemOffset = kDeleteSelected;  // the copy-block's items from 6 on
constexpr int kSaveAsItem = 1 << 20;              // beyond any copy item
enum PointItem { kDeletePoint = 1, kDeleteSelectedPoints, kSetLoopStart, kSetSustain };

ColumnKind KindOfDrawMode(int mode)
{
    return mode == 2 ? ColumnKind::RampUp : mode == 3 ? ColumnKind::RampDown : ColumnKind::Flat;
}

// The menu opens at the pointer (`at`, on the screen), in the look of the target's window.
int ShowMenu(juce::PopupMenu& menu, juce::Component& target, juce::Point<int> at, bool& open)
{
    // Raised for as long as the menu is up: mouseDown, OnPointPressed and OnPointDragged test it,
    // so the mouse starts no second menu and drags no point meanwhile.
    open = true;
    const juce::PopupMenu::Options options = juce::PopupMenu::Options().withTargetComponent(&target);
    const int chosen =
        PresentMenu(menu, options.withTargetScreenArea(juce::Rectangle<int>().withPosition(at)));
    open = false;
    return chosen;
}

}  // namespace

// The order of the tests decides what a press means. Command is kept for the selection rectangle
// of mouseDrag, the right button opens the menu, an existing selection is only cleared, and after
// that a press draws or adds a point.
void FunctionEditor::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    if (mMenuOpen || e.mods.isCommandDown())
        return;
    if (e.mods.isRightButtonDown()) {
        ShowBackgroundMenu(e.getScreenPosition());
        return;
    }
    if (!mSelectedPoints.empty() || !mSelectedSegments.empty()) {
        ClearSelection();
        mCreating = -1;
        // Holds until mouseUp, so that dragging on after a press that only cleared the selection
        // draws no columns.
        mPressClearedSelection = true;
        return;
    }
    if (mDrawMode != 0) {
        DrawWithMouse(e);
        return;
    }
    mCreating = AddPointAt(e.position.x, e.position.y, false);
    // The press is passed on to the new point's view, in that view's coordinates, so the same
    // gesture that created the point goes on to drag it. A negative index means that no point was
    // added.
    if (mCreating >= 0)
        mPointViews[static_cast<std::size_t>(mCreating)]->mouseDown(
            e.getEventRelativeTo(&GetPoint(static_cast<std::size_t>(mCreating))));
}

void FunctionEditor::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    if (e.mods.isRightButtonDown())
        return;
    if (e.mods.isCommandDown()) {
        const juce::Point<int> press = e.getMouseDownPosition();
        const juce::Point<int> now = e.getPosition();
        SelectInRectangle(juce::Rectangle<int>(press, now));
        return;
    }
    // The index is checked against the views again because points may have gone since the press.
    if (mDrawMode != 0)
        DrawWithMouse(e);
    else if (mCreating >= 0 && static_cast<std::size_t>(mCreating) < mPointViews.size())
        mPointViews[static_cast<std::size_t>(mCreating)]->mouseDrag(
            e.getEventRelativeTo(&GetPoint(static_cast<std::size_t>(mCreating))));
}

void FunctionEditor::mouseUp(const juce::MouseEvent& e)
{
    mPressClearedSelection = false;
    SmartComponent::mouseUp(e);
    if (mCreating >= 0 && static_cast<std::size_t>(mCreating) < mPointViews.size())
        mPointViews[static_cast<std::size_t>(mCreating)]->mouseUp(
            e.getEventRelativeTo(&GetPoint(static_cast<std::size_t>(mCreating))));
    mCreating = -1;
    // Only the visible rectangle goes; the points and segments it selected stay selected.
    mSelection = {};
    mStrokeActive = false;
    RefreshTracer();
    repaint();
}

// Returning false leaves the key to JUCE, which offers it to the parent components.
bool FunctionEditor::keyPressed(const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if ((code != juce::KeyPress::backspaceKey && code != juce::KeyPress::deleteKey) ||
        mSelectedPoints.empty())
        return false;
    DeleteSelectedPoints();
    return true;
}

// Runs again at each step of the drag and rebuilds both sets, so whatever the rectangle no longer
// covers is deselected. What counts is the centre of each view. The shared index needs a segment
// view for every point, the last one included.
void FunctionEditor::SelectInRectangle(juce::Rectangle<int> area)
{
    mSelection = area;
    RefreshTracer();
    mSelectedPoints.clear();
    mSelectedSegments.clear();
    for (std::size_t i = 0; i < mPointViews.size(); ++i) {
        if (area.contains(mPointViews[i]->getBounds().getCentre()))
            mSelectedPoints.insert(i);
        const bool segment = area.contains(mSegmentViews[i]->getBounds().getCentre());
        if (segment)
            mSelectedSegments.insert(i);
        mSegmentViews[i]->SetArrowsOnHoverOnly(!segment);
    }
    UpdatePointColours();
    repaint();
}

void FunctionEditor::DrawWithMouse(const juce::MouseEvent& e)
{
    if (mPressClearedSelection || mPoints.horizontalDivisions == 0)
        return;
    const auto d = static_cast<float>(mPoints.horizontalDivisions);
    const float u = mScreen.NormalisedX(e.position.x);
    // With 16 columns, u = 0.8 gives floor(12.8) = 12. The upper bound turns u = 1, which would
    // give column 16, into 15.
    const auto column = static_cast<unsigned>(std::clamp(std::floor(d * u), 0.0f, d - 1.0f));
    const float level = mScreen.NormalisedY(e.position.y);
    // Staying in the column of the current stroke only changes its level. The same happens when
    // fewer than four places are free: with a limit of 32 and 29 points, 32 < 33 holds and no
    // points are added.
    if ((mStrokeActive && column == mLastColumn) || mAttributes.pointsLimit < mPoints.Count() + 4) {
        const auto c = static_cast<float>(column);
        mPoints.SetColumnLevel(c / d, (c + 1.0f) / d, level, KindOfDrawMode(mDrawMode));
    } else {
        DrawColumns(column, level);
    }
    ClearSelection();
    SyncViews();
    Changed();
}

void FunctionEditor::DrawColumns(unsigned column, float level)
{
    const auto d = static_cast<float>(mPoints.horizontalDivisions);
    // A fast drag skips columns, so the gap since the last event is filled without redrawing the
    // last column. From 8 to 12 this covers 9 to 12, and back from 12 to 8 it covers 8 to 11, all
    // at the pointer's present level.
    const unsigned first = mStrokeActive && mLastColumn < column ? mLastColumn + 1 : column;
    const unsigned last = mStrokeActive && mLastColumn > column ? mLastColumn - 1 : column;
    mBatch = true;
    for (unsigned t = first; t <= last; ++t) {
        if (mAttributes.pointsLimit < mPoints.Count() + 4)
            break;
        const float x0 = static_cast<float>(t) / d, x1 = static_cast<float>(t + 1) / d;
        // AfterInsert needs the indices just returned, so it has to run before DeletePointsInside
        // renumbers the points.
        AfterInsert(mPoints.DrawColumn(x0, x1, level, KindOfDrawMode(mDrawMode)));
        DeletePointsInside(x0, x1);
    }
    mBatch = false;
    mLastColumn = column;
    mStrokeActive = true;
}

// Walks backwards so that a deletion does not shift the indices still to be visited. The tolerance
// spares the points that stand on the column's two edges.
void FunctionEditor::DeletePointsInside(float x0, float x1)
{
    constexpr float kTolerance = 0.000001f;
    for (std::size_t i = mPoints.Count(); i-- > 0;)
        if (mPoints[i].x > x0 + kTolerance && mPoints[i].x < x1 - kTolerance)
            DeletePoint(i);
}

void FunctionEditor::OnPointPressed(DraggablePoint&, int index, int, int, const juce::MouseEvent& e)
{
    const auto i = static_cast<std::size_t>(index);
    if (e.mods.isRightButtonDown()) {
        if (!mMenuOpen)
            ShowPointMenu(i, e.getScreenPosition());
        return;
    }
    if (e.mods.isCommandDown()) {
        // erase returns 0 for a point that was not selected, so a command press toggles it. A
        // plain press on a selected point keeps the selection, which lets the whole group be
        // dragged.
        if (!mSelectedPoints.erase(i))
            mSelectedPoints.insert(i);
    } else if (!mSelectedPoints.contains(i)) {
        ClearSelection();
    }
    UpdatePointColours();
    // One pixel position per point, selected or not, so that a drag can look it up by point index
    // and measure from the press.
    mGroupStarts.clear();
    for (std::size_t p = 0; p < mPoints.Count(); ++p)
        mGroupStarts.push_back({mScreen.PixelX(mPoints[p].x), mScreen.PixelY(mPoints[p].y)});
}

// Shift inverts the snap setting: it suspends snapping when that is on and snaps when it is off.
// Without the snap role nothing snaps.
bool FunctionEditor::SnapsWhileDragging(const juce::MouseEvent& e) const
{
    return GetRoleParamId(kSnapToGrid) >= 0 && (e.mods.isShiftDown() != mSnap);
}

void FunctionEditor::OnPointDragged(DraggablePoint&, int index, int x, int y, const juce::MouseEvent& e)
{
    const auto i = static_cast<std::size_t>(index);
    if (e.mods.isRightButtonDown() || mMenuOpen || i >= mPoints.Count())
        return;
    const bool snap = SnapsWhileDragging(e) && !e.mods.isCommandDown();
    MovePointTo(i, static_cast<float>(x), static_cast<float>(y), snap);
    // The sizes differ when points came or went since the press, or when no press was recorded;
    // the starts would then belong to other points, so only the dragged point moves.
    if (mSelectedPoints.contains(i) && mGroupStarts.size() == mPoints.Count()) {
        // Measured from where the dragged point really landed, snapping included, so the others
        // keep their distance to it. Taking it from the press rather than the last event keeps
        // rounding from adding up.
        const juce::Point<float> offset =
            juce::Point<float>(mScreen.PixelX(mPoints[i].x), mScreen.PixelY(mPoints[i].y)) - mGroupStarts[i];
        for (const std::size_t other : mSelectedPoints)
            if (other != i)
                MovePointTo(other, mGroupStarts[other].x + offset.x, mGroupStarts[other].y + offset.y, false);
    }
    PlacePins();
    Changed();
}

void FunctionEditor::MovePointTo(std::size_t index, float x, float y, bool snap)
{
    if (snap)
        mScreen.Snap(x, y, mPoints.horizontalDivisions, mPoints.verticalDivisions);
    mPoints.MovePoint(index, mScreen.NormalisedX(x), mScreen.NormalisedY(y));
    PlacePoint(index);
    // Segment i begins at point i, so a moved point changes its own segment and the one before.
    // For point 0 that is the last segment, which wraps round.
    UpdateSegment(index == 0 ? mPoints.Count() - 1 : index - 1);
    UpdateSegment(index);
}

void FunctionEditor::OnPointReleased(DraggablePoint&, int, int, int, const juce::MouseEvent&)
{
    mGroupStarts.clear();
    UpdatePointColours();
}

void FunctionEditor::OnPointDoubleClicked(DraggablePoint&, int index, const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        return;
    // Has to be read before the deletion, after which the index stands for another point.
    const bool selected = mSelectedPoints.contains(static_cast<std::size_t>(index));
    DeletePoint(static_cast<std::size_t>(index));
    if (!selected)
        ClearSelection();
}

int FunctionEditor::GetSegmentPointY(int index)
{
    if (mPoints.Count() == 0)
        return 0;
    // The end of the last segment is asked for as index Count() and wraps to point 0: with three
    // points, index 3 gives 0. The early return above keeps the modulo from dividing by zero.
    const std::size_t i = static_cast<std::size_t>(index) % mPoints.Count();
    return static_cast<int>(mScreen.PixelY(mPoints[i].y));
}

void FunctionEditor::OnSegmentBendReset(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (i < mPoints.Count())
        mPoints.SetBend(i, mSegmentViews[i]->GetBend());
}

void FunctionEditor::PlaceSegmentHandle(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (i >= mPoints.Count())
        return;
    UpdateSegment(i);
    // In a batch the caller reports the change once at its end instead of for each segment.
    if (!mBatch)
        Changed();
}

void FunctionEditor::OnSegmentPressed(BendableSegment& segment, int index, int, int,
                                      const juce::MouseEvent& e)
{
    const auto i = static_cast<std::size_t>(index);
    if (e.mods.isCommandDown()) {
        const bool selected = !mSelectedSegments.erase(i);
        if (selected)
            mSelectedSegments.insert(i);
        segment.SetArrowsOnHoverOnly(!selected);
        repaint();
    } else if (!mSelectedSegments.contains(i)) {
        ClearSelection();
    }
}

// The offset counts from the start of the drag and goes to each selected segment alike. The others
// are updated inside the batch and the dragged one after it, so its PlaceSegmentHandle makes the
// only Changed call.
void FunctionEditor::OnSegmentDragged(BendableSegment& segment, int index, int, int,
                                      const juce::MouseEvent& e)
{
    const bool fine = e.mods.isCommandDown() || e.mods.isRightButtonDown();
    const auto offset = static_cast<float>(std::round(e.getDistanceFromDragStartY()));
    segment.UpdateBend(fine, offset);
    mBatch = true;
    for (const std::size_t other : mSelectedSegments)
        if (other != static_cast<std::size_t>(index) && other < mSegmentViews.size()) {
            mSegmentViews[other]->UpdateBend(fine, offset);
            OnSegmentBendReset(static_cast<int>(other));
            PlaceSegmentHandle(static_cast<int>(other));
        }
    mBatch = false;
    OnSegmentBendReset(index);
    PlaceSegmentHandle(index);
}

void FunctionEditor::ShowBackgroundMenu(juce::Point<int> at)
{
    juce::PopupMenu menu;
    if (mSelectedPoints.empty()) {
        menu.addItem(kReset, "Reset");
        menu.addItem(kDuplicate, "Duplicate");
        menu.addItem(kHorizontalFlip, "Horizontal Flip");
        menu.addItem(kVerticalFlip, "Vertical Flip");
        AddChildItems(menu);
    } else {
        menu.addItem(kDeleteSelected, "Delete selected points");
    }
    const int chosen = ShowMenu(menu, *this, at, mMenuOpen);
    // Child items are tried first; their ids lie above those of the switch, so neither side can
    // take the other's choice.
    if (RunChildItem(chosen))
        return;
    switch (chosen) {
        case kReset:
            Clear(true);
            // The signal may not exist, and it fires after Clear, so a listener finds the function
            // already reset.
            if (mFunctionReset)
                (*mFunctionReset)();
            break;
        case kDuplicate:
            DoubleCurve();
            break;
        case kHorizontalFlip:
            MirrorHorizontal();
            break;
        case kVerticalFlip:
            MirrorVertical();
            break;
        case kDeleteSelected:
            DeleteSelectedPoints();
            break;
        default:
            break;
    }
}

void FunctionEditor::AddChildItems(juce::PopupMenu& menu) const
{
    if (mSaveAs != nullptr)
        mSaveAs->AddSaveAsItem(menu, kSaveAsItem, "Save as...");
    if (mCopyBlock != nullptr) {
        juce::PopupMenu copies;
        mCopyBlock->AddCopyItems(copies, kCopyItemOffset);
        menu.addSubMenu("Copy to", copies);
    }
}

bool FunctionEditor::RunChildItem(int chosen)
{
    if (chosen == kSaveAsItem && mSaveAs != nullptr) {
        mSaveAs->SaveAs(".xml");
        return true;
    }
    // Copy ids run from 6: with three blocks, 6 to 8 are accepted and 8 calls CopyTo(3). A
    // dismissed menu's 0 fails the lower bound.
    if (mCopyBlock == nullptr || chosen <= kCopyItemOffset ||
        chosen > kCopyItemOffset + mCopyBlock->GetBlockCount())
        return false;
    mCopyBlock->CopyTo(chosen - kCopyItemOffset);
    return true;
}

void FunctionEditor::ShowPointMenu(std::size_t index, juce::Point<int> at)
{
    juce::PopupMenu menu;
    if (mSelectedPoints.contains(index))
        menu.addItem(kDeleteSelectedPoints, "Delete selected points");
    else
        AddPointItems(menu, index);
    switch (ShowMenu(menu, *this, at, mMenuOpen)) {
        case kDeletePoint:
            DeletePoint(index);
            break;
        case kDeleteSelectedPoints:
            DeleteSelectedPoints();
            break;
        case kSetLoopStart:
            SetLoopStart(index);
            break;
        case kSetSustain:
            SetSustain(index);
            break;
        default:
            break;
    }
}

void FunctionEditor::AddPointItems(juce::PopupMenu& menu, std::size_t index) const
{
    // The two ends of a function with open edges have to stay, so deletion is offered there only
    // with edge continuity.
    const bool end = index == 0 || index + 1 == mPoints.Count();
    if (!end || mPoints.edgeContinuity)
        menu.addItem(kDeletePoint, "Delete point");
    if (mFunctionMode == 1)
        menu.addItem(kSetSustain, "Set sustain");
    // The loop items are offered only where start and end keep their order. With the start on 1
    // and the end on 3, point 2 gets both, point 0 only the start and point 4 only the end.
    if (mFunctionMode == 2 && index <= mSustain)
        menu.addItem(kSetLoopStart, "Set loop start");
    if (mFunctionMode == 2 && index >= mLoopStart)
        menu.addItem(kSetSustain, "Set loop end");
}

}  // namespace Velmara::JuceVelmaraLib
