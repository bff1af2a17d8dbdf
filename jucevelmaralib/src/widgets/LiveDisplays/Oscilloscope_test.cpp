/*
 * Tests the scope's calculations on literal samples, then the widget built from markup with a
 * stream publisher, a test model and a clock that the tests advance. In the widget tests samples
 * are written to the publisher's ring, the clock sets off the 100 ms retry and the 20 ms tick, and
 * the display, the painted pixels or the samples left in the ring show what the widget did. An
 * untouched ring is the proof that an unbound scope reads nothing.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/Oscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

TEST(ScopeModel, ThePeriodFitsEveryNoteAndIsCapped)
{
    struct Case {
        const char* what;
        std::vector<float> frequencies;
        float period;
    };
    // 100 and 200 Hz repeat together every 10 ms. 10 Hz would need 100 ms and is capped at 80, and
    // without a positive frequency the fallback passed in, 20 ms, comes back.
    const Case cases[] = {
        {"an octave", {100.0f, 200.0f}, 0.01f},
        {"one low note", {10.0f}, 0.08f},
        {"nothing positive", {0.0f, -5.0f}, 0.02f},
        {"none", {}, 0.02f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EstimatePeriod(c.frequencies, 0.02f), c.period, 1e-6) << c.what;
}

TEST(ScopeModel, TheTriggerLevelIsZeroForASignalNearZeroElseTheMiddleOfItsRange)
{
    struct Case {
        const char* what;
        std::vector<float> samples;
        float trigger;
    };
    // Results are fractional sample indices. In the first case the signal rises from -0.0005 at
    // index 1 to 0.0008 at index 2, so zero lies 0.0005 / 0.0013 of the way between them. In the
    // last the middle of -3 and -1 is -2, met halfway on the fall from index 1 to 2.
    const Case cases[] = {
        {"within 0.001: rising through zero", {0.0005f, -0.0005f, 0.0008f, 0.0f}, 1.0f + 0.0005f / 0.0013f},
        {"within 0.001, never rising through zero", {0.0005f, 0.0002f, 0.0f, -0.0008f}, 0.0f},
        {"rising through zero", {-1.0f, -0.5f, 0.5f, 1.0f}, 1.5f},
        {"all positive, rising through the middle", {1.0f, 2.0f, 3.0f, 2.0f}, 1.0f},
        {"all negative, falling through the middle", {-1.0f, -1.0f, -3.0f, -1.0f}, 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TriggerPosition(c.samples, 0), c.trigger, 1e-6) << c.what;
}

TEST(ScopeModel, ResamplingASlowRampFollowsItBetweenSamples)
{
    std::vector<float> ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) * 0.01f;
    std::vector<float> display(20);
    // 40 samples over 20 columns make 2 samples a column, starting at sample 10. Column 5 is
    // sample 20, or 0.20, and column 19 is sample 48, or 0.48.
    ResamplePeriod(ramp, 10.0f, 40, display);
    EXPECT_NEAR(display[0], 0.10f, 1e-5);
    EXPECT_NEAR(display[5], 0.20f, 1e-5);
    EXPECT_NEAR(display[19], 0.48f, 1e-5);
}

TEST(ScopeModel, ASilentStreamDrawsOnceUntilARedrawIsForced)
{
    ScopeModel scope;
    scope.SetSampleRate(44100.0f);
    const std::vector<float> silence(882, 0.0f);
    std::vector<float> display(100);
    std::vector<bool> drawn;
    // The first round draws because nothing has been shown yet, and the forced one draws once
    // without making the round after it draw.
    for (const bool force : {false, false, false, true, false}) {
        scope.ConsumeShown();
        for (int block = 0; block < 3; ++block)
            scope.Append(silence.data(), static_cast<int>(silence.size()));
        drawn.push_back(scope.Process(display, true, force));
    }
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, false, true, false}));
}

class OscilloscopeTest : public Testing::LiveDisplaysTest {
protected:
    OscilloscopeTest()
    {
        model.AddStream(1, stream);
        model.AddFloats(2, {100.0f, 200.0f});
        // A plain value, not raw data, for the test that binds it as the frequencies parameter.
        model.AddValue(3, 0.0f);
    }
    // Destroys the components before the stream member, whose record they may still look up.
    ~OscilloscopeTest() override { DestroyComponents(); }

    // The order of the two parameters matters: the widget takes the first as the stream and the
    // second as the frequencies.
    Oscilloscope& BuildScope(const std::string& element = "oscilloscope")
    {
        EXPECT_TRUE(BuildComponents("<" + element + R"( title="O" x="0" y="0" w="200" h="100" zoom="0.5">)" +
                                    R"(<multiple_params param="1"/><multiple_params param="2"/></)" +
                                    element + ">"));
        return Built<Oscilloscope>("O");
    }

    StreamPublisher stream{44100.0f};
};

TEST_F(OscilloscopeTest, TheNotesSetThePeriodAtTheStreamsRate)
{
    Oscilloscope& scope = BuildScope();
    EXPECT_FALSE(scope.IsBound()) << "bound by the retry timer";
    clock.Advance(100);
    EXPECT_TRUE(scope.IsBound());
    EXPECT_FLOAT_EQ(scope.GetZoom(), 0.5f);
    // The values are the same as in the fixture, but the constructor only sizes its buffer from
    // the parameter. The update delivers the floats and the tick after it applies them: 0.01 s x
    // 44100 Hz = 441 samples.
    model.SetFloats(2, {100.0f, 200.0f});
    clock.Advance(20);
    EXPECT_NEAR(scope.GetModel().GetPeriod(), 0.01f, 1e-7);
    EXPECT_EQ(scope.GetModel().GetPeriodSamples(), 441);
}

TEST_F(OscilloscopeTest, ATonePaintsAStillPeriodStartingAtItsRisingZero)
{
    stream.SetSignal(Sine(100.0f, 0.8f));
    Oscilloscope& scope = BuildScope();
    model.SetFloats(2, {100.0f});
    for (int tick = 0; tick < 10; ++tick) {
        // 882 samples are 20 ms at 44100 Hz, so the stream keeps pace with the clock. The scope
        // binds at 100 ms, and the ticks after that fill the display.
        stream.Generate(882);
        clock.Advance(20);
    }
    const std::vector<float>& display = scope.GetDisplay();
    ASSERT_EQ(display.size(), 200u);
    // 200 columns hold one 10 ms period of the tone, so its peak is at column 50 and its trough at
    // column 150.
    EXPECT_NEAR(display[0], 0.0f, 0.02f);
    EXPECT_NEAR(display[50], 0.8f, 0.02f) << "a quarter period in";
    EXPECT_NEAR(display[150], -0.8f, 0.02f);
    const juce::Image image = Paint(scope);
    // The line at column 50: h - h x 0.8 x zoom 0.5 = 30.
    EXPECT_EQ(image.getPixelAt(50, 30).getARGB(), 0xff21dd98u);
}

TEST_F(OscilloscopeTest, AFrequenciesParameterThatIsNoDataOrAMissingOneFailsTheBuild)
{
    EXPECT_THAT(BuildError(R"(<oscilloscope title="O" x="0" y="0" w="200" h="100">)"
                           R"(<multiple_params param="1"/><multiple_params param="3"/></oscilloscope>)"),
                HasSubstr("[Oscilloscope] Paremeter used for frequencies data is not a data."));
    // With a single parameter the build already fails in the factory function, before the
    // constructor looks at the frequencies.
    EXPECT_THAT(BuildError(R"(<oscilloscope title="O" x="0" y="0" w="200" h="100" param="1"/>)"),
                HasSubstr("needs a stream and a frequencies parameter"));
}

TEST_F(OscilloscopeTest, AStreamWithoutARateStaysUnboundAndIsRetried)
{
    stream.Record().sampleRate = 0.0f;
    Oscilloscope& scope = BuildScope();
    stream.Write(std::vector<float>(2000, 0.5f));
    clock.Advance(100);
    EXPECT_FALSE(scope.IsBound());
    EXPECT_EQ(stream.Ring().Available(), 2000);
    // Changing the record sends no model update, so the binding that follows comes from the retry
    // timer.
    stream.Record().sampleRate = 44100.0f;
    clock.Advance(100);
    EXPECT_TRUE(scope.IsBound());
}

TEST_F(OscilloscopeTest, AStreamParameterHoldingTheRecordsAddressIsNeverRead)
{
    model.AddStreamAddress(1, stream);
    Oscilloscope& scope = BuildScope();
    stream.Write(std::vector<float>(2000, 0.5f));
    // Long enough for two retries, neither of which may bind or take a sample.
    clock.Advance(200);
    EXPECT_FALSE(scope.IsBound());
    EXPECT_EQ(stream.Ring().Available(), 2000);
}

TEST_F(OscilloscopeTest, APublisherGoneAfterBindingIsNoLongerRead)
{
    auto gone = std::make_unique<StreamPublisher>(44100.0f);
    // Replaces the fixture's stream under id 1, so that this publisher can be destroyed while the
    // scope is bound to it.
    model.AddStream(1, *gone);
    Oscilloscope& scope = BuildScope();
    clock.Advance(100);
    ASSERT_TRUE(scope.IsBound());
    gone->Write(std::vector<float>(1000, 0.5f));
    gone.reset();
    // The ticks go on with the old key, whose lookup now finds no record, and the model keeps its
    // period.
    clock.Advance(100);
    EXPECT_TRUE(scope.GetModel().GetPeriodSamples() > 0);
}

TEST_F(OscilloscopeTest, LosingTheStreamUnbindsAndANewOneRebinds)
{
    Oscilloscope& scope = BuildScope();
    clock.Advance(100);
    ASSERT_TRUE(scope.IsBound());
    model.SetStreamAvailable(1, false);
    EXPECT_FALSE(scope.IsBound());
    stream.Write(std::vector<float>(1000, 0.5f));
    // Time for several ticks and a retry. The 1000 samples stay in the ring because Bind stopped
    // the tick timer when the stream was lost.
    clock.Advance(100);
    EXPECT_EQ(stream.Ring().Available(), 1000);
    model.SetStreamAvailable(1, true);
    // The clock has not moved since the stream came back, so it is the model update that rebinds.
    EXPECT_TRUE(scope.IsBound());
}

TEST_F(OscilloscopeTest, TheOpenGLScopeBuildsAndPaintsItsLineWithoutAContext)
{
    stream.SetSignal(Sine(100.0f, 0.8f));
    Oscilloscope& scope = BuildScope("opengl_oscilloscope");
    EXPECT_TRUE(scope.UsesOpenGL());
    model.SetFloats(2, {100.0f});
    for (int tick = 0; tick < 10; ++tick) {
        stream.Generate(882);
        clock.Advance(20);
    }
    // Without a context the OpenGL scope paints the same software line, so the pixel matches the
    // one in the plain scope's test.
    EXPECT_EQ(Paint(scope).getPixelAt(50, 30).getARGB(), 0xff21dd98u);
    const ScopeGlow glow = BuildScopeGlow(scope.GetDisplay(), 0.5f, 200, 100, 3.4f);
    EXPECT_EQ(glow.line.size(), 199u);
    EXPECT_EQ(glow.outer.size(), glow.line.size());
    EXPECT_EQ(glow.upper.size(), glow.middle.size());
    // Here a positive sample adds to the mid-height, 50 + 50 x 0.8 x 0.5 = 70, whereas the
    // software line subtracts it and lands at 30.
    EXPECT_NEAR(glow.line[50].y, 50.0f + 50.0f * 0.4f, 1.5f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
