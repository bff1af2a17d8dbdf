#include "jucevelmaralib/src/Preset/ImportedFiles.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

TEST(ImportedFiles, ListReadsBackWithSlashes)
{
    const std::vector<FileToImport> files = {{"Samples\\caf\xC3\xA9\\kick.wav", std::string("RIFF\0 x", 7)},
                                             {"Bank.png", ""}};
    std::ostringstream out;
    ImportedFiles::Write(out, files);
    EXPECT_EQ(out.str().substr(0, 47), "22 serialization::archive 10 0 0 2 1 0 1 22 Sam");
    std::istringstream in(out.str());
    const std::vector<FileToImport> read = ImportedFiles::Read(in);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].path, "Samples/caf\xC3\xA9/kick.wav");
    EXPECT_EQ(fs::path(read[0].path).filename().string(), "kick.wav");
    EXPECT_EQ(read[0].data, files[0].data);
    EXPECT_EQ(read[1], files[1]);
}

TEST(ImportedFiles, WritesOnlyInsideTheFolder)
{
    const Velmara::Testing::TempFolder root;
    const fs::path folder = root.Path() / "import";
    fs::create_directories(folder);
    fs::create_directory_symlink(root.Path(), folder / "link");

    const std::vector<FileToImport> files = {
        {"../x", "outside"},
        {"/tmp/x", "absolute"},
        {"a/../../x", "dotdot"},
        {"link/x", "through a link"},
        {"C:/x", "drive"},
        {"a\nb", "control"},
        {"", "empty"},
        {"sub/", "folder"},
        {"presets.db", "no folder of its own"},
        {"sub/ok.wav", "inside"},
    };
    const Velmara::Testing::LogCapture log{"preset"};
    const std::vector<std::string> failed = ImportedFiles::WriteInside(folder, files);
    EXPECT_EQ(failed.size(), files.size() - 1);
    EXPECT_EQ(log.LinesWith("presets.db has an empty parent directory").size(), 1u);
    EXPECT_FALSE(fs::exists(root.Path() / "x"));
    std::ifstream in(folder / "sub/ok.wav", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "inside");
    std::size_t written = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root.Path()))
        written += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(written, 1u);

    // An import cut short left its temporary beside the file: the next one clears it.
    root.WriteFile("import/sub/ok.wav.tmpQ7x2Lm", "cut short");
    EXPECT_TRUE(ImportedFiles::WriteInside(folder, {{"sub/ok.wav", "again"}}).empty());
    EXPECT_FALSE(fs::exists(folder / "sub/ok.wav.tmpQ7x2Lm"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
