// Reading a model's parameter description as the program's start does (LoadDeviceParameters: the
// file parsed, evaluated, each parameter defined and put in the maps), against the file parsed
// alone (the reference).

#include "declarativecore/ParsedXmlFile.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string DescriptionOf(const char* model)
{
    return std::string(TESSARO_RESOURCES_DIR) + "/devices/" + model + "/param.xml";
}

void BM_RackDescriptionLoaded(benchmark::State& state)
{
    const std::string path = DescriptionOf("TSRack16");
    std::size_t count = 0;
    for (auto _ : state) {
        Velmara::USBParameterSet parameters;
        benchmark::DoNotOptimize(parameters.LoadDeviceParameters(path));
        count = parameters.GetDeviceParams().size();
    }
    state.counters["parameters"] = static_cast<double>(count);
}

void BM_RackDescriptionParsed(benchmark::State& state)
{
    const std::string path = DescriptionOf("TSRack16");
    for (auto _ : state) {
        const auto parsed = Velmara::JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(path);
        benchmark::DoNotOptimize(parsed ? parsed->GetDocument().first_node("rootnode") : nullptr);
    }
}

BENCHMARK(BM_RackDescriptionLoaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RackDescriptionParsed)->Unit(benchmark::kMillisecond);

}  // namespace
