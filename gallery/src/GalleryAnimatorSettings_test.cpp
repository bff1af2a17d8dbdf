// The animator settings page under the X server's pointer, on the widget clock: a lamp that fades
// in four coarse steps, two lamps that keep or forget the red given between flashes (the pixels
// they draw), a strip that keeps its last picture and shows a label at it, a box that fades from one
// chosen alpha to another, and a box that fades out on time beside one that ends a frame late.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryAnimatorSettingsTest : public GalleryPointerTest {
protected:
    GalleryAnimatorSettingsTest() : GalleryPointerTest("Animator settings") {}

    void ClickOn(const std::string& title)
    {
        ASSERT_TRUE(PointerClick(PageComponent(title))) << title << ": " << PointerState();
    }
    // Whether the lamp draws the colour in its middle.
    bool LampShows(const std::string& lamp, juce::Colour colour)
    {
        const juce::Image picture = Picture(lamp);
        return JuceVelmaraLib::Testing::ImagePixels(picture).At(picture.getWidth() / 2,
                                                                picture.getHeight() / 2) == colour;
    }
    juce::Image Picture(const std::string& title)
    {
        juce::Component& component = PageComponent(title);
        return component.createComponentSnapshot(component.getLocalBounds());
    }
};

// Four ticks a second over a second's fade-out: the full flash colour holds for 250 ms, then falls
// by a quarter each tick.
TEST_F(GalleryAnimatorSettingsTest, TheCoarseLampFadesInFourSteps)
{
    const juce::Colour rest = PageColour("COLOR_PANEL_ALT");
    const juce::Colour flash = PageColour("COLOR_ACCENT");
    ASSERT_TRUE(LampShows("Coarse Lamp", rest));
    ClickOn("Coarse Flash");
    const struct {
        std::uint32_t advance;
        float proportion;
    } steps[] = {{0, 1.0f}, {249, 1.0f}, {1, 0.75f}, {250, 0.5f}, {500, 0.0f}};
    for (const auto& step : steps) {
        mClock.Advance(step.advance);
        EXPECT_TRUE(LampShows("Coarse Lamp", rest.interpolatedWith(flash, step.proportion)))
            << "after " << step.advance << " more ms, " << step.proportion << " of the flash";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorSettingsTest, OnlyTheRefreshingLampFadesBackToTheRedGivenBeforeTheFlash)
{
    const juce::Colour red(0xffff0000u);
    ClickOn("Rest Red");
    ClickOn("Rest Flash");
    for (const char* lamp : {"Fresh Lamp", "Stale Lamp"})
        EXPECT_TRUE(LampShows(lamp, PageColour("COLOR_ACCENT"))) << lamp;
    mClock.Advance(300);
    EXPECT_TRUE(LampShows("Fresh Lamp", red));
    EXPECT_TRUE(LampShows("Stale Lamp", PageColour("COLOR_PANEL_ALT"))) << "the colour it had when built";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Fourteen pictures 50 ms apart: the label shows with the last one, which stays after the end.
TEST_F(GalleryAnimatorSettingsTest, TheStripSaysWhenItShowsItsLastPictureAndKeepsIt)
{
    const juce::Image atRest = Picture("Tally");
    ClickOn("Tally");
    mClock.Advance(12 * 50);
    EXPECT_FALSE(PageComponent("Tally Last").isVisible()) << "the 13th picture";
    mClock.Advance(50);
    EXPECT_TRUE(PageComponent("Tally Last").isVisible()) << "the 14th";
    const juce::Image last = Picture("Tally");
    EXPECT_GT(DifferentPixels(last, atRest), 0);
    mClock.Advance(200);
    EXPECT_EQ(DifferentPixels(Picture("Tally"), last), 0) << "the last picture stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Its "img-ext" names JPEG pictures: three frames over 300 ms, 150 ms apart, red, green, then blue,
// which stays.
TEST_F(GalleryAnimatorSettingsTest, TheJpegLampShowsItsPicturesInTurn)
{
    const auto shows = [this](juce::Colour colour) {
        const juce::Image picture = Picture("Jpeg Tally");
        const juce::Colour shown =
            JuceVelmaraLib::Testing::ImagePixels(picture).At(picture.getWidth() / 2, picture.getHeight() / 2);
        const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) <= 8; };
        return near(shown.getRed(), colour.getRed()) && near(shown.getGreen(), colour.getGreen()) &&
               near(shown.getBlue(), colour.getBlue());
    };
    ClickOn("Jpeg Tally");
    EXPECT_TRUE(shows(juce::Colour(200, 40, 40))) << "the first picture at once";
    mClock.Advance(149);
    EXPECT_TRUE(shows(juce::Colour(200, 40, 40)));
    mClock.Advance(1);
    EXPECT_TRUE(shows(juce::Colour(40, 200, 40)));
    mClock.Advance(150);
    EXPECT_TRUE(shows(juce::Colour(40, 40, 200)));
    mClock.Advance(300);
    EXPECT_TRUE(shows(juce::Colour(40, 40, 200))) << "the last picture stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorSettingsTest, TheBoxFadesFromOneChosenAlphaToTheOther)
{
    juce::Component& box = PageComponent("Fade Box");
    ClickOn("Fade Show");
    EXPECT_TRUE(box.isVisible());
    EXPECT_NEAR(box.getAlpha(), 0.2f, 0.5f / 255.0f);
    mClock.Advance(250);
    EXPECT_NEAR(box.getAlpha(), 0.4f, 0.5f / 255.0f) << "half-way";
    mClock.Advance(300);
    EXPECT_NEAR(box.getAlpha(), 0.6f, 0.5f / 255.0f) << "ended";
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Three frames over 300 ms, 150 ms apart: the frame taken from the time reached is past the last at
// 300 ms, the counted one only a frame later.
TEST_F(GalleryAnimatorSettingsTest, TheRealTimeBoxIsHiddenOnTimeTheCountedOneAFrameLater)
{
    ClickOn("Timed Show");
    ASSERT_TRUE(PageComponent("Timed Box").isVisible()) << "the first show passes at once";
    ClickOn("Timed Hide");
    const struct {
        std::uint32_t advance;
        bool timedShown;
        bool countedShown;
    } steps[] = {{0, true, true}, {299, true, true}, {1, false, true}, {150, false, false}};
    for (const auto& step : steps) {
        mClock.Advance(step.advance);
        SCOPED_TRACE(step.advance);
        EXPECT_EQ(PageComponent("Timed Box").isVisible(), step.timedShown);
        EXPECT_EQ(PageComponent("Counted Box").isVisible(), step.countedShown);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
