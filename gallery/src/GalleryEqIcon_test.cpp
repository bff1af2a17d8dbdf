// The small widgets page's EQ curve icon under the X server's pointer: its cut bars dragged, the
// icon's edges follow on the screen.
#include "gallery/src/testing/GalleryPointerTest.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryEqIconTest : public GalleryPointerTest {
protected:
    GalleryEqIconTest() : GalleryPointerTest("Small widgets") {}
};

TEST_F(GalleryEqIconTest, DraggingACutBarMovesTheIconsEdge)
{
    const juce::Component& icon = PageComponent("EQ Icon");
    for (const char* cut : {"Low Cut", "High Cut"}) {
        SCOPED_TRACE(cut);
        juce::Component& bar = PageComponent(std::string(cut) + " Bar");
        const float before = Value(cut);
        const juce::Image drawn = ScreenPicture(icon);
        const int y = bar.getHeight() / 2;
        DragPointer(bar, {bar.getWidth() / 2, y}, {bar.getWidth() / 2 + bar.getWidth() / 4, y}, 6);
        EXPECT_GT(Value(cut), before) << "dragged to the right";
        EXPECT_TRUE(RunUntil([&] { return DifferentPixels(drawn, ScreenPicture(icon)) > 10; }))
            << "the edge moved: " << DifferentPixels(drawn, ScreenPicture(icon)) << " pixels";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
