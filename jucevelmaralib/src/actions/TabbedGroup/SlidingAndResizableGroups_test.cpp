/*
 * Builds sliding and resizable groups from XML and reads back positions, visibility, sizes and
 * signals. The fixture puts four buttons and four pages into each group, and SetPage changes the
 * parameter and updates the view in one go. Slides run on a manual clock, so a test steps through
 * them tick by tick without waiting. Tests with a parameter set its item count to four before the
 * build, to match the pages.
 */
#include "jucevelmaralib/src/actions/TabbedGroup/ResizableTabbedGroup.h"
#include "jucevelmaralib/src/actions/TabbedGroup/SlidingTabbedGroupControlled.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Buttons B0..B3 and their pages P0..P3 of 100×50, and a base component.
constexpr const char* kComponents = R"(
    <button x="0" y="0" w="10" h="10" title="B0"/><button x="0" y="0" w="10" h="10" title="B1"/>
    <button x="0" y="0" w="10" h="10" title="B2"/><button x="0" y="0" w="10" h="10" title="B3"/>
    <smartcomponent x="0" y="0" w="100" h="50" title="P0"/><smartcomponent x="0" y="0" w="100" h="50" title="P1"/>
    <smartcomponent x="0" y="0" w="100" h="50" title="P2"/><smartcomponent x="0" y="0" w="100" h="50" title="P3"/>
    <smartcomponent x="0" y="0" w="10" h="10" title="Base"/>)";

// Page n is switched by button Bn and holds only Pn, so an index in a test names both.
constexpr const char* kPages =
    R"(<controller control="B0" component="P0"/><controller control="B1" component="P1"/>
    <controller control="B2" component="P2"/><controller control="B3" component="P3"/>)";

class GroupTest : public UIActionsTest {
protected:
    // The built groups use the clock: they go first.
    ~GroupTest() override { DestroyComponents(); }

    // The extra children follow the controllers. The result is false when the build fails, and the
    // builder then holds the error text.
    bool BuildGroup(const std::string& element, const std::string& options, const std::string& children)
    {
        return BuildWith(kComponents, "<" + element + R"( title="G" )" + options + ">" + kPages + children +
                                          "</" + element + ">");
    }
    juce::Point<int> At(const std::string& name) { return Component(name).getPosition(); }
    bool Shown(const std::string& name) { return Component(name).isVisible(); }
    void SetPage(int page)
    {
        // The four items lie evenly from 0 to 1, so page 1 is 1/3 and page 3 is 1.
        Param(4).value = static_cast<float>(page) / 3.0f;
        // The view is updated by a direct call, so the group has reacted by the time SetPage
        // returns.
        Action<TabbedGroupControlled>("G").UpdateViewFromModel(4);
    }

    // A member of this class is destroyed before those of its base class, so without the
    // destructor above the groups could outlive the clock they use.
    ManualWidgetClock clock;
};

TEST_F(GroupTest, ASlideMovesBothPagesEasedAndFinishesAfterItsSteps)
{
    Param(4).items = 4;
    ASSERT_TRUE(BuildGroup("sliding_tabbed_group", R"(time-ms="500" horizontal-sliding="1")",
                           R"(<default param="4"/>)"))
        << builder->GetLastError();
    auto& group = Action<SlidingTabbedGroupControlled>("G");
    // One tick is 50 ms, so 500 ms make 10 steps.
    EXPECT_EQ(group.GetSteps(), 10);
    std::vector<std::string> signals;
    RecordSignal<int>(group, "SwitchVisible", signals);
    RecordSignal<int>(group, "ChangeFinishedForComponent", signals);
    RecordSignal<>(group, "ChangeFinished", signals);

    // A slide is expected at once, so the group must have taken up its first page during the
    // build; a group not yet started would switch without sliding.
    SetPage(1);
    EXPECT_TRUE(group.IsSliding());
    // After step 1 of 10 a tenth of the way is done: with pages 100 wide the new page is at 90 and
    // the old one at 90 - 100 = -10.
    clock.Advance(50);
    EXPECT_EQ(At("P0"), juce::Point<int>(-10, 0)) << "forward: the old page leaves to the left";
    EXPECT_EQ(At("P1"), juce::Point<int>(90, 0));
    EXPECT_TRUE(Shown("P0") && Shown("P1"));
    // Eight more ticks bring the counter to 9, the last step that moves the pages, so no signal
    // has been sent yet.
    clock.Advance(400);
    EXPECT_EQ(At("P1"), juce::Point<int>(10, 0));
    EXPECT_TRUE(signals.empty());
    clock.Advance(50);
    EXPECT_FALSE(Shown("P0")) << "hidden on the 10th tick";
    // Both signals carry the index of the new page, hence two equal entries. The signal without an
    // argument is recorded as an empty string.
    EXPECT_THAT(signals, ElementsAre("1", "1"));
    // The 11th tick puts the new page at the origin, makes it the current one and reports the end.
    clock.Advance(50);
    EXPECT_THAT(signals, ElementsAre("1", "1", ""));
    EXPECT_FALSE(group.IsSliding());
    EXPECT_EQ(At("P1"), juce::Point<int>(0, 0));
    EXPECT_EQ(group.GetCurrentIndex(), 1);

    SetPage(0);
    // Going from 1 to 0 mirrors the numbers: the old page is at 10 and the new one at 10 - 100 =
    // -90.
    clock.Advance(50);
    EXPECT_EQ(At("P1"), juce::Point<int>(10, 0)) << "backward: the old page leaves to the right";
    EXPECT_EQ(At("P0"), juce::Point<int>(-90, 0));
}

