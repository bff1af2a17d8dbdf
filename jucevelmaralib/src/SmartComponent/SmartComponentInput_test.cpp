#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// Only first is registered at the start; a test that needs a second listener adds it. Signals and
// listener calls go to separate lists, so each list shows the order within its own kind.
class SmartComponentInput : public Testing::ListenedComponentTest {
protected:
    SmartComponentInput()
    {
        component.AddListener(&first);
        Testing::RecordSignal<void(int)>(component, "MouseClick", signals);
    }

    // Builds a single, undragged click event with the component as both its target and its origin.
    // The position serves as the current point and as the point where the button went down.
    juce::MouseEvent EventAt(float x, float y)
    {
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {x, y},
                                juce::ModifierKeys(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component,
                                juce::Time(), {x, y}, juce::Time(), 1, false);
    }

    void Click()
    {
        component.mouseDown(EventAt(1, 1));
        component.mouseUp(EventAt(1, 1));
    }
};

TEST_F(SmartComponentInput, ClickReachesSignalsThenListeners)
{
    Click();
    EXPECT_THAT(signals, ElementsAre("MouseClick(1)", "MouseClick(0)"));
    EXPECT_THAT(journal, ElementsAre("first:down:widget", "first:clicked:widget", "first:up:widget"));
}

TEST_F(SmartComponentInput, ClickOnMouseDownClicksBeforeDown)
{
    component.SetClickOnMouseDown(true);
    Click();
    EXPECT_THAT(journal, ElementsAre("first:clicked:widget", "first:down:widget", "first:up:widget"));
}

// Covers both sides of the reaction check. Signals, including the drag's y, pass while the
// component is disabled, and the journal stays empty until the attribute makes it react.
TEST_F(SmartComponentInput, DisabledComponentStillSignalsButListenersHearNothing)
{
    component.setEnabled(false);
    std::vector<std::string> drags;
    Testing::RecordSignal<void(int)>(component, "ComponentDraggedY", drags);
    Click();
    component.mouseDrag(EventAt(2, 7));
    EXPECT_THAT(signals, ElementsAre("MouseClick(1)", "MouseClick(0)"));
    EXPECT_THAT(drags, ElementsAre("ComponentDraggedY(7)"));
    EXPECT_TRUE(journal.empty());

    component.SetAttributeValue("react-to-mouse-when-disabled", true);
    Click();
    EXPECT_THAT(journal, ElementsAre("first:down:widget", "first:clicked:widget", "first:up:widget"));
}

