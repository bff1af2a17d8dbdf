/*
 * Builds softknobs from XML text and checks them from outside: by reading attributes back, by
 * drawing into an image and sampling pixels, and by sending mouse events. Pixels are addressed by
 * parameter value, which works for knobs that keep the default angles. Parameter values and items
 * are set in generator.setups before Make builds the knob. The fixture owns one knob at a time, so
 * a further Make ends the life of the one before.
 */
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

// Fully opaque colours, so a pixel covered completely compares equal and can't be mistaken for an
// untouched, transparent one.
const juce::Colour kKnobGreen(0xFF00FF00);
const juce::Colour kKnobRed(0xFFFF0000);
const juce::Colour kKnobBlue(0xFF0000FF);
// Half the sweep in radians, about 153 degrees to each side of the top. PixelAt relies on it
// matching the angle a knob has when its element gives none.
constexpr float kDefaultAngle = 2.6703539f;

class SoftKnobTest : public Testing::SliderTest {
protected:
    // The knob is released in the body because members are destroyed only after it; otherwise the
    // knob would still exist when the font instance goes away.
    ~SoftKnobTest() override
    {
        made.reset();
        AFont::DestroyInstance();  // the typefaces the knobs loaded
    }

    // A softknob built by the factory from the element, sized and finished as the builder does;
    // its ring track is transparent and its value arc green.
    SoftKnob& Make(const std::string& element, int w = 100, int h = 100)
    {
        // Assigning here destroys the knob of an earlier Make, so references to that one must not
        // be used afterwards.
        made = CreateSlider(&Element(element), "E", nullptr, &shared, LibrarySliderTagSet());
        // The cast to a reference throws if the factory made another type, which fails the test at
        // once.
        auto& knob = dynamic_cast<SoftKnob&>(*made);
        knob.setSize(w, h);
        knob.setVisible(true);
        knob.Foreground().SetColour(kKnobGreen);
        knob.UpdateAfterChildrenLoading();
        return knob;
    }
    // Runs the given paint code on an image of the knob's size, so a test can call one drawing
    // method alone instead of the whole Draw.
    template <typename Paint>
    static juce::Image Render(SoftKnob& knob, Paint paint)
    {
        // The last argument clears the image to transparent, which lets the tests read alpha 0 as
        // "nothing was drawn here".
        juce::Image image(juce::Image::ARGB, knob.getWidth(), knob.getHeight(), true);
        juce::Graphics g(image);
        paint(g);
        return image;
    }
    static juce::Image Render(SoftKnob& knob)
    {
        return Render(knob, [&](juce::Graphics& g) { knob.Draw(g); });
    }
    // The pixel at the value's angle (default angles), `radius` pixels from the centre.
    static juce::Colour PixelAt(const juce::Image& image, float value, float radius)
    {
        // Maps 0..1 onto minus to plus the default angle, with 0.5 at the top. The cosine is
        // subtracted because y grows downwards. In a 100 x 100 image at radius 40, value 0.5 is
        // pixel (50, 10) and value 0 is (32, 86), at the lower left.
        const float angle = 2.0f * kDefaultAngle * value - kDefaultAngle;
        const int x = juce::roundToInt(image.getWidth() / 2.0f + radius * std::sin(angle));
        const int y = juce::roundToInt(image.getHeight() / 2.0f - radius * std::cos(angle));
        return image.getPixelAt(x, y);
    }

