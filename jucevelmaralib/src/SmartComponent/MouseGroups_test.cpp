/*
 * Checks that the hover and drop groups report one enter and one exit for their whole area, and
 * that SmartComponentOver paints above its children. The hover tests hand enter and exit events
 * straight to the group's listener, and all but one run the posted update themselves. The drop
 * tests call the drag callbacks and decide whether the pointer counts as inside. Signals go into a
 * journal as text in the order they fire, and the expectations compare that journal.
 */
#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/SShared.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 100 x 100 group holding two 40 x 40 children, with its three signals recorded. The group's
// listener is driven with the events JUCE would send; DeliverPendingUpdate stands for the message
// loop running the posted update.
class MouseGroup : public Testing::SmartComponentTest {
protected:
    MouseGroup()
    {
        group.setSize(100, 100);
        for (auto* child : {&left, &right})
            group.addAndMakeVisible(*child);
        left.setBounds(0, 0, 40, 40);
        right.setBounds(50, 0, 40, 40);
        // The signals exist only once asked for, so they are recorded before a test sends its
        // first event.
        Testing::RecordSignal<void()>(group, "MouseEnterVoid", journal);
        Testing::RecordSignal<void()>(group, "MouseExitVoid", journal);
        Testing::RecordSignal<void(int)>(group, "MouseIsOverGroup", journal);
    }

    void Send(bool enter, juce::Component& on)
    {
        // The position is relative to the component the event is sent on. Record converts it, so
        // (1, 1) on the right child becomes (51, 1) in the group, though no expectation here
        // depends on it.
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {1.0f, 1.0f},
                                     juce::ModifierKeys(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &on, &on,
                                     juce::Time(), {1.0f, 1.0f}, juce::Time(), 0, false);
        if (enter)
            group.GetMouseListener().mouseEnter(event);
        else
            group.GetMouseListener().mouseExit(event);
    }

    SmartComponentMouseGroup group{"group"};
    SmartComponent left{"left"};
    SmartComponent right{"right"};
    std::vector<std::string> journal;
};

TEST_F(MouseGroup, CrossingBetweenChildrenIsNotAnExit)
{
    Send(true, group);
    group.DeliverPendingUpdate();
    EXPECT_THAT(journal, ElementsAre("MouseEnterVoid", "MouseIsOverGroup(1)"));
    journal.clear();

    // Four events but a single update: only the last one, an enter, counts, and it matches the
    // state already reported.
    Send(false, group);
    Send(true, left);
    Send(false, left);
    Send(true, right);
    group.DeliverPendingUpdate();
    // The same in the other direction, from a child back onto the group's own area.
    Send(false, right);
    Send(true, group);
    group.DeliverPendingUpdate();
    EXPECT_THAT(journal, IsEmpty());

    // No enter follows this exit before the update, so now the group has really been left.
    Send(false, group);
    group.DeliverPendingUpdate();
    EXPECT_THAT(journal, ElementsAre("MouseExitVoid", "MouseIsOverGroup(0)"));
    EXPECT_FALSE(group.IsOverGroup());
}

TEST_F(MouseGroup, EnteringAndLeavingBeforeTheUpdateReportsNothing)
{
    // The state goes to over and back before the update runs, which then finds no difference from
    // the initial not-over state.
    Send(true, left);
    Send(false, left);
    group.DeliverPendingUpdate();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(group.IsOverGroup());
}

TEST_F(MouseGroup, TheUpdateRunsFromTheMessageLoop)
{
    Send(true, left);
    EXPECT_THAT(journal, IsEmpty());
    // Runs the message loop for 5 milliseconds in place of DeliverPendingUpdate, to show that an
    // event posts its own update.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    EXPECT_THAT(journal, ElementsAre("MouseEnterVoid", "MouseIsOverGroup(1)"));
}

