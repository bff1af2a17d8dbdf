// Modulation editing: a drag move over 64 destinations, opening a quick editor of 8 sources by 8
// destinations, regenerating a 64-point MSEG.
#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditors.h"
#include "jucevelmaralib/src/ModulationQuickEdit/QuickEditComponents.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegenDrawingFeature.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"
#include "jucevelmaralib/src/widgets/Modulation/DraggableModulationContainer.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragDest.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace DragAndDrop {

using namespace Velmara::JuceVelmaraLib;

// The destinations form an 8 x 8 grid of 40-pixel cells that starts one cell in from the left and
// top: destination 0 is at (40, 40) and destination 63 at (320, 320). The grid ends at 360, above
// the source editor at y = 400. The GUI strings repeat these numbers as literals (w="40",
// nb-src="8", nb-dest="64"), so a change here must be made there too.
constexpr int kSources = 8;
constexpr int kDestinations = 64;
constexpr int kCell = 40;

// The column is d % 8 and the row d / 8, each moved on by one cell: destination 10 has column 2
// and row 1, so x = 120 and y = 80. MoveTo repeats this arithmetic to aim the pointer, so the two
// must change together. All the sliders share parameters 5000 and 5001.
std::string DestinationsGui()
{
    std::string gui;
    for (int d = 0; d < kDestinations; ++d) {
        const std::string index = std::to_string(d);
        gui += R"(<modulation_drag_dest title="Dest )" + index + R"(" dest-index=")" + index +
               R"(" source-editor-name="ME" x=")" + std::to_string(kCell * (1 + d % 8)) + R"(" y=")" +
               std::to_string(kCell * (1 + d / 8)) + R"(" w="40" h="40"><slider title="Slider )" + index +
               R"(" param="5000" type="modulation" x="0" y="0" w="40" h="40">)"
               R"(<multiple_params title="mod-amount" param="5001"/></slider></modulation_drag_dest>)";
    }
    return gui;
}

// The title "ME" is the source-editor-name that each destination gives, and the knob titles count
// from 1 ("ME Amount 1" to "ME Amount 8").
std::string EditorGui()
{
    std::string knobs;
    for (int i = 1; i <= kSources; ++i)
        knobs += "<softknob title=\"ME Amount " + std::to_string(i) +
                 R"(" param="9999" x="0" y="0" w="10" h="10"/>)";
    return R"(<source-editor-with-matrix title="ME" x="0" y="400" w="200" h="60" nb-src="8" nb-dest="64" )"
           R"(src-colors="FF000001,FF000002,FF000003,FF000004,FF000005,FF000006,FF000007,FF000008">)"
           R"(<multiple_params title="first-amount" param="1000"/><multiple_params title="first-activated" param="2000"/>)"
           R"(<multiple_params title="current-mod-src" param="3000"/>)" +
           knobs + "</source-editor-with-matrix>";
}

