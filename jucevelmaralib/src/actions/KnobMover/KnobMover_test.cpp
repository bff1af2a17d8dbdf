/*
 * Builds a small panel from XML, runs the "knob-mover" on it with a hand-advanced clock, and
 * checks positions, opacity, visibility and signals. BuildMover has to succeed first, since Mover,
 * Knob and Box look up what it built. Record adds one entry to a vector per emission, so the tests
 * count signals by vector size. The tick length is "time-ms" divided by "nb-step": 100 ms in 10
 * steps, or 40 ms in 4, both give the 10 ms used in the Advance calls.
 */
#include "jucevelmaralib/src/actions/KnobMover/KnobMover.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/KnobMover/KnobProxies.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An overlay "O", the knob "K" on parameter 1 at 0.9 and a box "C"; "M" moves them.
class KnobMoverTest : public UIActionsTest {
protected:
    // The panel and the mover's children use "knob" elements, so the slider types are registered
    // before BuildMover runs.
    KnobMoverTest() { RegisterClassicSliderComponents(builder->GetFactory()); }
    // Destroys the components in the destructor body, while the clock and the two vectors still
    // exist; members are destroyed only after it.
    ~KnobMoverTest() override { DestroyComponents(); }

    bool BuildMover(const std::string& attributes,
                    const std::string& children = R"(<knob title="K"/><smartcomponent title="C"/>)")
    {
        // 0.9 lies 0.4 away from the middle, 0.5, so a sweep covers 0.4 in either direction.
        Param(1).value = 0.9f;
        return BuildWith(
            R"(<smartcomponent title="O" x="0" y="0" w="100" h="100"/>
                            <knob title="K" x="10" y="20" w="30" h="40" param="1"/>
                            <smartcomponent title="C" x="50" y="0" w="10" h="10"/>)",
            R"(<knob-mover title="M" component="O" )" + attributes + ">" + children + "</knob-mover>");
    }
    KnobMover& Mover() { return Action<KnobMover>("M"); }
    FakeSlider& Knob() { return *Mover().GetFakeSliders().front(); }
    FakeComponent& Box() { return *Mover().GetFakeComponents().front(); }
    void Record()
    {
        RecordSignal<>(Mover(), "AnimationLastStep", lastStep);
        RecordSignal<>(Mover(), "AnimationEnded", ended);
    }

    ManualWidgetClock clock;
    std::vector<std::string> lastStep;
    std::vector<std::string> ended;
};

TEST_F(KnobMoverTest, TheStandInsWaitHiddenInTheHiddenOverlay)
{
    ASSERT_TRUE(BuildMover(R"(time-ms="100" nb-step="10" type="show")")) << builder->GetLastError();
    EXPECT_FALSE(Component("O").isVisible());
    EXPECT_EQ(Knob().getParentComponent(), &Component("O"));
    EXPECT_EQ(Knob().GetComponentName(), "Fake K");
    EXPECT_EQ(Knob().getBounds(), juce::Rectangle<int>(10, 20, 30, 40));
    EXPECT_FALSE(Knob().isVisible());
    EXPECT_FALSE(Box().isVisible());
}

TEST_F(KnobMoverTest, AShowSweepsNineTenthsOfTheWayThenEnds)
{
    ASSERT_TRUE(BuildMover(R"(time-ms="100" nb-step="10" type="show")")) << builder->GetLastError();
    Record();
    CallSlot<void()>("M", "StartAnimation");
    EXPECT_TRUE(Component("O").isVisible() && Knob().isVisible() && Box().isVisible());
    EXPECT_FLOAT_EQ(Knob().currentValue, 0.5f);
    EXPECT_FLOAT_EQ(Box().getAlpha(), 0.0f);
    // Eight ticks of 10 ms: one short of the tick that emits "AnimationLastStep".
    clock.Advance(8 * 10);
    EXPECT_TRUE(lastStep.empty());
    clock.Advance(10);
    EXPECT_EQ(lastStep.size(), 1u) << "on the ninth tick";
    // Nine of ten steps give 0.5 + 0.36 = 0.86. The fade runs one step behind the sweep, so the
    // box is at 8 / 10 = 0.8. JUCE stores a component's alpha in 8 bits, hence the wider
    // tolerance.
    EXPECT_NEAR(Knob().currentValue, 0.5f + 0.4f * 9.0f / 10.0f, 1e-5f);
    EXPECT_NEAR(Box().getAlpha(), 0.8f, 0.005f);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(Mover().IsActive());
    clock.Advance(10);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(Component("O").isVisible());
    EXPECT_FALSE(Knob().isVisible());
    EXPECT_FALSE(Mover().IsActive());
    EXPECT_FLOAT_EQ(Param(1).value, 0.9f) << "the real knob is never touched";
}

