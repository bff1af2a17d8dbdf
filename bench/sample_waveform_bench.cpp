// The sample waveform viewer over a 10-minute stereo 48 kHz WAV file (16-bit, written here into a
// temporary folder): the file loaded whole, as a new path loads it on the message thread, and
// reduced to 1920 min/max columns. Goal: under 1 s.
// A zoom step over its 28.8 M samples, reduced again to 1920 columns, beside std::minmax_element
// over the same 1920 ranges. Goal: within 2x the reference.

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWaveformViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplayData.h"

#include "bench/JuceBenchmarkMain.h"

#include <sndfile.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Velmara::JuceVelmaraLib::SampleWaveformViewer;
using Velmara::JuceVelmaraLib::WaveformDisplay;

constexpr int kRate = 48000;
constexpr int kFrames = 10 * 60 * kRate;
constexpr int kColumns = 1920;

// A temporary folder holding the 10-minute file; removed at exit.
class BenchFile {
public:
    BenchFile()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sample-waveform-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        mFolder = pattern;
        Write();
    }
    ~BenchFile() { std::filesystem::remove_all(mFolder); }
    std::string Path() const { return (mFolder / "ten-minutes.wav").string(); }

private:
    // A second of a 440 Hz sine on the left, 220 Hz on the right, block by block.
    void Write() const
    {
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(Path().c_str(), SFM_WRITE, &info);
        if (file == nullptr)
            std::abort();
        std::vector<float> block(2 * kRate);
        for (int frame = 0; frame < kRate; ++frame) {
            block[2 * frame] = static_cast<float>(0.8 * std::sin(2 * M_PI * 440 * frame / kRate));
            block[2 * frame + 1] = static_cast<float>(0.5 * std::sin(2 * M_PI * 220 * frame / kRate));
        }
        for (int second = 0; second < kFrames / kRate; ++second)
            sf_writef_float(file, block.data(), kRate);
        sf_close(file);
    }

    std::filesystem::path mFolder;
};

const BenchFile& File()
{
    static const BenchFile file;
    return file;
}

// The viewer needs a generator; it binds no parameter here.
class NoParameters : public Velmara::JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator {
public:
    Velmara::JuceVelmaraLib::IParameterController* CreateParameterController(
        std::uint32_t, Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent*,
        Velmara::JuceVelmaraLib::DeclarativeUI::IParameterView*) override
    {
        return nullptr;
    }
    void ParameterControllerHook(Velmara::JuceVelmaraLib::IParameterController*, std::int32_t) override {}
};

void BM_WaveformViewerLoadsTenMinutesIntoColumns(benchmark::State& state)
{
    const std::string path = File().Path();
    NoParameters parameters;
    SampleWaveformViewer viewer("bench", &parameters, -1);
    viewer.setSize(kColumns + 1, 200);
    for (auto _ : state) {
        if (!viewer.LoadSampleFile(path))
            state.SkipWithError("the file did not load");
        viewer.LayoutOwnedChildren();
    }
    if (viewer.GetSamples().size() != static_cast<std::size_t>(kFrames) ||
        viewer.GetDisplay().upper.size() != static_cast<std::size_t>(kColumns))
        state.SkipWithError("not every sample or column is there");
    state.counters["samples"] = static_cast<double>(viewer.GetSamples().size());
}

// The samples of one channel of the file, loaded once.
const std::vector<float>& Samples()
{
    static const std::vector<float> samples = [] {
        NoParameters parameters;
        SampleWaveformViewer viewer("samples", &parameters, -1);
        viewer.LoadSampleFile(File().Path());
        return viewer.GetSamples();
    }();
    return samples;
}

void BM_ZoomStepOverTheWholeFile(benchmark::State& state)
{
    const std::vector<float>& samples = Samples();
    WaveformDisplay display;
    for (auto _ : state) {
        ComputeWaveformDisplay(samples, 0.0, 1.0, kColumns + 1, display);
        benchmark::DoNotOptimize(display.upper.data());
    }
    state.counters["columns"] = static_cast<double>(display.upper.size());
}

// The same column ranges through std::minmax_element.
void BM_MinMaxElementReference(benchmark::State& state)
{
    const std::vector<float>& samples = Samples();
    const auto count = static_cast<double>(samples.size());
    const double step = count / (kColumns + 1);
    std::vector<float> upper(kColumns);
    std::vector<float> lower(kColumns);
    for (auto _ : state) {
        for (int u = 0; u < kColumns; ++u) {
            const auto from = static_cast<std::size_t>(std::max(0.0, u * step - 1));
            const auto to = static_cast<std::size_t>(std::min(count - 1, (u + 1) * step));
            const auto [low, high] = std::minmax_element(samples.begin() + from, samples.begin() + to);
            lower[u] = -*low;
            upper[u] = -*high;
        }
        benchmark::DoNotOptimize(upper.data());
        benchmark::DoNotOptimize(lower.data());
    }
}

BENCHMARK(BM_WaveformViewerLoadsTenMinutesIntoColumns)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZoomStepOverTheWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinMaxElementReference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
