// Modulation editing: a drag move over 64 destinations, opening a quick editor of 8 sources by 8
// destinations, regenerating a 64-point MSEG.
#include <benchmark/benchmark.h>

// Drag and drop

// Quick editors

// MSEG regeneration
// One amount step on a 64-point MSEG editor with regeneration on: every level morphed, the points
// and segments placed again and all values written back. Goal: under 1 ms.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegenDrawingFeature.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kMsegSlots = 64;
constexpr int kMsegCountId = 3 * kMsegSlots;
constexpr int kMsegRegenOnId = kMsegCountId + 1;
constexpr int kMsegAmountId = kMsegCountId + 2;

std::string MsegGui()
{
    std::string params;
    for (int id = 1; id <= kMsegAmountId; ++id)
        params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" + std::to_string(id) +
                  R"("/>)";
    return DeclarativeUI::Testing::GuiFile(
        R"(<components><msegregen-envelope title="M" x="0" y="0" w="1000" h="300" segment-color="ff4fa3e0" )"
        R"(max-points="64">)" +
        params + "</msegregen-envelope></components>");
}

// The editor built once over 64 points in a zigzag, regeneration switched on.
struct RegeneratingMseg {
    RegeneratingMseg()
    {
        for (int slot = 0; slot < kMsegSlots; ++slot) {
            model.Add(2 * slot + 1, 0, static_cast<float>(slot) / (kMsegSlots - 1));
            model.Add(2 * slot + 2, 0, slot % 2 == 0 ? 0.2f : 0.8f);
        }
        for (int k = 0; k < kMsegSlots - 1; ++k)
            model.Add(2 * kMsegSlots + 1 + k, 0, 0.5f);
        model.Add(kMsegCountId, kMsegSlots, 1.0f);
        model.parameters[kMsegCountId].name = "EnvelopLastActivePointIndex";
        model.Add(kMsegRegenOnId, 0, 0.0f);
        model.parameters[kMsegRegenOnId].name = "Regen On";
        model.Add(kMsegAmountId, 0, 0.0f);
        model.parameters[kMsegAmountId].name = "Regen Amount";
        root.setSize(1000, 300);
        RegisterEnvelopeEditorComponents(builder.GetFactory());
        if (builder.BuildUI(folder.WriteFile("gui.xml", MsegGui())))
            editor = dynamic_cast<MsegRegenDrawingFeature<BasicMultiPointEnvelopEditor>*>(
                builder.FindComponent("M"));
        model.Set(kMsegRegenOnId, 1.0f);
    }
    ~RegeneratingMseg() { ALookAndFeel::DestroyInstance(); }  // the cursors' font, while JUCE runs

    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    Testing::TestPresetManager presets;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::EnvelopeBuilder builder{&root, model, &presets};
    MsegRegenDrawingFeature<BasicMultiPointEnvelopEditor>* editor = nullptr;
};

void BM_MsegRegenerationOf64Points(benchmark::State& state)
{
    static RegeneratingMseg mseg;
    if (mseg.editor == nullptr || mseg.editor->GetPointCount() != kMsegSlots) {
        state.SkipWithError(("the editor did not build: " + mseg.builder.GetLastError()).c_str());
        return;
    }
    int step = 0;
    for (auto _ : state) {
        mseg.model.Set(kMsegAmountId, (step++ % 2 == 0) ? 0.75f : 0.25f);
        benchmark::DoNotOptimize(mseg.editor->GetValues().y[32]);
    }
}
BENCHMARK(BM_MsegRegenerationOf64Points)->Unit(benchmark::kMicrosecond);

}  // namespace