TEST_F(GroupTest, CircularOrderSlidesTheShorterWay)
{
    Param(4).items = 4;
    ASSERT_TRUE(BuildGroup("sliding_tabbed_group", R"(circular-order="1")", R"(<default param="4"/>)"))
        << builder->GetLastError();
    auto& group = Action<SlidingTabbedGroupControlled>("G");
    struct Step {
        int page;
        bool backward;
    };
    // Each step starts where the one before ended. From 0 to 3 is 3 forward but 1 back, so it goes
    // backward; from 3 to 0 is 1 forward; from 0 to 2 is 2 either way, and a tie goes forward.
    for (const Step step : {Step{3, true}, Step{0, false}, Step{2, false}}) {
        SetPage(step.page);
        EXPECT_EQ(group.IsBackward(), step.backward) << step.page;
        clock.Advance(100);  // one step: the slide ends on the next tick
        EXPECT_EQ(group.GetCurrentIndex(), step.page);
    }
}

TEST_F(GroupTest, ASlideShorterThanOneTickStillEnds)
{
    Param(4).items = 4;
    ASSERT_TRUE(BuildGroup("sliding_tabbed_group", R"(time-ms="40")", R"(<default param="4"/>)"))
        << builder->GetLastError();
    auto& group = Action<SlidingTabbedGroupControlled>("G");
    // 40 / 50 is 0 in whole numbers, and the lower limit makes it 1.
    EXPECT_EQ(group.GetSteps(), 1);
    std::vector<std::string> signals;
    RecordSignal<int>(group, "SwitchVisible", signals);
    RecordSignal<>(group, "ChangeFinished", signals);

    SetPage(2);
    // The first tick is already the last step, so the pages are switched without a position in
    // between. The second tick ends the slide.
    clock.Advance(50);
    EXPECT_THAT(signals, ElementsAre("2"));
    EXPECT_FALSE(Shown("P0"));
    clock.Advance(50);
    EXPECT_THAT(signals, ElementsAre("2", ""));
    EXPECT_FALSE(group.IsSliding());
    EXPECT_EQ(group.GetCurrentIndex(), 2);
    EXPECT_EQ(At("P2"), juce::Point<int>(0, 0));
}

TEST_F(GroupTest, ByDefaultASlideIsVerticalAndFollowsThePageOrder)
{
    Param(4).items = 4;
    ASSERT_TRUE(BuildGroup("sliding_tabbed_group", R"(time-ms="100")", R"(<default param="4"/>)"))
        << builder->GetLastError();
    auto& group = Action<SlidingTabbedGroupControlled>("G");
    SetPage(3);
    EXPECT_FALSE(group.IsBackward()) << "0 to 3 goes forward, not the shorter way round";
    // 100 ms make two steps, so one tick is half way: half of the page height of 50 is 25.
    clock.Advance(50);
    EXPECT_EQ(At("P0"), juce::Point<int>(0, -25)) << "the old page leaves upwards";
    EXPECT_EQ(At("P3"), juce::Point<int>(0, 25));
}

TEST_F(GroupTest, ASlidingGroupNeedsAParameterAndOneComponentPerPage)
{
    // An "idx" does not replace the parameter, so the build fails before a group is made.
    EXPECT_FALSE(BuildGroup("sliding_tabbed_group", "", R"(<default idx="0"/>)"));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr(R"(G: a sliding_tabbed_group needs a "default" child with a "param")"));

    Restart();
    Param(4).items = 4;
    // Two names in one "component" list make a page of two components, which is refused once the
    // GUI is loaded. The exception comes back as a failed build with its text as the last error.
    EXPECT_FALSE(
        BuildWith(kComponents, R"(<sliding_tabbed_group title="G"><controller control="B0" component="P0,P1"/>
        <controller control="B1" component="P2"/><default param="4"/></sliding_tabbed_group>)"));
    EXPECT_THAT(
        builder->GetLastError(),
        HasSubstr("SlidingTabbedGroupControlled can only deal with 1 component per controller. Name:G"));
}

