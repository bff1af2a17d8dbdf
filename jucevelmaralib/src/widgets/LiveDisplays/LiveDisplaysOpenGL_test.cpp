// The live displays drawn through a real OpenGL context (Xvfb with Mesa): the spectrum next to its
// software painting, and every other display drawing without an OpenGL error.

#include "jucevelmaralib/src/widgets/LiveDisplays/CircularBandsViewer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTracer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiFilterScreen.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Oscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceOscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveParameterModel.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// 48000 samples a second makes 960 samples last 20 ms, the step the scope tests use to keep the
// streams level with the clock.
constexpr float kRenderRate = 48000.0f;
// 64 x 48000 / 1024 is 3000 Hz, the exact centre of bin 64 in a 1024-sample window. A period is 16
// samples, so a window holds 64 whole cycles and the peak stays sharp.
constexpr float kRenderTone = 64 * kRenderRate / 1024;

// What the view's components use outlives them: the clock that made their timers, the streams and
// the parameters.
struct LiveSources {
    // Declared first, so destroyed last of these members: the streams and the model go before it.
    DeclarativeUI::Testing::ManualWidgetClock clock;
    StreamPublisher renderedStream{kRenderRate};
    StreamPublisher paintedStream{kRenderRate};
    Testing::LiveParameterModel model;
};

// The order of the bases matters. LiveSources is built before GLViewTest and destroyed after it,
// so the widgets held by the view can still reach their clock, streams and parameters while they
// are torn down.
class LiveDisplaysOpenGL : public LiveSources, public Testing::GLViewTest {
protected:
    LiveDisplaysOpenGL()
    {
        // Both streams carry the same tone, so a rendered and a painted widget can be compared
        // although each reads its own publisher.
        for (StreamPublisher* publisher : {&renderedStream, &paintedStream})
            publisher->SetSignal(Sine(kRenderTone));
        model.AddStream(1, renderedStream);
        model.AddStream(2, paintedStream);
        // RenderedPixels and CapturedAt read the captured frame, so capture has to be on before a
        // test renders.
        renderer.GetState().SetCaptureEnabled(true);
        // This second window takes widgets that must paint in software, apart from the view under
        // the OpenGL context.
        other.setBounds(400, 100, 200, 100);
        other.setVisible(true);
        other.addToDesktop(0);
    }
    // Takes the window off the desktop while the component is still whole; the member itself is
    // destroyed after this body.
    ~LiveDisplaysOpenGL() override { other.removeFromDesktop(); }

    // Reads the attributes and finishes the load as the builder would.
    static void Load(DeclarativeUI::SmartComponent& widget, const std::string& attributes)
    {
        // The attributes are spliced into a <w .../> element, so the string holds bare attributes
        // and may be empty.
        DeclarativeUI::Test::XmlFixture fixture("<w " + attributes + "/>");
        widget.ReadExtraAttributes(fixture.Root(), nullptr, fixture.shared);
        widget.UpdateAfterChildrenLoading();
        widget.InitAfterAllGUILoaded(fixture.shared);
    }
    // Renders a frame and answers how many pixels of the widget's area it covered.
    int RenderedPixels(juce::Rectangle<int> area)
    {
        // The -1 fails the callers' EXPECT_GT checks, so a frame that was not rendered can't pass
        // as an empty one.
        if (!RenderFrame())
            return -1;
        int covered = 0;
        // The right and bottom edges are exclusive: an area of {0, 0, 200, 100} covers x 0 to 199
        // and y 0 to 99, which is 20000 pixels. Partly transparent pixels count as covered.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                covered += CapturedAt(x, y).getAlpha() != 0 ? 1 : 0;
        return covered;
    }
    // Call it after the widget is loaded. Zero samples still advance the clock by 100 ms, so
    // timers run without new audio.
    void ShowAndFeed(int samples)
    {
        Show();
        // Waits for a first frame so that the context is in use before data arrives. A failed
        // assertion leaves just this helper, and the calling test carries on.
        ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
        renderedStream.Generate(samples);
        paintedStream.Generate(samples);
        clock.Advance(100);
    }

    // Labels are off and the grid and highlight lines fully transparent, so that the pixels
    // compared belong to the opaque red curve. Both spectra need the same settings for the
    // comparison to mean anything.
    void Configure(Spectrum& spectrum)
    {
        DeclarativeUI::Test::XmlFixture attributes(
            R"(<s window-size-samples="1024" time-avg-ms="0.01" spectrum-color="ffff0000" min-db="-100")"
            R"( display-amplitude-labels="false" display-frequency-labels="false" grid-color="00000000")"
            R"( bold-lines-highlight-color="00000000"/>)");
        spectrum.ReadExtraAttributes(attributes.Root(), nullptr, attributes.shared);
        spectrum.UpdateAfterChildrenLoading();
        spectrum.InitAfterAllGUILoaded(attributes.shared);
    }

    DeclarativeUI::SmartComponent other{"other"};
    Velmara::Testing::LogCapture log{"gui"};
};

