// Starts the ToolkitGallery program under the test's virtual display and ends it as a session does.
#include "gallery/src/testing/EndedProcess.h"

#include "basictools/testing/RunningProgram.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <string>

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

    Velmara::Testing::ProgramEnvironment mUser{"init exit"};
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

}  // namespace
}  // namespace Velmara::Gallery
