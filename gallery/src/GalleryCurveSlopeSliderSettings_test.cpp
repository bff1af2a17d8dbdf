// The curve slope slider settings page: which corners the rising and the falling curve join, and
// how thick curve-size draws it, read on the screen.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryCurveSlopeSliderSettingsTest : public GalleryPageTest {
protected:
    GalleryCurveSlopeSliderSettingsTest() : GalleryPageTest("Curve slope slider settings") {}

    juce::Image Picture(const std::string& title) { return ScreenPicture(PageComponent(title)); }
};

TEST_F(GalleryCurveSlopeSliderSettingsTest, TheCurveJoinsTheCornersOfItsDirectionAtItsThickness)
{
    // The 100-pixel sliders draw in the square (6, 6, 88, 88); the curve is red.
    const juce::Rectangle<int> topRight{86, 6, 8, 8};
    const juce::Rectangle<int> bottomRight{86, 86, 8, 8};
    struct Corners {
        const char* curve;
        bool reachesTopRight;
    };
    for (const Corners& corners : {Corners{"Rising Curve", true}, Corners{"Falling Curve", false}}) {
        const juce::Image picture = Picture(corners.curve);
        EXPECT_EQ(RedPixels(picture.getClippedImage(topRight)) > 0, corners.reachesTopRight) << corners.curve;
        EXPECT_EQ(RedPixels(picture.getClippedImage(bottomRight)) > 0, !corners.reachesTopRight)
            << corners.curve;
    }
    // At 25 % both curves have one length: curve-size 10 against the default 4.
    const int thin = RedPixels(Picture("Rising Curve"));
    const int thick = RedPixels(Picture("Falling Curve"));
    EXPECT_GT(thick, 2 * thin) << thin << " and " << thick;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
