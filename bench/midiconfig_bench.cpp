// The MIDI configurations: a user file of one configuration with all 2,080 CC slots and 2,000 NRPN
// slots loaded into the manager and saved back, against a bare rapidxml parse and print of the
// same text in the same run (goal 20 ms); the assignment list's full rebuild over the 2,080 slots
// (goal 50 ms) and one paint of the 30 rows a 600 x 600 view shows (goal 5 ms); the parameter menu
// of "Midi Assign From List" over 7,818 assignable parameters, the rack's count (goal 100 ms).
#include "basictools/testing/TestEnvironment.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/testing/ParameterControllerTestSupport.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"
#include "jucevelmaralib/src/midi/widgets/MidiAssignmentResultList.h"
#include "jucevelmaralib/src/midi/widgets/MidiParamMenu.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;

std::string FullConfiguration()
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode version=\"2\"><midiconfig name=\"Full\" "
        "factory=\"0\">";
    int param = 0;
    for (int channel = 0; channel < MidiAssignmentConfig::kNbChannels; ++channel)
        for (int controller = 0; controller < MidiAssignmentConfig::kNbControllersPerChannel; ++controller)
            text += "<assignment controller=\"" + std::to_string(controller) + "\" paramid=\"" +
                    std::to_string(param++) + "\" min=\"0.25\" channel=\"" + std::to_string(channel) + "\"/>";
    for (int number = 0; number < 2000; ++number)
        text += "<assignment nrpn=\"" + std::to_string(number) + "\" paramid=\"" + std::to_string(param++) +
                "\" channel=\"" + std::to_string(number % 16) + "\"/>";
    return text + "</midiconfig></rootnode>";
}

struct Files {
    Velmara::Testing::TempFolder folder;
    std::string input = folder.WriteFile("input.xml", FullConfiguration());
    std::string output = folder / "tmp/plugin.prefmidi.xml";
};

const Files& SharedFiles()
{
    static const Files files;
    return files;
}

void LoadAndSave(benchmark::State& state)
{
    const Files& files = SharedFiles();
    for (auto _ : state) {
        MidiConfigManager manager;
        manager.SetFiles(
            {.factoryFile = {}, .userFile = files.output, .userFallbackFile = files.output + ".c"});
        if (!manager.LoadMIDIConfigs(files.input, false) || !manager.SaveMIDIConfigs(files.output, false))
            state.SkipWithError("load or save failed");
    }
}
BENCHMARK(LoadAndSave)->Unit(benchmark::kMillisecond);

void BareParseAndPrint(benchmark::State& state)
{
    const std::string text = Velmara::Testing::ReadFile(SharedFiles().input);
    for (auto _ : state) {
        xml_tools::Document document;
        std::string content = text;
        xml_tools::ParseContent(document, content, "input.xml", false);
        benchmark::DoNotOptimize(xml_tools::NodeToString(&document));
    }
}
BENCHMARK(BareParseAndPrint)->Unit(benchmark::kMillisecond);

constexpr int kWidth = 600;
constexpr int kRowHeight = 20;

ResultListAttributes ListAttributes()
{
    ResultListAttributes attributes;
    attributes.font = attributes.fontTitle = "<Sans-Serif>";
    attributes.fontSize = 12.0f;
    attributes.rowHeight = static_cast<float>(kRowHeight);
    attributes.textActiveColour = juce::Colours::white;
    attributes.textHoverColour = juce::Colours::lightgrey;
    attributes.textGreyColour = juce::Colours::grey;
    return attributes;
}

// The list of a configuration with every CC slot assigned, in a 600 x 600 view.
struct ShownList {
    ShownList()
    {
        manager.LoadMIDIConfigs(SharedFiles().input, false);
        manager.SetCurrentMidiConfigName({"Full", false});
        auto made = std::make_unique<MidiAssignmentResultList>(
            "List", ListAttributes(), MidiAssignmentResultList::SliderStyle{}, &manager, nullptr, nullptr);
        list = made.get();
        view.setSize(kWidth, kWidth);
        list->setSize(kWidth, kWidth);
        view.AddOwnedChild(std::move(made));
        view.UpdateAfterChildrenLoading();
        view.setVisible(true);
        list->setVisible(true);
        list->UpdateAfterChildrenLoading();
        view.LayoutOwnedChildren();
    }
    void Paint()
    {
        juce::Graphics g(image);
        view.paintEntireComponent(g, false);
        benchmark::DoNotOptimize(image.getPixelAt(10, 10));
    }
    MidiConfigManager manager;
    ZoomableComponent view{"Zoom", ZoomableSettings{.attachedName = "List"}};
    MidiAssignmentResultList* list = nullptr;
    juce::Image image{juce::Image::ARGB, kWidth, kWidth, true};
};

// Made by the first benchmark that needs it, ended before JUCE shuts down.
std::unique_ptr<ShownList>& ShownListSlot()
{
    static std::unique_ptr<ShownList> shown;
    return shown;
}

ShownList& List()
{
    if (!ShownListSlot())
        ShownListSlot() = std::make_unique<ShownList>();
    return *ShownListSlot();
}

void FullListRebuild(benchmark::State& state)
{
    for (auto _ : state)
        List().list->RebuildRows();
    state.counters["rows"] = List().list->GetRowCount();
}
BENCHMARK(FullListRebuild)->Unit(benchmark::kMillisecond);

void ShownRowsPaint(benchmark::State& state)
{
    List().list->RebuildRows();
    for (auto _ : state)
        List().Paint();
}
BENCHMARK(ShownRowsPaint)->Unit(benchmark::kMillisecond);

// A plain controller for every parameter id, as the library's default controller.
class AssignableParams : public DeclarativeUI::IParameterControllerGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView*) override
    {
        return new DeclarativeUI::Test::FakeParameterController({});
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
};

// The menu is listed and built; the presenter dismisses it at once.
void ParameterMenu(benchmark::State& state)
{
    std::vector<int> ids(7818);
    std::iota(ids.begin(), ids.end(), 0);
    AssignableParams generator;
    int shown = 0;
    SetMenuPresenter([&shown](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        shown = menu.getNumItems();
        return 0;
    });
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseMidiParam(ListAssignableParams(ids, generator), nullptr));
    SetMenuPresenter(nullptr);
    state.counters["items"] = shown;
}
BENCHMARK(ParameterMenu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv, [] { ShownListSlot().reset(); });
}
