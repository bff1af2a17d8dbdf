/*
 * Sends motion and button events to the X server over a display connection of its own, then runs
 * JUCE's message loop until JUCE's own mouse state shows that they arrived. Click and
 * ChooseMenuItem follow one pattern: find the target on screen, move, press, release, with a
 * RunUntil after each step so that the next is not sent before JUCE has seen the last. A wait that
 * times out ends the sequence and leaves its reason in mFailure.
 */
#include "gallery/src/testing/ServerPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdint>

namespace Velmara::Gallery::Testing {

namespace {

// The limit holds for one wait, not a whole gesture: Click waits four times, so it can take about
// 40 s before it fails.
constexpr juce::uint32 kPatienceMs = 10000;
// A popup menu takes no release in its first 250 ms.
constexpr juce::uint32 kMenuSettleMs = 300;

// The shown popup-menu item of that text: menu items name themselves through their accessibility.
juce::Component* FindMenuItem(juce::Component& parent, const juce::String& text)
{
    // Depth first, a child before its own descendants; the parent passed in is not itself tested.
    for (juce::Component* child : parent.getChildren()) {
        juce::AccessibilityHandler* handler = child->getAccessibilityHandler();
        if (handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem &&
            handler->getTitle() == text && child->isShowing())
            return child;
        if (juce::Component* found = FindMenuItem(*child, text))
            return found;
    }
    return nullptr;
}

juce::Component* FindShownMenuItem(const juce::String& text)
{
    juce::Desktop& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (juce::Component* found = FindMenuItem(*desktop.getComponent(i), text))
            return found;
    return nullptr;
}

juce::MouseInputSource Source()
{
    return juce::Desktop::getInstance().getMainMouseSource();
}

}  // namespace

ServerPointer::ServerPointer()
{
    if (!Available())
        return;
    // Buttons 4 and 5 are the wheel's.
    for (unsigned int button = 1; button <= 5; ++button)
        XTestFakeButtonEvent(mDisplay.Get(), button, False, CurrentTime);
    const juce::Rectangle<int> screen = juce::Desktop::getInstance().getDisplays().getTotalBounds(true);
    // The bottom right of a rectangle lies just outside it: a 1280 by 1024 screen gives (1280,
    // 1024), and its last pixel is (1279, 1023).
    Move(screen.getBottomRight() - juce::Point<int>(1, 1));
    // Waits until the server has processed the requests, where XFlush would only send them.
    XSync(mDisplay.Get(), False);
}

bool ServerPointer::Click(juce::Component& component)
{
    if (!Available())
        return Fail("no display");
    if (!RunUntil([&] { return component.isShowing() && component.getPeer() != nullptr; }))
        return Fail(component.getName().toStdString() + " does not show");
    Move(component.getScreenBounds().getCentre());
    // True also counts the component's children, one of which may cover its centre.
    if (!RunUntil([&] { return component.isMouseOver(true); }))
        return Fail("the pointer is not over " + component.getName().toStdString());
    Button(true);
    // JUCE reports dragging as soon as a button is down, without any movement.
    if (!RunUntil([] { return Source().isDragging(); }))
        return Fail("no press on " + component.getName().toStdString());
    Button(false);
    if (!RunUntil([] { return !Source().isDragging(); }))
        return Fail("no release on " + component.getName().toStdString());
    return true;
}

bool ServerPointer::ChooseMenuItem(const std::string& text)
{
    juce::Component* item = nullptr;
    if (!RunUntil([&] { return (item = FindShownMenuItem(text)) != nullptr; }))
        return Fail("no menu item " + text);
    // Counted from when the item was found: found at 5000, it is not pressed before 5300.
    const juce::uint32 settled = juce::Time::getMillisecondCounter() + kMenuSettleMs;
    // Becomes null if the menu deletes the item while the loop runs; the waits below then end
    // instead of reading a dead component.
    juce::Component::SafePointer<juce::Component> shown(item);
    Move(item->getScreenBounds().getCentre());
    if (!RunUntil([&] {
            return shown == nullptr ||
                   (shown->isMouseOver(true) && juce::Time::getMillisecondCounter() >= settled);
        }))
        return Fail("the pointer is not over the menu item " + text);
    Button(true);
    if (!RunUntil([&] { return shown == nullptr || Source().isDragging(); }))
        return Fail("no press on the menu item " + text);
    Button(false);
    // The menu goes once the chosen item is triggered.
    if (!RunUntil([&] { return shown == nullptr || !shown->isShowing(); }))
        return Fail("the menu item " + text + " was not chosen");
    return true;
}

bool ServerPointer::RunUntil(const std::function<bool()>& condition) const
{
    const juce::uint32 end = juce::Time::getMillisecondCounter() + kPatienceMs;
    // The condition is tested first, so one that already holds returns without dispatching
    // anything.
    for (int round = 1; !condition(); ++round) {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        if (round % 10 == 0)
            WakeJuce();
    }
    return true;
}

void ServerPointer::Move(juce::Point<int> screen)
{
    XTestFakeMotionEvent(mDisplay.Get(), -1, screen.x, screen.y, CurrentTime);
    XFlush(mDisplay.Get());
}

void ServerPointer::Button(bool down)
{
    XTestFakeButtonEvent(mDisplay.Get(), 1, down ? True : False, CurrentTime);
    XFlush(mDisplay.Get());
}

// JUCE reads its X events when its connection has data: an event Xlib already queued for it (read
// during a round trip of its own) waits for the next one, which a message JUCE ignores brings.
void ServerPointer::WakeJuce() const
{
    if (juce::ComponentPeer::getNumPeers() == 0)
        return;
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = static_cast<::Window>(
        reinterpret_cast<std::uintptr_t>(juce::ComponentPeer::getPeer(0)->getNativeHandle()));
    wake.xclient.message_type = XInternAtom(mDisplay.Get(), "TESSARO_TEST_WAKE", False);
    wake.xclient.format = 32;
    // With an empty event mask the server delivers to the client that created the window, here
    // JUCE's connection.
    XSendEvent(mDisplay.Get(), wake.xclient.window, False, NoEventMask, &wake);
    XFlush(mDisplay.Get());
}

// Success does not clear an earlier reason, so mFailure tells something only after a false result.
bool ServerPointer::Fail(const std::string& what)
{
    mFailure = what;
    return false;
}

}  // namespace Velmara::Gallery::Testing
