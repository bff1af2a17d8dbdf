// The settings menu's "About" opened as a hand does (the X server's pointer clicks the toolbar's
// gear, then the menu's item) closes at one press of Escape on the keyboard.

#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "tscc/src/Application/onscreen/testing/SettingsMenuByHand.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

TEST(AboutEscapeOnScreen, TheAboutChosenInTheSettingsMenuClosesAtEscape)
{
    const JuceVelmaraLib::Testing::ServerPointer pointer;
    JuceVelmaraLib::Testing::RealKeyboard keyboard;
    if (!pointer.IsAvailable() || !keyboard.IsOpen())
        GTEST_SKIP() << "needs a display";
    pointer.Park();
    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_TRUE(Testing::ChooseInSettingsMenu(pointer, harness, {"About"})) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("AboutPanel").isShowing(); }));

    keyboard.TypeChord({"Escape"});
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("AboutPanel").isVisible(); }));
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

}  // namespace
}  // namespace Velmara::Tessaro
