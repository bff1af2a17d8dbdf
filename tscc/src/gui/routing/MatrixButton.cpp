/*
 * Handles the mouse on one crossing of the routing matrix and keeps group cells in step with their
 * members. A click on an ordinary cell goes to the base button, while a drag shows a line and, on
 * release, sets a diagonal run of cells to one state. A press on a group cell expands its source
 * and destination groups instead of toggling. When a parameter changes, the ordinary cell
 * recomputes the group cells linked to it, so LinkGroupCells has to run before such updates.
 */
#include "tscc/src/gui/routing/MatrixButton.h"

#include "tscc/src/gui/routing/RoutingMatrixComponent.h"

#include "jucevelmaralib/src/windows/CustomShapedComponent.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::Tessaro {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

namespace {

// The farther of two positions in the direction (+1 or -1).
int Farther(int first, int second, int direction)
{
    return direction > 0 ? std::max(first, second) : std::min(first, second);
}

// Whether the extent from `start` to `reach` in the direction meets the span [low, low + size].
bool Reaches(int start, int reach, int low, int size, int direction)
{
    if (direction > 0)
        return start <= low + size && reach >= low;
    return start >= low && reach <= low + size;
}

}  // namespace

MatrixButton::MatrixButton(const std::string& name,
                           JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                           int paramId, RoutingMatrixComponent& matrix, const RoutingGroup& sourceGroup,
                           const RoutingEntry& sourceEntry, const RoutingGroup& destinationGroup,
                           const RoutingEntry& destinationEntry)
    : ButtonControlled(name, true, generator, paramId),
      mMatrix(matrix),
      mSourceGroup(sourceGroup),
      mSourceEntry(sourceEntry),
      mDestinationGroup(destinationGroup),
      mDestinationEntry(destinationEntry)
{}

MatrixButton::~MatrixButton() = default;

const RoutingEntry& MatrixButton::GroupEntry()
{
    static const RoutingEntry entry;
    return entry;
}

// A drag that returns to exactly the pressed position counts as a click.
bool MatrixButton::Moved(const juce::MouseEvent& e)
{
    return e.mouseWasDraggedSinceMouseDown() && e.getPosition() != e.getMouseDownPosition();
}

void MatrixButton::EmitHover(int value)
{
    if (IsGroupCell())
        return;
    mMatrix.EmitColumnHover(mSourceEntry.globalIndex, value);
    mMatrix.EmitRowHover(mDestinationEntry.globalIndex, value);
}

void MatrixButton::mouseEnter(const juce::MouseEvent& e)
{
    EmitHover(1);
    ButtonControlled::mouseEnter(e);
}

void MatrixButton::mouseExit(const juce::MouseEvent& e)
{
    EmitHover(0);
    ButtonControlled::mouseExit(e);
}

void MatrixButton::mouseDown(const juce::MouseEvent& e)
{
    if (!IsGroupCell()) {
        ButtonControlled::mouseDown(e);
        return;
    }
    mMatrix.SetGroupExpanded(mSourceGroup.index, true, RoutingSide::source);
    mMatrix.SetGroupExpanded(mDestinationGroup.index, true, RoutingSide::destination);
    SmartComponent::mouseDown(e);
}

void MatrixButton::mouseDrag(const juce::MouseEvent& e)
{
    if (!IsGroupCell() && Moved(e)) {
        // Remembers the button's screen position at the start of the drag. If the matrix then
        // scrolls up by 30 pixels, the difference is -30 and the line's start moves along with the
        // cell.
        if (mDragAnchor == -1)
            mDragAnchor = getScreenY();
        const int downX = e.getMouseDownScreenX();
        const int downY = e.getMouseDownScreenY() - mMatrix.getScreenY();
        const int x0 = downX - mMatrix.getScreenX();
        const int y0 = downY + (getScreenY() - mDragAnchor);
        const int x1 = x0 + e.getDistanceFromDragStartX();
        const int y1 = downY + e.getDistanceFromDragStartY();
        JuceVelmaraLib::CustomShapedComponent& line = mMatrix.GetDragLine();
        line.SetPoints({{static_cast<float>(x0), static_cast<float>(y0)},
                        {static_cast<float>(x1), static_cast<float>(y1)}});
        line.UpdateAfterChildrenLoading();
        line.setVisible(true);
    }
    SmartComponent::mouseDrag(e);
}

