// The image knob settings page under the X server's pointer: the tinted background image and its
// slot, the centre image placed by a fraction of the knob, the image shown while the pointer on the
// ring edits the modulation amount (not in the centre, which edits the knob's own value) and its
// slot, and where the sliding knob's thumb positions put the thumb.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/sliders/SlidingKnob.h"
#include "jucevelmaralib/src/widgets/sliders/SoftImageKnob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::SlidingKnob;
using JuceVelmaraLib::SoftImageKnob;

int GreenPixels(const juce::Image& image)
{
    return PixelsWhere(image, [](juce::Colour pixel) {
        return pixel.getGreen() > 200 && pixel.getRed() < 60 && pixel.getBlue() < 60;
    });
}

class GalleryImageKnobSettingsTest : public GalleryPointerTest {
protected:
    GalleryImageKnobSettingsTest() : GalleryPointerTest("Image knob settings") {}

    juce::Image Picture(const std::string& title) { return ScreenPicture(PageComponent(title)); }
    static juce::Colour PixelAt(const juce::Image& picture, float xFraction, float yFraction)
    {
        return JuceVelmaraLib::Testing::ImagePixels(picture).At(
            static_cast<int>(xFraction * static_cast<float>(picture.getWidth())),
            static_cast<int>(yFraction * static_cast<float>(picture.getHeight())));
    }
};

TEST_F(GalleryImageKnobSettingsTest, TheBackgroundImageIsTintedAndTheSlotRetintsIt)
{
    EXPECT_GT(RedPixels(Picture("Tinted Image Knob")), 0) << "bg-image-color";
    ASSERT_TRUE(PointerClick(PageComponent("Green Tint"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return GreenPixels(Picture("Tinted Image Knob")) > 0; })) << "SetBgImageColor";
    EXPECT_EQ(RedPixels(Picture("Tinted Image Knob")), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryImageKnobSettingsTest, ARelativeWidthAloneStretchesTheCentreImageOverTheLeftHalf)
{
    const juce::Image picture = Picture("Relative Image Knob");
    // Inside the ring, a quarter from either side: the image on the left, the bare knob on the right.
    const juce::Colour left = PixelAt(picture, 0.3f, 0.5f);
    const juce::Colour right = PixelAt(picture, 0.7f, 0.5f);
    EXPECT_NE(left, right) << left.toDisplayString(true);
    EXPECT_EQ(PixelAt(picture, 0.3f, 0.3f), left) << "the image's full height";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryImageKnobSettingsTest, ThePointerOnTheRingShowsTheSpanHoverImageInTheColourTheSlotSets)
{
    SoftImageKnob& knob = PageWidget<SoftImageKnob>("Span Hover Image Knob");
    const juce::Point<int> centre = knob.getLocalBounds().getCentre();
    const juce::Point<int> onTheRing{centre.x, centre.y - knob.getHeight() * 41 / 100};
    // A move inside the knob sets its zone (entering it does not).
    const auto hover = [&](juce::Point<int> at) {
        PointerTo(knob, at - juce::Point<int>(0, 1));
        PointerTo(knob, at);
    };
    hover(centre);
    EXPECT_EQ(RedPixels(Picture("Span Hover Image Knob")), 0) << "the centre edits the knob's own value";
    hover(onTheRing);
    EXPECT_TRUE(RunUntil([&] { return RedPixels(Picture("Span Hover Image Knob")) > 0; }))
        << "span-hover-image";
    hover(centre);
    EXPECT_TRUE(RunUntil([&] { return RedPixels(Picture("Span Hover Image Knob")) == 0; })) << "off the ring";

    ASSERT_TRUE(PointerClick(PageComponent("Green Hover Image"))) << PointerState();
    hover(onTheRing);
    EXPECT_TRUE(RunUntil([&] { return GreenPixels(Picture("Span Hover Image Knob")) > 0; }))
        << "SetSpanHoverImageColor";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryImageKnobSettingsTest, EachThumbPositionPutsAFifthLongThumbWhereItSays)
{
    // At 25 % the thumb covers 20-40 % (standard), 15-35 % (centered), 5-25 % (left), 25-45 % (right).
    struct Probe {
        float value;
        bool standard, centered, left, right;
    };
    const std::vector<Probe> probes = {
        {0.10f, false, false, true, false}, {0.18f, false, true, true, false},
        {0.30f, true, true, false, true},   {0.38f, true, false, false, true},
        {0.43f, false, false, false, true},
    };
    const juce::Colour thumb = PageColour("COLOR_ACCENT");
    const juce::Colour track = PageColour("COLOR_BORDER");
    const auto distance = [](juce::Colour a, juce::Colour b) {
        return std::abs(a.getRed() - b.getRed()) + std::abs(a.getGreen() - b.getGreen()) +
               std::abs(a.getBlue() - b.getBlue());
    };
    for (const Probe& probe : probes) {
        const std::vector<std::pair<const char*, bool>> knobs = {{"Standard Thumb Knob", probe.standard},
                                                                 {"Centered Thumb Knob", probe.centered},
                                                                 {"Left Thumb Knob", probe.left},
                                                                 {"Right Thumb Knob", probe.right}};
        for (const auto& [title, covered] : knobs) {
            const juce::Image picture = Picture(title);
            // The middle of the ring (the Knob style's radius 0.9, ring 0.18) at the probe's angle,
            // the range spanning 0.85 pi either side of 12 o'clock.
            const float angle = juce::MathConstants<float>::pi * (-0.85f + 1.7f * probe.value);
            const float radius = 0.5f * 0.9f * (1.0f - 0.09f);
            const juce::Colour pixel =
                PixelAt(picture, 0.5f + radius * std::sin(angle), 0.5f - radius * std::cos(angle));
            EXPECT_EQ(distance(pixel, thumb) < distance(pixel, track), covered)
                << title << " at " << probe.value << ": " << pixel.toDisplayString(true);
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
