// Starts the ToolkitGallery program under the virtual display of the test: it draws its pages
// through OpenGL by the control center's rule, and its log says once why it paints in software.

#include "basictools/testing/RunningProgram.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Gallery {
namespace {

namespace fs = std::filesystem;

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

class GalleryProgram : public ::testing::TestWithParam<DrawingCase> {
protected:
    GalleryProgram()
    {
        // The program data of the source tree, with the test's log configuration.
        for (const fs::directory_entry& entry : fs::directory_iterator(TESSARO_TEST_RESOURCES_DIR))
            if (!fs::exists(mTemp / ("share/" + entry.path().filename().string())))
                fs::create_directory_symlink(entry.path(),
                                             mTemp / ("share/" + entry.path().filename().string()));
        // Mesa keeps allocations whose stacks LeakSanitizer cannot unwind.
        mUser.Environment().Set("ASAN_OPTIONS", "detect_leaks=0");
    }

    Velmara::Testing::ProgramEnvironment mUser{"init gui"};
    const Velmara::Testing::TempFolder& mTemp = mUser.Temp();
};

TEST_P(GalleryProgram, DrawsItsPagesAsTheRuleSaysAndSaysWhyOnce)
{
    const DrawingCase& c = GetParam();
    if (*c.preferences != '\0')
        mTemp.WriteFile("config/Velmara/TessaroCenter/ToolkitGallery/preferences.xml", c.preferences);
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--page", "Live displays"});
    Velmara::Testing::RunningProgram program(TESSARO_GALLERY_PROGRAM, arguments);
    ASSERT_TRUE(program.ReadUntil("First page shown.")) << program.Text();
    if (c.openGL)
        EXPECT_TRUE(program.ReadUntil(c.logged)) << program.Text();
    program.Terminate();
    const std::string& text = program.Text();
    EXPECT_EQ(Occurrences(text, c.logged), 1u) << text;
    EXPECT_EQ(Occurrences(text, "OpenGL off"), c.openGL ? 0u : 1u) << text;
    EXPECT_EQ(text.find("Found OpenGl version") != std::string::npos, c.openGL) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, GalleryProgram,
    ::testing::Values(
        DrawingCase{"OpenGL", {}, "", "Found OpenGl version : ", true},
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