TEST_F(MouseGroup, DisabledMouseEventsKeepTrackingSilently)
{
    Testing::CallSlot<void(int)>(group, "DisableMouseEvents", 1);
    Send(true, group);
    group.DeliverPendingUpdate();
    EXPECT_THAT(journal, IsEmpty());
    // The tracked state changes although no signal went out.
    EXPECT_TRUE(group.IsOverGroup());

    Testing::CallSlot<void(int)>(group, "DisableMouseEvents", 0);
    // Switching the signals back on does not replay the enter that was missed, so the journal
    // below starts with an exit.
    EXPECT_THAT(journal, IsEmpty());
    Send(false, group);
    group.DeliverPendingUpdate();
    EXPECT_THAT(journal, ElementsAre("MouseExitVoid", "MouseIsOverGroup(0)"));
}

TEST_F(MouseGroup, LoadingEndsInTheNotOverState)
{
    SShared shared;
    group.InitAfterAllGUILoaded(shared);
    // The enter and exit signals are recorded too, so this also shows that loading does not emit
    // them.
    EXPECT_THAT(journal, ElementsAre("MouseIsOverGroup(0)"));
}

// A drop group whose drag pointer is where the test says.
class PlacedDropGroup : public DropComponentMouseGroup {
public:
    using DropComponentMouseGroup::DropComponentMouseGroup;
    bool pointerInside = true;

private:
    // Private here but still reached, since itemDragExit calls it virtually through the base
    // class. It replaces the lookup of the real pointer.
    bool IsDragInside() const override { return pointerInside; }
};

class DropGroup : public Testing::SmartComponentTest {
protected:
    DropGroup()
    {
        Testing::RecordSignal<void()>(drop, "ItemDragEnterVoid", journal);
        Testing::RecordSignal<void()>(drop, "ItemDragExitVoid", journal);
        Testing::RecordSignal<void(int)>(drop, "ItemDragIsOverGroup", journal);
    }
    static juce::DragAndDropTarget::SourceDetails At(int x, int y)
    {
        // The description is arbitrary and the source component null because the drop group's
        // callbacks read none of the details.
        return {juce::var("item"), nullptr, {x, y}};
    }

    // Needs no size or place on the screen: the overridden IsDragInside answers the one question
    // that would depend on them.
    PlacedDropGroup drop{"drop"};
    std::vector<std::string> journal;
};

TEST_F(DropGroup, OnlyAnExitThatLeavesTheGroupsAreaLeavesTheGroup)
{
    drop.itemDragEnter(At(3, 4));
    drop.itemDragExit(At(0, 0));  // onto a nested drop target, whatever the position
    // The group is still over after the ignored exit, so this second enter adds nothing to the
    // journal.
    drop.itemDragEnter(At(3, 4));
    drop.itemDropped(At(3, 4));
    EXPECT_THAT(journal, ElementsAre("ItemDragEnterVoid", "ItemDragIsOverGroup(1)"));
    EXPECT_TRUE(drop.IsDragOver());

    // With the pointer outside, the first exit below is reported; the second finds the group no
    // longer over and is ignored.
    drop.pointerInside = false;
    drop.itemDragExit(At(7, 2));
    drop.itemDragExit(At(7, 2));
    EXPECT_THAT(journal, ElementsAre("ItemDragEnterVoid", "ItemDragIsOverGroup(1)", "ItemDragExitVoid",
                                     "ItemDragIsOverGroup(0)"));
    EXPECT_FALSE(drop.IsDragOver());
}

TEST_F(MouseGroup, OverComponentPaintsItsLooksAboveItsChildren)
{
    SmartComponentOver over("over");
    over.setSize(20, 20);
    over.SetFillColour(juce::Colour(0xffff0000));
    SmartComponent cover("cover");
    cover.SetFillColour(juce::Colour(0xff0000ff));
    over.addAndMakeVisible(cover);
    // The blue child covers the red container completely, so red in the middle can only come from
    // looks painted after the child.
    cover.setBounds(0, 0, 20, 20);

    juce::Image image(juce::Image::ARGB, 20, 20, true);
    juce::Graphics g(image);
    // Paints the component with its children and overlay, which a call to Draw alone would not do.
    over.paintEntireComponent(g, false);
    EXPECT_EQ(image.getPixelAt(10, 10), juce::Colour(0xffff0000));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
