/*
 * Turns mouse gestures on a loop handle into calls to its owner, and draws the loop that two
 * handles enclose. A press stores the pin's position, each drag adds the pointer's travel to it,
 * and the owner decides where the pin really goes. Read has to run before DrawLoop for the
 * element's colours and line width to show.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LooperPin.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

LooperPin::LooperPin(const std::string& name, int index, Owner& owner)
    : SmartComponent(name), mIndex(index), mOwner(owner)
{
    setMouseCursor(juce::MouseCursor::LeftRightResizeCursor);
}

void LooperPin::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    // Stored before the owner is told, so a move made in OnPinGrabbed can't shift the drag's
    // origin.
    mPress = getPosition();
    mOwner.OnPinGrabbed(mIndex);
}

void LooperPin::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    // JUCE gives both points relative to the pin as it stands now, so their difference stays right
    // after the owner moves the pin. Pressed at x 120 and dragged by 15.6, it asks for 136.
    const juce::Point<float> travel = e.position - e.mouseDownPosition;
    mOwner.OnPinMoved(mIndex, mPress.x + static_cast<int>(std::round(travel.x)),
                      mPress.y + static_cast<int>(std::round(travel.y)));
}

void LooperPin::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    mOwner.OnPinReleased(mIndex);
}

void LooperPinAttributes::Read(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    // Sizes and colours fall back to the value already held, the two rules to false.
    pinSize = XMLUtils::GetBoundedFloatAttribute(&node, style, "pin-size", pinSize, FLT_MAX, constants);
    pinColour = AColour::ReadColourAttribute(&node, "pin-color", style, pinColour, shared);
    loopColour = AColour::ReadColourAttribute(&node, "loop-color", style, loopColour, shared);
    rules.supportEmptyLoop = GetStyledBoolAttribute(&node, style, "support-empty-loop", false, constants);
    rules.loopOnLastPoint = GetStyledBoolAttribute(&node, style, "loop-on-last-point", false, constants);
    pinLineSize =
        XMLUtils::GetBoundedFloatAttribute(&node, style, "pin-line-size", pinLineSize, FLT_MAX, constants);
}

void LooperPinAttributes::DrawLoop(const LooperPin& start, const LooperPin& end, juce::Graphics& g,
                                   int height) const
{
    const auto left = static_cast<float>(start.getX());
    // An end pin lying left of the start gives an empty loop, not a negative width.
    const float right = std::max(static_cast<float>(end.getRight()), left);
    const auto pin = static_cast<float>(start.getWidth());
    const auto h = static_cast<float>(height);
    g.setColour(loopColour);
    g.fillRect(left, pin / 2.0f, right - left, h);
    g.setColour(pinColour);
    g.drawLine(left, 0.0f, left, h, pinLineSize);
    g.drawLine(right, 0.0f, right, h, pinLineSize);
    juce::Path markers;
    // The markers point inwards: with edges at 100 and 300 and a pin 20 wide, the tips are at 120
    // and 280.
    markers.addTriangle(left, 0.0f, left + pin, pin / 2.0f, left, pin);
    markers.addTriangle(right, 0.0f, right, pin, right - pin, pin / 2.0f);
    g.fillPath(markers);
}

}  // namespace Velmara::JuceVelmaraLib
