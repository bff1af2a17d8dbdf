// Software repaint at 1200 x 800 pixels of a 100-row, 100-step roll holding 10,000 notes (one in
// every cell). Goal: under 8 ms, well inside one 20 ms frame of the view.

#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

// Builds a piano roll once from GUI XML, feeds it six parameters from a model and times its
// repaint into an in-memory image. The XML binds each parameter name to an id, and the model holds
// a value under the same id: plain numbers for 1 to 3, blocks with one float per cell for 4 to 6.
// The size and the row and step counts are written out again in the XML, so a change here must be
// made there too.
constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kRows = 100;
constexpr int kSteps = 100;

std::string Block(float value)
{
    std::string block(static_cast<std::size_t>(kRows * kSteps) * 4, '\0');
    // Fills 40,000 bytes, four for each of the 10,000 cells, with the float in native byte order.
    // The bytes include zeros (1.0f has two), so the block must be passed on with its length,
    // never as a C string.
    for (std::size_t i = 0; i < block.size(); i += 4)
        std::memcpy(block.data() + i, &value, 4);
    return block;
}

std::string RollGui()
{
    const char* names[] = {"IsRunning",      "PositionPointerCurrentStep", "PositionPointerInStep",
                           "SequencerState", "SequencerParam1State",       "SequencerParam2State"};
    std::string list;
    // Ids follow the array order plus one: "IsRunning" is 1 and "SequencerParam2State" is 6.
    // Reordering the names would bind them to the wrong values in the model.
    for (int i = 0; i < 6; ++i)
        list += std::string(R"(<multiple_params title=")") + names[i] + R"(" param=")" +
                std::to_string(i + 1) + R"("/>)";
    return R"(<pianoroll title="R" x="0" y="0" w="1200" h="800" rows-count="100" steps-count="100" )"
           R"(show-param2-as-velocity="1" color-key-rows="1">)" +
           list + "</pianoroll>";
}

struct ShownRoll {
    ShownRoll()
    {
        model.Add(1, 0, 1.0f);
        model.Add(2, 0, 0.5f);
        model.Add(3, 0, 0.25f);
        for (int id = 4; id <= 6; ++id)
            model.AddData(id);
        model.parameters[4].text = Block(1.0f);
        model.parameters[5].text = Block(0.5f);
        model.parameters[6].text = Block(0.8f);
        root.setSize(kWidth, kHeight);
        RegisterPianoRollComponents(builder.GetFactory());
        const std::string gui = folder.WriteFile(
            "gui.xml", DeclarativeUI::Testing::GuiFile("<components>" + RollGui() + "</components>"));
        if (builder.BuildUI(gui))
            roll = builder.FindComponent("R");
        // After a failed build roll is null, the cast gives null too and the updates are skipped;
        // the benchmark then reports the error.
        if (auto* view = dynamic_cast<DeclarativeUI::IParameterView*>(roll))
            for (std::uint32_t id = 1; id <= 6; ++id)
                view->UpdateViewFromModel(id);
    }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    juce::Component* roll = nullptr;
    juce::Image image{juce::Image::ARGB, kWidth, kHeight, true};
};

void BM_RepaintOf100x100StepRollWith10000Notes(benchmark::State& state)
{
    // Being local, it is built on the first run inside main's JUCE setup, not before main, and is
    // kept for later runs.
    static ShownRoll shown;
    if (shown.roll == nullptr) {
        state.SkipWithError(("the roll did not build: " + shown.builder.GetLastError()).c_str());
        return;
    }
    for (auto _ : state) {
        // Clearing gives each repaint the same empty start; it counts towards the measured time.
        shown.image.clear(shown.image.getBounds());
        juce::Graphics g(shown.image);
        shown.roll->paintEntireComponent(g, false);
        benchmark::DoNotOptimize(shown.image.getPixelAt(600, 400));
    }
}
BENCHMARK(BM_RepaintOf100x100StepRollWith10000Notes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
