// The MIDI configuration files: a user file of one configuration with all 2,080 CC slots and
// 2,000 NRPN slots loaded into the manager and saved back, against a bare rapidxml parse and
// print of the same text in the same run. The goal is below 20 ms for the load and save.
#include "basictools/testing/TestEnvironment.h"
#include "basictools/xml/xml_tools.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace
