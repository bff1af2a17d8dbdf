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
// Goals: one mask rebuild with 20 holes over 1600 x 1000 under 2 ms, one overlay frame under 1 ms.
// The frame's CPU part is what the OpenGL underlay does each frame (the published snapshot and one
// band per outline polyline); the software frame paints the same into a picture. The bare
// reference subtracts the same holes with a juce::RectangleList.
#include "bench/JuceBenchmarkMain.h"
#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;

// 20 zones in 4 rows of 5, every second one overlapping its right neighbour.
std::vector<TutoZone> TwentyZones()
{
    std::vector<TutoZone> zones;
    for (int i = 0; i < 20; ++i) {
        TutoZone zone;
        zone.id = std::to_string(i);
        zone.base = {40 + (i % 5) * 300 + (i % 2) * 40, 60 + (i / 5) * 230, 220, 160};
        zones.push_back(zone);
    }
    return zones;
}

struct Overlay {
    Overlay()
    {
        overlay.setBounds(0, 0, 1600, 1000);
        overlay.setVisible(true);
        overlay.UpdateAfterChildrenLoading();
        overlay.SetZones(TwentyZones());
    }
    DeclarativeUI::SShared shared;
    TutoFocusComponent overlay{"Tuto_Focus", shared};
};

void MaskRebuild(benchmark::State& state)
{
    Overlay fixture;
    for (auto _ : state)
        fixture.overlay.RebuildMask();
    state.counters["holes"] = static_cast<double>(fixture.overlay.GetHoles().size());
    state.counters["mask rectangles"] = static_cast<double>(fixture.overlay.GetSnapshot()->maskRects.size());
}
BENCHMARK(MaskRebuild)->Unit(benchmark::kMicrosecond);

void BareRectangleListSubtraction(benchmark::State& state)
{
    const std::vector<TutoZone> zones = TwentyZones();
    for (auto _ : state) {
        juce::RectangleList<int> mask(juce::Rectangle<int>(0, 0, 1600, 1000));
        for (const TutoZone& zone : zones)
            mask.subtract({zone.base.x, zone.base.y, zone.base.width, zone.base.height});
        benchmark::DoNotOptimize(mask.getNumRectangles());
    }
}
BENCHMARK(BareRectangleListSubtraction)->Unit(benchmark::kMicrosecond);

void OverlayFrameGeometry(benchmark::State& state)
{
    Overlay fixture;
    for (auto _ : state) {
        const auto snapshot = fixture.overlay.GetSnapshot();
        std::size_t vertices = snapshot->maskRects.size() * 4;
        for (const auto& polyline : snapshot->outline) {
            PointList points;
            for (const OutlineFloatPoint& p : polyline)
                points.emplace_back(p.x, p.y);
            vertices += OpenGLGraphicalUtility::MakeFringePoints(points, 3.0f).size() * 2;
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["rebuilds"] = static_cast<double>(fixture.overlay.GetRebuildCount());
}
BENCHMARK(OverlayFrameGeometry)->Unit(benchmark::kMicrosecond);

void OverlaySoftwareFrame(benchmark::State& state)
{
    Overlay fixture;
    juce::Image picture(juce::Image::ARGB, 1600, 1000, true);
    for (auto _ : state) {
        juce::Graphics g(picture);
        fixture.overlay.Draw(g);
    }
}
BENCHMARK(OverlaySoftwareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The overlay's font lives in the font cache.
    return RunBenchmarksWithJuce(argc, argv, [] { CSingleton<AFont>::DestroyInstance(); });
}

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
            text +=
                R"(<set><multiple_params param="7" title="SetToMapped:2"/><signal dest="Panel" slot="In" value="1"/></set>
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
    shared.SetParamIdLookup(
        [](const std::string& name) { return static_cast<std::uint32_t>(std::stoul(name)); });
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
