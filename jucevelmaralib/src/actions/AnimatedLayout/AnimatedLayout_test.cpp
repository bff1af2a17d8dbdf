/*
 * Drives the animated layout and the component animator through XML-built components and a
 * hand-advanced clock, checking positions at chosen milliseconds. Each test builds the same row of
 * A, B and D, changes visibility or calls a slot, then advances the clock and reads x positions,
 * container width or log lines. The first tick of a glide only records its start time, so a test
 * advances by n + 1 ms to see n ms of movement.
 */
#include "jucevelmaralib/src/actions/AnimatedLayout/AnimatedLayout.h"
#include "jucevelmaralib/src/actions/AnimatedLayout/ComponentAnimator.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>

#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// A row container C of A, B and D, 30, 30 and 40 wide.
constexpr const char* kRowComponents = R"(
    <smartcomponent title="C" x="0" y="0" w="100" h="20">
      <smartcomponent title="A" x="0" y="0" w="30" h="20"/>
      <smartcomponent title="B" x="30" y="0" w="30" h="20"/>
      <smartcomponent title="D" x="60" y="0" w="40" h="20"/>
    </smartcomponent>)";

class MovingLayoutTest : public UIActionsTest {
protected:
    // This body runs before the members are destroyed, so DestroyComponents is called while the
    // clock still exists.
    ~MovingLayoutTest() override { DestroyComponents(); }

    // Builds the row with one action titled "L" on container C, so the same tests can run with
    // either element name. The result is false when the build fails, and the reason is then in
    // builder->GetLastError().
    bool BuildAction(const std::string& element, const std::string& items)
    {
        return BuildWith(kRowComponents, "<" + element + R"( title="L" component="C" horizontal="1">)" +
                                             items + "</" + element + ">");
    }
    int X(const std::string& name) { return Component(name).getX(); }

    ManualWidgetClock clock;
};

// Only B carries timing, yet it governs the whole layout: ReadTiming keeps one duration and one
// step count, so D also glides over 100 ms.
constexpr const char* kTimedItems =
    R"(<smartcomponent title="A"/><smartcomponent title="B" time-ms="100" nb-step="10"/><smartcomponent title="D"/>)";

TEST_F(MovingLayoutTest, HidingAnItemGlidesTheNextOneAndShrinksTheContainerAtTheEnd)
{
    ASSERT_TRUE(BuildAction("animated-layout", kTimedItems)) << builder->GetLastError();
    auto& layout = Action<AnimatedLayout>("L");
    EXPECT_EQ(X("D"), 60) << "the first placement jumps";
    EXPECT_FALSE(layout.IsMoving());

    // With B hidden the shown widths add up to 30 + 40 = 70, and D's place becomes 30, right after
    // A.
    Component("B").setVisible(false);
    EXPECT_FALSE(Component("B").isVisible());
    EXPECT_TRUE(layout.IsMoving());
    // The first tick comes at 1 ms with no time elapsed, so at 51 ms the glide has run 50 of its
    // 100 ms: 60 - 30 * 0.5 = 45.
    clock.Advance(51);
    EXPECT_EQ(X("D"), 45);
    EXPECT_EQ(Component("C").getWidth(), 100) << "the shrink waits for the move's end";
    // A move ends on the first tick past its duration, here at 101 ms elapsed, and that same step
    // applies the pending container width of 70.
    clock.Advance(60);
    EXPECT_EQ(X("D"), 30);
    EXPECT_EQ(Component("C").getWidth(), 70);
    EXPECT_FALSE(layout.IsMoving());
}

TEST_F(MovingLayoutTest, UnderATabbedGroupAHideWaitsForTheGlideToEnd)
{
    ASSERT_TRUE(BuildWith(
        std::string(kRowComponents) +
            R"(<button title="T0" x="0" y="30" w="10" h="10"/><button title="T1" x="0" y="30" w="10" h="10"/>)",
        R"(<tabbed_group title="G"><controller control="T0" component="B"/>
                             <controller control="T1" component="D"/><default idx="0"/></tabbed_group>
                             <animated-layout title="L" component="C" horizontal="1" tabbed-group="G">)" +
            std::string(kTimedItems) + "</animated-layout>"))
        << builder->GetLastError();
    // Switching tabs shows D and asks B to hide. The layout refuses B's hide for now, while D
    // starts gliding from 60 to 30.
    CallSlot<void(int)>("G", "SetActive", 1);
    EXPECT_TRUE(Component("B").isVisible()) << "held while the others glide";
    EXPECT_TRUE(Component("D").isVisible());
    // 200 ms is well past the 100 ms glide, so Finish has run and brought B's visibility in line
    // with the layout's own record.
    clock.Advance(200);
    EXPECT_FALSE(Component("B").isVisible());
    EXPECT_EQ(X("D"), 30);
}

TEST_F(MovingLayoutTest, HiddenItemsJumpToTheirPlaces)
{
    ASSERT_TRUE(BuildAction("animated-layout", kTimedItems)) << builder->GetLastError();
    // B and D close up by A's 30 pixels, to 0 and 30.
    Component("A").setVisible(false);
    clock.Advance(200);
    EXPECT_EQ(X("B"), 0);
    EXPECT_EQ(X("D"), 30);
    // D is hidden before A returns, so the next stacking meets both cases: a hidden item is placed
    // directly at 30 + 30 = 60, while the shown B has to glide from 0 to 30.
    Component("D").setVisible(false);
    Component("A").setVisible(true);
    EXPECT_EQ(X("D"), 60) << "hidden: placed at once";
    EXPECT_EQ(X("B"), 0) << "shown: glides";
    clock.Advance(200);
    EXPECT_EQ(X("B"), 30);
}

