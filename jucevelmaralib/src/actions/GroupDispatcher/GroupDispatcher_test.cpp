/*
 * Tests the dispatcher through a real build from markup, with parameters whose values and writes
 * can be inspected. The fixture builds three nodes, records the four signals as text and offers
 * Click and Changed to stand for the user and the parameter model. A write does not lead back to
 * UpdateViewFromModel by itself here, so each test sees the signals of a click apart from those of
 * a model change. Tests that need other markup or a parameter without items call BuildWith
 * directly.
 */
#include "jucevelmaralib/src/actions/GroupDispatcher/GroupDispatcher.h"

#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

#include <functional>
#include <list>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Three nodes over the five-item group parameters 1 to 3, shown by the components A, B (both of
// node 2's B and B2) and C.
class GroupDispatcherTest : public UIActionsTest {
protected:
    // With five items a value is the group divided by 4: 0.25 is group 1, 0.75 is group 3 and 1.0
    // is group 4. The parameters are set before the build so that the dispatcher finds them ready.
    void BuildDispatcher(std::vector<float> values = {0.0f, 0.0f, 0.0f})
    {
        for (int id = 1; id <= 3; ++id) {
            Param(id).items = 5;
            Param(id).value = values[static_cast<std::size_t>(id - 1)];
        }
        ASSERT_TRUE(BuildWith(Boxes({"A", "B", "B2", "C"}), R"(
            <group_dispatcher title="G">
              <node name="one" param="1"><component name="A"/></node>
              <node name="two" param="2"><component name="B"/><component name="B2"/></node>
              <node name="three" param="3"><component name="C"/></node>
            </group_dispatcher>)"))
            << builder->GetLastError();
        // Recording starts after the build, so signals sent during creation are not seen by the
        // tests.
        for (const char* name : {"SelectGroup", "GroupIsEmpty", "GroupIsNonEmpty"})
            RecordSignal<int>(Dispatcher(), name, Named(name));
        RecordSignal<int, int>(Dispatcher(), "GroupChanged", Named("GroupChanged"));
    }
    static std::string Boxes(const std::vector<std::string>& titles)
    {
        std::string boxes;
        for (const std::string& title : titles)
            boxes += "<smartcomponent title=\"" + title + "\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/>";
        return boxes;
    }
    GroupDispatcher& Dispatcher() { return Action<GroupDispatcher>("G"); }
    // Adds a fresh entry on each call. The returned reference stays valid while more signals are
    // added, because list elements do not move.
    std::vector<std::string>& Named(const std::string& signal)
    {
        emitted.push_back({signal, {}});
        return emitted.back().second;
    }
    // Answers the first entry of that name, so an older entry left in the list would hide a newer
    // one.
    std::vector<std::string> Emitted(const std::string& signal) const
    {
        for (const auto& [name, values] : emitted)
            if (name == signal)
                return values;
        return {};
    }
    // Empties the values but keeps the entries, since the recorders go on writing into them.
    void ClearEmitted()
    {
        for (auto& entry : emitted)
            entry.second.clear();
    }
    // Calls the listener method directly, past the component's enabled state and mouse
    // interception, so tests can click without entering edit mode.
    void Click(const std::string& title)
    {
        Dispatcher().ComponentClicked(&Component(title), SyntheticMouseEvent(Component(title)));
    }
    // Tells the action of the parameter's change, as the parameter model does after a write.
    void Changed(int id) { Dispatcher().UpdateViewFromModel(static_cast<std::uint32_t>(id)); }

    // A list, not a vector: growing a vector would invalidate the references Named has handed out.
    std::list<std::pair<std::string, std::vector<std::string>>> emitted;
};

TEST_F(GroupDispatcherTest, AClickPutsTheNodeIntoTheCurrentGroupAndASecondTakesItOut)
{
    BuildDispatcher();
    CallSlot<void(int)>("G", "CurrentGroupNumberChanged", 2);
    Click("A");
    EXPECT_FLOAT_EQ(Param(1).value, 0.5f);  // item 2 of 5
    // Exactly one write, checked before the second click adds another.
    EXPECT_THAT(Param(1).valuesSet, ElementsAre(std::pair(0.5f, true)));
    // A single entry shows that only Moved reported the click; a recount would have named the
    // group a second time.
    EXPECT_THAT(Emitted("GroupIsNonEmpty"), ElementsAre("2"));
    EXPECT_EQ(Dispatcher().MemberCount(2), 1);
    // The node is now in the current group, so ClickedGroup answers 0.
    Click("A");
    EXPECT_FLOAT_EQ(Param(1).value, 0.0f);
    EXPECT_THAT(Emitted("GroupIsEmpty"), ElementsAre("2"));
    EXPECT_EQ(Dispatcher().MemberCount(2), 0);
}

TEST_F(GroupDispatcherTest, AnyComponentOfANodeCountsAndASecondMemberFiresNothing)
{
    BuildDispatcher();
    CallSlot<void(int)>("G", "CurrentGroupNumberChanged", 1);
    Click("A");
    // B2 is the second component of node two, so the click must reach parameter 2. Group 1 then
    // has two members and is not reported as filled again.
    Click("B2");
    EXPECT_FLOAT_EQ(Param(2).value, 0.25f);
    EXPECT_THAT(Emitted("GroupIsNonEmpty"), ElementsAre("1"));
    EXPECT_EQ(Dispatcher().MemberCount(1), 2);
}

TEST_F(GroupDispatcherTest, AModelChangeShowsTheGroupOnEveryComponentOfTheNodeAndRecounts)
{
    BuildDispatcher();
    // Set directly, without a click, so only the call to Changed tells the dispatcher.
    Param(2).value = 0.75f;  // group 3
    Changed(2);
    for (const char* title : {"B", "B2"}) {
        EXPECT_EQ(Component(title).Border().GetColour(), juce::Colour(0xFF46C6F5u)) << title;
        EXPECT_FLOAT_EQ(Component(title).Border().GetDashLength(), -1.0f) << title;
    }
    EXPECT_EQ(Component("A").Border().GetColour(), juce::Colour()) << "another node is left alone";
    // Node two has index 1, hence "1,3": index first, then group.
    EXPECT_THAT(Emitted("GroupChanged"), ElementsAre("1,3"));
    // A recount names the state of all four groups, including those that were empty before.
    EXPECT_THAT(Emitted("GroupIsEmpty"), ElementsAre("1", "2", "4"));
    EXPECT_THAT(Emitted("GroupIsNonEmpty"), ElementsAre("3"));
}

TEST_F(GroupDispatcherTest, LeavingEditModeDisablesTheComponentsAndDashesTheUngroupedGrey)
{
    // Node two starts in group 1 and the others in none, which lets the end of the test compare
    // both kinds of border.
    BuildDispatcher({0.0f, 0.25f, 0.0f});
    CallSlot<void(int)>("G", "EditModeChanged", 1);
    EXPECT_TRUE(Dispatcher().IsInEditMode());
    EXPECT_EQ(Component("A").Border().GetColour(), juce::Colour())
        << "entering edit mode changes no component";
    CallSlot<void(int)>("G", "CurrentGroupNumberChanged", 1);  // applies the edit state
    EXPECT_TRUE(Component("A").isEnabled());
    EXPECT_EQ(Component("A").Border().GetColour(), juce::Colour(0xFFFFFFFFu));
    CallSlot<void(int)>("G", "EditModeChanged", 0);
    for (const char* title : {"A", "B", "C"}) {
        EXPECT_FALSE(Component(title).isEnabled()) << title;
        // Both start as the opposite of what is expected, so the checks pass only if the call has
        // written them.
        bool self = true, children = false;
        Component(title).getInterceptsMouseClicks(self, children);
        EXPECT_FALSE(self) << title;
        EXPECT_TRUE(children) << title;
    }
    EXPECT_EQ(Component("A").Border().GetColour(), juce::Colour(0xFF5E5E62u));
    EXPECT_FLOAT_EQ(Component("A").Border().GetDashLength(), 2.0f);
    // A grouped node keeps its group's colour outside edit mode; only ungrouped nodes switch
    // between white and grey.
    EXPECT_EQ(Component("B").Border().GetColour(), juce::Colour(0xFF28C897u));
}

TEST_F(GroupDispatcherTest, ClearingAGroupMovesEveryMemberToNoGroup)
{
    // Nodes one and three are in group 3, node two is in group 1.
    BuildDispatcher({0.75f, 0.25f, 0.75f});
    // Fills the tally from the parameters; the signals this sends for each group are then dropped,
    // so that only those of the clearing remain.
    CallSlot<void()>("G", "RefreshEmptyness");
    ClearEmitted();
    CallSlot<void(int)>("G", "ClearGroupInt", 3);
    EXPECT_FLOAT_EQ(Param(1).value, 0.0f);
    // Node two belongs to another group and must keep its value.
    EXPECT_FLOAT_EQ(Param(2).value, 0.25f);
    EXPECT_FLOAT_EQ(Param(3).value, 0.0f);
    EXPECT_THAT(Emitted("GroupIsEmpty"), ElementsAre("3"));
    EXPECT_THAT(Emitted("SelectGroup"), ElementsAre("0"));
}

TEST_F(GroupDispatcherTest, RefreshGroupTellsANodesGroupAndIgnoresIndexesOutsideTheNodes)
{
    BuildDispatcher({0.0f, 0.0f, 1.0f});
    // 2 is the last node, 3 is one past the end and -1 is negative; only the first may send a
    // signal.
    for (const int index : {2, 3, -1})
        CallSlot<void(int)>("G", "RefreshGroup", index);
    EXPECT_THAT(Emitted("GroupChanged"), ElementsAre("2,4"));
}

TEST_F(GroupDispatcherTest, AParameterWithoutItemsTakesItsMappedValueAsGroup)
{
    // BuildDispatcher is not used because it would give the parameter five items.
    Param(1).value = 0.0f;
    ASSERT_TRUE(
        BuildWith(Boxes({"A"}), R"(<group_dispatcher title="G"><node param="1"><component name="A"/></node>
        </group_dispatcher>)"))
        << builder->GetLastError();
    CallSlot<void(int)>("G", "CurrentGroupNumberChanged", 1);
    Dispatcher().ComponentClicked(&Component("A"), SyntheticMouseEvent(Component("A")));
    // The test's parameters map 0 ... 1 linearly: group 1 is its maximum.
    EXPECT_FLOAT_EQ(Param(1).value, 1.0f);
    EXPECT_EQ(Dispatcher().GroupOf(0), 1);
}

// A node's component on a page not shown yet is not built for the dispatcher; once the page is, it
// shows its node's group, takes the edit state of the others and puts its node into a group.
TEST_F(GroupDispatcherTest, AComponentOfAPageNotShownYetJoinsItsNodeWhenThePageIsBuilt)
{
    // Set before the build, so the group is already there to be shown when the late component
    // joins.
    Param(1).items = 5;
    Param(1).value = 0.75f;  // group 3
    ASSERT_TRUE(BuildWith(Boxes({"A"}) +
                              R"(<smartcomponent title="Page" x="0" y="0" w="10" h="10" hide="1">)" +
                              Boxes({"Late"}) + "</smartcomponent>",
                          R"(<group_dispatcher title="G">
                               <node name="one" param="1"><component name="A"/><component name="Late"/></node>
                             </group_dispatcher>)"))
        << builder->GetLastError();
    // Looking the name up for the node must not have built it.
    EXPECT_FALSE(builder->GetShared().components.contains("Late"));
    // Edit mode was off already, but the slot still applies it, and Attach passes the state on
    // only after that has happened once.
    CallSlot<void(int)>("G", "EditModeChanged", 0);  // applies the edit state: disabled
    EXPECT_FALSE(Component("A").isEnabled());

    // Showing the page builds its children, which runs the callback that attaches Late to its
    // node.
    Component("Page").setVisible(true);
    ASSERT_TRUE(builder->GetShared().components.contains("Late"));
    EXPECT_EQ(Component("Late").Border().GetColour(), juce::Colour(0xFF46C6F5u));
    EXPECT_FALSE(Component("Late").isEnabled());
    // Entering edit mode only stores the flag; the group change on the next line enables the
    // components.
    CallSlot<void(int)>("G", "EditModeChanged", 1);
    CallSlot<void(int)>("G", "CurrentGroupNumberChanged", 1);
    EXPECT_TRUE(Component("Late").isEnabled());
    // The node is in group 3 and the current group is 1, so it moves to group 1, written as 1 / 4.
    Click("Late");
    EXPECT_FLOAT_EQ(Param(1).value, 0.25f);
}

TEST_F(GroupDispatcherTest, AGroupPastTheFourGroupsIsLoggedAndChangesNothing)
{
    struct PastCase {
        const char* what;
        std::function<void()> act;
        const char* logged;
    };
    const std::vector<PastCase> cases = {
        {"a current group of 5", [this] { CallSlot<void(int)>("G", "CurrentGroupNumberChanged", 5); },
         "group 5 of CurrentGroupNumberChanged is outside 0 to 4"},
        {"clearing group 7", [this] { CallSlot<void(int)>("G", "ClearGroupInt", 7); },
         "group 7 of ClearGroupInt is outside 0 to 4"},
        {"a node whose parameter shows group 6",
         [this] {
             // The last of seven items has index 6, past the four groups.
             Param(1).items = 7;
             Param(1).value = 1.0f;
             // The bad group is met on both paths that read it, the model change and the click.
             Changed(1);
             Click("A");
         },
         "group 6 of the node one is outside 0 to 4"},
    };
    for (const PastCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Old entries must go, since Emitted would otherwise answer those of the previous case.
        emitted.clear();
        BuildDispatcher();
        // Gives the case a current group to preserve and paints the ungrouped border grey, so a
        // later change of either would show.
        CallSlot<void(int)>("G", "CurrentGroupNumberChanged", 2);
        ClearEmitted();
        c.act();
        EXPECT_THAT(Param(1).valuesSet, ::testing::IsEmpty());
        EXPECT_EQ(Dispatcher().GetCurrentGroup(), 2);
        EXPECT_EQ(Component("A").Border().GetColour(), juce::Colour(0xFF5E5E62u));
        for (const char* signal : {"GroupChanged", "SelectGroup", "GroupIsEmpty", "GroupIsNonEmpty"})
            EXPECT_THAT(Emitted(signal), ::testing::IsEmpty()) << signal;
        // At least one line, because the last case logs the same text from both the model change
        // and the click.
        EXPECT_THAT(Lines(c.logged), ::testing::SizeIs(::testing::Ge(1)));
    }
}

TEST_F(GroupDispatcherTest, CreationFailsForANodeWithoutParameterOrWithAnUnknownComponent)
{
    // Each case has a single fault: the first names an existing component but no parameter, the
    // second has a parameter but names a component that is not there.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<node name="n"><component name="A"/></node>)", "The node n does not have a parameter"},
        {R"(<node name="n" param="1"><component name="Z"/></node>)",
         "Child component Z of node n does not exist."},
    };
    for (const auto& [node, message] : cases) {
        Restart();
        EXPECT_FALSE(BuildWith(Boxes({"A"}),
                               std::string(R"(<group_dispatcher title="G">)") + node + "</group_dispatcher>"))
            << node;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(std::string("[Group Dispatcher] G : ") + message))
            << node;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
