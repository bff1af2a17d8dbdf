/*
 * Drives the server's pointer through XTest and confirms each step of a click from what JUCE
 * reports about the target component. Park gives a known starting state and can be called again
 * later, while Move and Button only send their requests. RunUntil turns those into something a
 * test can rely on, by dispatching messages until a condition holds or the time is up. State
 * gathers the server's view and JUCE's view in one text, so a failed wait shows where the two
 * differ.
 */
#include "jucevelmaralib/src/widgets/sliders/testing/XTestPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdint>

namespace Velmara::JuceVelmaraLib::Testing {

XTestPointer::XTestPointer()
{
    Park();
}

void XTestPointer::Park() const
{
    Display* display = mBare.Get();
    if (display == nullptr)
        return;
    for (unsigned int button = 1; button <= 5; ++button)
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    // Screen -1 stands for the screen the pointer is on, so 0, 0 is that screen's top left corner.
    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    XSync(display, False);
}

void XTestPointer::Move(juce::Point<int> screen) const
{
    XTestFakeMotionEvent(mBare.Get(), -1, screen.x, screen.y, CurrentTime);
    XFlush(mBare.Get());
}

void XTestPointer::Button(bool down) const
{
    XTestFakeButtonEvent(mBare.Get(), 1, down ? True : False, CurrentTime);
    XFlush(mBare.Get());
}

bool XTestPointer::Click(juce::Component& target) const
{
    if (!HasDisplay() || !target.isShowing())
        return false;
    Move(target.getScreenBounds().getCentre());
    // The press has to wait for the hover, which shows that JUCE has taken in the move to this
    // component.
    if (!RunUntil([&] { return target.isMouseOver(true); }))
        return false;
    Button(true);
    if (!RunUntil([&] { return target.isMouseButtonDown(true); }))
        return false;
    const juce::Component::SafePointer<juce::Component> clicked(&target);
    Button(false);
    // The null test comes first, so a target deleted by its own click is not dereferenced.
    return RunUntil([&] { return clicked == nullptr || !clicked->isMouseButtonDown(true); });
}

std::string XTestPointer::State() const
{
    Display* display = mBare.Get();
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    // The child is the top-level window under the pointer, or 0 when the pointer is over the bare
    // root window.
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    const auto* under = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
    return "pointer at " + std::to_string(rootX) + "," + std::to_string(rootY) + " over window " +
           std::to_string(child) + ", button mask " + std::to_string(mask) + "; JUCE: " +
           (under == nullptr ? std::string("no component")
                             : under->getName().toStdString() + " at " +
                                   under->getScreenBounds().toString().toStdString());
}

bool XTestPointer::RunUntil(const std::function<bool()>& condition) const
{
    const auto end = juce::Time::getMillisecondCounter() + 10000;
    // The condition is tested before the clock, so one that already holds returns true without
    // dispatching anything.
    for (int round = 1; !condition(); ++round) {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        if (round % 10 == 0)
            WakeJuce();
    }
    return true;
}

void XTestPointer::WakeJuce() const
{
    if (juce::ComponentPeer::getNumPeers() == 0)
        return;
    Display* display = mBare.Get();
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = static_cast<::Window>(
        reinterpret_cast<std::uintptr_t>(juce::ComponentPeer::getPeer(0)->getNativeHandle()));
    // False creates the atom when the server does not have it yet.
    wake.xclient.message_type = XInternAtom(display, "TESSARO_TEST_WAKE", False);
    wake.xclient.format = 32;
    // An empty event mask sends the message to the client that created the window, which is JUCE's
    // own connection, whatever events it selected.
    XSendEvent(display, wake.xclient.window, False, NoEventMask, &wake);
    XFlush(display);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
