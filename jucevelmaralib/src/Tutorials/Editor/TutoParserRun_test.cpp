/*
 * Exercises RunTutorialParser end to end, with a small shell script standing in for the parser
 * inside an isolated home folder. The fixture creates one existing tutorial; each test writes the
 * script it needs, runs it and compares the message and the files on disk. WriteParser also
 * creates the parser folder, so a Run before it meets a missing folder.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoParserRun.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib::TutoEditor {
namespace {

namespace fs = std::filesystem;

// A fake user data folder with a stub parser, and a tutorials folder holding "01_Intro.xml".
class TutoParserRunTest : public ::testing::Test {
protected:
    TutoParserRunTest()
    {
        tutorials = home.root.MakeFolder("data/gui_xml/tutorials");
        // The content "old" lets a test tell an untouched file from a replaced one.
        home.root.WriteFile("data/gui_xml/tutorials/01_Intro.xml", "old");
    }

    // The stub writes its id argument into "<output>/02_Parsed.xml" unless told not to.
    void WriteParser(int exitStatus, bool writes = true)
    {
        // The arguments arrive as $1 "-id", $2 the id, $3 "-o" and $4 the output folder. The file
        // is written before the exit, so WriteParser(1) leaves output behind and still fails.
        const std::string body = std::string("#!/bin/sh\n") +
                                 (writes ? "printf '%s' \"$2\" > \"$4/02_Parsed.xml\"\n" : "") + "exit " +
                                 std::to_string(exitStatus) + "\n";
        const std::string path = home.root.WriteFile(ParserFolderName() + "/parse_tuto", body);
        // The script needs its execute permission, or it could not be started.
        fs::permissions(path, fs::perms::owner_all);
    }
    // WriteFile is given paths relative to the home root, so the default folder is converted to
    // one.
    std::string ParserFolderName() const
    {
        return fs::relative(DefaultParserFolder(), home.root.Path()).string();
    }
    ParserOutcome Run(const std::string& id = "abc")
    {
        return RunTutorialParser(DefaultParserFolder(), tutorials, id);
    }
    std::vector<std::string> TutorialFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(tutorials))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    ::Velmara::Testing::IsolatedHome home;
    std::string tutorials;
};

// The stub does write 02_Parsed.xml here, so its absence from the list shows that the exit status
// alone kept it out.
TEST_F(TutoParserRunTest, AParserThatFailsLeavesTheTutorialsUnchanged)
{
    WriteParser(1);
    const ParserOutcome outcome = Run();
    EXPECT_FALSE(outcome.success);
    EXPECT_NE(outcome.message.find("exit status 1"), std::string::npos) << outcome.message;
    EXPECT_EQ(TutorialFiles(), std::vector<std::string>{"01_Intro.xml"});
    EXPECT_EQ(::Velmara::Testing::ReadFile(tutorials + "/01_Intro.xml"), "old");
}

TEST_F(TutoParserRunTest, ASuccessfulRunMovesItsFilesInAndKeepsTheOthers)
{
    WriteParser(0);
    // A shell would split or expand these quotes, "$(id)", ";" and "*". Finding the same text in
    // the file shows that the id arrived as one unchanged argument.
    const ParserOutcome outcome = Run("it's \"a\" $(id); rm -rf *");
    EXPECT_TRUE(outcome.success) << outcome.message;
    EXPECT_EQ(outcome.message, "Tutorials successfully parsed");
    EXPECT_EQ(TutorialFiles(), (std::vector<std::string>{"01_Intro.xml", "02_Parsed.xml"}));
    EXPECT_EQ(::Velmara::Testing::ReadFile(tutorials + "/02_Parsed.xml"), "it's \"a\" $(id); rm -rf *");
    EXPECT_EQ(::Velmara::Testing::ReadFile(tutorials + "/01_Intro.xml"), "old");
}

TEST_F(TutoParserRunTest, ARunThatWritesNothingIsAFailureAndLeavesNoFolderBehind)
{
    WriteParser(0, false);
    EXPECT_EQ(Run().message, "Error parsing the tutorial, no file were generated. Check the Tuto ID.");
    std::vector<std::string> beside;
    // The scratch folder is made beside the tutorials folder, so a leftover would appear in this
    // listing.
    for (const auto& entry : fs::directory_iterator(fs::path(tutorials).parent_path()))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"tutorials"});
}

// The order matters: first no parser folder exists, then the folder exists but the id is empty,
// and last the folder remains without its program. The final check compares only the start of the
// message, since the system's error text follows it.
TEST_F(TutoParserRunTest, AMissingParserOrIdIsReported)
{
    EXPECT_EQ(Run().message, "The parser hasn't been found in : " + DefaultParserFolder() + "/");
    WriteParser(0);
    EXPECT_EQ(Run("").message, "Error parsing the tutorial (internal).");
    fs::remove(DefaultParserFolder() + "/parse_tuto");
    EXPECT_EQ(Run().message.rfind("The parser couldn't be started: ", 0), 0u);
    EXPECT_EQ(TutorialFiles(), std::vector<std::string>{"01_Intro.xml"});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::TutoEditor