// A container with a source, the matrix source editor and 64 destinations, the source dragging.
struct DragPage {
    DragPage()
    {
        // One amount and one activation per source and destination pair, 512 of each: ids 1000 to
        // 1511 and 2000 to 2511. The ranges stay apart as long as there are at most 1,000 pairs.
        for (int cell = 0; cell < kSources * kDestinations; ++cell) {
            model.Add(1000 + cell, 0, 0.5f);
            model.Add(2000 + cell, 0, 1.0f);
        }
        model.Add(3000, kSources + 1);
        model.Add(5000);
        model.Add(5001, 0, 0.5f);
        model.Add(9999, 0, 0.5f);
        root.setSize(500, 500);
        RegisterModulationWidgetComponents(builder.GetFactory());
        RegisterQuickEditComponents(builder.GetFactory());
        RegisterSliderComponents(builder.GetFactory());
        const std::string gui = folder.WriteFile(
            "gui.xml",
            DeclarativeUI::Testing::GuiFile(
                R"(<components><draggable_modulation_container title="Area" x="0" y="0" w="500" h="500">)"
                R"(<modulation_drag_source title="Lfo" source-index="3" x="0" y="0" w="30" h="20"/>)" +
                EditorGui() + DestinationsGui() + "</draggable_modulation_container></components>"));
        // A failed build leaves source null, which the benchmark checks before it uses the page.
        if (!builder.BuildUI(gui))
            return;
        source = dynamic_cast<ModulationDragSource*>(builder.FindComponent("Lfo"));
        for (int d = 0; d < kDestinations; ++d)
            destinations.push_back(dynamic_cast<ModulationDragDestComponent*>(
                builder.FindComponent("Dest " + std::to_string(d))));
        // The drag does not begin with this event alone: the message loop then runs for 100 ms
        // longer than kDragStartMs, so that a start delayed by that time can happen. The benchmark
        // checks IsDragging() afterwards.
        source->mouseDrag(Event({5, 5}));
        juce::MessageManager::getInstance()->runDispatchLoopUntil(ModulationDragSource::kDragStartMs + 100);
    }
    juce::MouseEvent Event(juce::Point<float> position)
    {
        // The position is relative to the source, which is passed as both the event's component
        // and its originator. The source lies at (0, 0) of the container, so its coordinates equal
        // the container's and MoveTo can pass grid positions unchanged. Moving the source in the
        // GUI would break that.
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                                juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, 0.0f,
                                0.0f, 0.0f, source, source, juce::Time(), {}, juce::Time(), 1, true);
    }
    // One drag move to the centre of destination `target`: the pointer is recorded, every
    // destination hit-tested, and the one entered gets the provisional amount (the one left loses it).
    void MoveTo(int target)
    {
        // The centre of the cell: target 9 has column 1 and row 1, which gives (100, 100) in the
        // cell from 80 to 120.
        const float x = static_cast<float>(kCell * (1 + target % 8) + kCell / 2);
        const float y = static_cast<float>(kCell * (1 + target / 8) + kCell / 2);
        source->mouseDrag(Event({x, y}));
        const juce::DragAndDropTarget::SourceDetails details{juce::var(juce::String()), source, {}};
        ModulationDragDestComponent* hit = nullptr;
        // The loop has no early exit, so each move pays for all 64 hit tests wherever the target
        // lies.
        for (ModulationDragDestComponent* destination : destinations)
            if (source->IsPointerOver(destination))
                hit = destination;
        // A move within the same destination ends here, as neither an exit nor an entry is due.
        // Otherwise the exit comes before the entry, so the old destination has dropped its
        // provisional amount before the new one gets its own. Either side can be null: nothing is
        // left on the first move, and nothing is entered when the pointer is over no destination.
        if (hit == current)
            return;
        if (current != nullptr)
            current->itemDragExit(details);
        if (hit != nullptr)
            hit->itemDragEnter(details);
        current = hit;
    }

    // The builder is given the root and the model, so both are declared before it and outlive it
    // on destruction. The pointers below it refer to components found in the built tree; the page
    // does not delete them.
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    ModulationDragSource* source = nullptr;
    std::vector<ModulationDragDestComponent*> destinations;
    ModulationDragDestComponent* current = nullptr;
};

void BM_DragMoveOver64Destinations(benchmark::State& state)
{
    DragPage page;
    if (page.source == nullptr || !page.source->IsDragging()) {
        state.SkipWithError(("the page did not build or drag: " + page.builder.GetLastError()).c_str());
        return;
    }
    int target = 0;
    for (auto _ : state) {
        page.MoveTo(target);
        // A step of 9 goes one column right and one row down in most cases, and since 9 and 64
        // share no factor, all 64 destinations are visited before one repeats (0, 9, 18, ... 63,
        // 8). Two moves in a row never have the same target, so the early return in MoveTo is not
        // what gets measured.
        target = (target + 9) % kDestinations;
    }
    // A cell's id is 1000 + destination * 8 + source, and 3 is the source-index of "Lfo":
    // destination 9 reads parameter 1075.
    if (page.current != nullptr)  // the amount the last move made: 0.625
        state.counters["provisional"] =
            page.model.parameters.at(1000 + page.current->GetIndex() * kSources + 3).value;
}
BENCHMARK(BM_DragMoveOver64Destinations)->Unit(benchmark::kMillisecond);

}  // namespace DragAndDrop

