// The new sample browser built from GUI XML over a sample folder written for the run:
// - a bank of 5,000 samples listed and shown in its sample list (rows made, laid out and the
//   list's view painted): goal 100 ms;
// - "LoadNext" from a bank's last sample across 49 empty banks to the next bank's first sample,
//   among 500 banks of which 490 are empty: goal 20 ms; the counter "reached" is 1 when the last
//   step arrived where it should.

#include "jucevelmaralib/src/SampleBrowser/testing/NewSampleBrowserTest.h"

#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;
namespace UI = DeclarativeUI;
namespace fs = std::filesystem;

constexpr int kSamples = 5'000;
constexpr int kBanks = 500;
constexpr int kBankStep = 50;  // every 50th bank holds a sample
constexpr int kSampleParam = 1;

std::string Numbered(const char* prefix, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%04d", prefix, number);
    return text;
}

void Touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "RIFF";
}

// The sample folder of one benchmark: the bank "Big" of 5,000 samples, or banks "Bank0000" to
// "Bank0499" of which every 50th holds a sample, all in "Factory".
enum class Tree { bigBank, manyBanks };

void WriteSampleFolder(const fs::path& root, Tree tree)
{
    if (tree == Tree::bigBank) {
        for (int sample = 0; sample < kSamples; ++sample)
            Touch(root / "Factory" / "Big" / (Numbered("s", sample) + ".wav"));
        return;
    }
    for (int bank = 0; bank < kBanks; ++bank) {
        const fs::path folder = root / "Factory" / Numbered("Bank", bank);
        fs::create_directories(folder);
        if (bank % kBankStep == 0)
            Touch(folder / "only.wav");
    }
}

// The browser built once from its GUI file over its sample folder.
struct BuiltBrowser {
    explicit BuiltBrowser(Tree tree)
    {
        WriteSampleFolder(samples.Path(), tree);
        model.AddSamplePath(kSampleParam);
        Testing::RegisterNewSampleBrowserElements(builder.GetFactory());
        builder.GetShared().samplesProvider = &provider;
        root.setSize(800, 600);
        const std::string gui =
            folder.WriteFile("gui.xml", Testing::NewSampleBrowserGui(Testing::NewSampleBrowserElement()));
        if (builder.BuildUI(gui))
            browser = dynamic_cast<NewSampleBrowser*>(builder.FindComponent("B"));
    }

    void Paint(juce::Component& view)
    {
        image.clear(image.getBounds());
        juce::Graphics g(image);
        view.paintEntireComponent(g, false);
        benchmark::DoNotOptimize(image.getPixelAt(10, 10));
    }

    std::string Path(const std::string& bank, const std::string& file) const
    {
        return (samples.Path() / "Factory" / bank / file).generic_string();
    }

    Velmara::Testing::TempFolder folder;
    Velmara::Testing::TempFolder samples;
    Testing::ParameterModel model;
    Testing::FakeSamplesProvider provider{nullptr, samples.Path().string()};
    UI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    NewSampleBrowser* browser = nullptr;
    juce::Image image{juce::Image::ARGB, 200, 300, true};
};

BuiltBrowser* Built(benchmark::State& state, BuiltBrowser& built)
{
    if (built.browser == nullptr)
        state.SkipWithError(("the browser did not build: " + built.builder.GetLastError()).c_str());
    return built.browser ? &built : nullptr;
}

void BM_ListAndShowBankOf5000Samples(benchmark::State& state)
{
    static BuiltBrowser bigBank(Tree::bigBank);
    BuiltBrowser* built = Built(state, bigBank);
    if (!built)
        return;
    NewSampleList& list = *built->browser->GetSampleList();
    juce::Component& view = *built->builder.FindComponent("B_SampleList_View");
    for (auto _ : state) {
        list.SetRootFolder((built->samples.Path() / "Factory" / "Big").string(), true, true, false);
        built->Paint(view);
    }
    state.counters["rows"] = static_cast<double>(list.GetItemCount());
}
BENCHMARK(BM_ListAndShowBankOf5000Samples)->Unit(benchmark::kMillisecond);

void BM_LoadNextAcross49EmptyBanks(benchmark::State& state)
{
    static BuiltBrowser manyBanks(Tree::manyBanks);
    BuiltBrowser* built = Built(state, manyBanks);
    if (!built)
        return;
    int from = 0;
    for (auto _ : state) {
        state.PauseTiming();
        built->model.SetText(kSampleParam, built->Path(Numbered("Bank", from), "only.wav"));
        built->browser->Show();
        state.ResumeTiming();
        UI::Testing::CallSlot<void()>(*built->browser, "LoadNext");
        // The last bank with a sample is not a start: the step from it would wrap to the first.
        from = (from + kBankStep) % (kBanks - kBankStep);
    }
    state.counters["reached"] = built->browser->GetCurrentBank() == Numbered("Bank", from) ? 1 : 0;
}
BENCHMARK(BM_LoadNextAcross49EmptyBanks)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
