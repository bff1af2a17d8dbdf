/*
 * Checks what happens when a SmartComponent is shown or hidden: which listeners are asked, whether
 * the change takes place, and which signals go out. Listener calls land in journal and signals in
 * a separate list, so the two are compared on their own. A test first brings the component into
 * its starting state, then begins recording, and then makes the one call it is about.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class SmartComponentVisibility : public Testing::ListenedComponentTest {
protected:
    // Call this after the starting state is set, or the signals of the preparing setVisible calls
    // would be recorded as well.
    void RecordVisibilitySignals()
    {
        Testing::RecordSignal<void(int)>(component, "VisibilityChanged", signals);
        for (const char* name : {"IsVisible", "IsNotVisible", "SwitchToVisible", "SwitchToNotVisible"})
            Testing::RecordSignal<void()>(component, name, signals);
    }
};

TEST_F(SmartComponentVisibility, VetoedHideKeepsTheComponentVisibleAndStillSaysSo)
{
    component.setVisible(true);
    component.AddListener(&first);
    component.AddListener(&second);
    // One refusal is enough to keep the component visible.
    first.allowVisibilityChange = false;
    RecordVisibilitySignals();

    component.setVisible(false);

    EXPECT_TRUE(component.isVisible());
    // Both are asked although one declined, and nobody hears of a change.
    EXPECT_THAT(journal, UnorderedElementsAre("first:asked:widget", "second:asked:widget"));
    // The signals carry the requested state, here 0, although the component stays visible.
    EXPECT_THAT(signals, ElementsAre("VisibilityChanged(0)", "IsNotVisible", "SwitchToNotVisible"));
}

TEST_F(SmartComponentVisibility, AllowedShowTellsListenersAndSignals)
{
    component.setVisible(false);
    component.AddListener(&first);
    RecordVisibilitySignals();

    component.setVisible(true);

    EXPECT_TRUE(component.isVisible());
    EXPECT_THAT(journal, ElementsAre("first:asked:widget", "first:hidden:widget"));  // not on a desktop
    EXPECT_THAT(signals, ElementsAre("VisibilityChanged(1)", "IsVisible", "SwitchToVisible"));
}

TEST_F(SmartComponentVisibility, ShowingAVisibleComponentDoesNotSwitch)
{
    component.setVisible(true);
    RecordVisibilitySignals();
    component.setVisible(true);
    // The Switch signals mark a real change of state, so a repeated show leaves SwitchToVisible
    // out.
    EXPECT_THAT(signals, ElementsAre("VisibilityChanged(1)", "IsVisible"));
}

// Both methods act on any value: ShowIfPositive hides for 0 and -2, and HideIfPositive shows for
// them.
TEST_F(SmartComponentVisibility, ShowAndHideIfPositive)
{
    const std::tuple<void (SmartComponent::*)(int), int, bool> cases[] = {
        {&SmartComponent::ShowIfPositive, 1, true},   {&SmartComponent::ShowIfPositive, 0, false},
        {&SmartComponent::ShowIfPositive, -2, false}, {&SmartComponent::HideIfPositive, 1, false},
        {&SmartComponent::HideIfPositive, 0, true},   {&SmartComponent::HideIfPositive, -2, true},
    };
    for (const auto& [operation, value, visible] : cases) {
        SmartComponent fresh("fresh");
        // Starts in the opposite state, so a method that does nothing fails the check.
        fresh.setVisible(!visible);
        (fresh.*operation)(value);
        EXPECT_EQ(fresh.isVisible(), visible) << value;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
