/*
 * Checks gradients from attribute text to painted pixels. The first tests feed XML or plain
 * strings to the parsers and compare stops, direction, kind and the exact error text. The next
 * ones look at the JUCE gradient built for a given rectangle, covering its end points, brightness
 * and mirrored ramp. The last two render a fill and a stroke into a 100 by 100 image and compare
 * single pixels with a sweep formula worked out here, separately from the painting code.
 */
#include "jucevelmaralib/src/graphics/Gradient.h"

#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/FilledDrawable.h"
#include "jucevelmaralib/src/graphics/StrokeDrawable.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

const juce::Colour kRed(0xffff0000u);
const juce::Colour kBlue(0xff0000ffu);

// Wraps the attributes in a single item element and reads it with a null style node, so the values
// can come from that element alone. The result is empty when the item describes no gradient.
std::optional<Gradient> ReadGradient(const std::string& attributes, std::string_view prefix = "")
{
    XmlFixture fixture("<test><item " + attributes + "/></test>");
    return Gradient::FromXML(fixture.Root().first_node("item"), nullptr, fixture.shared, prefix);
}

// Compares channel by channel, because rendering rounds each channel on its own; a failure prints
// the whole actual colour.
void ExpectColourNear(juce::Colour actual, juce::Colour expected, int tolerance)
{
    EXPECT_NEAR(actual.getRed(), expected.getRed(), tolerance) << actual.toString();
    EXPECT_NEAR(actual.getGreen(), expected.getGreen(), tolerance) << actual.toString();
    EXPECT_NEAR(actual.getBlue(), expected.getBlue(), tolerance) << actual.toString();
    EXPECT_NEAR(actual.getAlpha(), expected.getAlpha(), tolerance) << actual.toString();
}

// A plain colour and the gradient switch do not make a gradient by themselves. With the prefix
// "bg-", an unprefixed gradient-color is not picked up either.
TEST(GradientXml, NoAttributeGivesNoGradient)
{
    EXPECT_FALSE(ReadGradient(R"(color="ff0000" gradient="true")"));
    EXPECT_FALSE(ReadGradient(R"(gradient-color="ff0000")", "bg-"));
}

// Colours of six digits come out opaque, so 00ff00 reads as 0xff00ff00. The ASSERT has to come
// first, since the lines after it dereference the optional.
TEST(GradientXml, ReadsEveryAttribute)
{
    const auto gradient = ReadGradient(
        R"(bg-gradient-color="0,ff0000;0.5,00ff00;1,0000ff" bg-gradient-direction="0,0,1,1" bg-gradient-size="0.5" )"
        R"(bg-mirror-gradient="true" bg-gradient-type="angular")",
        "bg-");
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->stops.size(), 3u);
    EXPECT_EQ(gradient->stops[1].position, 0.5f);
    EXPECT_EQ(gradient->stops[1].colour.getARGB(), 0xff00ff00u);
    EXPECT_EQ(gradient->DirectionToString(), "0.000000,0.000000,1.000000,1.000000");
    EXPECT_EQ(gradient->size, 0.5f);
    EXPECT_TRUE(gradient->mirror);
    EXPECT_EQ(gradient->type, Gradient::Angular);
}

// An empty gradient-type counts as not given: radial-gradient then picks the kind, and without it
// the gradient is linear. A non-empty unknown word is an error. The direction error names the
// component by its title attribute, here "knob".
TEST(GradientXml, AnEmptyTypeLetsRadialGradientDecide)
{
    EXPECT_EQ(ReadGradient(R"(gradient-type="" radial-gradient="true")")->type, Gradient::Radial);
    EXPECT_EQ(ReadGradient(R"(gradient-type="")")->type, Gradient::Linear);
    EXPECT_EQ(ErrorOf([] { ReadGradient(R"(gradient-type="conic")"); }),
              "Unknown gradient-type value. Authorized values are: linear, radial & angular.");
    EXPECT_EQ(ErrorOf([] { ReadGradient(R"(title="knob" gradient-direction="0,1")"); }),
              "[Gradient] GradientDirection must explicit x0, y0, x1 & y1 coordinates for component knob");
}

