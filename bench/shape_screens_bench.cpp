// The equalisers' responses at 2 points per pixel over 1920 pixels: the parametric equaliser's
// five biquads against a plain std::complex<double> evaluation of the same sections (goal: under
// 1 ms and within twice the plain one), the multi-band equaliser's five bands (goal: under 1 ms);
// and a parametric equaliser of 1000 x 300 pixels repainted in software with every band boosted
// (goal: under 4 ms).

#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandResponse.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEqResponse.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kPoints = 2 * 1920;

// The points are spaced by equal ratios, as on a logarithmic frequency axis: i = 0 gives 12 Hz, i
// = 1920 about 490 Hz, and the last point stays just under 12 * 1666 = 19992 Hz, because i never
// reaches kPoints.
std::vector<double> Frequencies()
{
    std::vector<double> frequencies;
    for (int i = 0; i < kPoints; ++i)
        frequencies.push_back(12.0 * std::pow(1666.0, static_cast<double>(i) / kPoints));
    return frequencies;
}

// Both parametric benchmarks take their sections from here, so they evaluate identical
// coefficients and their times can be compared directly.
std::vector<ParamEq::Biquad> FiveBands()
{
    return {ParamEq::DesignBand(ParamEq::BandType::LowShelf, 80.0, 6.0, 1.0),
            ParamEq::DesignBand(ParamEq::BandType::Peak, 300.0, -4.0, 2.0),
            ParamEq::DesignBand(ParamEq::BandType::Peak, 1200.0, 9.0, 4.0),
            ParamEq::DesignBand(ParamEq::BandType::Peak, 5000.0, -7.0, 1.5),
            ParamEq::DesignBand(ParamEq::BandType::HighShelf, 12000.0, 3.0, 1.0)};
}

// Evaluates each section at the point z on the unit circle, with numerator and denominator
// multiplied by z², so no division by z is needed; the leading denominator coefficient is taken as
// 1. The sections' responses are multiplied first and a single logarithm is taken at the end,
// which equals the sum of their decibels. The sign is inverted: a magnitude of 2 returns about
// -6.02, so a boost is negative.
double PlainLevel(const std::vector<ParamEq::Biquad>& bands, double f)
{
    // The factor turns f into an angle in radians: 1000 Hz gives about 0.1425.
    const std::complex<double> z = std::polar(1.0, f * 0.00014247585730565955), z2 = z * z;
    std::complex<double> response = 1.0;
    for (const ParamEq::Biquad& b : bands)
        response *= (b.b0 * z2 + b.b1 * z + b.b2) / (z2 + b.a1 * z + b.a2);
    return -20.0 * std::log10(std::abs(response));
}

// One iteration is the whole curve, 3840 calls of LevelDb, so the reported time is per curve and
// not per point. The frequencies and the bands are prepared before the loop and stay out of the
// timing.
void BM_ParamEqResponse(benchmark::State& state)
{
    const std::vector<double> frequencies = Frequencies();
    const std::vector<ParamEq::Biquad> bands = FiveBands();
    for (auto _ : state)
        for (const double f : frequencies)
            benchmark::DoNotOptimize(ParamEq::LevelDb(bands, f));
}
BENCHMARK(BM_ParamEqResponse)->Unit(benchmark::kMicrosecond);

// The loop has the same shape as in BM_ParamEqResponse; only the function under test differs, so
// the ratio of the two times is the ratio of the evaluations.
void BM_ParamEqResponsePlainComplex(benchmark::State& state)
{
    const std::vector<double> frequencies = Frequencies();
    const std::vector<ParamEq::Biquad> bands = FiveBands();
    for (auto _ : state)
        for (const double f : frequencies)
            benchmark::DoNotOptimize(PlainLevel(bands, f));
}
BENCHMARK(BM_ParamEqResponsePlainComplex)->Unit(benchmark::kMicrosecond);