TEST_F(MovingLayoutTest, AnimatingTwiceSendsTheItemBack)
{
    // The positions left out count as 0, so A toggles between x = 0 and 0.5 * 100 = 50. B and D
    // have no relative positions and aim for their stacked places, where they already are.
    ASSERT_TRUE(BuildAction("component-animator",
                            R"(<smartcomponent title="A" time-ms="100" nb-step="10" final-pos-x="0.5"/>
                               <smartcomponent title="B"/><smartcomponent title="D"/>)"))
        << builder->GetLastError();
    auto& animator = Action<ComponentAnimator>("L");
    EXPECT_EQ(X("A"), 0) << "nothing moves before \"animate\"";
    CallSlot<void()>("L", "animate");
    // 40 ms have elapsed after the starting tick: 50 * 0.4 = 20.
    clock.Advance(41);
    EXPECT_EQ(X("A"), 20);
    EXPECT_EQ(X("B"), 30) << "already in place";
    // Turning back swaps the ends and sets the elapsed time to 100 - 40 = 60 ms, which is again x
    // = 20. One tick later 50 - 50 * 0.61 = 19.5 truncates to 19.
    CallSlot<void()>("L", "animate");
    clock.Advance(1);
    EXPECT_EQ(X("A"), 19) << "it turns where it is";
    // 61 + 41 = 102 ms is past the duration, so the return takes only as long as the way out had
    // taken.
    clock.Advance(41);
    EXPECT_EQ(X("A"), 0);
    EXPECT_FALSE(animator.IsMoving());

    // No move is left to reverse now, so the starting place decides the direction: 0 is the
    // initial place and leads to 50, and 50 leads back to 0.
    CallSlot<void()>("L", "animate");
    clock.Advance(200);
    EXPECT_EQ(X("A"), 50);
    CallSlot<void()>("L", "animate");
    clock.Advance(200);
    EXPECT_EQ(X("A"), 0) << "from the final place it glides back to the initial one";
}

// The animated layout reports each item it adds up at error, located in ResizeLayout; the component
// animator, which stacks its items the same way, at info.
TEST_F(MovingLayoutTest, OnlyTheAnimatedLayoutReportsItsResizeAtError)
{
    const struct {
        const char* element;
        const char* level;
        const char* located;  // the start of the located form, none for the plain one
        // Running lengths in stacking order. The animated layout runs with B hidden, which gives
        // 30 and 30 + 40 = 70; the animator stacks all three items and gives 30, 60 and 100.
        std::vector<std::string> totals;
    } cases[] = {
        {"animated-layout",
         "\u25CF ERROR ",
         "AnimatedLayout.cpp:",
         {"30 by adding component A", "70 by adding component D"}},
        {"component-animator",
         "\u25CF INFO ",
         nullptr,
         {"30 by adding component A", "60 by adding component B", "100 by adding component D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // Each case builds another action titled "L", so it starts from a fresh setup.
        Restart();
        ASSERT_TRUE(BuildAction(c.element, kTimedItems)) << builder->GetLastError();
        // The capture starts after the build, so lines from the first placement don't count
        // towards the totals.
        const Velmara::Testing::LogCapture log({"gui"}, "info");
        if (std::string(c.element) == "animated-layout")
            Component("B").setVisible(false);
        else
            CallSlot<void()>("L", "animate");
        const std::vector<std::string> lines = log.LinesWith(" by adding component ");
        // A fatal check, because the loop below indexes c.totals by line number.
        ASSERT_EQ(lines.size(), c.totals.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_THAT(lines[i], HasSubstr(c.level));
            EXPECT_THAT(lines[i], HasSubstr("update width of layout " + c.totals[i]));
            if (c.located != nullptr)
                EXPECT_THAT(lines[i], ::testing::MatchesRegex(std::string(".*") + c.located +
                                                              "[0-9]+ \\[ResizeLayout\\] update width.*"));
            else
                EXPECT_THAT(lines[i], ::testing::Not(HasSubstr("[ResizeLayout]")));
        }
    }
}

TEST_F(MovingLayoutTest, ZeroDurationsAndStepsAreRefused)
{
    // One case has a zero time and the other a zero step count, since either alone must be
    // refused. The expected texts differ in the tag that each Create passes to ReadTiming.
    const struct {
        const char* element;
        const char* timing;
        const char* error;
    } cases[] = {
        {"animated-layout", R"(time-ms="0" nb-step="10")",
         "[LAYOUT] L: \"time-ms\" and \"nb-step\" must be at least 1"},
        {"component-animator", R"(time-ms="100" nb-step="0")",
         "[ComponentAnimator] L: \"time-ms\" and \"nb-step\" must be at least 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Restart();
        // The exception from ReadTiming shows up here as a failed build, with its message in the
        // builder's last error.
        EXPECT_FALSE(BuildAction(c.element, std::string(R"(<smartcomponent title="A" )") + c.timing + "/>"));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
    // A child of another kind is refused by name, whatever its attributes.
    Restart();
    EXPECT_FALSE(BuildAction("component-animator", R"(<group/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("[ComponentAnimator] Unknown node group"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
