// A drag step on a 32-point multi-segment envelope editor of 1000 x 300 pixels with every segment
// bent: the point moved (its parameters written), the curve rebuilt and the editor painted in
// software. Goal: under 4 ms (250 steps a second).

#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

// The GUI text in EditorGui() repeats these numbers as literals (max-points 32, w 1000, h 300), so
// a change here has to be made there too.
constexpr int kSlots = 32;
constexpr int kWidth = 1000;
constexpr int kHeight = 300;

std::string EditorGui()
{
    std::string params;
    // Parameters 1 to 64 are the coordinates of the 32 points, 65 to 95 the bends of the 31
    // segments between them, and 96 the index of the last active point.
    for (int id = 1; id <= 3 * kSlots; ++id)
        params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" + std::to_string(id) +
                  R"("/>)";
    return DeclarativeUI::Testing::GuiFile(
        R"(<components><multisegment title="M" x="0" y="0" w="1000" h="300" segment-color="ff4fa3e0" )"
        R"(max-points="32" pretty-alpha="1">)" +
        params + "</multisegment></components>");
}

// The editor built once from its GUI file over 32 points in a zigzag, every segment bent.
struct ShownEditor {
    ShownEditor()
    {
        // Slot 15, the point dragged below, gets x = 15/31 (about 0.48) in parameter 31 and y =
        // 0.8 in parameter 32.
        for (int slot = 0; slot < kSlots; ++slot) {
            model.Add(2 * slot + 1, 0, static_cast<float>(slot) / (kSlots - 1));
            model.Add(2 * slot + 2, 0, slot % 2 == 0 ? 0.2f : 0.8f);
        }
        for (int k = 0; k < kSlots - 1; ++k)
            model.Add(2 * kSlots + 1 + k, 0, 0.7f);
        model.Add(3 * kSlots, kSlots, 1.0f);
        model.parameters[3 * kSlots].name = "EnvelopLastActivePointIndex";
        root.setSize(kWidth, kHeight);
        RegisterEnvelopeEditorComponents(builder.GetFactory());
        const std::string gui = folder.WriteFile("gui.xml", EditorGui());
        if (builder.BuildUI(gui))
            editor = dynamic_cast<BasicMultiPointEnvelopEditor*>(builder.FindComponent("M"));
    }

    // The builder is given the addresses of root and presets and the model itself, so these are
    // declared before it: members are made in this order and destroyed in reverse.
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    Testing::TestPresetManager presets;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::EnvelopeBuilder builder{&root, model, &presets};
    // Not owned. Stays null when the build fails or "M" is of another type, which the benchmark
    // reports as an error.
    BasicMultiPointEnvelopEditor* editor = nullptr;
    juce::Image image{juce::Image::ARGB, kWidth, kHeight, true};
};

void BM_DragStepOn32PointEditor(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count; the build stays outside the timed loop.
    static ShownEditor shown;
    if (shown.editor == nullptr || shown.editor->GetPointCount() != kSlots) {
        state.SkipWithError(("the editor did not build: " + shown.builder.GetLastError()).c_str());
        return;
    }
    BasicMultiPointEnvelopEditor& editor = *shown.editor;
    DraggablePoint& point = editor.GetPoint(15);
    const juce::MouseEvent event = Testing::MouseAt(point, 32.0f, 32.0f);
    // Read once, before the loop: each target is an offset from this fixed centre, so the drag
    // cannot wander off over many iterations.
    const juce::Point<int> centre = editor.GetPointCentre(15);
    int step = 0;
    for (auto _ : state) {
        // Runs from -10 to 9 and starts again (step 25 gives 5 - 10 = -5), so no step repeats the
        // position before it.
        const int offset = (step++ % 20) - 10;
        editor.OnPointDragged(point, 15, centre.x + offset, centre.y + 2 * offset, event);
        shown.image.clear(shown.image.getBounds());
        juce::Graphics g(shown.image);
        editor.paintEntireComponent(g, false);
        benchmark::DoNotOptimize(shown.image.getPixelAt(500, 150));
    }
}
BENCHMARK(BM_DragStepOn32PointEditor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