// Unlike the parametric benchmarks, this one also times the mapping of each result to a vertical
// position.
void BM_MultiBandResponse(benchmark::State& state)
{
    const std::vector<double> frequencies = Frequencies();
    const int types[] = {MultiBand::kLowShelf, MultiBand::kPeak, MultiBand::kPeak, MultiBand::kPeak,
                         MultiBand::kHighShelf};
    const MultiBand::GainAxis axis{-15.0f, 15.0f, 300};
    for (auto _ : state)
        for (const double f : frequencies) {
            float product = 1.0f;
            // The bands lie at 400, 800, 1200, 1600 and 2000 for b = 0 to 4. Their magnitudes are
            // linear factors, so they are multiplied, starting from 1, and converted once per
            // point rather than once per band.
            for (int b = 0; b < 5; ++b)
                product *= MultiBand::BandMagnitude(types[b], 100.0f * static_cast<float>(b + 1) * 4.0f, 6.0f,
                                                    0.7f, static_cast<float>(f));
            benchmark::DoNotOptimize(axis.MagnitudeToY(product));
        }
}
BENCHMARK(BM_MultiBandResponse)->Unit(benchmark::kMicrosecond);

// The equaliser built once from its GUI file, every band on and boosted.
struct ShownEqualiser {
    ShownEqualiser()
    {
        std::string params;
        // Every id from 1 to 18 needs both a parameter in the model and an element in the GUI
        // file. For id 9 the element reads <multiple_params title="p9" param="9"/>.
        for (int id = 1; id <= 18; ++id) {
            model.Add(id, 0, 0.7f);
            params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        }
        // These five switch the bands on; the other thirteen parameters keep the 0.7 they were
        // added with.
        for (const int on : {3, 7, 11, 15, 18})
            model.parameters[on].value = 1.0f;
        root.setSize(1000, 300);
        // The factory has to know the param-eq tag before BuildUI reads the file.
        RegisterShapeScreenComponents(builder.GetFactory());
        const std::string gui = folder.WriteFile(
            "gui.xml",
            DeclarativeUI::Testing::GuiFile(
                R"(<components><param-eq title="EQ" x="0" y="0" w="1000" h="300" color="ff40c0ff" )"
                R"(freq-lines="10" draw-glow="1">)" +
                params + "</param-eq></components>"));
        // The pointer stays null when the build fails or when the component titled EQ is of
        // another type; the benchmark tests for that before it paints.
        if (builder.BuildUI(gui))
            editor = dynamic_cast<ParamEQ*>(builder.FindComponent("EQ"));
    }

    // The order of the members matters: the builder is given the root and the model, so it is
    // declared after both and destroyed before them.
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    ParamEQ* editor = nullptr;
    juce::Image image{juce::Image::ARGB, 1000, 300, true};
};

void BM_RepaintParamEq1000x300(benchmark::State& state)
{
    // Google Benchmark may call this function several times while it settles the number of
    // iterations; the static keeps one equaliser for all the calls, built outside the timed loop.
    static ShownEqualiser shown;
    if (shown.editor == nullptr) {
        state.SkipWithError(("the equaliser did not build: " + shown.builder.GetLastError()).c_str());
        return;
    }
    float gain = 0.7f;
    for (auto _ : state) {
        // The value alternates between 0.7 and 0.8, so every repaint follows a real change of
        // parameter 9. The exact comparison of floats holds because gain is only ever set from
        // these two literals.
        gain = gain == 0.7f ? 0.8f : 0.7f;
        shown.model.Set(9, gain);
        // The image has an alpha channel, so without clearing it translucent drawing would pile up
        // from one iteration to the next. The clearing is part of the measured time.
        shown.image.clear(shown.image.getBounds());
        juce::Graphics g(shown.image);
        // Paints the component and its children directly into the image, without a window or the
        // message loop.
        shown.editor->paintEntireComponent(g, false);
        benchmark::DoNotOptimize(shown.image.getPixelAt(500, 150));
    }
}
BENCHMARK(BM_RepaintParamEq1000x300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
