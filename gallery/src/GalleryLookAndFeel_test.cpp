// The look and feel page's scrolling view under the X server's pointer: its header dragged to the
// view's bottom edge and held there scrolls the view down, on the widget clock; released there, it
// scrolls nothing.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryLookAndFeelTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Look and feel");
    }
    juce::Component& View() { return PageComponent("Scroll View"); }
    int ScrolledY()
    {
        return dynamic_cast<JuceVelmaraLib::ZoomableComponent&>(View()).GetViewport().getViewPositionY();
    }
    // Pressed on the header (near its left end: it is as wide as the content) and dragged, the
    // button held, through the middle of the view to a height of it.
    void PressHeaderAndDragTo(int y)
    {
        juce::Component& header = PageComponent("Scroll Header");
        PointAt(header, {40, header.getHeight() / 2});
        Press(true);
        PointAt(View(), {View().getWidth() / 2, View().getHeight() / 2});
        PointAt(View(), {View().getWidth() / 2, y});
    }
};

// The first drag event in an edge zone starts the scroll and the next stops it: the view moves
// while the header rests there, 10 pixels a step, after half a second and then every 20 ms.
TEST_F(GalleryLookAndFeelTest, TheHeaderHeldAtTheBottomEdgeScrollsTheViewDown)
{
    ASSERT_EQ(ScrolledY(), 0);
    PressHeaderAndDragTo(View().getHeight() - 4);
    mClock.Advance(499);
    EXPECT_EQ(ScrolledY(), 0);
    for (const int expected : {10, 20, 30}) {
        mClock.Advance(expected == 10 ? 1 : 20);
        EXPECT_EQ(ScrolledY(), expected);
    }
    PointAt(View(), {View().getWidth() / 2 + 3, View().getHeight() - 4});
    mClock.Advance(200);
    EXPECT_EQ(ScrolledY(), 30) << "the next move stopped it";
    Press(false);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLookAndFeelTest, AHeaderReleasedAtTheEdgeScrollsNothing)
{
    PressHeaderAndDragTo(View().getHeight() - 4);
    Press(false);
    mClock.Advance(1000);
    EXPECT_EQ(ScrolledY(), 0);
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
