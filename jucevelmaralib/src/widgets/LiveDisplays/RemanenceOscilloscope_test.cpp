/*
 * Tests the trail on its own with hand-made curves, then the whole scope, built from its XML
 * element and fed by a simulated stream. The fixture's model holds the parameters the element
 * refers to by number. Tests generate samples into the stream and advance the clock to let the
 * scope read them, then look at the trail, the stream or the painted image.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceOscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

TEST(RemanenceTrail, EachLayerFollowsTheNewerOneWithItsLag)
{
    RemanenceTrail trail;
    const std::vector<ScopePoint> flat(8, ScopePoint{0.0f, 10.0f});
    trail.Advance(flat);
    // Layer 1 copies layer 0 before the new curve is stored there, and on the first step layer 0
    // is still empty.
    EXPECT_TRUE(trail.Layer(1).empty()) << "the trail builds up";
    trail.Advance(std::vector<ScopePoint>(8, ScopePoint{0.0f, 42.0f}));
    ASSERT_EQ(trail.Layer(1).size(), 8u);
    EXPECT_FLOAT_EQ(trail.Layer(0)[3].y, 42.0f);
    // Layer 1 started as a copy of the old layer 0 and blends 1/16 of itself with 15/16 of it.
    EXPECT_FLOAT_EQ(trail.Layer(1)[3].y, 10.0f);
    trail.Advance(std::vector<ScopePoint>(8, ScopePoint{0.0f, 42.0f}));
    // The lag of layer 1 is 1/16, so this is 0.625 + 39.375 = 40.
    EXPECT_FLOAT_EQ(trail.Layer(1)[3].y, 10.0f / 16.0f + 42.0f * 15.0f / 16.0f);
    // Layer 2 is filled on this third step from layer 1 as it was before the step, when it still
    // held the first curve.
    EXPECT_FLOAT_EQ(trail.Layer(2)[3].y, 10.0f);
}

TEST(RemanenceTrail, TheCurveIsSmoothedOverFivePointsAwayFromItsEnds)
{
    RemanenceTrail trail;
    std::vector<ScopePoint> spike(7);
    spike[3].y = 5.0f;
    spike[0].y = 9.0f;
    trail.Advance(spike);
    EXPECT_FLOAT_EQ(trail.Layer(0)[3].y, 1.0f);
    // The window of point 2 covers points 0 to 4 and takes in both spikes: 14 / 5 = 2.8. Point 3
    // covers 1 to 5 and misses the first spike.
    EXPECT_FLOAT_EQ(trail.Layer(0)[2].y, (9.0f + 5.0f) / 5.0f);
    // Point 0 has no two neighbours on its left, so it keeps its own value.
    EXPECT_FLOAT_EQ(trail.Layer(0)[0].y, 9.0f) << "the ends stay";
}

TEST(RemanenceTrail, OlderDrawnLayersSpreadFromTheMiddle)
{
    RemanenceTrail trail;
    // Layers fill one per step, so layer 12 needs at least 13 steps to hold anything; 16 steps
    // fill the whole trail.
    for (int step = 0; step < 16; ++step)
        trail.Advance(std::vector<ScopePoint>(5, ScopePoint{0.0f, 60.0f}));
    // 10 below the middle of 100: layer 12 four times as far, layer 0 as it is.
    EXPECT_FLOAT_EQ(trail.Drawn(12, 100.0f)[0].y, 90.0f);
    // Layer 4 spreads by 1 + 4 / 4 = 2, so the distance of 10 from the middle becomes 20.
    EXPECT_FLOAT_EQ(trail.Drawn(4, 100.0f)[0].y, 70.0f);
    EXPECT_FLOAT_EQ(trail.Drawn(0, 100.0f)[0].y, 60.0f);
}

TEST(RemanenceOscilloscope, TheEdgeFadesAreOpaqueAtTheBordersAndClearInside)
{
    const std::vector<ColouredVertex> fades = BuildEdgeFades(200.0f, 100.0f);
    ASSERT_EQ(fades.size(), 16u);
    // Vertices come four to a quad: 0 to 3 are the left fade, and 12 to 15 the bottom one, which
    // starts at 0.9 of the height.
    EXPECT_EQ(fades[0].alpha, 255);
    EXPECT_FLOAT_EQ(fades[2].x, 10.0f);
    EXPECT_EQ(fades[2].alpha, 0);
    EXPECT_FLOAT_EQ(fades[12].y, 90.0f);
    EXPECT_EQ(fades[14].alpha, 255);
}

class RemanenceOscilloscopeTest : public Testing::LiveDisplaysTest {
protected:
    RemanenceOscilloscopeTest()
    {
        // At 48000 samples a second, 480 Hz makes a period of exactly 100 samples, which keeps the
        // expected positions simple. Parameter 3 is a plain value, there to be refused as a
        // stream.
        model.AddFloats(1, {480.0f}, "Pitch");
        model.AddStream(2, stream);
        model.AddValue(3, 0.0f);
        stream.SetSignal(Sine(480.0f, 0.5f));
    }
    // The components are destroyed in the body, while the stream member they read from still
    // exists.
    ~RemanenceOscilloscopeTest() override { DestroyComponents(); }

    static std::string Element(const std::string& attributes, const std::string& stream = "2")
    {
        return R"(<remanence-oscilloscope title="R" x="0" y="0" w="200" h="100" )" + attributes +
               R"(><multiple_params title="Frequencies" param="1"/><multiple_params title="Stream" param=")" +
               stream + R"("/></remanence-oscilloscope>)";
    }
    RemanenceOscilloscope& BuildScope(const std::string& attributes = "")
    {
        EXPECT_TRUE(BuildComponents(Element(attributes)));
        return Built<RemanenceOscilloscope>("R");
    }

    StreamPublisher stream{48000.0f};
};

TEST_F(RemanenceOscilloscopeTest, EachCapturedPeriodAdvancesTheTrailAndPaintsTheLine)
{
    RemanenceOscilloscope& scope = BuildScope(R"(line-color="ff00ff00" has-overlay="0")");
    ASSERT_TRUE(scope.IsBound());
    EXPECT_FLOAT_EQ(scope.GetCapture().GetPeriod(), 100.0f);
    for (int tick = 0; tick < 3; ++tick) {
        // 960 samples are what 20 ms hold at this rate, so each tick finds a full delivery.
        stream.Generate(960);
        clock.Advance(20);
    }
    EXPECT_FALSE(scope.HasNewData()) << "taken by the trail";
    // Three captured periods are just enough to fill layer 2, with one point for each of the 200
    // pixels of width.
    EXPECT_EQ(scope.GetTrail().Layer(2).size(), 200u);
    // This tick comes without new samples; a further step of the trail would have filled layer 3.
    clock.Advance(20);
    EXPECT_TRUE(scope.GetTrail().Layer(3).empty()) << "no new samples, no step";
    // The curve keeps 0.4 of the height as its margin: the sine's top, a quarter period in at
    // column 50, is at 40 px, drawn in the band from 20 to 80 px at (40 - 20) / 0.6 = 33 px; its
    // middle crossing at column 0 is at 50 px.
    EXPECT_FLOAT_EQ(scope.GetMargin(), 40.0f);
    const juce::Image image = Paint(scope);
    for (const auto& [x, y] : {std::pair{0, 50}, std::pair{50, 33}}) {
        EXPECT_EQ(image.getPixelAt(x, y).getGreen(), 255) << x;
        EXPECT_EQ(image.getPixelAt(x, y).getRed(), 0) << x;
    }
    EXPECT_EQ(image.getPixelAt(50, 20).getGreen(), 0) << "above the curve and its glow";
}

TEST_F(RemanenceOscilloscopeTest, TheOverlayDarkensTheEdges)
{
    RemanenceOscilloscope& scope = BuildScope(R"(bg-color="ffffffff")");
    EXPECT_TRUE(scope.HasOverlay());
    const juce::Image image = Paint(scope);
    EXPECT_LT(image.getPixelAt(0, 50).getBrightness(), 0.1f);
    // No samples were generated, so no line crosses the centre and the white background shows
    // through unchanged.
    EXPECT_EQ(image.getPixelAt(100, 50).getARGB(), 0xffffffffu);
}

TEST_F(RemanenceOscilloscopeTest, AStreamParameterHoldingAnAddressBindsNothing)
{
    model.AddStreamAddress(2, stream);
    RemanenceOscilloscope& scope = BuildScope();
    EXPECT_FALSE(scope.IsBound());
    stream.Generate(960);
    clock.Advance(20);
    // All 960 samples are still waiting, which shows that the unbound scope took none.
    EXPECT_EQ(stream.Ring().Available(), 960);
}

TEST_F(RemanenceOscilloscopeTest, AGoneOrLostStreamStopsTheCapture)
{
    RemanenceOscilloscope& scope = BuildScope();
    model.SetStreamAvailable(2, false);
    EXPECT_FALSE(scope.IsBound());
    model.SetStreamAvailable(2, true);
    EXPECT_TRUE(scope.IsBound());
    {
        // This stream ends with the block, so the parameter is left holding the key of a stream
        // that no longer exists.
        StreamPublisher other(48000.0f);
        model.SetBytes(2, other.KeyData());
        EXPECT_TRUE(scope.IsBound());
    }
    clock.Advance(20);  // the record is gone: nothing is read from it
    EXPECT_TRUE(scope.GetTrail().Layer(0).empty());
}

TEST_F(RemanenceOscilloscopeTest, AFrequencyChangeResizesThePeriod)
{
    RemanenceOscilloscope& scope = BuildScope();
    model.SetFloats(1, {440.0f});
    // 48000 / 440 is 109.09, and the whole period drops the fraction.
    EXPECT_EQ(scope.GetCapture().GetWholePeriod(), 109);
    model.SetFloats(1, {0.0f});
    // A frequency of 0 has no period, so the last one stays in use.
    EXPECT_EQ(scope.GetCapture().GetWholePeriod(), 109);
}

TEST_F(RemanenceOscilloscopeTest, ThePaddingIsCheckedAndTheAttributesRead)
{
    struct Case {
        const char* padding;
        bool accepted;
    };
    // The lower bound is allowed and the upper one isn't: 0.0 passes, while 0.5 is refused and
    // 0.49 is not.
    for (const Case& c : {Case{"0.5", false}, Case{"-0.1", false}, Case{"0.0", true}, Case{"0.49", true}}) {
        const std::string element = Element(std::string("y-relative-padding=\"") + c.padding + "\"");
        if (c.accepted)
            EXPECT_TRUE(BuildComponents(element)) << c.padding;
        else
            EXPECT_THAT(BuildError(element),
                        HasSubstr("y-relative-padding attribute value must be 0 <= x < 0.5, but is instead "))
                << c.padding;
    }
    EXPECT_THAT(BuildError(Element("", "3")),
                HasSubstr("FreePhaseOscilloscopeBase : Level param must be a stream data."));
    RemanenceOscilloscope& scope = BuildScope(R"(thickness="2.5")");
    EXPECT_FLOAT_EQ(scope.GetThickness(), 2.5f);
    EXPECT_EQ(scope.GetLineColour().getARGB(), 0xffffffffu);
    // Six digits give an opaque colour, eight carry their alpha in front, and unreadable text
    // turns the line transparent.
    for (const auto& [text, colour] : {std::pair{"336699", 0xff336699u}, std::pair{"80336699", 0x80336699u},
                                       std::pair{"nonsense", 0x00ffffffu}}) {
        CallSlot<void(const std::string&)>(scope, "SetLineColor", std::string(text));
        EXPECT_EQ(scope.GetLineColour().getARGB(), colour) << text;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
