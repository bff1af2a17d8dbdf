// A multi-column browser's column of 10,000 rows 20 px high in a 300 x 400 view, built from GUI XML,
// beside a bare juce::ListBox of the same rows in the same run:
// - SetItemCount(10000) and the first paint of the view: goal 20 ms, and at most 3 times the
//   ListBox's first paint;
// - one view (400 px) of scrolling that brings rows not made yet into reach (from the second view
//   to the third), with its paint: goal 4 ms;
// - the counter "views": the row components that exist after it, in views of 20 rows; goal: at
//   most 3.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/testing/TreeBrowser.h"

#include "jucevelmaralib/src/dialogs/IMessagePopup.h"

#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;
namespace UI = DeclarativeUI;

constexpr int kRows = 10'000;
constexpr int kWidth = 300;
constexpr int kViewHeight = 400;
constexpr int kRowHeight = 20;

// A browser whose root holds kRows leaves, "Sound 1" to "Sound 10000".
std::string BrowserGui()
{
    std::string tree;
    for (int row = 1; row <= kRows; ++row)
        tree += (row > 1 ? ";Sound " : "Sound ") + std::to_string(row);
    return UI::Testing::GuiFile(
        "<components>" + Testing::PopupElement("message-popup", kMessagePopupName) +
        R"(<tree-browser title="B" x="0" y="0" w="300" h="400" item-template="Row" tree=")" + tree + R"(">
             <MCBBrowsertextitem title="Row" x="0" y="0" w="300" h="20" text-color="ffffffff"/>
             <MCBBrowserlistcontainer title="L0" x="0" y="0" w="300" h="400"/>
           </tree-browser></components>)");
}

void Paint(juce::Component& view, juce::Image& image)
{
    image.clear(image.getBounds());
    juce::Graphics g(image);
    view.paintEntireComponent(g, false);
    benchmark::DoNotOptimize(image.getPixelAt(10, 10));
}

// The browser built once from its GUI file; its first column is the view.
struct ShownColumn {
    ShownColumn()
    {
        root.setSize(kWidth, kViewHeight);
        Testing::RegisterTreeBrowserElements(builder.GetFactory());
        const std::string gui = folder.WriteFile("gui.xml", BrowserGui());
        if (builder.BuildUI(gui))
            column = dynamic_cast<Testing::TreeBrowser&>(*builder.FindComponent("B")).GetLists().at(0);
    }

    int RowsMade() const
    {
        int made = 0;
        for (int row = 0; row < kRows; ++row)
            made += column->HasRow(row) ? 1 : 0;
        return made;
    }

    Velmara::Testing::TempFolder folder;
    UI::SmartComponent root{"root"};
    UI::Testing::TestBuilder builder{&root};
    MCBBrowserListContainer* column = nullptr;
    juce::Image image{juce::Image::ARGB, kWidth, kViewHeight, true};
};

ShownColumn& Column(benchmark::State& state)
{
    static ShownColumn shown;
    if (shown.column == nullptr)
        state.SkipWithError(("the browser did not build: " + shown.builder.GetLastError()).c_str());
    return shown;
}

void BM_ColumnSetItemCountAndFirstPaint(benchmark::State& state)
{
    ShownColumn& shown = Column(state);
    if (shown.column == nullptr)
        return;
    for (auto _ : state) {
        shown.column->SetItemCount(kRows);
        Paint(*shown.column, shown.image);
    }
    state.counters["views"] = shown.RowsMade() * kRowHeight / static_cast<double>(kViewHeight);
}
BENCHMARK(BM_ColumnSetItemCountAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ColumnScrollOneView(benchmark::State& state)
{
    ShownColumn& shown = Column(state);
    if (shown.column == nullptr)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        shown.column->SetItemCount(kRows);
        shown.column->GetViewport().setViewPosition(0, kViewHeight);
        Paint(*shown.column, shown.image);
        state.ResumeTiming();
        shown.column->GetViewport().setViewPosition(0, 2 * kViewHeight);
        Paint(*shown.column, shown.image);
    }
    state.counters["views"] = shown.RowsMade() * kRowHeight / static_cast<double>(kViewHeight);
}
BENCHMARK(BM_ColumnScrollOneView)->Unit(benchmark::kMillisecond);

// The bare reference: rows painted by the model, one text each.
class SoundRows : public juce::ListBoxModel {
public:
    int getNumRows() override { return kRows; }
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override
    {
        g.fillAll(selected ? juce::Colours::blue : juce::Colours::black);
        g.setColour(juce::Colours::white);
        g.drawText("Sound " + juce::String(row + 1), 0, 0, width, height, juce::Justification::centredLeft);
    }
};

void BM_BareListBoxFirstPaint(benchmark::State& state)
{
    SoundRows rows;
    juce::Image image(juce::Image::ARGB, kWidth, kViewHeight, true);
    for (auto _ : state) {
        juce::ListBox list("Sounds", &rows);
        list.setRowHeight(kRowHeight);
        list.setBounds(0, 0, kWidth, kViewHeight);
        list.updateContent();
        Paint(list, image);
    }
}
BENCHMARK(BM_BareListBoxFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareListBoxScrollOneView(benchmark::State& state)
{
    SoundRows rows;
    juce::Image image(juce::Image::ARGB, kWidth, kViewHeight, true);
    juce::ListBox list("Sounds", &rows);
    list.setRowHeight(kRowHeight);
    list.setBounds(0, 0, kWidth, kViewHeight);
    list.updateContent();
    for (auto _ : state) {
        state.PauseTiming();
        list.getViewport()->setViewPosition(0, kViewHeight);
        Paint(list, image);
        state.ResumeTiming();
        list.getViewport()->setViewPosition(0, 2 * kViewHeight);
        Paint(list, image);
    }
}
BENCHMARK(BM_BareListBoxScrollOneView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