TEST_F(KnobMoverTest, AHideFadesFromOpaqueAndSweepsTowardsTheMiddle)
{
    ASSERT_TRUE(BuildMover(R"(time-ms="40" nb-step="4" type="hide")")) << builder->GetLastError();
    Mover().StartAnimation();
    EXPECT_FLOAT_EQ(Knob().currentValue, 0.9f);
    EXPECT_FLOAT_EQ(Box().getAlpha(), 1.0f);
    clock.Advance(20);
    // Each of the four steps moves the knob by (0.9 - 0.5) / 4 = 0.1, so two ticks leave it at
    // 0.7. The fade, one step behind, is at 1 - 1 / 4 = 0.75.
    EXPECT_NEAR(Knob().currentValue, 0.9f - 2.0f * 0.1f, 1e-5f);
    EXPECT_NEAR(Box().getAlpha(), 0.75f, 0.005f);
}

TEST_F(KnobMoverTest, AStoppedAnimationKeepsItsOverlayAndResumesItsCount)
{
    ASSERT_TRUE(BuildMover(R"(time-ms="40" nb-step="4" type="show")")) << builder->GetLastError();
    Record();
    Mover().StartAnimation();
    clock.Advance(20);
    CallSlot<void()>("M", "StopAnimation");
    // Longer than the whole 40 ms animation: a timer still running would have emitted
    // "AnimationEnded" by now.
    clock.Advance(100);
    EXPECT_TRUE(Component("O").isVisible());
    EXPECT_TRUE(ended.empty());
    // Two of the four ticks are already counted, so the next is the third, the one before the
    // last, although the knob goes back to its start value.
    Mover().StartAnimation();
    EXPECT_FLOAT_EQ(Knob().currentValue, 0.5f) << "the values start again";
    clock.Advance(10);
    EXPECT_EQ(lastStep.size(), 1u) << "the third step of four";
    clock.Advance(10);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(KnobMoverTest, ADeletedOverlayLeavesTheMoverIdle)
{
    ASSERT_TRUE(BuildMover(R"(time-ms="40" nb-step="4" type="show")")) << builder->GetLastError();
    Mover().StartAnimation();
    // Called directly while "O" still exists, so only the mover's own reaction is exercised.
    Mover().ComponentDeleted(&Component("O"));
    EXPECT_TRUE(Mover().GetFakeSliders().empty());
    EXPECT_FALSE(Mover().IsActive());
    Mover().StartAnimation();
    clock.Advance(100);
    EXPECT_FALSE(Mover().IsActive());
}

// One row: the mover's attributes, its child elements, and text the build error must contain.
struct MoverErrorCase {
    const char* attributes;
    const char* children;
    const char* message;
};

TEST_F(KnobMoverTest, BadDeclarationsFailTheBuild)
{
    // The attribute errors come with no children, so no child can be the cause. "C" exists but is
    // no slider, "Z" does not exist, and the "label" row names an existing component so that only
    // its element name is wrong.
    const MoverErrorCase cases[] = {
        {R"(time-ms="40" nb-step="0" type="show")", "", "nb-step must be at least 1"},
        {R"(time-ms="40" nb-step="4" type="fade")", "",
         "Invalid type for knob mover: valid types are 'show' and 'hide'."},
        {R"(time-ms="40" type="show")", "", "Attribute (nb-step) required not defined"},
        {R"(time-ms="40" nb-step="4" type="show")", R"(<knob title="C"/>)",
         "The child component C is not a slider."},
        {R"(time-ms="40" nb-step="4" type="show")", R"(<knob title="Z"/>)",
         "The child component Z has not been found."},
        {R"(time-ms="40" nb-step="4" type="show")", R"(<label title="C"/>)",
         "[Fake Animator] Unknown node label"},
    };
    for (const MoverErrorCase& c : cases) {
        // Each row starts from a fresh setup, which needs the slider types registered again.
        Restart();
        RegisterClassicSliderComponents(builder->GetFactory());
        EXPECT_FALSE(BuildMover(c.attributes, c.children)) << c.message;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
