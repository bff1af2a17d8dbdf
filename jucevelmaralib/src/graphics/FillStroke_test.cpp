/*
 * Checks how FilledDrawable and StrokeDrawable paint and how they take their settings. Each
 * painting test sets up a drawable by setters or from XML, renders it into a small image and
 * compares the painted area or single pixels. Other tests read values back to see what a second
 * XML read clears, what comes from a parent and what a write to an inherited gradient changes.
 */
#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/FilledDrawable.h"
#include "jucevelmaralib/src/graphics/StrokeDrawable.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::XmlFixture;
using GraphicsTest::PaintedArea;
using GraphicsTest::Render;

TEST(FilledDrawable, FillsItsBoundsWithItsColour)
{
    FilledDrawable fill;
    fill.SetAbsoluteBounds({0, 0, 100, 40});
    // The painted area must match these relative bounds and not the larger absolute ones, which
    // start at 0, 0.
    fill.SetRelativeBounds({10, 5, 30, 20});
    fill.SetColour(juce::Colour(0xff00ff00u));
    const juce::Image image = Render(100, 40, [&](juce::Graphics& g) { fill.Draw(g); });
    EXPECT_EQ(PaintedArea(image), juce::Rectangle<int>(10, 5, 30, 20));
    EXPECT_EQ(image.getPixelAt(20, 10).getARGB(), 0xff00ff00u);
}

TEST(FilledDrawable, AColourSetNowherePaintsNothingThoughTheTableRecordsTransparentWhite)
{
    FilledDrawable fill;
    fill.SetAbsoluteBounds({0, 0, 10, 10});
    EXPECT_TRUE(PaintedArea(Render(10, 10, [&](juce::Graphics& g) { fill.Draw(g); })).isEmpty());
    // The table's default has alpha 0 and white in its colour channels, so it differs from
    // transparent black, which has the same look when painted.
    EXPECT_EQ(fill.GetAttributesTable().GetAttribute("color").defaultValue.AsColour().getARGB(), 0x00ffffffu);
}

TEST(FilledDrawable, AnEllipseShapePaintsInsideItsBounds)
{
    FilledDrawable fill;
    fill.SetColour(juce::Colour(0xff000000u));
    // Draw is given no bounds here: the shape set on the drawable is enough to say where it
    // paints.
    fill.SetShape(DrawableShape(DrawableShape::Ellipse, {0, 0, 40, 40}));
    const juce::Image image = Render(40, 40, [&](juce::Graphics& g) { fill.Draw(g); });
    EXPECT_EQ(image.getPixelAt(20, 20).getAlpha(), 255);
    // The centre of this pixel is about 26 from the middle of the ellipse, whose radius is 20.
    EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0);
}

TEST(FilledDrawable, XmlSetsOrClearsEachSetting)
{
    XmlFixture fixture(
        R"(<test><item bg-color="ff0000" bg-gradient="true" bg-gradient-color="00ff00"/><bare/></test>)");
    FilledDrawable fill;
    fill.InitFromXML(fixture.Root().first_node("item"), nullptr, fixture.shared, "bg-", false);
    // Six hex digits give an opaque colour: "ff0000" is read as ffff0000.
    EXPECT_EQ(fill.GetColour().getARGB(), 0xffff0000u);
    EXPECT_TRUE(fill.GetUseGradient());
    EXPECT_EQ(fill.GetAttributeValue("gradient-color").AsString(), "ff00ff00");
    FilledDrawable parent;
    parent.SetColour(juce::Colour(0xff0000ffu));
    fill.SetParent(&parent);
    // The element has none of the attributes, so reading it takes away the colour and the gradient
    // set by the first read. The parent's blue then shows through, which proves the colour was
    // cleared and not kept.
    fill.InitFromXML(fixture.Root().first_node("bare"), nullptr, fixture.shared, "bg-", false);
    EXPECT_EQ(fill.GetColour().getARGB(), 0xff0000ffu);
    EXPECT_FALSE(fill.GetUseGradient());
}

