#include "tscc/src/Controller/core/CommandLine.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

struct CommandLineCase {
    const char* line;
    const char* serial;
    bool openSettings;
    bool disableAutoUpdate;
};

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
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(CommandLineCase{"", "", false, false},
                      CommandLineCase{"--serial ABC123 --settings", "ABC123", true, false},
                      CommandLineCase{"--serial A --serial B", "B", false, false},
                      CommandLineCase{"--settings --serial", "", true, false},
                      CommandLineCase{"--serial  word", "", false, false},
                      CommandLineCase{"--disable-auto-update --serial X1", "X1", false, true},
                      CommandLineCase{"-psn_0 --unknown --settings", "", true, false}));

}  // namespace
}  // namespace Velmara::Tessaro
