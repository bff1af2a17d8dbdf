/*
 * Checks the frame arithmetic by itself, then the animation action as built from XML and run on a
 * clock that is moved by hand. The fixture writes the names of emitted signals into one list, so a
 * test can compare their order. A typical test builds the action, changes the panel's visibility
 * or calls a slot, advances the clock, and then looks at the step, the visibility or the events.
 */
#include "jucevelmaralib/src/actions/Animation/Animation.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(FrameTimingTest, ThePeriodSharesTheDurationBetweenFramesAtTheSpeed)
{
    struct Case {
        int durationMs;
        int frames;
        float speed;
        int period;
    };
    // Four frames have three gaps: 90 / 3 = 30, and 90 / 6 = 15 at double speed. Speed 0 means
    // paused. In the last case 1 / 9 truncates to 0 and is raised to 1.
    for (const Case& c : std::vector<Case>{{.durationMs = 90, .frames = 4, .speed = 1.0f, .period = 30},
                                           {.durationMs = 90, .frames = 4, .speed = 2.0f, .period = 15},
                                           {.durationMs = 90, .frames = 4, .speed = 0.0f, .period = 0},
                                           {.durationMs = 1, .frames = 10, .speed = 1.0f, .period = 1}}) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ((FrameTiming{c.durationMs, c.frames}.PeriodMs(c.speed)), c.period);
    }
}

class AnimationTest : public UIActionsTest {
protected:
    // A destructor's body runs before the members are destroyed, so the clock still exists at this
    // point.
    ~AnimationTest() override { DestroyComponents(); }  // the built timers use the clock

    // A "hide" animation A of the panel, 30 ms between frames; the panel starts shown.
    bool BuildHide(int frames)
    {
        // The duration is 30 ms per gap, not per frame: 4 frames take 90 ms and 10 frames take 270
        // ms, which keeps the period at 30 for both.
        if (!BuildActions(R"(<animation title="A" component="Panel" type="hide" time-ms=")" +
                          std::to_string(30 * (frames - 1)) + R"(" nb-step=")" + std::to_string(frames) +
                          R"("/>)"))
            return false;
        for (const char* name : {"AnimationStarted", "AnimationLastStep", "AnimationEnded"})
            Record(name);
        Component("Panel").setVisible(true);  // the first request passes
        return true;
    }
    // The cast must name the exact signal type, or any_cast throws. The name is captured by value
    // because the connected lambda outlives this call. A failed ASSERT leaves only this function,
    // so BuildHide carries on while the test is already marked as failed.
    void Record(const std::string& name)
    {
        SignalSlotEntry entry;
        ASSERT_TRUE(Anim().GetSignal(entry, name)) << name;
        boost::any_cast<boost::signals2::signal<void()>*>(entry.value)->connect([this, name] {
            events.push_back(name);
        });
    }
    Animation& Anim() { return Action<Animation>("A"); }

    ManualWidgetClock clock;
    std::vector<std::string> events;
};

TEST_F(AnimationTest, FewerThanTwoFramesAreRefused)
{
    // 1 is the largest count that must still be refused.
    for (const char* frames : {"0", "1"}) {
        SCOPED_TRACE(frames);
        Restart();
        EXPECT_FALSE(
            BuildActions(R"(<animation title="A" component="Panel" type="show" time-ms="100" nb-step=")" +
                         std::string(frames) + R"("/>)"));
        EXPECT_THAT(builder->GetLastError(), HasSubstr("nb-step must be at least 2"));
    }
}

