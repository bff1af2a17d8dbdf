#pragma once

// Test support: the slider fixture with the X server's pointer (ServerPointer) under the display
// CTest gives the test (xvfb-run); the tests skip without a display. Each test starts with the
// pointer parked in the screen's corner and its buttons up.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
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
        ASSERT_TRUE(pointer.IsAvailable());
        pointer.Park();
    }

    std::string PointerState() const { return pointer.State(); }
    void MovePointer(juce::Point<int> screen) { pointer.MoveTo(screen); }
    void Button(bool down) { down ? pointer.Press() : pointer.Release(); }
    bool RunUntil(const std::function<bool()>& condition) const { return pointer.RunUntil(condition); }

    ServerPointer pointer;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
