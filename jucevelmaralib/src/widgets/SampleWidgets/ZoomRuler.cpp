/*
 * Keeps a zoom window, changes it by mouse or slot, and paints the ticks and labels of the part it
 * shows. Mouse gestures update mWindow and then send it through mZoomChanged, while a window
 * arriving through the NewZoom slot is stored without being sent. mouseDown records the anchor and
 * the last pointer position that mouseDrag measures from, so a drag relies on the press before it.
 * Draw reads the window and mMaxValue afresh, which is why each change ends in a repaint.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ZoomRuler.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/RulerDrawing.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

ZoomRuler::ZoomRuler(const std::string& name) : SmartComponent(name)
{
    setMouseCursor(RulerCursor());
    RegisterSignal("ZoomChanged", &mZoomChanged);
    RegisterRulerSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> ZoomRuler::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // The attributes are read before the ruler is handed over; the element's own node is used
    // along with its predefined style.
    auto ruler = std::make_unique<ZoomRuler>(creation.title);
    ruler->ReadRulerAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                               creation.shared);
    return ruler;
}

void ZoomRuler::ReadRulerAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    // The current value serves as the default, so a ruler without the attribute keeps its 10.
    SetMaxValue(GetBoundedNumberAttribute(&node, style, "max-value", constants, mMaxValue, DBL_MAX));
    mWindow.minimumZoom = MinimumZoomForFactor(
        GetBoundedNumberAttribute(&node, style, "max-zoom-factor", constants, 512.0, DBL_MAX));
    mDisplayMouse = GetStyledBoolAttribute(&node, style, "display-mouse", mDisplayMouse, constants);
}

void ZoomRuler::RegisterRulerSlots()
{
    RegisterSlot<void()>("ResetZoom", [this] { ResetZoom(); });
    // Doesn't send ZoomChanged: two views wired to each other would otherwise answer one another's
    // change.
    RegisterSlot<void(double, double)>("NewZoom", [this](double range, double start) {
        mWindow.Follow(range, start);
        repaint();
    });
    RegisterSlot<void(double)>("SetMaxValue", [this](double value) { SetMaxValue(value); });
    RegisterSlot<void(int)>("SetMaxValueInt", [this](int value) { SetMaxValue(value); });
}

void ZoomRuler::SetMaxValue(double value)
{
    // Kept in single precision; the integer slot comes through here too.
    mMaxValue = static_cast<float>(value);
    repaint();
}

void ZoomRuler::ResetZoom()
{
    mWindow.Reset();
    // The whole is a range of 1 from a start of 0.
    mZoomChanged(1.0, 0.0);
    repaint();
}

void ZoomRuler::EmitWindow()
{
    // The stored window keeps double precision, but listeners get the rounded value: a start of
    // 0.3 arrives as the double nearest to 0.3f, not as 0.3.
    mZoomChanged(static_cast<float>(mWindow.Range()), static_cast<float>(mWindow.start));
    repaint();
}

void ZoomRuler::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    // Listeners connected by the time the whole interface is loaded receive the starting window
    // here, without waiting for a first drag.
    EmitWindow();
}

void ZoomRuler::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Tick positions depend on the width, so a new layout needs a new picture.
    repaint();
}

void ZoomRuler::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    const juce::Point<int> at = e.position.roundToInt();
    mLastX = at.x;
    mLastY = at.y;
    // The point under the pointer as a fraction of the width: 250 of 500 gives 0.5. It is set at
    // the press alone, so zooming keeps one centre for the whole drag. A ruler without width uses
    // 0.
    mWindow.anchor = getWidth() > 0 ? static_cast<double>(mLastX) / getWidth() : 0.0;
    if (!mDisplayMouse)
        HidePointerForDrag(e);
}

void ZoomRuler::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    const juce::Point<int> at = e.position.roundToInt();
    // Positive when the pointer moves left, which carries the window on towards the end; dy is
    // positive downwards, which zooms in.
    const int dx = mLastX - at.x;
    const int dy = at.y - mLastY;
    // Stored before the early return below, so the next event measures from here even when this
    // one changed nothing.
    mLastX = at.x;
    mLastY = at.y;
    // The larger movement decides and the other is dropped for this event; a tie goes to the zoom.
    // A zoom that reports no change sends no signal.
    if (std::abs(dx) > std::abs(dy))
        mWindow.Scroll(dx, getWidth());
    else if (!mWindow.Zoom(dy))
        return;
    EmitWindow();
}

void ZoomRuler::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    // Undoes what mouseDown did under the same flag, showing the pointer where the button was
    // released.
    if (!mDisplayMouse)
        RestorePointerAfterDrag(e, e.getScreenPosition());
}

void ZoomRuler::mouseDoubleClick(const juce::MouseEvent& e)
{
    SmartComponent::mouseDoubleClick(e);
    ResetZoom();
}

void ZoomRuler::Draw(juce::Graphics& g)
{
    g.fillAll(Background().GetColour());
    // Either case would make PaintTicks divide by zero when it works out the scale. The background
    // is already painted by then.
    if (mMaxValue == 0.0f || mWindow.end == mWindow.start)
        return;
    g.setFont(Text().GetFont());
    PaintTicks(g, getWidth(), getHeight());
}

void ZoomRuler::PaintTicks(juce::Graphics& g, int width, int height)
{
    const juce::Font font = Text().GetFont();
    // Pixels per unit of the scale: 500 pixels over the whole of 10 give 50, over an eighth of it
    // 400.
    const double perUnit = width / (mWindow.Range() * mMaxValue);
    const int labelWidth = RulerLabelWidth(font, mMaxValue);
    // The label gets the space below the tick, or one and a half font heights if that is less.
    const int labelHeight = std::min(height - height / 4, static_cast<int>(font.getHeight() * 1.5f));
    const int quarter = height / 4;
    const RulerSteps steps = ChooseRulerSteps(DefaultRulerLevels(), perUnit, labelWidth);
    const double first = mMaxValue * mWindow.start;
    const double last = mMaxValue * mWindow.end;
    const juce::Colour colour = Foreground().GetColour();
    // Starts from the whole unit at or below the left edge, so ticks stay on round values while
    // scrolling: a window from 5.3 counts from 5.
    for (const RulerTick& tick : ListRulerTicks(std::floor(first), first, last, steps)) {
        const int x = static_cast<int>((tick.value - first) * perUnit);
        if (!tick.labelled) {
            // Unlabelled ticks are shorter: at a height of 40 they are 6 pixels long against 10.
            PaintRulerTick(g, x, static_cast<int>(0.6 * quarter), colour);
            continue;
        }
        PaintRulerLabel(g, tick.value, {x - labelWidth / 2, quarter, labelWidth, labelHeight}, colour);
        PaintRulerTick(g, x, quarter, colour);
    }
}

}  // namespace Velmara::JuceVelmaraLib
