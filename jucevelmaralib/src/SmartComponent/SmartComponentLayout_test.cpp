/*
 * These tests change a SmartComponent's size and check where its owned children end up, which
 * events the listeners receive and how much screen height is reported below a component. Each
 * layout test sizes the parent, adds a child through AddChildAt and then resizes the parent. The
 * expected numbers rest on that order, because a proportional child takes its fractions from the
 * parent's size when it is added.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/NeedsDisplay.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using SmartComponentLayout = Testing::SmartComponentTest;
using Rect = juce::Rectangle<int>;

// Bounds and mode are set before the child joins, so the fractions come from these bounds and the
// parent's current size. The JUCE tree gets the child by reference; AddOwnedChild then takes
// ownership, and the pointer it returns is only borrowed.
SmartComponent* AddChildAt(SmartComponent& parent, Rect bounds, LayoutMode mode = LayoutMode::proportional)
{
    auto child = std::make_unique<SmartComponent>("child");
    child->setBounds(bounds);
    child->SetLayoutMode(mode);
    parent.addAndMakeVisible(*child);
    return parent.AddOwnedChild(std::move(child));
}

TEST_F(SmartComponentLayout, ProportionalChildFollowsTheParentsSize)
{
    SmartComponent parent("parent");
    parent.setSize(100, 100);
    // In a 100 x 100 parent this gives the fractions 0.1, 0.1, 0.5 and 0.2. At 200 x 50 they
    // become x 20, y 5, width 100 and height 10.
    SmartComponent* child = AddChildAt(parent, {10, 10, 50, 20});
    parent.setSize(200, 50);
    EXPECT_EQ(child->getBounds(), Rect(20, 5, 100, 10));
}

TEST_F(SmartComponentLayout, RelativeValuesRoundHalfUpByTruncation)
{
    SmartComponent parent("parent");
    parent.setSize(200, 100);
    SmartComponent* child = AddChildAt(parent, {50, 25, 100, 50});  // 0.25, 0.25, 0.5, 0.5
    parent.setSize(10, 10);
    EXPECT_EQ(child->getBounds(), Rect(3, 3, 5, 5));  // 2.5 + 0.5 truncated gives 3
}

TEST_F(SmartComponentLayout, ChildOutOfLayoutKeepsItsBounds)
{
    SmartComponent parent("parent");
    parent.setSize(100, 100);
    SmartComponent* child = AddChildAt(parent, {10, 10, 50, 20}, LayoutMode::none);
    parent.setSize(200, 50);
    EXPECT_EQ(child->getBounds(), Rect(10, 10, 50, 20));
}

TEST_F(SmartComponentLayout, ChildAddedToAnEmptyParentWaitsForItsRelativeBounds)
{
    SmartComponent parent("parent");
    // The parent still has no size here, so no fractions can be derived and the child collapses to
    // an empty rectangle at the next resize.
    SmartComponent* child = AddChildAt(parent, {10, 10, 50, 20});
    parent.setSize(100, 100);
    EXPECT_EQ(child->getBounds(), Rect(0, 0, 0, 0));

    parent.SetOwnedChildRelativeBounds(child, {10, 20, 30, 40});
    parent.setSize(50, 50);
    EXPECT_EQ(child->getBounds(), Rect(5, 10, 15, 20));
}

TEST_F(SmartComponentLayout, ListenersHearResizeAfterTheChildrenWereLaidOut)
{
    std::vector<std::string> journal;
    Testing::JournalListener listener("l", journal);
    SmartComponent parent("parent");
    parent.setSize(100, 100);
    SmartComponent* child = AddChildAt(parent, {10, 10, 50, 20});
    // The listeners join after the setup, so the journal holds just the events of the last
    // setSize. The parent keeps its position and therefore reports no move.
    child->AddListener(&listener);
    parent.AddListener(&listener);
    parent.setSize(200, 50);
    EXPECT_THAT(journal, ::testing::ElementsAre("l:moved:child", "l:resized:child", "l:resized:parent"));
}

TEST_F(SmartComponentLayout, TheHeightAvailableBelowIsTheDisplaysUserAreaLessThePlaceInTheParent)
{
    // The primary display is dereferenced below, so a machine without a display has to skip first.
    if (!JuceVelmaraLib::Testing::HasDisplay())
        GTEST_SKIP() << JuceVelmaraLib::Testing::kNeedsDisplay;
    const juce::Displays::Display& main = *juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    SmartComponent parent("parent");
    parent.setBounds(main.totalArea.getX(), main.totalArea.getY(), 100, 100);
    SmartComponent* child = AddChildAt(parent, {0, 30, 50, 20});
    EXPECT_EQ(child->GetAvailableHeightBelow(), main.userArea.getHeight() - 30);

    SmartComponent nowhere("nowhere");
    nowhere.setBounds(-100000, -100000, 10, 10);
    EXPECT_EQ(nowhere.GetAvailableHeightBelow(), INT_MAX);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
