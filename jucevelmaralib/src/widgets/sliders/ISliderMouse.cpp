// ISlider: presses, drags, releases, double-clicks, the wheel, hover and the two timers.

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kCtrlFlag = juce::ModifierKeys::ctrlModifier;
constexpr int kRightButtonFlag = juce::ModifierKeys::rightButtonModifier;

bool IsMouse(const juce::MouseEvent& e)
{
    return e.source.isMouse();
}

}  // namespace

bool ISlider::IsLearning(int paramId)
{
    return GetMidiAssignable(paramId).IsLearning();
}

float ISlider::AxisOf(juce::Point<float> point) const
{
    return mHorizontal == 1 ? point.x : point.y;
}

// Opens the sequence that mouseDrag continues and mouseUp closes. The button flag is set before
// the inactive check, and mouseUp clears it before its own, so it follows the button even on an
// inactive slider. HandleMouseHook takes paramId by reference and may redirect the press; when it
// returns true, BeginDrag is skipped.
void ISlider::mouseDown(const juce::MouseEvent& e)
{
    mButtonDown = true;
    if (IsInactive())
        return;
    // Stored because mouseUp must end exactly what began here. Touch and pen sources do not start
    // an unbounded movement.
    mUnboundedActive = mUnboundedDrag && IsMouse(e);
    if (mUnboundedActive)
        mPointer->BeginUnboundedMovement(e);
    int paramId = GetMainParameterId();
    if (!HandleMouseHook(kPress, e, paramId)) {
        mLastParamId = paramId;
        BeginDrag(e, paramId, GetDisplayedValue(paramId));
    }
    SmartComponent::mouseDown(e);
}

// Begins the change gesture and records the origin of the drag. The gesture starts before the
// learn check, so the release has one to end even when a learning parameter gets no drag origin.
void ISlider::BeginDrag(const juce::MouseEvent& e, int paramId, float displayedValue)
{
    IParameterController* controller = GetParamController(paramId);
    controller->BeginChangeGesture();
    mGestureParamId = paramId;
    mFineResidue = ResidueAt(GetRange(paramId), displayedValue);
    controller->HandleMouseDown(e.mods.isRightButtonDown() ? 1 : 0);
    if (IsLearning(paramId))
        return;
    mGuiOldValueNormalized = displayedValue;
    mDragParamId = paramId;
    mDragSensitivity = GetSensitivity(e, paramId);
    // Both anchors are kept because a drag that starts on local coordinates may switch to screen
    // coordinates midway.
    mDragAnchorScreen = AxisOf(e.getScreenPosition().toFloat());
    mDragAnchorLocal = AxisOf(e.position);
    mIncrementalDrag = false;
}

// Gives the change in slider value per pixel. A hook answer of 1000 or -1000 means no opinion, and
// its sign still carries over to the sensitivity chosen below; another answer is used as it is.
float ISlider::GetSensitivity(const juce::MouseEvent& e, int paramId)
{
    const float answer = GetDragSensitivity(e, paramId);
    if (std::abs(answer) != static_cast<float>(kNoSensitivity))
        return answer;
    const float sign = answer < 0.0f ? -1.0f : 1.0f;
    // Dragging across the whole length covers the whole range: a slider 200 pixels wide moves
    // 0.005 per pixel.
    if (mFollowMouse)
        return sign / static_cast<float>(mHorizontal == 1 ? getWidth() : getHeight());
    const int steps = GetParamNbItems(paramId) - 1;
    // The steps > 0 test also protects the divisions below from a parameter with a single item.
    const bool autoDiscrete = mDiscreteAutoSensitivity && IsParamDiscrete(paramId) && steps > 0;
    if (mFineTune && (e.mods.getRawFlags() & (kCtrlFlag | kRightButtonFlag)) != 0) {
        if (autoDiscrete)
            return sign * std::max(0.005f / static_cast<float>(steps), mFineSensitivity);
        return sign * mFineSensitivity;
    }
    if (!autoDiscrete)
        return sign * mSensitivity;
    // With 5 items, 4 steps give 0.02 / 4 = 0.005, which beats the default 0.004, so one item
    // takes 50 pixels. From 5 steps up to 25 the default sensitivity is the larger or equal one.
    if (steps <= 25)
        return sign * std::max(0.02f / static_cast<float>(steps), mSensitivity);
    // Above 25 steps an item always takes about 15 pixels: 100 steps give 0.000667 per pixel
    // against an item width of 0.01.
    return sign * 0.06666667f / static_cast<float>(steps);
}

