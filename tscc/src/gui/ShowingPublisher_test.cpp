#include "tscc/src/gui/ShowingPublisher.h"

#include "jucevelmaralib/src/RealPointer/testing/BareDisplay.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "tscc/src/StateControllers/ShowingComponents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock;

// A watched component in a window not yet on the desktop.
class ShowingPublisherTest : public ::testing::Test {
protected:
    ShowingPublisherTest()
    {
        window.setBounds(100, 100, 100, 100);
        window.addAndMakeVisible(watched);
        watched.setBounds(10, 10, 50, 50);
        window.setVisible(true);
    }

    bool Shows() const { return showing.IsShowing("watched"); }

    juce::ScopedJuceInitialiser_GUI juce;
    JuceVelmaraLib::Testing::BareDisplay display;
    ManualWidgetClock clock;
    ShowingComponents showing;
    juce::Component window{"Watching window"};
    juce::Component watched;
    ShowingPublisher publisher{showing};
};

// The checks look for what JUCE does not announce (a window minimised or taken off the desktop),
// which only a component that shows or would show but for its minimised window can undergo.
TEST_F(ShowingPublisherTest, ChecksOnlyWhileAWatchedComponentCouldShow)
{
    EXPECT_EQ(clock.RunningTimers(), 0u) << "nothing watched";
    publisher.Watch("watched", watched);
    EXPECT_FALSE(Shows());
    EXPECT_EQ(clock.RunningTimers(), 0u) << "its window not on the desktop";

    window.addToDesktop(0);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(clock.RunningTimers(), 1u);

    window.removeFromDesktop();
    EXPECT_TRUE(Shows()) << "JUCE announces no removal";
    clock.Advance(ShowingPublisher::kCheckIntervalMs);
    EXPECT_FALSE(Shows());
    EXPECT_EQ(clock.RunningTimers(), 0u);

    window.addToDesktop(0);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(clock.RunningTimers(), 1u);

    watched.setVisible(false);
    EXPECT_FALSE(Shows());
    EXPECT_EQ(clock.RunningTimers(), 0u);
    watched.setVisible(true);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(clock.RunningTimers(), 1u);
}

}  // namespace
}  // namespace Velmara::Tessaro
