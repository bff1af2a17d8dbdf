#pragma once

// Test support: the X server's pointer driven through XTest under the display CTest gives the
// test (xvfb-run); the tests skip without a display. Each test starts with the pointer parked in
// the screen's corner, away from its windows, and its buttons up (ServerPointer).

#include "jucevelmaralib/src/widgets/sliders/testing/ServerPointer.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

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
        ASSERT_TRUE(pointer.Available());
    }

    // The server's pointer and the component JUCE has under it, for a failure's message.
    std::string PointerState() const { return pointer.Explain(); }
    void MovePointer(juce::Point<int> screen) { pointer.MoveTo(screen); }
    void Button(bool down) { pointer.Button(down); }
    // Runs the message loop until the condition holds; false when it did not within 10 s.
    bool RunUntil(const std::function<bool()>& condition) const { return pointer.RunUntil(condition); }

    ServerPointer pointer;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
