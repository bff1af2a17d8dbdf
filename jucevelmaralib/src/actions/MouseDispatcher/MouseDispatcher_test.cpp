/*
 * Builds small component trees from XML and checks two actions on them: the mouse dispatcher and
 * the multi-component listener. The dispatcher tests call its handlers directly with made-up
 * events and read what the targets received from a journal. The listener tests change the
 * visibility of components and compare the indices sent by a recorded signal. Both fixtures attach
 * their recorders after a successful build, so what happens during the build is not recorded.
 */
#include "jucevelmaralib/src/actions/MouseDispatcher/MouseDispatcher.h"
#include "jucevelmaralib/src/actions/MultiComponentListener/MultiComponentListener.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Velmara::JuceVelmaraLib::Testing::MouseAt;

// Writes "<event>:<component>" for the presses, drags and releases the components receive.
class MouseJournal : public ISmartComponentListener {
public:
    MouseJournal() : ISmartComponentListener("journal") {}
    void MouseDown(SmartComponent* component, const juce::MouseEvent& e) override
    {
        Note("down", component, e);
    }
    void MouseDragged(SmartComponent* component, const juce::MouseEvent& e) override
    {
        Note("drag", component, e);
    }
    void MouseUp(SmartComponent* component, const juce::MouseEvent& e) override { Note("up", component, e); }

    std::vector<std::string> lines;

private:
    // The position is part of the line so that a translation to the target's own coordinates would
    // show up. JUCE writes a point as "7, 9", which gives lines such as "down:L1@7, 9".
    void Note(const std::string& event, SmartComponent* component, const juce::MouseEvent& e)
    {
        lines.push_back(event + ":" + component->GetName() + "@" + e.getPosition().toString().toStdString());
    }
};

// The mask M over the left-button targets L1, L2 and the right-button target R.
constexpr const char* kMaskAndTargets = R"(
    <smartcomponent x="0" y="0" w="50" h="50" title="L1"/><smartcomponent x="0" y="0" w="50" h="50" title="R"/>
    <smartcomponent x="0" y="0" w="50" h="50" title="L2"/><smartcomponent x="0" y="0" w="50" h="50" title="M"/>)";

class MouseDispatcherTest : public UIActionsTest {
protected:
    // The default children name L1, R and L2 in an order that mixes the buttons, so the tests can
    // tell sorting by button from plain document order. L2 has the event type "drag" to show that
    // anything other than "right_click" means the left button.
    bool BuildDispatcher(const std::string& children = R"(<smartcomponent title="L1" event_type="left_click"/>
        <smartcomponent title="R" event_type="right_click"/><smartcomponent title="L2" event_type="drag"/>)")
    {
        if (!BuildWith(kMaskAndTargets,
                       R"(<mouse_dispatcher title="MD" mask-name="M">)" + children + "</mouse_dispatcher>"))
            return false;
        // The journal listens to the targets but not to the mask, so each line in it is an event
        // that was passed on.
        for (const char* name : {"L1", "L2", "R"})
            Component(name).AddListener(&journal);
        return true;
    }
    MouseDispatcher& Dispatcher() { return Action<MouseDispatcher>("MD"); }
    juce::MouseEvent Event(juce::ModifierKeys mods) { return MouseAt(Component("M"), 7, 9, mods); }
    // JUCE draws children in index order, so the last index is the front-most one.
    bool MaskInFront()
    {
        return root->getIndexOfChildComponent(&Component("M")) == root->getNumChildComponents() - 1;
    }

    MouseJournal journal;
};

TEST_F(MouseDispatcherTest, EachButtonReachesItsOwnTargetsInOrderWithTheMasksPositions)
{
    ASSERT_TRUE(BuildDispatcher()) << builder->GetLastError();
    SmartComponent* mask = &Component("M");
    Dispatcher().MouseDown(mask, Event(juce::ModifierKeys::leftButtonModifier));
    Dispatcher().MouseUp(mask, Event(juce::ModifierKeys::rightButtonModifier));
    // Both buttons are down here, which yields three lines from one press: R first although it is
    // declared between L1 and L2, then the left targets in their declared order.
    Dispatcher().MouseDown(
        mask, Event(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::rightButtonModifier));
    EXPECT_THAT(journal.lines, ElementsAre("down:L1@7, 9", "down:L2@7, 9", "up:R@7, 9", "down:R@7, 9",
                                           "down:L1@7, 9", "down:L2@7, 9"));
}

TEST_F(MouseDispatcherTest, ADragBringsEachTargetForwardThenTheMaskBackOnTop)
{
    ASSERT_TRUE(BuildDispatcher()) << builder->GetLastError();
    std::vector<std::string> order;
    // A target hears the drag while it is the front-most of its siblings.
    struct FrontCheck : ISmartComponentListener {
        FrontCheck(std::vector<std::string>& order) : ISmartComponentListener("front"), order(order) {}
        void MouseDragged(SmartComponent* component, const juce::MouseEvent&) override
        {
            // The position among the siblings has to be read while the drag is being delivered.
            // Once the handler returns, the mask is in front again and the target's moment on top
            // can no longer be seen.
            auto* parent = component->getParentComponent();
            const bool front = parent->getIndexOfChildComponent(component) ==
                               parent->getNumChildComponents() - 1;
            order.push_back(component->GetName() + (front ? " in front" : " behind"));
        }
        std::vector<std::string>& order;
    } front(order);
    Component("L1").AddListener(&front);
    Component("L2").AddListener(&front);
    // Only the left button is held, so R takes no part in the drag, and L1 and L2 each come
    // forward in turn.
    Dispatcher().MouseDragged(&Component("M"), Event(juce::ModifierKeys::leftButtonModifier));
    EXPECT_THAT(order, ElementsAre("L1 in front", "L2 in front"));
    EXPECT_TRUE(MaskInFront());
}

