#include "tscc/src/gui/mixers/VuBarPicture.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

const juce::Colour kBlue{0xFF0000FF};

// A 10 x 20 picture; the bar from x 3.7, 2.6 wide, covers the pixels whose centres lie inside:
// columns 4 and 5.
class VuBarPictureTest : public ::testing::Test {
protected:
    juce::Image Paint(std::vector<VuBarSegment> segments, VuBarGlow glow = {4.0f, 1.4f}) const
    {
        return PaintVuBar(10, 20, segments, {3.7f, 2.6f}, glow);
    }
};

TEST_F(VuBarPictureTest, ASegmentCoversThePixelsWhoseCentresLieInside)
{
    const juce::Image picture = Paint({{kBlue, 2.0f, 10.4f}}, {1.0f, 0.0f});
    for (int up = 0; up < 20; ++up)
        for (int x = 0; x < 10; ++x) {
            const bool covered = up >= 2 && up <= 9 && (x == 4 || x == 5);
            EXPECT_EQ(picture.getPixelAt(x, 19 - up).getAlpha(), covered ? 255 : 0) << x << "," << up;
        }
}

TEST_F(VuBarPictureTest, TheColourRunsFromTheSidesToTheTintInTheMiddle)
{
    const juce::Image picture = Paint({{kBlue, 0.0f, 20.0f}}, {1.0f, 0.0f});
    // Both centres lie 0.8 of the half width (1.3) from a side towards the middle (5.0).
    const int red = juce::roundToInt(static_cast<float>(VuBarTint(kBlue).getRed()) * 0.8f / 1.3f);
    for (const int x : {4, 5}) {
        const juce::Colour colour = picture.getPixelAt(x, 10);
        EXPECT_EQ(colour.getRed(), red) << x;
        EXPECT_EQ(colour.getGreen(), red) << x;
        EXPECT_EQ(colour.getBlue(), 255) << x;
    }
}

// The blur's box spans 9 pixels (radius 4): the two bar pixels lie in the box of every pixel from
// 1 to 8, one of them in the boxes of 0 and 9 (the edge pixels repeated beyond the picture).
TEST_F(VuBarPictureTest, TheGlowIsTheBarBlurredAlongXThenBlendedWithItsOwnAlpha)
{
    const juce::Image picture = Paint({{kBlue, 0.0f, 10.0f}});
    const int row = 15;  // 4.5 from the bottom
    const auto alphaOf = [](float lit) { return juce::roundToInt(lit / 9.0f * 1.4f * 255.0f); };
    for (const int x : {1, 3, 6, 8})
        EXPECT_NEAR(picture.getPixelAt(x, row).getAlpha(), alphaOf(2.0f), 1) << x;
    for (const int x : {0, 9})
        EXPECT_NEAR(picture.getPixelAt(x, row).getAlpha(), alphaOf(1.0f), 1) << x;
    const juce::Colour glow = picture.getPixelAt(1, row);
    const float barRed = static_cast<float>(picture.getPixelAt(4, row).getRed());
    EXPECT_NEAR(glow.getRed(), juce::roundToInt(2.0f / 9.0f * 1.4f * barRed), 2)
        << "the blurred red of the bar's pixels, brightened";
    EXPECT_NEAR(glow.getBlue(), alphaOf(2.0f), 2) << "the blurred blue, brightened";
    EXPECT_EQ(picture.getPixelAt(3, 5).getAlpha(), 0) << "above the bar";
}

}  // namespace
}  // namespace Velmara::Tessaro