TEST_F(GroupTest, TheResizableGroupFitsItsBaseToTheActivePage)
{
    struct Case {
        const char* options;
        juce::Point<int> first;   // the base's size with page 0
        juce::Point<int> second;  // with page 1 of 60×40
    };
    // The base is 10×10 and the pages start at 100×50. In the first case both directions add up:
    // 20 + 100 by 5 + 50, then 20 + 60 by 5 + 40. The second has the default flags, so only the
    // height changes. The third changes only the width, from the base's own 10. The last names no
    // existing component, so nothing is resized.
    const Case cases[] = {
        {R"(base-component="Base" base-w="20" base-h="5" resize-flags="3")", {120, 55}, {80, 45}},
        {R"(base-component="Base" base-h="5")", {10, 55}, {10, 45}},
        {R"(base-component="Base" resize-flags="1")", {110, 10}, {70, 10}},
        {R"(base-component="Nothing" resize-flags="3")", {10, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Each case builds the same titles again, so it needs a fresh start.
        Restart();
        ASSERT_TRUE(BuildGroup("resizable_tabbed_group", c.options, R"(<default idx="0"/>)"))
            << builder->GetLastError();
        const auto size = [this] {
            return juce::Point<int>(Component("Base").getWidth(), Component("Base").getHeight());
        };
        EXPECT_EQ(size(), c.first);
        // P1 is resized while page 0 is shown. The base takes the new size into account only when
        // page 1 is activated below.
        Component("P1").setSize(60, 40);
        EXPECT_EQ(size(), c.first) << "a hidden page's size does not count";
        Action<TabbedGroup>("G").SetActive(1, false);
        EXPECT_EQ(size(), c.second);
    }
    Component("P1").setSize(70, 40);
    EXPECT_EQ(Component("Base").getWidth(), 10) << "the last case has no base";

    Restart();
    ASSERT_TRUE(BuildGroup("resizable_tabbed_group", R"(base-component="Base" resize-flags="3")",
                           R"(<default idx="1"/>)"));
    // P1 is the visible page here, so its resize alone fits the base: 10 + 70 by 10 + 30.
    Component("P1").setSize(70, 30);
    EXPECT_EQ(Component("Base").getBounds(), juce::Rectangle<int>(0, 0, 80, 40))
        << "the base follows its content";
}

TEST_F(GroupTest, APageInsideTheBaseThatTheFitResizesDoesNotFitTheBaseAgain)
{
    ASSERT_TRUE(BuildWith(
        R"(<button x="0" y="0" w="10" h="10" title="B0"/><button x="0" y="0" w="10" h="10" title="B1"/>
           <smartcomponent x="0" y="0" w="100" h="60" title="Base">
             <smartcomponent x="0" y="10" w="100" h="50" title="P0"/>
             <smartcomponent x="0" y="10" w="100" h="20" title="P1"/></smartcomponent>)",
        R"(<resizable_tabbed_group title="G" base-component="Base" base-h="10">
             <controller control="B0" component="P0"/><controller control="B1" component="P1"/>
             <default idx="0"/></resizable_tabbed_group>)"))
        << builder->GetLastError();
    // The base goes from 60 to 10 + 20 = 30 high, and that halves P1 from 20 to 10. Without the
    // guard in FitToContent this resize would start another fit with the new height.
    Action<TabbedGroup>("G").SetActive(1, false);
    EXPECT_EQ(Component("Base").getHeight(), 30) << "the page's height before the fit";
    EXPECT_EQ(Component("P1").getHeight(), 10) << "laid out in the fitted base";
}

TEST_F(GroupTest, TheControlledResizableGroupFitsTheParametersPage)
{
    Param(4).items = 4;
    ASSERT_TRUE(BuildGroup("resizable_tabbed_group", "", R"(<default param="4"/>)"))
        << builder->GetLastError();
    auto& group = Action<ResizableTabbedGroupControlled>("G");
    // The base is set by hand after the build. Width 0 takes the component's own 10, and the
    // stored height of 5 plus 30 for P2 gives the 35 below.
    group.SetBaseComponent(&Component("Base"), 0, 5);
    Component("P2").setSize(100, 30);
    SetPage(2);
    EXPECT_TRUE(Shown("P2"));
    EXPECT_EQ(Component("Base").getHeight(), 35);
    EXPECT_EQ(Component("Base").getWidth(), 10);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