    // Owns the knob that Make returned by reference.
    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(SoftKnobTest, TheFactoryMakesASoftKnobWithItsTable)
{
    SoftKnob& knob = Make(R"(<softknob param="p"/>)");
    EXPECT_EQ(knob.GetAttributesTable().GetName(), "softknob");
    // The element doesn't set this attribute, so the value read back is the built-in one, which
    // reading must leave alone.
    EXPECT_EQ(knob.GetAttributeValue("center-value-icon-text").AsString(),
              juce::String::charToString(0xE913));
}

// Covers the branches of ApplySizeRule through the factory, with the hover sizes left to follow.
TEST_F(SoftKnobTest, TheSizeRuleSharesTheRadiusBetweenRingAndDisc)
{
    struct Case {
        const char* attributes;
        float ring;
        float disc;
    };
    // The third row writes center-size="0", which asks for a derived disc: 0.94 - 0.2 = 0.74. The
    // last row adds up to 0.7 and must not be stretched to 0.94.
    const Case cases[] = {
        {"", 0.4f, 0.54f},
        {R"(center-size="0.3")", 0.64f, 0.3f},
        {R"(center-size="0" ring-thickness="0.2")", 0.2f, 0.74f},
        {R"(center-size="0.5" ring-thickness="0.2")", 0.2f, 0.5f},
    };
    for (const Case& c : cases) {
        SoftKnob& knob = Make(std::string(R"(<softknob param="p" )") + c.attributes + "/>");
        EXPECT_FLOAT_EQ(knob.GetRingThickness(), c.ring) << c.attributes;
        EXPECT_FLOAT_EQ(knob.GetCenterSize(), c.disc) << c.attributes;
        // No row sets a hover attribute, so the hover pair starts from the same numbers and must
        // resolve to the same result.
        EXPECT_FLOAT_EQ(knob.GetHoverRingThickness(), c.ring) << c.attributes;
        EXPECT_FLOAT_EQ(knob.GetHoverCenterSize(), c.disc) << c.attributes;
    }
}

// In a 100 x 60 knob the shorter side gives a radius of 30 px, so 0.5 leaves a disc of 15 px: a
// point at 15 still reacts and one at 16 does not.
TEST_F(SoftKnobTest, TheHitTestRadiusLimitsTheReactingDisc)
{
    SoftKnob& knob = Make(R"(<softknob param="p" hittest-radius="0.5"/>)", 100, 60);
    EXPECT_TRUE(knob.hitTest(50 + 15, 30));
    EXPECT_TRUE(knob.hitTest(50, 30 - 15));
    EXPECT_FALSE(knob.hitTest(50 + 16, 30));
    EXPECT_FALSE(knob.hitTest(50, 30 + 16));
    SoftKnob& whole = Make(R"(<softknob param="p"/>)", 100, 60);
    // Without the attribute even a point near the corner reacts.
    EXPECT_TRUE(whole.hitTest(1, 1));
}

// Pins both the wording of the errors and which one wins when several apply.
TEST_F(SoftKnobTest, TheReaderRefusesContradictionsInReadingOrder)
{
    struct Case {
        const char* attributes;
        const char* message;
    };
    // In the second row both ends are out of range and the minimum must be reported, as it is read
    // first. In the fourth each end is valid alone, so just the comparison between them can fail.
    const Case cases[] = {
        {R"(bipolar="1" reverse-ring-drawing="1")",
         "E: bipolar and reverse-ring-drawing can't be used at the same time."},
        {R"(background-value-span-min="1.0" background-value-span-max="0")",
         "E: value of background-value-span-min should be in [0;1["},
        {R"(background-value-span-max="0")", "E: value of background-value-span-max should be in ]0;1]"},
        {R"(background-value-span-min="0.5" background-value-span-max="0.5")",
         "E: value of background-value-span-min should be strictly less than value of "
         "background-value-span-max"},
        {R"(center-position="middle")", "E: unknown center-position : 'middle'"},
        {R"(ring-drop-shadow-position="top")", "E: unknown ring shadow position : 'top'"},
    };
    // The whole message is compared, including the "E" that Make gives as the knob's name.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { Make(std::string(R"(<softknob param="p" )") + c.attributes + "/>"); }),
                  c.message)
            << c.attributes;
    // For this message and the next, a search for the attribute names is enough, so the rest of
    // the wording may change.
    const std::string outline3D = ErrorOf(
        [&] { Make(R"(<softknob param="p" ring-outline-3D="1" background-value-span-min="0.2"/>)"); });
    EXPECT_NE(outline3D.find("ring-outline-3D"), std::string::npos) << outline3D;
    EXPECT_NE(outline3D.find("background-value-span-max"), std::string::npos) << outline3D;
    const std::string texture = ErrorOf([&] { Make(R"(<softknob param="p" center-noise="1"/>)"); });
    EXPECT_NE(texture.find("center-noise-texture"), std::string::npos) << texture;
}

