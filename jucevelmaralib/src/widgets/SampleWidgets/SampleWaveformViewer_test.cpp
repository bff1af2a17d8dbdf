/*
 * Checks loading, zoom, animation, logging and drawing of the waveform viewer against a
 * hand-driven widget clock. Setting the model's path only schedules a load, so a test has to
 * advance the clock before it looks at samples or signals. The first Paint after a load also sends
 * a zoom report, which tests that count zoom signals have to allow for.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWaveformViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::CallSlot;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using Testing::RecordSignal;

// The two channels differ in level and sign, so the samples show which one was kept.
float ConstantLevels(int /*frame*/, int channel)
{
    return channel == 0 ? 0.25f : -0.5f;
}

// 1010 frames over the view's 101 pixels make 10 frames per pixel, and 5 when half of the file is
// shown.
float WaveformRamp(int frame, int /*channel*/)
{
    return static_cast<float>(frame) / 1010.0f;
}

class SampleWaveformViewerTest : public Testing::SampleWidgetsTest {
protected:
    // The clock belongs to this class and is destroyed before the base class. The components go
    // first, so that no viewer timer outlives the clock.
    ~SampleWaveformViewerTest() override { DestroyComponents(); }

    SampleWaveformViewer& BuildViewer()
    {
        BuildWithMemory(R"(<samplewaveformviewer title="W" x="0" y="0" w="101" h="100" param="1")"
                        R"( curve-color="ffff0000" glow-color="ff0000ff"/>)");
        return Built<SampleWaveformViewer>("W");
    }
    // Sets the path and lets the viewer's timers run past the grow-in.
    void Load(const std::string& path)
    {
        model.SetText(kPath1, path);
        clock.Advance(1000);
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(SampleWaveformViewerTest, ItReadsItsWholeFileOnTheNextTickAndTellsItsLength)
{
    SampleWaveformViewer& viewer = BuildViewer();
    const auto zooms = RecordSignal<double, double>(viewer, "ZoomChanged");
    const auto seconds = RecordSignal<double>(viewer, "LengthChanged");
    const auto samples = RecordSignal<int>(viewer, "SampleLength");
    const auto samplesAndRate = RecordSignal<double, double>(viewer, "SampleLengthAndSR");
    const auto empty = RecordSignal<int>(viewer, "EmptySample");

    // Longer than the sample memories read by default.
    model.SetText(kPath1, WriteWav("long.wav", 2, 1000, 61000, ConstantLevels));
    // The load waits for the timer tick, so nothing has been read yet.
    EXPECT_TRUE(viewer.GetSamples().empty());
    clock.Advance(1);

    ASSERT_EQ(viewer.GetSamples().size(), 61000u);
    EXPECT_THAT(viewer.GetSamples(), Each(-0.5f)) << "a stereo file shows its second channel";
    EXPECT_THAT(*empty, ElementsAre(FieldsAre(0)));
    EXPECT_THAT(*seconds, ElementsAre(FieldsAre(61.0)));
    EXPECT_THAT(*samples, ElementsAre(FieldsAre(61000)));
    EXPECT_THAT(*samplesAndRate, ElementsAre(FieldsAre(61000.0, 1000.0)));
    EXPECT_THAT(*zooms, ElementsAre(FieldsAre(1.0, 0.0)));
    Paint(viewer);
    Paint(viewer);
    // The load itself sent the first report and the first Paint the second; the other Paint adds
    // none.
    EXPECT_THAT(*zooms, ElementsAre(FieldsAre(1.0, 0.0), FieldsAre(1.0, 0.0))) << "once more after the load";
}

TEST_F(SampleWaveformViewerTest, PathsGivenBeforeTheTickLoadOnlyTheLastAndTheSamePathLoadsOnce)
{
    SampleWaveformViewer& viewer = BuildViewer();
    const std::string first = WriteWav("first.wav", 1, 1000, 100, ConstantLevels);
    const std::string second = WriteWav("second.wav", 1, 1000, 200, ConstantLevels);
    const auto zooms = RecordSignal<double, double>(viewer, "ZoomChanged");

    model.SetText(kPath1, first);
    model.SetText(kPath1, second);
    clock.Advance(1);
    // Naming the loaded file again must not load it a second time. With no Paint in this test, the
    // single zoom report stands for a single load.
    model.SetText(kPath1, second);
    clock.Advance(1);

    EXPECT_EQ(viewer.GetCurrentPath(), second);
    EXPECT_EQ(viewer.GetSamples().size(), 200u);
    EXPECT_EQ(zooms->size(), 1u);
}

TEST_F(SampleWaveformViewerTest, ANewZoomRedrawsItsWindowAndEmitsNothing)
{
    SampleWaveformViewer& viewer = BuildViewer();
    Load(WriteWav("ramp.wav", 1, 1000, 1010, WaveformRamp));
    // Uses up the zoom report that follows a load; otherwise the Paint after NewZoom would send it
    // and the list would not stay empty.
    Paint(viewer);
    const auto zooms = RecordSignal<double, double>(viewer, "ZoomChanged");

    CallSlot<void(double, double)>(viewer, "NewZoom", 0.5, 0.5);
    Paint(viewer);

    EXPECT_EQ(viewer.GetZoomStart(), 0.5);
    EXPECT_EQ(viewer.GetZoomEnd(), 1.0);
    const WaveformDisplayData& display = viewer.GetDisplay();
    ASSERT_EQ(display.upper.size(), 100u);
    // The window starts at frame 505, so column 0 covers frames 505 to 509, and it also takes
    // frame 504, which joins it to what lies before. Values are negated because y grows downwards,
    // so the ramp's smallest sample becomes the lower edge.
    EXPECT_EQ(display.lower[0], -WaveformRamp(504, 0)) << "from one sample before the column";
    EXPECT_EQ(display.upper[0], -WaveformRamp(509, 0));
    EXPECT_TRUE(zooms->empty());
}

TEST_F(SampleWaveformViewerTest, EachLoadGrowsInOnTheWidgetClock)
{
    SampleWaveformViewer& viewer = BuildViewer();
    model.SetText(kPath1, WriteWav("a.wav", 1, 1000, 1000, ConstantLevels));
    clock.Advance(1);
    EXPECT_EQ(viewer.GetAmplitude(), 0.0f);
    clock.Advance(8 * GrowInAnimation::kPeriodMs);
    // The growth overshoots: after 8 periods it is above 1, after 11 it has settled at exactly 1
    // and stays there.
    EXPECT_NEAR(viewer.GetAmplitude(), 1.013f, 0.001f);
    clock.Advance(3 * GrowInAnimation::kPeriodMs);
    EXPECT_EQ(viewer.GetAmplitude(), 1.0f);
    clock.Advance(10 * GrowInAnimation::kPeriodMs);
    EXPECT_EQ(viewer.GetAmplitude(), 1.0f);
}

TEST_F(SampleWaveformViewerTest, APressWithoutAPathAsksForOne)
{
    SampleWaveformViewer& viewer = BuildViewer();
    const auto clicks = RecordSignal<>(viewer, "ClickOnEmptyWaveform");
    viewer.mouseDown(Testing::LeftMouseEvent(viewer));
    Load(WriteWav("a.wav", 1, 1000, 1000, ConstantLevels));
    viewer.mouseDown(Testing::LeftMouseEvent(viewer));
    EXPECT_EQ(clicks->size(), 1u);
}

TEST_F(SampleWaveformViewerTest, AnUnreadableFileIsLoggedAndShowsNothing)
{
    Velmara::Testing::LogCapture internal{"internal"};
    SampleWaveformViewer& viewer = BuildViewer();
    Load(WriteWav("a.wav", 1, 1000, 1000, ConstantLevels));
    const auto empty = RecordSignal<int>(viewer, "EmptySample");

    Load(Write("text.wav", "only text"));
    EXPECT_TRUE(viewer.GetSamples().empty());
    EXPECT_THAT(
        internal.LinesWith("Failed to read file " + (folder.Path() / "text.wav").string() + " with error: "),
        ::testing::SizeIs(1));
    Paint(viewer);
    EXPECT_TRUE(viewer.GetDisplay().IsEmpty());

    Load("");
    // The unreadable file still counts as a path and reports 0; only the empty path reports 1.
    EXPECT_THAT(*empty, ElementsAre(FieldsAre(0), FieldsAre(1)));
}

TEST_F(SampleWaveformViewerTest, AFileLongerThanTheMaximumIsRefusedAndLogged)
{
    Velmara::Testing::LogCapture internal{"internal"};
    SampleWaveformViewer& viewer = BuildViewer();
    const std::string claims = Testing::WriteSoundFile((folder.Path() / "claims.flac").string(), 1, 48000, 64,
                                                       ConstantLevels, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    // The file holds 64 frames but its header claims 500000000, about 174 minutes at 48000 Hz.
    Testing::ClaimFlacFrames(claims, 500'000'000);

    Load(claims);

    EXPECT_TRUE(viewer.GetSamples().empty());
    // The small capacity shows that the file was refused before memory for the claimed length was
    // reserved.
    EXPECT_LE(viewer.GetSamples().capacity(), 64u);
    EXPECT_THAT(internal.LinesWith("Failed to read file " + claims +
                                   " with error: The file lasts longer than the 10 minutes a sample may "
                                   "last: 500000000 frames at 48000 Hz."),
                ::testing::SizeIs(1));
}

TEST_F(SampleWaveformViewerTest, TheStrokeSitsOnTheSamplesOverTheCentreLineInsideItsGlow)
{
    struct Case {
        const char* what;
        int samples;
    };
    SampleWaveformViewer& viewer = BuildViewer();
    // 10100 samples are 100 per pixel and draw as columns, while 10 are fewer than the 101 pixels
    // and draw as a line. The line case has to stay last, because the check after the loop reads
    // its display.
    for (const Case& c : {Case{"columns", 10100}, Case{"a line", 10}}) {
        SCOPED_TRACE(c.what);
        // Each case needs a file name of its own, since a path equal to the loaded one is not read
        // again.
        Load(WriteWav(std::string(c.what) + ".wav", 1, 1000, c.samples, [](int, int) { return 0.5f; }));
        const juce::Image image = Paint(viewer);
        // 0.5 shows 40 % of the height x 0.5 above the middle.
        const juce::Colour stroke = image.getPixelAt(50, 30);
        EXPECT_EQ(stroke.getAlpha(), 255);
        EXPECT_GT(stroke.getRed(), 200);
        const juce::Colour centre = image.getPixelAt(50, 50);
        EXPECT_GT(centre.getAlpha(), 0);
        EXPECT_LT(centre.getAlpha(), 255);
        // Four rows above the stroke's row 30 there is only the blue glow, with no red of the
        // curve.
        const juce::Colour glow = image.getPixelAt(50, 26);
        EXPECT_GT(glow.getBlue(), 0) << "the glow above the stroke";
        EXPECT_EQ(glow.getRed(), 0);
        EXPECT_EQ(image.getPixelAt(50, 10).getAlpha(), 0);
        EXPECT_EQ(image.getPixelAt(50, 80).getAlpha(), 0);
    }
    EXPECT_TRUE(viewer.GetDisplay().polyline);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