// Also runs for the wheel, which calls it with a made-up event and kWheelDrag as the hook kind.
// The base class gets the event even when the value is left alone.
void ISlider::mouseDrag(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    mDragged = true;
    const bool toolDrag = IsDebugEditMode() && e.mods.isShiftDown();
    if (!mDragDisabled && !toolDrag && !IsLearning(GetMainParameterId())) {
        int paramId = GetMainParameterId();
        if (!HandleMouseHook(mMouseHookEventKind, e, paramId)) {
            mLastParamId = paramId;
            // The sensitivity is worked out again on each event, so pressing or releasing Ctrl
            // during a drag takes effect at once.
            MouseDrag(e, paramId, GetSensitivity(e, paramId), true, false, GetDisplayedValue(paramId));
        }
    }
    SmartComponent::mouseDrag(e);
}

// Upward movement counts as positive on a vertical slider although y grows downwards: from an
// anchor at 100 to a position at 80 the offset is +20.
float ISlider::GetMouseOffset(const juce::MouseEvent& e) const
{
    const float position = mIncrementalDrag ? AxisOf(e.getScreenPosition().toFloat()) : AxisOf(e.position);
    const float anchor = mIncrementalDrag ? mDragAnchorScreen : mDragAnchorLocal;
    return mHorizontal == 1 ? position - anchor : anchor - position;
}

// Works in two modes. The absolute mode adds the whole offset since the local anchor to the value
// stored there; the incremental mode adds the offset since the last screen anchor to the displayed
// value. Returns the resulting value, which is written only when quantise is set and it differs
// from the displayed one.
float ISlider::MouseDrag(const juce::MouseEvent& e, int paramId, float sensitivity, bool quantise,
                         bool restart, float displayedValue)
{
    if (paramId == mDragParamId && !restart) {
        // Rescaling the whole distance would make the value jump: 100 pixels from 0.5 at 0.004
        // give 0.9, but the same offset at 0.00025 would give 0.525. The mode stays incremental
        // until the next BeginDrag, even if the old sensitivity returns.
        if (sensitivity != mDragSensitivity)
            mIncrementalDrag = true;
    } else {
        mDragParamId = paramId;
        mGuiOldValueNormalized = displayedValue;
        mDragAnchorScreen = AxisOf(e.getScreenPosition().toFloat());
        mDragAnchorLocal = AxisOf(e.position);
        mDragSensitivity = sensitivity;
    }
    const float offset = GetMouseOffset(e);
    const float base = mIncrementalDrag ? displayedValue : mGuiOldValueNormalized;
    const float mouseDiff = offset * sensitivity;
    CombinedValue combined = CombineValue(base, mouseDiff, paramId);
    float value = combined.value;
    // Wraps 1.2 to 0.2. fmod keeps the sign, so -0.2 needs the added 1 to become 0.8. This comes
    // before the range test, so a wrapped value does not count as out of range.
    if (mValueWrap && paramId == GetPaintedParameterId()) {
        value = std::fmod(value, 1.0f);
        if (value < 0.0f)
            value += 1.0f;
    }
    // Must be read before clamping; mouseWheelMove uses it after its simulated drag.
    mOutOfRange = value > 1.0f || value < 0.0f;
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // At either end the anchor follows the pointer, so turning back changes the value at once
    // instead of first undoing the overshoot.
    if (mUnboundedDrag && ((offset < 0.0f && clamped == 0.0f) || (offset > 0.0f && clamped == 1.0f)))
        combined.reanchor = true;
    float result = clamped;
    if (quantise && clamped != displayedValue)
        result = ApplyValue(clamped, paramId, GetRange(paramId), sensitivity >= mFineSensitivity);
    // If rounding swallowed the movement, the local anchor stays put so that further pixels add up
    // to a full step.
    if (combined.reanchor && !(result == base && clamped != base)) {
        mGuiOldValueNormalized = result;
        mDragAnchorLocal = AxisOf(e.position);
    }
    LogDrag(result, sensitivity, mouseDiff, offset);
    // In incremental mode an unchanged result likewise keeps the screen anchor, letting small
    // movements accumulate.
    if (result != base || combined.reanchor)
        mDragAnchorScreen = AxisOf(e.getScreenPosition().toFloat());
    return result;
}