TEST_F(LiveDisplaysOpenGL, TheRenderedCurveMatchesThePaintedOneAtItsPeak)
{
    // The two spectra differ in stream id (1 and 2) and in their parent; size, model and the last
    // argument are the same.
    Spectrum* rendered = Add<Spectrum>(root, {0, 0, 200, 100}, "rendered", &model, std::vector<int>{1}, 4.0f);
    auto painted = std::make_unique<Spectrum>("painted", &model, std::vector<int>{2}, 4.0f);
    other.addAndMakeVisible(*painted);
    painted->setBounds(0, 0, 200, 100);
    Configure(*rendered);
    Configure(*painted);
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    // 6144 samples are six full windows. Both streams are fed the same amount before the clock
    // moves, so both analyses see the same signal when their timers run.
    renderedStream.Generate(1024 * 6);
    paintedStream.Generate(1024 * 6);
    clock.Advance(10);
    ASSERT_TRUE(rendered->GetAnalysis().HasData(0));
    ASSERT_TRUE(RenderFrame());

    juce::Image image(juce::Image::ARGB, 200, 100, true);
    {
        juce::Graphics g(image);
        painted->paintEntireComponent(g, false);
    }
    // The peak's column comes from the widget's own frequency scale, rounded to a whole pixel, so
    // the test doesn't repeat that mapping.
    const int peak = static_cast<int>(std::lround(rendered->FrequencyToPosition(kRenderTone)));
    // The painted pixel is first pinned to opaque red; otherwise two blank images would agree with
    // each other and pass.
    for (const int y : {0, 1}) {
        EXPECT_EQ(image.getPixelAt(peak, y).getARGB(), 0xFFFF0000u) << y;
        EXPECT_EQ(CapturedAt(peak, y).getARGB(), image.getPixelAt(peak, y).getARGB()) << y;
    }
    // Forty pixels to the left of the peak both versions must agree again, which catches a curve
    // that is shifted or too wide.
    EXPECT_EQ(CapturedAt(peak - 40, 1).getAlpha(), image.getPixelAt(peak - 40, 1).getAlpha());
    // Painting the rendered widget in software must leave the curve out, or it would be drawn
    // twice on screen.
    juce::Image underOpenGL(juce::Image::ARGB, 200, 100, true);
    {
        juce::Graphics g(underOpenGL);
        rendered->paintEntireComponent(g, false);
    }
    EXPECT_EQ(underOpenGL.getPixelAt(peak, 1).getAlpha(), 0) << "no software curve under OpenGL";
    // The painted spectrum is owned by this test, not by its parent, so it is detached before its
    // pointer goes out of scope.
    other.removeChildComponent(painted.get());
    EXPECT_TRUE(log.LinesWith("GL_").empty());
}

TEST_F(LiveDisplaysOpenGL, TheLoFiScreenDrawsItsSpectraCurvesAndMarker)
{
    // Id 10 is "freq" at 0.5 of the range 0 to 44100, and id 15 is "post-filter-on", whose 1.0 is
    // above the 0.5 threshold. The -1 entries are unbound: the pre-filter stays off and the
    // post-filter keeps its default position of 0.
    model.AddValue(10, 0.5f, 0.0f, 44100.0f);
    model.AddValue(15, 1.0f);
    auto* screen = Add<LoFiFilterScreen>(root, {0, 0, 200, 100}, "lofi", &model, std::vector<int>{1, 2},
                                         std::array<int, 7>{10, -1, -1, -1, -1, 15, -1});
    Load(*screen, R"(window-size-samples="1024" spectrum-color-1="ffff0000" spectrum-color-2="ff00ff00")");
    ShowAndFeed(4096);
    EXPECT_GT(RenderedPixels({0, 0, 200, 100}), 200);
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
}

TEST_F(LiveDisplaysOpenGL, TheEqualiserSpectrumDrawsItsShapeAndPoints)
{
    // Two normalised values, 0.1 and 0.5, keep the two points apart on the frequency axis.
    model.AddValue(20, 0.1f, 20.0f, 20000.0f);
    model.AddValue(21, 0.5f, 20.0f, 20000.0f);
    EQSpectrum::Roles roles{EQSpectrum::Mode::SimpleHpLp, {1}, {-1}, -1, {20, 21}, -1};
    auto* eq = Add<EQSpectrum>(root, {0, 0, 200, 100}, "eq", &model, roles);
    Load(*eq, R"(window-size-samples="1024")");
    ShowAndFeed(2048);
    EXPECT_GT(RenderedPixels({0, 0, 200, 100}), 100);
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
}

