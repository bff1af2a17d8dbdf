#pragma once

// Test support: the X server's pointer driven through XTest under the display CTest gives the
// test (xvfb-run); the tests skip without a display. A display can be shared by the tests in
// turn, so each test starts with the pointer parked in the screen's corner, away from its windows,
// and its buttons up: a button an earlier client left down turns every move into a drag.

#include "jucevelmaralib/src/widgets/sliders/testing/BareDisplay.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class RealPointer : public SliderTest {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display";
        display = bare.Get();
        ASSERT_NE(display, nullptr);
        for (unsigned int button = 1; button <= 5; ++button)
            XTestFakeButtonEvent(display, button, False, CurrentTime);
        XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
        XSync(display, False);
    }

    // The server's pointer and the component JUCE has under it, for a failure's message.
    std::string PointerState() const
    {
        ::Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
        const auto* under = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
        return "pointer at " + std::to_string(rootX) + "," + std::to_string(rootY) + " over window "
               + std::to_string(child) + ", button mask " + std::to_string(mask) + "; JUCE: "
               + (under == nullptr ? std::string("no component")
                                   : under->getName().toStdString() + " at "
                                         + under->getScreenBounds().toString().toStdString());
    }

    void MovePointer(juce::Point<int> screen)
    {
        XTestFakeMotionEvent(display, -1, screen.x, screen.y, CurrentTime);
        XFlush(display);
    }
    void Button(bool down)
    {
        XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
        XFlush(display);
    }
    // Runs the message loop until the condition holds; false when it did not within 10 s.
    bool RunUntil(const std::function<bool()>& condition) const
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        for (int round = 1; !condition(); ++round) {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
            if (round % 10 == 0)
                WakeJuce();
        }
        return true;
    }

    // JUCE handles its X events when its connection has data to read. An Xlib round trip of its
    // own (the pointer queried by a timer, say) can read a motion event into Xlib's queue, where it
    // waits for the next data on the connection: a message JUCE ignores, sent to one of its
    // windows, brings it.
    void WakeJuce() const
    {
        if (juce::ComponentPeer::getNumPeers() == 0)
            return;
        XEvent wake{};
        wake.xclient.type = ClientMessage;
        wake.xclient.window = static_cast<::Window>(
            reinterpret_cast<std::uintptr_t>(juce::ComponentPeer::getPeer(0)->getNativeHandle()));
        wake.xclient.message_type = XInternAtom(display, "TESSARO_TEST_WAKE", False);
        wake.xclient.format = 32;
        XSendEvent(display, wake.xclient.window, False, NoEventMask, &wake);
        XFlush(display);
    }

    BareDisplay bare;
    Display* display = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
