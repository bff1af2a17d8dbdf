/*
 * Drives JUCE's mouse handling from a test by feeding events to the peer of the window that shows
 * a component. The gestures are built from one another and end in Send, which converts the point
 * and takes its time from NextTime. The events of one object therefore share one rising clock,
 * kept in mTime.
 */
#include "tscc/src/Application/testing/SyntheticMouse.h"

#include <stdexcept>

namespace Velmara::Tessaro::Testing {

namespace {

const juce::ModifierKeys kLeftButton(juce::ModifierKeys::leftButtonModifier);

}  // namespace

void SyntheticMouse::Send(juce::Component& component, juce::Point<float> point, juce::ModifierKeys modifiers)
{
    // A component has a peer only while it or a parent is on the desktop, so a test that forgot to
    // open the window fails here with the component's name.
    juce::ComponentPeer* peer = component.getPeer();
    if (peer == nullptr)
        throw std::runtime_error("no window shows the component " + component.getName().toStdString());
    // The point goes from component to screen to peer coordinates, as handleMouseEvent expects
    // positions relative to the peer.
    const juce::Point<float> inPeer = peer->globalToLocal(component.localPointToGlobal(point));
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, inPeer, modifiers,
                           juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, NextTime());
}

std::int64_t SyntheticMouse::NextTime()
{
    // Zero means no event was sent yet. A clock of 5000 gives 5000, 5001, 5002, so the six events
    // of a double click span 5 ms.
    mTime = mTime == 0 ? juce::Time::currentTimeMillis() : mTime + 1;
    return mTime;
}

void SyntheticMouse::Move(juce::Component& component, juce::Point<float> point)
{
    Send(component, point, juce::ModifierKeys());
}

void SyntheticMouse::Press(juce::Component& component, juce::Point<float> point)
{
    Move(component, point);
    Send(component, point, kLeftButton);
}

void SyntheticMouse::MoveWhilePressed(juce::Component& component, juce::Point<float> point)
{
    Send(component, point, kLeftButton);
}

void SyntheticMouse::Release(juce::Component& component, juce::Point<float> point)
{
    Send(component, point, juce::ModifierKeys());
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys();
}

void SyntheticMouse::Click(juce::Component& component, juce::Point<float> point)
{
    Press(component, point);
    Release(component, point);
}

void SyntheticMouse::RightClick(juce::Component& component, juce::Point<float> point)
{
    // Press would hold the left button, so the hover and the press are sent directly here.
    Send(component, point, juce::ModifierKeys());
    Send(component, point, juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier));
    Release(component, point);
}

void SyntheticMouse::DoubleClick(juce::Component& component, juce::Point<float> point)
{
    Click(component, point);
    Click(component, point);
}

void SyntheticMouse::Drag(juce::Component& component, juce::Point<float> from, juce::Point<float> to,
                          int steps)
{
    Press(component, from);
    // From x = 0 to 80 in 8 steps the moves land on 10, 20 and so on to 80, so the target is
    // reached before the release.
    for (int step = 1; step <= steps; ++step)
        MoveWhilePressed(component,
                         from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    Release(component, to);
}

juce::Point<float> SyntheticMouse::Centre(const juce::Component& component)
{
    return component.getLocalBounds().toFloat().getCentre();
}

}  // namespace Velmara::Tessaro::Testing
