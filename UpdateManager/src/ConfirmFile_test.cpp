/*
 * Writes small files into a temporary folder, gives them a confirm file, through WriteConfirmFile
 * or by hand where it has to be incomplete or broken, and checks what the reading functions
 * answer. The tests also check what is left on disk, since a failed verification deletes the
 * confirm file but not the download, and the staleness question deletes neither.
 */
#include "UpdateManager/src/ConfirmFile.h"

#include "basictools/files/FileDigest.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::UpdateManager {
namespace {

namespace fs = std::filesystem;

class ConfirmFileTest : public ::testing::Test {
protected:
    Velmara::Testing::LogCapture log{"update_manager"};
    Velmara::Testing::TempFolder folder;
};

TEST_F(ConfirmFileTest, WrittenSideFileRecordsSizeDigestAndExtension)
{
    const std::string file = folder.WriteFile("a.exe", "0123456789");
    // The empty checksum and extension make the function take both from the file itself, which the
    // fixed digest of "0123456789" and ".exe" below confirm.
    WriteConfirmFile(file, "", "", "1.3.0.7");
    const auto document = nlohmann::json::parse(Velmara::Testing::ReadFile(file + ".confirm"));
    // The size is stored as text, not as a JSON number.
    EXPECT_EQ(document["size"], "10");
    EXPECT_EQ(document["checksum"], "781e5e245d69b566979b86e28d23f2c7");
    EXPECT_EQ(document["extension"], ".exe");
    EXPECT_EQ(document["version"], "1.3.0.7");
    EXPECT_TRUE(VerifyAgainstConfirmFile(file, ConfirmFilePath(file)));
}

TEST_F(ConfirmFileTest, DownloadIsStaleWhenItsSideFileRecordsAnotherChecksumOrVersion)
{
    const std::string file = folder.WriteFile("fw.zip", "0123456789");
    const std::string md5 = "781e5e245d69b566979b86e28d23f2c7";
    // A file without a confirm file must not count as stale, so that a partial download can still
    // be resumed.
    EXPECT_FALSE(IsStaleDownload(file, md5, "1.3")) << "no side file: a partial download";
    WriteConfirmFile(file, "", "", "1.2");
    const struct {
        const char* checksum;
        const char* version;
        bool stale;
    } cases[] = {{md5.c_str(), "1.2", false},
                 {md5.c_str(), "1.3", true},
                 {"0123456789abcdef0123456789abcdef", "1.2", true},
                 {"", "1.2", true}};
    // One matching pair, then a change of the version alone, of the checksum alone, and an empty
    // checksum, which matches nothing recorded.
    for (const auto& c : cases)
        EXPECT_EQ(IsStaleDownload(file, c.checksum, c.version), c.stale) << c.checksum << " " << c.version;
    EXPECT_TRUE(fs::exists(file + ".confirm")) << "the question changes nothing";
}

TEST_F(ConfirmFileTest, ChangedFileDoesNotVerifyAndLosesItsSideFile)
{
    // The first case fails on its size, 9 against 10. The second has the right size and is caught
    // by the digest alone. The last is refused because an empty file never verifies.
    const struct {
        const char* name;
        const char* replacement;
    } cases[] = {{"shorter", "012345678"}, {"same size, other bytes", "0123456780"}, {"empty", ""}};
    for (const auto& c : cases) {
        // Each round writes the file and its record anew, because the round before deleted the
        // record.
        const std::string file = folder.WriteFile("setup.bin", "0123456789");
        WriteConfirmFile(file, "", "", "1.0");
        folder.WriteFile("setup.bin", c.replacement);
        EXPECT_FALSE(VerifyAgainstConfirmFile(file, ConfirmFilePath(file))) << c.name;
        EXPECT_FALSE(fs::exists(file + ".confirm")) << c.name;
        EXPECT_TRUE(fs::exists(file)) << c.name;
    }
}

TEST_F(ConfirmFileTest, SideFileWithoutDigestOrUnreadableDoesNotVerify)
{
    const std::string file = folder.WriteFile("setup.bin", "0123456789");
    folder.WriteFile("setup.bin.confirm", R"({"size": "10", "extension": ".zip"})");
    EXPECT_FALSE(VerifyAgainstConfirmFile(file, ConfirmFilePath(file)));
    EXPECT_FALSE(VerifyAgainstConfirmFile(file, ConfirmFilePath(file)));  // no side file left
    // Only the second call logs this: the first could read the record and refused it for its
    // missing checksum, then deleted it.
    EXPECT_EQ(log.LinesWith("Error reading confirm file ").size(), 1u);
    folder.WriteFile("setup.bin.confirm", "not json");
    EXPECT_FALSE(VerifyAgainstConfirmFile(file, ConfirmFilePath(file)));
}

TEST_F(ConfirmFileTest, RecordedExtensionWinsOverTheFilesOwn)
{
    const std::string file = folder.WriteFile("setup.bin", "x");
    EXPECT_EQ(ReadConfirmedExtension(file), ".bin");
    WriteConfirmFile(file, FileMd5Hex(file), ".zip", "1.0");
    EXPECT_EQ(ReadConfirmedExtension(file), ".zip");
    // A record that cannot be parsed counts as none, so the path's own extension is used again.
    folder.WriteFile("setup.bin.confirm", "{");
    EXPECT_EQ(ReadConfirmedExtension(file), ".bin");
}

TEST_F(ConfirmFileTest, UnwritableSideFileThrows)
{
    // The parent folder does not exist, so the side file cannot be created.
    EXPECT_THROW(WriteConfirmFile(folder / "missing/folder/a.exe", "", "", ""), std::runtime_error);
}

}  // namespace
}  // namespace Velmara::UpdateManager
