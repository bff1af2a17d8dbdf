// The lists page's zoomable view scrolled to the corners and the middle of its content by clicks
// of the X server's pointer on its "Top left", "Bottom right" and "Centre" buttons.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryRealClicks.h"

#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryListsTest : public GalleryPageTest {
protected:
    GalleryListsTest() : GalleryPageTest("Lists") {}
    juce::Viewport& View()
    {
        return dynamic_cast<JuceVelmaraLib::ZoomableComponent&>(PageComponent("Zoom View")).GetViewport();
    }
    // A click of the X server's pointer on the page's button of that title.
    void RealClick(const std::string& title) { EXPECT_TRUE(mReal.Click(PageComponent(title))); }

    GalleryRealClicks mReal;
};

TEST_F(GalleryListsTest, TheButtonsScrollTheZoomableViewToTheCornersAndTheMiddleOfItsContent)
{
    juce::Viewport& view = View();
    const juce::Component& content = *view.getViewedComponent();
    const juce::Point<int> farCorner{std::max(0, content.getWidth() - view.getViewWidth()),
                                     std::max(0, content.getHeight() - view.getViewHeight())};
    ASSERT_GT(farCorner.x, 0) << "the content is wider than the view";
    ASSERT_EQ(view.getViewPosition(), juce::Point<int>());

    RealClick("Zoom To Bottom Right");
    EXPECT_EQ(view.getViewPosition(), farCorner);
    RealClick("Zoom To Centre");
    EXPECT_EQ(view.getViewPosition(), (farCorner.toDouble() * 0.5).roundToInt()) << "halfway";
    RealClick("Zoom To Top Left");
    EXPECT_EQ(view.getViewPosition(), juce::Point<int>());
    SaveWhenAsked("Lists");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
