#include "tscc/src/Controller/core/AgentLauncher.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>

namespace Velmara::Tessaro {
namespace {

class FakeProcesses : public Platform::IProcesses {
public:
    pid_t FindProcess(const std::string& name) const override
    {
        const auto found = running.find(name);
        return found == running.end() ? 0 : found->second;
    }
    pid_t Launch(const std::string& program, const std::vector<std::string>&) override
    {
        launched.push_back(program);
        if (!launchWorks) {
            errno = EACCES;
            return 0;
        }
        return 4242;
    }

    std::map<std::string, pid_t> running;
    std::vector<std::string> launched;
    bool launchWorks = true;
};

struct LaunchCase {
    const char* name;
    const char* runningProgram;  // "" for none
    const char* agentFolder;     // where the agent file lies: "program", "search", "" for nowhere
    bool launchWorks;
    bool expectLaunch;
    const char* expectedLog;
};

void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.name;
}

class AgentLauncherTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(AgentLauncherTest, LaunchesOnlyWhenNeededAndReportsFailures)
{
    const LaunchCase& c = GetParam();
    Velmara::Testing::LogCapture log({"init"});
    Velmara::Testing::TempFolder temp;
    const std::string programFolder = temp.MakeFolder("bin") + "/";
    const std::string searchFolder = temp.MakeFolder("share") + "/";
    if (std::string(c.agentFolder) == "program")
        temp.WriteFile("bin/TessaroAgent", "");
    if (std::string(c.agentFolder) == "search")
        temp.WriteFile("share/TessaroAgent", "");

    FakeProcesses processes;
    if (*c.runningProgram)
        processes.running[c.runningProgram] = 77;
    processes.launchWorks = c.launchWorks;

    LaunchAgent(processes, programFolder, {"relative/", searchFolder});

    if (c.expectLaunch) {
        ASSERT_EQ(processes.launched.size(), 1u);
        const std::string folder = std::string(c.agentFolder) == "program" ? programFolder : searchFolder;
        EXPECT_EQ(processes.launched[0], folder + "TessaroAgent");
    } else {
        EXPECT_TRUE(processes.launched.empty());
    }
    if (*c.expectedLog) {
        EXPECT_EQ(log.LinesWith(c.expectedLog).size(), 1u);
    }
    EXPECT_TRUE(log.LinesWith("Couldn't launch agent").empty() ||
                std::string(c.expectedLog) == "Couldn't launch agent");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgentLauncherTest,
    ::testing::Values(LaunchCase{"AgentRuns", "TessaroAgent", "program", true, false, ""},
                      LaunchCase{"LegacyAgentRuns", "TessaroCenter Agent", "program", true, false, ""},
                      LaunchCase{"OtherCaseDoesNotCount", "tessaroagent", "program", true, true, ""},
                      LaunchCase{"BesideTheProgram", "", "program", true, true, ""},
                      LaunchCase{"InASearchFolder", "", "search", true, true, ""},
                      LaunchCase{"Missing", "", "", true, false, "Agent program not found"},
                      LaunchCase{"SpawnFails", "", "program", false, true, "Couldn't launch agent"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::Tessaro
