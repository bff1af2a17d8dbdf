/*
 * Tests the animator by building it from XML and moving a manual clock, so that each 40 ms tick
 * falls at a known time. The first fixture records the three signals as text and drives one 80 ms
 * step through its parameters and slots. The second builds a different node per test, for step
 * order, one-way playing and refused input. Positions are read from the transformed bounds,
 * because the bounds themselves do not move.
 */
#include "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A root R of 200 x 100 holding a panel P of 100 x 50, and an animator whose one step moves P
// from the left half to the right half in 80 ms.
constexpr const char* kAnimatedComponents = R"(
    <smartcomponent title="R" x="0" y="0" w="200" h="100">
      <smartcomponent title="P" x="0" y="0" w="100" h="50"/>
    </smartcomponent>)";

constexpr const char* kAnimator = R"(
    <ms-component-animator title="M" component="R">
      <multiple_params param="5"/><multiple_params param="6"/>
      <smartcomponent title="P">
        <step time-ms="80" initial-pos-x="0" initial-pos-y="0" initial-width="0.5" initial-height="0.5"
              final-pos-x="0.5" final-pos-y="0" final-width="0.5" final-height="0.5"/>
      </smartcomponent>
    </ms-component-animator>)";

class StepAnimatorTest : public UIActionsTest {
protected:
    // Done here because the clock and the recorded vectors are destroyed before the base class
    // destructor runs.
    ~StepAnimatorTest() override { DestroyComponents(); }

