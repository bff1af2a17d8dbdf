#include "jucevelmaralib/src/widgets/VuMeters/ImageVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"
#include "jucevelmaralib/src/widgets/VuMeters/SoftVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterComponents.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/StateBuilderTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;

TEST(PpmCurve, PiecesJoinAtTheirDecibelMarks)
{
    struct Case {
        double db;
        float position;
    };
    for (const Case c :
         {Case{0, 1.0f}, {-20, 0.5f}, {-30, 0.3f}, {-40, 0.15f}, {-50, 0.075f}, {-60, 0.05f}}) {
        SCOPED_TRACE(c.db);
        EXPECT_NEAR(PpmCurve(DbToLinear(c.db)), c.position, 1e-5);
        EXPECT_NEAR(PpmCurve(DbToLinear(c.db - 0.001)), c.position, 1e-4);
    }
    EXPECT_EQ(PpmCurve(0.0003f), 0.0f);
    EXPECT_EQ(PpmCurve(0.0f), 0.0f);
    EXPECT_EQ(PpmCurve(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_GT(PpmCurve(2.0f), 1.0f);
}

class VuMeterComponents : public DeclarativeUI::Testing::StateBuilderTest<RegisterVuMeterComponents> {
protected:
    // The widgets go before the clock their timers come from.
    ~VuMeterComponents() override { DestroyComponents(); }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

constexpr juce::uint32 kBackground = 0xFF000000;
constexpr juce::uint32 kBar = 0xFFFF0000;

// The colour of each row down the middle of the meter, painted alone.
std::vector<juce::uint32> Rows(DeclarativeUI::SmartComponent& meter)
{
    juce::Image image(juce::Image::ARGB, meter.getWidth(), meter.getHeight(), true);
    juce::Graphics g(image);
    meter.Draw(g);
    std::vector<juce::uint32> rows;
    for (int y = 0; y < image.getHeight(); ++y)
        rows.push_back(image.getPixelAt(meter.getWidth() / 2, y).getARGB());
    return rows;
}

// Rows [from, to) in one colour.
void Fill(std::vector<juce::uint32>& rows, int from, int to, juce::uint32 colour)
{
    std::fill(rows.begin() + from, rows.begin() + to, colour);
}

TEST_F(VuMeterComponents, APpmMeterShowsTheLevelOnTheCurve)
{
    struct Case {
        float value;
        int barTop;  // first row of the bar; the gap of half a separation keeps the top row free
    };
    for (const Case c : {Case{1.0f, 1}, {0.1f, 51}, {0.0003f, 100}, {0.0f, 100}}) {
        SCOPED_TRACE(c.value);
        Reset();
        ASSERT_TRUE(BuildComponents(R"(<softvumeter title="M" param="1" x="0" y="0" w="10" h="100"
            release-time="0" bg-color="FF000000" fg-color="FFFF0000"/>)"))
            << builder->GetLastError();
        auto& meter = Built<SoftVuMeter>("M");
        Param(1).value = c.value;
        meter.UpdateViewFromModel(1);
        std::vector<juce::uint32> expected(100, kBackground);
        Fill(expected, c.barTop, 100, kBar);
        EXPECT_THAT(Rows(meter), ElementsAreArray(expected));
    }
}

TEST_F(VuMeterComponents, ColourThresholdsCutTheBarIntoSegments)
{
    ASSERT_TRUE(BuildComponents(R"(<softvumeter x="0" y="0" title="M" param="1" w="10" h="100" separation-thickness="0"
            bg-color="FF000000" fg-color="FFFF0000" release-time="0">
          <optionalcolor color="FF00FF00" threshold="-20"/>
          <optionalcolor color="FF0000FF" threshold="-6"/>
        </softvumeter>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    Param(1).value = DbToLinear(-10);  // position 0.75
    meter.UpdateViewFromModel(1);
    std::vector<juce::uint32> expected(100, kBackground);
    Fill(expected, 25, 50, 0xFF00FF00);
    Fill(expected, 50, 100, kBar);
    EXPECT_THAT(Rows(meter), ElementsAreArray(expected));
}

TEST_F(VuMeterComponents, AClippingColourTakesTheWholeBar)
{
    ASSERT_TRUE(BuildComponents(R"(<softvumeter x="0" y="0" title="M" param="1" w="10" h="100" separation-thickness="0"
            bg-color="FF000000" fg-color="FFFF0000" release-time="0" vu-mapping="param">
          <optionalcolor color="FF00FF00" threshold="0.5"/>
          <optionalclippingcolor color="FFFFFFFF" threshold="0.9"/>
        </softvumeter>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    Param(1).value = 0.955f;
    meter.UpdateViewFromModel(1);
    std::vector<juce::uint32> expected(100, kBackground);
    Fill(expected, 5, 100, 0xFFFFFFFF);
    EXPECT_THAT(Rows(meter), ElementsAreArray(expected));
}

TEST_F(VuMeterComponents, ThresholdSlotsIgnoreIndicesOutOfRange)
{
    ASSERT_TRUE(BuildComponents(R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" vu-mapping="param">
          <optionalcolor color="FF00FF00" threshold="0.5"/></softvumeter>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    for (int index : {-1, 1, 0})
        DeclarativeUI::Testing::CallSlot<void(double, int)>(meter, "SetOptionalColorThreshold", 0.25, index);
    EXPECT_FLOAT_EQ(meter.GetColourThresholds().at(0).threshold, 0.25f);
    DeclarativeUI::Testing::CallSlot<void(double, int)>(meter, "SetOptionalColorThresholdDB", -20.0, 5);
    EXPECT_FLOAT_EQ(meter.GetColourThresholds().at(0).threshold, 0.25f);
}

// The level after each tick of the meter's timer.
std::vector<float> Ticks(DeclarativeUI::Testing::ManualWidgetClock& clock, IVuMeter& meter, int count,
                         bool peak = false)
{
    std::vector<float> levels;
    for (int i = 0; i < count; ++i) {
        clock.Advance(IVuMeter::kTickMs);
        levels.push_back(peak ? meter.GetPeak() : meter.GetLevel());
    }
    return levels;
}

TEST_F(VuMeterComponents, TheBarRisesAtTheNextTickAndFallsOverTheReleaseTime)
{
    ASSERT_TRUE(
        BuildComponents(R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" release-time="400" vu-mapping="param"/>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    EXPECT_TRUE(meter.IsTimerRunning());
    EXPECT_EQ(meter.GetTimerInterval(), 40);
    Param(1).value = 1.0f;
    meter.UpdateViewFromModel(1);
    EXPECT_EQ(meter.GetLevel(), 0.0f);
    EXPECT_THAT(Ticks(clock, meter, 1), ElementsAreArray({1.0f}));
    Param(1).value = 0.0f;
    meter.UpdateViewFromModel(1);
    const std::vector<float> falling{0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.0f};
    EXPECT_THAT(Ticks(clock, meter, 11), Pointwise(FloatNear(1e-5f), falling));
}

TEST_F(VuMeterComponents, ThePeakIsHeldThenFallsButNeverBelowTheLevel)
{
    struct Case {
        const char* extra;
        std::vector<float> peaks;  // over 12 ticks after a drop from 1 to 0.5
    };
    std::vector<float> held(10, 1.0f);
    std::vector<float> falling = held;
    falling.insert(falling.end(), {0.75f, 0.5f});
    std::vector<float> infinite(12, 1.0f);
    const Case cases[] = {{R"(peak-release-time="160")", falling}, {R"(infinite-peak="1")", infinite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Reset();
        ASSERT_TRUE(BuildComponents(std::string(R"(<softvumeter w="FILL" x="0" y="0" title="M" param="1" vu-mapping="param" h="100"
            release-time="0" peak-hold-time="400" peak-cursor-size="2" )") +
                                    c.extra + "/>"))
            << builder->GetLastError();
        auto& meter = Built<SoftVuMeter>("M");
        ASSERT_TRUE(meter.ShowsPeak());
        Param(1).value = 1.0f;
        meter.UpdateViewFromModel(1);
        clock.Advance(IVuMeter::kTickMs);
        Param(1).value = 0.5f;
        meter.UpdateViewFromModel(1);
        EXPECT_THAT(Ticks(clock, meter, 12, true), Pointwise(FloatNear(1e-5f), c.peaks));
    }
}

TEST_F(VuMeterComponents, APeakCursorNeedsItsSizeOnTheColourMeterOnly)
{
    ASSERT_TRUE(BuildComponents(R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="S" param="1" peak-hold-time="400"/>
        <imagevumeter w="FILL" h="FILL" x="0" y="0" title="I" param="1" peak-hold-time="400"/>)"))
        << builder->GetLastError();
    EXPECT_FALSE(Built<SoftVuMeter>("S").ShowsPeak());
    EXPECT_TRUE(Built<ImageVuMeter>("I").ShowsPeak());
}

TEST_F(VuMeterComponents, TheLevelPicksAFrameOfTheStrip)
{
    ASSERT_TRUE(BuildComponents(R"(<imagevumeter w="FILL" h="FILL" x="0" y="0" title="I" param="1" image-nb="10" vu-mapping="param"
        release-time="0"/>)"))
        << builder->GetLastError();
    auto& meter = Built<ImageVuMeter>("I");
    for (const auto& [value, frame] : std::vector<std::pair<float, int>>{{0.55f, 6}, {1.0f, 10}, {0.0f, 1}}) {
        Param(1).value = value;
        meter.UpdateViewFromModel(1);
        clock.Advance(IVuMeter::kTickMs);  // the held peak keeps the timer running
        EXPECT_EQ(meter.GetFrame(), frame) << value;
    }
}

TEST_F(VuMeterComponents, BadMeterElementsFailWithTheirMessage)
{
    struct Case {
        const char* element;
        const char* message;
    };
    const Case cases[] = {
        {R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" vu-mapping="db"/>)",
         "vu-mappingargument for component Mis not a valid vu-meter mapping."},
        {R"(<imagevumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" fg-image="missing.astr" image-nb="4"/>)",
         "Can't find image strip missing.astr for vumeter M"},
        {R"(<imagevumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" fg-image="missing.png"/>)",
         "Can't find image missing.png for vumeter M"},
        {R"(<vumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" fg-image="missing.astr" image-nb="8"/>)",
         "Can't find image strip missing.astr for vumeter M"},
        {R"(<vumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" fg-image="missing.png"/>)",
         "Can't find image missing.png for vumeter M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Reset();
        EXPECT_FALSE(BuildComponents(c.element));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

TEST_F(VuMeterComponents, AFailingParameterReadIsLoggedNotThrown)
{
    ASSERT_TRUE(BuildComponents(R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1"/>)")) << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    Param(1).failReads = true;
    EXPECT_NO_THROW(meter.UpdateViewFromModel(1));
    EXPECT_NO_THROW(clock.Advance(IVuMeter::kTickMs));
    EXPECT_THAT(Lines("cannot be read"), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
