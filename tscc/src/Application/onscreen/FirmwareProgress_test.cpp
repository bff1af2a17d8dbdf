// A firmware update in progress as the display shows it: a flash long enough to be watched, its
// progress in the settings' status bar while the unit is written. With $TESSARO_SCREENSHOT_DIR set,
// the window is saved there as "FirmwareUpdate.png" at that moment.

#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/FirmwarePackages.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro {
namespace {

using Testing::SyntheticMouse;

// About two seconds of the simulated unit's transfer.
constexpr std::size_t kLongImage = 128 * 1024;

class FirmwareProgressOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Publish("firmware", {{"502", "1.3.0.7", "tessaro_502_1.3.0.zip",
                                     Testing::FirmwarePackage(0x0130, kLongImage), ""}});
        harness.Temp().WriteFile("config/Velmara/TessaroCenter/update.json",
                                 R"({"server": ")" + server.Address() + R"("})");
    }

    void Click(const std::string& title)
    {
        auto& component = harness.Get(title);
        harness.Mouse().Click(component, SyntheticMouse::Centre(component));
    }

    UpdateManager::Testing::UpdateServer server;
    Testing::ApplicationHarness harness{"TS2", "TS2FW0002"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

TEST_F(FirmwareProgressOnScreen, TheStatusBarShowsTheFlashsProgressWhileTheUnitIsWritten)
{
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return !harness.FirmwarePrompts().asked.empty(); }))
        << harness.LogText();
    Click("Preferences Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Upgrade Latest Button").isEnabled(); }))
        << harness.LogText();
    Click("Upgrade Latest Button");

    ASSERT_TRUE(harness.PumpUntil([&] {
        const float progress = harness.ValueOf("Upgrade Progress");
        return progress > 0.2f && progress < 0.8f;
    })) << harness.TextOf("Upgrade Status Text")
        << "\n"
        << harness.LogText();
    EXPECT_TRUE(harness.Get("Upgrade Progress Bar").isShowing());
    EXPECT_EQ(harness.TextOf("Upgrade Status Text"), "Upgrading to firmware 1.3.0");
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
        [&] { return screen.Grab(*harness.View().getTopLevelComponent()); }, "FirmwareUpdate.png"));

    EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("Upgrade Status Text") == "Success"; }))
        << harness.TextOf("Upgrade Status Text") << "\n"
        << harness.LogText();
}

}  // namespace
}  // namespace Velmara::Tessaro
