// The rulers of the sample widgets page under the X server's pointer: a long drag down on the time
// ruler zooms its bar viewer in no further than its "max-zoom-factor", and a double click
// ("zoom_reset") shows the whole sample again; the zoom ruler zooms the sample viewer no further
// than its own "max-zoom-factor".
#include "gallery/src/testing/SampleWidgetsPointerTest.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleViewer.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GallerySampleRulersTest : public SampleWidgetsPointerTest {
protected:
    double VisibleRange(const std::string& viewerTitle = "Bar Viewer")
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
};

TEST_F(GallerySampleRulersTest, ALongDragZoomsSixteenTimesAtMostAndADoubleClickShowsAll)
{
    // The ruler moves and widens inside its frame as it zooms: the pointer goes by the frame.
    juce::Component& frame = PageComponent("Time Ruler Frame");
    const juce::Point<int> press = frame.getLocalBounds().getCentre();
    // Eight steps of 50 pixels: the first leaves the dead zone, the others zoom 1.5 times each.
    PointAt(frame, press);
    Press(true);
    for (int step = 1; step <= 8; ++step)
        MoveHeld(frame, press + juce::Point<int>(0, 50 * step));
    Press(false);
    EXPECT_NEAR(VisibleRange(), 1.0 / 16.0, 1e-6);

    PointAt(frame, press);
    for (int click = 0; click < 2; ++click) {
        Press(true);
        Press(false);
    }
    EXPECT_NEAR(VisibleRange(), 1.0, 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleRulersTest, TheZoomRulerZoomsSixtyFourTimesAtMost)
{
    juce::Component& ruler = PageComponent("Zoom Ruler");
    const juce::Point<int> press = ruler.getLocalBounds().getCentre();
    // Twelve steps of 50 pixels, 1.5 times each: past 64 times.
    DragOn(ruler, press, press + juce::Point<int>(0, 600), 12);
    EXPECT_NEAR(VisibleRange("Sample Viewer"), 1.0 / 64.0, 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