void MatrixButton::mouseUp(const juce::MouseEvent& e)
{
    if (IsGroupCell()) {
        SmartComponent::mouseUp(e);
        return;
    }
    if (!Moved(e)) {
        ButtonControlled::mouseUp(e);
        return;
    }
    // The run has set this cell already: a release over it is no click toggling it back.
    SetDiagonalRun(e);
    SmartComponent::mouseUp(e);
}

void MatrixButton::SetDiagonalRun(const juce::MouseEvent& e)
{
    const int anchor = mDragAnchor == -1 ? getScreenY() : mDragAnchor;
    const int a = e.getMouseDownScreenX();
    const int b = e.getMouseDownScreenY() - anchor + getScreenY();
    const int c = e.getScreenX();
    const int d = e.getScreenY();
    const int sx = a <= c ? 1 : -1;
    const int sy = b <= d ? 1 : -1;
    // Extends the shorter side of the drag to the length of the longer one. From (100, 100) to
    // (180, 130) the reach is 180 in x and 100 + 80 = 180 in y, so a drag that is not quite
    // diagonal still covers the full run.
    const int reachX = Farther(c, a + sx * std::abs(d - b), sx);
    const int reachY = Farther(d, b + sy * std::abs(c - a), sy);
    // Read once before the loop, because the first cell visited is this button and setting it
    // changes its toggle state.
    const bool state = !GetToggleState();
    for (int k = 0;; ++k) {
        MatrixButton* cell =
            mMatrix.FindCell(mSourceEntry.globalIndex + sx * k, mDestinationEntry.globalIndex + sy * k);
        // The run stops at the matrix edge or at the first hidden or disabled cell, and cells
        // beyond it keep their state.
        if (cell == nullptr || !cell->isVisible() || !cell->isEnabled())
            break;
        const juce::Rectangle<int> box = cell->getScreenBounds();
        if (Reaches(a, reachX, box.getX(), box.getWidth(), sx) &&
            Reaches(b, reachY, box.getY(), box.getHeight(), sy))
            cell->SetToggleState(state);
    }
    mMatrix.GetDragLine().setVisible(false);
    mDragAnchor = -1;
}

void MatrixButton::UpdateViewFromModel(std::uint32_t paramId)
{
    // The base class handles the change first, so that the group cells are worked out from this
    // button's new state.
    ButtonControlled::UpdateViewFromModel(paramId);
    if (!IsGroupCell())
        UpdateGroupCells();
}

// Links both ways: this button keeps its group cells to update, and each of them lists it as a
// member. Null entries are kept and logged as errors at the next update.
void MatrixButton::LinkGroupCells(const std::array<MatrixButton*, 3>& groupCells)
{
    mGroupCells = groupCells;
    for (MatrixButton* group : groupCells)
        if (group != nullptr)
            group->mMembers.push_back(this);
}

bool MatrixButton::AnyMemberOn() const
{
    // A group cell without members counts as off.
    return std::any_of(mMembers.begin(), mMembers.end(),
                       [](const MatrixButton* member) { return member->GetToggleState(); });
}

void MatrixButton::UpdateGroupCells()
{
    for (MatrixButton* group : mGroupCells) {
        if (group == nullptr)
            LOG_ERROR("gui", "Invalid source and/or destination entry");
        else if (const bool on = group->AnyMemberOn(); on != group->GetToggleState())
            group->SetToggleState(on);
    }
}

}  // namespace Velmara::Tessaro
