#include "firmware_update/VerifiedCopy.h"

#include "basictools/files/FileDigest.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace Velmara::FwUpdate {
namespace {

namespace fs = std::filesystem;

struct CopyCase {
    const char* name;
    const char* expected;  // "good": the file's digest; "GOOD": the same in upper case
    bool sourceThere;
    bool matches;
    const char* logged;
};

class VerifiedCopyTest : public ::testing::TestWithParam<CopyCase> {
protected:
    VerifiedCopyTest() { environment.Set("TMPDIR", temporary); }

    Velmara::Testing::LogCapture log{"usb.update"};
    Velmara::Testing::TempFolder folder;
    const std::string temporary = folder.MakeFolder("tmp");
    Velmara::Testing::ScopedEnvironment environment;
};

TEST_P(VerifiedCopyTest, OnlyTheExpectedDigestMatchesAndTheCopyGoesWithTheObject)
{
    const CopyCase& c = GetParam();
    const std::string source = c.sourceThere ? folder.WriteFile("fw_1.3.zip", "firmware bytes")
                                             : folder / "gone.zip";
    std::string expected = c.expected;
    if (expected == "good" || expected == "GOOD") {
        expected = FileMd5Hex(folder.WriteFile("reference", "firmware bytes"));
        if (std::string(c.expected) == "GOOD")
            std::transform(expected.begin(), expected.end(), expected.begin(), ::toupper);
    }
    std::optional<fs::path> copied;
    {
        const VerifiedCopy copy(source, expected);
        EXPECT_EQ(copy.Matches(), c.matches) << log.Text();
        if (c.matches) {
            copied = copy.Path();
            EXPECT_EQ(copy.Path().filename(), "fw_1.3.zip");
            EXPECT_EQ(fs::status(copy.Path().parent_path()).permissions(), fs::perms::owner_all);
            // What is written is the copy: a change of the download afterwards does not reach it.
            folder.WriteFile("fw_1.3.zip", "altered bytes!");
            EXPECT_EQ(Velmara::Testing::ReadFile(copy.Path()), "firmware bytes");
        }
    }
    if (copied) {
        EXPECT_FALSE(fs::exists(*copied));
    }
    EXPECT_TRUE(fs::is_empty(temporary));
    if (*c.logged != '\0') {
        EXPECT_EQ(log.LinesWith(c.logged).size(), 1u) << log.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerifiedCopyTest,
    ::testing::Values(CopyCase{"SameDigest", "good", true, true, ""},
                      CopyCase{"SameDigestInUpperCase", "GOOD", true, true, ""},
                      CopyCase{"OtherDigest", "0123456789abcdef0123456789abcdef", true, false,
                               "Bad checksum for the firmware file "},
                      CopyCase{"NoDigest", "", true, false, "No valid checksum for the firmware file "},
                      CopyCase{"NotADigest", "0123", true, false, "No valid checksum for the firmware file "},
                      CopyCase{"MissingFile", "good", false, false, "Cannot copy the firmware file "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::FwUpdate