void ISlider::LogDrag(float result, float sensitivity, float mouseDiff, float offset) const
{
    LOG_NOTICE("gui_event", "ISlider::MouseDrag mGuiOldValueNormalized=", mGuiOldValueNormalized,
               " - mParamFloatValue=", result, "\n[LOG] ## inSensitivity = ", sensitivity,
               "\n[LOG] ## mouseDiff = ", mouseDiff, "\n[LOG] ## offset = ", offset);
}

juce::Point<int> ISlider::ReleasePointerPosition(const juce::MouseEvent& e)
{
    const juce::Point<int> press = e.getMouseDownPosition();
    switch (mDragReleasePos) {
        case DragReleasePos::Click:
        case DragReleasePos::ClipToBounds:
            return press;
        case DragReleasePos::Middle:
            return {getWidth() / 2, getHeight() / 2};
        case DragReleasePos::Value:
            break;
    }
    // A movement shorter than the click distance counts as a click and leaves the pointer where it
    // was pressed.
    if (juce::roundToInt(e.getDistanceFromDragStart()) < mClickDistance)
        return press;
    // The 8 pixel thumb scales with the height: 100 grown to 150 gives 12.
    const float thumb = mInitialHeight > 0
                            ? static_cast<float>(getHeight()) / static_cast<float>(mInitialHeight) * 8.0f
                            : 8.0f;
    const juce::Point<int> centre =
        GetValueBounds(GetDisplayedValue(GetPaintedParameterId()), thumb).getCentre().roundToInt();
    if (mDragReleaseNormPos == DragReleaseNormPos::Middle)
        return centre;
    // Follows the value along the slider's axis and keeps the press coordinate across it.
    return mHorizontal == 1 ? juce::Point<int>{centre.x, press.y} : juce::Point<int>{press.x, centre.y};
}

// The unbounded movement ends before the inactive check, so the pointer is released even if the
// slider became inactive during the drag. mDragged is read by both the pointer placement and the
// hover fade, so it must be cleared after them.
void ISlider::mouseUp(const juce::MouseEvent& e)
{
    // Only the movement the press began ends: the setting may have changed since (a container
    // handing the drag over to the slider).
    if (mUnboundedActive) {
        mUnboundedActive = false;
        const juce::Point<int> local = !IsInactive() && mDragged ? ReleasePointerPosition(e)
                                                                 : e.getMouseDownPosition();
        mPointer->EndUnboundedMovement(e, localPointToGlobal(local));
    }
    if (mHoverAnimation && !isMouseOver(false) && mDragged)
        mHoverTimer.Fade(false);
    mDragged = false;
    mButtonDown = false;
    if (IsInactive())
        return;
    int paramId = GetMainParameterId();
    if (!HandleMouseHook(kRelease, e, paramId)) {
        // The gesture the press began, which a feature may have begun on another parameter.
        GetParamController(mGestureParamId != -1 ? mGestureParamId : GetMainParameterId())
            ->EndChangeGesture();
        mGestureParamId = -1;
        ArmAutomaticReset();
    }
    mWheelOffset = 0.0f;
    // Without a drag parameter, the next MouseDrag takes fresh anchors and a fresh base value.
    if (mUseWheel)
        mDragParamId = -1;
    SmartComponent::mouseUp(e);
}