// The arc runs from 0 to the value by default, between the middle and the value when bipolar, and
// from the value to 1 when reversed.
TEST_F(SoftKnobTest, TheValueArcStartsWhereTheDrawingModeSays)
{
    struct Case {
        const char* attributes;
        float value;
        std::vector<float> green;
        std::vector<float> clear;
    };
    // Bipolar at 0.5 and reversed at 1.0 are the empty arcs, where nothing may be painted;
    // reversed at 0.0 fills the whole range. Samples near an arc's end keep 0.05 away from it, so
    // smoothed edges don't matter.
    const Case cases[] = {
        {"", 0.3f, {0.05f, 0.25f}, {0.35f, 0.9f}},
        {R"(bipolar="1")", 0.5f, {}, {0.1f, 0.3f, 0.45f, 0.5f, 0.55f, 0.7f, 0.9f}},
        {R"(bipolar="1")", 0.25f, {0.3f, 0.45f}, {0.2f, 0.55f}},
        {R"(reverse-ring-drawing="1")", 1.0f, {}, {0.05f, 0.5f, 0.95f}},
        {R"(reverse-ring-drawing="1")", 0.0f, {0.05f, 0.5f, 0.95f}, {}},
    };
    for (const Case& c : cases) {
        // Set before Make, so the knob is built with this value.
        generator.setups[1].value = c.value;
        SoftKnob& knob = Make(std::string(R"(<softknob param="p" )") + c.attributes + "/>");
        const juce::Image image = Render(knob);
        for (float v : c.green)
            EXPECT_EQ(PixelAt(image, v, 40.0f), kKnobGreen) << c.attributes << " at " << c.value << ": " << v;
        for (float v : c.clear)
            EXPECT_EQ(PixelAt(image, v, 40.0f).getAlpha(), 0)
                << c.attributes << " at " << c.value << ": " << v;
    }
}

TEST_F(SoftKnobTest, AnAngularRingGradientFollowsTheValueArc)
{
    // The arc at 0.5 spans half the range: the stops are laid from its start to its end.
    generator.setups[1].value = 0.5f;
    SoftKnob& knob = Make(R"(<softknob param="p" ring-gradient-type="angular"
                                  ring-gradient-color="0.0,FFFF0000;1.0,FF0000FF"/>)");
    // Make gave the arc a plain green, so the gradient has to be switched on for the stops to
    // show.
    knob.Foreground().SetUseGradient(true);
    const juce::Image image = Render(knob);
    // The samples lie just inside the ends of the arc. At 0.48 the gradient is 96 percent through,
    // nearly pure blue; stops laid over the whole range would leave red near 133 there and fail
    // the test.
    const juce::Colour start = PixelAt(image, 0.02f, 40.0f);
    const juce::Colour end = PixelAt(image, 0.48f, 40.0f);
    EXPECT_GT(start.getRed(), 200) << start.toString();
    EXPECT_LT(start.getBlue(), 50) << start.toString();
    EXPECT_GT(end.getBlue(), 200) << end.toString();
    EXPECT_LT(end.getRed(), 50) << end.toString();
}

// A span from 0.9 with length 0.2 would end at 1.1. With value-wrap the surplus 0.1 shows from 0
// to 0.1; without it the span stops at the end of the range.
TEST_F(SoftKnobTest, AWrappingSpanContinuesFromTheStartOfTheRange)
{
    for (const bool wrap : {true, false}) {
        SoftKnob& knob = Make(wrap ? R"(<softknob param="p" value-wrap="1"/>)" : R"(<softknob param="p"/>)");
        const juce::Image image = Render(
            knob, [&](juce::Graphics& g) { knob.DrawValueSpan(g, 0.9f, 0.2f, kKnobRed, 1.0f, false); });
        EXPECT_EQ(PixelAt(image, 0.95f, 40.0f), kKnobRed) << wrap;
        // A default juce::Colour is transparent black, the same as an untouched pixel.
        EXPECT_EQ(PixelAt(image, 0.05f, 40.0f), wrap ? kKnobRed : juce::Colour()) << wrap;
        EXPECT_EQ(PixelAt(image, 0.5f, 40.0f).getAlpha(), 0) << wrap;
        // 0.15 lies past the wrapped end at 0.1, so it shows that the remainder isn't drawn too
        // long.
        EXPECT_EQ(PixelAt(image, 0.15f, 40.0f).getAlpha(), 0) << wrap;
    }
}

