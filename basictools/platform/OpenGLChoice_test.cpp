/*
 * Runs the OpenGL decision over a table of user requests and made-up display facts, so those cases
 * need no X server. Further tests cover the recognition of Mesa's CPU renderers by name, the
 * search for the switch among the command line's words, and the log line written when the decision
 * is made for the real $DISPLAY.
 */
#include "basictools/platform/OpenGLChoice.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::Platform {
namespace {

// One case: the request and display go in; the other fields are the expected outcome. The field
// what only labels a failure.
struct ChoiceRow {
    const char* what;
    OpenGLRequest request;
    DisplayFacts display;
    bool attach;
    const char* reason;
    bool warning;
    // Whether the probe may run at all: false where the user's request alone settles the matter.
    bool displayAsked;
};

// The values follow the field order of DisplayFacts: name, remote, glx, directRendering, renderer,
// softwareRenderer. Rows that stop early leave the rest at the defaults, such as no direct
// rendering and an empty renderer.
const DisplayFacts kLocalWithGlx{":0", false, true, true, "AMD Radeon RX 6600 (radeonsi, navi23)", false};
const DisplayFacts kLlvmpipe{":0", false, true, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true};

TEST(OpenGLChoice, TheRequestThenTheDisplayDecideAndSayWhyTheViewPaintsInSoftware)
{
    // Several rows set two conditions at once to pin down the order of the tests: the switch beats
    // a display without GLX, preference "0" beats a software renderer, and preference "1" does not
    // help without GLX.
    const ChoiceRow rows[] = {
        {"allowed", {}, kLocalWithGlx, true, "", false, true},
        {"preference 1", {false, "1"}, kLocalWithGlx, true, "", false, true},
        {"switch", {true, ""}, kLocalWithGlx, false, "--no-opengl", false, false},
        {"preference 0", {false, "0"}, kLocalWithGlx, false, "preference \"OpenGL\" is 0", false, false},
        {"remote",
         {},
         {"far.example.org:0", true, false},
         false,
         "remote display \"far.example.org:0\"",
         true,
         true},
        {"no GLX", {}, {":1", false, false}, false, "no GLX on display \":1\"", true, true},
        {"software renderer",
         {},
         kLlvmpipe,
         false,
         "software renderer \"llvmpipe (LLVM 15.0.6, 256 bits)\"",
         false,
         true},
        {"no direct rendering",
         {},
         {":99", false, true, false, "", true},
         false,
         "software renderer: no DRI2 or DRI3 on display \":99\"",
         false,
         true},
        {"software renderer without a name",
         {},
         {":0", false, true, true, "", true},
         false,
         "software renderer",
         false,
         true},
        {"preference 1 over a software renderer", {false, "1"}, kLlvmpipe, true, "", false, true},
        {"preference 0 over a software renderer",
         {false, "0"},
         kLlvmpipe,
         false,
         "preference \"OpenGL\" is 0",
         false,
         false},
        {"preference 1 without GLX",
         {false, "1"},
         {":1", false, false},
         false,
         "no GLX on display \":1\"",
         true,
         true},
        {"switch before a display without GLX",
         {true, "0"},
         {":1", false, false},
         false,
         "--no-opengl",
         false,
         false},
    };
    for (const ChoiceRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Counts the probe's calls. The lambda holds references to this counter and to the row,
        // which is fine because ChooseOpenGL calls it before returning and does not keep it.
        int asked = 0;
        const OpenGLChoice choice = ChooseOpenGL(row.request, [&] {
            ++asked;
            return row.display;
        });
        EXPECT_EQ(choice.attach, row.attach);
        EXPECT_EQ(choice.reason, row.reason);
        // The notice is spelled out here rather than built with SoftwarePaintingNotice, so a
        // change of its wording shows up. An attached view must have no notice.
        EXPECT_EQ(
            choice.notice,
            row.attach ? "" : "OpenGL off (" + std::string(row.reason) + "): the view paints in software");
        EXPECT_EQ(choice.warning, row.warning);
        // Exactly one call where the display matters: a second probe would fail the row just as a
        // missing one would.
        EXPECT_EQ(asked, row.displayAsked ? 1 : 0);
    }
}

TEST(OpenGLChoice, MesasCpuRenderersAreKnownByName)
{
    // Case must not matter, and a hardware driver that mentions LLVM in its name must not be taken
    // for llvmpipe. An empty name says nothing and counts as not software.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"LLVMPIPE", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSoftwareRendererName(c.renderer), c.software) << c.renderer;
}

TEST(OpenGLChoice, TheSwitchIsAWordOfTheCommandLine)
{
    // The switch must equal a whole word: tabs and leading blanks separate words, while
    // "--no-openglx" is a different one. In the last case the quoted text splits into "no and
    // --no-opengl-here", and neither matches.
    const struct {
        const char* commandLine;
        bool switchedOff;
    } cases[] = {
        {"--no-opengl", true},
        {"--page Meters --no-opengl", true},
        {"  --no-opengl\t--disable-auto-update", true},
        {"", false},
        {"--no-openglx", false},
        {"--page \"no --no-opengl-here\"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasNoOpenGLSwitch(c.commandLine), c.switchedOff) << c.commandLine;
}

// The one line that says why: a notice after the user's switch, a warning when the display stops
// OpenGL.
TEST(OpenGLChoice, TheReasonIsLoggedOnceAsANoticeOrAWarning)
{
    // Both cases are settled before any connection to a display: the first by the switch, the
    // second by the host in the name. The test therefore gives the same result with or without an
    // X server. The notice is expected under the label INFO.
    const struct {
        OpenGLRequest request;
        const char* display;
        const char* line;
        const char* level;
    } cases[] = {
        {{true, ""}, ":0", "OpenGL off (--no-opengl): the view paints in software", "\u25CF INFO "},
        {{},
         "far.example.org:0",
         "OpenGL off (remote display \"far.example.org:0\"): the view paints in software",
         "\u25CF WARNING "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Velmara::Testing::ScopedEnvironment environment;
        environment.Set("DISPLAY", c.display);
        // Captures from level notice upwards, since the first case logs no higher than that.
        Velmara::Testing::LogCapture log({"gui"}, "notice");
        EXPECT_FALSE(ChooseOpenGLForThisDisplay(c.request).attach);
        const std::vector<std::string> lines = log.LinesWith("OpenGL off");
        // Must be an ASSERT: with no line found, front() below would read an empty vector.
        ASSERT_EQ(lines.size(), 1u) << log.Text();
        // Looks for the text within the line, because the log puts more around it, such as the
        // level.
        EXPECT_NE(lines.front().find(c.line), std::string::npos) << lines.front();
        EXPECT_NE(lines.front().find(c.level), std::string::npos) << lines.front();
    }
}

}  // namespace
}  // namespace Velmara::Platform
