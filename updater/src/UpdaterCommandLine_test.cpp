#include "updater/src/UpdaterCommandLine.h"
#include "updater/src/Relaunch.h"

#include <gtest/gtest.h>

#include <optional>

namespace Velmara::Updater {
namespace {

using Arguments = std::vector<std::string>;

struct ParseCase {
    const char* name;
    Arguments arguments;
    std::optional<UpdaterCommandLine> expected;
};

class CommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTest, ReadsTheOptionsAndTheRelaunchCommand)
{
    const ParseCase& c = GetParam();
    const std::optional<UpdaterCommandLine> line = ParseUpdaterCommandLine(c.arguments);
    ASSERT_EQ(line.has_value(), c.expected.has_value()) << c.name;
    if (!line)
        return;
    EXPECT_EQ(line->productKey, c.expected->productKey) << c.name;
    EXPECT_EQ(line->serverAddress, c.expected->serverAddress) << c.name;
    EXPECT_EQ(line->affinity, c.expected->affinity) << c.name;
    EXPECT_EQ(line->relaunchCommand, c.expected->relaunchCommand) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        ParseCase{"nothing", {}, std::nullopt}, ParseCase{"empty key", {"--product-sku", ""}, std::nullopt},
        ParseCase{"key without value", {"--product-sku", "A", "--product-sku"}, std::nullopt},
        ParseCase{"server without value", {"--product-sku", "A", "--server"}, std::nullopt},
        ParseCase{"only a relaunch", {"--", "/bin/app"}, std::nullopt},
        ParseCase{"last key wins",
                  {"--product-sku", "A", "--product-sku", "B"},
                  UpdaterCommandLine{"B", "", "", {}}},
        ParseCase{"unknown words ignored",
                  {"--verbose", "--product-sku", "A", "x"},
                  UpdaterCommandLine{"A", "", "", {}}},
        ParseCase{"a value is taken as it is",
                  {"--product-sku", "A", "--server", "--affinity"},
                  UpdaterCommandLine{"A", "--affinity", "", {}}},
        ParseCase{"all options and a relaunch",
                  {"--server", "https://u.example", "--affinity", "beta", "--product-sku", "A", "--",
                   "/opt/My App/app", "--serial", "12", "", "\"quoted\"", "--", "--product-sku"},
                  UpdaterCommandLine{
                      "A",
                      "https://u.example",
                      "beta",
                      {"/opt/My App/app", "--serial", "12", "", "\"quoted\"", "--", "--product-sku"}}},
        ParseCase{"nothing after the separator",
                  {"--product-sku", "A", "--"},
                  UpdaterCommandLine{"A", "", "", {}}}));

TEST(UpdaterUsageTest, IsTwoLines)
{
    EXPECT_STREQ(UpdaterUsage(), "Usage: updater --product-sku SKU [--server URL] [--affinity AFFINITY] "
                                 "[-- RELAUNCH_ARG [RELAUNCH_ARG ...]]\n"
                                 "Example: updater --product-sku myproduct --affinity staging -- "
                                 "\"/Application/Velmara/My Product.app\" myarg1 myarg2\n");
}

// ---------------------------------------------------------------- relaunch

struct RelaunchCase {
    const char* name;
    Arguments command;
    bool relaunchRequested;
    bool succeeded;
    Arguments executed;  // empty: nothing is started
    int exitCode;
};

class RelaunchTest : public ::testing::TestWithParam<RelaunchCase> {};

TEST_P(RelaunchTest, StartsTheCallerWithItsArgumentsAsGiven)
{
    const RelaunchCase& c = GetParam();
    RelaunchPlan plan{c.command};
    plan.Conclude(c.relaunchRequested, c.succeeded);
    std::string path;
    Arguments executed;
    // The seam returns, as a failed exec does.
    const int exitCode = Relaunch(plan, [&](const std::string& program, const Arguments& argv) {
        path = program;
        executed = argv;
    });
    EXPECT_EQ(executed, c.executed) << c.name;
    if (!c.executed.empty()) {
        EXPECT_EQ(path, c.executed.front()) << c.name;
    }
    EXPECT_EQ(exitCode, c.exitCode) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RelaunchTest,
    ::testing::Values(
        RelaunchCase{
            "success", {"/opt/app", "--serial", "12"}, true, true, {"/opt/app", "--serial", "12"}, 1},
        RelaunchCase{
            "failure", {"/opt/app", "a b"}, true, false, {"/opt/app", "a b", "--disable-auto-update"}, 1},
        RelaunchCase{"closed by the user", {"/opt/app"}, false, false, {}, 0},
        RelaunchCase{"no command", {}, true, false, {}, 0},
        RelaunchCase{"empty program", {""}, true, true, {}, 1}));

TEST(RelaunchProgramTest, AProgramThatCannotStartEndsWithOne)
{
    RelaunchPlan plan{{"/nonexistent/caller"}, true};
    EXPECT_EQ(Relaunch(plan, UpdateManager::SystemExec()), 1);
}

}  // namespace
}  // namespace Velmara::Updater
