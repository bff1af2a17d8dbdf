#include "tscc/src/gui/mixers/TessaroVuMeter.h"

#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace Velmara::Tessaro::Testing {
namespace {

using JuceVelmaraLib::IVuMeter;
using JuceVelmaraLib::Testing::LargestColourDifference;
using JuceVelmaraLib::Testing::OverBlack;
using JuceVelmaraLib::Testing::StoredPixel;

float CurveOfDb(float db)
{
    return IVuMeter::ApplyVuCurve(std::pow(10.0f, db / 20.0f));
}

class TessaroVuMeterTest : public MixerBuilderTest {
protected:
    TessaroVuMeterTest()
    {
        params.Add("Level");
        params.Add("Threshold", 0.0f, 0.0f, 6);
        params.Add("Hold", 0.0f, 0.0f, 5);
    }
    TessaroVuMeter& Meter() { return dynamic_cast<TessaroVuMeter&>(Component("M")); }
    static std::string WithSettings(const std::string& attributes = "")
    {
        return R"(<tsvumeter title="M" x="0" y="0" w="20" h="100" param="Level" )" + attributes + R"(>
                  <multiple_params param="Threshold" title="Threshold"/><multiple_params param="Hold" title="Hold"/>
                  </tsvumeter>)";
    }
};

TEST_F(TessaroVuMeterTest, AMeterWithOnlyItsLevelKeepsTheDefaultThresholds)
{
    ASSERT_TRUE(BuildMixer(R"(<tsvumeter title="M" x="0" y="0" w="20" h="100" param="Level"/>)", ""))
        << builder->GetLastError();
    const VuBarStyle style = Meter().BarStyle();
    EXPECT_FLOAT_EQ(style.loadThreshold, CurveOfDb(-3.0f));
    EXPECT_FLOAT_EQ(style.lowThreshold, CurveOfDb(-36.0f));
    EXPECT_FALSE(style.lowLoad.has_value());
    EXPECT_FLOAT_EQ(Meter().GetGlowSize(), TessaroVuMeter::kDefaultGlowSize);
    EXPECT_TRUE(Meter().UsesOpenGL());
}

