// Sound design: validating 1,000 generated presets with the spell check on the worker, a cancel
// request honoured, the validator tab listing 1,000 rows.
#include <benchmark/benchmark.h>

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignFakes.h"

#include <chrono>
#include <future>

// Validation

namespace {

namespace Fakes = Velmara::JuceVelmaraLib::SoundDesignManager::Testing;
using Velmara::JuceVelmaraLib::PresetData;
using Velmara::JuceVelmaraLib::PresetDataId;
using Velmara::JuceVelmaraLib::ValidationResults;
using namespace Velmara::JuceVelmaraLib::SoundDesignManager;

constexpr int kPresetCount = 1000;

// A pack of generated presets with commented, named factory presets, written once.
struct GeneratedPack {
    GeneratedPack()
    {
        auto owned = std::make_unique<Fakes::FakePackBrowser>(folder.Path().string());
        for (int i = 0; i < kPresetCount; ++i) {
            PresetData preset;
            preset.id = PresetDataId("Bench Pack", "Preset " + std::to_string(i), "Pad", "Designer");
            preset.id.comment = "A warm pad with a slow attack, a bright shimmer and a long relase.";
            preset.id.isFactory = true;
            preset.parameters["Cutoff"] = 0.5f;
            owned->AddPreset("Bench Pack", preset, folder.Path() / (preset.id.name + ".preset"));
        }
        manager.SetPresetBrowserController(std::move(owned));
    }
    Velmara::Testing::TempFolder folder;
    Fakes::SoundDesignPresetManager manager;
};

GeneratedPack& Pack()
{
    static GeneratedPack pack;
    return pack;
}

// Signals the first preset validated, so the cancel is requested while the validation runs.
class SignallingController : public SoundDesignerModeController {
public:
    using SoundDesignerModeController::SoundDesignerModeController;
    void OnPresetValidated(const ValidationResults&, const ValidationResults&, const PresetData&) override
    {
        if (++validated == 1)
            started.set_value();
    }
    int validated = 0;
    std::promise<void> started;
};

void BM_ValidatePackWithSpellCheck(benchmark::State& state)
{
    SoundDesignerModeController controller(&Pack().manager, 0);
    if (controller.GetSpellChecker() == nullptr)
        state.SkipWithError("no dictionaries");
    controller.LoadPack("Bench Pack");
    for (auto _ : state) {
        controller.RunTask([&] { controller.ValidatePack(); }, true);
        controller.WaitForWorker();
        controller.CompleteFinishedTask();
    }
    state.counters["presets"] = kPresetCount;
    state.counters["warnings"] = controller.GetWarnings().GetIssueCount();
}
BENCHMARK(BM_ValidatePackWithSpellCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the cancel request to the worker's end.
void BM_CancelValidation(benchmark::State& state)
{
    for (auto _ : state) {
        SignallingController controller(&Pack().manager, 0);
        controller.LoadPack("Bench Pack");
        controller.RunTask([&] { controller.ValidatePack(); }, true);
        controller.started.get_future().wait();
        const auto start = std::chrono::steady_clock::now();
        controller.RequestCancel();
        controller.WaitForWorker();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (controller.GetMessage() != "Validation cancelled")
            state.SkipWithError("not cancelled");
    }
}
BENCHMARK(BM_CancelValidation)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

// Validator tab
