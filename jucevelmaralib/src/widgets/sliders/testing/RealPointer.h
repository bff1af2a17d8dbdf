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
    static bool RunUntil(const std::function<bool()>& condition)
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (!condition()) {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        }
        return true;
    }

    BareDisplay bare;
    Display* display = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
