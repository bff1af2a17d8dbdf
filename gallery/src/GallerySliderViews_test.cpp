// The slider views page in each skin, chosen in the look bar with the server's pointer: the
// image-text slider's digits stand out from what is behind them.

#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryPage.h"
#include "gallery/src/GalleryView.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GallerySliderViewsTest : public GalleryPointerTest, public ::testing::WithParamInterface<const char*> {
protected:
    GallerySliderViewsTest() : GalleryPointerTest("Slider views") {}

    // The largest difference of brightness between two pixels the display shows in the component.
    float ShownContrast(const juce::Component& component) const
    {
        const juce::Image shown = mScreen.Grab(component);
        float lowest = 1.0f;
        float highest = 0.0f;
        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < shown.getWidth(); ++x) {
                const float brightness = shown.getPixelAt(x, y).getPerceivedBrightness();
                lowest = std::min(lowest, brightness);
                highest = std::max(highest, brightness);
            }
        return shown.isValid() ? highest - lowest : 0.0f;
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_P(GallerySliderViewsTest, TheImageTextSlidersDigitsStandOut)
{
    const std::string skin = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
    // Once the display shows the page in the skin, behind its widgets.
    const auto background =
        JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), "COLOR_BG");
    ASSERT_TRUE(background.has_value());
    ASSERT_TRUE(RunUntil([&] {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, mView->GetPage()->GetRoot(), {2, 2},
                                                        *background) <= 8;
    }));
    const float contrast = ShownContrast(PageComponent("imagetextslider View"));
    EXPECT_GE(contrast, 0.5f);
    if (skin == "Light")
        SaveWhenAsked("SliderViewsLight");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Skins, GallerySliderViewsTest, ::testing::Values("Default", "Light"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Velmara::Gallery::Testing
