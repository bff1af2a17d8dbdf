// The "Meters" page's meter modes under the X server's pointer: the level bar drives an inverted
// meter, one on the parameter's own mapping and an older meter held where it stands beside one
// going back to zero; an infinite peak stays where a held one falls; the peak strip's images
// overlap; the two threshold bars move the colour boundaries of the last meter through its slots.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/ImageVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"
#include "jucevelmaralib/src/widgets/VuMeters/SoftVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::IVuMeter;
using JuceVelmaraLib::PpmCurve;

class GalleryMeterModesTest : public GalleryPointerTest {
protected:
    GalleryMeterModesTest() : GalleryPointerTest("Meters") {}

    template <typename Meter>
    Meter& MeterTitled(const std::string& title)
    {
        return dynamic_cast<Meter&>(PageComponent(title));
    }
    // The bar dragged with the pointer from where its value stands to that fraction of its width
    // (beyond its ends for 0 and 1); its parameter's value afterwards, normalised.
    float DragBarTo(const std::string& bar, const std::string& parameter, float fraction)
    {
        juce::Component& slider = PageComponent(bar);
        const int width = slider.getWidth();
        const int y = slider.getHeight() / 2;
        const auto xOf = [width](float at) {
            return at <= 0.0f   ? -20
                   : at >= 1.0f ? width + 20
                                : static_cast<int>(static_cast<float>(width) * at);
        };
        const float before = Value(parameter);
        DragPointer(slider, {std::clamp(xOf(before), 1, width - 1), y}, {xOf(fraction), y}, 8);
        RunUntil([&] { return Value(parameter) != before; });
        return Value(parameter);
    }
    // The display's colours of the meter's points, read from the picture of the panel around it
    // (a meter alone may show one colour, which ScreenPicture takes for a window not painted yet).
    class MeterPicture {
    public:
        MeterPicture(juce::Image picture, juce::Point<int> offset)
            : mPicture(std::move(picture)), mOffset(offset)
        {}
        juce::Colour At(int x, int y) const
        {
            return JuceVelmaraLib::Testing::ImagePixels(mPicture).At(mOffset.x + x, mOffset.y + y);
        }

    private:
        juce::Image mPicture;
        juce::Point<int> mOffset;
    };
    // The meter's picture once the condition on it holds (within RunUntil's wait); the last
    // picture taken otherwise.
    MeterPicture ScreenOnce(juce::Component& meter, const std::function<bool(const MeterPicture&)>& holds)
    {
        juce::Component& panel = PageComponent("Modes Group");
        const juce::Point<int> offset = panel.getLocalPoint(&meter, juce::Point<int>());
        MeterPicture picture(juce::Image(), offset);
        RunUntil([&] {
            picture = MeterPicture(ScreenPicture(panel), offset);
            return holds(picture);
        });
        return picture;
    }
};

