// The sample widgets page over the gallery's decaying tone, on the widget clock: the viewers draw
// the tone tall where it starts and thin where it has decayed, an emptied sample path empties them,
// a drag on the zoom ruler zooms the viewers, a dragged marker writes its parameter and the bar
// viewers draw with the bar sizes and colours the page gives them.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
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
    juce::Image Picture(const std::string& title)
    {
        juce::Component& component = PageComponent(title);
        return component.createComponentSnapshot(component.getLocalBounds());
    }
    // Whether the pixel shows about that colour of the page.
    bool Shows(const juce::Image& picture, int x, int y, const char* colour)
    {
        return JuceVelmaraLib::Testing::LargestColourDifference(picture.getPixelAt(x, y).getPixelARGB(),
                                                                PageColour(colour).getPixelARGB()) <= 24;
    }
    // The runs of pixels of about that colour along the row.
    int Runs(const juce::Image& picture, int y, const char* colour)
    {
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < picture.getWidth(); ++x) {
            const bool shows = Shows(picture, x, y, colour);
            runs += shows && !inRun ? 1 : 0;
            inRun = shows;
        }
        return runs;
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

TEST_F(GallerySampleWidgetsTest, TheBarViewersDrawWithThePagesBarSizesAndColours)
{
    OpenPage();
    const juce::Image bars = Picture("Bar Viewer");
    // Bars 4 pixels wide, 3 apart: as many as fit, the last padding left out.
    EXPECT_EQ(Runs(bars, bars.getHeight() / 2, "COLOR_ACCENT"), (bars.getWidth() + 3) / 7);

    // Trim from 0.05 to 0.9, the loop from 0.3 to 0.7 with its ramps, the playhead at 0.45.
    const juce::Image sampler = Picture("Sampler Viewer");
    const int width = sampler.getWidth();
    const int middle = sampler.getHeight() / 2;
    const auto at = [width](double fraction) { return static_cast<int>(fraction * width); };
    struct Case {
        int from;
        int to;
        int y;
        const char* colour;
    };
    for (const Case& shown :
         {Case{0, at(0.05), middle, "COLOR_TEXT_DIM"}, Case{at(0.9), width, middle, "COLOR_TEXT_DIM"},
          Case{at(0.06), at(0.2), middle, "COLOR_ACCENT"}, Case{at(0.32), at(0.42), 4, "COLOR_BORDER"},
          Case{at(0.23), at(0.29), sampler.getHeight() - 4, "COLOR_WARNING"},
          Case{at(0.66), at(0.69), 4, "COLOR_WARNING"}, Case{at(0.45) - 1, at(0.45) + 1, 4, "COLOR_TEXT"}}) {
        bool found = false;
        for (int x = shown.from; x < shown.to && !found; ++x)
            found = Shows(sampler, x, shown.y, shown.colour);
        EXPECT_TRUE(found) << shown.colour << " between " << shown.from << " and " << shown.to;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