// Opening a source editor of 8 sources by 8 destinations on a destination that every source
// modulates (8 knobs), and a destination editor on a source that modulates every destination (8
// rows): each reads its cells, binds, lays out and shows. Goal: under 30 ms.
namespace QuickEditorsBench {

using namespace Velmara::JuceVelmaraLib;

constexpr int kSize = 8;
// The id of the matrix's first amount. It must equal the first-amount param written as a literal
// in EditorGui; the 64 cells take ids 1000 to 1063.
constexpr int kAmounts = 1000;

std::string Knobs(const std::string& title)
{
    std::string text;
    for (int i = 1; i <= kSize; ++i)
        text += R"(<softknob title=")" + title + " Amount " + std::to_string(i) +
                R"(" param="9999" x="0" y="0" w="10" h="10"/>)";
    return text;
}

// Each row is a container that holds a text and an amount bar, titled "DE Dest 1 Container", "DE
// Dest 1 Text" and "DE Dest 1 Amount" for the first row. The shared prefix ends in a space, which
// the titles need.
std::string Rows(const std::string& title)
{
    std::string text;
    for (int i = 1; i <= kSize; ++i) {
        const std::string row = title + " Dest " + std::to_string(i) + " ";
        text += R"(<smartcomponent title=")" + row +
                R"(Container" x="0" y="0" w="100" h="20"><smartcomponent title=")" + row +
                R"(Text" x="0" y="0" w="50" h="20"/><softbar title=")" + row +
                R"(Amount" param="9999" x="50" y="0" w="50" h="20"/></smartcomponent>)";
    }
    return text;
}

// Both editors start at the same first-amount id, so they show one matrix from its two sides.
std::string EditorGui()
{
    const std::string sizes = R"( nb-src="8" nb-dest="8" )";
    const std::string colours =
        R"(src-colors="FF000001,FF000002,FF000003,FF000004,FF000005,FF000006,FF000007,FF000008")";
    const std::string amounts = R"(<multiple_params title="first-amount" param="1000"/>)";
    return R"(<components><smartcomponent title="P" x="0" y="0" w="800" h="600">)"
           R"(<source-editor-with-matrix title="SE" x="0" y="0" w="10" h="10")" +
           sizes + colours + ">" + amounts + Knobs("SE") +
           R"(</source-editor-with-matrix><destination-editor-with-matrix title="DE" x="0" y="0" w="100" h="200")" +
           sizes + R"(dest-names="A,B,C,D,E,F,G,H">)" + amounts + Rows("DE") +
           "</destination-editor-with-matrix></smartcomponent></components>";
}

class Owner : public IModulationEditor::OwnerComp {
public:
    explicit Owner(int index) : mIndex(index) {}
    bool IsOwnerHovered() const override { return true; }
    int GetIndex() const override { return mIndex; }
    juce::Rectangle<int> GetDropArea() const override { return {300, 100, 40, 20}; }
    juce::Component* AsComponent() override { return nullptr; }

private:
    int mIndex;
};

struct Editors {
    Editors()
    {
        root.setSize(800, 600);
        model.Add(9999, 0, 0.5f);
        // No cell is zero, so whichever index an owner has, its editor finds all eight connections
        // and has to fill every knob or row.
        for (int id = 0; id < kSize * kSize; ++id)
            model.Add(kAmounts + id, 0, 0.7f);
        RegisterQuickEditComponents(builder.GetFactory());
        RegisterSliderComponents(builder.GetFactory());
        const std::string gui = folder.WriteFile("gui.xml", DeclarativeUI::Testing::GuiFile(EditorGui()));
        if (!builder.BuildUI(gui))
            return;
        source = dynamic_cast<SourceEditorWithMatrix*>(builder.FindComponent("SE"));
        destination = dynamic_cast<DestinationEditorWithMatrix*>(builder.FindComponent("DE"));
    }
    // Opens the editor on the next of two owners (so that every opening binds its widgets anew)
    // and closes it again.
    void Open(IModulationEditor& editor)
    {
        // The flip comes first, so the first opening uses owners[1], with index 4, and the next
        // owners[0], with index 3. Both lie below 8 and so are valid as a source or as a
        // destination.
        next = 1 - next;
        editor.SetOwner(&owners[next]);
        editor.Refresh();
        benchmark::DoNotOptimize(editor.isVisible());
        // Hiding the editor makes the next opening show it again. It runs inside the timed loop,
        // so the figure covers opening and closing.
        editor.setVisible(false);
    }

