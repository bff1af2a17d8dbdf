// The soft bar settings page under the X server's pointer: where each bar's settings put its fill,
// margins, span and shadows on the screen, the hover look that the pointer brings, the slots that
// recolour the centre line, the hovered border and the gradient and outline the span, the main
// value's handle among a modulation amount's zone, and a bipolar amount's mirrored half.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::SoftBar;

// What a point of a bar shows: the page behind it, the bar's background or value fill, plain red,
// a reddish shadow, or the value fill tinted by a shadow over it.
enum class BarShade { Page, Background, Fill, Red, Shadow, TintedFill };

struct BarPoint {
    const char* bar;
    float xFraction;  // of the bar's width
    int y;
    BarShade shade;
};

class GallerySoftBarSettingsTest : public GalleryPointerTest {
protected:
    GallerySoftBarSettingsTest() : GalleryPointerTest("Soft bar settings") {}

    juce::Image Picture(const std::string& title) { return ScreenPicture(PageWidget<SoftBar>(title)); }
    juce::Colour PixelOf(const std::string& title, float xFraction, int y)
    {
        const juce::Image picture = Picture(title);
        return JuceVelmaraLib::Testing::ImagePixels(picture).At(
            static_cast<int>(xFraction * static_cast<float>(picture.getWidth())), y);
    }
    int RedPixels(const std::string& title) { return Testing::RedPixels(Picture(title)); }
    static bool IsRed(juce::Colour pixel)
    {
        return pixel.getRed() > 200 && pixel.getGreen() < 60 && pixel.getBlue() < 60;
    }
    bool Shows(juce::Colour pixel, BarShade shade)
    {
        switch (shade) {
            case BarShade::Page:
                return pixel == PageColour("COLOR_BG");
            case BarShade::Background:
                return pixel == PageColour("COLOR_BUTTON");
            case BarShade::Fill:
                return pixel == PageColour("COLOR_ACCENT");
            case BarShade::Red:
                return IsRed(pixel);
            case BarShade::Shadow:
                return pixel.getRed() > pixel.getGreen() + 60 && pixel.getRed() > pixel.getBlue() + 60;
            case BarShade::TintedFill:
                return pixel.getRed() > PageColour("COLOR_ACCENT").getRed() + 40;
        }
        return false;
    }
};

