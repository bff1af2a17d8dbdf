// The filter screens' responses and painting. Each response at two points per pixel over 1920
// pixels (3840 frequencies), goal under 1 ms and within twice a plain std::complex<double>
// evaluation of as many second-order sections per frequency; the software repaint of a 1000 x 300
// screen (its response computed again, then painted with its glow), goal under 4 ms.

#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/BiquadScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/EffectScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterAxes.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterResponses.h"

#include "bench/JuceBenchmarkMain.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <benchmark/benchmark.h>

#include <complex>
#include <functional>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr float kFc = 1000.0f;

// One entry of the table that BM_Response picks from by index. The values of `sections` in the
// table are the arguments BM_ComplexSections is run with, so each response has a reference of
// equal size.
struct Screen {
    const char* name;
    int sections;  // second-order sections (or combs) per frequency
    std::function<void(Frequencies, Response)> response;
};

// Built on the first call and kept until the program ends, so the reference BM_Response holds to
// an entry stays valid. The lambdas capture nothing: kFc is a compile-time constant.
const std::vector<Screen>& Screens()
{
    static const std::vector<Screen> screens{
        {"multimode eLP36", 3,
         [](Frequencies f, Response o) {
             MultiModeBiquadResponse(3, BiquadKind::LowPass, 2, kFc, 2.0f, f, o);
         }},
        {"sev", 1, [](Frequencies f, Response o) { SevResponse(false, 0.3f, kFc, 0.5f, f, o); }},
        {"rk20", 1, [](Frequencies f, Response o) { Rk20Response(1, kFc, 2.0f, f, o); }},
        {"surgeon", 2, [](Frequencies f, Response o) { SurgeonResponse(3, 30.0f, kFc, f, o); }},
        {"cluster", 5,
         [](Frequencies f, Response o) { ClusterResponse(ClusterMode::Peak9, 5, 0.5f, kFc, 3.0f, f, o); }},
        {"comb", 1, [](Frequencies f, Response o) { CombResponse(true, 300.0f, 0.7f, f, o); }},
        {"formant", 4, [](Frequencies f, Response o) { FormantResponse(1.0f, 1.0f, 1.5f, f, o); }},
        {"phaser", 1, [](Frequencies f, Response o) { PhaserResponse(8, kFc, f, o); }},
        {"ripple", 1, [](Frequencies f, Response o) { RippleResponse(1500.0f, 0.5f, f, o); }},
        {"rage", 10, [](Frequencies f, Response o) { RageResponse(0.5f, 100.0f, 0.5f, f, o); }},
        {"reverb", 9, [](Frequencies f, Response o) { ReverbResponse(0.3f, 0.8f, kFc, 0.5f, f, o); }},
    };
    return screens;
}

// 3840 frequencies over the three decades from 20 Hz to 20 kHz, about 1280 to a decade. Shared by
// the responses and the complex reference, so both are timed on the same input.
const std::vector<float>& Grid()
{
    static const std::vector<float> grid = LogFrequencyGrid(2 * 1920, 20.0f, 20000.0f);
    return grid;
}

void BM_Response(benchmark::State& state)
{
    const Screen& screen = Screens()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(screen.name);
    std::vector<float> out(Grid().size());
    for (auto _ : state) {
        // Clears what the iteration before wrote, so a response that adds to its output would not
        // grow from one to the next. The fill is part of the measured time.
        std::fill(out.begin(), out.end(), 0.0f);
        screen.response(Grid(), out);
        benchmark::DoNotOptimize(out.data());
    }
}
// The range includes both ends: 0 to 10 are the eleven entries of Screens(). A new entry needs a
// higher upper bound, and an index past the table would read outside the vector.
BENCHMARK(BM_Response)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

// The magnitude in dB of `sections` cascaded low-pass biquads 1 / (s^2 + s / Q + 1) at s = jw.
void BM_ComplexSections(benchmark::State& state)
{
    const auto sections = static_cast<int>(state.range(0));
    std::vector<float> out(Grid().size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < Grid().size(); ++i) {
            // The frequency relative to the cutoff: 1000 Hz gives s = j, where s * s + 1 vanishes
            // and only the damping term is left.
            const std::complex<double> s(0.0, static_cast<double>(Grid()[i]) / kFc);
            std::complex<double> h = 1.0;
            // Q is 2 + k, so it differs from section to section. At 1000 Hz each section has the
            // gain Q: one section gives 2, or 6.0 dB, and two give 2 * 3 = 6, or 15.6 dB.
            for (int k = 0; k < sections; ++k)
                h /= s * s + s / (2.0 + k) + 1.0;
            out[i] = static_cast<float>(20.0 * std::log10(std::abs(h)));
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ComplexSections)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(9)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);

// The template parameter hides the struct Screen above: here it is the type of a screen component.
// Size and attributes are set once, ahead of the timed loop.
template <typename Screen>
void Repaint(benchmark::State& state, Screen& screen)
{
    screen.setSize(1000, 300);
    DeclarativeUI::Test::XmlFixture attributes(
        R"(<s fg-color="ff40c0ff" draw-glow="1" draw-shadows="1" default-cutoff-mapping="1"/>)");
    screen.ReadExtraAttributes(attributes.Root(), nullptr, attributes.shared);
    juce::Image image(juce::Image::ARGB, 1000, 300, true);
    for (auto _ : state) {
        // Called in each iteration so that the time covers the response as well as the painting;
        // painting alone would leave the computation out.
        screen.LayoutOwnedChildren();
        juce::Graphics g(image);
        screen.paintEntireComponent(g, false);
    }
}

void BM_SoftwareRepaintMultiMode(benchmark::State& state)
{
    MultiModeBiquadScreen screen("bench", nullptr, {}, false, false);
    // Set before Repaint() lays the screen out, so every timed iteration runs in this mode.
    screen.SetModeByName("eBP24");
    Repaint(state, screen);
}
BENCHMARK(BM_SoftwareRepaintMultiMode)->Unit(benchmark::kMillisecond);

void BM_SoftwareRepaintReverb(benchmark::State& state)
{
    ReverbFilterScreen screen("bench", nullptr, {});
    Repaint(state, screen);
}
BENCHMARK(BM_SoftwareRepaintReverb)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
