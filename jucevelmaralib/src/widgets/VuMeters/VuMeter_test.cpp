/*
 * Checks how the stand-alone meter turns its attributes into tick counts, how bar and peak move
 * from tick to tick, what it paints without images and which image its peak uses. The timing tests
 * feed values to parameter 1 and then move a manual clock in steps of kTickMs. Values fed in a row
 * all arrive before the next tick, so the order of Feed and Advance decides what the meter shows.
 */
#include "jucevelmaralib/src/widgets/VuMeters/VuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterComponents.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/StateBuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/imagefiles/testing/ImageBytes.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

class StandAloneVuMeter : public DeclarativeUI::Testing::StateBuilderTest<RegisterVuMeterComponents> {
protected:
    // The widgets go before the clock their timers come from, the images they loaded with them.
    ~StandAloneVuMeter() override
    {
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }

    // The attributes are added after the fixed ones in the same element. With a height of 100, one
    // pixel row stands for one hundredth of the range.
    VuMeter& Build(const std::string& attributes)
    {
        const bool built = BuildComponents(R"(<vumeter x="0" y="0" title="M" param="1" w="10" h="100" )" +
                                           attributes + "/>");
        EXPECT_TRUE(built) << builder->GetLastError();
        return Built<VuMeter>("M");
    }

