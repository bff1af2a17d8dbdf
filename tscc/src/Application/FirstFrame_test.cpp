#include "jucevelmaralib/src/graphics/opengl/testing/MappedWindows.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

// The window is mapped once, at its size (not an empty frame grown later), and keeps that size once
// the device view shows.
TEST(FirstFrame, TheWindowIsMappedOnceAtItsSize)
{
    JuceVelmaraLib::Testing::MappedWindows windows;
    Testing::ApplicationHarness harness("TSLoft", "TSLSIM0001");
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return !windows.Maps().empty(); })) << harness.LogText();
    juce::ComponentPeer* peer = harness.App().getPeer();
    ASSERT_NE(peer, nullptr);
    const auto window = reinterpret_cast<unsigned long>(peer->getNativeHandle());
    ASSERT_EQ(windows.Maps().size(), 1u);
    const JuceVelmaraLib::Testing::MappedWindows::Map first = windows.Maps().front();
    EXPECT_EQ(first.window, window);
    EXPECT_EQ(first.width, harness.View().getWidth());
    EXPECT_EQ(first.height, harness.View().getHeight());
    EXPECT_GT(first.width, 128);
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    const JuceVelmaraLib::Testing::MappedWindows::Map now = windows.SizeOf(window);
    EXPECT_EQ(now.width, first.width);
    EXPECT_EQ(now.height, first.height);
    EXPECT_EQ(windows.Maps().size(), 1u);
}

}  // namespace
}  // namespace Velmara::Tessaro
