// Software repaints at 1000 x 300 pixels of a 32-step sequencer (its grid, steps and overlay over
// 32 vertical bar sliders) and of a 128-bar histogram. Goal: each under 4 ms.

#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kWidth = 1000;
constexpr int kHeight = 300;

// Both ends are included: (1, 2) gives two elements and (2000, 2127) gives 128. A first above last
// gives an empty string.
std::string ParamList(int first, int last)
{
    std::string list;
    for (int id = first; id <= last; ++id)
        list += R"(<multiple_params param=")" + std::to_string(id) + R"("/>)";
    return list;
}

// The sliders are nested inside the sequencer's element, after its own parameters 1 and 2. Each is
// 27 wide at a pitch of 31, which leaves gaps of 4: step 0 covers 4 to 31, step 1 starts at 35,
// and step 31 covers 965 to 992, inside the width of 1000. Step i is bound to parameter 1000 + i.
std::string SequencerGui()
{
    std::string steps;
    for (int i = 0; i < 32; ++i)
        steps +=
            R"(<knob title="S)" + std::to_string(i) + R"(" x=")" + std::to_string(31 * i + 4) +
            R"(" y="0" w="27" h="300" style="kVerticalBar" fg-color="ff4fa3e0" bg-color="ff202830" param=")" +
            std::to_string(1000 + i) + R"("/>)";
    return R"(<step-sequencer title="W" x="0" y="0" w="1000" h="300" max-step="32" min-step="1" link="0" )"
           R"(accent="0" horizontal-grid="32" vertical-grid="4" grid-color="ff808080" current-color="ffffffff">)" +
           ParamList(1, 2) + steps + "</step-sequencer>";
}

// The parameter list has to stay as long as bars-count: 2000 to 2127 are 128 ids, one for each
// bar.
std::string HistogramGui()
{
    return R"(<histogram title="H" x="0" y="0" w="1000" h="300" bars-count="128" fg-color="ff4fa3e0">)" +
           ParamList(2000, 2127) + "</histogram>";
}

// Both widgets built once from one GUI file, each step and bar at its own height.
struct ShownEditors {
    ShownEditors()
    {
        // The ids added here are the ones the two GUI strings refer to; a change of an id or a
        // count there needs the same change here.
        model.Add(1, 0, 0.75f);
        model.Add(2, 0, 0.3f);
        // The steps rise from 0 to 0.875 by eighths and start again every 8 steps.
        for (int i = 0; i < 32; ++i)
            model.Add(1000 + i, 0, static_cast<float>(i % 8) / 8.0f);
        // The bars fall as 1, 1/2, 1/3 down to 1/16 and start again every 16 bars.
        for (int i = 0; i < 128; ++i)
            model.Add(2000 + i, 0, 1.0f / static_cast<float>(i % 16 + 1));
        root.setSize(kWidth, 2 * kHeight);
        // One GUI file holds the editors as well as the sliders, so both sets of components are
        // registered before it is built.
        RegisterSmallEditorComponents(builder.GetFactory());
        RegisterClassicSliderComponents(builder.GetFactory());
        const std::string gui =
            folder.WriteFile("gui.xml", DeclarativeUI::Testing::GuiFile("<components>" + SequencerGui() +
                                                                        HistogramGui() + "</components>"));
        if (builder.BuildUI(gui)) {
            sequencer = builder.FindComponent("W");
            histogram = builder.FindComponent("H");
        }
    }

    // The builder refers to the root and the model, which therefore come before it and outlive it.
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    juce::Component* sequencer = nullptr;
    juce::Component* histogram = nullptr;
    juce::Image image{juce::Image::ARGB, kWidth, kHeight, true};
};

// The widgets are built at the first call, which comes from a running benchmark and so after main
// has started; both benchmarks then share them and the image.
ShownEditors& Shown()
{
    static ShownEditors shown;
    return shown;
}

// A null component means that the build failed or that the title was not found, and the run is
// reported as an error instead of being timed. The image is shared by both widgets, so it is
// cleared before every paint, within the measured time.
void Repaint(benchmark::State& state, juce::Component* component)
{
    if (component == nullptr) {
        state.SkipWithError(("the widgets did not build: " + Shown().builder.GetLastError()).c_str());
        return;
    }
    juce::Image& image = Shown().image;
    for (auto _ : state) {
        image.clear(image.getBounds());
        juce::Graphics g(image);
        // The component is drawn with its own top left corner at the image's origin, so its place
        // in the root does not matter.
        component->paintEntireComponent(g, false);
        benchmark::DoNotOptimize(image.getPixelAt(500, 150));
    }
}

void BM_RepaintOf32StepSequencer(benchmark::State& state)
{
    Repaint(state, Shown().sequencer);
}
BENCHMARK(BM_RepaintOf32StepSequencer)->Unit(benchmark::kMillisecond);

void BM_RepaintOf128BarHistogram(benchmark::State& state)
{
    Repaint(state, Shown().histogram);
}
BENCHMARK(BM_RepaintOf128BarHistogram)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
