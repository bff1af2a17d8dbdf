// The image slider settings page: the frame a mapping table picks, the marker strip drawn for a
// second parameter, and the digits that the image text sliders' settings show.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/sliders/ImageSlider.h"
#include "jucevelmaralib/src/widgets/sliders/ImageTextSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ImageSlider;
using JuceVelmaraLib::ImageTextSlider;

class GalleryImageSliderSettingsTest : public GalleryPageTest {
protected:
    GalleryImageSliderSettingsTest() : GalleryPageTest("Image slider settings") {}

    juce::Image Picture(const std::string& title) { return ScreenPicture(PageComponent(title)); }
};

TEST_F(GalleryImageSliderSettingsTest, TheMappingTableShowsTheFrameOfTheMappedPosition)
{
    // 0, 0.8, 1: the middle of the range shows the frame of 80 %.
    const juce::Image mapped = Picture("Mapped Image Knob");
    EXPECT_EQ(DifferentPixels(mapped, Picture("Reference Image Knob")), 0) << "the frame of 80 %";
    EXPECT_GT(DifferentPixels(mapped, Picture("Plain Image Knob")), 0) << "not the frame of 50 %";
    EXPECT_EQ(PageWidget<ImageSlider>("Mapped Image Knob").GetFrameNumber(),
              PageWidget<ImageSlider>("Reference Image Knob").GetFrameNumber());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryImageSliderSettingsTest, TheMarkerStripIsDrawnInItsRectangleOnly)
{
    const juce::Image marked = Picture("Marker Image Knob");
    const juce::Image plain = Picture("Plain Image Knob");
    const juce::Rectangle<int> marker{2, 28, 12, 18};
    EXPECT_GT(PixelsDifferingBeyond(marked.getClippedImage(marker), plain.getClippedImage(marker), 8), 0);
    const juce::Rectangle<int> aboveIt{0, 0, 48, 26};
    EXPECT_EQ(PixelsDifferingBeyond(marked.getClippedImage(aboveIt), plain.getClippedImage(aboveIt), 8), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryImageSliderSettingsTest, TheDigitSettingsChooseTheGlyphsShown)
{
    // Strip frames: digits 0-9 are 1-10, minus 11, blank 12, plus 14; the decimal point's position
    // counts the glyphs before it.
    struct Digits {
        const char* slider;
        std::vector<int> frames;
        int decimalPoint;
    };
    const std::vector<Digits> cases = {
        {"Signed Digits", {11, 5, 6}, 2},        // -4.5
        {"Unsigned Digits", {5, 6, 1}, 1},       // 4.50, the sign dropped
        {"Precise Digits", {12, 14, 3, 4}, 3},   // +2.3: one decimal, four places
        {"Automatic Digits", {14, 3, 3, 6}, 2},  // +2.25: as many decimals as fit
    };
    for (const Digits& digits : cases) {
        const ImageTextSlider& slider = PageWidget<ImageTextSlider>(digits.slider);
        EXPECT_EQ(slider.GetGlyphFrames(), digits.frames) << digits.slider;
        EXPECT_EQ(slider.GetDecimalPointPosition(), digits.decimalPoint) << digits.slider;
    }
    EXPECT_GT(DifferentPixels(Picture("Signed Digits"), Picture("Unsigned Digits")), 0);
    EXPECT_GT(DifferentPixels(Picture("Precise Digits"), Picture("Automatic Digits")), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
