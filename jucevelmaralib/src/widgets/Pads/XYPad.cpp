/*
 * Lets the mouse move a pin child over a pad and write its position to an X and a Y parameter,
 * with an optional third parameter that switches the pin's visibility. The pin itself takes no
 * mouse input: the pad tests its bounds, tracks hover and press, and passes enter and exit on to
 * it. Mouse moves write the parameters first and then place the pin from them, so model changes
 * and drags end in UpdatePinPosition. UpdateAfterChildrenLoading must find the pin before any of
 * this has an effect.
 */
#include "jucevelmaralib/src/widgets/Pads/XYPad.h"

#include "jucevelmaralib/src/widgets/Pads/PadParameters.h"
#include "jucevelmaralib/src/widgets/Pads/XYGeometry.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// An event at the component's origin from the main mouse source, as a hover change tells it.
juce::MouseEvent EventAtOrigin(juce::Component& component)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                            0.0f, &component, &component, now, {}, now, 0, false);
}

}  // namespace

XYPad::XYPad(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
             const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator,
                      RequireXYParams(paramIds, "XYPad", name, "Velmara::JuceVelmaraLib::XYPad::Create"),
                      this),
      mParamIds(paramIds)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> XYPad::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    auto pad = std::make_unique<XYPad>(creation.title, creation.shared.controllerGenerator,
                                       BoundParamIds(parameters));
    pad->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                        creation.shared);
    return pad;
}

void XYPad::ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    // A force-lock value that does not start with a number makes std::stoi throw. Without a pin
    // SetForceLock just stores the flag, and UpdateAfterChildrenLoading takes it into account
    // later.
    if (const XmlAttribute* lock = FindStyledAttribute(style, &node, "force-lock"))
        SetForceLock(std::stoi(std::string(xml_tools::ValueOf(*lock))) != 0);
    const ConstantTable& constants = shared.numericConstants;
    mJumpToMouse = GetStyledBoolAttribute(&node, style, "jump-to-mouse", mJumpToMouse, constants);
    mResetOnDoubleClick =
        GetStyledBoolAttribute(&node, style, "reset-on-double-click", mResetOnDoubleClick, constants);
}

void XYPad::UpdateAfterChildrenLoading()
{
    // Children are found by name: a pad called "Filter" needs a child "Filter Pin", and may have
    // "Filter Pin Hover" inside that pin. The pin is required, the overlay optional.
    const std::string pinName = GetName() + " Pin";
    mPin = FindOwnedChild(pinName);
    if (mPin == nullptr)
        throw CException("XYPad " + GetName() + ": needs to have a Pin smartcomponent called \"" + pinName +
                             "\" inside it.",
                         "Velmara::JuceVelmaraLib::XYPad::UpdateAfterChildrenLoading", __LINE__);
    mPinHover = mPin->FindOwnedChild(pinName + " Hover", true);
    if (mPinHover == nullptr)
        LOG_WARNING("gui", "XYPad ", GetName(),
                    " has no hovered pin overlay, if you want to add one, put a smartcomponent called \"",
                    pinName, " Hover\"");
    // Clicks fall through the pin to the pad, which would otherwise miss every press and move that
    // lands on it.
    mPin->setInterceptsMouseClicks(false, false);
    // Without the lock the pin starts hidden, whatever the on/off parameter holds; a press, a slot
    // call or a change of that parameter shows it.
    if (!mForceLock)
        mPin->setVisible(false);
}

// Null when only X and Y are bound, so callers have to allow for a missing switch.
IParameterController* XYPad::OnOff()
{
    return mParamIds.size() > 2 ? GetParamController(mParamIds[2]) : nullptr;
}

void XYPad::MoveToMouse(juce::Point<int> position)
{
    if (mPin == nullptr)
        return;
    const XYValues values =
        PadValuesAt(position.x, position.y, mPin->getWidth(), mPin->getHeight(), getWidth(), getHeight());
    SetParamValue(mParamIds[0], values.x, false);
    SetParamValue(mParamIds[1], values.y, false);
    // Places the pin from the controllers' values rather than from the mouse, so it shows what the
    // parameters hold.
    UpdatePinPosition();
}

void XYPad::UpdatePinPosition()
{
    if (mPin == nullptr)
        return;
    const XYValues values{Axis(0).GetValue(), Axis(1).GetValue()};
    const XYPoint place = PinPlacement(values, mPin->getWidth(), mPin->getHeight(), getWidth(), getHeight());
    mPin->setTopLeftPosition(place.x, place.y);
}

void XYPad::SetForceLock(bool on)
{
    mForceLock = on;
    if (mPin == nullptr)
        return;
    IParameterController* onOff = OnOff();
    // Releasing the lock hides the pin only when a switch exists and reads 0; with no switch the
    // pin stays visible.
    mPin->setVisible(on || onOff == nullptr || onOff->GetValue() != 0.0f);
}

// Leaves the pin alone when it is locked or when there is no on/off parameter. Used at the end of
// a press and by the "OpenOrClosePin" slot.
void XYPad::HidePinIfOff()
{
    IParameterController* onOff = OnOff();
    if (mPin != nullptr && !mForceLock && onOff != nullptr && onOff->GetValue() == 0.0f)
        mPin->setVisible(false);
}

// Compares against the pin's rectangle in pad coordinates, whether or not the pin is visible.
bool XYPad::HitTestPin(juce::Point<int> position) const
{
    return mPin != nullptr && mPin->getBoundsInParent().contains(position);
}

