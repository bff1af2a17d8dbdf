// A round trip of JUCE's own on its X connection reads the input events that came before the reply
// into Xlib's queue, and takes them off the socket that JUCE's event loop waits on. JUCE (patched,
// docs/juce-patches.md) still dispatches them from the ordinary message loop, before anything more
// comes: a press or a release that nothing follows does not wait for the next event.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Xlib's macros (None, Bool, ...) after gtest, which uses those names; JUCE's X header after Xlib's.
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>

#include <cstdlib>
#include <functional>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

// Counts the presses and releases JUCE dispatches to it.
class ButtonCounter : public juce::Component {
public:
    void mouseDown(const juce::MouseEvent&) override { ++presses; }
    void mouseUp(const juce::MouseEvent&) override { ++releases; }

    int presses = 0;
    int releases = 0;
};

// A round trip on JUCE's connection, as its popup menus' and tooltips' pointer queries make; whether
// it left events in Xlib's queue.
bool RoundTripLeavesEventsQueued()
{
    ::Display* display = juce::XWindowSystem::getInstance()->getDisplay();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XSync(display, False);
    return XEventsQueued(display, QueuedAlready) > 0;
}

class EventsReadByARoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display";
        ASSERT_TRUE(pointer.IsAvailable());
        pointer.Park();
        counter.setBounds(100, 100, 200, 100);
        counter.addToDesktop(0);
        counter.setVisible(true);
        // A first click, taken as the socket brings it, waits out the window's first frame: until
        // that is acknowledged, JUCE's repaint timer dispatches what Xlib's queue holds.
        ASSERT_TRUE(pointer.Click(counter)) << pointer.State();
    }
    void TearDown() override
    {
        counter.removeFromDesktop();
        pointer.Park();
    }

    juce::ScopedJuceInitialiser_GUI juceGui;
    ServerPointer pointer;
    ButtonCounter counter;
};

TEST_F(EventsReadByARoundTrip, AreDispatchedByTheMessageLoop)
{
    struct Step {
        const char* what;
        std::function<void()> send;
        const int& dispatched;
    };
    const Step steps[] = {
        {"a press", [&] { pointer.Press(); }, counter.presses},
        {"its release", [&] { pointer.Release(); }, counter.releases},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.send();
        ASSERT_TRUE(RoundTripLeavesEventsQueued());
        ASSERT_TRUE(pointer.RunUntil([&] { return step.dispatched == 2; })) << pointer.State();
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