// Calls each drawing method that features use on its own and samples inside and outside the shape
// it should leave.
TEST_F(SoftKnobTest, TheFeatureHooksDrawOnTheRing)
{
    SoftKnob& knob = Make(R"(<softknob param="p" bipolar-side-opacity="0.5"/>)");
    // A mirrored span leaves a gap around its start and shows its mirror image at the side opacity.
    const juce::Image mirrored =
        Render(knob, [&](juce::Graphics& g) { knob.DrawValueSpan(g, 0.5f, 0.2f, kKnobRed, 1.0f, true); });
    EXPECT_EQ(PixelAt(mirrored, 0.6f, 40.0f), kKnobRed);
    // The span covers 0.5 to 0.7, so its mirror image covers 0.3 to 0.5; opacity 0.5 of 255 rounds
    // to 128.
    EXPECT_EQ(PixelAt(mirrored, 0.4f, 40.0f).getAlpha(), 128);
    EXPECT_EQ(PixelAt(mirrored, 0.5f, 40.0f).getAlpha(), 0);
    // An interval lies inside the ring, between 0.38 R and 0.58 R without a centre.
    const juce::Image interval = Render(
        knob, [&](juce::Graphics& g) { knob.DrawValueInterval(g, 0.2f, 0.4f, kKnobRed, 1.0f, false); });
    // 24 px is 0.48 R for a radius of 50, well inside the interval's band, while 40 px lies on the
    // ring itself and must stay empty.
    EXPECT_EQ(PixelAt(interval, 0.3f, 24.0f), kKnobRed);
    EXPECT_EQ(PixelAt(interval, 0.3f, 40.0f).getAlpha(), 0);
    EXPECT_EQ(PixelAt(interval, 0.5f, 24.0f).getAlpha(), 0);
    // A marker covers "value-marker-width" of the range around its value.
    const juce::Image marker =
        Render(knob, [&](juce::Graphics& g) { knob.DrawValueMarker(g, 0.5f, kKnobRed, 1.0f, 0.0f); });
    EXPECT_EQ(PixelAt(marker, 0.5f, 40.0f), kKnobRed);
    EXPECT_EQ(PixelAt(marker, 0.55f, 40.0f).getAlpha(), 0);
    // A band fades from its start opacity to the full colour at its value.
    const juce::Image band = Render(knob, [&](juce::Graphics& g) {
        knob.DrawValueBand(g, ValueBand{0.2f, 0.8f, 0.6f, 0.0f, 1.0f}, kKnobRed, 1.0f, 0.0f);
    });
    // The limits are loose on purpose: a linear fade from 0.2 to 0.6 gives an alpha of about 13 at
    // 0.22 and 242 at 0.58.
    EXPECT_LT(PixelAt(band, 0.22f, 40.0f).getAlpha(), 40);
    EXPECT_GT(PixelAt(band, 0.58f, 40.0f).getAlpha(), 230);
    EXPECT_EQ(PixelAt(band, 0.9f, 40.0f).getAlpha(), 0);
    // Value 0.5 sits at the top, 40 px from the centre, at (50, 10); a square of side 10 around
    // that point starts at (45, 5).
    EXPECT_EQ(knob.GetValueBounds(0.5f, 10.0f), juce::Rectangle<float>(45.0f, 5.0f, 10.0f, 10.0f));
}

