// The compact file browser's menu over a folder of 5,000 files, built as a click builds it: the
// folder listed, its accepted files sorted and named, the actions added. The references list the
// same folder with a bare std::filesystem::directory_iterator, and list it keeping the accepted
// paths with a precomputed key each, sorted by it. Goals: the menu within 100 ms and within 1.2x
// the listing with its sort.
// The column browser's first column over a folder of 10,000 files, as opening the browser shows it:
// the folder scanned into its tree, sorted, and one item built from its template per file. Goal:
// within 200 ms.
// The multi-column file browser's tree over 10,000 files in 100 folders, as every refresh builds
// it: scanned, merged by a delimiter, reordered by an order file, pruned and sorted. Goal: within
// 200 ms.

#include "jucevelmaralib/src/Browser/Browser.h"
#include "jucevelmaralib/src/Browser/BrowserAdapter.h"
#include "jucevelmaralib/src/Browser/BrowserComponents.h"
#include "jucevelmaralib/src/Browser/MCBContentFiles.h"
#include "jucevelmaralib/src/Browser/MCBFileBrowserTree.h"
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "basictools/system/Resources.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Velmara::JuceVelmaraLib::MiniFileBrowser;
using Velmara::JuceVelmaraLib::MiniFileMenuEntry;

constexpr int kFiles = 5000;
constexpr int kColumnFiles = 10000;
constexpr int kTreeFolders = 100;

// A temporary folder of files named "<word> <n>.<extension>", counting down, with as many others
// of the other extension that the browsers do not take; removed at exit.
class BenchFolder {
public:
    BenchFolder(int count, const std::string& word, const std::string& taken, const std::string& other)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "file-browser-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        mPath = pattern;
        for (int i = 0; i < count; ++i) {
            const std::string name = word + " " + std::to_string(count - i);
            std::ofstream(mPath / (name + taken)) << "<curve/>";
            std::ofstream(mPath / (name + other)) << "notes";
        }
    }
    ~BenchFolder() { std::filesystem::remove_all(mPath); }
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

const BenchFolder& Folder()
{
    static const BenchFolder folder(kFiles, "Curve", ".xml", ".txt");
    return folder;
}

const BenchFolder& SoundFolder()
{
    static const BenchFolder folder(kColumnFiles, "Sound", ".wav", ".txt");
    return folder;
}

// Resources with "Samples/Factory/Kit <n>/Kick - <m>.wav" (100 folders of 100 sounds, merged by
// " - " into a folder "Kick" each) and an order file sending every tenth kit into "Favourites".
class MultiColumnBenchFolder {
public:
    MultiColumnBenchFolder()
    {
        std::string orderFile;
        for (int kit = 0; kit < kTreeFolders; ++kit) {
            const std::string name = "Kit " + std::to_string(kit);
            const std::filesystem::path folder = mResources.Path() / "Samples" / "Factory" / name;
            std::filesystem::create_directories(folder);
            for (int sound = 0; sound < kColumnFiles / kTreeFolders; ++sound)
                std::ofstream(folder / ("Kick - " + std::to_string(sound) + ".wav")) << "x";
            if (kit % 10 == 0)
                orderFile += name + ";##ROOT;Favourites\n";
        }
        std::ofstream(mResources.Path() / "order.txt") << orderFile;
    }
    const std::filesystem::path& Path() const { return mResources.Path(); }

private:
    BenchFolder mResources{0, "", "", ""};
};

void BM_MultiColumnFileTreeOf10000FilesIn100Folders(benchmark::State& state)
{
    using namespace Velmara::JuceVelmaraLib;
    static const MultiColumnBenchFolder folder;
    Velmara::Resources::GetInstance()->SetResourcesFolder(folder.Path().string());
    const MCBFileListing listing{.rootFolder = folder.Path(),
                                 .rootSubFolders = MCBRootSubFolders("Samples", true, false),
                                 .extensions = {".wav"}};
    const MCBContentFiles files{.mergeDelimiter = " - ", .reorderFile = "order.txt"};
    for (auto _ : state) {
        auto root = BuildMCBFileTree(listing, {});
        ShapeMCBTree(*root, files, false);
        root->PruneEmpty();
        SortMCBFileTree(*root, false);
        if (root->children.size() != kTreeFolders - kTreeFolders / 10 + 1)
            state.SkipWithError("the first column does not hold the kits and the favourites");
        benchmark::DoNotOptimize(root.get());
    }
    state.counters["files"] = kColumnFiles;
}

