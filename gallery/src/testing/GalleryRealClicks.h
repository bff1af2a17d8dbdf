#pragma once

// Test support of the gallery: clicks of the X server's pointer (XTest), which reach the window as
// a user's do, hover included.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace Velmara::Gallery::Testing {

class GalleryRealClicks {
public:
    GalleryRealClicks()
    {
        if (mPointer.IsAvailable())
            mPointer.Park();
    }

    bool Available() const { return mPointer.IsAvailable(); }

    // The pointer moved over the centre of the shown component, pressed and released there, each
    // step seen by the component before the next; a failure names the step and the pointer's state.
    ::testing::AssertionResult Click(juce::Component& component)
    {
        UpCounter ups;
        component.addMouseListener(&ups, true);
        const auto result = Steps(component, ups);
        component.removeMouseListener(&ups);
        return result;
    }

private:
    struct UpCounter : juce::MouseListener {
        void mouseUp(const juce::MouseEvent&) override { ++ups; }
        int ups = 0;
    };

    ::testing::AssertionResult Steps(juce::Component& component, const UpCounter& ups)
    {
        mPointer.MoveTo(component.getScreenBounds().getCentre());
        if (!mPointer.RunUntil([&] { return component.isMouseOver(true); }))
            return ::testing::AssertionFailure()
                   << "not over " << component.getName() << ": " << mPointer.State();
        mPointer.Press();
        if (!mPointer.RunUntil([&] { return component.isMouseButtonDown(true) || ups.ups > 0; }))
            return ::testing::AssertionFailure()
                   << "no press on " << component.getName() << ": " << mPointer.State();
        mPointer.Release();
        if (!mPointer.RunUntil([&] { return ups.ups > 0; }))
            return ::testing::AssertionFailure()
                   << "no release on " << component.getName() << ": " << mPointer.State();
        return ::testing::AssertionSuccess();
    }

    JuceVelmaraLib::Testing::ServerPointer mPointer;
};

}  // namespace Velmara::Gallery::Testing
