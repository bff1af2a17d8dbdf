// The compact file browser's menu over a folder of 5,000 files, built as a click builds it: the
// folder listed, its accepted files sorted and named, the actions added. The reference lists the
// same folder with a bare std::filesystem::directory_iterator. Goal: the menu within 100 ms.

#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"

#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Velmara::JuceVelmaraLib::MiniFileBrowser;
using Velmara::JuceVelmaraLib::MiniFileMenuEntry;

constexpr int kFiles = 5000;

// A temporary folder of kFiles curve files (and as many others the browser does not take), removed
// at exit.
class CurveFolder {
public:
    CurveFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mini-file-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        mPath = pattern;
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = "Curve " + std::to_string(kFiles - i);
            std::ofstream(mPath / (name + ".xml")) << "<curve/>";
            std::ofstream(mPath / (name + ".txt")) << "notes";
        }
    }
    ~CurveFolder() { std::filesystem::remove_all(mPath); }
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

const CurveFolder& Folder()
{
    static const CurveFolder folder;
    return folder;
}

void BM_MiniFileBrowserMenuOf5000Files(benchmark::State& state)
{
    std::vector<MiniFileMenuEntry> entries = {
        {.kind = MiniFileMenuEntry::Kind::folder, .text = Folder().Path().generic_string()},
        {.kind = MiniFileMenuEntry::Kind::separator},
        {.kind = MiniFileMenuEntry::Kind::saveAs, .text = "Save as...", .extension = ".xml"},
        {.kind = MiniFileMenuEntry::Kind::open, .text = "Open..."}};
    MiniFileBrowser browser("Bench Browser", entries, {".xml"}, "No file");
    for (auto _ : state) {
        const auto menu = browser.BuildMenu();
        if (menu.size() != kFiles + 3)
            state.SkipWithError("the menu does not list every file");
        benchmark::DoNotOptimize(menu.data());
    }
    state.counters["files"] = kFiles;
}

void BM_BareDirectoryIteratorReference(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(Folder().Path()))
            paths.push_back(entry.path());
        benchmark::DoNotOptimize(paths.data());
    }
}

BENCHMARK(BM_MiniFileBrowserMenuOf5000Files)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDirectoryIteratorReference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
