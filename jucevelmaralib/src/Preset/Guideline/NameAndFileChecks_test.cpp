/*
 * Runs the name checks and the archive header reader over tables of cases and compares the issues
 * they add, code and message, with the expected list. The name cases build a record in memory,
 * while the header cases write their content to a temporary file first. A file that does not exist
 * has its own test, because the header cases always write one.
 */
#include "jucevelmaralib/src/Preset/Guideline/NameAndFileChecks.h"

#include "jucevelmaralib/src/Preset/testing/GuidelineIssues.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::Flatten;
using Testing::Issue;

struct NameCase {
    const char* what;
    int instrument;
    std::string name;
    std::string fileName;
    // In the order the checks add them; an empty list means that the name and file name must pass
    // without any issue.
    std::vector<Issue> expected;
};

class NameAndFileCheck : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameAndFileCheck, ReportsTheNameErrors)
{
    const NameCase& c = GetParam();
    PresetData preset;
    preset.id.instrument = c.instrument;
    preset.id.name = c.name;
    ValidationResults errors;
    CheckPresetNameAndFile(preset, errors, c.fileName);
    EXPECT_EQ(Flatten(errors), c.expected) << c.what;
}

// The limits are tested from both sides: "Thirteen char" has 13 characters and passes for
// instrument 66, "Fourteen chars" has 14 and fails there but passes for instrument 3. "Pad/Lead"
// must give one issue, not two, which pins that the reserved name check leaves path characters to
// the character check.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameAndFileCheck,
    ::testing::Values(
        NameCase{"fine", 3, "Warm Pad (Soft) & Co.'s [1]", "Warm Pad.vpreset", {}},
        NameCase{"slash", 3, "Pad/Lead", "Pad Lead", {{30, "Pad/Lead - [PDATA]"}}},
        NameCase{"file character", 3, "Pad", "Pad:1", {{30, "Pad:1 - [DISK]"}}},
        NameCase{"accent", 3, "Caf\xc3\xa9", "Cafe", {{30, "Caf\xc3\xa9 - [PDATA]"}}},
        NameCase{"66 limit",
                 66,
                 "Fourteen chars",
                 "x",
                 {{32, "Fourteen chars (13 characters max for instrument )"}}},
        NameCase{"66 at limit", 66, "Thirteen char", "x", {}},
        NameCase{"others take 14", 3, "Fourteen chars", "x", {}},
        NameCase{"33 characters",
                 3,
                 std::string(33, 'a'),
                 "x",
                 {{32, std::string(33, 'a') + " (32 characters max for instrument )"}}},
        NameCase{"empty", 3, "", "x", {{31, "This  name cannot be empty."}}},
        NameCase{"trailing dot", 3, "Pad.", "x", {{31, "This  name cannot start or end with a dot."}}},
        NameCase{"device name",
                 3,
                 "com1",
                 "x",
                 {{31, "This  name cannot be used because it's reserved by the system."}}}));

struct HeaderCase {
    const char* what;
    std::string content;
    int version;
    std::vector<Issue> expected;  // "%" stands for the file path
};

class ArchiveHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ArchiveHeader, GivesTheClassVersion)
{
    const HeaderCase& c = GetParam();
    Velmara::Testing::TempFolder folder;
    const std::string path = folder.WriteFile("Pad", c.content);
    // Copied because the parameter is const and the path is known only once the file has been
    // written.
    std::vector<Issue> expected = c.expected;
    for (Issue& issue : expected)
        if (const auto at = issue.message.find('%'); at != std::string::npos)
            issue.message.replace(at, 1, path);
    ValidationResults errors;
    EXPECT_EQ(ReadArchiveClassVersion(errors, path), c.version) << c.what;
    EXPECT_EQ(Flatten(errors), expected) << c.what;
}

// The zero byte case passes the length 17, since a string built from the literal alone would stop
// at the zero. Its header text is cut to "22 serial", which fails the comparison and is too short
// to hold a digit, hence error 38 and -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveHeader,
    ::testing::Values(
        HeaderCase{"current", "22 serialization::archive 10 0 7 0 7 1 N", 7, {}},
        HeaderCase{"too recent", "22 serialization::archive 10 0 8", 8, {}},
        HeaderCase{"two digits", "22 serialization::archive 10 0 12 0", 1, {}},
        HeaderCase{"no digit", "22 serialization::archive 10 0 ", -1, {}},
        HeaderCase{"other archive",
                   "22 serialization::archive 11 0 7",
                   7,
                   {{38, "% : 22 serialization::archive 11 0 7"}}},
        HeaderCase{"zero byte ends it", std::string("22 serial\0ization", 17), -1, {{38, "% : 22 serial"}}},
        HeaderCase{"empty", "", -1, {{38, "% : "}}}));

TEST(ArchiveHeaderFile, AMissingFileGivesError34)
{
    ValidationResults errors;
    EXPECT_EQ(ReadArchiveClassVersion(errors, "/nonexistent/Pad"), -1);
    // The message is the path alone, and no header error follows, because the reader returns as
    // soon as opening fails.
    EXPECT_EQ(Flatten(errors), (std::vector<Issue>{{34, "/nonexistent/Pad"}}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
