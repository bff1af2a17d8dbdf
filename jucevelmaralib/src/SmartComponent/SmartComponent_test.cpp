/*
 * Checks who may outlive whom among components, their owned children and their listeners.
 * Components and listeners know of each other, so whichever is destroyed first has to remove
 * itself from the other side. The tests destroy them in both orders and then inspect the journal
 * and the listeners' own lists; some mistakes would show up only under ASan.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::JournalListener;

class SmartComponentLifetime : public Testing::SmartComponentTest {
protected:
    // Shared by the listeners of a test, so it shows the order of calls across them. As a fixture
    // member it outlives the listeners that write to it.
    std::vector<std::string> journal;
};

TEST_F(SmartComponentLifetime, TellsListenersBeforeItsOwnedChildrenGo)
{
    auto parent = std::make_unique<SmartComponent>("parent");
    SmartComponent* child = parent->AddOwnedChild(std::make_unique<SmartComponent>("child"));
    JournalListener first("first", journal);
    JournalListener second("second", journal);
    parent->AddListener(&first);
    parent->AddListener(&second);
    // Only the first listener watches the child, so a single child entry is expected, after both
    // entries of the parent.
    child->AddListener(&first);

    parent.reset();

    // Listeners are called in pointer order.
    const bool firstIsLower = &first < &second;
    EXPECT_THAT(journal, ElementsAre(firstIsLower ? "first:deleted:parent" : "second:deleted:parent",
                                     firstIsLower ? "second:deleted:parent" : "first:deleted:parent",
                                     "first:deleted:child"));
    EXPECT_THAT(first.ListenedComponents(), IsEmpty());
    EXPECT_THAT(second.ListenedComponents(), IsEmpty());
}

TEST_F(SmartComponentLifetime, ListenerDestroyedFirstLeavesEveryComponent)
{
    SmartComponent a("a");
    SmartComponent b("b");
    SmartComponent c("c");
    {
        // The inner scope ends the listener while all three components are still alive; its
        // destructor has to unregister it from each.
        JournalListener listener("gone", journal);
        for (SmartComponent* component : {&a, &b, &c})
            component->AddListener(&listener);
    }
    for (SmartComponent* component : {&a, &b, &c}) {
        component->setBounds(0, 0, 10, 10);  // would call a dangling listener (ASan)
        EXPECT_EQ(component->getWidth(), 10);
    }
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SmartComponentLifetime, ComponentDestroyedFirstIsNotTouchedByTheListenersDestructor)
{
    JournalListener listener("stays", journal);
    {
        SmartComponent component("short");
        component.AddListener(&listener);
    }
    EXPECT_THAT(journal, ElementsAre("stays:deleted:short"));
    EXPECT_THAT(listener.ListenedComponents(), IsEmpty());
}  // the listener's destructor must not reach the deleted component (ASan)

TEST_F(SmartComponentLifetime, AddingTwiceThenRemovingOnceUnregisters)
{
    SmartComponent component("c");
    JournalListener listener("l", journal);
    component.AddListener(&listener);
    // A repeated registration is not counted, so one removal is enough to clear both sides.
    component.AddListener(&listener);
    component.RemoveListener(&listener);
    EXPECT_FALSE(component.HasListener(&listener));
    EXPECT_THAT(listener.ListenedComponents(), IsEmpty());
}

TEST_F(SmartComponentLifetime, ReleasedChildOutlivesItsFormerParent)
{
    auto parent = std::make_unique<SmartComponent>("parent");
    SmartComponent* child = parent->AddOwnedChild(std::make_unique<SmartComponent>("child"));
    // Ownership moves to the caller, so destroying the parent next must not delete the child.
    std::unique_ptr<SmartComponent> released = parent->ReleaseOwnedChild(child);
    parent.reset();
    // Checks that the same object came back, and stops the test before a null pointer could be
    // used below.
    ASSERT_EQ(released.get(), child);
    EXPECT_EQ(released->GetName(), "child");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
