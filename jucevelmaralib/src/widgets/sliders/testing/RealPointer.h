#pragma once

// Test support: a slider test whose pointer is the X server's, driven through XTest under the
// display CTest gives the test (xvfb-run); the tests skip without a display.

#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"
#include "jucevelmaralib/src/widgets/sliders/testing/XTestPointer.h"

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
        pointer.Park();
    }

    std::string PointerState() const { return pointer.State(); }
    void MovePointer(juce::Point<int> screen) { pointer.Move(screen); }
    void Button(bool down) { pointer.Button(down); }
    bool RunUntil(const std::function<bool()>& condition) const { return pointer.RunUntil(condition); }

    XTestPointer pointer;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
