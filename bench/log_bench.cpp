// Cost of log statements that the filter stops, against a bare ordered-map look-up.
#include "basictools/log/CLog.h"
#include "basictools/testing/TestEnvironment.h"

#include <benchmark/benchmark.h>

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
    std::string settings = "LogInRelease 1\n";
    for (const char* category : kCategories)
        settings += std::string(category) + " warning\n";
    const Velmara::Testing::TempFolder temp;
    CLog::DestroyInstance();
    CLog::GetInstance()->InitLog(temp.WriteFile("log.conf", settings), "");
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