void ISlider::ArmAutomaticReset()
{
    mResetTimer.Arm(GetDisplayedValue(GetMainParameterId()));
}

void ISlider::mouseDoubleClick(const juce::MouseEvent& e)
{
    if (IsInactive() || IsLearning(GetMainParameterId()))
        return;
    int paramId = GetMainParameterId();
    if (!HandleMouseHook(kDoubleClick, e, paramId) && GetParamController(paramId)->IsResetable()) {
        mFineResidue = 0.0f;
        float value = 0.0f;
        if ((e.mods.getRawFlags() & kCtrlFlag) != 0) {
            value = GetDisplayedValue(paramId);
        } else if (mCustomResetValue) {
            value = *mCustomResetValue;
        } else {
            const float defaultValue = GetParamDefaultValue(paramId);
            value = mReverse ? 1.0f - defaultValue : defaultValue;
        }
        mGuiOldValueNormalized = ApplyValue(value, paramId, GetRange(paramId), false);
    }
    SmartComponent::mouseDoubleClick(e);
}

void ISlider::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // An event with the time stamp of the last one is treated as the same event and dropped.
    if (IsInactive() || wheel.isInertial || e.eventTime == mLastWheelEventTime)
        return;
    mLastWheelEventTime = e.eventTime;
    if (!mUseWheel || (e.mods.getRawFlags() == juce::ModifierKeys::shiftModifier && mHorizontal == 0)) {
        if (juce::Component* parent = getParentComponent())
            parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
        return;
    }
    const float delta = wheel.isReversed ? -wheel.deltaY : wheel.deltaY;
    mMouseWheelMove(delta > 0.0f ? 1 : 0);
    // Smooth wheels send many small deltas, so they are collected until they reach 0.1: three of
    // 0.04 make one step, and the remainder is discarded.
    if (mDiscreteWheel && wheel.isSmooth) {
        mSmoothWheelAccumulator += delta;
        if (std::abs(mSmoothWheelAccumulator) < 0.1f)
            return;
        mSmoothWheelAccumulator = 0.0f;
    }
    int paramId = GetMainParameterId();
    if (HandleWheelHook(e, wheel, paramId))
        return;
    const int mainId = GetMainParameterId();
    IParameterController* controller = GetParamController(mainId);
    controller->BeginChangeGesture();
    if (mDiscreteWheel) {
        const float shown = GetDisplayedValue(mainId);
        float value = 0.0f;
        if (const int items = controller->GetNbItems(); items > 0) {
            // Five items and an offset of 1 give a step of 0.25, moving 0.5 to 0.75.
            const float step = static_cast<float>(mWheelNbItemsOffset) / static_cast<float>(items - 1);
            value = std::signbit(delta) ? shown - step : shown + step;
        } else {
            const MappingTools::MappedRange& range = controller->GetMappedRange();
            // Without items the step is in mapped units, so the value is mapped, moved and
            // normalised again.
            const float mapped = range.ToValue(shown);
            value = range.ToNormalised(std::signbit(delta) ? mapped - mDiscreteWheelStepMapped
                                                           : mapped + mDiscreteWheelStepMapped);
        }
        ApplyValue(value, mainId, GetRange(mainId), false);
    } else {
        mIncrementalDrag = true;
        // The wheel is played as a pointer travelling 20 pixels per unit of delta: 0.1 moves it 2
        // pixels up, or right on a horizontal slider, and both raise the value.
        const float accumulated = mWheelOffset - delta * 20.0f;
        const juce::Point<float> position = mHorizontal == 1 ? juce::Point<float>{-accumulated, 0.0f}
                                                             : juce::Point<float>{0.0f, accumulated};
        const juce::MouseEvent step(e.source, position, e.mods, e.pressure, e.orientation, e.rotation,
                                    e.tiltX, e.tiltY, this, this, e.eventTime, {0.0f, 0.0f}, e.mouseDownTime,
                                    e.getNumberOfClicks(), true);
        mDragAnchorLocal = 0.0f;
        mMouseHookEventKind = kWheelDrag;
        mouseDrag(step);
        mMouseHookEventKind = kDrag;
        // Travel beyond the range is not kept, so turning the wheel back does not have to undo it
        // first.
        if (!mOutOfRange)
            mWheelOffset = accumulated;
    }
    if (mOutOfRange)
        controller->EndChangeGesture();
}