TEST(FilledDrawable, WritingAGradientAttributeCopiesTheInheritedGradient)
{
    FilledDrawable parent;
    Gradient gradient;
    gradient.stops = {{0.0f, juce::Colour(0xffff0000u)}, {1.0f, juce::Colour(0xff0000ffu)}};
    parent.SetGradient(gradient);
    FilledDrawable child;
    child.SetParent(&parent);
    // The child has no gradient of its own yet. The write must give it a copy with the parent's
    // two stops and set mirror on that copy, leaving the parent's gradient as it was.
    child.SetAttributeValue("mirror-gradient", AttributeValue(true));
    EXPECT_TRUE(child.GetGradient().mirror);
    EXPECT_EQ(child.GetGradient().stops.size(), 2u);
    EXPECT_FALSE(parent.GetGradient().mirror);
    // A drawable without a gradient answers with the default direction, which is "down" written as
    // x0, y0, x1, y1.
    EXPECT_EQ(FilledDrawable().GetAttributeValue("gradient-direction").AsString(),
              "0.000000,0.000000,0.000000,1.000000");
}

TEST(StrokeDrawable, ThicknessAtOrBelowZeroDrawsNothing)
{
    StrokeDrawable stroke;
    stroke.SetColour(juce::Colour(0xff000000u));
    stroke.SetShape(DrawableShape(DrawableShape::Rectangle, {5, 5, 20, 20}));
    // No thickness has been set at this point, and an opaque colour and a shape alone are not
    // enough to paint a stroke.
    EXPECT_TRUE(PaintedArea(Render(30, 30, [&](juce::Graphics& g) { stroke.Draw(g); })).isEmpty());
    stroke.SetThickness(2.0f);
    // The stroke is centred on the outline, so a thickness of 2 adds 1 on each side: from 4 to 26,
    // which is 22.
    EXPECT_EQ(PaintedArea(Render(30, 30, [&](juce::Graphics& g) { stroke.Draw(g); })),
              juce::Rectangle<int>(4, 4, 22, 22));
}

TEST(StrokeDrawable, AThinStrokeIsDrawnAtLeastATenthWide)
{
    StrokeDrawable thin;
    thin.SetColour(juce::Colour(0xff000000u));
    thin.SetThickness(0.05f);
    // A copy of the thin stroke, so the thickness is the one setting in which the two differ.
    StrokeDrawable tenth = thin;
    tenth.SetThickness(0.1f);
    const DrawableShape shape(DrawableShape::Rectangle, {5, 5, 20, 20});
    const juce::Image a = Render(30, 30, [&](juce::Graphics& g) { thin.Stroke(g, shape); });
    const juce::Image b = Render(30, 30, [&](juce::Graphics& g) { tenth.Stroke(g, shape); });
    EXPECT_GT(a.getPixelAt(15, 5).getAlpha(), 0);
    // Equal pixels show that 0.05 was raised to 0.1; the check before it rules out that both
    // strokes are simply blank.
    EXPECT_EQ(a.getPixelAt(15, 5).getARGB(), b.getPixelAt(15, 5).getARGB());
}

// The outline starts at the bottom-left corner and goes up: the left side (16) is two whole
// dash periods, so the top side starts with a drawn dash.
TEST(StrokeDrawable, ADashOfFourAtScaleTwoDrawsEightOnEightOff)
{
    XmlFixture fixture(
        R"(<test><item border-thickness="1" border-dash-length="4" border-color="ff000000"/></test>)");
    // The stroke is given the address of the provider, so the provider is declared first and
    // outlives it.
    GraphicsTest::FixedScale scale(2.0f);
    StrokeDrawable stroke;
    stroke.SetScaleProvider(&scale);
    stroke.InitFromXML(fixture.Root().first_node("item"), nullptr, fixture.shared, "border-", false);
    // The dash length read back is already scaled: 4 * 2 = 8.
    EXPECT_EQ(stroke.GetDashLength(), 8.0f);
    stroke.SetShape(DrawableShape(DrawableShape::Rectangle, {0, 8, 100, 16}));
    const juce::Image image = Render(100, 30, [&](juce::Graphics& g) { stroke.Draw(g); });
    for (int x = 2; x < 64; ++x) {
        // Even blocks of 8 are drawn and odd ones are gaps: 16 to 23 is on, 24 to 31 is off.
        const bool on = (x / 8) % 2 == 0;
        if (x % 8 == 0 || x % 8 == 7)
            continue;  // edges are antialiased
        EXPECT_EQ(image.getPixelAt(x, 8).getAlpha() > 127, on) << "x " << x;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
