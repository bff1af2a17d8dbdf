/*
 * Scrolls a JUCE viewport by the mouse wheel and passes on to the parent component whatever part
 * of the movement it did not use. UseWheelMove sets the deltas it takes to zero, and
 * mouseWheelMove forwards the event if either is left. Changes of the visible area go to the
 * listeners.
 */
#include "jucevelmaralib/src/graphics/opengl/VelmaraViewport.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The wheel delta in pixels: 14 single steps per unit, at least one pixel, truncated.
int ScaledWheelDelta(float delta, double singleStep)
{
    if (delta == 0.0f)
        return 0;
    double pixels = static_cast<double>(delta) * 14.0 * singleStep;
    // With a step of 16, a delta of 0.01 gives 2.24 and so 2 pixels; 0.001 gives 0.224, which is
    // raised to 1, so the slightest movement still scrolls.
    pixels = pixels < 0.0 ? std::min(pixels, -1.0) : std::max(pixels, 1.0);
    return static_cast<int>(pixels);
}

}  // namespace

void VelmaraViewport::AddListener(IListener* listener)
{
    if (listener != nullptr)
        mListeners.insert(listener);
}

void VelmaraViewport::SetScrollBarsShown(bool showVertical, bool showHorizontal,
                                         bool scrollVerticallyWithoutBar, bool scrollHorizontallyWithoutBar)
{
    // Kept here as well because UseWheelMove must know whether an axis may scroll while its bar is
    // hidden.
    mScrollVerticallyWithoutBar = scrollVerticallyWithoutBar;
    mScrollHorizontallyWithoutBar = scrollHorizontallyWithoutBar;
    setScrollBarsShown(showVertical, showHorizontal, scrollVerticallyWithoutBar,
                       scrollHorizontallyWithoutBar);
}

void VelmaraViewport::visibleAreaChanged(const juce::Rectangle<int>& area)
{
    for (IListener* listener : mListeners)
        listener->VisibleAreaChanged(area);
}

void VelmaraViewport::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    juce::MouseWheelDetails rest = wheel;
    UseWheelMove(event, rest);
    juce::Component* parent = getParentComponent();
    if ((rest.deltaX != 0.0f || rest.deltaY != 0.0f) && parent != nullptr)
        parent->mouseWheelMove(event.getEventRelativeTo(parent), rest);
}

bool VelmaraViewport::UseWheelMove(const juce::MouseEvent& event, juce::MouseWheelDetails& wheel)
{
    // The deltas stay untouched here, so the parent receives the whole movement.
    if (event.mods.isAltDown() || event.mods.isCtrlDown())
        return false;
    const bool canV = mScrollVerticallyWithoutBar || getVerticalScrollBar().isVisible();
    const bool canH = mScrollHorizontallyWithoutBar || getHorizontalScrollBar().isVisible();
    if (!canV && !canH)
        return false;
    const int dx = ScaledWheelDelta(wheel.deltaX, getHorizontalScrollBar().getSingleStepSize());
    const int dy = ScaledWheelDelta(wheel.deltaY, getVerticalScrollBar().getSingleStepSize());
    const bool shift = event.mods.isShiftDown();

    juce::Point<int> position = getViewPosition();
    // With shift held the vertical wheel moves the view sideways: at x 100, a dy of 30 leads to x
    // 70 and y stays.
    const auto horizontalOnly = [&] {
        wheel.deltaX = 0.0f;
        if (shift) {
            position.x -= dy;
            wheel.deltaY = 0.0f;
        } else {
            position.x -= dx;
        }
    };
    const auto vertical = [&] {
        position.y -= dy;
        wheel.deltaY = 0.0f;
    };
    if (dx != 0 && dy != 0) {
        if (canH && canV) {
            position.x -= dx;
            position.y -= dy;
            wheel.deltaX = 0.0f;
            wheel.deltaY = 0.0f;
        } else if (canV) {
            // The horizontal delta is left as it is, so the parent can still use it.
            vertical();
        } else {
            horizontalOnly();
        }
    } else if (canH && (dx != 0 || shift)) {
        horizontalOnly();
    } else if (canV && dy != 0) {
        vertical();
    }
    if (position == getViewPosition())
        return false;
    // JUCE limits the position to the content, so at the end of the range the view may stay where
    // it is although the movement counts as used.
    setViewPosition(position);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
