#include "basictools/platform/DisplayProbe.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::Tessaro {
namespace {

// The tests' display (Xvfb): GLX without direct rendering, so Mesa draws on the CPU; its driver is
// not asked.
TEST(OpenGLChoice, TheTestsDisplayAnswersToGlxWithASoftwareRenderer)
{
    const Velmara::Platform::DisplayFacts display = Velmara::Platform::ProbeDisplay();
    EXPECT_FALSE(display.remote) << display.name;
    EXPECT_TRUE(display.glx) << display.name;
    EXPECT_FALSE(display.directRendering) << display.name;
    EXPECT_EQ(display.renderer, "");
    EXPECT_TRUE(display.softwareRenderer) << display.name;
}

long LinesWith(const std::vector<std::string>& lines, const std::string& text)
{
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The program on one unit: the command line's switch or the stored global preference keeps the
// view in software and the log says so once.
TEST(ProgramOpenGLChoice, TheSwitchOrTheGlobalPreferenceKeepsTheViewInSoftware)
{
    const struct {
        const char* commandLine;
        const char* preferences;
        const char* notice;
    } cases[] = {
        {Testing::ApplicationHarness::kDefaultCommandLine, "",
         "OpenGL off (--no-opengl): the view paints in software"},
        {"--disable-auto-update", R"(<param name="OpenGL" value="0"/>)",
         "OpenGL off (preference \"OpenGL\" is 0): the view paints in software"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        Testing::ApplicationHarness harness("TS2", "TS2SIM0001");
        harness.Temp().WriteFile("config/Velmara/TessaroCenter/tmp/ts.pref.xml",
                                 std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode>") +
                                     c.preferences + "</rootnode>\n");
        ASSERT_TRUE(harness.Start(c.commandLine)) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        EXPECT_EQ(harness.View().GetViewComp().GetRenderContext(), nullptr);
        EXPECT_EQ(LinesWith(harness.LogLines(), c.notice), 1) << harness.LogText();
        EXPECT_EQ(LinesWith(harness.LogLines(), "Found OpenGl version"), 0);
    }
}

}  // namespace
}  // namespace Velmara::Tessaro
