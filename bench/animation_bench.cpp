// One 1 ms tick of an animated layout whose 50 children all glide (the first one hidden, so that
// the others slide one place along the row). Goal: under 0.1 ms.

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/AnimatedLayout/AnimatedLayout.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kChildren = 50;

std::string RowGui()
{
    std::string children;
    std::string items;
    for (int i = 0; i < kChildren; ++i) {
        const std::string name = "I" + std::to_string(i);
        children += R"(<smartcomponent title=")" + name + R"(" x="0" y="0" w="20" h="20"/>)";
        items += R"(<smartcomponent title=")" + name + R"(" time-ms="500" nb-step="10"/>)";
    }
    return R"(<components><smartcomponent title="Row" x="0" y="0" w="1000" h="20">)" + children +
           R"(</smartcomponent></components><actions><animated-layout title="L" component="Row" horizontal="1">)" +
           items + "</animated-layout></actions>";
}

struct GlidingRow {
    GlidingRow()
    {
        root.setSize(1000, 20);
        RegisterUIActions(builder.GetActionFactory());
        const std::string gui = folder.WriteFile("gui.xml", DeclarativeUI::Testing::GuiFile(RowGui()));
        if (builder.BuildUI(gui))
            layout = builder.GetShared().GetRequiredComponentListenerAs<AnimatedLayout>("L");
    }
    // Hides or shows the first child, which sends every other one gliding.
    void Toggle()
    {
        first = !first;
        builder.FindComponent("I0")->setVisible(first);
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    AnimatedLayout* layout = nullptr;
    bool first = true;
};

void BM_AnimatedLayoutTickOf50Children(benchmark::State& state)
{
    GlidingRow row;
    if (row.layout == nullptr) {
        state.SkipWithError(("the layout did not build: " + row.builder.GetLastError()).c_str());
        return;
    }
    for (auto _ : state) {
        if (!row.layout->IsMoving()) {
            state.PauseTiming();
            row.Toggle();
            state.ResumeTiming();
        }
        row.clock.Advance(1);
    }
}
BENCHMARK(BM_AnimatedLayoutTickOf50Children)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
