#include "jucevelmaralib/src/graphics/opengl/testing/MappedWindows.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <set>
#include <string>

namespace Velmara::Tessaro {
namespace {

// How many colours a coarse grid over the image meets (a blank frame has one).
std::size_t ColoursOnAGrid(const juce::Image& image)
{
    std::set<juce::uint32> colours;
    for (int y = 0; y < image.getHeight(); y += 16)
        for (int x = 0; x < image.getWidth(); x += 16)
            colours.insert(image.getPixelAt(x, y).getARGB());
    return colours.size();
}

// The window is mapped once, at its size (not an empty frame grown later), with its content in the
// first frame it shows, and keeps that size once the device view shows. With $TESSARO_SCREENSHOT_DIR
// set, that first frame is saved there as "FirstFrame.png".
TEST(FirstFrame, TheWindowIsMappedOnceAtItsSize)
{
    JuceVelmaraLib::Testing::MappedWindows windows;
    Testing::ApplicationHarness harness("TSLoft", "TSLSIM0001");
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return !windows.MapsOf(::getpid()).empty(); })) << harness.LogText();
    juce::ComponentPeer* peer = harness.App().getPeer();
    ASSERT_NE(peer, nullptr);
    const auto window = reinterpret_cast<unsigned long>(peer->getNativeHandle());
    ASSERT_EQ(windows.MapsOf(::getpid()).size(), 1u);
    const JuceVelmaraLib::Testing::MappedWindows::Map first = windows.MapsOf(::getpid()).front();
    EXPECT_EQ(first.window, window);
    EXPECT_EQ(first.width, harness.View().getWidth());
    EXPECT_EQ(first.height, harness.View().getHeight());
    EXPECT_GT(first.width, 128);
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    juce::Image shown;
    EXPECT_TRUE(harness.PumpUntil([&] {
        shown = screen.Grab(harness.App());
        return ColoursOnAGrid(shown) > 8;
    })) << "the first frame shows the view";
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return shown; }, "FirstFrame.png"));
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    const JuceVelmaraLib::Testing::MappedWindows::Map now = windows.SizeOf(window);
    EXPECT_EQ(now.width, first.width);
    EXPECT_EQ(now.height, first.height);
    EXPECT_EQ(windows.MapsOf(::getpid()).size(), 1u);
}

// What the start stores (here a new user's welcome flag, set while the base view is built, and
// cleared once the welcome popup is on the screen) is written once the window is shown, not before:
// no file write holds up the first frame.
TEST(FirstFrame, TheStartsPreferencesAreWrittenAfterTheWindowIsShown)
{
    Testing::ApplicationHarness harness("TS2", "TS2SIM0001");
    harness.ComeAsANewUser();
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.App().isShowing());
    EXPECT_EQ(harness.Controller().GetPreference("StartTutoOnLaunch", false), "1.000000");
    EXPECT_EQ(Testing::ApplicationHarness::StoredPreference("StartTutoOnLaunch"), std::nullopt)
        << "not written before the window shows";
    EXPECT_TRUE(harness.PumpUntil([] {
        return Testing::ApplicationHarness::StoredPreference("StartTutoOnLaunch") == "0.000000";
    })) << "written once it shows, and the welcome with it";
}

}  // namespace
}  // namespace Velmara::Tessaro
