// The sample widgets page over the gallery's decaying tone, on the widget clock: the viewers draw
// the tone tall where it starts and thin where it has decayed, an emptied sample path empties them,
// a drag on the zoom ruler zooms the viewers and a dragged marker writes its parameter.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWaveformViewer.h"

namespace Velmara::Gallery::Testing {
namespace {

class GallerySampleWidgetsTest : public GalleryClockedTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sample widgets");
        // The file viewer loads on its next tick and grows in over a third of a second.
        mClock.Advance(1000);
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const char* name) { return Host().GetPlain(*Host().FindId(name)); }
    // The pixels of the column at that fraction of the component's width that differ from the
    // component's top row there (its background): how tall the drawing is there.
    int InkedHeight(const std::string& title, double fraction)
    {
        juce::Component& component = PageComponent(title);
        const juce::Image picture = component.createComponentSnapshot(component.getLocalBounds());
        const int x = static_cast<int>(fraction * picture.getWidth());
        int inked = 0;
        for (int y = 1; y < picture.getHeight(); ++y)
            inked += picture.getPixelAt(x, y) != picture.getPixelAt(x, 0) ? 1 : 0;
        return inked;
    }
};

TEST_F(GallerySampleWidgetsTest, TheViewersDrawTheToneTallAtItsStartAndThinOnceDecayed)
{
    OpenPage();
    for (const char* viewer : {"Sample Viewer", "Waveform Viewer"}) {
        const int start = InkedHeight(viewer, 0.1);
        const int end = InkedHeight(viewer, 0.9);
        EXPECT_GT(start, 40) << viewer;
        EXPECT_GT(start, 3 * end) << viewer;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleWidgetsTest, AnEmptiedSamplePathEmptiesTheViewers)
{
    OpenPage();
    const std::uint32_t sample = *Host().FindId("Sample");
    Host().SetData(sample, "", 0);
    mClock.Advance(100);
    EXPECT_LT(InkedHeight("Sample Viewer", 0.1), 3) << "nothing drawn but the panel's edge";
    EXPECT_LT(InkedHeight("Waveform Viewer", 0.1), 8) << "the centre line only";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleWidgetsTest, DraggingTheZoomRulerDownZoomsInOnBothViewersAroundThePress)
{
    OpenPage();
    juce::Component& ruler = PageComponent("Zoom Ruler");
    const juce::Point<int> centre = ruler.getLocalBounds().getCentre();
    // 50 pixels down: one and a half times as close, around the middle.
    Drag(ruler, centre, centre + juce::Point<int>(0, 50));
    mClock.Advance(100);
    const auto& viewer = dynamic_cast<JuceVelmaraLib::ISampleViewer&>(PageComponent("Sample Viewer"));
    const auto& file = dynamic_cast<JuceVelmaraLib::SampleWaveformViewer&>(PageComponent("Waveform Viewer"));
    EXPECT_NEAR(viewer.GetVisibleStart(), 1.0 / 6.0, 1e-6);
    EXPECT_NEAR(viewer.GetVisibleEnd(), 5.0 / 6.0, 1e-6);
    EXPECT_NEAR(file.GetZoomStart(), 1.0 / 6.0, 1e-6);
    EXPECT_NEAR(file.GetZoomEnd(), 5.0 / 6.0, 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    SaveWhenAsked("Sample widgets");
}

TEST_F(GallerySampleWidgetsTest, DraggingTheSampleStartMarkerWritesItAndPushesTheLoopAlong)
{
    OpenPage();
    juce::Component& markers = PageComponent("Sample Markers");
    const int width = markers.getWidth();
    // The start's flag hangs right of its line at the top, 5 % in; the drag takes the line to the
    // pointer.
    const juce::Point<int> flag(static_cast<int>(0.05 * width) + 3, 4);
    Drag(markers, flag, {width / 2, 4});
    EXPECT_NEAR(Plain("Sample Start"), 0.5, 1.5 / width);
    EXPECT_GE(Plain("Loop Start"), Plain("Sample Start")) << "the loop start was at 0.3";
    EXPECT_GT(Plain("Loop End"), Plain("Loop Start"));
    EXPECT_NEAR(Plain("Sample End"), 0.9, 1e-6) << "the end stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
