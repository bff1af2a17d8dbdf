// A function editor of 1000 x 300 pixels over a 72-point function, every segment bent: one
// transformation (a vertical mirror, which stores the whole block) plus the editor painted in
// software. Goal: under 4 ms. And the function data block decoded and encoded on its own. Goal:
// at least 100,000 of each a second.

#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ParamDataFunctionEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kWidth = 1000;
constexpr int kHeight = 300;
// The GUI text names this parameter as the literal param="1".
constexpr int kDataParam = 1;

std::vector<FunctionPoint> Zigzag()
{
    std::vector<FunctionPoint> points;
    // The x values run from 0 to exactly 1, as the divisor is the count less one: 71 for 72
    // points. The heights 0.2 and 0.8 lie equally far from 0.5, so a mirror about the middle swaps
    // them and stays in range.
    for (std::size_t i = 0; i < kFunctionBlockPoints; ++i)
        points.push_back({static_cast<float>(i) / (kFunctionBlockPoints - 1), i % 2 == 0 ? 0.2f : 0.8f,
                          i % 2 == 0 ? 6.0f : -6.0f});
    return points;
}

std::string BlockText()
{
    const std::vector<std::uint8_t> bytes = WriteFunctionBlock(Zigzag(), kFunctionBlockSize);
    // The length is passed along because the block is binary: the first point's x of 0 is already
    // a run of zero bytes in a plain float layout, where a C string would end. The string copies
    // the bytes before the vector goes.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The editor built once from its GUI file over the 72-point zigzag.
struct ShownEditor {
    ShownEditor()
    {
        model.AddData(kDataParam);
        // Set before BuildUI(), so the function is already in the parameter when the editor is
        // made.
        model.parameters[kDataParam].text = BlockText();
        root.setSize(kWidth, kHeight);
        RegisterEnvelopeEditorComponents(builder.GetFactory());
        const std::string gui = folder.WriteFile(
            "gui.xml", DeclarativeUI::Testing::GuiFile(
                           R"(<components><paramdata-functioneditor title="F" x="0" y="0" w="1000" h="300" )"
                           R"(points-limit="72"><multiple_params title="function-data" param="1"/>)"
                           R"(</paramdata-functioneditor></components>)"));
        if (builder.BuildUI(gui))
            editor = dynamic_cast<ParamDataFunctionEditor*>(builder.FindComponent("F"));
    }

    // The builder refers to model, presets and root, so it comes after them and is destroyed
    // before them.
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    Testing::TestPresetManager presets;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::EnvelopeBuilder builder{&root, model, &presets};
    // Not owned; null if the build failed or "F" is of another type.
    ParamDataFunctionEditor* editor = nullptr;
    juce::Image image{juce::Image::ARGB, kWidth, kHeight, true};
};

void BM_TransformAndRepaint72PointFunction(benchmark::State& state)
{
    static ShownEditor shown;
    // The count is checked too: an editor that took over fewer points would paint less and give a
    // time that looks too good.
    if (shown.editor == nullptr || shown.editor->GetFunction().Count() != kFunctionBlockPoints) {
        state.SkipWithError(("the editor did not build: " + shown.builder.GetLastError()).c_str());
        return;
    }
    for (auto _ : state) {
        // Mirrors what the iteration before left behind, so the picture alternates between two
        // forms and there is a change to store each time.
        shown.editor->MirrorVertical();
        shown.image.clear(shown.image.getBounds());
        juce::Graphics g(shown.image);
        shown.editor->paintEntireComponent(g, false);
        benchmark::DoNotOptimize(shown.image.getPixelAt(500, 150));
    }
}
BENCHMARK(BM_TransformAndRepaint72PointFunction)->Unit(benchmark::kMillisecond);

void BM_DecodeFunctionBlock(benchmark::State& state)
{
    // Encoded once outside the loop, so that only the decoding is timed.
    const std::vector<std::uint8_t> bytes = WriteFunctionBlock(Zigzag(), kFunctionBlockSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFunctionBlock(bytes.data(), bytes.size()));
    // Makes the library report items per second, which compares directly with the goal: 100,000 a
    // second is 10 microseconds a block.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeFunctionBlock);

void BM_EncodeFunctionBlock(benchmark::State& state)
{
    const std::vector<FunctionPoint> points = Zigzag();
    // The time includes allocating and freeing the returned vector; the points are made once,
    // beforehand.
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteFunctionBlock(points, kFunctionBlockSize));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeFunctionBlock);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
