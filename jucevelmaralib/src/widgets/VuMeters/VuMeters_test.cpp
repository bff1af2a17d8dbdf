/*
 * Tests the level curve and the meters that share IVuMeter, the coloured bar and the image strip,
 * from their XML to levels, frames and painted rows. A level enters through UpdateViewFromModel
 * and moves the target; the bar rises at once but falls in release steps on a timer of 40 ms, and
 * the peak holds before it falls. This motion needs a meter that is showing, so the timing tests
 * put the root on the desktop first. The colour tests draw into an image instead and use a release
 * time of 0. The timer is expected to stop as soon as nothing is left to move.
 */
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
        // Just below a mark the next piece of the curve applies; landing within 1e-4 of the same
        // position shows that there is no jump.
        EXPECT_NEAR(PpmCurve(DbToLinear(c.db - 0.001)), c.position, 1e-4);
    }
    // 0.0003 is about -70.5 dB and already stands at zero. NaN has to give zero as well, while 2.0
    // shows that the curve itself does not stop at 1.
    EXPECT_EQ(PpmCurve(0.0003f), 0.0f);
    EXPECT_EQ(PpmCurve(0.0f), 0.0f);
    EXPECT_EQ(PpmCurve(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_GT(PpmCurve(2.0f), 1.0f);
}

class VuMeterComponents : public DeclarativeUI::Testing::StateBuilderTest<RegisterVuMeterComponents> {
protected:
    // The widgets go before the clock their timers come from.
    ~VuMeterComponents() override { DestroyComponents(); }

    // The root in a window of the test's display: its meters show.
    void PutOnScreen()
    {
        // A meter that is not showing skips its ballistics, so the timing tests need a visible
        // root. A failing ASSERT_TRUE leaves this helper only, not the test that called it.
        root->addToDesktop(0);
        root->setVisible(true);
        ASSERT_TRUE(root->isShowing());
    }
    // The built meter "M", showing.
    template <typename Meter>
    Meter& OnScreen(const std::string& element)
    {
        EXPECT_TRUE(BuildComponents(element)) << builder->GetLastError();
        PutOnScreen();
        return Built<Meter>("M");
    }
    void Feed(IVuMeter& meter, float value)
    {
        Param(1).value = value;
        meter.UpdateViewFromModel(1);
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

// Opaque colours in ARGB order, equal to the bg-color and fg-color attributes used below.
constexpr juce::uint32 kBackground = 0xFF000000;
constexpr juce::uint32 kBar = 0xFFFF0000;

// The colour of each row down the middle of the meter, painted alone.
std::vector<juce::uint32> Rows(DeclarativeUI::SmartComponent& meter)
{
    // The image starts transparent, so a row that the meter leaves unpainted would read 0 and
    // differ from the background colour.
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
    // An empty range is allowed: a bar top of 100 leaves all rows in the background colour.
    std::fill(rows.begin() + from, rows.begin() + to, colour);
}

TEST_F(VuMeterComponents, APpmMeterShowsTheLevelOnTheCurve)
{
    struct Case {
        float value;
        int barTop;  // first row of the bar; the gap of half a separation keeps the top row free
    };
    // 0.1 is -20 dB and stands at 0.5 on the curve, so the bar starts at row 50 plus the gap of
    // one row, which is 51. 0.0003 maps to zero and paints no bar, just like 0.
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
    ASSERT_TRUE(BuildComponents(
        R"(<softvumeter x="0" y="0" title="M" param="1" w="10" h="100" separation-thickness="0"
            bg-color="FF000000" fg-color="FFFF0000" release-time="0">
          <optionalcolor color="FF00FF00" threshold="-20"/>
          <optionalcolor color="FF0000FF" threshold="-6"/>
        </softvumeter>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    // The bar covers 75 of the 100 rows, from row 25 down. The -20 dB threshold stands at 0.5, so
    // rows 25 to 49 take its colour and the lower half keeps the foreground colour. The -6 dB
    // segment would start above the bar and does not show.
    Param(1).value = DbToLinear(-10);  // position 0.75
    meter.UpdateViewFromModel(1);
    std::vector<juce::uint32> expected(100, kBackground);
    Fill(expected, 25, 50, 0xFF00FF00);
    Fill(expected, 50, 100, kBar);
    EXPECT_THAT(Rows(meter), ElementsAreArray(expected));
}

TEST_F(VuMeterComponents, AClippingColourTakesTheWholeBar)
{
    ASSERT_TRUE(BuildComponents(
        R"(<softvumeter x="0" y="0" title="M" param="1" w="10" h="100" separation-thickness="0"
            bg-color="FF000000" fg-color="FFFF0000" release-time="0" vu-mapping="param">
          <optionalcolor color="FF00FF00" threshold="0.5"/>
          <optionalclippingcolor color="FFFFFFFF" threshold="0.9"/>
        </softvumeter>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    // Beyond the clipping threshold of 0.9 one colour replaces the segments, even below 0.5. 0.955
    // covers 95 full rows, so the bar starts at row 5.
    Param(1).value = 0.955f;
    meter.UpdateViewFromModel(1);
    std::vector<juce::uint32> expected(100, kBackground);
    Fill(expected, 5, 100, 0xFFFFFFFF);
    EXPECT_THAT(Rows(meter), ElementsAreArray(expected));
}

TEST_F(VuMeterComponents, ThresholdSlotsIgnoreIndicesOutOfRange)
{
    ASSERT_TRUE(
        BuildComponents(R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" vu-mapping="param">
          <optionalcolor color="FF00FF00" threshold="0.5"/></softvumeter>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    // One colour exists, so 0 is the only valid index. The bad ones come first and must not
    // disturb the valid call after them.
    for (int index : {-1, 1, 0})
        DeclarativeUI::Testing::CallSlot<void(double, int)>(meter, "SetOptionalColorThreshold", 0.25, index);
    EXPECT_FLOAT_EQ(meter.GetColourThresholds().at(0).threshold, 0.25f);
    // -20 dB differs from the 0.25 already stored, so a stray write to the first slot would show.
    DeclarativeUI::Testing::CallSlot<void(double, int)>(meter, "SetOptionalColorThresholdDB", -20.0, 5);
    EXPECT_FLOAT_EQ(meter.GetColourThresholds().at(0).threshold, 0.25f);
}

// The level after each tick of the meter's timer.
std::vector<float> Ticks(DeclarativeUI::Testing::ManualWidgetClock& clock, IVuMeter& meter, int count,
                         bool peak = false)
{
    std::vector<float> levels;
    for (int i = 0; i < count; ++i) {
        // Moves by a single tick, so that each entry is the state right after one timer callback.
        clock.Advance(IVuMeter::kTickMs);
        levels.push_back(peak ? meter.GetPeak() : meter.GetLevel());
    }
    return levels;
}

// 400 ms are 10 ticks, and the param mapping takes the value as the position, so a fall from 1 to
// 0 loses 0.1 per step.
constexpr const char* kReleasingMeter =
    R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1" release-time="400" vu-mapping="param"/>)";

TEST_F(VuMeterComponents, TheBarRisesAtOnceAndFallsOverTheReleaseTime)
{
    auto& meter = OnScreen<SoftVuMeter>(kReleasingMeter);
    EXPECT_FALSE(meter.IsTimerRunning()) << "nothing moves yet";
    Feed(meter, 1.0f);
    EXPECT_EQ(meter.GetLevel(), 1.0f);
    EXPECT_FALSE(meter.IsTimerRunning()) << "the bar stands on its target";
    Feed(meter, 0.0f);
    // The update takes the first release step itself, so 0.9 is reached before any tick. Nine
    // ticks then bring the bar to 0, and the tenth changes nothing.
    EXPECT_NEAR(meter.GetLevel(), 0.9f, 1e-5f);
    ASSERT_TRUE(meter.IsTimerRunning());
    EXPECT_EQ(meter.GetTimerInterval(), IVuMeter::kTickMs);
    const std::vector<float> falling{0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.0f};
    EXPECT_THAT(Ticks(clock, meter, 10), Pointwise(FloatNear(1e-5f), falling));
    EXPECT_FALSE(meter.IsTimerRunning()) << "the bar reached its target";
}

TEST_F(VuMeterComponents, ThePeakIsHeldForTheHoldTimeThenFallsButNeverBelowTheLevel)
{
    struct Case {
        const char* extra;
        std::vector<float> peaks;  // every tick of 40 ms after a drop from 1 to 0.5
        bool timerAtTheEnd;
    };
    // The drop's own update counts down the first of the 10 ticks of hold (400 ms).
    std::vector<float> held(9, 1.0f);
    std::vector<float> falling = held;
    // 160 ms are 4 ticks, so the peak loses 0.25 per tick: from 1 to 0.75, then to 0.5, where the
    // bar holds it up.
    falling.insert(falling.end(), {0.75f, 0.5f, 0.5f});
    // An infinite peak does not fall, so no timer is needed although the peak stands above the
    // bar.
    const Case cases[] = {{R"(peak-release-time="160")", falling, false},
                          {R"(infinite-peak="1")", std::vector<float>(12, 1.0f), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Reset();
        auto& meter = OnScreen<SoftVuMeter>(
            std::string(R"(<softvumeter w="FILL" x="0" y="0" title="M" param="1" vu-mapping="param" h="100"
            release-time="0" peak-hold-time="400" peak-cursor-size="2" )") +
            c.extra + "/>");
        ASSERT_TRUE(meter.ShowsPeak());
        Feed(meter, 1.0f);
        // This tick passes with the level at the peak and uses up none of the hold, as the nine
        // samples at 1 after the drop show.
        clock.Advance(IVuMeter::kTickMs);
        Feed(meter, 0.5f);
        EXPECT_EQ(meter.GetLevel(), 0.5f);
        EXPECT_THAT(Ticks(clock, meter, 12, true), Pointwise(FloatNear(1e-5f), c.peaks));
        EXPECT_EQ(meter.IsTimerRunning(), c.timerAtTheEnd);
    }
}

TEST_F(VuMeterComponents, AMeterThatDoesNotShowStopsAndStandsWhereItsBallisticsEnd)
{
    auto& meter = OnScreen<SoftVuMeter>(R"(<softvumeter w="10" h="100" x="0" y="0" title="M" param="1"
        vu-mapping="param" release-time="400" peak-hold-time="400" peak-cursor-size="2"
        bg-color="FF000000" fg-color="FFFF0000" separation-thickness="0"/>)");
    Feed(meter, 1.0f);
    Feed(meter, 0.0f);
    // The update stepped to 0.9 and these two ticks go on to 0.8 and 0.7, which catches the bar in
    // the middle of its fall.
    clock.Advance(2 * IVuMeter::kTickMs);
    ASSERT_NEAR(meter.GetLevel(), 0.7f, 1e-5f);
    ASSERT_TRUE(meter.IsTimerRunning());

    // Hiding the root hides the meter inside it. The next tick ends both the fall and the peak
    // hold at once and stops the timer.
    root->setVisible(false);
    clock.Advance(IVuMeter::kTickMs);
    EXPECT_FALSE(meter.IsTimerRunning());
    EXPECT_EQ(meter.GetLevel(), 0.0f);
    EXPECT_EQ(meter.GetPeak(), 0.0f);
    // Without animation, bar and peak both take the new level directly, with no release step.
    Feed(meter, 0.5f);
    EXPECT_FALSE(meter.IsTimerRunning()) << "a level from the model only moves the target";
    EXPECT_EQ(meter.GetLevel(), 0.5f);
    EXPECT_EQ(meter.GetPeak(), 0.5f);

    root->setVisible(true);
    std::vector<juce::uint32> half(100, kBackground);
    Fill(half, 50, 100, kBar);
    EXPECT_THAT(Rows(meter), ElementsAreArray(half)) << "shown again, it paints the level it caught up with";
    EXPECT_FALSE(meter.IsTimerRunning());
    // Showing the root again did not start the timer; this lower level does. One release step of
    // 0.1 takes the bar from 0.5 to 0.4.
    Feed(meter, 0.2f);
    EXPECT_NEAR(meter.GetLevel(), 0.4f, 1e-5f);
    EXPECT_TRUE(meter.IsTimerRunning()) << "it ticks again";
}

TEST_F(VuMeterComponents, OnlyAMoveOfTheBarOrThePeakByAPixelRepaints)
{
    auto& meter = OnScreen<SoftVuMeter>(R"(<softvumeter w="10" h="100" x="0" y="0" title="M" param="1"
        vu-mapping="param" release-time="0"/>)");
    // Attached after the meter is built and shown, so that repaints from the setup are not
    // counted.
    auto& repaints = DeclarativeUI::Testing::RepaintCounter::AttachTo(meter);
    struct Step {
        float level;
        int repaints;  // counted since the start
    };
    // One of the 100 rows is 0.01 of the range: 0.505 stays on the row of 0.5, while 0.51 moves by
    // one. The bar ends at the top, so 1.5 repaints nothing after 1.0.
    const Step steps[] = {{0.5f, 1}, {0.5f, 1}, {0.505f, 1}, {0.51f, 2},
                          {1.0f, 3}, {1.5f, 3}, {0.0f, 4},   {0.0f, 4}};
    for (const Step& step : steps) {
        Feed(meter, step.level);
        EXPECT_EQ(repaints.count, step.repaints) << step.level;
    }
    EXPECT_FALSE(meter.IsTimerRunning());
}

TEST_F(VuMeterComponents, APeakCursorNeedsItsSizeOnTheColourMeterOnly)
{
    // Both elements set a hold time and neither sets peak-cursor-size. The coloured bar then shows
    // no peak, while the image meter does.
    ASSERT_TRUE(BuildComponents(
        R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="S" param="1" peak-hold-time="400"/>
        <imagevumeter w="FILL" h="FILL" x="0" y="0" title="I" param="1" peak-hold-time="400"/>)"))
        << builder->GetLastError();
    EXPECT_FALSE(Built<SoftVuMeter>("S").ShowsPeak());
    EXPECT_TRUE(Built<ImageVuMeter>("I").ShowsPeak());
}

TEST_F(VuMeterComponents, TheLevelPicksAFrameOfTheStrip)
{
    ASSERT_TRUE(BuildComponents(
        R"(<imagevumeter w="FILL" h="FILL" x="0" y="0" title="I" param="1" image-nb="10" vu-mapping="param"
        release-time="0"/>)"))
        << builder->GetLastError();
    auto& meter = Built<ImageVuMeter>("I");
    // Frames are numbered from 1: level 0 still picks frame 1, full scale picks the last one, 10,
    // and 0.55 lies in the sixth tenth.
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
    // A wrong mapping name or an image that cannot be found makes the whole build return false.
    // For both meter kinds, an .astr name is reported as a strip and a .png name as an image.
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
        // Compared as a substring, so the builder may put text of its own around the message.
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

TEST_F(VuMeterComponents, AFailingParameterReadIsLoggedNotThrown)
{
    ASSERT_TRUE(BuildComponents(R"(<softvumeter w="FILL" h="FILL" x="0" y="0" title="M" param="1"/>)"))
        << builder->GetLastError();
    auto& meter = Built<SoftVuMeter>("M");
    // Set after the build, so that the meter exists before its parameter stops being readable.
    Param(1).failReads = true;
    EXPECT_NO_THROW(meter.UpdateViewFromModel(1));
    EXPECT_NO_THROW(clock.Advance(IVuMeter::kTickMs));
    // The update and the tick after it must leave exactly one line between them.
    EXPECT_THAT(Lines("cannot be read"), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