TEST_F(MouseDispatcherTest, NothingIsPassedOnAfterTheMaskGoesAndADeletedTargetIsLeftOut)
{
    ASSERT_TRUE(BuildDispatcher()) << builder->GetLastError();
    // Deleting through the parent triggers the deletion callback, after which L2 is the only
    // left-button target to hear the press.
    root->DeleteOwnedChild(&Component("L1"));
    // Event looks up M by name, so the event is made while the mask still exists and is used again
    // after its deletion.
    const juce::MouseEvent left = Event(juce::ModifierKeys::leftButtonModifier);
    Dispatcher().MouseDown(&Component("M"), left);
    EXPECT_THAT(journal.lines, ElementsAre("down:L2@7, 9"));
    SmartComponent* mask = &Component("M");
    root->DeleteOwnedChild(mask);
    Dispatcher().MouseDown(&Component("L2"), left);  // another component's clicks are not passed on
    EXPECT_THAT(journal.lines, ElementsAre("down:L2@7, 9"));
    // R was never deleted, yet the list is empty: losing the mask drops all targets.
    EXPECT_TRUE(Dispatcher().GetTargets().empty());
}

TEST_F(MouseDispatcherTest, ConfigurationFaultsFailTheBuild)
{
    // Each case breaks one thing, in the order in which the build meets it: the mask name, the
    // child's element name, the target's title and the event type. The first needs no children,
    // because the mask is looked up before they are read.
    const struct {
        const char* actions;
        const char* message;
    } cases[] = {
        {R"(<mouse_dispatcher title="MD" mask-name="Q"/>)",
         "Maskcomponent Q not found for MouseDispatcher MD"},
        {R"(<mouse_dispatcher title="MD" mask-name="M"><target title="L1" event_type="x"/></mouse_dispatcher>)",
         "[MOUSE DISPATCHER] Unknown node target"},
        {R"(<mouse_dispatcher title="MD" mask-name="M"><smartcomponent title="Q" event_type="x"/></mouse_dispatcher>)",
         "The MouseDispatcher target component Q has not been found."},
        {R"(<mouse_dispatcher title="MD" mask-name="M"><smartcomponent title="L1"/></mouse_dispatcher>)",
         "Attribute (event_type) required not defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions);
        // Every case declares the same titles, so each one starts over instead of building on top
        // of the previous attempt.
        Restart();
        EXPECT_FALSE(BuildWith(kMaskAndTargets, c.actions));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

// Offers three sibling components A, B and C and a listener ML on those named by the test. The
// integers it sends are collected as text in sent.
class MultiComponentListenerTest : public UIActionsTest {
protected:
    bool BuildListener(const std::string& children)
    {
        // Returns before the signal is recorded when the build fails, so the fault cases never
        // look up an action that was not created.
        if (!BuildWith(R"(<smartcomponent x="0" y="0" w="5" h="5" title="A"/>
                <smartcomponent x="0" y="0" w="5" h="5" title="B"/><smartcomponent x="0" y="0" w="5" h="5" title="C"/>)",
                       R"(<multicomponentlistener title="ML">)" + children + "</multicomponentlistener>"))
            return false;
        RecordSignal<int>(Action<MultiComponentListener>("ML"), "sendfirstvisible", sent);
        return true;
    }
    void SetVisible(const std::string& name, bool visible) { Component(name).setVisible(visible); }

    std::vector<std::string> sent;
};

constexpr const char* kThreeComponents =
    R"(<smartcomponent title="A"/><smartcomponent title="B"/><smartcomponent title="C"/>)";

TEST_F(MultiComponentListenerTest, EveryChangeSendsTheFirstVisibleComponentAndNoneSendsNothing)
{
    ASSERT_TRUE(BuildListener(kThreeComponents)) << builder->GetLastError();
    SetVisible("A", false);  // B and C shown
    SetVisible("C", true);
    SetVisible("B", false);
    SetVisible("C", false);  // none shown
    SetVisible("A", true);
    // Indices count from zero in the order of the children: B is 1, C is 2, A is 0. The second "1"
    // comes from the call on C, which leaves B the first one shown, so an unchanged index is sent
    // again. Hiding C, the last one shown, adds nothing.
    EXPECT_THAT(sent, ElementsAre("1", "1", "2", "0"));
}

TEST_F(MultiComponentListenerTest, TheComponentsMayComeFromAReplaceExpansion)
{
    // The replace node repeats the child for the letters A to C, so the listener ends up with the
    // same three components as in kThreeComponents. The "2" sent at the end proves that the third
    // one was added, in its place.
    ASSERT_TRUE(
        BuildListener(R"(<replace src="letter" from="A" to="C"/><smartcomponent title="${letter}"/>)"))
        << builder->GetLastError();
    SetVisible("A", false);
    SetVisible("B", false);
    EXPECT_THAT(sent, ElementsAre("1", "2"));
}

TEST_F(MultiComponentListenerTest, AfterADeletionNothingIsSent)
{
    ASSERT_TRUE(BuildListener(kThreeComponents)) << builder->GetLastError();
    root->DeleteOwnedChild(&Component("B"));
    // C is still shown, so with all three components present this call would send an index. The
    // deletion of B alone silences the listener.
    SetVisible("A", false);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MultiComponentListenerTest, ConfigurationFaultsFailTheBuild)
{
    const struct {
        const char* children;
        const char* message;
    } cases[] = {
        {R"(<component title="A"/>)", "[MultiComponentListener] Unknown node component"},
        {R"(<smartcomponent title="D"/>)", "The component D has not been found."},
        {R"(<smartcomponent/>)", "Attribute (title) required not defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children);
        Restart();
        EXPECT_FALSE(BuildListener(c.children));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