// The null context limits the parser to literal colours. Text without a semicolon is taken as one
// colour, which gets position 1.0.
TEST(GradientStops, ParseTheGrammarAndRefuseMalformedLists)
{
    const auto single = Gradient::ParseColourStops("ff0000", nullptr);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].position, 1.0f);
    EXPECT_EQ(Gradient::ParseColourStops("0,ff0000;1,0000ff", nullptr).size(), 2u);
    const std::string malformed = "gradient-color attribute malformed. You must define at least 2 positions "
                                  "& colors. First position must be "
                                  "0.0 and last one must be 1.0.";
    // The first two lists break the rule that positions run from 0.0 to 1.0, and the third ends in
    // an empty entry. "0,ff0000" has no semicolon, so all of it is read as one colour and the
    // message quotes the whole text.
    const std::pair<const char*, std::string> errors[] = {
        {"0.1,ff0000;1,0000ff", malformed},
        {"0,ff0000;0.9,0000ff", malformed},
        {"0,ff0000;",
         "Bad syntax for gradient-color attribute. Expected \"rel_pos,color;rel_pos,color;...\""},
        {"0,ff0000", "Attribute color malformed 0,ff0000"},
        {"0,ff0000;1,nothex", "Attribute color malformed nothex"},
    };
    for (const auto& error : errors)
        EXPECT_EQ(ErrorOf([&] { Gradient::ParseColourStops(error.first, nullptr); }), error.second)
            << error.first;
}

// Colours print with their alpha first, as eight digits. A lone stop prints without its position,
// matching the single-colour form that the parser accepts.
TEST(GradientStops, PrintBackAsTheAttributeText)
{
    const std::vector<Gradient::ColourStop> stops = {{0.0f, kRed}, {1.0f, kBlue}};
    EXPECT_EQ(Gradient::StopsToString(stops), "0.000000,ffff0000;1.000000,ff0000ff");
    EXPECT_EQ(Gradient::StopsToString({{0.0f, kRed}}), "ffff0000");
    EXPECT_EQ(Gradient::StopsToString({}), "");
}

// "left" starts at the right edge (x0 = 1) and ends at the left one (x1 = 0). Each coordinate is
// an expression, so 1+1 gives 2, which also shows that points beyond the unit square are accepted.
// Both three and five parts are refused.
TEST(GradientDirection, KeywordsAndFourExpressions)
{
    EXPECT_EQ(Gradient::ParseDirection("left", "c"), (std::array<float, 4>{1, 0, 0, 0}));
    EXPECT_EQ(Gradient::ParseDirection("0,0,1+1,1", "c"), (std::array<float, 4>{0, 0, 2, 1}));
    const std::string message =
        "[Gradient] GradientDirection must explicit x0, y0, x1 & y1 coordinates for component c";
    EXPECT_EQ(ErrorOf([] { Gradient::ParseDirection("0,0,1", "c"); }), message);
    EXPECT_EQ(ErrorOf([] { Gradient::ParseDirection("0,0,1,1,1", "c"); }), message);
}

// The copy owns its stops, so recolouring the second one in b leaves a as it was and only that
// colour differs.
TEST(GradientCompare, OneStopColourMakesThemDiffer)
{
    Gradient a;
    a.stops = {{0.0f, kRed}, {1.0f, kBlue}};
    Gradient b = a;
    EXPECT_FALSE(a != b);
    b.stops[1].colour = kRed;
    EXPECT_TRUE(a != b);
}

// With no stops the ramp is made from the fallback colour: brightness 0.5 becomes about 0.45 at
// the start and 0.55 at the end. The tolerance covers the rounding to 8-bit channels. The default
// direction, (0, 0) to (0, 1), scales to (0, 0) and (0, 100) in a 10 by 100 rectangle.
TEST(GradientPaint, WithoutStopsRampsAroundThePlainColour)
{
    const juce::Colour plain = juce::Colour::fromHSV(0.5f, 0.5f, 0.5f, 1.0f);
    const Gradient::Fill fill = Gradient::GetEmpty().ToColourGradient({0, 0, 10, 100}, plain);
    ASSERT_EQ(fill.gradient.getNumColours(), 2);
    EXPECT_NEAR(fill.gradient.getColour(0).getBrightness(), 0.45f, 0.01f);
    EXPECT_NEAR(fill.gradient.getColour(1).getBrightness(), 0.55f, 0.01f);
    EXPECT_EQ(fill.gradient.point1, juce::Point<float>(0, 0));
    EXPECT_EQ(fill.gradient.point2, juce::Point<float>(0, 100));
}

