/*
 * Runs the agent launcher against a table of situations: who answers on the agent's socket, where
 * the program file lies and whether the launch works. Each case gets its own runtime folder and
 * program folders, and a fake process launcher records what would have been started. The test
 * compares the running agent's id, the launched path and the log with what the case expects.
 */
#include "tscc/src/Controller/core/AgentLauncher.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "ipc/IPCServer.h"
#include "ipc/testing/IpcTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::Tessaro {
namespace {

// Stands in for the system's process launching: it records background launches and starts nothing.
// A call of Launch fails the test.
class FakeProcesses : public Platform::IProcesses {
public:
    pid_t Launch(const std::string& program, const std::vector<std::string>&) override
    {
        ADD_FAILURE() << "the agent goes on after the control center, in the background: " << program;
        return 0;
    }
    pid_t LaunchInBackground(const std::string& program, const std::vector<std::string>&) override
    {
        launched.push_back(program);
        if (!launchWorks) {
            // LaunchAgent reads errno for its message after a 0, so the fake sets it as a failed
            // system call would.
            errno = EACCES;
            return 0;
        }
        // A non-zero id is what LaunchAgent takes as success.
        return 4242;
    }

    std::vector<std::string> launched;
    bool launchWorks = true;
};

// What answers on the agent's IPC socket in the user's runtime folder.
enum class AgentSocket { None, Stale, Ours, OtherUsers };

struct LaunchCase {
    const char* name;
    AgentSocket socket;
    const char* agentFolder;  // where the agent file lies: "program", "search", "" for nowhere
    bool launchWorks;
    bool expectLaunch;
    // Text that exactly one log line must contain; empty when no particular line is expected.
    const char* expectedLog;
};

// GoogleTest finds this overload by its name and prints the case's name for the parameter, not its
// raw bytes.
void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.name;
}

class AgentLauncherTest : public ::testing::TestWithParam<LaunchCase> {
protected:
    // Serves the agent's IPC server in a runtime folder of the test's own, or leaves its socket
    // file behind with nobody listening.
    void PrepareSocket(AgentSocket socket)
    {
        // The runtime folder is redirected before the server starts, so the test neither meets nor
        // disturbs a real agent of the user.
        mEnvironment.Set("XDG_RUNTIME_DIR", mRuntime.Path().string());
        if (socket == AgentSocket::Stale)
            IPC::Testing::MakeStaleSocket(mRuntime.Path() / "Velmara.TsccAgentServer");
        if (socket == AgentSocket::Ours || socket == AgentSocket::OtherUsers) {
            mAgent = std::make_unique<IPC::IPCServer>("TsccAgentServer");
            // The handler ignores its arguments, as only the server's presence matters.
            ASSERT_TRUE(mAgent->Start([](auto&&...) {}));
        }
    }

    Velmara::Testing::TempFolder mRuntime;
    Velmara::Testing::ScopedEnvironment mEnvironment;
    // Declared last and so destroyed first, while the runtime folder and the changed environment
    // still exist.
    std::unique_ptr<IPC::IPCServer> mAgent;
};

// The server of this test runs under the test's user: the user whose agent counts is made another
// one to stand for an agent of another user.
uid_t AgentUser(AgentSocket socket)
{
    // With the test running as user 1000, the launcher is asked about user 1001, whose agent the
    // server of user 1000 must not pass for.
    return socket == AgentSocket::OtherUsers ? ::geteuid() + 1 : ::geteuid();
}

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

    // An ASSERT inside PrepareSocket only leaves that function; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(PrepareSocket(c.socket));
    FakeProcesses processes;
    processes.launchWorks = c.launchWorks;

    // The server lives in the test's own process, so its id is the test's.
    EXPECT_EQ(IsAgentRunning(AgentUser(c.socket)), c.socket == AgentSocket::Ours ? ::getpid() : 0);
    // The relative folder comes first to show that it is passed over in favour of the absolute
    // one.
    LaunchAgent(processes, programFolder, {"relative/", searchFolder}, AgentUser(c.socket));

    if (c.expectLaunch) {
        // A failing launch is still recorded, so SpawnFails expects an attempt as well.
        ASSERT_EQ(processes.launched.size(), 1u);
        const std::string folder = std::string(c.agentFolder) == "program" ? programFolder : searchFolder;
        EXPECT_EQ(processes.launched[0], folder + "TessaroAgent");
    } else {
        EXPECT_TRUE(processes.launched.empty());
    }
    if (*c.expectedLog) {
        EXPECT_EQ(log.LinesWith(c.expectedLog).size(), 1u);
    }
    // In cases that expect another message or none, no launch failure may be logged.
    EXPECT_TRUE(log.LinesWith("Couldn't launch agent").empty() ||
                std::string(c.expectedLog) == "Couldn't launch agent");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgentLauncherTest,
    ::testing::Values(LaunchCase{"OurAgentAnswers", AgentSocket::Ours, "program", true, false, ""},
                      LaunchCase{"StaleSocket", AgentSocket::Stale, "program", true, true, ""},
                      LaunchCase{"AnotherUsersAgent", AgentSocket::OtherUsers, "program", true, true, ""},
                      LaunchCase{"BesideTheProgram", AgentSocket::None, "program", true, true, ""},
                      LaunchCase{"InASearchFolder", AgentSocket::None, "search", true, true, ""},
                      LaunchCase{"Missing", AgentSocket::None, "", true, false, "Agent program not found"},
                      LaunchCase{"SpawnFails", AgentSocket::None, "program", false, true,
                                 "Couldn't launch agent"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::Tessaro
