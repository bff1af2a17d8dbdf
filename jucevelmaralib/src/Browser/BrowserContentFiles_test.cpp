// Reading the content files: rules in file order, malformed lines reported and the rest kept.

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using StringList = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the folder and its "rules.txt" are not shared
// between tests.
class BrowserContentFilesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& text) { return folder.WriteFile("rules.txt", text); }

    Velmara::Testing::TempFolder folder;
};

// Four lines cover the cases: two well-formed ones, one with two tokens and one with four.
TEST_F(BrowserContentFilesTest, RegroupLinesOfOtherTokenCountsAreReportedAndLongOnesStillUsed)
{
    Velmara::Testing::LogCapture log({"gui"});
    const std::string path = Write("Keys;Pianos/Grand;GP \nKeys;Pianos\\Upright;UP \nKeys;Broken\n"
                                   "Pads;Soft;S ;extra\n");
    BrowserMoveRules rules;
    BrowserContentFiles::ReadRegroupRules(path, rules);
    // The space before the line end belongs to the prefix, so tokens must not be trimmed.
    EXPECT_EQ(rules["Keys"]["Pianos/Grand"], StringList{"GP "});
    // Written with a backslash in the file and found under the forward slash.
    EXPECT_EQ(rules["Keys"]["Pianos/Upright"], StringList{"UP "});
    EXPECT_EQ(rules["Keys"].count("Broken"), 0u);
    EXPECT_EQ(rules["Pads"]["Soft"], StringList{"S "});
    // The lines with two and with four tokens are both reported, though only the latter yields a
    // rule.
    ASSERT_EQ(log.LinesWith("Lines must contain exactly 3 tokens").size(), 2u);
    EXPECT_EQ(log.LinesWith("Error in file " + path + " on line 2.").size(), 1u);
    EXPECT_EQ(log.LinesWith(" on line 3.").size(), 1u);
}

TEST_F(BrowserContentFilesTest, ReorderItemsLoseTheirExtensionAndShortLinesAreSkipped)
{
    Velmara::Testing::LogCapture log({"gui"});
    const std::string path = Write("Lead 1.wav;Synths;Favourites\nshort;line\nPad.a.b;Synths;Favourites;x\n");
    BrowserMoveRules rules;
    BrowserContentFiles::ReadReorderRules(path, rules);
    // "Pad.a.b" is cut at its first dot, and its line still counts despite the extra fourth token.
    // The order matches the file.
    EXPECT_EQ(rules["Synths"]["Favourites"], (StringList{"Lead 1", "Pad"}));
    EXPECT_EQ(log.LinesWith("File " + path + " has an ill-formed line: 1").size(), 1u);
}

TEST_F(BrowserContentFilesTest, AMissingFileGivesNoLinesAndAWarning)
{
    // ReadLines is called without a category below, so the warning arrives on its default,
    // "internal".
    Velmara::Testing::LogCapture log({"internal"});
    const std::string path = folder / "missing.txt";
    EXPECT_TRUE(BrowserContentFiles::ReadLines(path).empty());
    EXPECT_EQ(log.LinesWith("Unable to open file: " + path).size(), 1u);
}

TEST_F(BrowserContentFilesTest, LegacyPathsTakeBackslashesAsSeparators)
{
    // The first line also ends in "\r\n", so this checks that the "\r" does not become part of the
    // path.
    EXPECT_EQ(BrowserContentFiles::ReadLegacyContent(Write("/Bass/Old Sub\r\n\\Keys\\Old\n")),
              (StringList{"/Bass/Old Sub", "/Keys/Old"}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
