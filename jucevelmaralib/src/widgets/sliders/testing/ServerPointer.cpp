/*
 * Injects pointer motion and button events into the X server through XTest, then runs JUCE's
 * message loop until the component's own state shows that they arrived. Sending an event and JUCE
 * handling it are separate steps, so Click waits after the move, the press and the release before
 * it goes on. The waiting is shared by these steps in RunUntil, which also nudges JUCE's
 * connection from time to time.
 */
#include "jucevelmaralib/src/widgets/sliders/testing/ServerPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdint>

namespace Velmara::JuceVelmaraLib::Testing {

ServerPointer::ServerPointer()
{
    Display* display = mBare.Get();
    if (display == nullptr)
        return;
    // Buttons go up before the pointer moves, so that the move to the corner is no drag.
    for (unsigned int button = 1; button <= 5; ++button)
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    // XSync waits until the server has processed the requests, so the pointer is parked when the
    // constructor returns; False keeps events already queued.
    XSync(display, False);
}

void ServerPointer::MoveTo(juce::Point<int> screen) const
{
    if (!Available())
        return;
    XTestFakeMotionEvent(mBare.Get(), -1, screen.x, screen.y, CurrentTime);
    // XFlush sends the request without waiting for its effect, so a caller that depends on the new
    // position follows with RunUntil.
    XFlush(mBare.Get());
}

void ServerPointer::Button(bool down) const
{
    if (!Available())
        return;
    XTestFakeButtonEvent(mBare.Get(), 1, down ? True : False, CurrentTime);
    XFlush(mBare.Get());
}

bool ServerPointer::Click(juce::Component& target) const
{
    if (!Available() || !target.isShowing())
        return false;
    MoveTo(target.getScreenBounds().getCentre());
    // With true, a child component under the centre counts as well.
    if (!RunUntil([&] { return target.isMouseOver(true); }))
        return false;
    Button(true);
    if (!RunUntil([&] { return target.isMouseButtonDown(true); }))
        return false;
    // The click can delete its target while the message loop runs, a button that closes its window
    // for instance; the pointer then turns null, which counts as released.
    const juce::Component::SafePointer<juce::Component> clicked(&target);
    Button(false);
    return RunUntil([&] { return clicked == nullptr || !clicked->isMouseButtonDown(true); });
}

bool ServerPointer::RunUntil(const std::function<bool()>& condition) const
{
    const auto end = juce::Time::getMillisecondCounter() + 10000;
    for (int round = 1; !condition(); ++round) {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        // With rounds of 10 ms the wake goes out in rounds 10, 20, 30 and so on, about every 100
        // ms.
        if (round % 10 == 0)
            WakeJuce();
    }
    return true;
}

std::string ServerPointer::Explain() const
{
    if (!Available())
        return "no display";
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    // The mask holds modifier keys as well as buttons; the left button held alone gives 256.
    XQueryPointer(mBare.Get(), DefaultRootWindow(mBare.Get()), &root, &child, &rootX, &rootY, &x, &y, &mask);
    const auto* under = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
    return "pointer at " + std::to_string(rootX) + "," + std::to_string(rootY) + ", button mask " +
           std::to_string(mask) + "; JUCE: " +
           (under == nullptr ? std::string("no component")
                             : under->getName().toStdString() + " at " +
                                   under->getScreenBounds().toString().toStdString());
}

void ServerPointer::WakeJuce() const
{
    if (juce::ComponentPeer::getNumPeers() == 0)
        return;
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = static_cast<::Window>(
        reinterpret_cast<std::uintptr_t>(juce::ComponentPeer::getPeer(0)->getNativeHandle()));
    wake.xclient.message_type = XInternAtom(mBare.Get(), "TESSARO_TEST_WAKE", False);
    wake.xclient.format = 32;
    XSendEvent(mBare.Get(), wake.xclient.window, False, NoEventMask, &wake);
    XFlush(mBare.Get());
}

}  // namespace Velmara::JuceVelmaraLib::Testing