// The direction covers x = 50 to 100 in a rectangle 100 wide, and mirroring extends it to the
// other side, so the painted ramp runs from 0 to 100 with its start in the middle.
TEST(GradientPaint, MirrorAtHalfSizeKeepsTheFirstColourInTheMiddle)
{
    Gradient gradient;
    gradient.stops = {{0.0f, kRed}, {1.0f, kBlue}};
    gradient.mirror = true;
    gradient.size = 0.5f;
    gradient.x0 = 0.5f;
    gradient.y0 = 0.0f;
    gradient.x1 = 1.0f;
    gradient.y1 = 0.0f;
    const Gradient::Fill fill = gradient.ToColourGradient({0, 0, 100, 10}, {});
    EXPECT_EQ(fill.gradient.point1, juce::Point<float>(0, 0));
    EXPECT_EQ(fill.gradient.point2, juce::Point<float>(100, 0));
    // Positions 0.3 and 0.7 lie 40% of the way from the middle to an end. They are still exactly
    // red because size 0.5 keeps the first colour flat there; a full-size ramp would already be
    // mixing in blue.
    for (const double middle : {0.3, 0.5, 0.7})
        EXPECT_EQ(fill.gradient.getColourAtPosition(middle).getARGB(), kRed.getARGB()) << middle;
    EXPECT_EQ(fill.gradient.getColourAtPosition(0.0).getARGB(), kBlue.getARGB());
    EXPECT_EQ(fill.gradient.getColourAtPosition(1.0).getARGB(), kBlue.getARGB());
}

// The centre is the middle of the rectangle and the second point is the middle of its top edge, so
// the sweep starts straight up, as SweepAt assumes.
Gradient RedToBlueSweep()
{
    Gradient gradient;
    gradient.type = Gradient::Angular;
    gradient.stops = {{0.0f, kRed}, {1.0f, kBlue}};
    gradient.x0 = 0.5f;
    gradient.y0 = 0.5f;
    gradient.x1 = 0.5f;
    gradient.y1 = 0.0f;
    return gradient;
}

// The colour of the red-to-blue sweep around (50, 50) at the centre of pixel (x, y).
juce::Colour SweepAt(int x, int y)
{
    // Passing the horizontal offset first and the upward one second puts angle 0 straight up and
    // makes it grow clockwise. Pixel (80, 50) has offsets 30.5 and -0.5, about 91 degrees, which
    // gives position 0.253.
    const double angle = std::atan2(x + 0.5 - 50.0, 50.0 - (y + 0.5));
    // atan2 returns negative angles for the left half, so a full turn is added to keep the
    // position between 0 and 1. Pixel (20, 30) gives about -56.5 degrees, which becomes 303.5 and
    // position 0.843.
    const double position = (angle < 0 ? angle + 2 * M_PI : angle) / (2 * M_PI);
    return kRed.interpolatedWith(kBlue, static_cast<float>(position));
}

// The sweep starts in the direction of the end point and grows clockwise on screen.
TEST(GradientPaint, AnAngularPixelMatchesTheSweepFormula)
{
    FilledDrawable fill;
    fill.SetGradient(RedToBlueSweep());
    fill.SetUseGradient(true);
    fill.SetAbsoluteBounds({0, 0, 100, 100});
    const juce::Image image = GraphicsTest::Render(100, 100, [&](juce::Graphics& g) { fill.Draw(g); });
    // The pixels lie to the right, below, to the upper left and near the top, so a sweep that
    // turned the other way or started elsewhere would miss the expected colours.
    for (const auto& [x, y] : {std::pair{80, 50}, std::pair{50, 80}, std::pair{20, 30}, std::pair{60, 10}})
        ExpectColourNear(image.getPixelAt(x, y), SweepAt(x, y), 2);
}

// A stroke reaches half its thickness outside the shape: the sweep covers that part too.
TEST(GradientPaint, AnAngularStrokeFollowsTheSweepOutsideTheShape)
{
    StrokeDrawable stroke;
    stroke.SetGradient(RedToBlueSweep());
    stroke.SetUseGradient(true);
    stroke.SetThickness(6.0f);
    // The shape spans 10 to 90 on both axes, so its centre is (50, 50) and SweepAt applies
    // unchanged. With thickness 6 the stroke covers 3 pixels on either side of each edge.
    stroke.SetShape(DrawableShape(DrawableShape::Rectangle, {10, 10, 80, 80}));
    const juce::Image image = GraphicsTest::Render(100, 100, [&](juce::Graphics& g) { stroke.Draw(g); });
    // The first two pixels lie outside the shape, above its top edge at 10 and beyond its right
    // edge at 90; the third lies just inside the top edge.
    for (const auto& [x, y] : {std::pair{30, 8}, std::pair{91, 60}, std::pair{70, 11}})
        ExpectColourNear(image.getPixelAt(x, y), SweepAt(x, y), 2);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
