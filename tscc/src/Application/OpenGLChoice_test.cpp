#include "tscc/src/Application/OpenGLChoice.h"

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::Tessaro {
namespace {

struct ChoiceRow {
    const char* what;
    OpenGLRequest request;
    Platform::DisplayFacts display;
    bool attach;
    const char* notice;
    bool warning;
    bool displayAsked;
};

const Platform::DisplayFacts kLocalWithGlx{":0", false, true};

TEST(OpenGLChoice, TheRequestThenTheDisplayDecideAndSayWhyTheViewPaintsInSoftware)
{
    const ChoiceRow rows[] = {
        {"allowed", {}, kLocalWithGlx, true, "", false, true},
        {"preference 1", {false, "1"}, kLocalWithGlx, true, "", false, true},
        {"switch",
         {true, ""},
         kLocalWithGlx,
         false,
         "OpenGL off (--no-opengl): the view paints in software",
         false,
         false},
        {"preference 0",
         {false, "0"},
         kLocalWithGlx,
         false,
         "OpenGL off (preference \"OpenGL\" is 0): the view paints in software",
         false,
         false},
        {"remote",
         {},
         {"far.example.org:0", true, false},
         false,
         "OpenGL off (remote display \"far.example.org:0\"): the view paints in software",
         true,
         true},
        {"no GLX",
         {},
         {":1", false, false},
         false,
         "OpenGL off (no GLX on display \":1\"): the view paints in software",
         true,
         true},
        {"switch before a display without GLX",
         {true, "0"},
         {":1", false, false},
         false,
         "OpenGL off (--no-opengl): the view paints in software",
         false,
         false},
    };
    for (const ChoiceRow& row : rows) {
        SCOPED_TRACE(row.what);
        int asked = 0;
        const OpenGLChoice choice = ChooseOpenGL(row.request, [&] {
            ++asked;
            return row.display;
        });
        EXPECT_EQ(choice.attach, row.attach);
        EXPECT_EQ(choice.notice, row.notice);
        EXPECT_EQ(choice.warning, row.warning);
        EXPECT_EQ(asked, row.displayAsked ? 1 : 0);
    }
}

TEST(OpenGLChoice, TheTestsDisplayAnswersToGlx)
{
    const Platform::DisplayFacts display = Platform::ProbeDisplay();
    EXPECT_FALSE(display.remote) << display.name;
    EXPECT_TRUE(display.glx) << display.name;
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