TEST_F(TessaroVuMeterTest, ReadsItsColoursAndGlow)
{
    ASSERT_TRUE(BuildMixer(
        WithSettings(R"(glow-size="0.5" signal-color="#FF102030" low-load-color="#FF00FF00")"), ""))
        << builder->GetLastError();
    const VuBarStyle style = Meter().BarStyle();
    EXPECT_EQ(style.signal, juce::Colour(0xFF102030));
    EXPECT_EQ(style.load, juce::Colour(0xFFFFA500));
    EXPECT_EQ(style.lowLoad, juce::Colour(0xFF00FF00));
    EXPECT_FLOAT_EQ(Meter().GetGlowSize(), 0.5f);
}

TEST_F(TessaroVuMeterTest, TheLoadThresholdFollowsItsChoiceUpToTheLastEntry)
{
    ASSERT_TRUE(BuildMixer(WithSettings(), "")) << builder->GetLastError();
    params.Change("Threshold", 2.0f / 6);
    EXPECT_FLOAT_EQ(Meter().GetLoadThreshold(), CurveOfDb(-6.0f));
    params.Change("Threshold", 5.0f / 6);
    EXPECT_FLOAT_EQ(Meter().GetLoadThreshold(), CurveOfDb(-6.0f)) << "index 5 changes nothing";
}

TEST_F(TessaroVuMeterTest, TheTopHoldChoiceHoldsThePeakForEver)
{
    ASSERT_TRUE(BuildMixer(WithSettings(), "")) << builder->GetLastError();
    params.Change("Hold", 2.0f / 5);
    EXPECT_EQ(Meter().GetHoldTicks(), 50);
    EXPECT_FALSE(Meter().HasInfinitePeak());
    params.Change("Hold", 1.0f);
    EXPECT_TRUE(Meter().HasInfinitePeak());
    EXPECT_EQ(Meter().GetLevel(), 0.0f);
    EXPECT_EQ(Meter().GetPeak(), 0.0f);
}

// A meter whose displayed level and peak the test sets.
class SetLevelMeter : public TessaroVuMeter {
public:
    using TessaroVuMeter::TessaroVuMeter;
    void SetLevels(float level, float peak)
    {
        mLevel = level;
        mPeak = peak;
    }
};

class TessaroVuMeterRendering : public JuceVelmaraLib::Testing::GLViewTest {};

// The meter spans x 40..80; the bar, 37% of the width in from each side, spans about 55..65 and
// reaches half the height from the bottom; its glow fades over a few pixels beside it.
TEST_F(TessaroVuMeterRendering, TheBarGlowsSidewaysAndIsRecreatedAfterAResize)
{
    renderer.GetState().SetCaptureEnabled(true);
    auto* meter = Add<SetLevelMeter>(root, {40, 0, 40, 100}, "meter", nullptr, std::vector<int>{});
    meter->SetLevels(0.5f, 0.0f);
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    ASSERT_TRUE(RenderFrame());

    const juce::Colour bar = CapturedAt(60, 75);
    const juce::Colour glow = CapturedAt(53, 75);
    EXPECT_EQ(bar.getAlpha(), 255) << bar.toDisplayString(true);
    EXPECT_GT(bar.getBlue(), bar.getRed());
    EXPECT_GT(glow.getAlpha(), 10) << glow.toDisplayString(true);
    EXPECT_LT(glow.getAlpha(), 200) << glow.toDisplayString(true);
    EXPECT_GT(glow.getBlue(), glow.getRed());
    EXPECT_EQ(CapturedAt(48, 75).getAlpha(), 0) << "beyond the glow";
    EXPECT_EQ(CapturedAt(60, 25).getAlpha(), 0) << "above the level";
    EXPECT_TRUE(meter->HasFrameBuffer());

    juce::MessageManagerLock lock;
    meter->setBounds(40, 0, 30, 100);
    meter->LayoutOwnedChildren();
    EXPECT_FALSE(meter->HasFrameBuffer());
}

// The glow rows are drawn off screen when a set of segments first shows, not every frame.
TEST_F(TessaroVuMeterRendering, TheGlowRowsAreDrawnOnlyForNewSetsOfSegments)
{
    struct Step {
        float level;
        float peak;
        int passes;  // the glow row passes after its frame
    };
    // Signal only; another level of it; the load segment and the marker over it; signal again.
    const Step steps[] = {{0.3f, 0.0f, 1}, {0.5f, 0.6f, 1}, {0.97f, 1.0f, 2}, {0.4f, 0.0f, 2}};
    auto* meter = Add<SetLevelMeter>(root, {40, 0, 40, 100}, "meter", nullptr, std::vector<int>{});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    const int before = meter->GetGlowRowPasses();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        meter->SetLevels(step.level, step.peak);
        ASSERT_TRUE(RenderFrame());
        EXPECT_EQ(meter->GetGlowRowPasses() - before, step.passes);
    }
    {
        juce::MessageManagerLock lock;
        meter->setEnabled(false);
    }
    ASSERT_TRUE(RenderFrame());
    EXPECT_EQ(meter->GetGlowRowPasses() - before, 3) << "the disabled colour";
    {
        juce::MessageManagerLock lock;
        meter->setBounds(40, 0, 30, 100);
        meter->LayoutOwnedChildren();
    }
    ASSERT_TRUE(RenderFrame());
    EXPECT_EQ(meter->GetGlowRowPasses() - before, 4) << "a new width";
}

// The rows from the bottom whose pixel in the column is lit.
int LitRows(const std::function<juce::Colour(int y)>& pixel, int height)
{
    int rows = 0;
    while (rows < height && pixel(height - 1 - rows).getBrightness() > 0.05f)
        ++rows;
    return rows;
}

struct MeterLevels {
    float level;
    float peak;
    int barRows;  // lit from the bottom at the bar's centre
};

// Both drawings of the meter (40 x 100 at x 40) over black: the software picture and the frame the
// OpenGL pass drew. The bar and its peak marker are drawn from the same geometry and rasterised
// at the same pixel centres, so they match pixel for pixel up to one level of 8-bit rounding of
// the colour interpolation; the glow goes through more roundings (the off-screen buffer, the
// blurred output, the blend, the premultiplied picture) and may differ by one more.
class TessaroVuMeterBothPaths : public TessaroVuMeterRendering {
protected:
    static constexpr int kBarTolerance = 1;
    static constexpr int kGlowTolerance = 2;

    void ExpectTheFrameShows(const juce::Image& software, const MeterLevels& levels)
    {
        const VuBarColumns bar{0.37f * 40.0f, 40.0f * (1.0f - 2.0f * 0.37f)};
        int worstBar = 0;
        int worstGlow = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 40; ++x) {
                const int difference =
                    LargestColourDifference(StoredPixel(software, x, y), CapturedPixel(40 + x, y));
                const float centre = static_cast<float>(x) + 0.5f;
                int& worst = centre >= bar.x && centre < bar.x + bar.width ? worstBar : worstGlow;
                worst = std::max(worst, difference);
            }
        EXPECT_LE(worstBar, kBarTolerance);
        EXPECT_LE(worstGlow, kGlowTolerance);
        EXPECT_EQ(LitRows([&](int y) { return software.getPixelAt(20, y); }, 100), levels.barRows);
        EXPECT_EQ(LitRows([&](int y) { return CapturedAt(60, y); }, 100), levels.barRows);
    }
};

TEST_F(TessaroVuMeterBothPaths, PaintTheSameBarMarkerAndGlow)
{
    // Below the load threshold with the marker apart; above it, the marker over the bar's top.
    const MeterLevels cases[] = {{0.43f, 0.77f, 43}, {0.97f, 1.0f, 100}};
    renderer.GetState().SetCaptureEnabled(true);
    auto* meter = Add<SetLevelMeter>(root, {40, 0, 40, 100}, "meter", nullptr, std::vector<int>{});
    std::vector<juce::Image> software;
    for (const MeterLevels& levels : cases) {
        meter->SetLevels(levels.level, levels.peak);
        software.push_back(OverBlack(meter->createComponentSnapshot(meter->getLocalBounds())));
    }
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].level);
        meter->SetLevels(cases[i].level, cases[i].peak);
        ASSERT_TRUE(RenderFrame());
        ExpectTheFrameShows(software[i], cases[i]);
    }

    // With the context live the software painting shows nothing of the bar.
    const juce::Image live = meter->createComponentSnapshot(meter->getLocalBounds());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(live.getPixelAt(x, y).getAlpha(), 0) << x << "," << y;
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