TEST_F(GalleryMeterModesTest, LevelBarDrivesTheInvertedTheParamMappedAndTheHeldMeters)
{
    const float v = DragBarTo("Meter Level Bar", "Meter Level", 0.7f);
    ASSERT_GT(v, 0.55f);
    ASSERT_LT(v, 0.85f);
    struct Case {
        const char* meter;
        float position;
        bool inverted;
        std::function<float()> level;
    };
    const Case cases[] = {
        {"Inverted Meter", PpmCurve(v), true,
         [&] { return MeterTitled<IVuMeter>("Inverted Meter").GetLevel(); }},
        {"Param Mapped Meter", v, false,
         [&] { return MeterTitled<IVuMeter>("Param Mapped Meter").GetLevel(); }},
        {"Held Meter", v, false,
         [&] { return MeterTitled<JuceVelmaraLib::VuMeter>("Held Meter").GetLevel(); }},
    };
    const juce::Colour bar = PageColour("COLOR_METER");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meter);
        EXPECT_FLOAT_EQ(c.level(), c.position);
        juce::Component& meter = PageComponent(c.meter);
        const int h = meter.getHeight();
        // The bar's moving end: from the top down to h * p when inverted, else from h * (1 - p) up.
        const int end =
            static_cast<int>(static_cast<float>(h) * (c.inverted ? c.position : 1.0f - c.position));
        const int inside = c.inverted ? end - 4 : end + 4;
        const int outside = c.inverted ? end + 4 : end - 4;
        const MeterPicture picture = ScreenOnce(meter, [&](const auto& pixels) {
            return pixels.At(meter.getWidth() / 2, inside) == bar &&
                   pixels.At(meter.getWidth() / 2, outside) != bar;
        });
        EXPECT_EQ(picture.At(meter.getWidth() / 2, inside), bar) << "row " << inside;
        EXPECT_NE(picture.At(meter.getWidth() / 2, outside), bar) << "row " << outside;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMeterModesTest, HeldOlderMeterFollowsADropWhereTheOtherFallsBackToZero)
{
    const float v = DragBarTo("Meter Level Bar", "Meter Level", 0.7f);
    ASSERT_GT(v, 0.55f);
    EXPECT_FLOAT_EQ(DragBarTo("Meter Level Bar", "Meter Level", 0.0f), 0.0f);
    struct Case {
        const char* meter;
        bool fallsAfterTheDrop;
    };
    const juce::Colour bar = PageColour("COLOR_METER");
    const auto bottomLit = [&](JuceVelmaraLib::VuMeter& meter, bool lit) {
        const int x = meter.getWidth() / 2;
        const int y = meter.getHeight() - 2;
        const MeterPicture picture =
            ScreenOnce(meter, [&](const auto& pixels) { return (pixels.At(x, y) == bar) == lit; });
        return picture.At(x, y) == bar;
    };
    for (const Case& c : {Case{"Held Meter", false}, Case{"Falling Meter", true}}) {
        SCOPED_TRACE(c.meter);
        auto& meter = MeterTitled<JuceVelmaraLib::VuMeter>(c.meter);
        EXPECT_EQ(meter.GetLevel() > 0.0f, c.fallsAfterTheDrop) << meter.GetLevel();
        EXPECT_EQ(bottomLit(meter, c.fallsAfterTheDrop), c.fallsAfterTheDrop);
    }
    mClock.Advance(1000);
    for (const Case& c : {Case{"Held Meter", false}, Case{"Falling Meter", true}}) {
        SCOPED_TRACE(c.meter);
        auto& meter = MeterTitled<JuceVelmaraLib::VuMeter>(c.meter);
        EXPECT_EQ(meter.GetLevel(), 0.0f) << "at zero 400 ms after the drop";
        EXPECT_FALSE(bottomLit(meter, false));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMeterModesTest, InfinitePeakStaysAndOverlappingPeakImagesTileTheStrip)
{
    EXPECT_FLOAT_EQ(DragBarTo("Meter Level Bar", "Meter Level", 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(DragBarTo("Meter Level Bar", "Meter Level", 0.0f), 0.0f);
    const juce::Colour light(232, 232, 238);
    mClock.Advance(JuceVelmaraLib::IVuMeter::kTickMs);  // the bars take the drop; the peaks hold

    // The strip's top entry: as high as a frame over the strip's length, frames overlapping by 6.
    auto& strip = MeterTitled<JuceVelmaraLib::ImageVuMeter>("Overlap Meter");
    EXPECT_FLOAT_EQ(strip.GetPeak(), 1.0f);
    ASSERT_EQ(strip.GetPeakImages().size(), 23u) << "the frames of the peak strip";
    const int frameHeight = strip.GetPeakImages().back().image.getHeight();
    ASSERT_GT(frameHeight, 6);
    const float length = 22.0f * static_cast<float>(frameHeight - 6) + static_cast<float>(frameHeight);
    const int rows = static_cast<int>(
        std::ceil(static_cast<float>(strip.getHeight()) * static_cast<float>(frameHeight) / length));
    const int x = strip.getWidth() / 2;
    const MeterPicture drawn = ScreenOnce(strip, [&](const auto& pixels) {
        return pixels.At(x, rows - 1) == light && pixels.At(x, rows + 1) != light;
    });
    EXPECT_EQ(drawn.At(x, 0), light);
    EXPECT_EQ(drawn.At(x, rows - 1), light) << "the entry's last row, " << rows - 1;
    EXPECT_NE(drawn.At(x, rows + 1), light);

    mClock.Advance(2000);
    struct Case {
        const char* meter;
        float peak;
    };
    const juce::Colour cursor = PageColour("COLOR_TEXT");
    for (const Case& c : {Case{"Infinite Peak Meter", 1.0f}, Case{"Falling Peak Meter", 0.0f}}) {
        SCOPED_TRACE(c.meter);
        auto& meter = MeterTitled<IVuMeter>(c.meter);
        EXPECT_FLOAT_EQ(meter.GetPeak(), c.peak);
        const MeterPicture picture = ScreenOnce(
            meter, [&](const auto& pixels) { return (pixels.At(x, 0) == cursor) == (c.peak > 0.0f); });
        EXPECT_EQ(picture.At(x, 0) == cursor, c.peak > 0.0f) << "the cursor at the top";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMeterModesTest, ThresholdBarsMoveTheColourBoundariesThroughTheSlots)
{
    EXPECT_FLOAT_EQ(DragBarTo("Meter Level Bar", "Meter Level", 1.0f), 1.0f);
    const float linear = DragBarTo("Threshold Level Bar", "Colour Threshold", 0.15f);
    const float db = -40.0f + 40.0f * DragBarTo("Threshold dB Bar", "Colour Threshold dB", 0.8f);
    const float first = PpmCurve(linear);
    const float second = PpmCurve(std::pow(10.0f, db / 20.0f));
    ASSERT_LT(first + 0.1f, second) << linear << ", " << db << " dB";
    auto& meter = MeterTitled<JuceVelmaraLib::SoftVuMeter>("Threshold Meter");
    ASSERT_EQ(meter.GetColourThresholds().size(), 2u);
    EXPECT_NEAR(meter.GetColourThresholds()[0].threshold, first, 1e-5f) << "SetOptionalColorThreshold";
    EXPECT_NEAR(meter.GetColourThresholds()[1].threshold, second, 1e-5f) << "SetOptionalColorThresholdDB";

    // Rows 4 pixels each side of each boundary: the fill below it, the threshold's colour above.
    const int h = meter.getHeight();
    const auto row = [h](float position, int offset) {
        return static_cast<int>(static_cast<float>(h) * (1.0f - position)) + offset;
    };
    struct Probe {
        int y;
        juce::Colour colour;
    };
    const Probe probes[] = {
        {row(first, 4), PageColour("COLOR_METER")},
        {row(first, -4), PageColour("COLOR_METER_LOAD")},
        {row(second, 4), PageColour("COLOR_METER_LOAD")},
        {row(second, -4), PageColour("COLOR_CLIP")},
    };
    const int x = meter.getWidth() / 2;
    const MeterPicture picture = ScreenOnce(meter, [&](const auto& pixels) {
        for (const Probe& probe : probes)
            if (pixels.At(x, probe.y) != probe.colour)
                return false;
        return true;
    });
    for (const Probe& probe : probes)
        EXPECT_EQ(picture.At(x, probe.y), probe.colour) << "row " << probe.y;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
