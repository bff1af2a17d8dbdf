#pragma once

// Test support: the X server's pointer driven through XTest under the display CTest gives the
// test (xvfb-run); the tests skip without a display. A display can be shared by the tests in
// turn, so each test starts with the pointer parked in the screen's corner, away from its windows.

#include "jucevelmaralib/src/widgets/sliders/testing/BareDisplay.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace Velmara::JuceVelmaraLib::Testing {

class RealPointer : public SliderTest {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display";
        display = bare.Get();
        ASSERT_NE(display, nullptr);
        XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
        XSync(display, False);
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
