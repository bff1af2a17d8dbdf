// The fader settings page under the X server's pointer, its fade timers on the test's clock: the cap
// images of each state and their slots, the circle cap's border and hover colours and their slots,
// the moustache box, the arrows, the fading bar's times and its slot, and the folding cap.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ISlider;
using JuceVelmaraLib::Testing::ShownAt;
using JuceVelmaraLib::Testing::ShownDistanceAt;

const juce::Colour kCapWhite(0xFFFFFFFFu);
// A component keeps its alpha in a byte.
constexpr float kAlphaStep = 1.0f / 255.0f;

class GalleryFaderSettingsTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Fader settings");
    }

    ISlider& Fader(const std::string& title) { return PageWidget<ISlider>(title); }
    // The centre of the fader's cap of that size (at scale 1), moved along the bar by `offset` pixels.
    juce::Point<int> CapPoint(const std::string& title, float size, int offset = 0)
    {
        ISlider& fader = Fader(title);
        const float value = fader.GetDisplayedValue(fader.GetMainParameterId());
        return fader.GetValueBounds(value, size * fader.GetScaleFactor()).getCentre().roundToInt() +
               juce::Point<int>(offset, 0);
    }
    // The colour at the point once the fader shows painted.
    std::optional<juce::Colour> PaintedAt(const std::string& title, juce::Point<int> at)
    {
        const juce::Image shown = ScreenPicture(Fader(title));
        return shown.isValid() ? std::optional(shown.getPixelAt(at.x, at.y)) : std::nullopt;
    }
    std::optional<juce::Colour> Shown(const std::string& title, juce::Point<int> at)
    {
        return ShownAt(mScreen, Fader(title), at);
    }
    // Whether the display comes to show that colour (within a few levels) at the point of the fader.
    bool ComesToShow(const std::string& title, juce::Point<int> at, juce::Colour colour)
    {
        return mPointer.RunUntil([&] { return ShownDistanceAt(mScreen, Fader(title), at, colour) <= 8; });
    }
    // The pointer over the fader's left end, away from its cap in the middle.
    void HoverFader(const std::string& title) { PointAt(Fader(title), {3, Fader(title).getHeight() / 2}); }
    void PointAway() { PointAtCentre(PageComponent("Moustache Caption")); }
    float Alpha(const std::string& title) { return Fader(title).getAlpha(); }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryFaderSettingsTest, EachStateDrawsItsCapImageWhichTheSlotsReplace)
{
    const juce::Point<int> centre = CapPoint("Image Fader", 16.0f);
    const std::optional<juce::Colour> dark = PaintedAt("Image Fader", centre);
    ASSERT_TRUE(dark.has_value());
    HoverFader("Image Fader");
    ASSERT_TRUE(mPointer.RunUntil([&] { return Shown("Image Fader", centre) != dark; })) << "the hover image";
    const juce::Colour lit = *Shown("Image Fader", centre);
    PointAway();
    EXPECT_TRUE(ComesToShow("Image Fader", centre, *dark));

    struct Step {
        const char* button;
        bool hover;
        juce::Colour shown;
    };
    const std::vector<Step> steps = {
        {"Disable Image", false, lit},                                     // the disabled image
        {"Dark Disabled Image", false, *dark},                             // SetFaderImageDisabled
        {"Enable Image", false, *dark},        {"Lit Image", false, lit},  // SetFaderImage
        {"Dark Hover Image", true, *dark},  // SetFaderImageHover, under the pointer
    };
    for (const Step& step : steps) {
        ClickOn(PageComponent(step.button));
        if (step.hover)
            HoverFader("Image Fader");
        EXPECT_TRUE(ComesToShow("Image Fader", centre, step.shown)) << step.button;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFaderSettingsTest, TheCircleCapShowsItsBorderAndTheColourSlotsRecolourIt)
{
    // Diameter 20, a border 3 thick: the ring lies 7 to 10 pixels from the centre.
    const juce::Point<int> centre = CapPoint("Circle Fader", 20.0f);
    const juce::Point<int> ring = centre + juce::Point<int>(0, -8);
    const juce::Point<int> corner = centre + juce::Point<int>(-9, -10);
    EXPECT_TRUE(ComesToShow("Circle Fader", centre, kCapWhite));
    EXPECT_TRUE(ComesToShow("Circle Fader", ring, juce::Colour(0xFF0000FFu)));
    EXPECT_GT(ShownDistanceAt(mScreen, Fader("Circle Fader"), corner, kCapWhite), 64) << "round, not square";

    struct Step {
        const char* button;
        juce::Colour centre;
        juce::Colour ring;
    };
    const std::vector<Step> steps = {
        {"Red Border", kCapWhite, juce::Colours::red},
        {"Green Hover", juce::Colour(0xFF00FF00u), juce::Colours::red},
        {"Yellow Hover Border", juce::Colour(0xFF00FF00u), juce::Colour(0xFFFFFF00u)},
    };
    for (const Step& step : steps) {
        ClickOn(PageComponent(step.button));
        HoverFader("Circle Fader");
        EXPECT_TRUE(ComesToShow("Circle Fader", centre, step.centre)) << step.button;
        EXPECT_TRUE(ComesToShow("Circle Fader", ring, step.ring)) << step.button;
    }
    PointAway();
    EXPECT_TRUE(ComesToShow("Circle Fader", centre, kCapWhite)) << "away from the pointer";
    EXPECT_TRUE(ComesToShow("Circle Fader", ring, juce::Colours::red)) << "away from the pointer";
}

TEST_F(GalleryFaderSettingsTest, TheMoustacheBoxIsThreeTimesAsWideAsTheCap)
{
    EXPECT_TRUE(ComesToShow("Moustache Fader", CapPoint("Moustache Fader", 12.0f, 15), kCapWhite));
    EXPECT_TRUE(ComesToShow("Moustache Fader", CapPoint("Moustache Fader", 12.0f, -15), kCapWhite));
    EXPECT_GT(
        ShownDistanceAt(mScreen, Fader("Moustache Fader"), CapPoint("Moustache Fader", 12.0f, 21), kCapWhite),
        64);
}

TEST_F(GalleryFaderSettingsTest, ArrowsShowBesideTheCapAlwaysOrUnderThePointer)
{
    EXPECT_GT(RedPixels(ScreenPicture(Fader("Arrow Fader"))), 0);
    EXPECT_EQ(RedPixels(ScreenPicture(Fader("Hover Arrow Fader"))), 0);
    HoverFader("Hover Arrow Fader");
    EXPECT_TRUE(mPointer.RunUntil([&] { return RedPixels(ScreenPicture(Fader("Hover Arrow Fader"))) > 0; }));
}

TEST_F(GalleryFaderSettingsTest, TheBarFadesOverItsTimesAndItsSlotKeepsItShown)
{
    EXPECT_EQ(Alpha("Fading Bar"), 0.0f) << "transparent until its value changes";
    ClickOn(PageComponent("Keep Shown"));
    mClock.Advance(85);
    EXPECT_NEAR(Alpha("Fading Bar"), 0.5f, kAlphaStep) << "half of the 170 ms fade-in";
    mClock.Advance(102);
    EXPECT_EQ(Alpha("Fading Bar"), 1.0f);
    mClock.Advance(5000);
    EXPECT_EQ(Alpha("Fading Bar"), 1.0f) << "kept shown";

    ClickOn(PageComponent("Let Fade"));
    mClock.Advance(340 + 170 + 17);
    EXPECT_EQ(Alpha("Fading Bar"), 0.0f);
    EXPECT_FALSE(Fader("Fading Bar").isVisible()) << "hidden when transparent";

    // Moved by its twin: shown at once, opaque after 187 ms (11 steps of 17), idle 340 ms, then
    // half faded out 85 ms later.
    ISlider& driver = Fader("Fading Driver");
    DragOn(driver, driver.getLocalBounds().getCentre(),
           driver.getLocalBounds().getCentre() + juce::Point<int>(30, 0), 3);
    EXPECT_TRUE(Fader("Fading Bar").isVisible());
    mClock.Advance(187);
    EXPECT_EQ(Alpha("Fading Bar"), 1.0f);
    mClock.Advance(340 + 85);
    EXPECT_NEAR(Alpha("Fading Bar"), 0.5f, kAlphaStep);
}

TEST_F(GalleryFaderSettingsTest, TheCapsFoldToTheirMiddleAwayFromThePointer)
{
    struct Case {
        const char* fader;
        juce::Point<int> side;  // from the cap's centre, inside the cap only while unfolded
    };
    // 18 wide folded by 6 on each side; 22 high folded by 8 above and below.
    const std::vector<Case> cases = {{"Folding Fader", {6, 0}}, {"Flat Folding Fader", {0, 7}}};
    for (const Case& c : cases) {
        const juce::Point<int> centre = CapPoint(c.fader, 18.0f);
        const juce::Point<int> side = centre + c.side;
        const auto covered = [&] { return ShownDistanceAt(mScreen, Fader(c.fader), side, kCapWhite) <= 8; };
        EXPECT_TRUE(ComesToShow(c.fader, centre, kCapWhite)) << c.fader;
        EXPECT_FALSE(covered()) << c.fader << " folded";
        HoverFader(c.fader);
        mClock.Advance(100);  // the whole unfolding
        EXPECT_TRUE(mPointer.RunUntil(covered)) << c.fader << " unfolded under the pointer";
        PointAway();
        mClock.Advance(100);
        EXPECT_TRUE(mPointer.RunUntil([&] { return !covered(); })) << c.fader << " folded again";
    }
}

TEST_F(GalleryFaderSettingsTest, GlowShadowAndTextShowAroundAndInTheCap)
{
    // Beside the 12 pixels wide cap, where the same cap without a glow leaves the bar bare.
    const juce::Point<int> beside = CapPoint("Glow Fader", 12.0f, 7);
    const std::optional<juce::Colour> plainBar =
        PaintedAt("Growing Fader", CapPoint("Growing Fader", 12.0f, 7));
    ASSERT_TRUE(plainBar.has_value());
    EXPECT_GT(ShownDistanceAt(mScreen, Fader("Glow Fader"), beside, *plainBar), 8) << "the glow";
    EXPECT_GT(RedPixels(ScreenPicture(Fader("Shadow Fader"))), 0) << "the red shadow";
    EXPECT_GT(RedPixels(ScreenPicture(Fader("Text Fader"))), 0) << "the value text in red";
}

TEST_F(GalleryFaderSettingsTest, TheCapDoublesUnderThePointer)
{
    const juce::Point<int> side = CapPoint("Growing Fader", 12.0f, 9);
    EXPECT_TRUE(ComesToShow("Growing Fader", CapPoint("Growing Fader", 12.0f), kCapWhite));
    EXPECT_GT(ShownDistanceAt(mScreen, Fader("Growing Fader"), side, kCapWhite), 64);
    HoverFader("Growing Fader");
    EXPECT_TRUE(ComesToShow("Growing Fader", side, kCapWhite)) << "24 wide";
}

TEST_F(GalleryFaderSettingsTest, TheHitBoxReachesBeyondTheCap)
{
    // 14 pixels from the centre of the 12 pixels wide cap: inside its hit box, which grows by 20.
    const juce::Point<int> from = CapPoint("Wide Hit Fader", 12.0f, 14);
    DragOn(Fader("Wide Hit Fader"), from, from + juce::Point<int>(30, 0), 3);
    ISlider& fader = Fader("Wide Hit Fader");
    EXPECT_GT(fader.GetDisplayedValue(fader.GetMainParameterId()), 0.5f) << "dragged by its hit box";
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
