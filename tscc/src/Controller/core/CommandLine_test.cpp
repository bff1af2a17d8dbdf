/*
 * Checks how a command line becomes options, what the help text contains and when an argument list
 * asks for help. The parser is driven by a table of lines with the fields expected from each, so a
 * new case is one more row. The help test walks kCommandLineOptions, so an option added there must
 * also appear in the help text.
 */
#include "tscc/src/Controller/core/CommandLine.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

struct CommandLineCase {
    const char* line;
    const char* serial;
    bool openSettings;
    bool disableAutoUpdate;
    // Defaulted so that rows without this option can leave it out.
    bool noOpenGL = false;
};

// GoogleTest finds this overload through the namespace of the struct and uses it to name a failing
// row by its line; it must stay in that namespace.
void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsTheOptions)
{
    const CommandLineCase& c = GetParam();
    const CommandLineOptions options = ParseCommandLine(c.line);
    EXPECT_EQ(options.serial, c.serial);
    EXPECT_EQ(options.openSettings, c.openSettings);
    EXPECT_EQ(options.disableAutoUpdate, c.disableAutoUpdate);
    EXPECT_EQ(options.noOpenGL, c.noOpenGL);
}

// A repeated option takes its last value, and an option at the end without a value leaves the
// serial empty. Two blanks after --serial also give an empty serial, and the word behind them is
// ignored. Unknown words do not stop the options after them.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(CommandLineCase{"", "", false, false},
                      CommandLineCase{"--serial ABC123 --settings", "ABC123", true, false},
                      CommandLineCase{"--serial A --serial B", "B", false, false},
                      CommandLineCase{"--settings --serial", "", true, false},
                      CommandLineCase{"--serial  word", "", false, false},
                      CommandLineCase{"--disable-auto-update --serial X1", "X1", false, true},
                      CommandLineCase{"-psn_0 --unknown --settings", "", true, false},
                      CommandLineCase{"--disable-auto-update --no-opengl", "", false, true, true},
                      CommandLineCase{"--no-opengl --serial X2", "X2", false, false, true}));

TEST(CommandLineHelp, ListsEveryOptionWithItsArgument)
{
    const std::string help = CommandLineHelp("TessaroCenter");
    // Searching backwards from position 0 can match at the very start alone, so this is a "starts
    // with" check.
    EXPECT_EQ(help.rfind("Usage: TessaroCenter [options]\n", 0), 0u) << help;
    EXPECT_NE(help.find("  --serial <serial>  "), std::string::npos) << help;
    EXPECT_NE(help.find("  --disable-auto-update  offer no software update"), std::string::npos) << help;
    // The blank after the name keeps a longer option that begins with the same letters from
    // matching.
    for (const CommandLineOption& option : kCommandLineOptions)
        EXPECT_NE(help.find(std::string(option.name) + " "), std::string::npos) << option.name;
}

TEST(CommandLineHelp, IsAskedForByAnArgumentAfterTheProgramName)
{
    const char* helpOnly[] = {"TessaroCenter", "--help"};
    const char* helpLater[] = {"TessaroCenter", "--settings", "--help"};
    // The first argument is the program's own name and does not count, even when it reads
    // "--help".
    const char* programNamedHelp[] = {"--help"};
    const char* otherWords[] = {"TessaroCenter", "--helpful", "help"};
    EXPECT_TRUE(AsksForHelp(2, helpOnly));
    EXPECT_TRUE(AsksForHelp(3, helpLater));
    EXPECT_FALSE(AsksForHelp(1, programNamedHelp));
    EXPECT_FALSE(AsksForHelp(3, otherWords));
    EXPECT_FALSE(AsksForHelp(0, nullptr));
}

}  // namespace
}  // namespace Velmara::Tessaro
