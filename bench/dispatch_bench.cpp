// One click-and-drag sweep across a row of 64 faders: a press on the first, one drag event over
// each fader (each one handed the press, so it jumps to the pointer) and the release, for both
// slider families. The bare reference presses and releases each fader directly at the same
// points, without the selector finding and handing over. Goal: a sweep under 1 ms.

#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;
using Velmara::JuceVelmaraLib::Testing::MouseAt;

constexpr int kFaders = 64;
constexpr int kWidth = 20;
constexpr int kHeight = 100;

const char* const kFaderElements[] = {
    R"(<knob title="F%d" x="%d" y="0" w="20" h="100" param="%d" style="kVerticalFader" fader-cursor-size="10"/>)",
    R"(<slider title="F%d" x="%d" y="0" w="20" h="100" param="%d" type="fader" fader-size="10"/>)",
};

std::string RowGui(const char* element)
{
    std::string faders;
    std::string children;
    for (int i = 0; i < kFaders; ++i) {
        faders += juce::String::formatted(element, i, kWidth * i, i + 1).toStdString();
        children += R"(<child component="F)" + std::to_string(i) + R"("/>)";
    }
    return R"(<components><smartcomponent title="Row" x="0" y="0" w=")" + std::to_string(kFaders * kWidth) +
           R"(" h="100">)" + faders + R"(</smartcomponent></components><actions><click_and_drag_selector
           title="CD" parent-name="Row">)" +
           children + "</click_and_drag_selector></actions>";
}

struct FaderRow {
    explicit FaderRow(const char* element)
    {
        root.setSize(kFaders * kWidth, kHeight);
        for (int id = 1; id <= kFaders; ++id)
            model.Add(id);
        RegisterClassicSliderComponents(builder.GetFactory());
        RegisterSliderComponents(builder.GetFactory());
        RegisterUIActions(builder.GetActionFactory());
        const std::string gui = folder.WriteFile("gui.xml", DeclarativeUI::Testing::GuiFile(RowGui(element)));
        built = builder.BuildUI(gui);
        for (int i = 0; built && i < kFaders; ++i)
            faders.push_back(builder.FindComponent("F" + std::to_string(i)));
    }
    // The pointer over fader i, at a height that changes from one sweep to the next.
    juce::Point<float> Over(int i, int sweep) const
    {
        return {static_cast<float>(kWidth * i + kWidth / 2),
                static_cast<float>((i * 7 + sweep * 13) % kHeight)};
    }
    void Sweep(int sweep)
    {
        DeclarativeUI::SmartComponent& first = *faders.front();
        const juce::Point<float> press = Over(0, sweep);
        first.mouseDown(MouseAt(first, press.x, press.y));
        for (int i = 1; i < kFaders; ++i) {
            const juce::Point<float> at = Over(i, sweep);
            first.mouseDrag(MouseAt(first, at.x, at.y, press.x, press.y));
        }
        const juce::Point<float> last = Over(kFaders - 1, sweep);
        first.mouseUp(MouseAt(first, last.x, last.y, press.x, press.y));
    }
    void PressEachDirectly(int sweep)
    {
        for (int i = 0; i < kFaders; ++i) {
            const juce::Point<float> at = Over(i, sweep) -
                                          faders[static_cast<std::size_t>(i)]->getPosition().toFloat();
            faders[static_cast<std::size_t>(i)]->mouseDown(
                MouseAt(*faders[static_cast<std::size_t>(i)], at.x, at.y));
            faders[static_cast<std::size_t>(i)]->mouseUp(
                MouseAt(*faders[static_cast<std::size_t>(i)], at.x, at.y));
        }
    }
    void ForgetWrites()
    {
        for (auto& [id, parameter] : model.parameters)
            parameter.writes.clear();
    }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    std::vector<DeclarativeUI::SmartComponent*> faders;
    bool built = false;
};

template <typename Run>
void Measure(benchmark::State& state, Run run)
{
    FaderRow row(kFaderElements[state.range(0)]);
    if (!row.built) {
        state.SkipWithError(("the row did not build: " + row.builder.GetLastError()).c_str());
        return;
    }
    int sweep = 0;
    for (auto _ : state) {
        run(row, sweep++);
        if (sweep % 256 == 0) {
            state.PauseTiming();
            row.ForgetWrites();
            state.ResumeTiming();
        }
    }
}

// Argument 0: classic faders ("knob"); 1: framework faders ("slider").
void BM_ClickAndDragSweepOf64Faders(benchmark::State& state)
{
    Measure(state, [](FaderRow& row, int sweep) { row.Sweep(sweep); });
}
BENCHMARK(BM_ClickAndDragSweepOf64Faders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BarePressOfEachOf64Faders(benchmark::State& state)
{
    Measure(state, [](FaderRow& row, int sweep) { row.PressEachDirectly(sweep); });
}
BENCHMARK(BM_BarePressOfEachOf64Faders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
