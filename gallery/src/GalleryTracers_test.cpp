// The tracers and lo-fi screen page, on the widget clock: the feedback tracer traces the blocks the
// gallery hands on every 40 ms; the envelope follower's line stands at its threshold; the lo-fi
// screen's Nyquist marker follows the effect's rate and its buttons switch its display mode; the
// OpenGL scope reads its stream.
#include "gallery/src/testing/GalleryClockedTest.h"
#include "gallery/src/testing/InkColumns.h"

#include "gallery/src/FakeLevelDriver.h"
#include "gallery/src/model/FakeLevels.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/EnvFollowerVisualizer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTracer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiFilterScreen.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Oscilloscope.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Opens the page in the constructor, so a test body starts with the widgets built and the first
// feedback block handed on. A test then changes a parameter on the page's host, clicks a button or
// advances mClock, and reads the result from the widget itself.
class GalleryTracersTest : public GalleryClockedTest {
protected:
    GalleryTracersTest()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Tracers and lo-fi screen");
    }

    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    template <typename Widget>
    Widget& Shown(const std::string& title)
    {
        // A cast to a reference throws std::bad_cast when the component is of another type, so a
        // wrong title or widget ends the test here.
        return dynamic_cast<Widget&>(PageComponent(title));
    }
};

TEST_F(GalleryTracersTest, TheFeedbackTracerTracesEveryBlockTheGalleryHandsOn)
{
    const auto& tracer = Shown<JuceVelmaraLib::FeedbackTracer>("Feedback Tracer");
    EXPECT_EQ(tracer.GetTrace().GetHistory(), 512u);
    // The count is read before the clock moves because the check below is on the difference: 20
    // ticks of 8 samples add 160.
    const unsigned first = tracer.GetTrace().GetSampleCount();
    EXPECT_GE(first, 8u) << "the first block, as the page was built";

    mClock.Advance(20 * FakeLevelDriver::kTickMs);

    EXPECT_EQ(tracer.GetTrace().GetSampleCount(), first + 20 * 8) << "a block of eight at each tick";
    EXPECT_GT(tracer.GetTrace().GetPoints().size(), 2u);
    const std::vector<std::uint8_t>& block = Host().GetData(Id("LFO Feedback"));
    ASSERT_EQ(block.size(), 8 * sizeof(float));
    float last = 0.0f;
    // The data is raw bytes, so the float is copied out rather than read through a cast pointer,
    // which would break the aliasing rules. With 21 blocks of 8 the samples run from 0 to 167, and
    // the last float of the newest block, at bytes 28 to 31, is number 167.
    std::memcpy(&last, block.data() + 7 * sizeof(float), sizeof(float));
    // The first block was handed on as the page was built, then one at each of the 20 ticks.
    EXPECT_FLOAT_EQ(last, FakeFeedbackAt(21 * 8 - 1)) << "the newest block holds the newest values";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTracersTest, TheFollowersLineStandsAtItsThresholdAsALevel)
{
    const auto& follower = Shown<JuceVelmaraLib::EnvFollowerVisualizer>("Envelope Follower");
    // A level is 10^(dB / 20): -12 dB gives 0.2512, and the -6.0206 set next gives 0.5.
    EXPECT_NEAR(follower.GetThreshold(), 0.2512f, 1e-3f) << "-12 dB";
    Host().SetPlain(Id("Threshold"), -6.0206);
    EXPECT_NEAR(follower.GetThreshold(), 0.5f, 1e-4f);
    EXPECT_TRUE(follower.DisplaysThreshold());
}

TEST_F(GalleryTracersTest, TheLoFiMarkerFollowsTheRateAndItsButtonsSwitchTheDisplay)
{
    auto& screen = Shown<JuceVelmaraLib::LoFiFilterScreen>("LoFi Screen");
    // Half of a rate of 12750 is 6375; the 24000 expected further down likewise belongs to a rate
    // of 48000.
    EXPECT_FLOAT_EQ(screen.GetNyquist(), 12750.0f * 0.5f);
    EXPECT_TRUE(screen.IsPreFilterOn());
    EXPECT_TRUE(screen.IsPostFilterOn());
    Host().SetNormalised(Id("LoFi Rate Control"), 1.0f);
    EXPECT_FLOAT_EQ(screen.GetNyquist(), 24000.0f) << "the rate follows its control through the link";

    Click(PageComponent("LoFi Show Pre"));
    EXPECT_EQ(screen.GetMode(), JuceVelmaraLib::LoFiFilterScreen::Mode::PreFilter);
    Click(PageComponent("LoFi Show Idle"));
    mClock.Advance(400);
    EXPECT_EQ(screen.GetMode(), JuceVelmaraLib::LoFiFilterScreen::Mode::Idle)
        << "idle comes back after 300 ms";
    EXPECT_TRUE(Shown<JuceVelmaraLib::OpenGLOscilloscope>("OpenGL Scope").IsBound());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTracersTest, TheLoFiScreensDbLabelsShowTheirWholeTexts)
{
    auto& screen = Shown<JuceVelmaraLib::LoFiFilterScreen>("LoFi Screen");
    const juce::Image shown = ScreenPicture(screen);
    ASSERT_TRUE(shown.isValid());
    const juce::Font font = screen.Text().GetFont();
    const float size = font.getHeight();
    const JuceVelmaraLib::DbRange range = JuceVelmaraLib::GridRange(screen.GetMinDb(), screen.GetMaxDb());
    const auto height = static_cast<float>(screen.getHeight());
    bool twelve = false;
    for (const int level : JuceVelmaraLib::DbLabelLevels(range, screen.GetDbInterval())) {
        // Levels map linearly from range.top at 0 to range.bottom at the full height: with a range
        // of 0 to -60 dB and a height of 300, -12 dB lies at 12 / 60 * 300 = 60.
        const float y = (range.top - static_cast<float>(level)) / (range.top - range.bottom) * height;
        if (y <= 1.1f * screen.Text().GetFontSize())
            continue;
        const std::string label = std::to_string(level) + "dB";
        SCOPED_TRACE(label);
        juce::GlyphArrangement glyphs;
        // The minus lies on the grid line: the ink from the first digit on.
        glyphs.addLineOfText(font, std::to_string(std::abs(level)) + "dB", 0.0f, 0.0f);
        // The outline's bounds give the width of the ink without the blank margins in the glyphs'
        // advances, so they compare with the columns found in the picture.
        juce::Path outline;
        glyphs.createPath(outline);
        // The searched band starts half a font height above the grid line and stops 2 pixels short
        // of it, which keeps the line itself out of the ink: with y at 60 and a size of 14 it
        // starts at 53 and spans 5 rows.
        const int top = static_cast<int>(y - 0.5f * size);
        // Inside the panel's corners.
        const auto [first, last] = InkColumns(shown, screen.GetAmplitudeLabelColour(), top,
                                              static_cast<int>(y) - 2 - top, 2,
                                              static_cast<int>(4.0f * screen.Text().GetFontSize()));
        ASSERT_LE(first, last) << "no label shows";
        EXPECT_NEAR(last - first + 1, outline.getBounds().getWidth(), 3.0)
            << "from " << first << " to " << last;
        // Skipped labels do not reach this line, so the flag proves that the -12 dB label was
        // measured and that the loop did not pass by checking nothing.
        twelve = twelve || level == -12;
    }
    EXPECT_TRUE(twelve) << "the labels from -12dB down";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
