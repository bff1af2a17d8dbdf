/*
 * Checks how the plain sample viewer reduces, draws and reports the sample of a memory slot. A
 * test builds the viewer from markup, puts the path of a freshly written WAV file into the model
 * and then looks at recorded signals, reduced columns or painted pixels. Signals are recorded
 * before the change under test, and columns and outlines are read after a Paint.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::CallSlot;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using Testing::RecordSignal;

constexpr juce::uint32 kCurveRed = 0xffff0000u;
// Over a view 100 pixels wide this gives 40 frames per column unzoomed and 10 at a zoom range of
// 0.25, so column borders fall exactly on frames.
constexpr int kViewerFrames = 4000;

// Rises by 1/4000 per frame, so the minimum and maximum of a column tell exactly which frames went
// into it.
float ViewerRamp(int frame, int /*channel*/)
{
    return static_cast<float>(frame) / kViewerFrames;
}

// High (0.8) over the third quarter of the sample, low (-0.8) elsewhere.
float HighThirdQuarter(int frame, int /*channel*/)
{
    // Frames 2000 to 2999 are high: pixel columns 50 to 74 of the unzoomed view, and the whole
    // window of a zoom of 0.25 from 0.5.
    return frame >= kViewerFrames / 2 && frame < 3 * kViewerFrames / 4 ? 0.8f : -0.8f;
}

class SampleViewerTest : public Testing::SampleWidgetsTest {
protected:
    SampleViewer& BuildViewer(const std::string& slot = "0")
    {
        BuildWithMemory(
            R"(<sampleviewer title="V" x="0" y="0" w="100" h="100" memory-index="5" listen-slot=")" + slot +
            R"(" curve-color="ffff0000"/>)");
        return Built<SampleViewer>("V");
    }
    // Compares the exact colour, so a probed pixel has to lie wholly inside the outline; a blended
    // edge pixel is neither curve nor empty.
    static bool IsCurve(const juce::Image& image, int x, int y)
    {
        return image.getPixelAt(x, y).getARGB() == kCurveRed;
    }
    static bool IsEmpty(const juce::Image& image, int x, int y)
    {
        return image.getPixelAt(x, y).getAlpha() == 0;
    }
};

TEST_F(SampleViewerTest, ANewZoomReducesTheFramesOfItsWindowAndEmitsNothing)
{
    SampleViewer& viewer = BuildViewer();
    model.SetText(kPath1, WriteWav("ramp.wav", 1, 44100, kViewerFrames, ViewerRamp));
    const auto zooms = RecordSignal<double, double>(viewer, "ZoomChanged");

    CallSlot<void(double, double)>(viewer, "NewZoom", 0.25, 0.5);
    Paint(viewer);

    EXPECT_EQ(viewer.GetVisibleStart(), 0.5);
    EXPECT_EQ(viewer.GetVisibleEnd(), 0.75);
    const std::vector<WaveformColumn>& columns = viewer.GetWaveformPoints(0);
    ASSERT_EQ(columns.size(), 100u);
    for (std::size_t j = 0; j < columns.size(); ++j) {
        // On a rising ramp the minimum is the column's first frame and the maximum its last:
        // column 3 takes frames 2030 to 2039.
        EXPECT_EQ(columns[j].minimum, ViewerRamp(static_cast<int>(kViewerFrames / 2 + 10 * j), 0)) << j;
        EXPECT_EQ(columns[j].maximum, ViewerRamp(static_cast<int>(kViewerFrames / 2 + 10 * j + 9), 0)) << j;
    }
    EXPECT_TRUE(zooms->empty());
}

TEST_F(SampleViewerTest, TheOutlineFillsFromEachColumnsMaximumDownAtLeastFourPixels)
{
    SampleViewer& viewer = BuildViewer();
    model.SetText(kPath1, WriteWav("steps.wav", 1, 44100, kViewerFrames, HighThirdQuarter));

    // The drawing spans 90 of the 100 pixels: 0.8 is 36 pixels above the middle.
    juce::Image whole = Paint(viewer);
    // The top edge lies at row 50 - 36 = 14 and the outline is four pixels thick, so rows 15 and
    // 17 are filled while 12 and 20 are not.
    EXPECT_TRUE(IsCurve(whole, 60, 15) && IsCurve(whole, 60, 17)) << "high columns";
    EXPECT_TRUE(IsEmpty(whole, 60, 12) && IsEmpty(whole, 60, 20) && IsEmpty(whole, 60, 87));
    EXPECT_TRUE(IsCurve(whole, 10, 87) && IsCurve(whole, 10, 89)) << "low columns";
    EXPECT_TRUE(IsEmpty(whole, 10, 16) && IsEmpty(whole, 10, 50));

    CallSlot<void(double, double)>(viewer, "NewZoom", 0.25, 0.5);
    juce::Image zoomed = Paint(viewer);
    EXPECT_TRUE(IsCurve(zoomed, 10, 16) && IsCurve(zoomed, 90, 16));
    EXPECT_TRUE(IsEmpty(zoomed, 10, 86));
}

