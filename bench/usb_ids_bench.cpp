// Finding which model each shipped description is for, as the program's start does: the USB ids
// read from the head of each model's param.xml, against the whole file parsed (the reference, what
// the start did before).

#include "declarativecore/ParsedXmlFile.h"
#include "tscc/src/Controller/params/USBParameterLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Descriptions()
{
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TESSARO_RESOURCES_DIR) + "/devices"))
        if (std::filesystem::exists(entry.path() / "param.xml"))
            paths.push_back((entry.path() / "param.xml").string());
    return paths;
}

void BM_UsbIdsOfEveryModel(benchmark::State& state)
{
    const std::vector<std::string> paths = Descriptions();
    for (auto _ : state)
        for (const std::string& path : paths) {
            std::int32_t vendor = -1;
            std::int32_t product = -1;
            benchmark::DoNotOptimize(Velmara::USBParameterLoader::LoadOnlyUsbIds(path, vendor, product));
            benchmark::DoNotOptimize(product);
        }
    state.counters["files"] = static_cast<double>(paths.size());
}

void BM_WholeDescriptionOfEveryModelParsed(benchmark::State& state)
{
    const std::vector<std::string> paths = Descriptions();
    for (auto _ : state)
        for (const std::string& path : paths) {
            const auto parsed = Velmara::JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(path);
            const auto* root = parsed ? parsed->GetDocument().first_node("rootnode") : nullptr;
            benchmark::DoNotOptimize(root != nullptr ? root->first_node("usb") : nullptr);
        }
    state.counters["files"] = static_cast<double>(paths.size());
}

BENCHMARK(BM_UsbIdsOfEveryModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeDescriptionOfEveryModelParsed)->Unit(benchmark::kMicrosecond);

}  // namespace