    // The model moves the parameter to each value in turn.
    void Feed(VuMeter& meter, std::initializer_list<float> values)
    {
        for (float value : values) {
            Param(1).value = value;
            meter.UpdateViewFromModel(1);
        }
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(StandAloneVuMeter, ReadsItsTimesAndStartsItsTimerWhenItMoves)
{
    struct Case {
        const char* attributes;
        int ticksToZero;
        int ticksShowPeak;
        bool timer;
    };
    // Times become whole ticks of 40 ms, rounded down: 170 gives 4 and 119 gives 2. The second
    // case sets 200 ms of peak time but shows no peak, so that count stays at 10. With neither a
    // peak nor a return to zero, nothing needs a timer.
    const Case cases[] = {
        {"", 10, 10, true},
        {R"(go-back-to-zero="0" time-to-zero="170" time-show-peak="200")", 4, 10, false},
        {R"(go-back-to-zero="0" show-peak="1" time-show-peak="119")", 10, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Reset();
        VuMeter& meter = Build(c.attributes);
        EXPECT_EQ(meter.GetTicksToZero(), c.ticksToZero);
        EXPECT_EQ(meter.GetTicksShowPeak(), c.ticksShowPeak);
        EXPECT_EQ(meter.IsTimerRunning(), c.timer);
    }
}

TEST_F(StandAloneVuMeter, TicksMoveTheBarAndThePeak)
{
    struct Case {
        const char* attributes;
        float first, then;  // the values the model sets before the ticks
        std::vector<float> levels, peaks;
        std::vector<int> levelCountdowns, peakCountdowns;
    };
    // Every list holds seven entries, one per tick; the length of levels sets how many ticks are
    // run.
    const std::vector<float> nothing(7, 0.0f);
    const std::vector<int> untouched(7, 0);
    const std::vector<int> countingDown{-1, -2, -3, -4, -5, -6, -7};
    const float peak = 0.5f;  // display position of -20 dB
    // The hold of 80 ms is 2 ticks and the fall of 160 ms is 4. The peak countdown thus covers 6
    // ticks and reads 5 after the first.
    const char* peakMeter = R"(go-back-to-zero="0" show-peak="1" time-to-zero="160" time-show-peak="80")";
    // In the last case the peak first drops a quarter of its gap of 0.5, to 0.875, then 0.09375
    // per tick until it meets the bar at 0.5. Its countdown waits at 1 there, while a peak that
    // reaches zero goes on to -1.
    const Case cases[] = {
        // The bar jumps to the value and falls to zero over four ticks, counting down on ticks only.
        {R"(time-to-zero="160")",
         1.0f,
         0.0f,
         {0.25f, 0, 0, 0, 0, 0, 0},
         nothing,
         {3, 2, -1, -2, -3, -4, -5},
         countingDown},
        // Without going back to zero the bar is the value, and no timer ticks.
        {R"(go-back-to-zero="0")", 0.0f, 1.0f, std::vector<float>(7, 1.0f), nothing, untouched, untouched},
        // The peak is held over the show time, then falls to zero over the time to zero.
        {peakMeter,
         1.0f,
         0.0f,
         nothing,
         {1, 0.75f, 0.5625f, 0.375f, 0.1875f, 0, 0},
         countingDown,
         {5, 4, 3, 2, 1, -1, -2}},
        // A falling peak stops on the bar and waits there.
        {peakMeter,
         1.0f,
         DbToLinear(-20),
         std::vector<float>(7, peak),
         {1, 0.875f, 0.78125f, 0.6875f, 0.59375f, peak, peak},
         countingDown,
         {5, 4, 3, 2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Reset();
        VuMeter& meter = Build(c.attributes);
        // Both values arrive before the first tick, so the first sample already reflects the
        // second value.
        Feed(meter, {c.first, c.then});
        std::vector<float> levels, peaks;
        std::vector<int> levelCountdowns, peakCountdowns;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            clock.Advance(VuMeter::kTickMs);
            levels.push_back(meter.GetLevel());
            peaks.push_back(meter.GetPeak());
            levelCountdowns.push_back(meter.GetLevelCountdown());
            peakCountdowns.push_back(meter.GetPeakCountdown());
        }
        EXPECT_THAT(levels, Pointwise(FloatNear(1e-4f), c.levels));
        EXPECT_THAT(peaks, Pointwise(FloatNear(1e-4f), c.peaks));
        EXPECT_THAT(levelCountdowns, ElementsAreArray(c.levelCountdowns));
        EXPECT_THAT(peakCountdowns, ElementsAreArray(c.peakCountdowns));
    }
}

TEST_F(StandAloneVuMeter, WithoutImagesTheBarAndPeakAreFilledWithTheBackgroundAndAnEdge)
{
    // With use-param-mapping the value itself is the position, so 0.5 fills 50 of the 100 rows.
    VuMeter& meter = Build(R"(go-back-to-zero="0" show-peak="1" peak-cursor-size="3" bg-color="FF0000FF"
        edge-color="FFFFFFFF" use-param-mapping="1")");
    // No tick follows, so the peak still stands at the top when the meter is drawn.
    Feed(meter, {1.0f, 0.5f});  // peak at the top, bar at half
    EXPECT_EQ(meter.GetEdgePixels(), 4);
    juce::Image image(juce::Image::ARGB, 10, 100, true);
    juce::Graphics g(image);
    meter.Draw(g);
    // Rows count from the top, and untouched ones stay transparent. The edge is filled in last
    // because it covers the first 4 rows of the bar; the peak cursor has no edge.
    std::vector<juce::uint32> expected(100, 0);
    std::fill(expected.begin(), expected.begin() + 3, 0xFF0000FFu);        // the peak cursor
    std::fill(expected.begin() + 50, expected.end(), 0xFF0000FFu);         // the bar
    std::fill(expected.begin() + 50, expected.begin() + 54, 0xFFFFFFFFu);  // its edge
    std::vector<juce::uint32> rows;
    for (int y = 0; y < 100; ++y)
        rows.push_back(image.getPixelAt(5, y).getARGB());
    EXPECT_THAT(rows, ElementsAreArray(expected));
}

// Encodes a blank image of 4 by 3 pixels. The string gets an explicit size because PNG data
// contains zero bytes, which would otherwise cut it short.
std::string Png()
{
    juce::Image image(juce::Image::ARGB, 4, 3, true);
    juce::PNGImageFormat png;
    juce::MemoryOutputStream stream;
    png.writeImageToStream(image, stream);
    return std::string(static_cast<const char*>(stream.getData()), stream.getDataSize());
}

TEST_F(StandAloneVuMeter, AStripMeterTakesItsPeakFromTheLastFrameOfTheStripOrTheNumberedFile)
{
    const std::vector<std::string> frames(8, Png());
    // The frame size given here has to match the images that Png makes.
    Write("meter.astr", ImageFiles::ImageBytes::BuildStrip(frames, 4, 3));
    for (int n = 1; n <= 8; ++n)
        Write("meter" + std::to_string(n) + ".png", frames.front());
    // With image-nb at 8, a strip names its last frame in brackets, while a plain file name gets
    // the number in front of its extension.
    for (const auto& [bar, peak] : std::vector<std::pair<std::string, std::string>>{
             {"meter.astr", "meter.astr[8]"}, {"meter.png", "meter8.png"}}) {
        SCOPED_TRACE(bar);
        Reset();
        VuMeter& meter = Build(R"(image-nb="8" fg-image=")" + bar + R"(")");
        // Just the end is compared, so the folder in front of the name does not matter.
        EXPECT_THAT(meter.GetPeakImageName(), ::testing::EndsWith("/" + peak));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
