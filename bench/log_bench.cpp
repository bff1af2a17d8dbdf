// Cost of log statements that the filter stops, against a bare ordered-map look-up.
#include "basictools/log/CLog.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace {

const char* const kCategories[] = {"description",    "gui",   "internal", "init",  "exit",
                                   "parameters",     "param", "usb",      "state", "preset",
                                   "update_manager", "midi",  "timing"};

// Opens the filter (log in release) with every category above at warning, so that a debug
// statement is stopped by the category look-up itself.
void ConfigureOpenFilter()
{
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "tessaro-log-bench.conf";
    {
        std::ofstream file(config);
        file << "LogInRelease 1\n";
        for (const char* category : kCategories)
            file << category << " warning\n";
    }
    CLog::DestroyInstance();
    CLog::GetInstance()->InitLog(config.string(), "");
    std::filesystem::remove(config);
}

void BM_MapLookup(benchmark::State& state)
{
    std::map<std::string, int, std::less<>> map;
    for (const char* category : kCategories)
        map.emplace(category, 3);
    const std::string_view category = "usb";
    for (auto _ : state)
        benchmark::DoNotOptimize(map.find(category));
}
BENCHMARK(BM_MapLookup);

void BM_DisabledBeforeInit(benchmark::State& state)
{
    CLog::DestroyInstance();
    int value = 42;
    for (auto _ : state)
        LOG_DEBUG("usb", "value ", value, " of ", std::string("a text"));
}
BENCHMARK(BM_DisabledBeforeInit);

void BM_DisabledByCategory(benchmark::State& state)
{
    ConfigureOpenFilter();
    int value = 42;
    for (auto _ : state)
        LOG_DEBUG("usb", "value ", value, " of ", std::string("a text"));
    CLog::DestroyInstance();
}
BENCHMARK(BM_DisabledByCategory);

}  // namespace