    // Declared first so that it exists before the widgets are built and is destroyed after them.
    // Nothing here advances it.
    DeclarativeUI::Testing::ManualWidgetClock clock;
    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    SourceEditorWithMatrix* source = nullptr;
    DestinationEditorWithMatrix* destination = nullptr;
    Owner owners[2] = {Owner(3), Owner(4)};
    int next = 0;
};

void BM_OpenSourceEditorOf8By8(benchmark::State& state)
{
    Editors editors;
    if (editors.source == nullptr) {
        state.SkipWithError(("the editor did not build: " + editors.builder.GetLastError()).c_str());
        return;
    }
    for (auto _ : state)
        editors.Open(*editors.source);
    // Reported so that a run that filled fewer than the expected 8 knobs shows up beside its time.
    state.counters["knobs"] = static_cast<double>(editors.source->GetKnobEntries().size());
}
BENCHMARK(BM_OpenSourceEditorOf8By8)->Unit(benchmark::kMicrosecond);

void BM_OpenDestinationEditorOf8By8(benchmark::State& state)
{
    Editors editors;
    if (editors.destination == nullptr) {
        state.SkipWithError(("the editor did not build: " + editors.builder.GetLastError()).c_str());
        return;
    }
    for (auto _ : state)
        editors.Open(*editors.destination);
    state.counters["rows"] = static_cast<double>(editors.destination->GetEntries().size());
}
BENCHMARK(BM_OpenDestinationEditorOf8By8)->Unit(benchmark::kMicrosecond);

}  // namespace QuickEditorsBench

// One amount step on a 64-point MSEG editor with regeneration on: every level morphed, the points
// and segments placed again and all values written back. Goal: under 1 ms.
namespace MsegBench {

using namespace Velmara::JuceVelmaraLib;

// The ids run without a gap: 1 to 128 hold the points' x and y in turn, 129 to 191 the 63
// segments' values, then 192 the count, 193 the regeneration switch and 194 its amount. Since 64
// points have only 63 segments between them, 3 * 64 is the first free id.
constexpr int kMsegSlots = 64;
constexpr int kMsegCountId = 3 * kMsegSlots;
constexpr int kMsegRegenOnId = kMsegCountId + 1;
constexpr int kMsegAmountId = kMsegCountId + 2;

std::string MsegGui()
{
    std::string params;
    // Binds ids 1 to 194 in ascending order; kMsegAmountId must stay the highest id, or the
    // parameters above it would be left out.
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
            // x is spread evenly from 0 at slot 0 to exactly 1 at slot 63, hence the division by
            // 63. Slot 0 uses ids 1 and 2, slot 63 ids 127 and 128.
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
        // The switch is 0 during the build and turned on only now, so it reaches the editor as a
        // change of a parameter already bound.
        model.Set(kMsegRegenOnId, 1.0f);
    }
    // This body runs before any member is destroyed, so the juce member still keeps JUCE up here.
    ~RegeneratingMseg() { ALookAndFeel::DestroyInstance(); }  // the cursors' font, while JUCE runs

    // Must stay the first member: it is then destroyed last, after the components. The benchmark
    // keeps this object in a static, which is destroyed only after main has returned, so it needs
    // its own hold on JUCE.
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
    // The library may call this function several times while it settles the iteration count; the
    // static keeps the build to the first call.
    static RegeneratingMseg mseg;
    if (mseg.editor == nullptr || mseg.editor->GetPointCount() != kMsegSlots) {
        state.SkipWithError(("the editor did not build: " + mseg.builder.GetLastError()).c_str());
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // The amount alternates between 0.75 and 0.25, so consecutive iterations set different
        // values and each brings a real change to regenerate from.
        mseg.model.Set(kMsegAmountId, (step++ % 2 == 0) ? 0.75f : 0.25f);
        benchmark::DoNotOptimize(mseg.editor->GetValues().y[32]);
    }
}
BENCHMARK(BM_MsegRegenerationOf64Points)->Unit(benchmark::kMicrosecond);

}  // namespace MsegBench

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