TEST_F(SampleViewerTest, ASampleChangeResetsTheZoomAndTellsTheLength)
{
    SampleViewer& viewer = BuildViewer();
    const auto zooms = RecordSignal<double, double>(viewer, "ZoomChanged");
    const auto seconds = RecordSignal<double>(viewer, "LengthChanged");
    const auto frames = RecordSignal<int>(viewer, "SampleLength");
    const auto framesAndRate = RecordSignal<double, double>(viewer, "SampleLengthAndSR");
    CallSlot<void(double, double)>(viewer, "NewZoom", 0.25, 0.5);

    model.SetText(kPath1, WriteWav("a.wav", 2, 48000, 24000, ViewerRamp));
    model.SetText(kPath1, "");

    EXPECT_EQ(viewer.GetVisibleStart(), 0.0);
    EXPECT_EQ(viewer.GetVisibleEnd(), 1.0);
    EXPECT_THAT(*zooms, ElementsAre(FieldsAre(1.0, 0.0), FieldsAre(1.0, 0.0)));
    // The file lasts 24000 / 48000 = 0.5 seconds. Emptying the path sends no LengthChanged, though
    // it does report 0 frames with a rate of 1.
    EXPECT_THAT(*seconds, ElementsAre(FieldsAre(0.5)));
    EXPECT_THAT(*frames, ElementsAre(FieldsAre(24000), FieldsAre(0)));
    EXPECT_THAT(*framesAndRate, ElementsAre(FieldsAre(24000.0, 48000.0), FieldsAre(0.0, 1.0)));
}

TEST_F(SampleViewerTest, AStereoSampleHasAnOutlinePerChannel)
{
    SampleViewer& viewer = BuildViewer();
    model.SetText(kPath1, WriteWav("mono.wav", 1, 44100, kViewerFrames, ViewerRamp));
    Paint(viewer);
    // 100 columns, each with an upper and a lower point of two floats, make 400.
    EXPECT_EQ(viewer.GetOutline(0).size(), 400u);
    EXPECT_TRUE(viewer.GetOutline(1).empty());

    model.SetText(kPath1, WriteWav("stereo.wav", 2, 44100, kViewerFrames,
                                   [](int, int channel) { return channel == 0 ? 0.5f : -0.5f; }));
    const juce::Image image = Paint(viewer);
    EXPECT_EQ(viewer.GetOutline(1).size(), 400u);
    // Both channels share the full height: 0.5 x 45 = 22.5 pixels puts their top edges at rows
    // 27.5 and 72.5, so rows 28 and 74 fall inside the four pixels of thickness.
    EXPECT_TRUE(IsCurve(image, 50, 28)) << "the first channel at 0.5";
    EXPECT_TRUE(IsCurve(image, 50, 74)) << "the second at -0.5";
}

TEST_F(SampleViewerTest, ListeningToEverySlotDrawsNothing)
{
    SampleViewer& viewer = BuildViewer("all");
    model.SetText(kPath1, WriteWav("a.wav", 1, 44100, kViewerFrames, HighThirdQuarter));
    const juce::Image image = Paint(viewer);
    EXPECT_TRUE(viewer.GetWaveformPoints(0).empty());
    EXPECT_TRUE(IsEmpty(image, 10, 87) && IsEmpty(image, 60, 16));
}

TEST_F(SampleViewerTest, ListenSlotMovesToAnotherSlotOfTheMemoryOnly)
{
    SampleViewer& viewer = BuildViewer();
    model.SetText(kPath2, WriteWav("second.wav", 1, 44100, 441, ViewerRamp));
    const auto frames = RecordSignal<int>(viewer, "SampleLength");

    // Slot 1 already holds a file, so listening to it reports its 441 frames at once. Slot 7 is
    // ignored: slot 1 stays the listened one and no second report follows.
    CallSlot<void(int)>(viewer, "ListenSlot", 1);
    CallSlot<void(int)>(viewer, "ListenSlot", 7);

    EXPECT_EQ(viewer.GetListenedSlot(), 1);
    EXPECT_THAT(*frames, ElementsAre(FieldsAre(441)));
    model.SetText(kPath1, WriteWav("first.wav", 1, 44100, 882, ViewerRamp));
    EXPECT_THAT(*frames, ElementsAre(FieldsAre(441))) << "slot 0 is not heard any more";
}

TEST_F(SampleViewerTest, TheCurveColourFollowsTheState)
{
    BuildWithMemory(R"(<sampleviewer title="V" x="0" y="0" w="100" h="100" memory-index="5" listen-slot="0")"
                    R"( curve-color="ffff0000" disable-curve-color="ff00ff00"/>)");
    auto& viewer = Built<SampleViewer>("V");
    EXPECT_EQ(viewer.GetHoverCurveColour().getARGB(), kCurveRed) << "no hover colour: the normal one";
    viewer.setEnabled(false);
    EXPECT_EQ(viewer.GetCurrentCurveColour().getARGB(), 0xff00ff00u);
}

TEST_F(SampleViewerTest, AViewerNeedsTheMemoryIndexAndTheListenedSlot)
{
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><sampleviewer title="V" x="0" y="0" w="10" h="10" listen-slot="0"/></components>)")));
    EXPECT_THAT(builder->GetLastError(),
                ::testing::HasSubstr("Attribute (memory-index) required not defined"));
    // An index without a memory is no build error, unlike a missing attribute: the viewer is built
    // with a null memory.
    BuildWithMemory(
        R"(<sampleviewer title="V" x="0" y="0" w="10" h="10" memory-index="9" listen-slot="0"/>)");
    EXPECT_EQ(Built<SampleViewer>("V").GetMemory(), nullptr) << "no memory of that index";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