// The GUI file of a column browser over the sound folder, with the popups it asks for.
std::string ColumnBrowserGui()
{
    const auto popup = [](const std::string& element, const std::string& name, const std::string& extra) {
        std::string text = "<" + element + " title=\"" + name +
                           "\" x=\"0\" y=\"0\" w=\"300\" h=\"200\" hide=\"1\">";
        for (const char* part : {" Title", " Title Icon", " Message"})
            text += "<smartcomponent title=\"" + name + part + "\" x=\"0\" y=\"0\" w=\"300\" h=\"30\"/>";
        for (int button = 1; button <= 3; ++button)
            text += "<button title=\"" + name + " Buttons " + std::to_string(button) +
                    "\" x=\"0\" y=\"160\" w=\"80\" h=\"30\"/>";
        return text + extra + "</" + element + ">";
    };
    return R"(<?xml version="1.0"?><rootnode syntax_version="2"><templates>
      <template id="Column"><components>
        <zoomablecomponent title="${name} Zoomable" x="0" y="0" w="200" h="300" attached_comp="${name} Container">
          <flex-vertical title="${name} Container" x="0" y="0" w="200" h="300" adapt-to-children-length="1"/>
        </zoomablecomponent></components></template>
      <template id="Row"><components>
        <smartcomponent title="${name} Text" x="0" y="0" w="200" h="20" text="${text}"/></components></template>
      </templates><components>)" +
           popup("message-popup", "MessagePopup", "") +
           popup(
               "text-input-popup", "TextInputPopup",
               R"(<textbox title="TextInputPopup Text Entry" editable="1" x="0" y="140" w="300" h="20"/>)") +
           R"(<filebrowser title="Sounds" x="0" y="0" w="800" h="300" root-folder=")" +
           SoundFolder().Path().string() +
           R"(" uses-factory-user-path="0" extensions=".wav" list-template="Column" item-template="Row"
              animation-duration-ms="0" hide="1">
             <zoomablecomponent title="Sounds Zoomable" x="0" y="0" w="800" h="300" attached_comp="Sounds Container">
               <flex-horizontal title="Sounds Container" x="0" y="0" w="800" h="300"/></zoomablecomponent>
           </filebrowser></components></rootnode>)";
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

// The listing with the menu's order: each accepted path keyed once (a "Default" stem first), sorted.
void BM_BareListingSortedByPrecomputedKeysReference(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::pair<bool, std::string>> files;
        for (const auto& entry : std::filesystem::directory_iterator(Folder().Path()))
            if (entry.path().extension() == ".xml")
                files.emplace_back(entry.path().stem() != "Default", entry.path().generic_string());
        std::sort(files.begin(), files.end());
        benchmark::DoNotOptimize(files.data());
    }
}

namespace UI = Velmara::JuceVelmaraLib::DeclarativeUI;

// A builder without parameters: the bench's browser binds none.
class BenchBuilder : public UI::UIBuilder {
public:
    using UIBuilder::UIBuilder;
    Velmara::JuceVelmaraLib::IParameterController* CreateParameterController(std::uint32_t,
                                                                             UI::SmartComponent*,
                                                                             UI::IParameterView*) override
    {
        return nullptr;
    }
    void ParameterControllerHook(Velmara::JuceVelmaraLib::IParameterController*, std::int32_t) override {}
};

void BM_ColumnBrowserFirstColumnOf10000Files(benchmark::State& state)
{
    UI::SmartComponent root("root");
    root.setSize(800, 600);
    BenchBuilder builder(&root);
    UI::ComponentFactory& factory = builder.GetFactory();
    Velmara::JuceVelmaraLib::RegisterBrowserComponents(factory);
    Velmara::JuceVelmaraLib::RegisterListsComponents(factory);
    Velmara::JuceVelmaraLib::RegisterWindowComponents(factory);
    Velmara::JuceVelmaraLib::RegisterDialogsComponents(factory);
    Velmara::JuceVelmaraLib::RegisterTextBoxComponents(factory);
    Velmara::JuceVelmaraLib::RegisterButtonsComponents(factory);
    const std::filesystem::path gui = SoundFolder().Path().parent_path() /
                                      (SoundFolder().Path().filename().string() + "-gui.xml");
    std::ofstream(gui) << ColumnBrowserGui();
    const bool built = builder.BuildUI(gui.string());
    std::filesystem::remove(gui);
    auto* browser = dynamic_cast<Velmara::JuceVelmaraLib::Browser*>(builder.FindComponent("Sounds"));
    if (!built || browser == nullptr) {
        state.SkipWithError(("the browser did not build: " + builder.GetLastError()).c_str());
        return;
    }
    for (auto _ : state) {
        browser->Show();
        state.PauseTiming();
        const auto& lists = browser->GetAdapter().GetLists();
        if (lists.empty() || lists.front()->items.size() != kColumnFiles)
            state.SkipWithError("the first column does not list every file");
        browser->Hide();
        state.ResumeTiming();
    }
    state.counters["files"] = kColumnFiles;
}

BENCHMARK(BM_MiniFileBrowserMenuOf5000Files)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDirectoryIteratorReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListingSortedByPrecomputedKeysReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnBrowserFirstColumnOf10000Files)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MultiColumnFileTreeOf10000FilesIn100Folders)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
