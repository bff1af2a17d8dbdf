// The spectrum's analysis and drawing. RealFFT transforms of 16384 and 65536 samples (transforms
// per second); a whole hop at 16384 (window, transform, reduction to 1920 points, dB, smoothing),
// goal at least 1,000 per second on one core (a 10 ms hop at 48 kHz needs 100 per stream); the
// software paint of a 1920 x 400 spectrum, goal under 8 ms. The free-phase scope: the capture and
// resampling of a 4,096-sample period into 1,000 columns, goal under 0.2 ms (one 20 ms tick); the
// remanence scope's trail step and software paint of its layers, goal under 5 ms.

#include "jucevelmaralib/src/widgets/LiveDisplays/FreePhaseCapture.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/RealFFT.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceOscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumAnalysis.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveParameterModel.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include "bench/JuceBenchmarkMain.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr float kRate = 48000.0f;

void BM_RealFFT(benchmark::State& state)
{
    const auto size = static_cast<unsigned>(state.range(0));
    RealFFT fft;
    fft.SetSize(size);
    std::vector<float> input(size);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (float& sample : input)
        sample = uniform(random);
    std::vector<float> output(size + 2);
    for (auto _ : state) {
        fft.Forward(input.data(), output.data());
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RealFFT)->Arg(16384)->Arg(65536);

// One hop of new samples per iteration, each completing one frame.
void BM_SpectrumHop(benchmark::State& state)
{
    SpectrumAnalysis analysis({.windowSize = 16384, .hopMs = 10.0f}, 1);
    analysis.SetLayout(1920, SmoothingKernel(2.0f));
    analysis.SetSampleRate(kRate);
    StreamPublisher publisher(kRate, 1 << 16);
    publisher.SetSignal(Mix({Sine(440.0f, 0.5f), Sine(5000.0f, 0.25f)}));
    publisher.Generate(16384);
    analysis.Pull(0, publisher.Ring());
    for (auto _ : state) {
        state.PauseTiming();
        publisher.Generate(static_cast<int>(analysis.GetHop()));
        state.ResumeTiming();
        analysis.Pull(0, publisher.Ring());
        benchmark::DoNotOptimize(analysis.SmoothedLevels(0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpectrumHop);

void BM_SpectrumSoftwarePaint(benchmark::State& state)
{
    StreamPublisher publisher(kRate, 1 << 17);
    publisher.SetSignal(Sweep(20.0f, 20000.0f, 2.0f));
    Testing::LiveParameterModel model;
    model.AddStream(1, publisher);
    Spectrum spectrum("bench", &model, {1}, 4.0f);
    spectrum.setSize(1920, 400);
    DeclarativeUI::Test::XmlFixture attributes(R"(<s spectrum-color="ffff8000" smoothing-width="2"/>)");
    spectrum.ReadExtraAttributes(attributes.Root(), nullptr, attributes.shared);
    spectrum.UpdateAfterChildrenLoading();
    SpectrumAnalysis& analysis = const_cast<SpectrumAnalysis&>(spectrum.GetAnalysis());
    publisher.Generate(16384 * 4);
    analysis.Pull(0, publisher.Ring());
    if (!analysis.HasData(0))
        state.SkipWithError("the sweep gave no curve to paint");
    juce::Image image(juce::Image::ARGB, 1920, 400, true);
    for (auto _ : state) {
        juce::Graphics g(image);
        spectrum.paintEntireComponent(g, false);
    }
    int painted = 0;
    for (int y = 0; y < 400; y += 4)
        painted += image.getPixelAt(960, y).getAlpha() != 0 ? 1 : 0;
    state.counters["painted_rows"] = painted;
}
BENCHMARK(BM_SpectrumSoftwarePaint)->Unit(benchmark::kMillisecond);

// A period of 4,096 samples (48 kHz at 11.71875 Hz) waiting whole each tick.
void BM_FreePhaseCaptureAndResample(benchmark::State& state)
{
    FreePhaseCapture capture;
    capture.SetFrequency(kRate / 4096.0f);
    capture.SetSampleRate(kRate);
    StreamPublisher publisher(kRate, 1 << 14);
    publisher.SetSignal(Mix({Sine(11.71875f, 0.5f), Sine(3000.0f, 0.2f)}));
    std::vector<ScopePoint> points(1000);
    for (auto _ : state) {
        state.PauseTiming();
        publisher.Generate(4096);
        state.ResumeTiming();
        capture.Capture(publisher.Ring());
        ResampleToPoints(capture.GetHeld(), points, 400.0f, 360.0f);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["held"] = static_cast<double>(capture.GetHeld().size());
}
BENCHMARK(BM_FreePhaseCaptureAndResample);

// Every layer full: one tick's trail step over 1000 columns and the paint of its drawn layers.
void BM_RemanenceTrailAndPaint(benchmark::State& state)
{
    DeclarativeUI::Testing::ManualWidgetClock clock;
    StreamPublisher publisher(kRate, 1 << 16);
    publisher.SetSignal(Sine(100.0f, 0.5f));
    Testing::LiveParameterModel model;
    model.AddFloats(1, {100.0f});
    model.AddStream(2, publisher);
    DeclarativeUI::ParametersAttributes parameters;
    parameters.builder = &model;
    parameters.paramIds = {1, 2};
    parameters.paramNames = {"Frequencies", "Stream"};
    RemanenceOscilloscope scope("bench", parameters);
    scope.setSize(1000, 400);
    scope.UpdateAfterChildrenLoading();
    juce::Image image(juce::Image::ARGB, 1000, 400, true);
    for (auto _ : state) {
        publisher.Generate(960);
        clock.Advance(20);
        juce::Graphics g(image);
        scope.paintEntireComponent(g, false);
    }
    state.counters["layer12_points"] = static_cast<double>(scope.GetTrail().Layer(12).size());
}
BENCHMARK(BM_RemanenceTrailAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
