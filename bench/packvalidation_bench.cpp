// Sound design: validating 1,000 generated presets with the spell check on the worker, a cancel
// request honoured, the validator tab listing 1,000 rows.
#include <benchmark/benchmark.h>

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignFakes.h"

#include <chrono>
#include <future>
#include <string>
#include <vector>

// Validation

namespace {

namespace Fakes = Velmara::JuceVelmaraLib::SoundDesignManager::Testing;
using Velmara::JuceVelmaraLib::PresetData;
using Velmara::JuceVelmaraLib::PresetDataId;
using Velmara::JuceVelmaraLib::ValidationResults;
using namespace Velmara::JuceVelmaraLib::SoundDesignManager;

// Measures a full validation of a generated pack on a worker, the delay from a cancel request to
// the worker's end, and the refresh and paint of a tab over 1,000 issues. The first two share one
// pack, built on first use; each makes its own controller on the pack's manager, loads the pack by
// name, starts the task and waits for the worker. The third uses no pack: it puts made-up issues
// into a controller and calls the tab's finish handler itself.
constexpr int kPresetCount = 1000;

// Comments of eight words drawn from a designer's vocabulary and one of twenty recurring
// misspellings each.
std::string Comment(int index)
{
    static const std::vector<std::string> kWords{
        "warm",   "bright",  "pad",    "lead",     "bass",     "with",    "slow",    "attack",
        "long",   "release", "deep",   "soft",     "evolving", "texture", "shimmer", "gentle",
        "analog", "wide",    "stereo", "filter",   "sweep",    "dark",    "punchy",  "clean",
        "rich",   "airy",    "glassy", "metallic", "hollow",   "lush"};
    static const std::vector<std::string> kMisspelled{
        "relase", "atack", "shimer", "brigth", "evolvng", "textur",  "sofft", "wram", "filtr", "swep",
        "punchi", "stero", "anlog",  "glasy",  "holow",   "metalic", "lusch", "aery", "cleen", "ritch"};
    std::string comment = "A";
    // 13 shares no factor with 30, so the eight words of one comment all differ. Index 0 picks
    // entries 0, 13, 26, 9, 22, 5, 18 and 1, giving "A warm texture glassy release punchy with
    // stereo bright relase." The words repeat every 30 presets and the misspelling every 20, so
    // whole comments repeat every 60. The literals 30 and 20 must match the list sizes, or the
    // index can run past the end.
    for (int k = 0; k < 8; ++k)
        comment += " " + kWords[static_cast<std::size_t>((index * 7 + k * 13) % 30)];
    return comment + " " + kMisspelled[static_cast<std::size_t>(index % 20)] + ".";
}

// A pack of generated presets with commented, named factory presets, written once.
struct GeneratedPack {
    GeneratedPack()
    {
        auto owned = std::make_unique<Fakes::FakePackBrowser>(folder.Path().string());
        for (int i = 0; i < kPresetCount; ++i) {
            PresetData preset;
            preset.id = PresetDataId("Bench Pack", "Preset " + std::to_string(i), "Pad", "Designer");
            preset.id.comment = Comment(i);
            preset.id.isFactory = true;
            preset.parameters["Cutoff"] = 0.5f;
            owned->AddPreset("Bench Pack", preset, folder.Path() / (preset.id.name + ".preset"));
        }
        // The browser is filled before this move, since the manager owns it from here and the
        // local pointer is left null.
        manager.SetPresetBrowserController(std::move(owned));
    }
    // Declared before the manager so that it is destroyed after it: the preset paths handed to the
    // browser lie in this folder.
    Velmara::Testing::TempFolder folder;
    Fakes::SoundDesignPresetManager manager;
};

GeneratedPack& Pack()
{
    // Built on the first call, which both callers make before their timing starts, and shared by
    // every later run.
    static GeneratedPack pack;
    return pack;
}

// Signals the first preset validated, so the cancel is requested while the validation runs.
class SignallingController : public SoundDesignerModeController {
public:
    using SoundDesignerModeController::SoundDesignerModeController;
    void OnPresetValidated(const ValidationResults&, const ValidationResults&, const PresetData&) override
    {
        // Only the first call sets the promise; a second set_value would throw std::future_error.
        if (++validated == 1)
            started.set_value();
    }
    int validated = 0;
    std::promise<void> started;
};

void BM_ValidatePackWithSpellCheck(benchmark::State& state)
{
    SoundDesignerModeController controller(&Pack().manager, 0);
    // An error set before the loop makes the loop run no iterations, so no time is reported for a
    // validation without spelling.
    if (controller.GetSpellChecker() == nullptr)
        state.SkipWithError("no dictionaries");
    controller.LoadPack("Bench Pack");
    for (auto _ : state) {
        controller.RunTask([&] { controller.ValidatePack(); }, true);
        // The task refers to the local controller, so the worker must end before the iteration
        // goes on to complete the task.
        controller.WaitForWorker();
        controller.CompleteFinishedTask();
    }
    state.counters["presets"] = kPresetCount;
    state.counters["warnings"] = controller.GetWarnings().GetIssueCount();
}
// Real time is used because the work happens on the worker, and the CPU time of the waiting main
// thread would miss it.
BENCHMARK(BM_ValidatePackWithSpellCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the cancel request to the worker's end.
void BM_CancelValidation(benchmark::State& state)
{
    for (auto _ : state) {
        // A new controller for each iteration brings a new promise, which can be set only once.
        // Building it and loading the pack stay outside the measured time.
        SignallingController controller(&Pack().manager, 0);
        controller.LoadPack("Bench Pack");
        controller.RunTask([&] { controller.ValidatePack(); }, true);
        // Blocks until one preset has been validated, so the pack must hold at least one.
        controller.started.get_future().wait();
        const auto start = std::chrono::steady_clock::now();
        controller.RequestCancel();
        // Also needed before the controller goes out of scope, as the worker uses its counter and
        // promise.
        controller.WaitForWorker();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Rejects a run in which the validation did not end as cancelled, for instance because it
        // finished before the request took effect.
        if (controller.GetMessage() != "Validation cancelled")
            state.SkipWithError("not cancelled");
    }
}
BENCHMARK(BM_CancelValidation)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

// Validator tab

#include "bench/JuceBenchmarkMain.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"

#include <memory>

namespace {

namespace SD = Velmara::JuceVelmaraLib::SoundDesignManager;

// 1,000 issues: 50 of each of 20 error codes, every one with its preset copy.
Velmara::JuceVelmaraLib::ValidationResults ThousandIssues()
{
    Velmara::JuceVelmaraLib::ValidationResults results;
    for (int i = 0; i < 1000; ++i) {
        Velmara::JuceVelmaraLib::ValidationIssue issue;
        issue.code = i % 20;
        issue.message = "Preset " + std::to_string(i) + " breaks the guideline " + std::to_string(issue.code);
        issue.path = "/presets/Bench Pack/Preset " + std::to_string(i);
        issue.preset.id = Velmara::JuceVelmaraLib::PresetDataId("Bench Pack", "Preset " + std::to_string(i),
                                                                "Keys", "Designer");
        // Issues are grouped by code: issue 41 goes under code 1, after issues 1 and 21.
        results.issues[issue.code].push_back(issue);
    }
    return results;
}

// The tab rebuilt after a validation with 1,000 issues and painted once.
void BM_ValidatorTabListsAThousandRows(benchmark::State& state)
{
    SD::SoundDesignerModeController controller(nullptr, 0);
    // Set before the tab is built, so the tab sees the issues from the start. The controller has a
    // null manager, as nothing is loaded or validated here.
    controller.GetErrors() = ThousandIssues();
    SD::TabPresetValidator tab(controller, 1200, 900);
    juce::Image image(juce::Image::ARGB, 1200, 900, true);
    for (auto _ : state) {
        tab.OnTaskFinished(0);
        juce::Graphics g(image);
        tab.paintEntireComponent(g, false);
    }
}
BENCHMARK(BM_ValidatorTabListsAThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv, [] { Velmara::JuceVelmaraLib::AFont::DestroyInstance(); });
}
