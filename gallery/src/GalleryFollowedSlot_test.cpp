// The sample memories page under the X server's pointer: the viewer that follows the picked slot
// listens to the slot the "Pick Slot" bar is dragged to (the combo box over that parameter feeds its
// "ListenSlot") and draws its sample, which the memory holds alone, and it draws in its hover colour
// while the pointer is over it and in its disabled colour while "Disabled" is on; the viewer that
// listens to all slots draws none of them.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleViewer.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryFollowedSlotTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Sample memories");
        mClock.Advance(100);
    }
    JuceVelmaraLib::ISampleViewer& Followed()
    {
        return dynamic_cast<JuceVelmaraLib::ISampleViewer&>(PageComponent("Pick Followed View"));
    }
    // The pixels of that view (the followed one by default) of about that colour of the page.
    int PixelsOf(const char* colour, const char* viewName = "Pick Followed View")
    {
        juce::Component& view = PageComponent(viewName);
        const juce::Image picture = view.createComponentSnapshot(view.getLocalBounds());
        const juce::PixelARGB wanted = PageColour(colour).getPixelARGB();
        int count = 0;
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                count += JuceVelmaraLib::Testing::LargestColourDifference(
                             picture.getPixelAt(x, y).getPixelARGB(), wanted) <= 16
                             ? 1
                             : 0;
        return count;
    }
    double PickedSlot()
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        return host.GetPlain(*host.FindId("Pick Slot"));
    }
};

TEST_F(GalleryFollowedSlotTest, TheViewerFollowsTheSlotTheBarIsDraggedTo)
{
    EXPECT_GT(PixelsOf("COLOR_ACCENT"), 20) << "slot 1 is picked and held";
    juce::Component& bar = PageComponent("Pick Slot Bar");
    const int middle = bar.getHeight() / 2;
    // Drags across the whole bar: to its right end (the last slot), then back to its left end.
    struct Case {
        int from;
        int to;
        double slot;
    };
    const int right = bar.getWidth() - 2;
    for (const Case& step : {Case{1, right, 2.0}, Case{right, 1, 0.0}}) {
        DragOn(bar, {step.from, middle}, {step.to, middle}, 4);
        mClock.Advance(100);
        ASSERT_EQ(PickedSlot(), step.slot);
        EXPECT_EQ(Followed().GetListenedSlot(), static_cast<int>(step.slot));
        EXPECT_GT(PixelsOf("COLOR_ACCENT"), 20) << "the picked slot's sample, slot " << step.slot;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFollowedSlotTest, TheViewerDrawsInItsHoverColourUnderThePointer)
{
    EXPECT_EQ(PixelsOf("COLOR_TEXT"), 0);
    PointAtCentre(Followed());
    mClock.Advance(100);
    EXPECT_GT(PixelsOf("COLOR_TEXT"), 20);
    EXPECT_EQ(PixelsOf("COLOR_ACCENT"), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFollowedSlotTest, TheViewerDrawsInItsDisabledColourWhileDisabled)
{
    ASSERT_EQ(PixelsOf("COLOR_WARNING"), 0);
    ClickOn(PageComponent("Followed Disable"));
    mClock.Advance(100);
    ASSERT_FALSE(Followed().isEnabled());
    EXPECT_GT(PixelsOf("COLOR_WARNING"), 20);
    EXPECT_EQ(PixelsOf("COLOR_ACCENT"), 0);

    ClickOn(PageComponent("Followed Disable"));
    mClock.Advance(100);
    EXPECT_EQ(PixelsOf("COLOR_WARNING"), 0);
    EXPECT_GT(PixelsOf("COLOR_ACCENT"), 20);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFollowedSlotTest, TheViewerListeningToAllSlotsDrawsNone)
{
    ASSERT_GT(PixelsOf("COLOR_ACCENT"), 20) << "slot 1 holds a sample";
    EXPECT_EQ(PixelsOf("COLOR_ACCENT", "All Slots View"), 0);
    // A change of the picked slot reaches it too, and it still draws none.
    ClickOn(PageComponent("Pick Slot Bar"));
    mClock.Advance(100);
    EXPECT_EQ(PixelsOf("COLOR_ACCENT", "All Slots View"), 0);
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::ISampleViewer&>(PageComponent("All Slots View")).GetListenedSlot(),
              -1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
