// The settings menu's "About" opened as a hand does (the X server's pointer clicks the toolbar's
// gear, then the menu's item) closes at one press of Escape on the keyboard.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroView.h"
#include "tscc/src/gui/testing/RealKeyboard.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

namespace Velmara::Tessaro {
namespace {

// Runs the action once from the message loop as soon as a modal component (the settings menu)
// shows, inside the menu's own modal loop.
class WhenModal : private juce::Timer {
public:
    explicit WhenModal(std::function<void()> action) : mAction(std::move(action)) { startTimer(20); }
    ~WhenModal() override { stopTimer(); }

private:
    void timerCallback() override
    {
        if (juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0)
            return;
        stopTimer();
        mAction();
    }
    std::function<void()> mAction;
};

TEST(AboutEscapeOnScreen, TheAboutChosenInTheSettingsMenuClosesAtEscape)
{
    const JuceVelmaraLib::Testing::ServerPointer pointer;
    Testing::RealKeyboard keyboard;
    if (!pointer.IsAvailable() || !keyboard.IsOpen())
        GTEST_SKIP() << "needs a display";
    pointer.Park();
    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    // The window's own settings button (the rack's preset toolbar has one of the same title).
    auto& gear = *harness.View().FindBaseComponent(TessaroToolbar::kSettingsButton);

    bool chosen = false;
    // A menu that did not take the choice is closed, so that the test fails instead of waiting.
    const WhenModal choose([&] {
        chosen = pointer.ChooseMenuItem("About");
        if (!chosen)
            juce::PopupMenu::dismissAllActiveMenus();
    });
    ASSERT_TRUE(pointer.Click(gear)) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] { return chosen && harness.Get("AboutPanel").isShowing(); }))
        << pointer.State();

    keyboard.TypeChord({"Escape"});
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("AboutPanel").isVisible(); }));
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

}  // namespace
}  // namespace Velmara::Tessaro
