// The function editor's envelope modes: the sustain point, the loop start and the loop pins.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopePoints.h"

#include "basictools/core/CException.h"
#include "declarativecore/IParameterController.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// How many of the new points (their indices afterwards, ascending) come before the point that was
// at `kept`: the j-th new point does when its index is at most kept + j.
std::size_t NewPointsBefore(const std::vector<std::size_t>& added, std::size_t kept)
{
    // With kept 2 and new points now at 2 and 3, the first counts because 2 <= 2 and the second
    // because 3 <= 2 + 1, so the old point 2 now has index 4. The running count is right only
    // while the indices ascend.
    std::size_t before = 0;
    for (const std::size_t index : added)
        before += index <= kept + before ? 1 : 0;
    return before;
}

}  // namespace

// Both role checks come before the first assignment, so a refused mode throws with the editor
// still in its former mode.
void FunctionEditor::SetFunctionMode(int mode)
{
    if (mode == 1 && GetRoleParamId(kSustainPoint) < 0)
        VELMARA_THROW("[FunctionEditor] Must declare parameter sustain-point to use the envelope mode");
    if (mode == 2 && (GetRoleParamId(kSustainPoint) < 0 || GetRoleParamId(kLoopStartPoint) < 0))
        VELMARA_THROW("[FunctionEditor] Must declare parameters sustain-point and loopstart-point to use the "
                      "loopable envelope mode");
    mFunctionMode = mode;
    mStartPin.setVisible(mode == 2);
    mEndPin.setVisible(mode == 2);
    PlacePins();
    UpdatePointColours();
    repaint();
}

int FunctionEditor::RoleIndex(std::size_t role)
{
    const int id = GetRoleParamId(role);
    IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
    return controller == nullptr ? 0 : std::max(controller->GetDiscreteIndex(), 0);
}

void FunctionEditor::WriteIndexRole(std::size_t role, std::size_t index)
{
    const int id = GetRoleParamId(role);
    if (id >= 0 && FindBoundController(id) != nullptr)
        SetParamValue(id, DiscreteValue(static_cast<int>(index), static_cast<int>(mAttributes.pointsLimit)),
                      false);
}

void FunctionEditor::SetSustain(std::size_t index)
{
    if (index >= mAttributes.pointsLimit || GetRoleParamId(kSustainPoint) < 0)
        return;
    mSustain = index;
    WriteIndexRole(kSustainPoint, index);
    // A loop start at or beyond the new index is pulled to the point before it: index 2 with the
    // start on 4 gives start 1. While values arrive from the parameters the start is left as it
    // is.
    if (mLoopStart >= index && !mUpdatingFromParameter)
        mLoopStart = index == 0 ? 0 : index - 1;
    PlacePins();
    UpdatePointColours();
    repaint();
}

void FunctionEditor::SetLoopStart(std::size_t index)
{
    if (index >= mAttributes.pointsLimit || GetRoleParamId(kLoopStartPoint) < 0)
        return;
    if (mFunctionMode == 2 && mSustain < index) {
        // The new start lies past the loop end, so the two change places: with the end on 2, index
        // 5 gives start 2 and end 5. The old end has to be saved first because SetSustain
        // overwrites mSustain.
        mLoopStart = mSustain;
        SetSustain(index);
    } else {
        mLoopStart = index;
    }
    WriteIndexRole(kLoopStartPoint, mLoopStart);
    PlacePins();
    UpdatePointColours();
}

// The start pin's left edge and the end pin's right edge mark their points. A pin whose index has
// no point stays where it was.
void FunctionEditor::PlacePins()
{
    const auto top = static_cast<int>(mScreen.margin);
    if (mLoopStart < mPoints.Count())
        mStartPin.setTopLeftPosition(static_cast<int>(mScreen.PixelX(mPoints[mLoopStart].x)), top);
    if (mSustain < mPoints.Count())
        mEndPin.setTopLeftPosition(static_cast<int>(mScreen.PixelX(mPoints[mSustain].x)) - mEndPin.getWidth(),
                                   top);
    repaint();
}

void FunctionEditor::AfterInsert(const std::vector<std::size_t>& added)
{
    if (mPoints.Count() <= added.size())  // the new points replaced the function
        return;
    if (const std::size_t moves = NewPointsBefore(added, mSustain))
        WriteIndexRole(kSustainPoint, mSustain += moves);
    if (const std::size_t moves = NewPointsBefore(added, mLoopStart))
        WriteIndexRole(kLoopStartPoint, mLoopStart += moves);
}

void FunctionEditor::AfterRemove(std::size_t index)
{
    // Removing the loop end directly after the loop start leaves the index alone, and the next
    // point becomes the end: start 2 and end 3 stay so when point 3 goes. Stepping back would put
    // both on 2.
    const bool keepsLoopEnd = mFunctionMode == 2 && index == mSustain && index == mLoopStart + 1 &&
                              index < mPoints.Count();
    if (mSustain != 0 && mSustain >= index && !keepsLoopEnd)
        WriteIndexRole(kSustainPoint, --mSustain);
    if (mSustain != 0 && mLoopStart >= index && mLoopStart > 0)
        WriteIndexRole(kLoopStartPoint, --mLoopStart);
}

void FunctionEditor::DrawOverlay(juce::Graphics& g)
{
    SmartComponent::DrawOverlay(g);
    if (mFunctionMode == 2)
        mAttributes.DrawLoop(mStartPin, mEndPin, g, static_cast<int>(mScreen.DrawHeight()));
}

void FunctionEditor::OnPinGrabbed(int pin)
{
    if (mHeldPin < 0)
        mHeldPin = pin;
}

int FunctionEditor::OnPinReleased(int pin)
{
    return pin == mHeldPin ? std::exchange(mHeldPin, -1) : mHeldPin;
}

// Relies on points ascending in x and on at least one point, since Count() - 1 would wrap round at
// zero. Between points at pixels 100 and 200, 140 picks the left one, while 150 is a tie and picks
// the right one.
std::size_t FunctionEditor::NearestPointTo(int x) const
{
    const auto at = static_cast<float>(x);
    for (std::size_t i = 0; i < mPoints.Count(); ++i) {
        const float px = mScreen.PixelX(mPoints[i].x);
        if (px < at)
            continue;
        const bool before = i > 0 && at - mScreen.PixelX(mPoints[i - 1].x) < px - at;
        return before ? i - 1 : i;
    }
    return mPoints.Count() - 1;
}

void FunctionEditor::OnPinMoved(int pin, int x, int)
{
    if (pin != mHeldPin || mPoints.Count() < 2)
        return;
    // The end pin points with its right edge, so its width is added to the left position received.
    const std::size_t n = NearestPointTo(pin == 0 ? x : x + mEndPin.getWidth());
    const bool empty = mAttributes.rules.supportEmptyLoop;
    if (pin == 0 && n != mLoopStart) {
        SetLoopStart(std::min(n, empty || mSustain == 0 ? mSustain : mSustain - 1));
    } else if (pin == 1 && n != mSustain) {
        // Count() is at least 2 here, so this cannot go below zero. Four points give 2, or 3 when
        // the loop may end on the last point.
        const std::size_t last = mPoints.Count() - (mAttributes.rules.loopOnLastPoint ? 1 : 2);
        SetSustain(std::min(std::max(n, mLoopStart + (empty ? 0 : 1)), last));
    }
    PlacePins();
}

}  // namespace Velmara::JuceVelmaraLib
