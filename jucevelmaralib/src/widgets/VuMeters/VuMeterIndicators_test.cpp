/*
 * Drives the clip lamp and the peak text through widgets built from XML, with test parameters and
 * a clock moved by hand, so that a wait of 1500 ms takes no real time. A test builds its widget
 * first, then stores a value and passes the update on, as two separate steps. Timers expire inside
 * Advance, which lets a test look at the last millisecond before a reset as well as the reset
 * itself.
 */
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterComponents.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterPeakDisplay.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/StateBuilderTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class VuMeterIndicators : public DeclarativeUI::Testing::StateBuilderTest<RegisterVuMeterComponents> {
protected:
    // Peak parameter 1 and reset-mode parameter 2 (four items).
    VuMeterClip& Clip(const std::string& attributes)
    {
        // Four items split the range 0 to 1 into quarters, and 0.25 is the lower edge of item 1.
        // Building does not apply this mode: the lamp keeps its reset-time attribute until an
        // update for parameter 2 arrives, so the countdown tests work with item 1 stored here.
        Param(2).items = 4;
        Param(2).value = 0.25f;  // item 1: no automatic reset
        EXPECT_TRUE(
            BuildComponents(R"(<vumeterclip w="FILL" h="FILL" x="0" y="0" title="C" )" + attributes + R"(>
              <multiple_params w="FILL" h="FILL" x="0" y="0" title="Peak" param="1"/><multiple_params w="FILL" h="FILL" x="0" y="0" title="Reset Mode" param="2"/>
            </vumeterclip>)"))
            << builder->GetLastError();
        return Built<VuMeterClip>("C");
    }
    void Feed(DeclarativeUI::IViewControlled& view, int id, float value)
    {
        Param(id).value = value;
        view.UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    void SelectResetMode(VuMeterClip& clip, int item)
    {
        // Aims at the middle of the item's quarter, away from the edges: item 3 becomes 3.5 / 4 =
        // 0.875 and item 0 becomes 0.125.
        Feed(clip, 2, (static_cast<float>(item) + 0.5f) / 4.0f);
    }

    // The widgets go before the clock their timers come from.
    ~VuMeterIndicators() override { DestroyComponents(); }

    // As a member of the derived class it is destroyed before the base class, so the destructor
    // has to remove the widgets while the clock still exists.
    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(VuMeterIndicators, AClipLampGoesDarkAfterTheResetTimeOnceThePeakFalls)
{
    VuMeterClip& clip = Clip(R"(reset-time="1500")");
    EXPECT_EQ(clip.GetMonitoredIds(), std::vector<int>{1});
    Feed(clip, 1, 1.0f);
    EXPECT_TRUE(clip.GetToggleState());
    EXPECT_FALSE(clip.IsTimerRunning());
    Feed(clip, 1, 0.5f);
    ASSERT_TRUE(clip.IsTimerRunning());
    EXPECT_EQ(clip.GetTimerInterval(), 1500);
    clock.Advance(1499);
    EXPECT_TRUE(clip.GetToggleState());
    clock.Advance(1);
    EXPECT_FALSE(clip.GetToggleState());
    EXPECT_FALSE(clip.IsTimerRunning());
}

TEST_F(VuMeterIndicators, ALampOnAMetersLevelLightsAtFullScaleAndGoesDarkAfterTheResetTime)
{
    // The parameter sits on the lamp element itself, so there is no reset mode parameter and the
    // attribute's 1500 ms apply.
    ASSERT_TRUE(BuildComponents(
        R"(<vumeterclip w="FILL" h="FILL" x="0" y="0" title="C" param="1" reset-time="1500"/>)"))
        << builder->GetLastError();
    auto& clip = Built<VuMeterClip>("C");
    Feed(clip, 1, 0.998f);
    EXPECT_FALSE(clip.GetToggleState()) << "just below full scale";
    Feed(clip, 1, 1.0f);  // 0 dBFS
    EXPECT_TRUE(clip.GetToggleState());
    EXPECT_FALSE(clip.IsTimerRunning()) << "lit while the level stays at full scale";
    Feed(clip, 1, 0.5f);
    clock.Advance(1499);
    EXPECT_TRUE(clip.GetToggleState());
    clock.Advance(1);
    EXPECT_FALSE(clip.GetToggleState());
    EXPECT_FALSE(clip.IsTimerRunning()) << "a dark lamp has no timer";
}

TEST_F(VuMeterIndicators, ANewClipDuringTheCountdownKeepsTheLampLit)
{
    VuMeterClip& clip = Clip(R"(reset-time="1500")");
    Feed(clip, 1, 1.0f);
    Feed(clip, 1, 0.5f);
    // Arrives while the countdown runs and has to stop it, or the lamp would go dark with the peak
    // back at full scale.
    Feed(clip, 1, 1.0f);
    EXPECT_FALSE(clip.IsTimerRunning());
    EXPECT_TRUE(clip.GetToggleState());
}

TEST_F(VuMeterIndicators, ResetModeItemOneLeavesTheLampLitUntilReset)
{
    VuMeterClip& clip = Clip(R"(reset-time="1500")");
    // Without this update the lamp would still count down the 1500 ms of its attribute.
    SelectResetMode(clip, 1);
    Feed(clip, 1, 1.0f);
    Feed(clip, 1, 0.5f);
    EXPECT_FALSE(clip.IsTimerRunning());
    EXPECT_TRUE(clip.GetToggleState());
    DeclarativeUI::Testing::CallSlot<void()>(clip, "ResetClip");
    EXPECT_FALSE(clip.GetToggleState());
}

TEST_F(VuMeterIndicators, AResetModeChangeRestartsTheCountdownWithTheNewTime)
{
    VuMeterClip& clip = Clip(R"(reset-time="1500")");
    Feed(clip, 1, 1.0f);
    Feed(clip, 1, 0.5f);
    struct Case {
        int item;
        int time;
    };
    // The order makes each step change the interval: 1500 to 3000, to 200, to 1500. Item 0 is a
    // short reset for the lamp, whereas the peak display takes it as no automatic refresh.
    for (const Case c : {Case{3, 3000}, {0, 200}, {2, 1500}}) {
        SCOPED_TRACE(c.item);
        SelectResetMode(clip, c.item);
        EXPECT_EQ(clip.GetResetTime(), c.time);
        ASSERT_TRUE(clip.IsTimerRunning());
        EXPECT_EQ(clip.GetTimerInterval(), c.time);
    }
}

TEST_F(VuMeterIndicators, APressDarkensTheLamp)
{
    VuMeterClip& clip = Clip("");
    Feed(clip, 1, 1.0f);
    // Built by hand so that the handler can be called directly, with the lamp as both event
    // component and originator.
    const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &clip, &clip, juce::Time(), {}, juce::Time(), 1, false);
    clip.mouseDown(press);
    EXPECT_FALSE(clip.GetToggleState());
}

TEST(VuMeterPeakText, LevelsShowInDecibelsWithOneDecimal)
{
    struct Case {
        float value;
        bool withDb;
        const char* text;
    };
    // Exactly 0 and exactly 1 give words without a unit. 20 * log10(0.5012) is about -6.0, while
    // 0.9995 gives about -0.004, which rounds to zero but keeps its minus sign.
    const Case cases[] = {{0.0f, true, "-inf"},
                          {1.0f, true, "CLIP"},
                          {0.5012f, true, "-6.0 dB"},
                          {0.5012f, false, "-6.0"},
                          {0.9995f, true, "-0.0 dB"}};
    for (const Case& c : cases)
        EXPECT_EQ(VuMeterPeakDisplay::LevelText(c.value, c.withDb), c.text) << c.value;
}

TEST_F(VuMeterIndicators, ThePeakDisplayShowsClipsAtOnceAndOtherLevelsAtTheRefresh)
{
    // Parameter 3 on the element is the reset mode, the nested 1 and 2 are the peaks. With four
    // items, 0.6 * 4 = 2.4 falls into item 2.
    Param(3).items = 4;
    ASSERT_TRUE(BuildComponents(R"(<vumeterpeak w="FILL" h="FILL" x="0" y="0" title="P" param="3">
          <multiple_params w="FILL" h="FILL" x="0" y="0" title="L" param="1"/><multiple_params w="FILL" h="FILL" x="0" y="0" title="R" param="2"/></vumeterpeak>)"))
        << builder->GetLastError();
    auto& display = Built<VuMeterPeakDisplay>("P");
    EXPECT_EQ(display.GetText(), "-inf");
    Feed(display, 3, 0.6f);  // item 2: refresh after 1500 ms
    ASSERT_TRUE(display.HasAutoReset());
    // Passes the display's limit of 0.999 and so shows at once, but reads as a level because it is
    // not exactly 1.
    Feed(display, 1, 0.9995f);
    EXPECT_EQ(display.GetText(), "-0.0 dB");
    Feed(display, 2, 0.25f);
    EXPECT_EQ(display.GetText(), "-0.0 dB");
    ASSERT_TRUE(display.IsTimerRunning());
    EXPECT_EQ(display.GetTimerInterval(), 1500);
    // Stored without an update, so the new text can only come from the refresh, which takes the
    // higher of 0.5012 and 0.25.
    Param(1).value = 0.5012f;
    clock.Advance(1500);
    EXPECT_EQ(display.GetText(), "-6.0 dB");
    Feed(display, 1, 1.0f);
    EXPECT_EQ(display.GetText(), "CLIP");
}

TEST_F(VuMeterIndicators, ResetModeItemZeroStopsThePeakRefresh)
{
    Param(3).items = 4;
    ASSERT_TRUE(
        BuildComponents(R"(<vumeterpeak w="FILL" h="FILL" x="0" y="0" title="P" param="3" display-dB="0">
          <multiple_params w="FILL" h="FILL" x="0" y="0" title="L" param="1"/></vumeterpeak>)"))
        << builder->GetLastError();
    auto& display = Built<VuMeterPeakDisplay>("P");
    Feed(display, 3, 0.1f);
    EXPECT_FALSE(display.HasAutoReset());
    // The level is taken in but neither shown nor scheduled; the text waits for an explicit
    // refresh.
    Feed(display, 1, 0.5012f);
    EXPECT_FALSE(display.IsTimerRunning());
    EXPECT_EQ(display.GetText(), "-inf");
    display.RefreshFromParameters();
    EXPECT_EQ(display.GetText(), "-6.0");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