TEST_F(LiveDisplaysOpenGL, TheOpenGLScopeDrawsItsGlow)
{
    model.AddFloats(30, {200.0f});
    auto* scope = Add<OpenGLOscilloscope>(root, {0, 0, 200, 100}, "scope", &model, std::vector<int>{1, 30});
    Load(*scope, "");
    model.SetFloats(30, {200.0f});
    ShowAndFeed(0);
    // Ten rounds of 960 samples with 20 ms each: the stream grows in step with the clock, where
    // one large block would reach the scope at a single moment.
    for (int tick = 0; tick < 10; ++tick) {
        renderedStream.Generate(960);
        clock.Advance(20);
    }
    EXPECT_GT(RenderedPixels({0, 0, 200, 100}), 400);
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
}

TEST_F(LiveDisplaysOpenGL, TheRemanenceScopeTracesItsLayersInsideItsEdgeFades)
{
    model.AddFloats(50, {kRenderTone});
    // The publisher already known as id 1 is registered again as 51. Its 3000 Hz tone equals the
    // value in "Frequencies", so the captured period matches the signal.
    model.AddStream(51, renderedStream);
    DeclarativeUI::ParametersAttributes parameters;
    parameters.builder = &model;
    parameters.paramIds = {50, 51};
    parameters.paramNames = {"Frequencies", "Stream"};
    auto* scope = Add<RemanenceOscilloscope>(root, {0, 0, 200, 100}, "remanence", parameters);
    Load(*scope, "");
    ShowAndFeed(0);
    // Sixteen rounds make 320 ms of signal, giving the trace time to build up several layers.
    for (int tick = 0; tick < 16; ++tick) {
        renderedStream.Generate(960);
        clock.Advance(20);
    }
    // Inside the fades only the traced curves and their glow cover anything.
    EXPECT_GT(RenderedPixels({20, 15, 160, 70}), 600);
    EXPECT_GE(CapturedAt(0, 50).getAlpha(), 250) << "the left fade's opaque edge";
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
    EXPECT_TRUE(log.LinesWith("shader").empty()) << log.Text();
}

TEST_F(LiveDisplaysOpenGL, TheFeedbackTracerDrawsThroughItsShader)
{
    // The data starts flat at 128, the middle of the byte range, and the ramp is set after
    // loading, so the tracer has to follow a change.
    model.AddData(40, std::vector<std::uint8_t>(64, 0x80));
    auto* tracer = Add<FeedbackTracer>(root, {0, 0, 200, 100}, "tracer", &model, 40);
    Load(*tracer, R"(feedback-data-type="byte" line-thickness="4" line-thickness-relative-to-width="false")");
    std::vector<std::uint8_t> ramp(64);
    // The last step is 128 + 2 x 63 = 254, so the ramp rises without wrapping round the byte.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::uint8_t>(128 + 2 * i);
    model.SetBytes(40, ramp);
    ShowAndFeed(0);
    EXPECT_GT(RenderedPixels({0, 0, 200, 100}), 100);
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
    EXPECT_TRUE(log.LinesWith("shader").empty()) << log.Text();
}

TEST_F(LiveDisplaysOpenGL, TheStreamTracerDrawsItsBandAndLine)
{
    // Replaces the tone set by the fixture. The 48000 samples fed below last one second: 50 cycles
    // on the first stream and 2 on the second.
    renderedStream.SetSignal(Sine(50.0f, 0.8f));
    paintedStream.SetSignal(Sine(2.0f, 0.8f));
    auto* tracer = Add<StreamFeedbackTracer>(
        root, {0, 0, 200, 100}, "streams", &model,
        DeclarativeUI::ParamList{{"AudioStream0", "ValStream0"}, {"AudioStream0", "ValStream0"}, {1, 2}},
        StreamFeedbackTracer::Shape{1.0f, 1, 1});
    Load(*tracer, R"(bipolar="1" ValStream0-gradient="true")");
    ShowAndFeed(48000);
    // One more 20 ms after the 100 ms in ShowAndFeed, so that the timers get a further turn before
    // the frame.
    clock.Advance(20);
    EXPECT_GT(RenderedPixels({0, 0, 200, 100}), 1000);
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
}

TEST_F(LiveDisplaysOpenGL, TheCircularBandsFillTheirCurve)
{
    std::vector<int> ids;
    // Ids 50 to 53 are free to reuse, since each test gets a new fixture with its own model.
    for (int id = 50; id < 54; ++id) {
        model.AddValue(id, 0.8f);
        ids.push_back(id);
    }
    auto* viewer = Add<CircularBandsViewer>(
        root, {0, 0, 200, 100}, "bands", &model,
        DeclarativeUI::ParamList{
            {"Band0", "Band1", "Band2", "Band3"}, {"Band0", "Band1", "Band2", "Band3"}, ids},
        4u, 0xFFFF0000u);
    Load(*viewer, "");
    ShowAndFeed(0);
    EXPECT_GT(RenderedPixels({0, 0, 200, 100}), 1000);
    // (100, 50) is the middle of the 200 x 100 widget. A bare outline would leave it blank, so
    // this checks the fill.
    EXPECT_EQ(CapturedAt(100, 50).getAlpha() != 0, true) << "the centre lies inside";
    EXPECT_TRUE(log.LinesWith("GL_").empty()) << log.Text();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