TEST_F(SmartComponentInput, ReturnSimulatesOneClick)
{
    EXPECT_TRUE(component.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_THAT(signals, ElementsAre("MouseClick(1)", "MouseClick(0)"));
    EXPECT_THAT(journal, ElementsAre("first:down:widget", "first:clicked:widget", "first:up:widget"));
}

TEST_F(SmartComponentInput, AnAccessibilityPressActsAsTheReturnKey)
{
    const auto handler = component.createAccessibilityHandler();
    ASSERT_TRUE(handler->getActions().invoke(juce::AccessibilityActionType::press));
    EXPECT_THAT(signals, ElementsAre("MouseClick(1)", "MouseClick(0)"));
    EXPECT_THAT(journal, ElementsAre("first:down:widget", "first:clicked:widget", "first:up:widget"));
}

// The false result matters as much as the journal entry: the key was announced but not used up,
// and no click was simulated.
TEST_F(SmartComponentInput, ReturnWithoutClicksTellsTheListeners)
{
    component.SetReturnKeyClicks(false);
    EXPECT_FALSE(component.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_THAT(journal, ElementsAre("first:return:widget"));
    EXPECT_TRUE(signals.empty());
}

TEST_F(SmartComponentInput, EscapeAsksEveryListener)
{
    component.AddListener(&second);
    EXPECT_FALSE(component.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    // The journal is cleared so that it holds only the second key press. Both listeners appear in
    // it although one answer of true would settle the result, so the asking does not stop early.
    first.handlesKeys = true;
    journal.clear();
    EXPECT_TRUE(component.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_THAT(journal, UnorderedElementsAre("first:escape:widget", "second:escape:widget"));
    EXPECT_FALSE(component.keyPressed(juce::KeyPress('a')));
}

// A layer of members in a row that records what it is told and asked.
class RecordingLayer : public IAccessibilityLayer {
public:
    // Does not wrap: it gives null at either end, and also for a member that is not in the row.
    // The key handling must then turn to FirstMemberOfTree.
    SmartComponent* NextMember(SmartComponent& member, bool forward) override
    {
        const auto at = std::find(members.begin(), members.end(), &member);
        if (at == members.end())
            return nullptr;
        if (forward)
            return at + 1 == members.end() ? nullptr : *(at + 1);
        return at == members.begin() ? nullptr : *(at - 1);
    }
    SmartComponent* FirstMemberOfTree() override
    {
        // Noted before the list is looked at, so the request is recorded even when there is no
        // member to return.
        notes.push_back("first");
        return members.empty() ? nullptr : members.front();
    }
    void FocusGained(SmartComponent& member) override { notes.push_back("current:" + member.GetName()); }
    SmartComponent* MemberForShortcut(const juce::KeyPress& key) override
    {
        // Ctrl+G is the only shortcut; while shortcutMember is null, even that one is left
        // unclaimed.
        return key == juce::KeyPress('g', juce::ModifierKeys::ctrlModifier, 0) ? shortcutMember : nullptr;
    }

    std::vector<SmartComponent*> members;
    SmartComponent* shortcutMember = nullptr;
    std::vector<std::string> notes;
};

TEST_F(SmartComponentInput, TabPassesMembersThatCannotTakeTheFocusThenWraps)
{
    RecordingLayer layer;
    SmartComponent a("a");
    SmartComponent b("b");
    SmartComponent c("c");
    layer.members = {&a, &b, &c};
    for (SmartComponent* member : layer.members)
        member->SetAccessibilityLayer(&layer);

    // No member is showing here, so none qualifies: each passed one becomes the layer's current.
    EXPECT_TRUE(a.keyPressed(juce::KeyPress(juce::KeyPress::tabKey)));
    // From a, the search passes b and c and then gets null, so the first member is asked for. The
    // Shift+Tab below starts at b, passes a and ends with the same request.
    EXPECT_THAT(layer.notes, ElementsAre("current:b", "current:c", "first"));
    layer.notes.clear();
    EXPECT_TRUE(b.keyPressed(juce::KeyPress(juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_THAT(layer.notes, ElementsAre("current:a", "first"));

    layer.members.clear();  // nothing to go to
    // With an empty row both the next and the first member are null, so the key is not used.
    EXPECT_FALSE(a.keyPressed(juce::KeyPress(juce::KeyPress::tabKey)));
}

TEST_F(SmartComponentInput, LayerShortcutTakesTheKey)
{
    RecordingLayer layer;
    SmartComponent gain("gain");
    layer.shortcutMember = &gain;
    component.SetAccessibilityLayer(&layer);
    // The member is not showing, so it gets no focus; the true comes from the match alone. Ctrl+H
    // matches nothing and falls through to the final false.
    EXPECT_TRUE(component.keyPressed(juce::KeyPress('g', juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_FALSE(component.keyPressed(juce::KeyPress('h', juce::ModifierKeys::ctrlModifier, 0)));
}

// Records the links instead of opening a browser.
class RecordingLauncher : public ILinkLauncher {
public:
    // Registers itself for its own lifetime. The destructor passes null, so no pointer to a
    // destroyed launcher stays behind for later tests.
    RecordingLauncher() { SetLinkLauncher(this); }
    ~RecordingLauncher() override { SetLinkLauncher(nullptr); }
    bool OpenLink(const std::string& url) override
    {
        links.push_back(url);
        return true;
    }
    std::vector<std::string> links;
};

TEST_F(SmartComponentInput, LinkOpensOnMouseDownOfAReactingComponent)
{
    RecordingLauncher launcher;
    Click();
    EXPECT_THAT(launcher.links, IsEmpty());
    component.SetLink("https://example.org/manual");
    Click();
    EXPECT_THAT(launcher.links, ElementsAre("https://example.org/manual"));
    component.setEnabled(false);
    Click();
    // The count is still 1: the release opened nothing, and neither did the press on the disabled
    // component.
    EXPECT_EQ(launcher.links.size(), 1u);
}

TEST_F(SmartComponentInput, MouseEventsAreTracedOnGuiEvent)
{
    ::Velmara::Testing::LogCapture log({"gui_event"}, "info");
    SmartComponent parent("panel");
    parent.setSize(300, 200);
    component.setSize(40, 20);
    parent.addAndMakeVisible(component);
    Click();
    // Keeps only the lines that LogGuiEvent writes: one for the press and one for the release.
    const auto lines = log.LinesWith(" on component ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("Down Component widget (x:1,y:1)(w:40,h:20) Parent panel (w:300,h:200)"));
    EXPECT_THAT(lines[1], HasSubstr("Up Component widget"));
    EXPECT_THAT(lines[1], EndsWith(" on component widget\n"));
    // The component belongs to the fixture and outlives the local parent, so it is detached before
    // the parent goes.
    parent.removeChildComponent(&component);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
