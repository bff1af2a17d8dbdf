// The sample widgets page over the gallery's decaying tone, on the widget clock: the viewers draw
// the tone tall where it starts and thin where it has decayed, and an emptied sample path empties
// them.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

namespace Velmara::Gallery::Testing {
namespace {

class GallerySampleWidgetsTest : public GalleryTest {
protected:
    // The page's timers go before the clock they were made on.
    ~GallerySampleWidgetsTest() override { mView.reset(); }

    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sample widgets");
        // The file viewer loads on its next tick and grows in over a third of a second.
        mClock.Advance(1000);
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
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

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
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
    SaveWhenAsked("Sample widgets");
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

}  // namespace
}  // namespace Velmara::Gallery::Testing