// Stores the new state, switches the overlay and tells the pin, which gets no mouse events of its
// own. Callers compare with mPinHovered first or know the state, so this runs on changes only.
void XYPad::SetPinHovered(bool hovered)
{
    mPinHovered = hovered;
    if (mPinHover != nullptr)
        mPinHover->setVisible(hovered);
    if (mPin != nullptr) {
        const juce::MouseEvent event = EventAtOrigin(*mPin);
        hovered ? mPin->mouseEnter(event) : mPin->mouseExit(event);
    }
    repaint();
}

void XYPad::RetestHover(const juce::MouseEvent& e)
{
    const bool hovered = HitTestPin(e.getPosition());
    // Moves that stay inside or outside the pin end here, without a repaint.
    if (hovered == mPinHovered)
        return;
    SetPinHovered(hovered);
    if (mPin != nullptr) {
        const juce::MouseEvent onPin = e.getEventRelativeTo(mPin);
        hovered ? mPin->mouseEnter(onPin) : mPin->mouseExit(onPin);
    }
}

void XYPad::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // The base layout may have moved the pin or resized the pad, so the position is worked out
    // again afterwards from the values.
    UpdatePinPosition();
}

juce::Point<int> XYPad::GetPopupPosition() const
{
    if (mPin == nullptr)
        return SmartComponent::GetPopupPosition();
    const juce::Rectangle<int> bounds = mPin->getBoundsInParent();
    // The middle of the pin's right edge: a 20 x 20 pin at (30, 40) gives (50, 50).
    return {mPin->getX() + mPin->getWidth(), bounds.getY() + bounds.getHeight() / 2};
}

// Creates a slot when its name is first asked for and returns true; unknown names go to the base
// class. Both slots take an int in which 0 means off. Closing through "OpenOrClosePin" is only a
// request, since HidePinIfOff keeps a pin that is locked or switched on.
bool XYPad::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "ForceLock") {
        RegisterSlot<void(int)>(name, [this](int on) { SetForceLock(on != 0); });
        return true;
    }
    if (name == "OpenOrClosePin") {
        RegisterSlot<void(int)>(name, [this](int open) {
            if (open != 0 && mPin != nullptr)
                mPin->setVisible(true);
            else if (open == 0)
                HidePinIfOff();
        });
        return true;
    }
    return SmartComponent::RegisterSlotOnDemand(name);
}

void XYPad::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // A change of X or Y moves the pin and leaves its visibility alone; the third id does the
    // opposite, and is ignored while the lock holds the pin visible.
    if (id == mParamIds[0] || id == mParamIds[1])
        UpdatePinPosition();
    else if (mParamIds.size() > 2 && id == mParamIds[2] && mPin != nullptr && !mForceLock)
        mPin->setVisible(OnOff()->GetValue() != 0.0f);
}

void XYPad::mouseMove(const juce::MouseEvent& e)
{
    RetestHover(e);
}

void XYPad::mouseEnter(const juce::MouseEvent& e)
{
    const bool hovered = HitTestPin(e.getPosition());
    if (hovered != mPinHovered)
        SetPinHovered(hovered);
    SmartComponent::mouseEnter(e);
}

void XYPad::mouseExit(const juce::MouseEvent& e)
{
    // A drag begun on the pin keeps its hover look when the mouse leaves the pad; mouseUp tests
    // again at the release point.
    if (mPinHovered && !mPressedOnPin)
        SetPinHovered(false);
    SmartComponent::mouseExit(e);
}

void XYPad::mouseDown(const juce::MouseEvent& e)
{
    if (mPin != nullptr)
        mPin->setVisible(true);
    // The jump comes before the hit test below, so that the test sees the pin at its new place and
    // the press can count as one on the pin.
    if (mJumpToMouse)
        MoveToMouse(e.getPosition());
    SmartComponent::mouseDown(e);
    const bool hovered = HitTestPin(e.getPosition());
    if (hovered != mPinHovered)
        SetPinHovered(hovered);
    // Remembered for the whole drag: without jump-to-mouse, only a drag that began on the pin
    // moves it, even if the mouse outruns it.
    mPressedOnPin = hovered;
    // Both gestures stay open until mouseUp ends them, so a change to either handler must keep the
    // pairs matched.
    Axis(0).BeginChangeGesture();
    Axis(1).BeginChangeGesture();
}

void XYPad::mouseDrag(const juce::MouseEvent& e)
{
    if (mJumpToMouse || mPressedOnPin)
        MoveToMouse(e.getPosition());
    SmartComponent::mouseDrag(e);
}

void XYPad::mouseUp(const juce::MouseEvent& e)
{
    HidePinIfOff();
    SmartComponent::mouseUp(e);
    // Settles the hover state that mouseExit left untouched during a press on the pin.
    RetestHover(e);
    mPressedOnPin = false;
    Axis(0).EndChangeGesture();
    Axis(1).EndChangeGesture();
}

// Writes the default inside a gesture of its own and reports whether it did; an axis that cannot
// be reset is left as it is. The pin is not moved here, so the caller can reset both axes and
// place it once.
bool XYPad::ResetAxis(std::size_t index)
{
    IParameterController& axis = Axis(index);
    if (!axis.IsResetable())
        return false;
    const float value = axis.GetDefaultValue();
    axis.BeginChangeGesture();
    SetParamValue(mParamIds[index], value, false);
    axis.EndChangeGesture();
    return true;
}

void XYPad::mouseDoubleClick(const juce::MouseEvent&)
{
    if (!mResetOnDoubleClick)
        return;
    // Both results are stored before they are combined; calling ResetAxis inside the || would skip
    // Y whenever X was reset.
    const bool resetX = ResetAxis(0);
    const bool resetY = ResetAxis(1);
    if (resetX || resetY)
        UpdatePinPosition();
}

}  // namespace Velmara::JuceVelmaraLib
