#pragma once

// Test support of the gallery: a sample page ("Sample widgets" unless told) under the X server's
// pointer, its file viewer loaded on the widget clock, its parameters read by name, its viewers'
// zoom, and the held pointer moved over a ruler that moves as it zooms: a long drag down, a double
// click.

#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleViewer.h"

#include <string>
#include <utility>

namespace Velmara::Gallery::Testing {

class SampleWidgetsPointerTest : public GalleryClockedPointerTest {
protected:
    explicit SampleWidgetsPointerTest(std::string title = "Sample widgets") : mTitle(std::move(title)) {}

    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), mTitle);
        mClock.Advance(1000);  // the file viewer loads on its next tick and grows in
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const char* name) { return Host().GetPlain(*Host().FindId(name)); }
    // The fraction of the sample that the viewer of that title shows.
    double VisibleRange(const std::string& viewerTitle)
    {
        const auto& viewer = dynamic_cast<JuceVelmaraLib::ISampleViewer&>(PageComponent(viewerTitle));
        return viewer.GetVisibleEnd() - viewer.GetVisibleStart();
    }
    // The held pointer moved onto the point of the component. The ruler under it moves as it zooms,
    // so the window reports the drag where the ruler was: any new position reported will do.
    void MoveHeld(juce::Component& component, juce::Point<int> at)
    {
        const juce::Point<int> before = mEvents.At();
        mPointer.MoveTo(component.localPointToGlobal(at));
        EXPECT_TRUE(mPointer.RunUntil([&] { return mEvents.At() != before; })) << mPointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }

    // A ruler in that frame dragged from its centre down in eight steps of 50 pixels (the first leaves
    // the dead zone, the others zoom 1.5 times each).
    void ZoomByLongDrag(juce::Component& frame)
    {
        const juce::Point<int> press = frame.getLocalBounds().getCentre();
        PointAt(frame, press);
        Press(true);
        for (int step = 1; step <= 8; ++step)
            MoveHeld(frame, press + juce::Point<int>(0, 50 * step));
        Press(false);
    }
    void DoubleClickCentre(juce::Component& component)
    {
        PointAtCentre(component);
        for (int click = 0; click < 2; ++click) {
            Press(true);
            Press(false);
        }
    }

private:
    std::string mTitle;
};

}  // namespace Velmara::Gallery::Testing
