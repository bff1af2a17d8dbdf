// Tutorials: rebuilding the focus mask with 20 holes over 1600 x 1000, one overlay frame, reading 50
// tutorial files.
#include "jucevelmaralib/src/Tutorials/TutorialReader.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Mask and overlay

// Reading tutorial files

namespace {

// 50 tutorial files of five steps each, as the GUI load reads them (goal: under 50 ms).
class TutorialFolder {
public:
    static constexpr int kFiles = 50;

    TutorialFolder()
    {
        for (int file = 0; file < kFiles; ++file)
            mFolder.WriteFile("tutorials/" + std::to_string(10 + file) + "_Tour.xml", Tutorial());
    }
    std::string Path() const { return mFolder / "tutorials"; }

private:
    static std::string Tutorial()
    {
        std::string text = R"(<rootnode><category title="Main"/>)";
        for (int step = 0; step < 5; ++step)
            text += R"(<set><multiple_params param="7" title="SetToMapped:2"/><signal dest="Panel" slot="In" value="1"/></set>
                <screen cond="next" title="Step" components="Toolbar;Panel"><body style="header" text="Header"/>
                <body style="body" text="A few sentences of explanation for the step."/>
                <zone x="10" y="20" w="300" h="40" id="z" offset-y="4"/><tooltip id="z" text="Look\nhere"/></screen>)";
        return text + "</rootnode>";
    }

    Velmara::Testing::TempFolder mFolder;
};

const TutorialFolder& Folder()
{
    static const TutorialFolder folder;
    return folder;
}

void BM_ReadTutorialFiles(benchmark::State& state)
{
    using namespace Velmara::JuceVelmaraLib;
    DeclarativeUI::SShared shared;
    shared.SetParamIdLookup([](const std::string& name) { return static_cast<std::uint32_t>(std::stoul(name)); });
    for (auto _ : state) {
        std::vector<TutoFile> files;
        ListTutorialFiles(Folder().Path(), files);
        TutoReading reading;
        GetTutosAndParams(std::move(files), reading, shared);
        benchmark::DoNotOptimize(reading.tutorials.data());
    }
}
BENCHMARK(BM_ReadTutorialFiles)->Unit(benchmark::kMillisecond);

// The reference: the same files listed and parsed, nothing read from them.
void BM_ParseTutorialFilesReference(benchmark::State& state)
{
    using namespace Velmara::JuceVelmaraLib;
    for (auto _ : state) {
        std::vector<TutoFile> files;
        ListTutorialFiles(Folder().Path(), files);
        for (const TutoFile& file : files)
            benchmark::DoNotOptimize(DeclarativeUI::LoadParsedXmlFile(file.path));
    }
}
BENCHMARK(BM_ParseTutorialFilesReference)->Unit(benchmark::kMillisecond);

}  // namespace
