/*
 * Checks the parsing of side flags and the outlines built from them. The outline tests paint a
 * shape in opaque black on a 100 by 40 image through FilledDrawable or StrokeDrawable, then look
 * at the painted area or at single pixels. That way they cover the shape together with the
 * drawable that paints it, and do not depend on how the path is put together.
 */
#include "jucevelmaralib/src/graphics/DrawableOutline.h"

#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/FilledDrawable.h"
#include "jucevelmaralib/src/graphics/StrokeDrawable.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using GraphicsTest::PaintedArea;
using GraphicsTest::Render;

// The same size as the images rendered below, so the corner pixels of the image are the corners of
// the area.
const juce::Rectangle<float> kArea(0, 0, 100, 40);

juce::Image Filled(const DrawableShape& shape)
{
    FilledDrawable fill;
    fill.SetColour(juce::Colour(0xff000000u));
    return Render(100, 40, [&](juce::Graphics& g) { fill.Fill(g, shape); });
}

juce::Image Stroked(const DrawableShape& shape, float thickness)
{
    StrokeDrawable stroke;
    stroke.SetColour(juce::Colour(0xff000000u));
    stroke.SetThickness(thickness);
    return Render(100, 40, [&](juce::Graphics& g) { stroke.Stroke(g, shape); });
}

// Which of the four corner pixels the painting leaves empty: top-left, top-right, bottom-left,
// bottom-right.
std::array<bool, 4> EmptyCorners(const juce::Image& image)
{
    // Alpha must be exactly 0, so a corner pixel that is even faintly covered by antialiasing
    // counts as painted.
    auto empty = [&](int x, int y) { return image.getPixelAt(x, y).getAlpha() == 0; };
    return {empty(0, 0), empty(99, 0), empty(0, 39), empty(99, 39)};
}

TEST(SideFlags, ParseLettersAndNumbers)
{
    const std::pair<const char*, int> cases[] = {
        {"tl", SideTop | SideLeft},
        {"a", AllSides},
        {"1", AllSides},
        {"2", 0},
        {"0", 0},
        {"B", SideBottom},
        {"rb", SideRight | SideBottom},
    };
    // The limit of 2 letters does not matter to "1", "2" and "0", which are taken as numbers.
    for (const auto& [text, sides] : cases)
        EXPECT_EQ(GetSidesFromAttribute(text, "d", 2), sides) << text;
    // Four valid letters fail on the limit of 2 before any of them is looked at.
    EXPECT_EQ(ErrorOf([] { GetSidesFromAttribute("tblr", "d", 2); }),
              "Bad corner flag for drawable d: \"tblr\".");
    EXPECT_EQ(ErrorOf([] { GetSidesFromAttribute("", "d", 2); }), "Bad corner flag for drawable d: \"\".");
    EXPECT_EQ(ErrorOf([] { GetSidesFromAttribute("tx", "d", 2); }),
              "Unknown Corner flag 'x' for drawable d: \"tx\".");
}

TEST(FillShape, TheBorderOffsetInsetsTheFilledRectangle)
{
    // An offset of 2 on each side leaves 100 - 4 = 96 by 40 - 4 = 36.
    EXPECT_EQ(PaintedArea(Filled(MakeFillShape(kArea, 0, 0, 2, std::nullopt))),
              juce::Rectangle<int>(2, 2, 96, 36));
}

// A corner is rounded when either of its sides is chosen: "tl" rounds all but the bottom right.
TEST(FillShape, RoundedCornersFollowTheChosenSides)
{
    const std::pair<const char*, std::array<bool, 4>> cases[] = {
        {"tl", {true, true, true, false}},
        {"b", {false, false, true, true}},
        {"a", {true, true, true, true}},
        {"2", {false, false, false, false}},
    };
    for (const auto& [text, empty] : cases) {
        const DrawableShape shape =
            MakeFillShape(kArea, 10, GetSidesFromAttribute(text, "d", 2), 0, std::nullopt);
        EXPECT_EQ(EmptyCorners(Filled(shape)), empty) << text;
        // Holds for "2" as well: no corner is chosen there, and with an offset of 0 the plain
        // rectangle has the same bounds.
        EXPECT_EQ(shape.bounds, kArea);
    }
}

TEST(FillShape, AVisibleBorderGrowsTheCornerSize)
{
    const DrawableShape plain = MakeFillShape(kArea, 4, AllSides, 0, std::nullopt);
    const DrawableShape bordered = MakeFillShape(kArea, 4, AllSides, 0, 6.0f);
    // The corner size is 4 here and 4 + 6 = 10 with the border. The centre of pixel (2, 2) lies
    // about 2.1 from the centre of the small corner circle, so inside it, but about 10.6 from that
    // of the large one, so outside.
    EXPECT_EQ(Filled(plain).getPixelAt(2, 2).getAlpha(), 255);
    EXPECT_EQ(Filled(bordered).getPixelAt(2, 2).getAlpha(), 0);
}

TEST(BorderShape, AllSidesIgnoreTheOffsetAndStayInside)
{
    // The path runs 1 inside the area and the stroke of 2 reaches 1 to either side of it, so the
    // painting ends exactly at the area's edge.
    EXPECT_EQ(PaintedArea(Stroked(MakeBorderShape(kArea, 2, 0, 0, AllSides), 2)),
              juce::Rectangle<int>(0, 0, 100, 40));
}

TEST(BorderShape, TopAndBottomAreTwoOpenLinesOverTheWholeWidth)
{
    const juce::Image image = Stroked(MakeBorderShape(kArea, 2, 0, 0, SideTop | SideBottom), 2);
    // Pixels 0 and 99 are covered only because the free ends reach half the thickness past the
    // inset path, from 1 to 0 and from 99 to 100.
    for (const int x : {0, 50, 99}) {
        EXPECT_GT(image.getPixelAt(x, 0).getAlpha(), 250) << x;
        EXPECT_GT(image.getPixelAt(x, 39).getAlpha(), 250) << x;
    }
    EXPECT_EQ(image.getPixelAt(0, 20).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(99, 20).getAlpha(), 0);
}

TEST(BorderShape, TopAndRightJoinWithACurve)
{
    // The right flag rounds the bottom right corner too. As the bottom is not drawn, the right
    // line stops at y 29, one radius above the path's lower end at 39, with no curve; the pixel
    // checked at y 20 is still on it.
    const DrawableShape shape = MakeBorderShape(kArea, 2, 10, SideTop | SideRight, SideTop | SideRight);
    const juce::Image image = Stroked(shape, 2);
    EXPECT_GT(image.getPixelAt(50, 0).getAlpha(), 250);
    EXPECT_GT(image.getPixelAt(99, 20).getAlpha(), 250);
    EXPECT_EQ(image.getPixelAt(99, 0).getAlpha(), 0);  // the corner is rounded off
    EXPECT_EQ(image.getPixelAt(0, 39).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
