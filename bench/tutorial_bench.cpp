// Tutorials: rebuilding the focus mask with 20 holes over 1600 x 1000, one overlay frame, reading 50
// tutorial files.
#include <benchmark/benchmark.h>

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
