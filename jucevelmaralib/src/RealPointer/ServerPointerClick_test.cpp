// A click of the X server's pointer is a click to JUCE however long the program takes over its press:
// JUCE reads a press held past 300 ms (by the events' server times) as a long press, which click
// handlers take for a drag.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

// Takes 400 ms over each press, as a busy machine may; counts the releases that end a click.
class SlowToPress : public juce::Component {
public:
    void mouseDown(const juce::MouseEvent&) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    void mouseUp(const juce::MouseEvent& event) override
    {
        if (event.mouseWasClicked())
            ++clicks;
    }

    int clicks = 0;
};

TEST(ServerPointerClick, IsAClickHoweverLongThePressTakes)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs a display";
    const juce::ScopedJuceInitialiser_GUI juceGui;
    const ServerPointer pointer;
    ASSERT_TRUE(pointer.IsAvailable());
    pointer.Park();
    SlowToPress target;
    target.setBounds(100, 100, 200, 100);
    target.addToDesktop(0);
    target.setVisible(true);
    ASSERT_TRUE(pointer.Click(target)) << pointer.State();
    EXPECT_EQ(target.clicks, 1);
    target.removeFromDesktop();
    pointer.Park();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
