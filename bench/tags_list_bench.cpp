// The tag list of 200 tags: its rows made from the tags controller, laid out at the default row
// height (85) and the whole list painted into an image, per iteration. The goal is 16 ms (a frame at
// 60 Hz) for the three together.
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"

#include <benchmark/benchmark.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kTags = 200;
constexpr int kRowHeight = UserPresetsViewBase::kDefaultItemHeight;
constexpr int kListWidth = 300;

void BM_TagsListFillLayOutPaint(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI gui;
    Velmara::Testing::TempFolder folder;
    PresetBrowserController browser(OpenPresetDatabase(folder.Path()), folder.Path() / "presets");
    for (int i = 0; i < kTags; ++i)
        browser.GetModel().AddTag("Tag" + std::to_string(i), "Tag " + std::to_string(i), i, true, "E41D1D");
    TagsListComponent list("Tags", browser);
    list.SetTagIconX(8);
    list.setBounds(0, 0, kListWidth, kTags * kRowHeight);
    juce::Image image(juce::Image::ARGB, kListWidth, kTags * kRowHeight, true);
    for (auto _ : state) {
        list.Rebuild(true);
        juce::Graphics g(image);
        list.paintEntireComponent(g, false);
        benchmark::DoNotOptimize(image.getPixelAt(10, 10));
    }
    state.counters["rows"] = static_cast<double>(list.GetItems().size());
}

BENCHMARK(BM_TagsListFillLayOutPaint)->Unit(benchmark::kMillisecond);

}  // namespace
