// A filter grid of 500 values (a filter category of the preset browser, detached from a database):
// filled from its filter set, laid out in six columns and painted into an image, once with its
// items made and once refilled with other values (the items kept). The reference makes, places and
// paints 500 bare juce::ToggleButtons the same way. Goal: the grid within 16 ms. The refill without
// painting gives the grid's own share.

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"

#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Velmara::JuceVelmaraLib::FilterSet;
using Velmara::JuceVelmaraLib::SimpleFilledComponent;
using Velmara::JuceVelmaraLib::SmartFilledComponent;

constexpr int kValues = 500;
constexpr int kWidth = 960;
constexpr int kPerRow = 6;
constexpr int kItemHeight = 30;

std::vector<std::string> Values(const std::string& prefix)
{
    std::vector<std::string> values;
    for (int i = 0; i < kValues; ++i)
        values.push_back(prefix + " " + std::to_string(i));
    return values;
}

std::unique_ptr<SmartFilledComponent> MakeGrid()
{
    SimpleFilledComponent::Attributes attributes;
    attributes.itemHeight = kItemHeight;
    attributes.perRow = kPerRow;
    attributes.padding = 4;
    attributes.itemBackground = 0xFF303030;
    attributes.itemActive = 0xFF3070C0;
    auto grid = std::make_unique<SmartFilledComponent>("Bench Grid", attributes);
    grid->setSize(kWidth, kItemHeight);
    grid->SetTextColour(juce::Colours::white);
    grid->MarkInitialised();
    return grid;
}

// Into a cleared image of the component's size, kept from one paint to the next as a window's
// buffer is: the allocation of 11 MB is no part of a grid's cost.
void Paint(juce::Component& component)
{
    static juce::Image image;
    if (image.getWidth() != component.getWidth() || image.getHeight() != component.getHeight())
        image = juce::Image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    else
        image.clear(image.getBounds());
    juce::Graphics g(image);
    component.paintEntireComponent(g, false);
    benchmark::DoNotOptimize(image.getPixelAt(1, 1));
}

void BM_FilterGridFillLayoutPaint(benchmark::State& state)
{
    FilterSet set({.label = "Bench"}, nullptr);
    set.SetValues(Values("Value"));
    set.Toggle("Value 7", true, false);
    for (auto _ : state) {
        auto grid = MakeGrid();
        grid->SetFilterSet(&set);
        Paint(*grid);
        grid->SetFilterSet(nullptr);
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}

// Items kept, refilled with other values and laid out; painted with the argument 1, without it the
// grid's own share.
void BM_FilterGridRefill(benchmark::State& state)
{
    const bool paint = state.range(0) != 0;
    FilterSet set({.label = "Bench"}, nullptr);
    const std::vector<std::string> first = Values("Value"), second = Values("Other");
    auto grid = MakeGrid();
    grid->SetFilterSet(&set);
    bool flip = false;
    for (auto _ : state) {
        set.SetValues((flip = !flip) ? second : first);
        grid->Fill(set.Values(), false, true);
        if (paint)
            Paint(*grid);
        benchmark::DoNotOptimize(grid->getHeight());
    }
    grid->SetFilterSet(nullptr);
}

void BM_BareToggleButtonsReference(benchmark::State& state)
{
    const std::vector<std::string> values = Values("Value");
    for (auto _ : state) {
        juce::Component parent;
        std::vector<std::unique_ptr<juce::ToggleButton>> buttons;
        const int itemWidth = (kWidth - (kPerRow - 1) * 4) / kPerRow;
        for (int i = 0; i < kValues; ++i) {
            auto button = std::make_unique<juce::ToggleButton>(values[static_cast<std::size_t>(i)]);
            button->setBounds((i % kPerRow) * (itemWidth + 4), (i / kPerRow) * (kItemHeight + 4), itemWidth,
                              kItemHeight);
            parent.addAndMakeVisible(*button);
            buttons.push_back(std::move(button));
        }
        parent.setSize(kWidth, (kValues / kPerRow + 1) * (kItemHeight + 4));
        Paint(parent);
        state.PauseTiming();
        buttons.clear();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_FilterGridFillLayoutPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterGridRefill)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareToggleButtonsReference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