void ISlider::mouseEnter(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    mWheelOffset = 0.0f;
    mSmoothWheelAccumulator = 0.0f;
    if (mUseWheel)
        mDragParamId = -1;
    if (mHoverAnimation)
        mHoverTimer.Fade(true);
    SmartComponent::mouseEnter(e);
    // Enter and exit share one hook kind. The hook gets mLastParamId itself by reference and can
    // change it for later events.
    HandleMouseHook(kEnterExit, e, mLastParamId);
}

void ISlider::mouseExit(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    if (mHoverAnimation && !mDragged)
        mHoverTimer.Fade(false);
    mDragged = false;
    SmartComponent::mouseExit(e);
    HandleMouseHook(kEnterExit, e, mLastParamId);
}

void ISlider::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    HandleMouseHook(kMove, e, mLastParamId);
    // Falls back to the first parameter only after the hook has had its chance to choose one.
    if (mLastParamId == -1)
        mLastParamId = GetParamIdFromIdx(0);
}

// The step count rounds up, so 95 ms gives 10 steps. A duration of 0 or less only stops a running
// reset.
void ISliderTimerReset::Arm(float start)
{
    stopTimer();
    stepsLeft = static_cast<int>(std::ceil(durationMs * 0.1));
    startValue = start;
    if (durationMs > 0)
        startTimer(std::min(10, durationMs));
}

// Each tick is a single shot that restarts the timer while steps remain. The value moves linearly:
// from 1 to 0 in 4 steps it passes 0.75, 0.5 and 0.25, and the last step lands on the target
// because its factor is 0.
void ISliderTimerReset::timerCallback()
{
    stopTimer();
    const int steps = static_cast<int>(std::ceil(durationMs * 0.1));
    const int mainId = mOwner.GetMainParameterId();
    const float defaultValue = mOwner.GetParamDefaultValue(mainId);
    const float target = mOwner.mReverse ? 1.0f - defaultValue : defaultValue;
    const float value = target +
                        (startValue - target) * static_cast<float>(stepsLeft - 1) / static_cast<float>(steps);
    mOwner.ApplyValue(value, mainId, mOwner.GetRange(mainId), false);
    if (stepsLeft > 1) {
        startTimer(std::max(1, std::min(10, durationMs - 10 * stepsLeft)));
        --stepsLeft;
    }
}

void ISliderTimerHover::Fade(bool in)
{
    stopTimer();
    fadeIn = in;
    startTimer(20);
}

// A full fade takes seven ticks, about 140 ms: six reach 0.96 and the seventh passes 1 and stops
// the timer. The test needs the unclamped level, while the stored one stays within 0 to 1.
void ISliderTimerHover::timerCallback()
{
    const float level = mOwner.mHoverLevel + (fadeIn ? 0.16f : -0.16f);
    if (level < 0.0f || level > 1.0f)
        stopTimer();
    mOwner.mHoverLevel = std::clamp(level, 0.0f, 1.0f);
    mOwner.repaint();
}

}  // namespace Velmara::JuceVelmaraLib
