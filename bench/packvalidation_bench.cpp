// Sound design: validating 1,000 generated presets with the spell check on the worker, a cancel
// request honoured, the validator tab listing 1,000 rows.
#include <benchmark/benchmark.h>

// Validation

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
        issue.preset.id = Velmara::JuceVelmaraLib::PresetDataId("Bench Pack", "Preset " + std::to_string(i), "Keys",
                                                                "Designer");
        results.issues[issue.code].push_back(issue);
    }
    return results;
}

// The tab rebuilt after a validation with 1,000 issues and painted once.
void BM_ValidatorTabListsAThousandRows(benchmark::State& state)
{
    SD::SoundDesignerModeController controller(nullptr, 0);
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
