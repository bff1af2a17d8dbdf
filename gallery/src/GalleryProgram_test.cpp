// Starts the ToolkitGallery program under the test's virtual display: it ends as a session does,
// draws its pages through OpenGL by the control center's rule (in software over a software
// renderer unless the preference forces OpenGL), and its log says once why it paints in software.
#include "gallery/src/testing/EndedProcess.h"

#include "basictools/testing/RunningProgram.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/graphics/opengl/testing/MappedWindows.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Gallery {
namespace {

namespace fs = std::filesystem;

class GalleryProgram : public ::testing::Test {
protected:
    GalleryProgram()
    {
        // The source tree's program data, with the environment's log configuration (to the console).
        for (const fs::directory_entry& entry : fs::directory_iterator(TESSARO_TEST_RESOURCES_DIR))
            if (!fs::exists(mTemp / ("share/" + entry.path().filename().string())))
                fs::create_symlink(entry.path(), mTemp / ("share/" + entry.path().filename().string()));
        mUser.Environment().Set("TMPDIR", mTemporary);
    }

    // The gallery fixture folders in the program's temporary folder.
    std::size_t FixtureFolders() const
    {
        std::size_t count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(mTemporary))
            count += entry.path().filename().string().starts_with("toolkit-gallery-") ? 1 : 0;
        return count;
    }

    Velmara::Testing::ProgramEnvironment mUser{"init exit gui"};
    const Velmara::Testing::TempFolder& mTemp = mUser.Temp();
    const std::string mTemporary = mTemp.MakeFolder("tmp");
};

// A termination request ends the program through its message loop, whose shutdown removes the
// fixture folders; a start removes those a killed gallery left.
TEST_F(GalleryProgram, ATerminationRequestEndsItCleanlyAndNoFixtureFolderOutlivesIt)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const std::string left = mTemp.MakeFolder("tmp/toolkit-gallery-files-" +
                                                  std::to_string(Testing::EndedProcess()) + "-Ab12Cd");
        Velmara::Testing::RunningProgram program(TESSARO_GALLERY_PROGRAM, {});
        ASSERT_TRUE(program.ReadUntil("First page shown.")) << program.Text();
        EXPECT_FALSE(fs::exists(left));
        EXPECT_EQ(FixtureFolders(), 2u);

        ::kill(program.Pid(), signal);
        EXPECT_EQ(program.WaitForExit(), 0) << program.Text();
        EXPECT_NE(program.Text().find("Shutdown called"), std::string::npos) << program.Text();
        EXPECT_EQ(program.Text().find("Leaked objects detected"), std::string::npos) << program.Text();
        EXPECT_EQ(FixtureFolders(), 0u);
    }
}

// The window is mapped once, at its size and with its first page (not an empty frame grown later);
// another client's window on the display is not the program's.
TEST_F(GalleryProgram, ItsWindowIsMappedOnceAtItsSize)
{
    JuceVelmaraLib::Testing::MappedWindows windows;
    const JuceVelmaraLib::Testing::AnotherClientsWindow another;
    Velmara::Testing::RunningProgram program(TESSARO_GALLERY_PROGRAM, {"--page", "Slider types"});
    ASSERT_TRUE(program.ReadUntil("First page shown.")) << program.Text();
    const auto maps = windows.MapsOf(program.Pid());
    ASSERT_EQ(maps.size(), 1u);
    const JuceVelmaraLib::Testing::MappedWindows::Map first = maps.front();
    const JuceVelmaraLib::Testing::MappedWindows::Map now = windows.SizeOf(first.window);
    EXPECT_GT(first.width, 128);
    EXPECT_EQ(first.width, now.width);
    EXPECT_EQ(first.height, now.height);
    EXPECT_EQ(program.Terminate(), 0) << program.Text();
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

struct DrawingCase {
    const char* what;
    std::vector<std::string> arguments;
    const char* preferences;  // the gallery's preferences file, none when empty
    const char* logged;       // the line that says how it draws
    bool openGL;
};

class GalleryProgramDrawing : public GalleryProgram, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(GalleryProgramDrawing, DrawsItsPagesAsTheRuleSaysAndSaysWhyOnce)
{
    const DrawingCase& c = GetParam();
    if (*c.preferences != '\0')
        mTemp.WriteFile("config/Velmara/TessaroCenter/ToolkitGallery/preferences.xml", c.preferences);
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--page", "Live displays"});
    Velmara::Testing::RunningProgram program(TESSARO_GALLERY_PROGRAM, arguments);
    ASSERT_TRUE(program.ReadUntil("First page shown.")) << program.Text();
    if (c.openGL) {
        EXPECT_TRUE(program.ReadUntil(c.logged)) << program.Text();
    }
    EXPECT_EQ(program.Terminate(), 0) << program.Text();
    const std::string& text = program.Text();
    EXPECT_EQ(Occurrences(text, c.logged), 1u) << text;
    EXPECT_EQ(Occurrences(text, "OpenGL off"), c.openGL ? 0u : 1u) << text;
    EXPECT_EQ(text.find("Found OpenGl version") != std::string::npos, c.openGL) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, GalleryProgramDrawing,
    ::testing::Values(
        // The tests' display (Xvfb) offers no direct rendering: Mesa's OpenGL runs on the CPU.
        DrawingCase{
            "SoftwareRenderer", {}, "", "OpenGL off (software renderer: no DRI2 or DRI3 on display", false},
        DrawingCase{
            "ForcedOverASoftwareRenderer",
            {},
            R"(<?xml version="1.0" encoding="utf-8"?><rootnode><param name="OpenGL" value="1"/></rootnode>)",
            "Found OpenGl version : ",
            true},
        DrawingCase{
            "Switch", {"--no-opengl"}, "", "OpenGL off (--no-opengl): the view paints in software", false},
        DrawingCase{
            "Preference",
            {},
            R"(<?xml version="1.0" encoding="utf-8"?><rootnode><param name="OpenGL" value="0"/></rootnode>)",
            "OpenGL off (preference \"OpenGL\" is 0): the view paints in software",
            false}),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Velmara::Gallery