    void SetUp() override
    {
        // The titles must be set before building, since creation sorts the parameters into disable
        // and position by name.
        Param(5).title = "AnimDisable";
        Param(6).title = "AnimPosition";
        ASSERT_TRUE(BuildWith(kAnimatedComponents, kAnimator)) << builder->GetLastError();
        auto& animator = Action<MultipleStepComponentAnimator>("M");
        // Connected after the build, so the vectors hold only what the test itself causes.
        RecordSignal<int>(animator, "mscompanim_direction", direction);
        RecordSignal<int>(animator, "mscompanim_isrunning", running);
        RecordSignal<>(animator, "mscompanim_ended", ended);
    }
    void SetParam(int id, float value)
    {
        // The value is stored first because UpdateViewFromModel reads it back through the
        // controller.
        Param(id).value = value;
        Action<MultipleStepComponentAnimator>("M").UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    // Where P is drawn, along x.
    float DrawnX()
    {
        return Component("P").getBounds().toFloat().transformedBy(Component("P").getTransform()).getX();
    }

    ManualWidgetClock clock;
    std::vector<std::string> direction;
    std::vector<std::string> running;
    std::vector<std::string> ended;
};

TEST_F(StepAnimatorTest, MovingThePositionPlaysTheStepsForwards)
{
    SetParam(6, 1.0f);
    EXPECT_THAT(direction, ElementsAre("1"));
    // The tick made at once by Animate has no time elapsed yet, so P is still drawn at the left.
    EXPECT_FLOAT_EQ(DrawnX(), 0.0f);
    clock.Advance(40);
    // 40 of 80 ms is half of the way from 0 to 0.5 * 200 = 100.
    EXPECT_FLOAT_EQ(DrawnX(), 50.0f);
    EXPECT_EQ(Component("P").getX(), 0) << "the bounds stay";
    clock.Advance(80);
    EXPECT_FLOAT_EQ(DrawnX(), 100.0f);
    // The ticks at 0, 40, 80 and 120 ms each send 1. At 80 ms the step is at its end but not over
    // it, so the run finishes at 120 ms, where 0 follows the last 1.
    EXPECT_THAT(running, ElementsAre("1", "1", "1", "1", "0"));
    EXPECT_THAT(ended, ElementsAre(""));
    EXPECT_FALSE(Action<MultipleStepComponentAnimator>("M").IsRunning());
}

TEST_F(StepAnimatorTest, MovingBackHalfWayTurnsWhereItIs)
{
    SetParam(6, 1.0f);
    clock.Advance(40);
    SetParam(6, 0.0f);
    EXPECT_THAT(direction, ElementsAre("1", "0"));
    // Turning makes elapsed 80 - 40 = 40 with the ends swapped, so half of the way from 100 to 0
    // is again 50.
    EXPECT_FLOAT_EQ(DrawnX(), 50.0f);
    clock.Advance(80);
    EXPECT_FLOAT_EQ(DrawnX(), 0.0f);
    EXPECT_THAT(ended, ElementsAre(""));
}

TEST_F(StepAnimatorTest, DisabledItJumpsToTheEnd)
{
    SetParam(5, 1.0f);
    CallSlot<void()>("M", "animateVoid");
    // No clock is moved: the slot itself places P at the final rectangle of the only step.
    EXPECT_FLOAT_EQ(DrawnX(), 100.0f);
    EXPECT_THAT(running, ElementsAre("0"));
    EXPECT_THAT(ended, ElementsAre(""));
}

TEST_F(StepAnimatorTest, InterruptingStopsWhereItIsAndIdleItSaysNothing)
{
    // The timer is not running yet, so no 0 may be sent.
    CallSlot<void()>("M", "interuptVoid");
    EXPECT_THAT(running, IsEmpty());
    CallSlot<void(int)>("M", "animate", 5);
    EXPECT_THAT(direction, ElementsAre("1")) << "above 1 counts as 1";
    clock.Advance(40);
    CallSlot<void()>("M", "interuptVoid");
    // One tick from the start, one at 40 ms, then the 0 from the interruption.
    EXPECT_THAT(running, ElementsAre("1", "1", "0"));
    clock.Advance(200);
    // A timer left running would have carried P on to 100 by now.
    EXPECT_FLOAT_EQ(DrawnX(), 50.0f);
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(StepAnimatorTest, DuringATutorialOnlyItsOwnRequestsPlay)
{
    auto& animator = Action<MultipleStepComponentAnimator>("M");
    animator.SetTutorialRunning(true);
    CallSlot<void()>("M", "animateVoid");
    EXPECT_THAT(direction, IsEmpty());
    // The second argument marks the request as the tutorial's own, which is what lets it through.
    animator.Animate(1, true);
    EXPECT_THAT(direction, ElementsAre("1"));
}

class StepAnimatorCreationTest : public UIActionsTest {
protected:
    ~StepAnimatorCreationTest() override { DestroyComponents(); }

    ManualWidgetClock clock;
};

TEST_F(StepAnimatorCreationTest, StepsPlayInOrderAndAOneWayAnimatorNeverGoesBack)
{
    ASSERT_TRUE(BuildWith(kAnimatedComponents, R"(
        <ms-component-animator title="M" component="R" is-one-way="1">
          <smartcomponent title="P">
            <step time-ms="40" initial-width="0.5" initial-height="0.5" final-pos-x="0.25" final-width="0.5" final-height="0.5"/>
            <step time-ms="80" easing="InQuad" initial-pos-x="0.25" initial-width="0.5" initial-height="0.5"
                  final-pos-x="0.5" final-width="0.5" final-height="0.5"/>
          </smartcomponent>
        </ms-component-animator>)"))
        << builder->GetLastError();
    juce::Component& panel = Component("P");
    const auto drawnX = [&panel] {
        return panel.getBounds().toFloat().transformedBy(panel.getTransform()).getX();
    };
    CallSlot<void()>("M", "animateVoid");
    // The ticks at 40 and 80 ms: the first draws P at 0.25 * 200 = 50, the second finds 80 > 40
    // and starts the next step without moving it yet.
    clock.Advance(80);
    EXPECT_FLOAT_EQ(drawnX(), 50.0f) << "the first step ends where the second begins";
    clock.Advance(80);  // the second step's clock starts at its first tick
    // The tick at 120 ms counts 0 and the one at 160 ms counts 40 of 80, so InQuad gives 0.5 * 0.5
    // = 0.25 and P is drawn at 62.5.
    EXPECT_FLOAT_EQ(drawnX(), 50.0f + 50.0f * 0.25f) << "the second step eased half-way";
    clock.Advance(200);
    EXPECT_FLOAT_EQ(drawnX(), 100.0f);
    // is-one-way makes StartSequence return for direction 0, so P stays at the end.
    CallSlot<void(int)>("M", "animate", 0);
    clock.Advance(200);
    EXPECT_FLOAT_EQ(drawnX(), 100.0f);
}

TEST_F(StepAnimatorCreationTest, UnknownComponentsAndBadFlagsAreRefused)
{
    // The last step needs its time-ms, as a step without one is skipped and its bad flag would not
    // be read.
    const struct {
        const char* actions;
        const char* error;
    } cases[] = {
        {R"(<ms-component-animator title="M" component="Nothing"/>)",
         "The Animator root component Nothing has not been found."},
        {R"(<ms-component-animator title="M" component="R"><smartcomponent title="Q"/></ms-component-animator>)",
         "[MultipleStepComponentAnimator] Unknown component Q"},
        {R"(<ms-component-animator title="M" component="R"><smartcomponent title="P"><step time-ms="5" to-front="yes"/></smartcomponent></ms-component-animator>)",
         "Invalid argument for attribute to-front"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Restart();
        EXPECT_FALSE(BuildWith(kAnimatedComponents, c.actions));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