TEST_F(AnimationTest, AWrongTypeOrAMissingStripFailsTheBuild)
{
    // Each case gets past the checks before it: "on" is a known type but the panel is no button,
    // "spin" skips the button test and fails as unknown, and the last has a valid type but no
    // strip.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(type="on")", "A should be a button to have access to type on or off"},
        {R"(type="spin")", "Type not known for animation A. Enabled are show or hide"},
        {R"(type="show" img-path="nowhere/strip")", "Can't find image strip nowhere/strip for slider Panel"}};
    for (const auto& [attributes, message] : cases) {
        SCOPED_TRACE(attributes);
        Restart();
        EXPECT_FALSE(BuildActions(R"(<animation title="A" component="Panel" )" + attributes +
                                  R"( time-ms="100" nb-step="4"/>)"));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

TEST_F(AnimationTest, TheFirstShowOfAShowAnimationPassesAtOnce)
{
    ASSERT_TRUE(
        BuildActions(R"(<animation title="A" component="Panel" type="show" time-ms="90" nb-step="4"/>)"))
        << builder->GetLastError();
    // "trig-even-on-first-time" is not set, so this request shows the panel without playing. The
    // second show, after a hide, is the one that plays.
    Component("Panel").setVisible(true);
    EXPECT_TRUE(Component("Panel").isVisible());
    EXPECT_FALSE(Anim().IsPlaying());
    Component("Panel").setVisible(false);  // a show animation hides at once
    EXPECT_FALSE(Component("Panel").isVisible());
    Component("Panel").setVisible(true);
    EXPECT_TRUE(Component("Panel").isVisible());
    EXPECT_TRUE(Anim().IsPlaying());
}

TEST_F(AnimationTest, AHideAnimationPlaysItsFramesBeforeTheComponentDisappears)
{
    ASSERT_TRUE(BuildHide(4)) << builder->GetLastError();
    Component("Panel").setVisible(false);
    EXPECT_TRUE(Component("Panel").isVisible());
    // The start shows step 1, and the ticks at 30, 60 and 90 ms bring steps 2, 3 and 4, the last.
    // The panel stays visible for one more period, so the end comes at 120 ms.
    clock.Advance(90);
    EXPECT_THAT(events, ElementsAre("AnimationStarted", "AnimationLastStep"));
    EXPECT_TRUE(Component("Panel").isVisible());
    clock.Advance(30);
    EXPECT_THAT(events, ElementsAre("AnimationStarted", "AnimationLastStep", "AnimationEnded"));
    EXPECT_FALSE(Component("Panel").isVisible());
    EXPECT_FALSE(Anim().IsPlaying());
}

TEST_F(AnimationTest, ReversingARunningAnimationContinuesFromTheMirrorFrame)
{
    ASSERT_TRUE(BuildHide(10)) << builder->GetLastError();
    Component("Panel").setVisible(false);
    clock.Advance(30);
    ASSERT_EQ(Anim().GetStep(), 2);
    CallSlot<void(int)>("A", "SetReversed", 1);
    // The same arithmetic as FrameTiming::Picture: 10 - 2 - 1 = 7.
    EXPECT_EQ(Anim().GetStep(), 7);
}

TEST_F(AnimationTest, SpeedZeroPausesAndAnotherSpeedPlaysTheNextFrameAtOnce)
{
    ASSERT_TRUE(BuildHide(10)) << builder->GetLastError();
    Component("Panel").setVisible(false);
    CallSlot<void(double)>("A", "SetRelativeSpeed", 0.0);
    // Step 1 was shown at the start, and at speed 0 no amount of time brings another.
    clock.Advance(1000);
    EXPECT_EQ(Anim().GetStep(), 1);
    CallSlot<void(double)>("A", "SetRelativeSpeed", 2.0);
    EXPECT_EQ(Anim().GetStep(), 2);
    // At speed 2 the period is 270 / (9 x 2) = 15 ms. Step 2 came from the slot call itself,
    // before the clock moved.
    clock.Advance(15);
    EXPECT_EQ(Anim().GetStep(), 3);
}

TEST_F(AnimationTest, ACancelledStartDeclinesOneRequest)
{
    ASSERT_TRUE(BuildHide(4)) << builder->GetLastError();
    CallSlot<void()>("A", "CancelAnimation");
    Component("Panel").setVisible(false);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Component("Panel").isVisible());
    // The first request used up the cancellation, so this one plays without a call to
    // "ResetAnimationCancelled".
    Component("Panel").setVisible(false);
    EXPECT_THAT(events, ElementsAre("AnimationStarted"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
