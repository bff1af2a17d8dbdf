#pragma once

// Test support of the gallery: a clocked window test whose pointer is the X server's, moved, pressed
// and released through XTest as a hand does; each step waits until the window has had its event and
// the calls its handling posted have run.

#include "gallery/src/testing/GalleryClockedTest.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace Velmara::Gallery::Testing {

// The last pointer event that reached a component of the window.
class PointerEvents : public juce::MouseListener {
public:
    void mouseEnter(const juce::MouseEvent& e) override { mAt = e.getScreenPosition(); }
    void mouseMove(const juce::MouseEvent& e) override { mAt = e.getScreenPosition(); }
    void mouseDrag(const juce::MouseEvent& e) override { mAt = e.getScreenPosition(); }
    void mouseDown(const juce::MouseEvent&) override { mDown = true; }
    void mouseUp(const juce::MouseEvent&) override { mDown = false; }

    void Forget()
    {
        mAt = {};
        mDown = false;
    }
    juce::Point<int> At() const { return mAt; }
    bool Down() const { return mDown; }

private:
    juce::Point<int> mAt;
    bool mDown = false;
};

// The pointer and what the window heard of it, made before JUCE opens its display connection (so that
// the window manager's atoms JUCE looks up exist) and gone after the window.
struct GalleryPointer {
    JuceVelmaraLib::Testing::ServerPointer mPointer;
    PointerEvents mEvents;
};

class GalleryClockedPointerTest : protected GalleryPointer, public GalleryClockedTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mPointer.IsAvailable()) << "needs a display";
        mPointer.Park();
    }

    // The window of the shipped pages, listened to for the pointer's events.
    GalleryView& OpenWithPointer(const PageLook& look = {})
    {
        GalleryView& view = OpenShipped(look);
        mEvents.Forget();
        view.addMouseListener(&mEvents, true);
        return view;
    }
    // The pointer moved onto the point of the component (which shows on the screen).
    void PointAt(juce::Component& component, juce::Point<int> at)
    {
        const juce::Point<int> screen = component.localPointToGlobal(at);
        mPointer.MoveTo(screen);
        EXPECT_TRUE(mPointer.RunUntil([&] { return mEvents.At() == screen; }))
            << component.getName() << " at " << at.toString() << ": " << mPointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    void PointAtCentre(juce::Component& component)
    {
        PointAt(component, component.getLocalBounds().getCentre());
    }
    void Press(bool down)
    {
        down ? mPointer.Press() : mPointer.Release();
        EXPECT_TRUE(mPointer.RunUntil([&] { return mEvents.Down() == down; })) << mPointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    void ClickOn(juce::Component& component)
    {
        PointAtCentre(component);
        Press(true);
        Press(false);
    }
    // Pressed over `from`, moved in `steps` equal moves to `to` and released there.
    void DragOn(juce::Component& component, juce::Point<int> from, juce::Point<int> to, int steps)
    {
        PointAt(component, from);
        Press(true);
        for (int step = 1; step <= steps; ++step)
            PointAt(component, from + (to - from) * step / steps);
        Press(false);
    }
};

}  // namespace Velmara::Gallery::Testing