TEST_F(GallerySoftBarSettingsTest, EachBarsSettingsPlaceItsFillSpanAndShadows)
{
    const std::vector<BarPoint> points = {
        // reverse-bar-drawing at 30 %: filled from the value to the far end.
        {"Reverse Bar", 0.1f, 15, BarShade::Background},
        {"Reverse Bar", 0.8f, 15, BarShade::Fill},
        // margin-width 40 and margin-height 8: 20 and 4 pixels of page around the bar.
        {"Margin Bar", 0.03f, 15, BarShade::Page},
        {"Margin Bar", 0.5f, 1, BarShade::Page},
        {"Margin Bar", 0.3f, 15, BarShade::Fill},
        // inner-width 100 and inner-height 10 pixels, centred.
        {"Inner Bar", 0.3f, 15, BarShade::Page},
        {"Inner Bar", 0.4f, 15, BarShade::Fill},
        {"Inner Bar", 0.4f, 5, BarShade::Page},
        // The feedback span from 0 to 50 %: 0.4 of the bar thick, 10 pixels off its start (span-gap 20).
        {"Span Bar", 0.3f, 15, BarShade::Red},
        {"Span Bar", 0.3f, 4, BarShade::Background},
        {"Span Bar", 0.01f, 15, BarShade::Fill},
        // The drop shadow under the background rectangle only, or under the value bar only.
        {"Background Shadow Bar", 0.8f, 24, BarShade::Shadow},
        {"Background Shadow Bar", 0.2f, 24, BarShade::Shadow},
        // Its inner shadow inside the value bar only: the top edge of the bar's rows 10 to 20.
        {"Background Shadow Bar", 0.2f, 10, BarShade::TintedFill},
        {"Background Shadow Bar", 0.8f, 10, BarShade::Background},
        {"Foreground Shadow Bar", 0.8f, 24, BarShade::Page},
        {"Foreground Shadow Bar", 0.2f, 24, BarShade::Shadow},
        // The secondary value's marker at 60 %, marker-size 12 pixels long: from (306 - 12) x 0.6.
        {"Marker Bar", 178.0f / 306.0f, 15, BarShade::Red},
        {"Marker Bar", 187.0f / 306.0f, 15, BarShade::Red},
        // The cap at 0 on the bar inside the 30-pixel margins (full-position 0), not at the component's edge.
        {"Inner Fader Bar", 5.0f / 306.0f, 15, BarShade::Page},
        {"Inner Fader Bar", 36.0f / 306.0f, 15, BarShade::Red},
    };
    for (const BarPoint& point : points) {
        const juce::Colour pixel = PixelOf(point.bar, point.xFraction, point.y);
        EXPECT_TRUE(Shows(pixel, point.shade))
            << point.bar << " at " << point.xFraction << ", " << point.y << ": "
            << pixel.toDisplayString(true) << " is not shade " << static_cast<int>(point.shade);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySoftBarSettingsTest, ThePointerInTheMarginHoversTheBarAndOnItTheHoveredBorderColours)
{
    SoftBar& margin = PageWidget<SoftBar>("Margin Bar");
    ASSERT_EQ(RedPixels("Margin Bar"), 0);
    // hover-behavior 2: the plain hover state, though the margin lies outside the bar's zones.
    PointerTo(margin, {5, 15});
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Margin Bar") > 0; })) << "bar-hover-color in the margin";

    SoftBar& border = PageWidget<SoftBar>("Border Bar");
    PointerTo(border, border.getLocalBounds().getCentre());
    ASSERT_TRUE(RunUntil([&] { return border.IsHovered(); }));
    EXPECT_EQ(RedPixels("Border Bar"), 0) << "no border hover colour yet";
    ASSERT_TRUE(PointerClick(PageComponent("Red Border"))) << PointerState();
    PointerTo(border, border.getLocalBounds().getCentre());
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Border Bar") > 0; })) << "SetBorderHoverColor";
    PointerTo(margin, {5, 15});
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Border Bar") == 0; })) << "the border without the pointer";

    SoftBar& attribute = PageWidget<SoftBar>("Border Attribute Bar");
    EXPECT_EQ(RedPixels("Border Attribute Bar"), 0);
    // A move inside the bar sets its zone.
    PointerTo(attribute, attribute.getLocalBounds().getCentre() - juce::Point<int>(1, 0));
    PointerTo(attribute, attribute.getLocalBounds().getCentre());
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Border Attribute Bar") > 0; })) << "border-hover-color";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySoftBarSettingsTest, TheSlotsRedrawTheCentreLineTheGradientAndTheSpanOutline)
{
    ASSERT_FALSE(IsRed(PixelOf("Centre Bar", 0.5f, 15)));
    ASSERT_TRUE(PointerClick(PageComponent("Red Centre"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return IsRed(PixelOf("Centre Bar", 0.5f, 15)); })) << "SetCenterColor";
    EXPECT_FALSE(IsRed(PixelOf("Centre Bar", 0.5f, 1))) << "inner-center: the line stays on the bar";

    ASSERT_EQ(RedPixels("Gradient Bar"), 0);
    ASSERT_TRUE(PointerClick(PageComponent("Red Gradient"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Gradient Bar") > 0; })) << "SetForegroundGradientColor";

    // The outline runs along the bar's middle from the span's end to the bar's end.
    const juce::Image plain = Picture("Span Bar");
    const auto outlineRows = [&](const juce::Image& picture) {
        const int half = picture.getWidth() / 2;
        return picture.getClippedImage({half + 10, 13, half - 20, 4});
    };
    ASSERT_TRUE(PointerClick(PageComponent("Span Outline"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] {
        return PixelsDifferingBeyond(outlineRows(Picture("Span Bar")), outlineRows(plain), 8) > 0;
    })) << "ShowSpanOutline(1)";
    ASSERT_TRUE(PointerClick(PageComponent("No Span Outline"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return PixelsDifferingBeyond(Picture("Span Bar"), plain, 8) == 0; }))
        << "ShowSpanOutline(0)";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySoftBarSettingsTest, ADragFromTheMainValuesHandleMovesTheValueAndElsewhereTheAmount)
{
    SoftBar& bar = PageWidget<SoftBar>("Handle Bar");
    const int y = bar.getHeight() / 2;
    // The handle: 16 pixels over the value (30 %) along the bar's whole width.
    const int handle = (bar.getWidth() - 16) * 3 / 10 + 8;
    DragPointer(bar, {handle, y}, {handle + 40, y});
    EXPECT_GT(Value("Handle Value"), 0.3f) << "main-param-handle-size: the value's handle";
    EXPECT_EQ(Value("Handle Amount"), 0.75f);
    const float value = Value("Handle Value");
    const int elsewhere = bar.getWidth() * 8 / 10;
    DragPointer(bar, {elsewhere, y}, {elsewhere + 20, y});
    EXPECT_EQ(Value("Handle Value"), value);
    EXPECT_NE(Value("Handle Amount"), 0.75f) << "the amount's zone";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySoftBarSettingsTest, ABipolarAmountMirrorsItsSpanAsThickAsItOrHalfAsThick)
{
    // The amount spans 50-90 %; once bipolar, its mirror 10-50 %. The span is 0.4 of the bar
    // thick (rows 9 to 21 of 30), the half-thick mirror rows 12 to 18.
    struct MirrorPoint {
        const char* bar;
        int y;
        bool red;
    };
    for (const char* bar : {"Mirrored Bar", "Half Mirrored Bar"}) {
        ASSERT_FALSE(IsRed(PixelOf(bar, 0.3f, 15))) << bar << ": no mirror yet";
        ASSERT_TRUE(IsRed(PixelOf(bar, 0.7f, 10))) << bar << ": the span";
    }
    ASSERT_TRUE(PointerClick(PageComponent("Bipolar Amounts"))) << PointerState();
    ASSERT_TRUE(RunUntil([&] { return IsRed(PixelOf("Half Mirrored Bar", 0.3f, 15)); }))
        << "SetAmountBipolar";
    for (const MirrorPoint& point :
         {MirrorPoint{"Mirrored Bar", 15, true}, MirrorPoint{"Mirrored Bar", 10, true},
          MirrorPoint{"Half Mirrored Bar", 15, true}, MirrorPoint{"Half Mirrored Bar", 10, false}})
        EXPECT_EQ(IsRed(PixelOf(point.bar, 0.3f, point.y)), point.red) << point.bar << " row " << point.y;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