// The same element is drawn first for a parameter without items and then for one with five, so the
// dots can come only from the items.
TEST_F(SoftKnobTest, DiscreteRingsDrawOneDotPerValueAndNoneForAContinuousParameter)
{
    generator.setups[1].value = 1.0f;
    SoftKnob& continuous = Make(R"(<softknob param="p" radius="0.8" ring-discrete="1"/>)");
    const juce::Image none = Render(continuous);
    for (float v : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(PixelAt(none, v, 40.0f).getAlpha(), 0) << v;

    generator.setups[1].items = {"a", "b", "c", "d", "e"};
    SoftKnob& discrete = Make(R"(<softknob param="p" radius="0.8" ring-discrete="1"/>)");
    const juce::Image dots = Render(discrete);
    // Five items split the range into four steps of 0.25, with a dot on both ends.
    for (float v : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        EXPECT_EQ(PixelAt(dots, v, 40.0f), kKnobGreen) << v;
    // Points halfway between two dots must be empty, which tells dots from a continuous arc.
    for (float v : {0.125f, 0.625f})
        EXPECT_EQ(PixelAt(dots, v, 40.0f).getAlpha(), 0) << v;
}

// Without the limit a paint would fill 2^31 ellipses.
TEST_F(SoftKnobTest, AnOversizedDiscreteRingIsLimitedAndLogged)
{
    // Created before the knob, because the limit is logged while the element is read.
    Velmara::Testing::LogCapture log({"gui"});
    SoftKnob& knob =
        Make(R"(<softknob param="p" radius="0.8" ring-discrete="1" ring-discrete-nb-values="2147483647"/>)");
    EXPECT_EQ(knob.GetAttributeValue("ring-discrete-nb-values").ToInt(), SoftKnob::kMaxRingDiscreteValues);
    EXPECT_EQ(
        log.LinesWith("ring-discrete-nb-values = 2147483647 limited to 1024: each value is one dot").size(),
        1u)
        << log.Text();
    EXPECT_EQ(PixelAt(Render(knob), 0.0f, 40.0f), kKnobGreen);

    // This path doesn't go through ReadRing, so its clamp can't help; the paint has to finish with
    // the large number set directly.
    knob.SetAttributeValue("ring-discrete-nb-values", AttributeValue(INT_MAX));
    EXPECT_EQ(PixelAt(Render(knob), 0.0f, 40.0f), kKnobGreen) << "set at run time, painted within the limit";
}

// Draws disc, needle and ring together at value 1 and checks that each keeps its own place and
// colour.
TEST_F(SoftKnobTest, TheDiscCarriesTheValueNeedle)
{
    generator.setups[1].value = 1.0f;
    SoftKnob& knob = Make(R"(<softknob param="p" center-color="FFFF0000" center-value-color="FF0000FF"/>)");
    EXPECT_TRUE(knob.HasCenter());
    const juce::Image image = Render(knob);
    // Disc radius 0.54 R = 27 px; the needle runs from 1.05 x 27 inwards over 0.6 of that.
    EXPECT_EQ(image.getPixelAt(50, 50), kKnobRed);
    // 20 px is on the needle, which reaches from about 28 px in to about 11 px. The same radius at
    // value 0 shows the bare disc.
    EXPECT_EQ(PixelAt(image, 1.0f, 20.0f), kKnobBlue);
    EXPECT_EQ(PixelAt(image, 0.0f, 20.0f), kKnobRed);
    EXPECT_EQ(PixelAt(image, 0.95f, 40.0f), kKnobGreen);
}

// Compares two knobs that both set an icon colour; just the first one turns the icon on.
TEST_F(SoftKnobTest, TheIconGlyphReplacesTheNeedle)
{
    generator.setups[1].value = 0.5f;
    // Counts exact matches, so a glyph needs at least one fully covered pixel; its smoothed edges
    // don't count.
    const auto bluePixels = [](const juce::Image& image) {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                count += image.getPixelAt(x, y) == kKnobBlue ? 1 : 0;
        return count;
    };
    SoftKnob& icon =
        Make(R"(<softknob param="p" center-value-color="FFFF0000" center-value-display-as-icon="1"
                                  center-value-icon-color="FF0000FF"/>)");
    const juce::Image glyph = Render(icon);
    EXPECT_GT(bluePixels(glyph), 0);
    // The needle colour is not drawn: only the glyph shows the value.
    EXPECT_NE(PixelAt(glyph, 0.5f, 20.0f), kKnobRed);
    // The counterpart: an icon colour without the icon mode must paint no blue, and the needle is
    // back in its own colour.
    SoftKnob& needle = Make(R"(<softknob param="p" center-value-color="FFFF0000"
                                    center-value-icon-color="FF0000FF"/>)");
    const juce::Image line = Render(needle);
    EXPECT_EQ(bluePixels(line), 0);
    EXPECT_EQ(PixelAt(line, 0.5f, 20.0f), kKnobRed);
}

// With no centre, even a pointer exactly in the middle is in no zone, and features may still take
// the mouse.
TEST_F(SoftKnobTest, AKnobWithoutCentreAttributesHasNoCentre)
{
    SoftKnob& knob = Make(R"(<softknob param="p"/>)");
    EXPECT_FALSE(knob.HasCenter());
    knob.mouseMove(EventAt(knob, {50.0f, 50.0f}, {50.0f, 50.0f}));
    EXPECT_EQ(knob.GetMouseZone(), SoftKnob::MouseZone::None);
    EXPECT_TRUE(knob.AllowsFeatureMouseHooks());
}

// The flag must follow the colours when they change after the read, whether through a slot or
// through the attributes table.
TEST_F(SoftKnobTest, SettersAndSlotsKeepTheCentreFlag)
{
    SoftKnob& knob = Make(R"(<softknob param="p" center-value-color="FF0000FF"/>)");
    EXPECT_TRUE(knob.HasCenter());
    // "zz" is no colour, so the slot stores kNoColour, for the minimum colour as well. No other
    // colour gives this knob a centre, so the flag drops.
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(knob, "SetCenterValueColor",
                                                               std::string("zz"));
    EXPECT_EQ(knob.GetAttributeValue("center-value-color").AsColour().getARGB(), SoftKnob::kNoColour);
    EXPECT_EQ(knob.GetAttributeValue("center-value-min-color").AsColour().getARGB(), SoftKnob::kNoColour);
    EXPECT_FALSE(knob.HasCenter());
    knob.SetAttributeValue("center-color", AttributeValue(kKnobRed));
    EXPECT_TRUE(knob.HasCenter());
    // An unset hover colour of the disc is its plain colour.
    SoftKnob& disc = Make(R"(<softknob param="p" center-color="FFFF0000"/>)");
    EXPECT_EQ(disc.GetAttributeValue("center-hover-color").AsColour(), kKnobRed);
}

TEST_F(SoftKnobTest, TheTableReachesTheRingGradientAndParsesLayerNames)
{
    SoftKnob& knob = Make(R"(<softknob param="p"/>)");
    // Set by name but read back as four numbers, which shows that the table passes the value on to
    // the gradient for parsing.
    knob.SetAttributeValue("ring-gradient-direction", AttributeValue(std::string("up")));
    EXPECT_EQ(knob.GetAttributeValue("ring-gradient-direction").AsString(),
              "0.000000,1.000000,0.000000,0.000000");
    const auto& position = knob.GetAttributesTable().GetAttribute("center-position");
    EXPECT_EQ(position.parser("over-outlines", "E").ToInt(), SoftKnob::kOverOutlines);
    // The table's parser gives the same error text as reading the element does.
    EXPECT_EQ(ErrorOf([&] { position.parser("sideways", "E"); }), "E: unknown center-position : 'sideways'");
}

// A knob whose feature sends moves over the ring to the parameter 2, as a feature drawing a
// second value would.
class RedirectingKnob : public SoftKnob {
public:
    using SoftKnob::SoftKnob;
    // Redirects before calling the base class, so SoftKnob has the last word on the parameter. In
    // the centre AllowsFeatureMouseHooks is false and the move isn't redirected at all.
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId) override
    {
        if (AllowsFeatureMouseHooks() && eventKind == kMove)
            paramId = 2;
        return SoftKnob::HandleMouseHook(eventKind, e, paramId);
    }
};

// Follows the pointer through the zones and checks that the centre keeps the knob's first
// parameter while the ring lets the feature choose.
TEST_F(SoftKnobTest, TheZoneIsTheCentreInsideTheGapOrBelowTheRangeAndTheRingElsewhere)
{
    // Constructed directly, as the factory would make a plain SoftKnob; it gets two parameters so
    // the redirect has a target.
    RedirectingKnob knob("E", ISliderAttribute(), &generator, {1, 2});
    knob.ReadXml(&Element(R"(<softknob center-color="FFFF0000"/>)"), shared);
    knob.setSize(100, 100);
    // R = 50: the disc ends at 27 px and the ring begins at 30, so the border lies at 28.5 px.
    struct Case {
        juce::Point<float> at;
        SoftKnob::MouseZone zone;
        int lastParam;
    };
    // 28 px and 29 px lie on either side of the 28.5 px border. The last point is 40 px straight
    // down, at ring distance but in the gap below the range, so it counts as centre.
    const Case cases[] = {
        {{50.0f, 50.0f - 28.0f}, SoftKnob::MouseZone::Center, 1},
        {{50.0f, 50.0f - 29.0f}, SoftKnob::MouseZone::Ring, 2},
        {{50.0f + 40.0f, 50.0f}, SoftKnob::MouseZone::Ring, 2},
        {{50.0f, 50.0f + 40.0f}, SoftKnob::MouseZone::Center, 1},
    };
    for (const Case& c : cases) {
        knob.mouseMove(EventAt(knob, c.at, c.at));
        EXPECT_EQ(knob.GetMouseZone(), c.zone) << c.at.toString();
        EXPECT_EQ(knob.mLastParamId, c.lastParam) << c.at.toString();
        EXPECT_EQ(knob.AllowsFeatureMouseHooks(), c.zone != SoftKnob::MouseZone::Center) << c.at.toString();
    }
    // Starts at the feature's parameter to show that a press in the centre puts it back to the
    // knob's own, 1.
    int forced = 2;
    knob.HandleMouseHook(ISlider::kPress, EventAt(knob, {50.0f, 50.0f}, {50.0f, 50.0f}), forced);
    EXPECT_EQ(forced, 1);
    // Leaving the knob must clear the zone, which the last move and the press had left at the
    // centre.
    knob.mouseExit(EventAt(knob, {0.0f, 0.0f}, {0.0f, 0.0f}));
    EXPECT_EQ(knob.GetMouseZone(), SoftKnob::MouseZone::None);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
