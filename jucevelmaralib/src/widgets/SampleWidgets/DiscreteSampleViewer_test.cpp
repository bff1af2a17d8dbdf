/*
 * Builds the bar viewer from XML, loads small generated WAV files into its slot and checks both
 * the generated vertices and single pixels of the painted image. Pixels are picked well inside or
 * outside a bar, because antialiased edges match neither the exact red nor full transparency. The
 * last test needs no sample, as it expects the build itself to fail.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/DiscreteSampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr juce::uint32 kDiscreteBarRed = 0xffff0000u;
constexpr int kDiscreteFrames = 4000;

// A 100 x 100 viewer of slot 0: bars 6 wide every 10 pixels, values scaled by (100 - 6) / 2.
class DiscreteSampleViewerTest : public Testing::SampleWidgetsTest {
protected:
    // A value v is centred on row 50 - 47v and widened by half a bar width each way: 0.5 gives
    // 26.5, hence rows 23.5 to 29.5.
    DiscreteSampleViewer& BuildViewer(const std::string& attributes = {}, const std::string& slot = "0")
    {
        BuildWithMemory(R"(<discretesampleviewer title="V" x="0" y="0" w="100" h="100" memory-index="5" )"
                        R"(curve-color="ffff0000" listen-slot=")" +
                        slot + R"(" )" + attributes + "/>");
        return Built<DiscreteSampleViewer>("V");
    }
    // The shape gives the value for a frame and a channel. The tests call this after BuildViewer,
    // so the sample reaches a viewer that is already listening.
    void Load(int channels, const Testing::SampleShape& shape)
    {
        model.SetText(kPath1, WriteWav("a.wav", channels, 44100, kDiscreteFrames, shape));
    }
    static bool IsBar(const juce::Image& image, int x, int y)
    {
        return image.getPixelAt(x, y).getARGB() == kDiscreteBarRed;
    }
    static bool IsEmpty(const juce::Image& image, int x, int y)
    {
        return image.getPixelAt(x, y).getAlpha() == 0;
    }
};

TEST_F(DiscreteSampleViewerTest, BarsSixPixelsWideEveryTenSpanTheirColumnsExtremes)
{
    DiscreteSampleViewer& viewer = BuildViewer();
    Load(1, [](int, int) { return 0.5f; });
    const juce::Image image = Paint(viewer);
    EXPECT_EQ(viewer.GetBarVertices().size(), 10u * 4 * 3) << "ten square bars of four triangles";
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(j);
        // Bar j covers x from 10j to 10j + 6, so offsets 1 and 5 are just inside its edges and 7
        // is in the gap.
        EXPECT_TRUE(IsBar(image, 10 * j + 1, 26) && IsBar(image, 10 * j + 5, 26));
        EXPECT_TRUE(IsEmpty(image, 10 * j + 7, 26)) << "the padding";
    }
    EXPECT_TRUE(IsEmpty(image, 2, 22) && IsEmpty(image, 2, 31)) << "0.5 is the square 23.5 .. 29.5";
    EXPECT_TRUE(IsEmpty(image, 2, 50));
}

TEST_F(DiscreteSampleViewerTest, SilenceIsASquareOnTheMiddleAndAStereoBarSpansBothChannels)
{
    DiscreteSampleViewer& viewer = BuildViewer();
    EXPECT_TRUE(IsEmpty(Paint(viewer), 3, 50)) << "no sample yet";
    Load(1, [](int, int) { return 0.0f; });
    juce::Image image = Paint(viewer);
    // Silence is centred on row 50, so the square covers rows 47 to 53.
    EXPECT_TRUE(IsBar(image, 3, 48) && IsBar(image, 3, 52));
    EXPECT_TRUE(IsEmpty(image, 3, 45) && IsEmpty(image, 3, 55));

    Load(2, [](int, int channel) { return channel == 0 ? 0.5f : -0.5f; });
    image = Paint(viewer);
    // The channels reach 23.5 to 29.5 and 70.5 to 76.5; the single bar runs from the top of the
    // first to the bottom of the second, so row 50 is filled although neither channel is near 0.
    EXPECT_TRUE(IsBar(image, 3, 25) && IsBar(image, 3, 50) && IsBar(image, 3, 75));
    EXPECT_TRUE(IsEmpty(image, 3, 22) && IsEmpty(image, 3, 78));
}

TEST_F(DiscreteSampleViewerTest, RoundedCornersGiveAPillAndTheSizesAreAttributes)
{
    DiscreteSampleViewer& viewer = BuildViewer(R"(rounded-corners-size="50" bar-width="8" bar-padding="2")");
    EXPECT_EQ(viewer.GetBarWidth(), 8.0f);
    EXPECT_EQ(viewer.GetBarPadding(), 2.0f);
    Load(1, [](int, int) { return 0.0f; });
    const juce::Image image = Paint(viewer);
    // The requested 50 is cut to the limit of half the 8-pixel width, and each of the four corners
    // contributes four outline points.
    EXPECT_EQ(viewer.GetBarOutline().size(), 16u) << "corners of just under 4 pixels";
    // 8 plus 2 keeps the step at 10, so the second bar spans x 10 to 18 and 14 is its middle.
    EXPECT_TRUE(IsBar(image, 4, 50) && IsBar(image, 14, 50)) << "bars every 10 pixels";
    // The pill covers rows 46 to 54, so this pixel is the corner of its bounding square, which the
    // rounding leaves empty.
    EXPECT_TRUE(IsEmpty(image, 0, 46)) << "a rounded corner";
}

TEST_F(DiscreteSampleViewerTest, ListeningToEverySlotDrawsNothing)
{
    DiscreteSampleViewer& all = BuildViewer({}, "all");
    // A viewer of slot 0 would show a square on the middle row for this sample, so the empty pixel
    // is due to the slot setting.
    Load(1, [](int, int) { return 0.0f; });
    EXPECT_TRUE(IsEmpty(Paint(all), 3, 50));
}

TEST_F(DiscreteSampleViewerTest, ABarSizeAboveTheLargestFloatFailsTheCreation)
{
    // The width exceeds the largest float, about 3.4e38. The exception does not leave Build, which
    // answers false and keeps the text as its last error.
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><discretesampleviewer title="V" x="0" y="0" w="10" h="10" memory-index="5" )"
        R"(listen-slot="0" bar-width="1000000000000000000000000000000000000000"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), testing::HasSubstr("attribute bar-width too big"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
